#include "app/schema/schema_upgrader.h"

#include <QFileInfo>
#include <map>

#include "app/schema/admin_structure_upgrade.h"
#include "app/schema/freight_structure_upgrade.h"
#include "app/schema/hospital_structure_upgrade.h"
#include "app/schema/main_structure_upgrade.h"
#include "app/schema/statement_set_runner.h"
#include "app/schema/structure_settings.h"
#include "app/schema/upgrade_lock.h"
#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

std::map<InstallationKind, StructureSet>& sets()
{
    static std::map<InstallationKind, StructureSet> s{
        {InstallationKind::Main, [](StatementSetRunner& r, db::Connection* log) { runMainStructureUpgrade(r, log); }},
        {InstallationKind::Freight, runFreightStructureUpgrade},
        {InstallationKind::Hospital, runHospitalStructureUpgrade},
        {InstallationKind::Administration, [](StatementSetRunner& r, db::Connection* log) {
             db::Connection& admin = DatosCAux().IBCBDAdmin;
             runAdminStructureUpgrade(r, log, admin.isOpen() ? &admin : nullptr);
         }}};
    return s;
}

const QString kClose = QStringLiteral("Por favor, cierre todas las conexiones a la Base de Datos para continuar.\r\n\r\n");

QString address(const QString& ip)
{
    if (ip.startsWith(QLatin1String("::1"))) return QStringLiteral("LOCALHOST (IPv6)");
    if (ip.startsWith(QLatin1String("127.0.0.1"))) return QStringLiteral("LOCALHOST (IPv4)");
    return ip;
}

// Other attachments with statements (main and hospital kinds).
QString attachmentsWithStatements(db::Connection& c)
{
    db::Query q(c, QStringLiteral(
        "SELECT A.MON$REMOTE_ADDRESS AS DIRECCION_IP, UPPER(A.MON$REMOTE_HOST) AS ORIGEN, "
        "       CAST(A.MON$REMOTE_PROCESS AS VARCHAR(255)) AS PROCESO, "
        "       COUNT(S.MON$STATEMENT_ID) AS STATEMENTS_ACTIVOS, "
        "       CAST(MAX(S.MON$TIMESTAMP) AS VARCHAR(50)) AS ULTIMA_EJECUCION "
        "FROM MON$ATTACHMENTS A JOIN MON$STATEMENTS S ON S.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID "
        "WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
        "GROUP BY A.MON$ATTACHMENT_ID, A.MON$REMOTE_ADDRESS, A.MON$REMOTE_HOST, A.MON$REMOTE_PROCESS "
        "HAVING COUNT(S.MON$STATEMENT_ID) > 0"));
    q.open();
    if (q.isEmpty()) return {};
    QString text = kClose;
    for (; !q.eof(); q.next()) {
        text += QStringLiteral("Dirección IP: ") + address(q.field(QStringLiteral("DIRECCION_IP")).asString()) +
                QStringLiteral("\r\n") + QStringLiteral("Origen: ") + q.field(QStringLiteral("ORIGEN")).asString() +
                QStringLiteral("\r\n") + QStringLiteral("Proceso: ") + q.field(QStringLiteral("PROCESO")).asString() +
                QStringLiteral("\r\n") + QStringLiteral("Statements Activos: ") +
                q.field(QStringLiteral("STATEMENTS_ACTIVOS")).asString() + QStringLiteral("\r\n") +
                QStringLiteral("Ultima Ejecución: ") + q.field(QStringLiteral("ULTIMA_EJECUCION")).asString() +
                QStringLiteral("\r\n\r\n");
    }
    return text;
}

// Other attachments from another address (freight kind). Attachments without an address
// (the engine's own) never stop it.
QString attachmentsFromOtherAddresses(db::Connection& c)
{
    db::Query q(c, QStringLiteral(
        "SELECT DISTINCT TRIM(MON$REMOTE_ADDRESS) AS DIRECCION_IP, MON$REMOTE_PROCESS AS PROCESO "
        "FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
        "AND TRIM(COALESCE(MON$REMOTE_ADDRESS, '')) <> ''"));
    q.open();
    if (q.isEmpty()) return {};
    QString text = kClose;
    for (; !q.eof(); q.next())
        text += QStringLiteral("Dirección IP: ") + address(q.field(QStringLiteral("DIRECCION_IP")).asString()) +
                QStringLiteral("\r\n") + QStringLiteral("Proceso: ") + q.field(QStringLiteral("PROCESO")).asString() +
                QStringLiteral("\r\n\r\n");
    return text;
}

}  // namespace

InstallationKind installationKindOf(const QString& programFileName)
{
    QString name = QFileInfo(programFileName).fileName().toUpper();
    if (name.endsWith(QLatin1String(".EXE"))) name.chop(4);
    static const std::map<QString, InstallationKind> kinds{
        {QStringLiteral("QOR"), InstallationKind::Main},
        {QStringLiteral("QORPRODUCCION"), InstallationKind::Main},
        {QStringLiteral("QORCARTERA"), InstallationKind::Main},
        {QStringLiteral("QORCARGA"), InstallationKind::Freight},
        {QStringLiteral("QORSALUD"), InstallationKind::Hospital},
        {QStringLiteral("QORADMINISTRACION"), InstallationKind::Administration},
    };
    const auto it = kinds.find(name);
    return it == kinds.end() ? InstallationKind::None : it->second;
}

QString upgradeDateSetting(InstallationKind kind)
{
    switch (kind) {
    case InstallationKind::Main: return QStringLiteral("ACTUALIZADAM2020");
    case InstallationKind::Freight: return QStringLiteral("ACTUALIZACARGA");
    case InstallationKind::Hospital: return QStringLiteral("ACTUALIZAHOSPITAL");
    case InstallationKind::Administration: return QStringLiteral("ACTUALIZAADMINISTRACION");
    case InstallationKind::None: break;
    }
    return {};
}

QDate storedUpgradeDate(const QString& text)
{
    const QString t = text.trimmed();
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (t.isEmpty() || t == QLatin1String("S") || !d.isValid()) return QDate(2019, 1, 1);
    return d;
}

void setStructureSet(InstallationKind kind, StructureSet set)
{
    sets()[kind] = std::move(set);
}

SchemaUpgrader::SchemaUpgrader(QDate buildDate) : buildDate_(buildDate) {}

UpgradeResult SchemaUpgrader::actualizarBD()
{
    return run(InstallationKind::Main);
}

UpgradeResult SchemaUpgrader::actualizaBDCarga()
{
    return run(InstallationKind::Freight);
}

UpgradeResult SchemaUpgrader::actualizarBDHospital()
{
    return run(InstallationKind::Hospital);
}

UpgradeResult SchemaUpgrader::actualizarBDAdministracion()
{
    return run(InstallationKind::Administration);
}

QString SchemaUpgrader::otherAttachmentsMessage(InstallationKind kind)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    switch (kind) {
    case InstallationKind::Main:
    case InstallationKind::Hospital: return attachmentsWithStatements(c);
    case InstallationKind::Freight: return attachmentsFromOtherAddresses(c);
    case InstallationKind::Administration:
    case InstallationKind::None: break;
    }
    return {};
}

UpgradeResult SchemaUpgrader::run(InstallationKind kind)
{
    if (kind == InstallationKind::None) return UpgradeResult::NotNeeded;
    TDatosCAux& aux = DatosCAux();
    TGlobalC& g = GlobalC();
    const QString key = upgradeDateSetting(kind);

    UpgradeLock lock(aux.IBCBDActual);
    if (!lock.acquire(g.gterminal.isEmpty() ? g.gnomusuario : g.gterminal)) {
        ui::dialogs().information(QStringLiteral("Otra estación está actualizando la estructura de la Base de Datos. "
                                                 "Intente de nuevo en unos minutos."));
        g.gUsersConnectedBD = true;
        return UpgradeResult::Blocked;
    }
    // another workstation may have finished the upgrade while this one waited to open
    if (storedUpgradeDate(readSettingIn(aux.IBCBDActual, lock.transaction(), key)) >= buildDate_)
        return UpgradeResult::NotNeeded;

    const QString others = otherAttachmentsMessage(kind);
    if (!others.isEmpty()) {
        ui::dialogs().information(others);
        g.gUsersConnectedBD = true;
        return UpgradeResult::Blocked;
    }

    StatementSetRunner runner(aux.IBCBDActual, StatementSetRunner::Mode::Upgrade);
    const auto it = sets().find(kind);
    if (it != sets().end() && it->second) it->second(runner, aux.IBCBDLog.isOpen() ? &aux.IBCBDLog : nullptr);
    if (runner.failures() > 0) {
        AuditLog::AddLog(QStringLiteral("000"),
                         QStringLiteral("Actualización de estructura incompleta: %1 sentencias fallaron. %2")
                             .arg(runner.failures())
                             .arg(runner.failureTexts().join(QLatin1String(" | "))));
        ui::dialogs().warning(QStringLiteral("La actualización de la estructura de la Base de Datos no terminó: "
                                             "%1 sentencias fallaron. Se intentará de nuevo la próxima vez que "
                                             "abra la empresa.")
                                  .arg(runner.failures()));
        return UpgradeResult::Incomplete;
    }
    writeSettingIn(aux.IBCBDActual, lock.transaction(), key, buildDate_.toString(QStringLiteral("dd/MM/yyyy")));
    lock.release();
    return UpgradeResult::Done;
}

}  // namespace qor
