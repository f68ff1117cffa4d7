// The company list's dataset TEmpresas over EMPRESAS of the administration database: the
// checks of a save, the completed file name, a new company's databases made from the
// schema scripts, its registration, and the administration's audit lines.

#include "accounting/company_records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "accounting/company_screen_link.h"
#include "accounting/datos_c.h"
#include "core/services/audit_log.h"
#include "core/services/database_creation.h"
#include "core/services/installation_settings.h"
#include "core/services/record_writer.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

using data::Dataset;

QString carpetaEmpresasPorDefecto()
{
    const QString carpeta = installationSetting(kClaveCarpetaEmpresas, {}).trimmed();
    if (!carpeta.isEmpty()) return carpeta;
    const QString admin = DatosCAux().IBCBDAdmin.params().database;
    return admin.isEmpty() ? QDir::currentPath() : QFileInfo(admin).absolutePath();
}

QString normalizarArchivoEmpresa(const QString& archivo, const QString& carpetaDefecto)
{
    const QString ruta = archivo.trimmed();
    const qsizetype corte = std::max(ruta.lastIndexOf(QLatin1Char('\\')), ruta.lastIndexOf(QLatin1Char('/')));
    const bool posix = ruta.contains(QLatin1Char('/'));
    QString carpeta = ruta.left(corte + 1);
    QString nombre = ruta.mid(corte + 1).toUpper();
    if (!posix) carpeta = carpeta.toUpper();
    if (!nombre.contains(QLatin1Char('.'))) nombre += QStringLiteral(".FDB");
    if (corte < 0) {
        carpeta = carpetaDefecto.trimmed();
        const bool conBarra = carpeta.contains(QLatin1Char('/'));
        if (!conBarra) carpeta = carpeta.toUpper();
        if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('\\')) && !carpeta.endsWith(QLatin1Char('/')))
            carpeta += conBarra ? QLatin1Char('/') : QLatin1Char('\\');
    }
    return carpeta + nombre;
}

CreacionEmpresa crearBasesEmpresa(const QString& archivo)
{
    if (QFileInfo::exists(archivo)) return CreacionEmpresa::YaExistia;
    ui::ProgressScope progreso(QStringLiteral("Creando la Base de Datos de la Empresa"), 2);
    progreso.step(archivo);
    try {
        databaseCreation().crearEmpresa(DatabaseFiles::parametrosBD(archivo));
    } catch (const db::DbError&) {
        QFile::remove(archivo);  // a database left half built is no company
        return CreacionEmpresa::RutaInvalida;
    }
    const QString log = DatabaseFiles::rutaLog(archivo);
    progreso.step(log);
    try {
        if (!QFileInfo::exists(log)) databaseCreation().crearLog(DatabaseFiles::parametrosBD(log));
    } catch (const db::DbError&) {
        // the company opening creates a missing log database
    }
    return CreacionEmpresa::Creada;
}

// --- Rules of TEmpresas ------------------------------------------------------------------

namespace {

QString codigoEmpresa(Dataset& ds)
{
    return ds.field(QStringLiteral("CODIGO")).asString().trimmed();
}

}  // namespace

void TDatosC::enlazarEmpresas()
{
    Dataset& ds = TEmpresas;
    ds.onNewRecord = [this](Dataset& d) { TEmpresasNewRecord(d); };
    ds.beforePost = [this](Dataset& d) { TEmpresasBeforePost(d); };
    ds.afterPost = [this](Dataset& d) { TEmpresasAfterPost(d); };
    ds.beforeDelete = [this](Dataset& d) { TEmpresasBeforeDelete(d); };
    ds.afterDelete = [this](Dataset& d) { TEmpresasAfterDelete(d); };
}

void TDatosC::TEmpresasNewRecord(Dataset& ds)
{
    ds.field(QStringLiteral("TIPOEMP")).setValue(1);
}

void TDatosC::TEmpresasBeforePost(Dataset& ds)
{
    PantallaEmpresas* pantalla = pantallaEmpresas;
    auto enfocar = [pantalla](CampoEmpresa campo) {
        if (pantalla) pantalla->enfocarCampo(campo);
    };
    auto rechazar = [&enfocar](const QString& mensaje, CampoEmpresa campo) {
        ui::dialogs().warning(mensaje);
        enfocar(campo);
        data::silentAbort();
    };
    auto texto = [&ds](const char* columna) { return ds.field(QString::fromLatin1(columna)).asString().trimmed(); };

    const QString codigo = texto("CODIGO");
    if (codigo.isEmpty()) rechazar(QStringLiteral("Debe asignar el Código de la Empresa"), CampoEmpresa::Codigo);
    if (texto("NOMBRE").isEmpty()) rechazar(QStringLiteral("Debe asignar Nombre a la Empresa"), CampoEmpresa::Nombre);
    const QString ano = texto("ANOFIS");
    if (ano.isEmpty()) rechazar(QStringLiteral("Debe asignar Año Fiscal a la Empresa"), CampoEmpresa::AnoFiscal);
    bool numero = false;
    ano.toInt(&numero);
    if (!numero) rechazar(QStringLiteral("Año Fiscal No válido"), CampoEmpresa::AnoFiscal);
    if (texto("ARCHIVO").isEmpty())
        rechazar(QStringLiteral("Debe asignar Nombre de Archivo a la Empresa"), CampoEmpresa::Archivo);

    const QString archivo = normalizarArchivoEmpresa(texto("ARCHIVO"), carpetaEmpresasPorDefecto());
    ds.field(QStringLiteral("ARCHIVO")).setValue(archivo);
    if (ds.state() != data::DatasetState::Insert) return;  // an edit copies no file

    switch (crearBasesEmpresa(archivo)) {
    case CreacionEmpresa::YaExistia:
        ui::dialogs().information(QStringLiteral("La Base de Datos ya esta creada, por lo tanto solo se registrará la Empresa"));
        break;
    case CreacionEmpresa::RutaInvalida:
        ui::dialogs().error(QStringLiteral("No Existe la Ruta especificada para la creación de la empresa"));
        enfocar(CampoEmpresa::Archivo);
        data::silentAbort();
    case CreacionEmpresa::Creada:
        ui::dialogs().information(QStringLiteral("Empresa Creada con Exito."));
        break;
    }
    RecordWriter::InsertarAdmin(ds, pantalla ? pantalla->navegador() : nullptr);
    AuditLog::AddLogAdmin(QStringLiteral("901"), QStringLiteral("Inserta Empresa No. ") + codigo);
    data::silentAbort();  // the row is in the database already
}

void TDatosC::TEmpresasAfterPost(Dataset& ds)
{
    const QString codigo = codigoEmpresa(ds);
    if (ds.applyUpdates() > 0) {
        ds.cancelUpdates();
        ds.refresh();
        ui::dialogs().message(QStringLiteral("Los datos han sido modificados por otro usuario"));
    }
    AuditLog::AddLogAdmin(QStringLiteral("903"), QStringLiteral("Edita Empresa No. ") + codigo);
}

void TDatosC::TEmpresasBeforeDelete(Dataset& ds)
{
    const bool si = ui::dialogs().confirm(QStringLiteral("Eliminar Empresa"));
    if (si) AuditLog::AddLogAdmin(QStringLiteral("904"), QStringLiteral("Borrar Empresa No. ") + codigoEmpresa(ds));
    if (pantallaEmpresas) pantallaEmpresas->enfocarCampo(CampoEmpresa::Lista);
    if (!si) data::silentAbort();
}

void TDatosC::TEmpresasAfterDelete(Dataset& ds)
{
    ds.applyUpdates(1);  // a refused deletion is not reported; the files stay where they are
}

}  // namespace qor
