// The sizes and colours of "Crear Tallas y Colores": the checks of the lists and of the
// item, the dialog started with the lists used last time, the colour chooser, and the
// variants created once the dialog is accepted from the item screen.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/screens/item_screen.h"
#include "items/screens/item_screen_driver.h"
#include "items/screens/size_colour_dialog.h"
#include "items/size_colour_lists.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/recording_launcher.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class SizeColourDialogTest : public ItemScreenDbTest {
protected:
    void SetUp() override
    {
        abrirEmpresa(R"(
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (5, '001', 'BLANCO');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (6, '002', 'NEGRO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (20, 'CAM01', 'CAMISA', 1, 1, 1, 'PT', 1);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (21, 'CAMISA001', 'LARGO', 1, 1, 1, 'PT', 1);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1) VALUES (20, 1, 0, 5000);
        )");
    }
};

}  // namespace

TEST_F(SizeColourDialogTest, TheListsAndTheItemAreChecked)
{
    struct Caso {
        const char *tallas, *colores;
        int matid;
        const char *mensaje, *campo;
    };
    const Caso casos[] = {
        {" ", "001", 20, "Debe Digitar las Tallas a Replicar", "EdTallas"},
        {"XXL", "001", 20, "Código de Talla mayor a dos dígitos. Por favor Corrija !!!", "EdTallas"},
        {"S,XXL,M,XXXL", "001", 20, "Los siguientes códigos de talla: XXL,XXXL no son validos. Máximo 2 dígitos!!!",
         "EdTallas"},
        {"S", "", 20, "Debe Digitar Colores a Replicar ", "edcolores"},
        {"S", "0001", 20, "Código de Color mayor a tres dígitos. Por favor Corrija !!!", "edcolores"},
        {"S", "001, 0002", 20, "Los siguientes códigos de color: 0002 no son validos. Máximo 3 dígitos!!!", "edcolores"},
        {"S", "001", 21, "El código del Artículo es mayor a 8 dígitos. Por Favor corrija", ""},
    };
    for (const Caso& c : casos) {
        const auto r = revisarTallasColores(c.tallas, c.colores, true, c.matid);
        ASSERT_TRUE(r.has_value()) << c.mensaje;
        EXPECT_EQ(r->mensaje, c.mensaje);
        EXPECT_EQ(r->campo, c.campo) << c.mensaje;
    }
    EXPECT_FALSE(revisarTallasColores("S, M", "001,002", true, 20));
    EXPECT_FALSE(revisarTallasColores("S", "001", false, 21));  // the item is checked only when asked
}

TEST_F(SizeColourDialogTest, TheItemScreenCreatesTheVariantsOfTheAcceptedLists)
{
    SettingsStore::GrabaVar("GTALLAS", "S");
    SettingsStore::GrabaVar("GCOLORES", "");
    TArticulos& f = articuloEnFicha("CAM01");
    ScopedRecordingLauncher abridor;
    alAparecerModal([this](QWidget* w) {
        auto& d = *static_cast<TCopiarTallaColor*>(w);
        EXPECT_EQ(d.EdTallas->text(), "S");
        d.BtnAceptar->click();  // no colours yet
        EXPECT_EQ(dialogs->lastText(), "Debe Digitar Colores a Replicar ");
        EXPECT_TRUE(d.isVisible());
        // the chooser fills the colours ticked
        alAparecerModal([](QWidget* lista) {
            auto* colores = lista->findChild<QListWidget*>("LstColores");
            for (int i = 0; i < colores->count(); ++i)
                if (colores->item(i)->data(Qt::UserRole).toString() == "001") colores->item(i)->setCheckState(Qt::Checked);
            static_cast<QDialog*>(lista)->accept();
        });
        d.BtnColores->click();
        EXPECT_EQ(d.edcolores->text(), "001");
        d.EdTallas->setText("S,M");
        d.BtnAceptar->click();
    });
    f.CrearTallasyColores1Click();
    EXPECT_EQ(SettingsStore::LeeVar("GTALLAS"), "S,M");
    EXPECT_EQ(SettingsStore::LeeVar("GCOLORES"), "001");
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT LIST(TRIM(DESCRIP), ';') FROM (SELECT DESCRIP FROM MATERIAL"
                                              " WHERE CODIGO STARTING 'CAM01 ' ORDER BY CODIGO)"),
              "CAMISA M BLANCO;CAMISA S BLANCO");

    // cancelled: nothing more is created
    alAparecerModal([](QWidget* w) { static_cast<TCopiarTallaColor*>(w)->BtnCancelar->click(); });
    f.CrearTallasyColores1Click();
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT COUNT(*) FROM MATERIAL WHERE CODIGO STARTING 'CAM01 '"), "2");
}
