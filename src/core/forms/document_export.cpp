#include "core/forms/document_export.h"

#include "core/forms/grid_export.h"
#include "core/forms/master_detail_form.h"
#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "platform/spreadsheet/application.h"
#include "platform/spreadsheet/biff_writer.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

const QString kPregunta = QStringLiteral("Exportar los Respectivos Detalles");

// Walks the documents, each shown with its lines, and puts the header back on its row.
template <typename Documento>
void porDocumento(TfrmMaestraMD& form, GridRecordSource& encabezados, Documento&& documento)
{
    const int fila = encabezados.recNo();
    ui::ProgressScope progreso(QStringLiteral("Exportando a Excel..."), encabezados.recordCount());
    try {
        for (encabezados.first(); !encabezados.eof(); encabezados.next()) {
            form.mostrarDocumento();
            documento();
            progreso.step();
        }
    } catch (...) {
        encabezados.moveTo(fila);
        throw;
    }
    encabezados.moveTo(fila);
}

void libroConLineas(TfrmMaestraMD& form)
{
    GridRecordSource encabezados(*form.DBGdDatos);
    GridRecordSource lineas(*form.DBGdDatosDe);
    sheet::Application excel;
    excel.setVisible(true);
    sheet::Worksheet& hoja = excel.workbooks().add().activeSheet();
    int fila = 1;
    auto titulos = [&](GridRecordSource& s, int columna) {
        for (int i = 0; i < s.fieldCount(); ++i) hoja.cells(fila, columna + i).setValue(s.displayLabel(i).toUpper());
        ++fila;
    };
    auto valores = [&](GridRecordSource& s, int columna) {
        for (int i = 0; i < s.fieldCount(); ++i) LibExcelExport::EscribirCelda(hoja.cells(fila, columna + i), s, i);
        ++fila;
    };
    QString falla;
    try {
        porDocumento(form, encabezados, [&] {
            titulos(encabezados, 1);
            valores(encabezados, 1);
            titulos(lineas, 2);
            for (lineas.first(); !lineas.eof(); lineas.next()) valores(lineas, 2);
            fila += 2;
        });
    } catch (const std::exception& e) {
        // the rows written so far stay for the user, who is told the sheet is short
        falla = QStringLiteral("La exportación a Excel se detuvo en la fila %1: %2").arg(fila).arg(QString::fromUtf8(e.what()));
    }
    excel.disconnect();
    if (!falla.isEmpty()) ui::dialogs().error(falla);
}

void archivo(TfrmMaestraMD& form, const QString& ruta, bool conLineas)
{
    GridRecordSource encabezados(*form.DBGdDatos);
    GridRecordSource lineas(*form.DBGdDatosDe);
    LibExcelExport::EscribirArchivoXls(ruta, [&](QIODevice& f) {
        int fila = 0;
        auto titulos = [&](GridRecordSource& s) {
            for (int i = 0; i < s.fieldCount(); ++i) sheet::XlsWriteCellLabel(f, i, fila, s.displayLabel(i).toUpper());
            ++fila;
        };
        auto valores = [&](GridRecordSource& s) {
            for (int i = 0; i < s.fieldCount(); ++i) LibExcelExport::EscribirCeldaArchivo(f, i, fila, s, i);
            ++fila;
        };
        if (conLineas) {
            porDocumento(form, encabezados, [&] {
                titulos(encabezados);
                valores(encabezados);
                titulos(lineas);
                for (lineas.first(); !lineas.eof(); lineas.next()) valores(lineas);
                fila += 2;
            });
            return;
        }
        titulos(encabezados);
        const int actual = encabezados.recNo();
        for (encabezados.first(); !encabezados.eof(); encabezados.next()) valores(encabezados);
        encabezados.moveTo(actual);
    });
}

}  // namespace

void exportarDocumentos(TfrmMaestraMD& form)
{
    if (SettingsStore::LeeVar(QStringLiteral("GSINEXCEL")) == QLatin1String("S")) {
        const std::optional<QString> ruta = Lib().Guardar();
        if (!ruta) {
            ui::dialogs().message(QStringLiteral("Proceso cancelado."));
            return;
        }
        archivo(form, *ruta, ui::dialogs().confirm(kPregunta));
        return;
    }
    if (ui::dialogs().confirm(kPregunta)) {
        libroConLineas(form);
    } else {
        GridRecordSource encabezados(*form.DBGdDatos);
        Lib().ExportarGrilla(encabezados);
    }
}

}  // namespace qor
