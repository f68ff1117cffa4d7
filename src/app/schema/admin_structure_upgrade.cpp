#include "app/schema/admin_structure_upgrade.h"

#include "app/schema/hospital_permission_codes.h"
#include "app/schema/shared_upgrade_steps.h"
#include "app/schema/statement_set_runner.h"
#include "app/schema/structure_settings.h"
#include "app/schema/upgrade_probes.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

// Users holding an action code of the older hospital document ("BA" plus the action) get
// the same action on the four hospital documents; users holding "H25" get their menus.
// Once per database: the setting is written when both grants went through.
void grantHospitalDocumentCodes(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    bool done = false;
    runner.guarded([&](db::Transaction& tr) {
        done = readSettingIn(c, tr, QStringLiteral("GINSERTPERMISHOSPPSNHDVCT")) == QLatin1String("S");
    });
    if (done) return;
    const int before = runner.failures();
    runner.guarded([&](db::Transaction& tr) {
        db::Query q(c, QStringLiteral(
            "INSERT INTO DEUSUARIOS (USUID, CODIGO) "
            "SELECT DISTINCT D.USUID, N.CODIGO FROM DEUSUARIOS D "
            "JOIN OPERACION O ON O.CODIGO = D.CODIGO AND O.MODULO = 'Hospital' "
            "JOIN OPERACION N ON N.MODULO = 'Hospital' "
            " AND (N.CODIGO STARTING WITH 'DI' OR N.CODIGO STARTING WITH 'YZ' "
            "      OR N.CODIGO STARTING WITH 'CQ' OR N.CODIGO STARTING WITH 'ME') "
            " AND SUBSTRING(N.CODIGO FROM 3 FOR 4) = SUBSTRING(D.CODIGO FROM 3 FOR 4) "
            "WHERE D.CODIGO STARTING WITH 'BA' "
            "AND NOT EXISTS (SELECT 1 FROM DEUSUARIOS X WHERE X.USUID = D.USUID AND X.CODIGO = N.CODIGO)"),
            &tr);
        q.exec();
    });
    runner.guarded([&](db::Transaction& tr) {
        db::Query q(c, QStringLiteral(
            "INSERT INTO DEUSUARIOS (USUID, CODIGO) "
            "SELECT DISTINCT D.USUID, N.CODIGO FROM DEUSUARIOS D "
            "JOIN OPERACION O ON O.CODIGO = D.CODIGO AND O.MODULO = 'Hospital' "
            "JOIN OPERACION N ON N.CODIGO IN ('HM1', 'HM2', 'HM3', 'HM4') "
            "WHERE D.CODIGO = 'H25' "
            "AND NOT EXISTS (SELECT 1 FROM DEUSUARIOS X WHERE X.USUID = D.USUID AND X.CODIGO = N.CODIGO)"),
            &tr);
        q.exec();
    });
    if (runner.failures() != before) return;  // tried again on the next upgrade
    runner.guarded([&](db::Transaction& tr) {
        writeSettingIn(c, tr, QStringLiteral("GINSERTPERMISHOSPPSNHDVCT"), QStringLiteral("S"));
    });
}

// An inactive index of document types means repeated codes got in: the repeated rows
// are removed (the lowest key of each code stays) and the index is built again as unique.
void repairDocumentTypeIndex(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        if (!indexInactive(c, tr, QStringLiteral("IDX_TIPODOCUMENTO"))) return;
        db::Query del(c, QStringLiteral(
            "DELETE FROM TIPODOCUMENTO T WHERE EXISTS (SELECT 1 FROM TIPODOCUMENTO O "
            "WHERE O.CODIGO = T.CODIGO AND O.TIPODOCUMENTOID < T.TIPODOCUMENTOID)"),
            &tr);
        del.exec();
        tr.commit();
        tr.start();
        db::Query q(c, &tr);
        TActEstructuraBD::EjecutarSQL(q, QStringLiteral("DROP INDEX IDX_TIPODOCUMENTO"));
        tr.commit();
        tr.start();
        TActEstructuraBD::EjecutarSQL(q, QStringLiteral("CREATE UNIQUE INDEX IDX_TIPODOCUMENTO ON TIPODOCUMENTO (CODIGO)"));
    });
}

}  // namespace

void runAdminStructureUpgrade(StatementSetRunner& runner, db::Connection* log, db::Connection* admin)
{
    runner.begin(49);
    writeHospitalPermissionCodes(runner);                                      // 1
    grantHospitalDocumentCodes(runner);                                        // 2
    repairDocumentTypeIndex(runner);                                           // 3
    widenAuditLog(runner, log);                                                // 4
    runner.runList(QStringLiteral(":/schema/upgrade/admin/04_payment_type_text.sql"));
    setLinePriorities(runner);
    if (admin && admin->isOpen())                                              // 5
        runner.runStatement(*admin, QStringLiteral("ALTER TABLE EMPRESAS ADD INIBACKUP CHAR(1)"));
    runner.end();                                                              // 6
}

}  // namespace qor
