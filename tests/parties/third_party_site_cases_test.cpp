// The site numbers and city codes of the sites of a third party, case by case: one number
// twice under one third party refused on insert and on edit (the row itself not counted),
// under another third party accepted, sites without number never compared; and with the
// web service's city list a code that only CIUDANE knows refused.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/third_party_sites.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

const char* const kRepetida = "Sede No. 2 ya existe en el Tercero ";

class ThirdPartySiteCasesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        sql("INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN')");
        sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (100, 'A1', 'ALFA')");
        sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (101, 'B1', 'BETA')");
        sql("INSERT INTO DETERSUC (DETERSUCID, TERID, SEDE, CIUDAD, CIUDANEID) VALUES (51, 100, 1, 'MEDELLIN', 7)");
        sql("INSERT INTO DETERSUC (DETERSUCID, TERID, SEDE, CIUDAD, CIUDANEID) VALUES (52, 100, 2, 'MEDELLIN', 7)");
        GlobalC().gadmin = true;
        pantalla.textos["edciudad"] = "05001";
        pantalla.marcas["sedeHabilitada"] = true;
    }
    ~ThirdPartySiteCasesTest() override
    {
        GlobalC().gtoken.clear();
        GlobalC().QCiudane.clear();
    }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    static QString uno(const QString& s) { return scalar(DatosCAux().IBCBDActual, s); }

    // A new site of the third party (no key) or the site of that key, given that number
    // (none: cleared); true when it was stored. A refused save is dropped.
    bool grabar(int terid, std::optional<int> detersucid, std::optional<int> sede)
    {
        pantalla.textos["vterid"] = QString::number(terid);
        ThirdPartySites::abrir(terid);
        EXPECT_TRUE(detersucid ? ds.locate("DETERSUCID", *detersucid) && ds.edit() : ds.append());
        if (!detersucid) ds.field("CIUDAD").setValue("MEDELLIN");
        if (sede)
            ds.field("SEDE").setValue(*sede);
        else
            ds.field("SEDE").clear();
        ds.post();  // a new site is inserted by statement and its post stops
        const bool guardado = ds.state() == data::DatasetState::Browse;
        if (!guardado) ds.cancel();
        return guardado;
    }
    bool nueva(int terid, std::optional<int> sede) { return grabar(terid, std::nullopt, sede); }
    bool renumerar(int terid, int detersucid, std::optional<int> sede) { return grabar(terid, detersucid, sede); }

    data::Dataset& ds = ThirdPartySites::TDeSucTer();
    PantallaFalsa pantalla{ds};
};

}  // namespace

TEST_F(ThirdPartySiteCasesTest, ASiteNumberIsUniqueWithinItsThirdPartyOnInsertAndOnEdit)
{
    EXPECT_FALSE(nueva(100, 2));
    EXPECT_EQ(dialogs->lastText(), kRepetida);
    EXPECT_EQ(pantalla.enfocado, "DBSede");

    EXPECT_FALSE(renumerar(100, 51, 2));
    EXPECT_EQ(dialogs->lastText(), kRepetida);
    EXPECT_EQ(uno("SELECT SEDE FROM DETERSUC WHERE DETERSUCID = 51"), "1");

    // its own number is no repetition; another third party's number neither
    EXPECT_TRUE(renumerar(100, 52, 2)) << dialogs->lastText().toStdString();
    EXPECT_TRUE(nueva(101, 2)) << dialogs->lastText().toStdString();
    ASSERT_TRUE(renumerar(100, 51, 5));
    sql("INSERT INTO DETERSUC (DETERSUCID, TERID, SEDE, CIUDAD) VALUES (59, 101, 5, 'MEDELLIN')");
    EXPECT_TRUE(renumerar(101, 59, 5)) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DETERSUC WHERE SEDE = 2"), "2");
}

TEST_F(ThirdPartySiteCasesTest, SitesWithoutNumberAreNeverCompared)
{
    ASSERT_TRUE(nueva(100, std::nullopt)) << dialogs->lastText().toStdString();
    ASSERT_TRUE(nueva(100, std::nullopt)) << dialogs->lastText().toStdString();
    EXPECT_TRUE(renumerar(100, 51, std::nullopt)) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DETERSUC WHERE TERID = 100 AND SEDE IS NULL"), "3");
}

TEST_F(ThirdPartySiteCasesTest, WithTheServiceListACodeOnlyCiudaneKnowsIsRefused)
{
    GlobalC().gtoken = "token";
    GlobalC().QCiudane = {{"11001", "BOGOTA", "COLOMBIA", "CUNDINAMARCA"}};
    EXPECT_FALSE(nueva(101, 1));
    EXPECT_EQ(dialogs->lastText(), "Ciudad  No. 05001 no existe");
    EXPECT_EQ(pantalla.enfocado, "edciudad");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DETERSUC WHERE TERID = 101"), "0");

    pantalla.textos["edciudad"] = "11001";
    ASSERT_TRUE(nueva(101, 1)) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT CODCIUDADAPI || '|' || COALESCE(CIUDANEID, -1) FROM DETERSUC WHERE TERID = 101"), "11001|-1");
}
