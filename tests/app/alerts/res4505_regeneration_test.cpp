// Resolution 4505 records kept from service invoices, on a small fixture: a program contract
// whose services carry templates, a female and a male patient, and their invoices.

#include "app/alerts/res4505_regeneration.h"
#include "app/alerts/res4505_variables.h"
#include "core/services/process_warnings.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

class Res4505Test : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gnomusuario = QStringLiteral("ENFERMERA");
        warnings = std::make_shared<CollectedWarnings>();
        previous = setProcessWarnings(warnings);
        exec("INSERT INTO USUAHOSP (USUAHOSID, CEDULA, SEXO) VALUES (10, '111', 'F')");
        exec("INSERT INTO USUAHOSP (USUAHOSID, CEDULA, SEXO) VALUES (20, '222', 'M')");
        exec("INSERT INTO CONTRATO (CONTAID, ENTID, TIPOCON) VALUES (5, 77, 'S')");
        exec("INSERT INTO USUAXCON (USUAXCONID, USUAHOSID, CONTAID) VALUES (1, 10, 5)");
        exec("INSERT INTO USUAXCON (USUAXCONID, USUAHOSID, CONTAID) VALUES (2, 20, 5)");
        exec("INSERT INTO PROGRAMA (PROGRAMAID, CODIGO) VALUES (3, 'PYP')");
        exec("INSERT INTO PROGXCONT (PROGXCONTID, PROGRAMAID, CONTAID) VALUES (4, 3, 5)");
        for (int s : {101, 102, 103}) exec(QStringLiteral("INSERT INTO SERVICIO (SERVICIOID) VALUES (%1)").arg(s));
        // services 101 and 102 have templates; 103 has none
        templateFor(1, 101, {{"GESTACION", "1"}, {"FECPESO", "S"}});
        templateFor(2, 102, {{"SIFILISGES", "2"}, {"CANCERCERV", "1"}});
    }
    void TearDown() override { setProcessWarnings(previous); }

    void exec(const QString& sql) { db::Query(DatosCAux().IBCBDActual, sql).exec(); }
    QString one(const QString& sql) { return test::scalar(DatosCAux().IBCBDActual, sql); }

    // A template touching only the given variables ("-1" in codes, "N" in dates elsewhere).
    void templateFor(int id, int service, const std::map<QString, QString>& set)
    {
        exec(QStringLiteral("INSERT INTO CONTPROGSER (CONTPROGSERID, PROGXCONTID, SERVICIOID) VALUES (%1, 4, %2)")
                 .arg(id)
                 .arg(service));
        QStringList cols, values;
        for (const Variable4505& v : variables4505()) {
            cols << QLatin1String(v.column);
            const auto it = set.find(QLatin1String(v.column));
            values << QLatin1Char('\'') +
                          (it != set.end() ? it->second
                                           : QString::fromLatin1(v.kind == VariableKind::Date ? "N" : "-1")) +
                          QLatin1Char('\'');
        }
        exec(QStringLiteral("INSERT INTO CONTPROGSER4505 (CONTPROGSERID, %1) VALUES (%2, %3)")
                 .arg(cols.join(','))
                 .arg(id)
                 .arg(values.join(',')));
    }
    // An invoice of the program for a patient's contract, with one line per service.
    void invoice(int id, int usuaxcon, const QString& date, std::initializer_list<int> services)
    {
        exec(QStringLiteral("INSERT INTO FACTSER (FACTSERID, CODCOMP, CODPREFIJO, NUMERO, CODCOMPCODPREFIJONUMERO, "
                            "FECHA, PROGRAMAID, USUAXCONID) VALUES (%1, 'FV', '01', '%2', 'FV01%2', '%3', 3, %4)")
                 .arg(id)
                 .arg(id, 6, 10, QLatin1Char('0'))
                 .arg(date)
                 .arg(usuaxcon));
        for (int s : services)
            exec(QStringLiteral("INSERT INTO DEFACTSER (FACTSERID, SERVICIOID) VALUES (%1, %2)").arg(id).arg(s));
    }
    QString record(const QString& columns, const QString& where)
    {
        return one(QStringLiteral("SELECT %1 FROM USUARES4505 WHERE %2").arg(columns, where));
    }
    QString count(int patient = 10)
    {
        return one(QStringLiteral("SELECT COUNT(*) FROM USUARES4505 WHERE USUAID = %1").arg(patient));
    }

    std::shared_ptr<CollectedWarnings> warnings;
    std::shared_ptr<ProcessWarnings> previous;
};

TEST_F(Res4505Test, TwoTemplatedLinesMakeTwoRecordsTheSecondMergingTheFirst)
{
    invoice(1, 1, "2026-02-10", {101, 102});
    EXPECT_TRUE(Regeneracion4505::Regen4505("1", true, true));
    EXPECT_EQ(count(), "2");
    // first from its template: what it sets, the rest at the new-record values
    EXPECT_EQ(record("GESTACION || '|' || SIFILISGES || '|' || FECPESO || '|' || FECTALLA || '|' || CAST(PESO AS INTEGER) || '|' || "
                     "ENTID || '|' || TIPOCON || '|' || CONTAID || '|' || FACTSERID || '|' || USUARIO",
                     "USUAID = 10 ORDER BY USUARESID ROWS 1"),
              "1|4|2026-02-10|1800-01-01|999|77|S|5|1|ENFERMERA");
    // second merges the first: both services' settings
    EXPECT_EQ(record("GESTACION || '|' || SIFILISGES || '|' || CANCERCERV || '|' || FECPESO",
                     "USUAID = 10 ORDER BY USUARESID DESC ROWS 1"),
              "1|2|1|2026-02-10");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(Res4505Test, ServiceWithoutTemplate)
{
    // the first invoice makes a record of new-record values
    invoice(1, 1, "2026-02-10", {103});
    EXPECT_TRUE(Regeneracion4505::Regen4505("1", true, true));
    EXPECT_EQ(record("GESTACION || '|' || HIPERGES || '|' || FECPPARTO || '|' || CITOCER || '|' || FACTSERID",
                     "USUAID = 10"),
              "3|3|1845-01-01|19|1");

    // with the setting off, a later one does nothing
    invoice(2, 1, "2026-02-20", {103});
    EXPECT_TRUE(Regeneracion4505::Regen4505("2", true, true));
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(record("FACTSERID", "USUAID = 10"), "1");

    // on: in the same month it dates the current record, in a later month a copy of it
    SettingsStore::GrabaVar("GALIRES4505SINNOV", "S");
    GlobalC().gnomusuario = QStringLiteral("MEDICO");
    EXPECT_TRUE(Regeneracion4505::Regen4505("2", true, true));
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(record("FECHA || '|' || FACTSERID || '|' || USUARIO", "USUAID = 10"), "2026-02-20|2|MEDICO");
    invoice(3, 1, "2026-03-02", {103});
    EXPECT_TRUE(Regeneracion4505::Regen4505("3", true, true));
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(record("FECHA || '|' || FACTSERID || '|' || GESTACION || '|' || CITOCER",
                     "USUAID = 10 ORDER BY USUARESID DESC ROWS 1"),
              "2026-03-02|3|3|19");
    EXPECT_EQ(record("FECHA || '|' || FACTSERID", "USUAID = 10 ORDER BY USUARESID ROWS 1"), "2026-02-20|2");
}

TEST_F(Res4505Test, MalePatientGetsTheNotApplicableValues)
{
    invoice(1, 2, "2026-02-10", {101});
    EXPECT_TRUE(Regeneracion4505::Regen4505("1", true, true));
    EXPECT_EQ(record("GESTACION || '|' || HIPERGES || '|' || VPH || '|' || TDTT || '|' || FECPPARTO || '|' || "
                     "FCITOCER || '|' || FECMAMO || '|' || CAST(CPRENATAL AS INTEGER) || '|' || SIFILISGES || '|' || FECPESO",
                     "USUAID = 20"),
              "0|0|0|0|1845-01-01|1845-01-01|1845-01-01|0|4|2026-02-10");
}

TEST_F(Res4505Test, LaboratoryResultsGoIntoTheCurrentRecord)
{
    Resultados4505 lab;
    lab.FECANTIGENO = QStringLiteral("3/15/2026");
    lab.RESANTIGENO = QStringLiteral("1");
    lab.CREATININA = QStringLiteral("0.9");
    // no record yet: a warning and nothing written
    EXPECT_FALSE(Regeneracion4505::Regen4505("", true, false, "10", "5", "3/15/2026", lab));
    EXPECT_EQ(dialogs->lastText(), "Problemas al Buscar el Registro Res4505 para Actualizarlo");
    EXPECT_EQ(count(), "0");

    invoice(1, 1, "2026-03-01", {101});
    ASSERT_TRUE(Regeneracion4505::Regen4505("1", true, true));
    EXPECT_TRUE(Regeneracion4505::Regen4505("", true, false, "10", "5", "3/15/2026", lab));
    EXPECT_EQ(record("FECANTIGENO || '|' || RESANTIGENO || '|' || CREATINA || '|' || FECSEROL || '|' || FACTSERID",
                     "USUAID = 10"),
              "2026-03-15|1|0.9000000000000000|1800-01-01|1");
}

TEST_F(Res4505Test, DeletingAnInvoiceLeavesTheEarlierRecords)
{
    invoice(1, 1, "2026-02-10", {101});
    invoice(2, 1, "2026-02-11", {102});
    ASSERT_TRUE(Regeneracion4505::Regen4505("1", true, true));
    ASSERT_TRUE(Regeneracion4505::Regen4505("2", true, true));
    EXPECT_TRUE(Regeneracion4505::Regen4505("2", false, true));
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(record("FACTSERID || '|' || SIFILISGES", "USUAID = 10"), "1|4");
}

TEST_F(Res4505Test, RecordThatCannotBeSavedIsReportedAndNothingIsLeft)
{
    exec("UPDATE CONTPROGSER4505 SET TUBER = '99999' WHERE CONTPROGSERID = 2");  // out of range for a code
    invoice(1, 1, "2026-02-10", {101, 102});
    EXPECT_FALSE(Regeneracion4505::Regen4505("1", true, false));
    EXPECT_EQ(warnings->lines, QStringList{"Problemas al guardar el registro Res4505 de FV01000001"});
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(count(), "0");  // the first line's record went with the failed call

    EXPECT_FALSE(Regeneracion4505::Regen4505("1", true, true));  // in a message box when asked
    EXPECT_EQ(dialogs->lastText(), "Problemas al guardar el registro Res4505 de FV01000001");
}

}  // namespace
}  // namespace qor
