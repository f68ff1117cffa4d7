// The administrative areas: a prefix is listed by one area at most (codes compared whole),
// the list chosen in the prefix dialog, an empty list stored as NULL, and the system area.

#include <gtest/gtest.h>

#include "accounting/api/area_prefixes.h"
#include "accounting/datos_c.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

TEST(AreaPrefixesTest, APrefixClashesOnlyWithTheSameWholeCode)
{
    const std::vector<AreaConPrefijos> otras = {{"02", "AB,FV"}, {"03", " FC , X1 "}, {"04", ""}};
    const std::pair<const char*, const char*> casos[] = {
        {"A", ""},         // "A" is inside "AB" as text, not as a code
        {"B", ""},
        {"AB", "02"},
        {"FC", "03"},      // blanks around the codes do not count
        {"ZZ, X1", "03"},  // any code of a list with commas
        {"FV,FC", "02"},   // the first area (in the order given) that lists one
        {"F", ""},
        {"", ""},          // an empty list, or empty codes between commas, never clash
        {",,", ""},
    };
    for (const auto& [lista, area] : casos)
        EXPECT_EQ(areaEnConflicto(lista, otras).value_or(QString()), QString::fromLatin1(area)) << lista;
}

TEST(AreaPrefixesTest, TheDialogsAnswerBecomesTheListWithoutItsLastComma)
{
    EXPECT_EQ(listaElegida("FV,FC", "FV,FC,"), "FV,FC");  // cancelled: the preset comes back
    EXPECT_EQ(listaElegida("FV", "FV,NC,"), "FV,NC");
    EXPECT_EQ(listaElegida("FV", ""), "");  // nothing ticked
    EXPECT_EQ(listaElegida("", ""), "");
}

namespace {

class AreaRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD, CODPREFIJO) VALUES (2, '01', 'VENTAS', 'FV,AB');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD, CODPREFIJO) VALUES (3, '02', 'COMPRAS', 'FC');
            ALTER SEQUENCE AREADID_GEN RESTART WITH 10;
        )");
        ds.setSql("SELECT * FROM Aread ORDER BY codaread ");
        ds.open();
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    bool nueva(const QString& codigo, const QString& prefijos)
    {
        EXPECT_TRUE(ds.append());
        ds.field("CODAREAD").setValue(codigo);
        ds.field("NOMAREAD").setValue("NUEVA");
        ds.field("CODPREFIJO").setValue(prefijos);
        return ds.post();
    }

    data::Dataset& ds = DatosC().TAread;
    PantallaFalsa pantalla{DatosC().TAread};
};

}  // namespace

TEST_F(AreaRulesTest, AListedPrefixIsRefusedWithTheWholeListAndTheOtherArea)
{
    EXPECT_FALSE(nueva("03", "NC,FC"));
    EXPECT_EQ(dialogs->lastText(), "Prefijos NC,FC estan parametrizados en el area administrativa 02");
    EXPECT_EQ(pantalla.enfocado, "DBPrefijo");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    ds.cancel();

    EXPECT_FALSE(nueva("", "NC"));  // the prefixes are checked before the code
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Código al Area");
    ds.cancel();

    EXPECT_FALSE(nueva("03", "A,F"));  // written by the insert service
    EXPECT_EQ(uno("SELECT CODPREFIJO FROM AREAD WHERE CODAREAD = '03'"), "A,F");
    EXPECT_TRUE(auditLines().contains("Insertar Area Admin. No. 03 Suc.: "));
    EXPECT_FALSE(nueva("04", ""));
    EXPECT_EQ(uno("SELECT COALESCE(CODPREFIJO, 'nulo') FROM AREAD WHERE CODAREAD = '04'"), "nulo");
}

TEST_F(AreaRulesTest, AnEditedAreaIsNotComparedWithItselfAndAnEmptiedListBecomesNull)
{
    ASSERT_TRUE(ds.locate("CODAREAD", QString("01")));
    ASSERT_TRUE(ds.edit());
    ds.field("CODAREAD").setValue("05");  // its row still holds "01" with the same list
    ds.field("CODPREFIJO").setValue("FV,AB,ND");
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT CODAREAD || ':' || CODPREFIJO FROM AREAD WHERE AREADID = 2"), "05:FV,AB,ND");
    EXPECT_TRUE(auditLines().contains("Edita Area Admin. No. 05 Suc.: "));

    ASSERT_TRUE(ds.edit());
    ds.field("CODPREFIJO").setValue(" ");
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT COALESCE(CODPREFIJO, 'nulo') FROM AREAD WHERE AREADID = 2"), "nulo");

    ASSERT_TRUE(ds.locate("CODAREAD", QString("00")));
    ASSERT_TRUE(ds.edit());
    ds.field("CODAREAD").setValue("99");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Editar ni Borrar");
    ds.cancel();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM AREAD WHERE AREADID = 1"), "1");
}

TEST_F(AreaRulesTest, AnAreaThatVouchersUseIsNotDeleted)
{
    db::runSqlScript(DatosCAux().IBCBDActual,
                     "INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, SUCID, AREADID) VALUES (1, '1', '2024-01-10', '01', 1, 3);");
    ASSERT_TRUE(ds.locate("CODAREAD", QString("02")));
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Area Administrativa tiene movimiento. No se puede Eliminar!!!");
    EXPECT_TRUE(ds.locate("CODAREAD", QString("02")));
    EXPECT_TRUE(auditLines().contains("Borrar Area Admin. No. 02 Suc.: "));
}
