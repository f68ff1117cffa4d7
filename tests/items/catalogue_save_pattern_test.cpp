// The variants of the catalogue save pattern that later catalogues declare: a row deleted
// by its own statement (logged and committed only when it went; a refusal or a lock held
// elsewhere reported, not logged) and an edited row written whole.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/catalogue_save_pattern.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class CatalogueSavePatternTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO MARCAART (MARCAARTID, CODIGO, DESCRIP) VALUES (1, 'ACME', 'ACME');
            INSERT INTO MARCAART (MARCAARTID, CODIGO, DESCRIP) VALUES (2, 'SOL', 'SOL');
            INSERT INTO MARCAART (MARCAARTID, CODIGO, DESCRIP) VALUES (3, 'LUNA', 'LUNA');
            INSERT INTO MATERIAL (MATID, CODIGO, MARCAARTID) VALUES (7, 'A-7', 2);
        )");
        declararGuardado(marcas, {.tabla = "MARCAART",
                                  .llave = "MARCAARTID",
                                  .campoCodigo = "CODIGO",
                                  .sustantivo = "Marca",
                                  .confirmacion = "Eliminar Marca",
                                  .textos = {.editar = "Grabar Marca No. ", .borrar = "Borrar Marca No. "},
                                  .filaEntera = true,
                                  .borradoDirecto = "Ocurrió la siguiente advertencia al eliminar la Marca: "});
        marcas.open();
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    bool borrar(const QString& codigo)
    {
        EXPECT_TRUE(marcas.locate("CODIGO", codigo));
        dialogs->answerYes();
        return marcas.deleteRecord();
    }

    data::ClientDataset marcas{c(), "SELECT * FROM MARCAART ORDER BY CODIGO", "TmarcaArt"};
    PantallaFalsa pantalla{marcas};
};

}  // namespace

TEST_F(CatalogueSavePatternTest, ADirectDeleteIsLoggedAndCommittedOnlyWhenTheRowWent)
{
    EXPECT_FALSE(borrar("ACME"));  // the statement deleted it, not the dataset
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MARCAART WHERE MARCAARTID = 1"), "0");
    EXPECT_FALSE(marcas.locate("CODIGO", QString("ACME")));  // the list was read again
    EXPECT_FALSE(GlobalC().IBCTD.isActive());

    EXPECT_FALSE(borrar("SOL"));  // an item uses it
    EXPECT_TRUE(dialogs->lastText().startsWith(QString::fromUtf8("Ocurrió la siguiente advertencia al eliminar la Marca: ")));
    EXPECT_TRUE(marcas.locate("CODIGO", QString("SOL")));

    // gone meanwhile on another workstation: nothing to log
    db::Connection otra(QStringLiteral("OTRA"));
    otra.setParams(c().params());
    otra.open();
    db::runSqlScript(otra, "DELETE FROM MARCAART WHERE MARCAARTID = 3;");
    EXPECT_FALSE(borrar("LUNA"));
    EXPECT_EQ(auditLines().filter("Marca"), QStringList{"Borrar Marca No. ACME Suc.: "});
}

TEST_F(CatalogueSavePatternTest, ADirectDeleteThatMeetsALockHeldElsewhereIsReportedNotLogged)
{
    db::Connection otra(QStringLiteral("OTRA"));
    otra.setParams(c().params());
    otra.open();
    db::Transaction bloqueo(QStringLiteral("BLOQUEO"));
    bloqueo.setDefaultConnection(&otra);
    bloqueo.start();
    db::Query(otra, "UPDATE MARCAART SET DESCRIP = 'OCUPADA' WHERE MARCAARTID = 3", &bloqueo).exec();
    EXPECT_FALSE(borrar("LUNA"));
    EXPECT_EQ(dialogs->lastText(),
              QString::fromUtf8("Ocurrió la siguiente advertencia al eliminar la Marca: el registro sigue bloqueado por "
                                "otro usuario. No se eliminó."));
    EXPECT_TRUE(auditLines().filter("Borrar Marca").isEmpty());
    bloqueo.commit();
    EXPECT_EQ(uno("SELECT DESCRIP FROM MARCAART WHERE MARCAARTID = 3"), "OCUPADA");
}

TEST_F(CatalogueSavePatternTest, AWholeRowSaveWritesTheRowAndLogsIt)
{
    ASSERT_TRUE(marcas.locate("CODIGO", QString("SOL")));
    ASSERT_TRUE(marcas.edit());
    marcas.field("DESCRIP").setValue("SOL NACIENTE");
    EXPECT_TRUE(marcas.post());
    EXPECT_FALSE(marcas.updatesPending());
    EXPECT_EQ(uno("SELECT DESCRIP FROM MARCAART WHERE MARCAARTID = 2"), "SOL NACIENTE");
    EXPECT_EQ(auditLines().filter("Marca"), QStringList{"Grabar Marca No. SOL Suc.: "});
}
