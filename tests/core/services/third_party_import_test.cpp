// Import of third parties between two embedded company databases: codes translated into the
// company's keys, the add and update modes, the extension and marketing data, and what is
// left out or refused.

#include "core/services/process_warnings.h"
#include "core/services/third_party_import.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

class ThirdPartyImportTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        DatosCAux().IBCBDAnterior.setParams(newDatabase(DatabaseKind::Company, QStringLiteral("ORIGEN.FDB")));
        DatosCAux().IBCBDAnterior.open();
        warnings = std::make_shared<CollectedWarnings>();
        previous = setProcessWarnings(warnings);

        // the same codes under other keys in each database
        src("INSERT INTO PLANCUENTAS (PUCID, CODIGO) VALUES (9001, '130505')");
        src("INSERT INTO PLANCUENTAS (PUCID, CODIGO) VALUES (9002, '220505')");
        dst("INSERT INTO PLANCUENTAS (PUCID, CODIGO) VALUES (7001, '130505')");
        dst("INSERT INTO PLANCUENTAS (PUCID, CODIGO) VALUES (7002, '220505')");
        src("INSERT INTO ZONAS (ZONAID, CODIGO) VALUES (91, 'NORTE')");
        src("INSERT INTO ZONAS (ZONAID, CODIGO) VALUES (92, 'SUR')");
        dst("INSERT INTO ZONAS (ZONAID, CODIGO) VALUES (71, 'NORTE')");
        src("INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (95, '05001', 'MEDELLIN')");
        dst("INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (75, '05001', 'MEDELLIN')");

        // source: one the company already has, and two new ones (one a seller of the other)
        src("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CTACLI, ZONA1, ZONA2, CIUDANEID, EMAIL, DIRECC1) "
            "VALUES (501, '100', '100', 'ACME ORIGEN', 9001, 91, 92, 95, 'origen@acme.co', 'CALLE 1')");
        src("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CTACLI, CTAPRO, ZONA1, ZONA2, CIUDANEID, EMAIL, DIRECC1) "
            "VALUES (502, '200', '200', 'BETA', 9002, 9001, 92, 92, 95, '', 'CRA 2')");
        src("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (503, '300', '300', 'VENDEDORA')");
        src("INSERT INTO TERCEROSSELF (TERID, VENDEDOR1, MAXPLAZO, OBSERVCAR) VALUES (502, 503, 30, '  paga los viernes ')");
        src("INSERT INTO TERCEROSSELF (TERID, VENDEDOR1) VALUES (501, 503)");
        src("INSERT INTO TERMERCADEO (TERID, ESTCIVIL, NOMCONYU, FECNACCON) VALUES (501, 'CASADO', 'ANA', '1980-05-02')");
        src("INSERT INTO TERMERCADEO (TERID, ESTCIVIL, NOMHIJO1) VALUES (502, 'SOLTERO', '')");
        dst("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CTACLI, DIRECC1) VALUES (601, '100', '100', 'ACME', NULL, 'VIEJA')");
        dst("INSERT INTO TERMERCADEO (TERID, ESTCIVIL) VALUES (601, 'UNION LIBRE')");
    }
    void TearDown() override { setProcessWarnings(previous); }

    void src(const QString& sql) { db::Query(DatosCAux().IBCBDAnterior, sql).exec(); }
    void dst(const QString& sql) { db::Query(DatosCAux().IBCBDActual, sql).exec(); }
    QString one(const QString& sql) { return test::scalar(DatosCAux().IBCBDActual, sql); }

    std::shared_ptr<CollectedWarnings> warnings;
    std::shared_ptr<ProcessWarnings> previous;
};

TEST_F(ThirdPartyImportTest, AddModeCopiesNewThirdPartiesWithTranslatedCodes)
{
    const ResultadoImportacionTerceros r = ImportacionTerceros::ImportaTerceros(true);
    EXPECT_FALSE(r.detenido);
    EXPECT_EQ(r.insertados, 2);
    EXPECT_EQ(r.fallidos, 0);
    EXPECT_TRUE(r.omitidos.contains("Tercero 100: ya existe en la empresa"));
    EXPECT_TRUE(warnings->lines.isEmpty()) << warnings->lines.join('\n').toStdString();

    // the existing one is not touched
    EXPECT_EQ(one("SELECT NOMBRE || '|' || DIRECC1 FROM TERCEROS WHERE NIT = '100'"), "ACME|VIEJA");
    // accounts and city by code; an unknown first zone is 1, an unknown second zone null;
    // an empty e-mail is left to the default
    EXPECT_EQ(one("SELECT CTACLI || '|' || CTAPRO || '|' || ZONA1 || '|' || COALESCE(ZONA2, -1) || '|' || CIUDANEID "
                  "|| '|' || COALESCE(EMAIL, '<nulo>') || '|' || DIRECC1 FROM TERCEROS WHERE NIT = '200'"),
              "7002|7001|1|-1|75|<nulo>|CRA 2");
    EXPECT_EQ(one("SELECT COALESCE(CTACLI, -1) || '|' || CIUDANEID FROM TERCEROS WHERE NIT = '300'"), "-1|1");

    // extension data for the new one and for the one that existed; the seller by NIT
    const QString seller = one("SELECT TERID FROM TERCEROS WHERE NIT = '300'");
    EXPECT_EQ(one("SELECT S.VENDEDOR1 || '|' || S.MAXPLAZO || '|' || S.OBSERVCAR FROM TERCEROSSELF S "
                  "JOIN TERCEROS T ON T.TERID = S.TERID WHERE T.NIT = '200'"),
              seller + "|30|paga los viernes");
    EXPECT_EQ(one("SELECT VENDEDOR1 FROM TERCEROSSELF WHERE TERID = 601"), seller);
    // marketing: created where missing, kept where present
    EXPECT_EQ(one("SELECT M.ESTCIVIL || '|' || COALESCE(M.NOMHIJO1, '<nulo>') FROM TERMERCADEO M "
                  "JOIN TERCEROS T ON T.TERID = M.TERID WHERE T.NIT = '200'"),
              "SOLTERO|<nulo>");
    EXPECT_EQ(one("SELECT ESTCIVIL || '|' || COALESCE(NOMCONYU, '<nulo>') FROM TERMERCADEO WHERE TERID = 601"),
              "UNION LIBRE|<nulo>");
}

TEST_F(ThirdPartyImportTest, UpdateModeChangesOnlyWhatTheRulesAllow)
{
    dst("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CTACLI) VALUES (602, '200', '200', 'BETA VIEJA', 7001)");
    src("UPDATE TERCEROS SET NOMBRE = '' WHERE NIT = '200'");
    const ResultadoImportacionTerceros r = ImportacionTerceros::ImportaTerceros(false);
    EXPECT_EQ(r.actualizados, 4);  // with the two system third parties every company has
    EXPECT_EQ(r.insertados, 0);
    EXPECT_TRUE(r.omitidos.contains("Tercero 300: no existe en la empresa"));
    EXPECT_EQ(one("SELECT COUNT(*) FROM TERCEROS WHERE NIT = '300'"), "0");  // update mode never inserts

    // an empty account is filled, a set one stays; other columns follow the source
    EXPECT_EQ(one("SELECT NOMBRE || '|' || CTACLI || '|' || DIRECC1 || '|' || EMAIL || '|' || ZONA1 FROM TERCEROS "
                  "WHERE NIT = '100'"),
              "ACME ORIGEN|7001|CALLE 1|origen@acme.co|71");
    EXPECT_EQ(one("SELECT COALESCE(NOMBRE, '<nulo>') || '|' || CTACLI || '|' || COALESCE(EMAIL, '<nulo>') "
                  "FROM TERCEROS WHERE NIT = '200'"),
              "<nulo>|7001|<nulo>");
    // the seller is not in the company: no seller; marketing rows updated with nulls for empties
    EXPECT_EQ(one("SELECT COALESCE(VENDEDOR1, -1) || '|' || OBSERVCAR FROM TERCEROSSELF WHERE TERID = 602"),
              "-1|paga los viernes");
    EXPECT_EQ(one("SELECT ESTCIVIL || '|' || NOMCONYU || '|' || FECNACCON FROM TERMERCADEO WHERE TERID = 601"),
              "CASADO|ANA|1980-05-02 00:00:00.0000");
}

TEST_F(ThirdPartyImportTest, RefusedRowsAreReportedAndAStopLeavesTheCompanyAsItWas)
{
    // a name too long for the company's column: the row is refused and reported, the rest goes on
    src("ALTER TABLE TERCEROS ALTER NOMBRE TYPE VARCHAR(300)");
    src(QStringLiteral("UPDATE TERCEROS SET NOMBRE = '%1' WHERE NIT = '300'").arg(QString(300, QLatin1Char('X'))));
    const ResultadoImportacionTerceros r = ImportacionTerceros::ImportaTerceros(true);
    EXPECT_EQ(r.insertados, 1);
    EXPECT_EQ(r.fallidos, 1);
    ASSERT_EQ(warnings->lines.size(), 2);
    EXPECT_TRUE(warnings->lines[0].startsWith("SQL  : INSERT INTO TERCEROS")) << warnings->lines[0].toStdString();
    EXPECT_TRUE(warnings->lines[1].startsWith("Advertencia: ")) << warnings->lines[1].toStdString();

    // a source that lacks a column of the company stops the import: nothing is written
    const QString before = one("SELECT COUNT(*) FROM TERCEROS");
    src("ALTER TABLE TERCEROS DROP DIRECC2");
    dst("DELETE FROM TERCEROS WHERE NIT = '200'");
    EXPECT_THROW(ImportacionTerceros::ImportaTerceros(true), db::DbError);
    EXPECT_EQ(one("SELECT COUNT(*) FROM TERCEROS"), QString::number(before.toInt() - 1));
}

TEST_F(ThirdPartyImportTest, ServiceCityCodes)
{
    setServiceCityCodes(QSet<QString>{QStringLiteral("05001000")});
    src("UPDATE TERCEROS SET CODCIUDADAPI = '05001000', CODCIULABAPI = '99999999' WHERE NIT = '200'");
    const ResultadoImportacionTerceros r = ImportacionTerceros::ImportaTerceros(true);
    setServiceCityCodes(std::nullopt);
    EXPECT_EQ(r.insertados, 2);
    // a code of the list is kept, one it lacks is 1; the ordinary city columns are not written
    EXPECT_EQ(one("SELECT CODCIUDADAPI || '|' || CODCIULABAPI || '|' || COALESCE(CIUDANEID, -1) FROM TERCEROS "
                  "WHERE NIT = '200'"),
              "05001000|1|-1");

    // a source without the service city columns is out of date: a warning and nothing done
    setServiceCityCodes(QSet<QString>{});
    src("DROP INDEX IDXCODCIULABAPI");
    src("ALTER TABLE TERCEROS DROP CODCIULABAPI");
    const ResultadoImportacionTerceros stopped = ImportacionTerceros::ImportaTerceros(true);
    setServiceCityCodes(std::nullopt);
    EXPECT_TRUE(stopped.detenido);
    EXPECT_EQ(dialogs->lastText(), "Base da datos de la que se importa se encuentra desactualizada");
}

}  // namespace
}  // namespace qor
