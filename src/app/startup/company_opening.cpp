#include "app/startup/company_opening.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "app/schema/database_creator.h"
#include "app/startup/automatic_copy.h"
#include "app/startup/consistency_check.h"
#include "app/startup/datos_c_aux.h"
#include "app/startup/demo_installation.h"
#include "app/startup/setting_dates.h"
#include "core/lib/lib.h"
#include "core/services/global_c.h"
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
    const int n = GlobalC().LeeVar(clave).trimmed().toInt(&ok);
    return ok ? n : porDefecto;
}

}  // namespace

bool CompanyOpening::SeleccionarEmpresa(const QString& codigo)
{
    std::optional<EmpresaRow> e = EmpresaRow::porCodigo(DatosCAux().IBCBDAdmin, codigo);
    if (!e) return false;
    empresaActual = *e;
    return true;
}

QString CompanyOpening::rutaEmpresa()
{
    TGlobalC& g = GlobalC();
    const EmpresaRow& e = empresaActual;
    if (g.gpredet) return g.gservidor.isEmpty() ? e.archivo : g.gservidor + QLatin1Char(':') + e.archivo;
    if (!e.rutalogo.isEmpty()) {
        g.gservidor = e.rutalogo;
        return e.rutalogo + QLatin1Char(':') + e.archivo;
    }
    return e.archivo;
}

QString CompanyOpening::rutaLog(const QString& rutaEmpresa)
{
    return logDatabasePath(rutaEmpresa);
}

QString CompanyOpening::textoServidorArchivo() const
{
    const QString servidor = GlobalC().gservidor;
    return servidor.isEmpty() ? empresaActual.archivo : servidor + QLatin1Char(':') + empresaActual.archivo;
}

bool CompanyOpening::conectarEmpresa(const QString& ruta, const QString& nombre, bool conError)
{
    db::Connection& empresa = DatosCAux().IBCBDActual;
    empresa.close();
    empresa.setParams(GlobalC().parametrosBD(ruta));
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
    TGlobalC& g = GlobalC();
    const QString ruta = rutaLog(rutaEmpresa);
    db::Connection& log = DatosCAux().IBCBDLog;
    log.close();
    log.setParams(g.parametrosBD(ruta));
    try {
        log.open();
        return true;
    } catch (const db::DbError&) {
        // the company is connected: a log database it lacks is created
        crearLog(ruta);
    }
    try {
        log.open();
        return true;
    } catch (const db::DbError& e) {
        ui::dialogs().warning(QStringLiteral("No se puede conectar la Base de LOG ") + ruta +
                              (conError ? QStringLiteral("\r\n") + e.text() : QString()));
        return false;
    }
}

bool CompanyOpening::CrearLog()
{
    return crearLog(rutaLog(rutaEmpresa()));
}

bool CompanyOpening::crearLog(const QString& ruta)
{
    const db::ConnectParams params = GlobalC().parametrosBD(ruta);
    const bool remota = DatabasePath::esRutaRemota(params.database);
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
    g.gcodigoemp = empresaActual.codigo;
    // the company first, so that a missing company is told as such and never gets a log
    if (!conectarEmpresa(ruta, textoServidorArchivo(), true)) return;
    if (!conectarLog(ruta, true)) {
        DatosCAux().IBCBDActual.close();
        gsalir = true;
        return;
    }
    try {
        g.gUsersConnectedBD = false;
        if (!g.VerifVersion() &&
            !ui::dialogs().confirm(QStringLiteral(
                "La versión actual de la Base de Datos no corresponde con la del programa.\n"
                "Debe Actualizar Base de Datos por el Módulo de Administración, \n"
                "ya que NO se Actualiza desde el 01/01/2019.\n\nDesea sin embargo Abrir la Empresa?"))) {
            gsalir = true;
            return;
        }
        if (g.gUsersConnectedBD) {
            gsalir = true;
            return;
        }
        AbrirEmpresaAnoAnterior();
        cargarEmpresa(ruta, true);
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        gsalir = true;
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
        gsalir = true;
    }
}

void CompanyOpening::cargarEmpresa(const QString& ruta, bool completa)
{
    TGlobalC& g = GlobalC();
    CrearAdmin();
    gsalir = false;
    identidad(ruta);
    // A company under the scheduled backup is not copied on opening.
    const QString programada = empresaActual.realizabackup;
    const bool copiaPermitida = programada.isEmpty() || programada == QLatin1String("N");
    chequearConsistencia();

    QString ultima = g.LeeVar(QStringLiteral("GFECULCOP"));
    if (ultima.isEmpty()) ultima = QStringLiteral("01/01/") + g.ganofis;
    const QDate fechaCopia = fechaDeAjuste(ultima);
    const int dias = fechaCopia.isValid() ? int(fechaCopia.daysTo(QDate::currentDate())) : 1;
    if (completa && dias >= ajusteEntero(QStringLiteral("GDIASADV"), 1)) {
        ui::dialogs().warning(fechaCopia.isValid() ? QStringLiteral("Recuerde Hacer copia de seguridad!!!\nUltima Copia ") +
                                                         LibDates::FechaLetras(fechaCopia)
                                                   : QStringLiteral("Recuerde Hacer copia de seguridad!!!"));
    }

    if (g.LeeVar(QStringLiteral("GTIPOBACKUP")).isEmpty()) g.GrabaVar(QStringLiteral("GTIPOBACKUP"), QStringLiteral("G"));
    gtipobackup = g.LeeVar(QStringLiteral("GTIPOBACKUP"));
    db::Query sucursales(DatosCAux().IBCBDActual, QStringLiteral("SELECT COUNT(*) FROM SUCURSAL"));
    gSucUnica = sucursales.open().field(0).asInteger() == 1;

    if (copiaPermitida && dias >= ajusteEntero(QStringLiteral("GDIASCOPAU"), 999)) {
        if (gtipobackup == QLatin1String("G"))
            hacerCopAutFirebird(g.LeeVar(QStringLiteral("GRUTACOPIAS")));
        else
            copiaDeArchivo();
    }
    if (!completa) return;
    const QString espacio = EspacioLibreUnidad(g.archivoPrograma(QStringLiteral(".")));
    if (!espacio.isEmpty()) ui::dialogs().warning(espacio);
    repararAreas();
}

void CompanyOpening::identidad(const QString& ruta)
{
    TGlobalC& g = GlobalC();
    const EmpresaRow& e = empresaActual;
    g.gcodigoemp = e.codigo;
    g.gperiodo = e.ultperiodo.isEmpty() ? QStringLiteral("00") : e.ultperiodo;
    g.ganofis = e.anofis;
    gtipoemp = 1;
    g.gempid = e.empresaid;
    g.gnomemp = e.nombre;
    g.gnitemp = e.nit;
    bool ok = false;
    const int sucursal = e.ultsuc.toInt(&ok);
    g.gsucursal = ok ? sucursal : 1;
    db::Query suc(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODSUC FROM SUCURSAL WHERE SUCID = :SUCID"));
    g.gcodsuc = suc.bind(QStringLiteral("SUCID"), g.gsucursal).open().field(0).asString();
    grutaemp = ruta;
    g.GrabaVar(QStringLiteral("GNOMEMP"), g.gnomemp);
    g.GrabaVar(QStringLiteral("GNITEMP"), g.gnitemp);
    g.GrabaVar(QStringLiteral("GREPRESEMP"), e.repres);
}

void CompanyOpening::chequearConsistencia()
{
    TGlobalC& g = GlobalC();
    const QString ultima = g.LeeVar(QStringLiteral("GFECBASEOK"));
    const int dias = ultima.isEmpty() ? 9 : diasDesde(ultima).value_or(1);
    if (dias > 0 && revisarInconsistencias(DatosCAux().IBCBDActual))
        g.GrabaVar(QStringLiteral("GFECBASEOK"), textoDeAjuste(QDate::currentDate()));
}

bool CompanyOpening::hacerCopAutFirebird(const QString& carpeta)
{
    if (carpeta.trimmed().isEmpty()) {
        ui::dialogs().warning(QStringLiteral("No se pudo realizar la copia automática debe especificar la ruta donde "
                                             "se almacenara en Administración Log-Configuración "));
        return false;
    }
    const QString archivo = nombreCopiaAutomatica(carpeta.trimmed(), grutaemp);
    if (!copiarBaseDeDatos(DatosCAux().IBCBDActual.params(), grutaemp, archivo)) return false;
    GlobalC().GrabaVar(QStringLiteral("GFECULCOP"), textoDeAjuste(QDate::currentDate()));
    return true;
}

bool CompanyOpening::copiaDeArchivo()
{
    TGlobalC& g = GlobalC();
    const QString base = DatosCAux().IBCBDActual.params().database;
    const bool remota = DatabasePath::esRutaRemota(base);
    QString carpeta = g.LeeVar(QStringLiteral("GRUTACOPIAS")).trimmed();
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
    const QString archivo = nombreCopiaAutomatica(carpeta, grutaemp);
    if (!copiarBaseDeDatos(DatosCAux().IBCBDActual.params(), grutaemp, archivo)) return false;
    g.GrabaVar(QStringLiteral("GFECULCOP"), textoDeAjuste(QDate::currentDate()));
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
    if (!GlobalC().VerifVersion() &&
        !ui::dialogs().confirm(QStringLiteral("La versión actual de la Base de Datos no corresponde con la del "
                                              "programa.\nDebe Actualizar Base de Datos por el Módulo de "
                                              "Administración.\n\nDesea sin embargo Abrir la Empresa?")))
        gsalir = true;
}

bool CompanyOpening::ConectarEmpresa()
{
    const QString ruta = rutaEmpresa();
    return conectarEmpresa(ruta, ruta, true);
}

void CompanyOpening::AbrirEmpresaAnoAnterior()
{
    if (!gEnHospital) return;
    TGlobalC& g = GlobalC();
    const QString ruta = g.LeeVar(QStringLiteral("GHRUTABDANTERIOR")).trimmed();
    if (g.LeeVar(QStringLiteral("GHCHKVALDERSERPRO")) != QLatin1String("S") || ruta.isEmpty()) return;
    db::Connection& anterior = DatosCAux().IBCBDAnoAnterior;
    anterior.close();
    anterior.setParams(g.parametrosBD(ruta));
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
    GlobalC().GrabaVar(QStringLiteral("GUSUNUEVOADMIN"), QStringLiteral("S"));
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

void CompanyOpening::AsignaNomEspecificos()
{
    TGlobalC& g = GlobalC();
    const QString usuario = g.LeeVar(QStringLiteral("GCARPESPUSU") + g.gnomusuario).trimmed();
    const QString sucursal = g.LeeVar(QStringLiteral("GNOMESPECIFICOS") + QString::number(g.gsucursal)).trimmed();
    gNomEspecificos = !usuario.isEmpty() ? usuario : !sucursal.isEmpty() ? sucursal : QStringLiteral("ESPECIFICOS");
}

void CompanyOpening::MenErrorBorra(const QString& error)
{
    gMenErrorBorra.clear();
    const QString mayus = error.toUpper();
    if (!mayus.contains(QLatin1String("FOREIGN KEY"))) return;
    QString resto = mayus.mid(std::max(0, int(mayus.indexOf(QLatin1String("ON TABLE")))));
    resto.remove(QStringLiteral("ON TABLE "));
    resto.remove(QLatin1Char('\''));
    resto.remove(QLatin1Char('"'));  // the engine quotes the table's name
    int fin = resto.indexOf(QLatin1Char('\n'));
    if (fin < 0) fin = resto.indexOf(QLatin1String("FOREIGN KEY"));
    gMenErrorBorra = QStringLiteral(" en la tabla ") + (fin < 0 ? QString() : resto.left(fin));
}

}  // namespace qor
