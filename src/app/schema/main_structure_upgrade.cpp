#include "app/schema/main_structure_upgrade.h"

#include "app/schema/batched_script.h"
#include "app/schema/statement_set_runner.h"
#include "app/schema/shared_upgrade_steps.h"
#include "app/schema/structure_settings.h"
#include "app/schema/upgrade_probes.h"
#include "core/lib/lib.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

const QString kFolder = QStringLiteral(":/schema/upgrade/main/");
const char* const kDocumentTablesScript = ":/schema/company/071_document_tables.sql";
// The company schema's scripts of the tables and columns that came after the document
// tables: existing databases take them as they are (what exists already is passed over).
const char* const kLaterTablesScripts[] = {
    ":/schema/company/108_money_orders.sql",
    ":/schema/company/110_utility_subscribers.sql",
    ":/schema/company/116_sales_invoice_header.sql",
    ":/schema/company/117_sales_side_datasets.sql",
    ":/schema/company/118_third_party_and_rental_datasets.sql",
    ":/schema/company/119_purchase_datasets.sql",
    ":/schema/company/120_inventory_document_datasets.sql",
    ":/schema/company/121_item_master_datasets.sql",
    ":/schema/company/122_sales_invoice_lines.sql",
    ":/schema/company/124_rental_properties.sql",
    ":/schema/company/127_trial_balance_windows.sql",
    ":/schema/company/128_pending_audit_lines.sql",
    // last: it makes only what is missing, and indexes what the others made
    ":/schema/company/190_item_tools.sql",
};

QString script(const char* name)
{
    return kFolder + QLatin1String(name);
}

// Additional-cost purchase documents name the purchase invoice they belong to in their
// observation: "FC" + prefix + number, ended by a blank or cut at 12 characters.
void linkAdditionalCostInvoices(db::Connection& c, db::Transaction& tr)
{
    db::Query pairs(c, QStringLiteral(
        "SELECT KC.KARDEXID AS KARDEXCOMPRA, KA.KARDEXID AS KARDEXCOSTADI, "
        "       KA.CODCOMPCODPREFIJONUMERO AS FACTCOSTAD, KC.CODCOMPCODPREFIJONUMERO AS FACTCOMPRA "
        "FROM (SELECT K.KARDEXID, K.CODCOMPCODPREFIJONUMERO, "
        "             SUBSTRING(K.OBSERV FROM POSITION('FC' IN K.OBSERV) FOR 12) AS NOMBRE "
        "      FROM KARDEX K "
        "      WHERE K.CODCOMP = 'FC' AND K.CODPREFIJO = :PREFIJO AND POSITION('FC' IN K.OBSERV) > 0) KA "
        "JOIN KARDEX KC ON KC.CODCOMP = 'FC' AND KC.KARDEXID <> KA.KARDEXID "
        " AND KC.CODCOMPCODPREFIJONUMERO = TRIM(IIF(POSITION(' ' IN KA.NOMBRE) > 0, "
        "     SUBSTRING(KA.NOMBRE FROM 1 FOR POSITION(' ' IN KA.NOMBRE) - 1), KA.NOMBRE)) "
        "WHERE EXISTS (SELECT 1 FROM KARDEXSELF KS WHERE KS.KARDEXID = KC.KARDEXID)"),
        &tr);
    pairs.bind(QStringLiteral("PREFIJO"), readSettingIn(c, tr, QStringLiteral("GPREFIJOAD"))).open();
    for (; !pairs.eof(); pairs.next()) {
        try {
            db::Query link(c, QStringLiteral("UPDATE KARDEX SET FACTCOMPRAKDXID = :COMPRA WHERE KARDEXID = :COSTO"),
                           &tr);
            link.bind(QStringLiteral("COMPRA"), pairs.field(QStringLiteral("KARDEXCOMPRA")))
                .bind(QStringLiteral("COSTO"), pairs.field(QStringLiteral("KARDEXCOSTADI")))
                .exec();
        } catch (const db::DbError& e) {
            ui::dialogs().warning(QStringLiteral("Inconsistencia al momento de asociar Factura de Compra (") +
                                  pairs.field(QStringLiteral("FACTCOMPRA")).asString() + QStringLiteral(")") +
                                  QStringLiteral(" con Factura de Costo Adicional (") +
                                  pairs.field(QStringLiteral("FACTCOSTAD")).asString() +
                                  QStringLiteral(") por el siguiente motivo: ") + e.text());
        }
    }
}

// Runs each routine of the script with retries while other workstations hold locks.
void createRoutines(db::Connection& c, db::Transaction& tr, const QString& path)
{
    for (const db::ScriptStatement& s : db::splitSqlScript(readSchemaResource(path))) {
        db::Query q(c, &tr);
        q.setParamCheck(false);
        q.setSql(s.sql);
        if (!TLib::instance()) {
            q.exec();
            continue;
        }
        if (!Lib().ExecSQLConReintentos(q, 3))
            throw db::DbError(QStringLiteral("La base de datos está bloqueada por otra estación"));
    }
}

// Earlier versions kept indexes that another index already holds, and every posting paid
// for each twice: plain ones on DEMOVI.MOVID and DEMOVI.PUCID beside the foreign keys on
// those columns, and one on MOVI.FECASENT alone, the first column of IDXFECASENTFECHPERSUC.
void dropDuplicateIndexes(db::Connection& c, db::Transaction& tr)
{
    db::Query q(c, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE "
                                  "(RDB$RELATION_NAME = 'DEMOVI' AND RDB$INDEX_NAME IN ('IDX_DEMOVI_MOVID', "
                                  "'IDX_DEMOVI_PUCID')) OR (RDB$RELATION_NAME = 'MOVI' AND RDB$INDEX_NAME = "
                                  "'IDXMOVFECASENT')"),
                &tr);
    q.open();
    const std::vector<db::Row> indices = q.rows();
    for (const db::Row& r : indices) {
        db::Query drop(c, &tr);
        TActEstructuraBD::EjecutarSQL(drop, QStringLiteral("DROP INDEX ") + r.at(0).asString());
    }
}

}  // namespace

void runMainStructureUpgrade(StatementSetRunner& runner, db::Connection* log)
{
    static const char* const lists[] = {"02_tables_and_first_columns.sql", "04_invoicing_columns.sql",
                                        "05_prefix_and_consumption_taxes.sql", "07_exemptions_and_city_codes.sql",
                                        "09_kardex_document_code.sql", "10_flags_and_city_codes.sql",
                                        "14_texts_indexes_and_account_tree.sql"};
    int maximum = 12;  // the guarded steps
    for (const char* name : lists) maximum += int(db::splitSqlScript(readSchemaResource(script(name))).size());
    maximum += int(db::splitSqlScript(readSchemaResource(QLatin1String(kLinePrioritiesScript))).size());
    maximum += int(db::splitSqlScript(readSchemaResource(QLatin1String(kDocumentTablesScript))).size());
    for (const char* name : kLaterTablesScripts)
        maximum += int(db::splitSqlScript(readSchemaResource(QLatin1String(name))).size());
    runner.begin(maximum);
    db::Connection& c = runner.company();

    // 1. Sending the invoices as PDF starts off after every upgrade.
    runner.guarded([&](db::Transaction& tr) { writeSettingIn(c, tr, QStringLiteral("GENVIAPDF"), QStringLiteral("N")); });

    // 2 and 3. New tables and columns; the tax-id document type.
    runner.runList(script(lists[0]));
    runner.guarded([&](db::Transaction& tr) {
        db::Query q(c, QStringLiteral("SELECT 1 FROM TIPODOCUMENTO WHERE CODIGO = 'NIT'"), &tr);
        if (!q.open().isEmpty()) return;
        db::Query ins(c, QStringLiteral("INSERT INTO TIPODOCUMENTO (CODIGO, DESCRIPCION) "
                                        "VALUES ('NIT', 'Numero Ident. Tributaria')"),
                      &tr);
        ins.exec();
    });

    // 4 to 6.
    runner.runList(script(lists[1]));
    runner.runList(script(lists[2]));
    runner.guarded([&](db::Transaction& tr) {
        // a key written by earlier versions with a "%" in it: matched as it stands
        db::Query q(c, QStringLiteral("SELECT CONTENIDO FROM VARIOS WHERE VARIAB = :VARIAB"), &tr);
        q.bind(QStringLiteral("VARIAB"), QStringLiteral("G%ICUI")).open();
        if (q.isEmpty()) return;
        writeSettingIn(c, tr, QStringLiteral("GPORCICUI"), q.field(0).asString());
        db::Query del(c, QStringLiteral("DELETE FROM VARIOS WHERE VARIAB = :VARIAB"), &tr);
        del.bind(QStringLiteral("VARIAB"), QStringLiteral("G%ICUI")).exec();
    });

    // 7 to 10. The document code of the kardex becomes a stored column.
    runner.runList(script(lists[3]));
    runner.guarded([&](db::Transaction& tr) {
        db::Query q(c, QStringLiteral(
            "SELECT 1 FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = 'KARDEX' AND RF.RDB$FIELD_NAME = 'CODCOMPCODPREFIJONUMERO' "
            "AND F.RDB$COMPUTED_SOURCE IS NOT NULL"),
            &tr);
        if (q.open().isEmpty()) return;
        TActEstructuraBD::EjecutarSQL(q, QStringLiteral("ALTER TABLE KARDEX DROP CODCOMPCODPREFIJONUMERO"));
    });
    runner.runList(script(lists[4]));
    runner.runList(script(lists[5]));

    // 11. Additional-cost invoices linked to their purchase invoice, once per database.
    runner.guarded([&](db::Transaction& tr) {
        if (readSettingIn(c, tr, QStringLiteral("GACTCOSTADICOMPRAS")) == QLatin1String("S")) return;
        linkAdditionalCostInvoices(c, tr);
        writeSettingIn(c, tr, QStringLiteral("GACTCOSTADICOMPRAS"), QStringLiteral("S"));
    });

    // 12 and 13.
    runner.guarded([&](db::Transaction& tr) {
        if (!columnExists(c, tr, QStringLiteral("DEKARDEX"), QStringLiteral("CODMATRIZ"))) return;
        db::Query q(c, &tr);
        TActEstructuraBD::EjecutarSQL(q, QStringLiteral("ALTER TABLE DEKARDEX ALTER CODMATRIZ TYPE VARCHAR(25)"));
    });
    dropOldImportTableOnce(runner);

    // 14 and 15. The log database's audit texts are widened on its own connection.
    runner.runList(script(lists[6]));
    runner.guarded([&](db::Transaction& tr) { dropDuplicateIndexes(c, tr); });
    setLinePriorities(runner);
    widenAuditLog(runner, log);

    // 16 and 17. The account tree: its routines, then its pairs when the relation is empty.
    runner.guarded([&](db::Transaction& tr) { createRoutines(c, tr, script("16_account_tree_routines.sql")); });
    runner.guarded([&](db::Transaction& tr) {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 1 FROM PLANCUENTAS_REL"), &tr);
        if (!q.open().isEmpty()) return;
        db::Query fill(c, QStringLiteral(
            "INSERT INTO PLANCUENTAS_REL (PADRE, HIJO) "
            "SELECT P.CODIGO, H.CODIGO FROM PLANCUENTAS P JOIN PLANCUENTAS H "
            "ON H.CODIGO STARTING WITH P.CODIGO WHERE P.CODIGO <> ''"),
            &tr);
        fill.exec();
    });

    // 18. The routines that move the account balances, on a database that keeps them: the
    // company schema's own script, so both kinds of database run the same ones.
    runner.guarded([&](db::Transaction& tr) {
        db::Query q(c, QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SALCUENTAS'"), &tr);
        if (q.open().isEmpty()) return;
        createRoutines(c, tr, QStringLiteral(":/schema/company/035_account_balance_routines.sql"));
    });

    // 19. The companions of the documents, the deleted lines and the keys of the document
    // tables: the company schema's own script, so both kinds of database get the same ones.
    runner.runList(QLatin1String(kDocumentTablesScript));

    // 20. The tables and columns that came after them, from the company schema's own scripts.
    for (const char* name : kLaterTablesScripts) runner.runList(QLatin1String(name));
    runner.end();
}

}  // namespace qor
