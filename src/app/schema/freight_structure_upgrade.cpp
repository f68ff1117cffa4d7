#include "app/schema/freight_structure_upgrade.h"

#include "app/schema/reference_catalogues.h"
#include "app/schema/shared_upgrade_steps.h"
#include "app/schema/statement_set_runner.h"
#include "app/schema/structure_settings.h"
#include "app/schema/upgrade_probes.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

QString script(const char* name)
{
    return QStringLiteral(":/schema/upgrade/freight/") + QLatin1String(name);
}

void recordSeed(StatementSetRunner& runner, const SeedResult& r)
{
    for (const QString& f : r.failures) runner.recordFailure(f);
}

// Vehicles whose data was last updated six months ago or more lose their approval.
void disapproveStaleVehicles(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        if (readSettingIn(c, tr, QStringLiteral("GDESMAPROB6M")) != QLatin1String("S")) return;
        db::Query q(c, QStringLiteral("UPDATE VEHICULO SET APROBADO = 'N' "
                                      "WHERE DATEDIFF(MONTH FROM COALESCE(FECACT, FECHCREAC) TO CURRENT_DATE) >= 6"),
                    &tr);
        q.exec();
    });
}

// The unique index of freight invoice numbers. A failed creation drops the index and
// creates it again; when that fails too (repeated numbers), the rest of the set does not
// run. False then.
bool createInvoiceNumberIndex(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    const QString create = QStringLiteral("CREATE UNIQUE INDEX IDXFACTRA ON FACTTRA (SUCID, CODCOMP, CODPREFIJO, NROFACTURA)");
    auto run = [&](const QString& sql) {
        db::Transaction tr(c, QStringLiteral("ACTESTRUCTURA"));
        tr.start();
        db::Query q(c, &tr);
        TActEstructuraBD::EjecutarSQL(q, sql);
        tr.commit();
    };
    try {
        db::Transaction tr(c, QStringLiteral("ACTESTRUCTURA"));
        tr.start();
        const bool present = indexExists(c, tr, QStringLiteral("IDXFACTRA"));
        tr.commit();
        if (present) return true;
        try {
            run(create);
        } catch (const db::DbError&) {
            try {
                run(QStringLiteral("DROP INDEX IDXFACTRA"));
            } catch (const db::DbError&) {
            }
            run(create);
        }
        return true;
    } catch (const db::DbError& e) {
        runner.recordFailure(e.text());
        return false;
    }
}

// Branches of third parties get their numbers, from 500 upward per third party, the first
// time the set runs (while no branch has number 500).
void numberThirdPartyBranches(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        db::Query seen(c, QStringLiteral("SELECT FIRST 1 1 FROM DETERSUC WHERE SEDE = 500"), &tr);
        if (!seen.open().isEmpty()) return;
        db::Query parties(c, QStringLiteral("SELECT DISTINCT D.TERID FROM DETERSUC D JOIN TERCEROS T ON T.TERID = D.TERID "
                                            "ORDER BY D.TERID"),
                          &tr);
        parties.open();
        for (; !parties.eof(); parties.next()) {
            db::Query branches(c, QStringLiteral("SELECT DETERSUCID, CIUDAD, DIRECC1 FROM DETERSUC "
                                                 "WHERE TERID = :TERID AND SEDE IS NULL"),
                               &tr);
            branches.bind(QStringLiteral("TERID"), parties.field(0)).open();
            int number = 500;
            for (; !branches.eof(); branches.next(), ++number) {
                db::Query upd(c, QStringLiteral("UPDATE DETERSUC SET SEDE = :SEDE, NOMSEDE = :NOMSEDE "
                                                "WHERE DETERSUCID = :DETERSUCID"),
                              &tr);
                upd.bind(QStringLiteral("SEDE"), number)
                    .bind(QStringLiteral("NOMSEDE"), branches.field(QStringLiteral("CIUDAD")).asString().left(20) +
                                                         QLatin1Char(' ') +
                                                         branches.field(QStringLiteral("DIRECC1")).asString())
                    .bind(QStringLiteral("DETERSUCID"), branches.field(QStringLiteral("DETERSUCID")))
                    .exec();
            }
        }
    });
}

void defaultRegistryService(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        if (!readSettingIn(c, tr, QStringLiteral("GMANIF_URLWEBSERVICE")).trimmed().isEmpty()) return;
        writeSettingIn(c, tr, QStringLiteral("GMANIF_URLWEBSERVICE"), QLatin1String(kFreightRegistryService));
    });
}

}  // namespace

void runFreightStructureUpgrade(StatementSetRunner& runner, db::Connection* log)
{
    runner.setQuiet(true);
    db::Connection& c = runner.company();

    disapproveStaleVehicles(runner);                                   // 1
    runner.runList(script("02_first_columns.sql"));                    // 2
    if (!createInvoiceNumberIndex(runner)) return;                     // 3
    runner.runList(script("04_transport_invoice_columns.sql"));        // 4
    runner.guarded([&](db::Transaction& tr) {                          // 5
        if (columnExists(c, tr, QStringLiteral("PREFIJO"), QStringLiteral("ARCHENVFACESTHOSP"))) return;
        db::Query q(c, &tr);
        TActEstructuraBD::EjecutarSQL(q, QStringLiteral("ALTER TABLE PREFIJO ADD ARCHENVFACESTHOSP VARCHAR(30)"));
    });
    runner.runList(script("06_prefix_item_and_branch_columns.sql"));   // 6
    numberThirdPartyBranches(runner);                                  // 7
    runner.runList(script("08_transport_debit_note.sql"));             // 8
    defaultRegistryService(runner);                                    // 9
    runner.runList(script("10_posted_invoice_lines_and_city_codes.sql"));  // 10
    dropOldImportTableOnce(runner);                                    // 11
    widenAuditLog(runner, log);                                        // 12
    runner.runList(script("13_transshipment.sql"));                    // 13
    recordSeed(runner, TGlobalIAux::actualizarempaque(c));             // 14
    runner.runList(script("15_city_codes.sql"));                       // 15
    runner.runList(script("16_customs_subheadings.sql"));              // 16
    recordSeed(runner, TGlobalIAux4::actualizarSubpartida(c));
    runner.runList(script("16_operation_type.sql"));
    runner.runList(script("17_customs_headings.sql"));                 // 17
    runner.runList(script("18_voucher_posting_flag.sql"));             // 18
    recordSeed(runner, TGlobalIAux4::actualizarArancel(c));            // 19
}

}  // namespace qor
