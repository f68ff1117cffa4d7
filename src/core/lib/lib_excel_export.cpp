#include "core/lib/lib_excel_export.h"

#include <QSaveFile>

#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "platform/data/record_source.h"
#include "platform/spreadsheet/application.h"
#include "platform/spreadsheet/biff_writer.h"
#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/work_folder.h"
#include "platform/ui/desktop_service.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

const QString kFormatoTexto = QStringLiteral("@");
const QString kFormatoNumero = QStringLiteral("###,###,###,##0.00");

// How a field goes into the sheet: strings, memos, date-times and time-stamps as text;
// binary objects as their marker; every other kind as a number.
enum class Clase { Texto, Numero, Binario };

Clase claseDe(const data::RecordSource& ds, int campo, const db::Value& valor)
{
    db::Value::Type tipo = ds.fieldType(campo);
    if (tipo == db::Value::Type::Null) tipo = valor.type();  // a source that cannot tell: by the value
    switch (tipo) {
    case db::Value::Type::Null:
    case db::Value::Type::Text:
    case db::Value::Type::Timestamp: return Clase::Texto;
    case db::Value::Type::Blob: return Clase::Binario;
    default: return Clase::Numero;
    }
}

QString textoBinario(const db::Value& v)
{
    return v.isNull() ? QString() : QStringLiteral("(BLOB)");
}

QString textoDeError(const std::exception& e)
{
    if (const auto* s = dynamic_cast<const sheet::SpreadsheetError*>(&e)) return s->text();
    return QString::fromUtf8(e.what());
}

// Puts the dataset back on its row however the export ends.
class PosicionGuardada {
public:
    explicit PosicionGuardada(data::RecordSource& ds) : ds_(ds), fila_(ds.recNo()) {}
    ~PosicionGuardada()
    {
        try {
            ds_.moveTo(fila_);
        } catch (...) {
        }
    }

private:
    data::RecordSource& ds_;
    int fila_;
};

}  // namespace

LibExcelExport::LibExcelExport()
{
    sheet::setWorkFolderResolver([this] {
        try {
            return grutausu();
        } catch (const std::exception&) {
            return QString();  // no company open yet: the default folder serves
        }
    });
}

LibExcelExport::~LibExcelExport()
{
    sheet::setWorkFolderResolver(nullptr);
}

QString LibExcelExport::LetraExcel(int n)
{
    return sheet::columnLetters(n);
}

QString LibExcelExport::grutausu() const
{
    return WarningsFile::carpetaTrabajo();
}

std::optional<QString> LibExcelExport::Guardar()
{
    return ui::desktop().saveFileName(QStringLiteral("Guardar como"),
                                      QStringLiteral("Archivos de Excel (*.xls);;Todos los archivos (*)"),
                                      QStringLiteral("xls"));
}

void LibExcelExport::ExportExcel(data::RecordSource& DataSet)
{
    exportar(DataSet, 0, {}, false, {});
}

void LibExcelExport::ExportExcelT(data::RecordSource& DataSet, const QString& Titulo, const QString& ruta)
{
    exportar(DataSet, 0, Titulo, true, ruta);
}

void LibExcelExport::ExportExcelT1(data::RecordSource& DataSet, const QString& Titulo)
{
    exportar(DataSet, 1, Titulo, true, {});
}

void LibExcelExport::ExportarGrilla(data::RecordSource& DataSet)
{
    exportar(DataSet, 0, {}, false, {}, 1);
}

void LibExcelExport::EscribirCelda(const sheet::Range& celda, const data::RecordSource& ds, int campo)
{
    const db::Value v = ds.value(campo);
    switch (claseDe(ds, campo, v)) {
    case Clase::Texto:
        celda.setNumberFormat(kFormatoTexto);
        celda.setValue(v.asString());
        break;
    case Clase::Numero:
        celda.setNumberFormat(kFormatoNumero);
        if (!v.isNull()) celda.setValue(v.asFloat());
        break;
    case Clase::Binario:
        celda.setNumberFormat(kFormatoNumero);
        celda.setValue(textoBinario(v));
        break;
    }
}

void LibExcelExport::EscribirCeldaArchivo(QIODevice& f, int columna, int fila, const data::RecordSource& ds, int campo)
{
    const db::Value v = ds.value(campo);
    switch (claseDe(ds, campo, v)) {
    case Clase::Texto: sheet::XlsWriteCellLabel(f, columna, fila, v.asString()); break;
    case Clase::Binario: sheet::XlsWriteCellLabel(f, columna, fila, textoBinario(v)); break;
    case Clase::Numero: sheet::XlsWriteCellNumber(f, columna, fila, v.asFloat()); break;
    }
}

void LibExcelExport::exportar(data::RecordSource& ds, int primerCampo, const QString& titulo, bool conTitulo,
                              const QString& ruta, int formatoTabla)
{
    if (SettingsStore::LeeVar(QStringLiteral("GSINEXCEL")) == QLatin1String("S"))
        exportarArchivo(ds, primerCampo, titulo, conTitulo, ruta);
    else
        exportarLibro(ds, primerCampo, titulo, ruta, formatoTabla);
}

void LibExcelExport::exportarLibro(data::RecordSource& ds, int primerCampo, const QString& titulo,
                                   const QString& ruta, int formatoTabla)
{
    sheet::Application excel;
    excel.setVisible(true);
    sheet::Workbook& libro = excel.workbooks().add();
    sheet::Worksheet& hoja = libro.activeSheet();

    int fila = 1;
    if (!titulo.trimmed().isEmpty()) {
        hoja.range(QStringLiteral("A1")).setValue(titulo.trimmed());
        fila = 2;
    }
    sheet::Range celda = hoja.cells(fila, 1);
    for (int i = primerCampo; i < ds.fieldCount(); ++i) {
        celda.setValue(ds.displayLabel(i).toUpper());
        celda = celda.next();
    }
    celda.autoFormat(formatoTabla);

    QString falla;
    {
        PosicionGuardada posicion(ds);
        ui::ProgressScope progreso(QStringLiteral("Exportando a Excel..."), ds.recordCount());
        try {
            ds.first();
            for (++fila; !ds.eof(); ++fila, ds.next()) {
                celda = hoja.range(QStringLiteral("A%1").arg(fila));
                for (int i = primerCampo; i < ds.fieldCount(); ++i) {
                    EscribirCelda(celda, ds, i);
                    celda = celda.next();
                }
                progreso.step();
            }
        } catch (const std::exception& e) {
            // the rows written so far stay for the user, who is told the sheet is short
            falla = QStringLiteral("La exportación a Excel se detuvo en la fila %1: %2").arg(fila).arg(textoDeError(e));
        }
    }
    if (falla.isEmpty() && !ruta.isEmpty()) libro.saveAs(sheet::pathInFolder(sheet::workFolder(), ruta));
    excel.disconnect();
    if (!falla.isEmpty()) ui::dialogs().error(falla);
}

void LibExcelExport::exportarArchivo(data::RecordSource& ds, int primerCampo, const QString& titulo, bool conTitulo,
                                     const QString& ruta)
{
    QString archivo;
    if (!ruta.isEmpty()) {
        archivo = sheet::pathInFolder(sheet::workFolder(), ruta);
    } else {
        const std::optional<QString> elegido = Guardar();
        if (!elegido) {
            ui::dialogs().message(QStringLiteral("Proceso cancelado."));
            return;
        }
        archivo = *elegido;
    }

    EscribirArchivoXls(archivo, [&](QIODevice& f) {
        int fila = 0;
        if (conTitulo) {
            if (!titulo.trimmed().isEmpty()) sheet::XlsWriteCellLabel(f, 0, 0, titulo.trimmed().toUpper());
            fila = 1;
        }
        for (int i = primerCampo; i < ds.fieldCount(); ++i)
            sheet::XlsWriteCellLabel(f, i, fila, ds.displayLabel(i).toUpper());
        PosicionGuardada posicion(ds);
        ui::ProgressScope progreso(QStringLiteral("Exportando a Excel..."), ds.recordCount());
        for (ds.first(), ++fila; !ds.eof(); ds.next(), ++fila) {
            for (int i = primerCampo; i < ds.fieldCount(); ++i) EscribirCeldaArchivo(f, i, fila, ds, i);
            progreso.step();
        }
    });
}

void LibExcelExport::EscribirArchivoXls(const QString& archivo, const std::function<void(QIODevice&)>& cuerpo)
{
    QSaveFile f(archivo);
    if (!f.open(QIODevice::WriteOnly))
        throw sheet::SpreadsheetError(QStringLiteral("No se puede crear el archivo %1: %2").arg(archivo, f.errorString()));
    sheet::XlsBeginStream(f);
    cuerpo(f);
    sheet::XlsEndStream(f);
    if (!f.commit())
        throw sheet::SpreadsheetError(QStringLiteral("No se pudo escribir el archivo %1: %2").arg(archivo, f.errorString()));
}

}  // namespace qor
