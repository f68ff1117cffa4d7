// The save rules of third parties installed on the invoicing data module's dataset: a
// third party posted without the screen passes the same checks and is stored whole (the
// boxes taken as the screen would show the row), a refused one keeps nothing, and a save
// of the screen, whose own post reaches the rules, is checked and logged once.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/api/third_party_save_hooks.h"
#include "parties/third_party_store.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartySaveRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        GlobalC().gadmin = true;
        ds.setSql("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T ORDER BY T.TERID");
        ds.open();
        c.textos = {{"edciudad", "00"}, {"EdZona1", "00"}, {"EdClasificacion", "00"}};
        c.posiciones = {{"CBoxNaturaleza", 0}, {"cmbMessarlaft", 0}};
        // stored as the screen stores it
        nuevo("800");
        ASSERT_TRUE(ThirdPartyStore::guardar({ds, c}).guardado) << dialogs->lastText().toStdString();
        instalarReglasTercero();
    }
    ~ThirdPartySaveRulesTest() override { reglasTercero() = {}; }
    static QString uno(const QString& s) { return scalar(DatosCAux().IBCBDActual, s); }
    static QStringList lineas(const QString& que)
    {
        return auditLines().filter(que);
    }

    void nuevo(const QString& nit)
    {
        ASSERT_TRUE(ds.append());
        const std::pair<const char*, QString> valores[] = {
            {"NIT", nit}, {"NITTRI", nit}, {"NOMBRE", "TERCERO " + nit}, {"CLIENTE", "S"}, {"RESPONSABILIDADES", "R-99-PN"}};
        for (const auto& [campo, valor] : valores) ds.field(campo).setValue(valor);
    }
    void editar()
    {
        ASSERT_TRUE(ds.locate("NIT", QString("800")));
        ASSERT_TRUE(ds.edit());
    }

    data::Dataset& ds = DatosF().TTerceros;
    ControlesTercero c;
};

}  // namespace

TEST_F(ThirdPartySaveRulesTest, AnEditPostedWithoutTheScreenIsCheckedStoredWholeAndLogged)
{
    const QString ciudad = uno("SELECT COALESCE(CIUDANEID, -1) || '|' || COALESCE(ZONA1, -1) FROM TERCEROS WHERE NIT = '800'");
    editar();
    ds.field("NOMBRE").setValue("TERCERO RENOMBRADO");
    ds.post();
    EXPECT_EQ(ds.state(), data::DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT NOMBRE FROM TERCEROS WHERE NIT = '800'"), "TERCERO RENOMBRADO");
    // the codes the boxes would show are resolved to the same keys
    EXPECT_EQ(uno("SELECT COALESCE(CIUDANEID, -1) || '|' || COALESCE(ZONA1, -1) FROM TERCEROS WHERE NIT = '800'"), ciudad);
    EXPECT_EQ(lineas("Editar Tercero No. 800").size(), 1);
}

TEST_F(ThirdPartySaveRulesTest, ARefusedPostKeepsNothingAndLeavesTheRowAsTyped)
{
    editar();
    ds.field("NOMBRE").setValue("");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Debe asignar el Nombre del Tercero");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    ds.cancel();
    EXPECT_EQ(uno("SELECT NOMBRE FROM TERCEROS WHERE NIT = '800'"), "TERCERO 800");
    EXPECT_TRUE(lineas("Editar Tercero").isEmpty());

    // a new third party has no boxes filled: its city is asked for
    nuevo("801");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Debe asignar Ciudad al Tercero");
    ds.cancel();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS WHERE NIT = '801'"), "0");
}

TEST_F(ThirdPartySaveRulesTest, TheScreensSaveIsCheckedAndLoggedOnce)
{
    editar();
    ds.field("NOMBRE").setValue("DESDE LA PANTALLA");
    const GuardadoTercero g = ThirdPartyStore::guardar({ds, c});
    ASSERT_TRUE(g.guardado) << dialogs->lastText().toStdString();
    EXPECT_EQ(g.lineas.filter("Editar Tercero No. 800").size(), 1);
    EXPECT_EQ(lineas("Editar Tercero No. 800").size(), 1);
    EXPECT_EQ(uno("SELECT NOMBRE FROM TERCEROS WHERE NIT = '800'"), "DESDE LA PANTALLA");

    nuevo("802");
    ASSERT_TRUE(ThirdPartyStore::guardar({ds, c}).guardado) << dialogs->lastText().toStdString();
    EXPECT_EQ(lineas("Insertar Tercero No. 802").size(), 1);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROSSELF S JOIN TERCEROS T ON T.TERID = S.TERID WHERE T.NIT = '802'"), "1");
}
