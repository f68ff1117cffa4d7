// The item tables on a fresh company database: the system rows a new company starts with,
// what goes with a deleted item and what keeps it, the item-group code check and the
// deletion of one document line.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "items/api/datos_i.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemTablesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'A-7', 'TORNILLO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (8, 'A-8', 'TUERCA');
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (7, 1, 0);
            INSERT INTO DEMATBARRA (MATID, CODBARRA) VALUES (7, '7701');
            INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'FV', '00', '1', 1);
        )");
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
};

}  // namespace

TEST_F(ItemTablesTest, ANewCompanyHasTheSystemRowsOfTheCatalogues)
{
    EXPECT_EQ(uno("SELECT MATID || ' ' || g.CODIGO || ' ' || t.CODIGO FROM MATERIAL m "
                  "JOIN GRUPMAT g ON g.GRUPMATID = m.GRUPMATID JOIN TIPOIVA t ON t.TIPOIVAID = m.TIPOIVAID "
                  "WHERE m.CODIGO = '00'"),
              "1 00. 00");
    EXPECT_EQ(uno("SELECT LIST(CODIGO, ',') FROM (SELECT CODIGO FROM TIPOIVA ORDER BY TIPOIVAID)"), "00,EXE,EXC");
    for (const char* sql : {"SELECT CODIGO FROM BODEGA", "SELECT CODTALLA FROM TALLA", "SELECT CODCOLOR FROM COLOR",
                            "SELECT CODMEDIDA FROM MEDIDA", "SELECT CODIGO FROM DEPTOART", "SELECT CODIGO FROM LINEAMAT",
                            "SELECT CODIGO FROM GCMAT"})
        EXPECT_EQ(uno(sql), "00") << sql;
    run("INSERT INTO COLOR (CODCOLOR) VALUES ('AZ');");  // the keys go on after the system rows
    EXPECT_EQ(uno("SELECT COLORID FROM COLOR WHERE CODCOLOR = 'AZ'"), "2");
    EXPECT_THROW(run("INSERT INTO MATERIAL (CODIGO) VALUES ('A-7');"), db::DbError);  // one item per code
}

TEST_F(ItemTablesTest, AnItemTakesItsBranchRowsAndBarCodesWithItButNotWhatOthersUse)
{
    run(R"(
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID) VALUES (1, 1, 8);
        INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD) VALUES (7, 1, 2);
    )");
    run("DELETE FROM MATERIAL WHERE MATID = 7;");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIALSUC WHERE MATID = 7"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMATBARRA WHERE MATID = 7"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM COMBOMAT"), "0");  // its own combo went with it

    EXPECT_THROW(run("DELETE FROM MATERIAL WHERE MATID = 8;"), db::DbError);  // a document line uses it
    run("INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD) VALUES (1, 8, 1); DELETE FROM DEKARDEX;");
    EXPECT_THROW(run("DELETE FROM MATERIAL WHERE MATID = 8;"), db::DbError);  // another item's combo uses it
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIAL WHERE MATID = 8"), "1");
}

TEST_F(ItemTablesTest, GroupCodesAreMadeOfTwoCharacterLevels)
{
    for (const char* valido : {"", "01", "01.02.", "01.02.03"}) EXPECT_TRUE(TDatosI::grupovalido(valido)) << valido;
    for (const char* invalido : {"01.2", "1", "01.0", "01. 2"}) EXPECT_FALSE(TDatosI::grupovalido(invalido)) << invalido;
}

TEST_F(ItemTablesTest, ADocumentLineIsDeletedByItsKeyAlone)
{
    run(R"(
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID) VALUES (1, 1, 7);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID) VALUES (2, 1, 8);
    )");
    EXPECT_FALSE(DatosI().EliminarArt("1 OR 1=1"));
    EXPECT_EQ(dialogs->lastText(),
              QString::fromUtf8("Ocurrió la siguiente advertencia al eliminar el Artículo: línea de documento no "
                                "válida: 1 OR 1=1"));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX"), "2");
    EXPECT_TRUE(DatosI().EliminarArt("2"));
    EXPECT_EQ(uno("SELECT LIST(DEKARDEXID) FROM DEKARDEX"), "1");
    EXPECT_FALSE(DatosI().EliminarArt("2"));  // gone already
}
