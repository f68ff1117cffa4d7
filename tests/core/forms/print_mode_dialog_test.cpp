// The print-mode dialog: the choice it leaves in gmodoimp and gmodoimp2, a cancellation,
// and the flag gcomcont that keeps gmodoimp for its caller.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include "core/forms/form_driver.h"
#include "core/forms/print_mode_dialog.h"
#include "core/forms/screen_registry.h"
#include "core/session/global_c.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class PrintModeDialogTest : public DbTest {
protected:
    void TearDown() override { Screens::clear(); }
    static int elegir(const std::function<void(Tfrmmodoimp&)>& mano)
    {
        alAparecerModal([mano](QWidget* w) { mano(*qobject_cast<Tfrmmodoimp*>(w)); });
        return Tfrmmodoimp::elegir();
    }
};

}  // namespace

TEST_F(PrintModeDialogTest, TheChoiceAndTheFlagThatKeepsIt)
{
    TGlobalC& g = GlobalC();
    EXPECT_EQ(elegir([](Tfrmmodoimp& d) { d.btnAceptar->click(); }), 1);  // "Modo Gráfico" by default
    EXPECT_EQ(elegir([](Tfrmmodoimp& d) {
                  d.rbTexto->setChecked(true);
                  d.btnAceptar->click();
              }),
              2);
    EXPECT_EQ(g.gmodoimp2, 2);
    EXPECT_EQ(elegir([](Tfrmmodoimp& d) { d.btnCancelar->click(); }), 0);
    EXPECT_EQ(elegir([](Tfrmmodoimp& d) { tecla(&d, Qt::Key_Escape); }), 0);

    g.gcomcont = true;  // the caller holds gmodoimp: only gmodoimp2 takes the choice
    g.gmodoimp = 1;
    EXPECT_EQ(elegir([](Tfrmmodoimp& d) {
                  d.rbTexto->setChecked(true);
                  d.btnAceptar->click();
              }),
              1);
    EXPECT_EQ(g.gmodoimp2, 2);
}
