#include "app/startup/company_opening.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "app/schema/database_creator.h"
#include "app/schema/schema_version_check.h"
#include "app/startup/automatic_copy.h"
#include "app/startup/consistency_check.h"
#include "app/startup/setting_dates.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/settings_store.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// A numeric setting, or its default when it is missing or no number.
int ajusteEntero(const QString& clave, int porDefecto)
{
    bool ok = false;
    const int n = SettingsStore::LeeVar(clave).trimmed().toInt(&ok);
    return ok ? n : porDefecto;
}

}  // namespace

bool CompanyOpening::SeleccionarEmpresa(const QString& codigo)
{
    std::optional<EmpresaRow> e = EmpresaRow::porCodigo(DatosCAux().IBCBDAdmin, codigo);
    if (!e) return false;
    GlobalC().empresaActual = *e;
    return true;
}

QString CompanyOpening::rutaEmpresa()
{
    TGlobalC& g = GlobalC();
    const EmpresaRow& e = g.empresaActual;
    if (g.gpredet) return g.gservidor.isEmpty() ? e.archivo : g.gservidor + QLatin1Char(':') + e.archivo;
    if (!e.rutalogo.isEmpty()) {
        g.gservidor = e.rutalogo;
        return e.rutalogo + QLatin1Char(':') + e.archivo;
    }
    return e.archivo;
}

QString CompanyOpening::textoServidorArchivo()
{
    TGlobalC& g = GlobalC();
    const QString servidor = g.gservidor;
    return servidor.isEmpty() ? g.empresaActual.archivo : servidor + QLatin1Char(':') + g.empresaActual.archivo;
}

bool CompanyOpening::conectarEmpresa(const QString& ruta, const QString& nombre, bool conError)
{
    db::Connection& empresa = DatosCAux().IBCBDActual;
    if (empresa.isOpen()) AuditLog::TrasladarPendientes();  // the lines of the company being left
    empresa.close();
    empresa.setParams(DatabaseFiles::parametrosBD(ruta));
    try {
        empresa.open();
        return true;
    } catch (const db::DbError& e) {
        ui::dialogs().warning(QStringLiteral("No se puede Conectar a ") + nombre +
                              (conError ? QStringLiteral("\r\n") + e.text() : QString()));
        return false;
    }
}

bool CompanyOpening::conectarLog(const QString& rutaEmpresa, bool conError)
{
    const QString ruta = DatabaseFiles::rutaLog(rutaEmpresa);
    db::Connection& log = DatosCAux().IBCBDLog;
    log.close();
    log.setParams(DatabaseFiles::parametrosBD(ruta));
    try {
        log.open();
    } catch (const db::DbError&) {
        // the company is connected: a log database it lacks is created
        crearLog(ruta);
        try {
            log.open();
        } catch (const db::DbError& e) {
            ui::dialogs().warning(QStringLiteral("No se puede conectar la Base de LOG ") + ruta +
                                  (conError ? QStringLiteral("\r\n") + e.text() : QString()));
            return false;
        }
    }
    // carries cut short between the two phases of their commit are ended first, then the
    // lines a program that died left waiting are carried
    try {
        AuditLog::ResolverUnidadesInterrumpidas();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
    }
    AuditLog::TrasladarPendientes();
    return true;
}

bool CompanyOpening::CrearLog()
{
    return crearLog(DatabaseFiles::rutaLog(rutaEmpresa()));
}

bool CompanyOpening::crearLog(const QString& ruta)
{
    const db::ConnectParams params = DatabaseFiles::parametrosBD(ruta);
    const bool remota = DatabaseFiles::esRutaRemota(params.database);
    if (!remota && QFileInfo::exists(params.database)) return true;
    try {
        createDatabase(DatabaseKind::Log, params);
        return true;
    } catch (const db::DbError& e) {
        // another workstation created it meanwhile (or the server has it)
        if (e.contains(QStringLiteral("File exists"))) return true;
        ui::dialogs().error(QStringLiteral("No se pudo Crear la Base de LOG ") + ruta + QStringLiteral(".") +
                            QStringLiteral("\n\n") +
                            QStringLiteral("Verifique que la carpeta donde se encuentre el archivo de la empresa "
                                           "tenga acceso de Escritura") +
                            QStringLiteral("\n") + e.text());
        return false;
    }
}

void CompanyOpening::AbrirEmpresa()
{
    TGlobalC& g = GlobalC();
    const QString ruta = rutaEmpresa();
    g.gcodigoemp = g.empresaActual.codigo;
    // the company first, so that a missing company is told as such and never gets a log
    if (!conectarEmpresa(ruta, textoServidorArchivo(), true)) return;
    if (!conectarLog(ruta, true)) {
        DatosCAux().IBCBDActual.close();
        g.gsalir = true;
        return;
    }
    try {
        g.gUsersConnectedBD = false;
        if (!SchemaVersionCheck::get().VerifVersion() &&
            !ui::dialogs().confirm(
                QStringLiteral("La versión actual de la Base de Datos no corresponde con la del programa.\n"
                               "Debe Actualizar Base de Datos por el Módulo de Administración, \n"
                               "ya que NO se Actualiza desde el 01/01/2019.\n\nDesea sin embargo Abrir la Empresa?"))) {
            g.gsalir = true;
            return;
        }
        if (g.gUsersConnectedBD) {
            g.gsalir = true;
            return;
        }
        AbrirEmpresaAnoAnterior();
        cargarEmpresa(ruta, true);
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        g.gsalir = true;
    }
}

void CompanyOpening::AbrirEmpresaSocket(const QString& /*codigo: the caller positioned the row*/)
{
    const QString ruta = rutaEmpresa();
    if (!conectarEmpresa(ruta, textoServidorArchivo(), false)) return;
    try {
        AbrirEmpresaAnoAnterior();
        if (!conectarLog(ruta, false)) return;
        cargarEmpresa(ruta, false);
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        GlobalC().gsalir = true;
    }
}

void CompanyOpening::cargarEmpresa(const QString& ruta, bool completa)
{
    TGlobalC& g = GlobalC();
    CrearAdmin();
    g.gsalir = false;
    identidad(ruta);
    // A company under the scheduled backup is not copied on opening.
    const QString programada = g.empresaActual.realizabackup;
    const bool copiaPermitida = programada.isEmpty() || programada == QLatin1String("N");
    chequearConsistencia();

    QString ultima = SettingsStore::LeeVar(QStringLiteral("GFECULCOP"));
    if (ultima.isEmpty()) ultima = QStringLiteral("01/01/") + g.ganofis;
    const QDate fechaCopia = fechaDeAjuste(ultima);
    const int dias = fechaCopia.isValid() ? int(fechaCopia.daysTo(QDate::currentDate())) : 1;
    if (completa && dias >= ajusteEntero(QStringLiteral("GDIASADV"), 1)) {
        ui::dialogs().warning(fechaCopia.isValid() ? QStringLiteral("Recuerde Hacer copia de seguridad!!!\nUltima Copia ") +
                                                         LibDates::FechaLetras(fechaCopia)
                                                   : QStringLiteral("Recuerde Hacer copia de seguridad!!!"));
    }

    if (SettingsStore::LeeVar(QStringLiteral("GTIPOBACKUP")).isEmpty())
        SettingsStore::GrabaVar(QStringLiteral("GTIPOBACKUP"), QStringLiteral("G"));
    g.gtipobackup = SettingsStore::LeeVar(QStringLiteral("GTIPOBACKUP"));
    db::Query sucursales(DatosCAux().IBCBDActual, QStringLiteral("SELECT COUNT(*) FROM SUCURSAL"));
    g.gSucUnica = sucursales.open().field(0).asInteger() == 1;

    if (copiaPermitida && dias >= ajusteEntero(QStringLiteral("GDIASCOPAU"), 999)) {
        if (g.gtipobackup == QLatin1String("G"))
            hacerCopAutFirebird(SettingsStore::LeeVar(QStringLiteral("GRUTACOPIAS")));
        else
            copiaDeArchivo();
    }
    if (!completa) return;
    const QString espacio = EspacioLibreUnidad(DatabaseFiles::archivoPrograma(QStringLiteral(".")), espacioMinimoGb);
    if (!espacio.isEmpty()) ui::dialogs().warning(espacio);
    repararAreas();
}

void CompanyOpening::identidad(const QString& ruta)
{
    TGlobalC& g = GlobalC();
    const EmpresaRow& e = g.empresaActual;
    g.gcodigoemp = e.codigo;
    g.gperiodo = e.ultperiodo.isEmpty() ? QStringLiteral("00") : e.ultperiodo;
    g.ganofis = e.anofis;
    g.gtipoemp = 1;
    g.gempid = e.empresaid;
    g.gnomemp = e.nombre;
    g.gnitemp = e.nit;
    bool ok = false;
    const int sucursal = e.ultsuc.toInt(&ok);
    g.gsucursal = ok ? sucursal : 1;
    db::Query suc(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODSUC FROM SUCURSAL WHERE SUCID = :SUCID"));
    g.gcodsuc = suc.bind(QStringLiteral("SUCID"), g.gsucursal).open().field(0).asString();
    g.grutaemp = ruta;
    SettingsStore::GrabaVar(QStringLiteral("GNOMEMP"), g.gnomemp);
    SettingsStore::GrabaVar(QStringLiteral("GNITEMP"), g.gnitemp);
    SettingsStore::GrabaVar(QStringLiteral("GREPRESEMP"), e.repres);
}

void CompanyOpening::chequearConsistencia()
{
    const QString ultima = SettingsStore::LeeVar(QStringLiteral("GFECBASEOK"));
    const int dias = ultima.isEmpty() ? 9 : diasDesde(ultima).value_or(1);
    if (dias > 0 && revisarInconsistencias(DatosCAux().IBCBDActual))
        SettingsStore::GrabaVar(QStringLiteral("GFECBASEOK"), textoDeAjuste(QDate::currentDate()));
}

bool CompanyOpening::hacerCopAutFirebird(const QString& carpeta)
{
    if (carpeta.trimmed().isEmpty()) {
        ui::dialogs().warning(QStringLiteral("No se pudo realizar la copia automática debe especificar la ruta donde "
                                             "se almacenara en Administración Log-Configuración "));
        return false;
    }
    const QString archivo = nombreCopiaAutomatica(carpeta.trimmed(), GlobalC().grutaemp);
    if (!copiarBaseDeDatos(DatosCAux().IBCBDActual.params(), GlobalC().grutaemp, archivo)) return false;
    SettingsStore::GrabaVar(QStringLiteral("GFECULCOP"), textoDeAjuste(QDate::currentDate()));
    return true;
}

bool CompanyOpening::copiaDeArchivo()
{
    TGlobalC& g = GlobalC();
    const QString base = DatosCAux().IBCBDActual.params().database;
    const bool remota = DatabaseFiles::esRutaRemota(base);
    QString carpeta = SettingsStore::LeeVar(QStringLiteral("GRUTACOPIAS")).trimmed();
    if (!carpeta.isEmpty()) {
        if (!remota && !QFileInfo(carpeta).isDir()) {
            ui::dialogs().warning(QStringLiteral("No se puede Sacar Copia Automática. \nNo existe la Carpeta ") + carpeta);
            return false;
        }
    } else {
        // the folder of the database file, on the machine that holds it
        const QString ruta = remota ? base.mid(base.indexOf(QLatin1Char(':')) + 1) : QFileInfo(base).absoluteFilePath();
        carpeta = ruta.left(std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\'))));
    }
    carpeta += QStringLiteral("/Copias");
    if (!remota && !QDir().mkpath(carpeta)) {
        ui::dialogs().warning(QStringLiteral("No se pudo crear la Carpeta ") + carpeta +
                              QStringLiteral("/. Posiblemente la carpeta Kalmet QOR no esté compartida Totalmente"));
        return false;
    }
    const QString archivo = nombreCopiaAutomatica(carpeta, g.grutaemp);
    if (!copiarBaseDeDatos(DatosCAux().IBCBDActual.params(), g.grutaemp, archivo)) return false;
    SettingsStore::GrabaVar(QStringLiteral("GFECULCOP"), textoDeAjuste(QDate::currentDate()));
    return true;
}

void CompanyOpening::repararAreas()
{
    // voucher lines that lost their area take their voucher's
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("UPDATE DEMOVI D SET AREADID = (SELECT M.AREADID FROM MOVI M WHERE M.MOVID = D.MOVID) "
                               "WHERE D.AREADID IS NULL AND EXISTS (SELECT 1 FROM MOVI M WHERE M.MOVID = D.MOVID "
                               "AND M.AREADID IS NOT NULL)"));
    try {
        Lib().ExecSQLConReintentos(q, 10);
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
    }
}

void CompanyOpening::abrirBaseDeDatosActual()
{
    const QString ruta = rutaEmpresa();
    if (!conectarEmpresa(ruta, textoServidorArchivo(), false)) return;
    if (!SchemaVersionCheck::get().VerifVersion() &&
        !ui::dialogs().confirm(QStringLiteral("La versión actual de la Base de Datos no corresponde con la del "
                                              "programa.\nDebe Actualizar Base de Datos por el Módulo de "
                                              "Administración.\n\nDesea sin embargo Abrir la Empresa?")))
        GlobalC().gsalir = true;
}

bool CompanyOpening::ConectarEmpresa()
{
    const QString ruta = rutaEmpresa();
    return conectarEmpresa(ruta, ruta, true);
}

void CompanyOpening::AbrirEmpresaAnoAnterior()
{
    if (!GlobalC().gEnHospital) return;
    const QString ruta = SettingsStore::LeeVar(QStringLiteral("GHRUTABDANTERIOR")).trimmed();
    if (SettingsStore::LeeVar(QStringLiteral("GHCHKVALDERSERPRO")) != QLatin1String("S") || ruta.isEmpty()) return;
    db::Connection& anterior = DatosCAux().IBCBDAnoAnterior;
    anterior.close();
    anterior.setParams(DatabaseFiles::parametrosBD(ruta));
    anterior.open();
}

void CompanyOpening::CrearAdmin()
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query existe(c, QStringLiteral("SELECT COUNT(*) FROM USUARIOS WHERE NOMBRE = 'ADMIN'"));
    if (existe.open().field(0).asInteger() > 0) return;
    db::UnitOfWork uow(c, QStringLiteral("ADMIN"));
    db::Query alta(c, QStringLiteral("INSERT INTO USUARIOS (NOMBRE, DESCRIPCION) "
                                     "VALUES ('ADMIN', 'ADMINISTRADOR DEL SISTEMA') RETURNING USUID"),
                   &uow.transaction());
    Lib().ExecSQLConReintentos(alta, 10);
    // every right but the codes that take one away
    db::Query codigos(c, QStringLiteral("INSERT INTO DEUSUARIOS (USUID, CODIGO) SELECT CAST(:USUID AS INTEGER), CODIGO "
                                        "FROM OPERACION WHERE CODIGO NOT IN ('XB7', 'XC7', 'XC8', 'XB9')"),
                      &uow.transaction());
    codigos.bind(QStringLiteral("USUID"), alta.field(0).asInteger());
    Lib().ExecSQLConReintentos(codigos, 10);
    uow.commit();
    SettingsStore::GrabaVar(QStringLiteral("GUSUNUEVOADMIN"), QStringLiteral("S"));
}

QString CompanyOpening::EspacioLibreUnidad(const QString& raiz, double minimoGb)
{
    const QStorageInfo disco(raiz);
    if (!disco.isValid() || !disco.isReady()) return {};
    const double libres = double(disco.bytesAvailable()) / (1024.0 * 1024.0 * 1024.0);
    if (libres >= minimoGb) return {};
    return QStringLiteral("Espacio Disponible en Disco %1 Menor a %2GB, Se Recomienda Liberar Espacio.")
        .arg(disco.rootPath())
        .arg(minimoGb);
}

}  // namespace qor
