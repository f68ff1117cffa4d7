// The invoicing data module's dataset of third parties without a window: the document type
// "P" and an unknown one, the deletion of a customer named by a sales document, and the
// save rules of the area of third parties reached through its hooks (stand-ins here): in
// order, only while installed, and the after-post one only once the row is applied.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "parties/api/third_party_save_hooks.h"
#include "platform/data/abort.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartyDatasetsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        sql("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (100, 'P1', 'P1', 'PEREZ', 'P')");
        sql("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (101, 'Q1', 'Q1', 'QUINTERO', 'Q')");
        ds.setSql("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T ORDER BY T.TERID");
        ds.open();
    }
    ~ThirdPartyDatasetsTest() override { reglasTercero() = {}; }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    static QString uno(const QString& s) { return scalar(DatosCAux().IBCBDActual, s); }

    // Stand-ins that note each hook that ran.
    void instalarTestigos()
    {
        reglasTercero() = {.TTercerosBeforeEdit = [this](data::Dataset&) { llamadas << "edit"; },
                           .TTercerosBeforePost = [this](data::Dataset&) { llamadas << "post"; },
                           .TTercerosAfterPost =
                               [this](data::Dataset&) {
                                   llamadas << "applied:" + uno("SELECT NOMBRE FROM TERCEROS WHERE TERID = 100");
                               }};
    }
    void renombrar(const QString& nombre)
    {
        ASSERT_TRUE(ds.locate("NIT", QString("P1")));
        ASSERT_TRUE(ds.edit());
        ds.field("NOMBRE").setValue(nombre);
        ds.post();
    }

    data::Dataset& ds = DatosF().TTerceros;
    QStringList llamadas;
};

}  // namespace

TEST_F(ThirdPartyDatasetsTest, DocumentTypePReadsPEAndAnUnknownTypeReadsNothing)
{
    ASSERT_TRUE(ds.locate("NIT", QString("P1")));
    EXPECT_EQ(ds.field("TipoDoc").asString(), "PE");
    ASSERT_TRUE(ds.locate("NIT", QString("Q1")));
    EXPECT_EQ(ds.field("TipoDoc").asString(), "");
}

TEST_F(ThirdPartyDatasetsTest, ACustomerOfASalesDocumentIsKeptAndTheDocumentsTableNamed)
{
    sql("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (1, 1, 'FV', '00', '1', 100)");
    ASSERT_TRUE(ds.locate("NIT", QString("P1")));
    dialogs->answerYes();
    ds.deleteRecord();
    EXPECT_EQ(dialogs->lastText(), "Tercero tiene movimiento  en la tabla KARDEX. No se puede Eliminar!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE TERID = 100"), "1");
    EXPECT_TRUE(ds.locate("NIT", QString("P1")));
}

TEST_F(ThirdPartyDatasetsTest, TheHooksRunBeforeTheEditBeforeThePostAndOnceTheRowIsApplied)
{
    instalarTestigos();
    renombrar("PEREZ DOS");
    EXPECT_EQ(llamadas, QStringList({"edit", "post", "applied:PEREZ DOS"}));

    // a row the database refuses reaches no after-post hook
    llamadas.clear();
    ASSERT_TRUE(ds.locate("NIT", QString("P1")));
    ASSERT_TRUE(ds.edit());
    ds.field("NITTRI").setValue("Q1");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(llamadas, QStringList({"edit", "post"}));
    EXPECT_EQ(uno("SELECT NITTRI FROM TERCEROS WHERE TERID = 100"), "P1");
}

TEST_F(ThirdPartyDatasetsTest, ABeforePostHookThatRefusesStoresNothingAndNoHookLeavesTheDataModuleAlone)
{
    instalarTestigos();
    reglasTercero().TTercerosBeforePost = [](data::Dataset&) { data::silentAbort(); };
    renombrar("OTRO");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    ds.cancel();
    EXPECT_EQ(uno("SELECT NOMBRE FROM TERCEROS WHERE TERID = 100"), "PEREZ");
    EXPECT_EQ(llamadas, QStringList({"edit"}));

    reglasTercero() = {};
    renombrar("PEREZ TRES");
    EXPECT_EQ(uno("SELECT NOMBRE FROM TERCEROS WHERE TERID = 100"), "PEREZ TRES");
}
