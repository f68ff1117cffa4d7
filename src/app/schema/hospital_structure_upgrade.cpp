#include "app/schema/hospital_structure_upgrade.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include "app/schema/batched_script.h"
#include "app/schema/hospital_permission_codes.h"
#include "app/schema/reference_catalogue_rows.h"
#include "app/schema/reference_catalogues.h"
#include "app/schema/shared_upgrade_steps.h"
#include "app/schema/statement_set_runner.h"
#include "app/schema/structure_settings.h"
#include "app/schema/upgrade_probes.h"
#include "core/services/audit_log.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

QString& reportFolder()
{
    static QString folder;
    return folder;
}

QString script(const char* name)
{
    return QStringLiteral(":/schema/upgrade/hospital/") + QLatin1String(name);
}

// The statements of all the set's lists, for the bar of the progress window.
int statementsOfTheSet()
{
    const QDir dir(QStringLiteral(":/schema/upgrade/hospital"));
    int n = 0;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files))
        n += int(db::splitSqlScript(readSchemaResource(dir.filePath(name))).size());
    return n;
}

void exec(db::Connection& c, db::Transaction& tr, const QString& sql)
{
    db::Query q(c, &tr);
    TActEstructuraBD::EjecutarSQL(q, sql);
}

void recordSeed(StatementSetRunner& runner, const SeedResult& r)
{
    for (const QString& f : r.failures) runner.recordFailure(f);
}

// The unique index of CUFE codes. Invoices that share a CUFE stop it: their document codes
// are listed in a text file, the repeated CUFE is cleared on them (each change is written to
// the audit log) and the index is created right after.
void uniqueCufe(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    const QString create = QStringLiteral("CREATE UNIQUE INDEX IDXCUFEHOSP ON FACTSER (CUFE)");
    bool released = false;
    runner.guarded([&](db::Transaction& tr) {
        if (indexExists(c, tr, QStringLiteral("IDXCUFEHOSP"))) return;
        try {
            exec(c, tr, create);
            tr.commit();  // the index is built here: this is where repeated codes show
            return;
        } catch (const db::DbError& e) {
            if (!e.text().toUpper().contains(QLatin1String("DUPLICATE"))) throw;
        }
        if (tr.isActive()) tr.rollback();
        tr.start();
        db::Query repeated(c, QStringLiteral("SELECT CUFE, COUNT(CUFE) AS CANTIDAD FROM FACTSER WHERE CUFE_FLAG = 1 "
                                             "GROUP BY CUFE HAVING COUNT(CUFE) > 1"),
                           &tr);
        repeated.open();
        if (repeated.isEmpty()) return;
        const QString path = duplicateCufeReportPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        const bool writable = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        QTextStream out(&file);
        if (writable) out << "FACTURAS PENDIENTES POR CUFE\n";
        for (; !repeated.eof(); repeated.next()) {
            const db::Value cufe = repeated.field(QStringLiteral("CUFE"));
            db::Query invoices(c, QStringLiteral("SELECT CODCOMPCODPREFIJONUMERO FROM FACTSER WHERE CUFE = :CUFE"), &tr);
            invoices.bind(QStringLiteral("CUFE"), cufe).open();
            for (; !invoices.eof(); invoices.next()) {
                const QString invoice = invoices.field(0).asString();
                if (writable) out << invoice << '\n';
                AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Actualización de estructura: se quitó el CUFE "
                                                                       "repetido %1 de la factura %2")
                                                            .arg(cufe.asString(), invoice));
            }
            db::Query clear(c, QStringLiteral("UPDATE FACTSER SET CUFE = NULL WHERE CUFE = :CUFE"), &tr);
            clear.bind(QStringLiteral("CUFE"), cufe).exec();
        }
        out.flush();
        file.close();
        released = true;
        ui::dialogs().message(QStringLiteral("Revisar en %1, Facturas Pendiente por CUFE.").arg(QDir::toNativeSeparators(path)));
    });
    if (released)
        runner.guarded([&](db::Transaction& tr) {
            exec(c, tr, create);
            tr.commit();
        });
}

// Payment types: the description column at its width and, while the types "06" to "12" of
// the former list exist, their merge into the five types of the current list.
void paymentTypes(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        const int length = columnLength(c, tr, QStringLiteral("TIPOPAGO"), QStringLiteral("DESCRIPCION"));
        if (length < 0)
            exec(c, tr, QStringLiteral("ALTER TABLE TIPOPAGO ADD DESCRIPCION VARCHAR(150)"));
        else if (length < 150)
            exec(c, tr, QStringLiteral("ALTER TABLE TIPOPAGO ALTER DESCRIPCION TYPE VARCHAR(150)"));
        tr.commit();
        tr.start();
        db::Query old(c, QStringLiteral("SELECT FIRST 1 1 FROM TIPOPAGO WHERE CODIGO BETWEEN '06' AND '12'"), &tr);
        if (old.open().isEmpty()) return;
        const std::pair<const char*, const char*> names[] = {
            {"01", "Pago individual por caso / Conjunto integral de atenciones / Paquete / Canasta"},
            {"02", "Pago global prospectivo"},
            {"03", "Pago por capitación"},
            {"04", "Pago por evento"},
            {"05", "Otra modalidad (específica)"}};
        for (const auto& [code, name] : names) {
            db::Query q(c, QStringLiteral("UPDATE TIPOPAGO SET DESCRIPCION = :DESCRIPCION WHERE CODIGO = :CODIGO"), &tr);
            q.bind(QStringLiteral("DESCRIPCION"), QString::fromUtf8(name)).bind(QStringLiteral("CODIGO"), code).exec();
        }
        const struct {
            const char* from;
            const char* to;
            const char* target;
        } moves[] = {{"01", "06", "01"}, {"07", "10", "02"}, {"11", "11", "03"}, {"12", "12", "04"}};
        for (const auto& m : moves) {
            db::Query q(c, QStringLiteral(
                "UPDATE CONTRATO SET TIPOPAGOID = (SELECT FIRST 1 TIPOPAGOID FROM TIPOPAGO WHERE CODIGO = :DESTINO) "
                "WHERE TIPOPAGOID IN (SELECT TIPOPAGOID FROM TIPOPAGO WHERE CODIGO BETWEEN :DESDE AND :HASTA)"),
                &tr);
            q.bind(QStringLiteral("DESTINO"), m.target)
                .bind(QStringLiteral("DESDE"), m.from)
                .bind(QStringLiteral("HASTA"), m.to)
                .exec();
        }
        db::Query del(c, QStringLiteral("DELETE FROM TIPOPAGO WHERE CODIGO BETWEEN '06' AND '12'"), &tr);
        del.exec();
    });
}

// The clinical texts move to HISTOCLINICASELF, once: while it is empty and HISTOCLINICA
// still holds them.
void copyHistoryTexts(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        if (!columnExists(c, tr, QStringLiteral("HISTOCLINICA"), QStringLiteral("MOTIVO"))) return;
        db::Query any(c, QStringLiteral("SELECT FIRST 1 1 FROM HISTOCLINICASELF"), &tr);
        if (!any.open().isEmpty()) return;
        db::Query copy(c, QStringLiteral(
            "INSERT INTO HISTOCLINICASELF (HISTORIAID, MOTIVO, ENFERMEDAD_ACT, ANTECEDENTES, REVISION, ENFERMEDAD, "
            "DIAGNOSTICO, TRATAMIENTO, FORMUMEDI) "
            "SELECT HISTORIAID, MOTIVO, ENFERMEDAD_ACT, ANTECEDENTES, REVISION, ENFERMEDAD, DIAGNOSTICO, TRATAMIENTO, "
            "FORMUMEDI FROM HISTOCLINICA"),
            &tr);
        copy.exec();
    });
}

void addColumnWhenMissing(StatementSetRunner& runner, const char* table, const char* column, const char* type)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        if (columnExists(c, tr, QLatin1String(table), QLatin1String(column))) return;
        exec(c, tr, QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(QLatin1String(table), QLatin1String(column), QLatin1String(type)));
    });
}

// The guardian of an informed consent is rebuilt once per database as a plain integer
// column with its key to the patients.
void rebuildConsentGuardian(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        if (readSettingIn(c, tr, QStringLiteral("GCONSENINFNULLACUDIENTEID")) == QLatin1String("S")) return;
        auto step = [&](const QString& sql) {
            exec(c, tr, sql);
            tr.commit();
            tr.start();
        };
        db::Query key(c, QStringLiteral("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'REL_ACU_CONSENINF'"),
                      &tr);
        if (!key.open().isEmpty()) step(QStringLiteral("ALTER TABLE CONSENINF DROP CONSTRAINT REL_ACU_CONSENINF"));
        if (columnExists(c, tr, QStringLiteral("CONSENINF"), QStringLiteral("ACUDIENTEID"))) {
            step(QStringLiteral("ALTER TABLE CONSENINF ALTER ACUDIENTEID TO ACUDIENTEID1"));
            step(QStringLiteral("ALTER TABLE CONSENINF ADD ACUDIENTEID INTEGER"));
            step(QStringLiteral("UPDATE CONSENINF SET ACUDIENTEID = ACUDIENTEID1"));
            step(QStringLiteral("ALTER TABLE CONSENINF DROP ACUDIENTEID1"));
        } else {
            step(QStringLiteral("ALTER TABLE CONSENINF ADD ACUDIENTEID INTEGER"));
        }
        step(QStringLiteral("ALTER TABLE CONSENINF ADD CONSTRAINT REL_ACU_CONSENINF FOREIGN KEY (ACUDIENTEID) "
                            "REFERENCES USUAHOSP (USUAHOSID)"));
        writeSettingIn(c, tr, QStringLiteral("GCONSENINFNULLACUDIENTEID"), QStringLiteral("S"));
    });
}

}  // namespace

QString duplicateCufeReportPath()
{
    const QString folder =
        reportFolder().isEmpty() ? QDir(QDir::tempPath()).filePath(QStringLiteral("Tempo")) : reportFolder();
    return QDir(folder).filePath(QStringLiteral("facturasHos.txt"));
}

void setDuplicateCufeReportFolder(const QString& folder)
{
    reportFolder() = folder;
}

void runHospitalStructureUpgrade(StatementSetRunner& runner, db::Connection* log)
{
    runHospitalStructureUpgradeFirstHalf(runner);
    runHospitalStructureUpgradeSecondHalf(runner, log);
}

void runHospitalStructureUpgradeFirstHalf(StatementSetRunner& runner)
{
    runner.begin(statementsOfTheSet() + 20);  // and the guarded steps and seeds
    runner.runList(script("01_flags_appointments_and_histories.sql"));     // 1
    uniqueCufe(runner);                                                     // 2
    runner.runList(script("03_patients_lines_and_type_tables.sql"));       // 3
    paymentTypes(runner);                                                   // 4
    runner.runList(script("05_details_and_history_texts.sql"));            // 5
    copyHistoryTexts(runner);                                               // 6
    runner.runList(script("07_history_texts_receipts_and_user_types.sql"));  // 7
    addColumnWhenMissing(runner, "PREFIJO", "ARCHENVFACESTHOSP", "VARCHAR(30)");  // 8
    runner.runList(script("09_prefixes_items_and_countries.sql"));         // 9
    runner.runList(script("10_hospital_notes.sql"));                       // 10
    runner.runList(script("11_invoice_columns_and_operation_indexes.sql"));  // 11
    writeHospitalPermissionCodes(runner);
    runner.runList(script("11_counters_answers_and_indexes.sql"));
}

void runHospitalStructureUpgradeSecondHalf(StatementSetRunner& runner, db::Connection* log)
{
    db::Connection& c = runner.company();
    ui::progress().setItem(QStringLiteral(" Espera un momento..."));

    // 1. The health reference tables, each created and then seeded; countries, procedures
    // and medicine types follow.
    const char* const lists[] = {"21_services_reference.sql",         "22_service_groups_reference.sql",
                                 "23_purposes_reference.sql",         "24_external_causes_reference.sql",
                                 "25_units_of_measure_reference.sql", "26_pharmaceutical_forms_reference.sql",
                                 "27_dispensing_units_reference.sql"};
    const std::span<const HealthReferenceTable> tables = healthReferenceTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        runner.runList(script(lists[i]));
        recordSeed(runner, TGlobalIAux::seedHealthReferenceTable(c, tables[i]));
        runner.advanceItem(QStringLiteral(" Espera un momento..."));
    }
    runner.runList(script("28_medicines_and_procedures_reference.sql"));
    recordSeed(runner, TGlobalIAux::actualizarPaises(c));
    actualizarBDCUPS(c);
    recordSeed(runner, TGlobalIAux::actualizarBDHospitalAux2(c));

    runner.runList(script("30_records_names_and_indexes.sql"));            // 2
    dropOldImportTableOnce(runner);                                         // 3
    rebuildConsentGuardian(runner);                                         // 4
    widenAuditLog(runner, log);                                             // 5
    runner.runList(script("36_authorisations_and_city_codes.sql"));        // 6
    runner.guarded([&](db::Transaction& tr) {                               // 7
        const int length = columnLength(c, tr, QStringLiteral("CONTRATO"), QStringLiteral("NPOLIZA"));
        if (length >= 0 && length <= 10) exec(c, tr, QStringLiteral("ALTER TABLE CONTRATO ALTER NPOLIZA TYPE VARCHAR(30)"));
    });
    runner.runList(script("38_indexes_flags_and_shifts.sql"));             // 8
    runner.end();                                                           // 9
}

}  // namespace qor
