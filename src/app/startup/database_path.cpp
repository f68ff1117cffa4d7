#include "app/startup/database_path.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSysInfo>
#include <QThread>
#include <utility>

#include "app/startup/admin_bd_file.h"
#include "core/lib/lib.h"
#include "core/services/host_file_info.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connect_params.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

const QString kArchivo = QStringLiteral("ADMINBD.inf");

QString noEncontrado()
{
    return QStringLiteral("No se encontró el archivo ADMINBD.inf");
}

// The lines of "ADMINBD.inf", or nullopt after the message that says why there are none.
std::optional<QStringList> lineasDelArchivo(AdminBdFile& archivo)
{
    if (!archivo.exists()) {
        ui::dialogs().error(noEncontrado());
        return std::nullopt;
    }
    std::optional<QStringList> lineas = archivo.lines();
    if (!lineas) ui::dialogs().error(QStringLiteral("Error al leer ADMINBD.inf: ") + archivo.error());
    return lineas;
}

// The backup and restore columns of EMPRESAS, in the order they are checked.
const std::pair<const char*, const char*> kColumnasCopia[] = {
    {"REALIZABACKUP", "CHAR(1)"},      {"HORABACKUP01", "VARCHAR(13)"},  {"HORABACKUP02", "VARCHAR(13)"},
    {"HORABACKUP03", "VARCHAR(13)"},   {"FECHAULTBACKUP", "TIMESTAMP"},  {"HORAULTBACKUP", "VARCHAR(13)"},
    {"SOLOBACKUPMENSUAL", "CHAR(1)"},  {"DIAMESBACKUP", "VARCHAR(2)"},   {"REALIZARESTORE", "CHAR(1)"},
    {"RESTORELUNES", "CHAR(1)"},       {"RESTOREMARTES", "CHAR(1)"},     {"RESTOREMIERCOLES", "CHAR(1)"},
    {"RESTOREJUEVES", "CHAR(1)"},      {"RESTOREVIERNES", "CHAR(1)"},    {"RESTORESABADO", "CHAR(1)"},
    {"RESTOREDOMINGO", "CHAR(1)"},     {"HORARESTORE", "VARCHAR(13)"},
};

}  // namespace

QString DatabasePath::LeeLinea()
{
    TGlobalC& g = GlobalC();
    g.gservidor.clear();
    g.gpredet = true;
    AdminBdFile archivo(DatabaseFiles::archivoPrograma(kArchivo));
    const std::optional<QStringList> lineas = lineasDelArchivo(archivo);
    if (!lineas) return {};
    QString rutabd;
    int segundosConexion = 0;  // the server's time to answer; 0: the usual
    for (const QString& linea : *lineas) {
        const QString t = linea.trimmed();
        const QString mayus = t.toUpper();
        auto valor = [&](const char* clave) { return t.mid(int(qstrlen(clave))).trimmed(); };
        if (mayus.startsWith(QLatin1String("SERVIDOR="))) {
            g.gservidor = valor("SERVIDOR=").toUpper();
        } else if (mayus.startsWith(QLatin1String("RUTABD="))) {
            rutabd = valor("RUTABD=");
        } else if (mayus.startsWith(QLatin1String("PREDETERMINADO="))) {
            g.gpredet = valor("PREDETERMINADO=").toUpper() == QLatin1String("S");
        } else if (mayus.startsWith(QLatin1String("BLOQENTRADA="))) {
            g.gBloqEntrada = mayus.mid(12, 1) == QLatin1String("S");  // only the character after "="
        } else if (mayus.startsWith(QLatin1String("EMPRESA="))) {
            g.gEmpresaDefecto = valor("EMPRESA=").toUpper();
        } else if (mayus.startsWith(QLatin1String("LISTADO="))) {
            g.gCodEmp = valor("LISTADO=").toUpper();
        } else if (mayus.startsWith(QLatin1String("TIEMPOCONEXION="))) {
            segundosConexion = valor("TIEMPOCONEXION=").toInt();
        }
    }
    db::setDefaultConnectTimeout(segundosConexion);
    const QString ruta = g.gservidor.isEmpty() ? rutabd : g.gservidor + QLatin1Char(':') + rutabd;
    if (ruta.trimmed().isEmpty()) ui::dialogs().error(QStringLiteral("Parámetros Incorrectos del Archivo ADMINBD.inf"));
    return ruta.trimmed();
}

QString DatabasePath::LeeValorLinea(const QString& clave)
{
    AdminBdFile archivo(DatabaseFiles::archivoPrograma(kArchivo));
    const std::optional<QStringList> lineas = lineasDelArchivo(archivo);
    if (!lineas) return {};
    return AdminBdFile::firstValue(*lineas, normalizedKey(clave)).value_or(QString());
}

bool DatabasePath::ModificaLinea(const QString& clave, const QString& valor)
{
    AdminBdFile archivo(DatabaseFiles::archivoPrograma(kArchivo));
    if (!archivo.exists()) {
        ui::dialogs().error(noEncontrado());
        return false;
    }
    if (!archivo.replace(normalizedKey(clave), valor)) {
        ui::dialogs().error(QStringLiteral("Error al modificar ADMINBD.inf: ") + archivo.error());
        return false;
    }
    return true;
}

void DatabasePath::verificaProcesadores()
{
    const int n = QThread::idealThreadCount();
    if (n == 1) ui::dialogs().message(QStringLiteral("Numero de Procesadores en Uso: %1").arg(n));
}

bool DatabasePath::RutaBD()
{
    return conectarAdministracion(true);
}

bool DatabasePath::RutaBDSocket()
{
    return conectarAdministracion(false);
}

bool DatabasePath::conectarAdministracion(bool completo)
{
    // Numbers and dates are written and read by the program itself ("." decimals,
    // dd/mm/yyyy), whatever the workstation's regional settings: those are not checked.
    const QString ruta = LeeLinea();
    if (completo && GlobalC().gBloqEntrada) {
        ui::dialogs().warning(QStringLiteral(
            "En este momento se encuentra Bloqueado el Acceso a Cualquier Módulo.\n\n"
            "Por favor espere a que el Administrador del Sistema Desbloquee el Acceso."));
        return false;
    }
    if (ruta.isEmpty()) return false;

    db::Connection& admin = DatosCAux().IBCBDAdmin;
    try {
        admin.close();
        admin.setParams(DatabaseFiles::parametrosBD(ruta));
        admin.open();
        db::Query(admin, QStringLiteral("SELECT COUNT(*) AS maximo FROM piensa")).open();
        GlobalC().gterminal =
            LibText::Izq(QSysInfo::machineHostName() + QLatin1Char('/') + HostFileInfo::GetIPLocal(), 30);
        if (completo) {
            avisarCopiasVencidas();
            repararColumnasCopia();
        }
    } catch (const db::DbError& e) {
        errorConexion(ruta, e, completo);
        admin.close();
        return false;
    }
    verificaProcesadores();
    if (completo) valoresInicialesCopia();
    return true;
}

void DatabasePath::errorConexion(const QString& ruta, const db::DbError& error, bool conSql)
{
    if (error.contains(QStringLiteral("PASSWORD"))) {
        ui::dialogs().error(QStringLiteral("Clave de Acceso a Servidor Incorrecta.\n\n"
                                           "Consulte con el administrador del sistema para solucionar el problema."));
        return;
    }
    QString texto = QStringLiteral("Imposible conectar con la base de datos : ") + ruta + QStringLiteral("\n\n");
    if (error.isExplained()) {
        // the engine said what is wrong: a missing or damaged file, a server that does not answer
        texto += error.text();
    } else {
        texto += QStringLiteral("Posiblemente un programa FireWall se encuentra ejecutando en el servidor o no "
                                "está instalado el Interbase Cliente en esta terminal");
        texto += conSql ? QStringLiteral(", SQL:  ") + error.text() : QStringLiteral(" ");
    }
    ui::dialogs().error(texto);
}

void DatabasePath::avisarCopiasVencidas()
{
    try {
        // The last backup counts from the end of its day; a company never backed up, from 1900.
        db::Query q(DatosCAux().IBCBDAdmin,
                    QStringLiteral(
                        "SELECT CODIGO, NOMBRE, ANOFIS FROM EMPRESAS "
                        "WHERE COALESCE(REALIZABACKUP, 'N') = 'S' AND "
                        "CASE WHEN FECHAULTBACKUP IS NULL OR HORAULTBACKUP IS NULL "
                        "THEN TIMESTAMP '1900-01-01 01:00:00' "
                        "ELSE DATEADD(1439 MINUTE TO CAST(CAST(FECHAULTBACKUP AS DATE) AS TIMESTAMP)) END "
                        "< DATEADD(CASE WHEN DIAMESBACKUP = '00' THEN -2 ELSE -33 END DAY TO CAST(:AHORA AS TIMESTAMP)) "
                        "ORDER BY ANOFIS DESC"));
        q.bind(QStringLiteral("AHORA"), QDateTime::currentDateTime()).open();
        if (q.isEmpty()) return;
        QString texto = QStringLiteral("Existen empresas sin Backup, favor revisar en Administración\n");
        for (int i = 0; i < 5 && !q.eof(); ++i, q.next())
            texto += q.field(0).asString().trimmed() + QStringLiteral(" - ") + q.field(1).asString() +
                     QStringLiteral(" - ") + q.field(2).asString() + QStringLiteral("\n");
        ui::dialogs().warning(texto);
    } catch (const db::DbError&) {
        // a schedule that cannot be read warns of nothing
    }
}

void DatabasePath::repararColumnasCopia()
{
    db::Connection& admin = DatosCAux().IBCBDAdmin;
    for (const auto& [columna, tipo] : kColumnasCopia) {
        try {
            db::Query(admin, QStringLiteral("SELECT FIRST 1 %1 FROM EMPRESAS").arg(QLatin1String(columna))).open();
            continue;
        } catch (const db::DbError&) {
            // the column is missing: add it
        }
        db::Query alta(admin, QStringLiteral("ALTER TABLE EMPRESAS ADD %1 %2")
                                  .arg(QLatin1String(columna), QLatin1String(tipo)));
        Lib().ExecSQLConReintentos(alta, 10);
    }
}

void DatabasePath::valoresInicialesCopia()
{
    try {
        // The current year's companies are copied twice a day; earlier years once a month.
        db::Query q(DatosCAux().IBCBDAdmin,
                    QStringLiteral("UPDATE EMPRESAS SET REALIZABACKUP = 'S', HORABACKUP01 = '13:00', "
                                   "SOLOBACKUPMENSUAL = IIF(ANOFIS = :ANO, 'N', 'S'), "
                                   "HORABACKUP02 = IIF(ANOFIS = :ANO, '20:00', NULL), "
                                   "DIAMESBACKUP = IIF(ANOFIS = :ANO, '00', '01') "
                                   "WHERE REALIZABACKUP IS NULL"));
        q.bind(QStringLiteral("ANO"), QString::number(QDate::currentDate().year()));
        Lib().ExecSQLConReintentos(q, 10);
    } catch (const db::DbError& e) {
        ui::dialogs().message(e.text());
    }
}

}  // namespace qor
