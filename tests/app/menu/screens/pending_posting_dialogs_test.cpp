// The period dialogs of the batch posting, offscreen: opened from the menus with their
// captions, the current period chosen at every showing, and the answers they leave.

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/menu/menu_fixture.h"
#include "app/menu/screens/pending_posting_dialogs.h"
#include "core/session/global_c.h"

namespace qor {
namespace {

class PendingPostingDialogsTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        registrarDialogosAsentarPendientes();
        GlobalC().gperiodo = QStringLiteral("03");
    }
    // Runs the menu item; once its dialog shows, hands it to the step and notes its caption
    // and whether the current period came selected.
    void conDialogo(const char* item, const char* radio, const std::function<void(QDialog&)>& paso)
    {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            titulo = d->windowTitle();
            actualElegido = d->findChild<QRadioButton*>(QString::fromLatin1(radio))->isChecked();
            paso(*d);
        });
        GlobalM().ejecutar(QString::fromLatin1(item));
    }
    static void pulsar(QDialog& d, const char* nombre) { d.findChild<QAbstractButton*>(QString::fromLatin1(nombre))->click(); }

    QString titulo;
    bool actualElegido = false;
};

TEST_F(PendingPostingDialogsTest, TheMenusAskForThePeriodsWithTheirCaptions)
{
    dialogs->answerNo();
    conDialogo("AsentarRecibosPendientes1", "RdPer", [](QDialog& d) {
        pulsar(d, "RdTodos");
        pulsar(d, "Btnaceptar");
    });
    EXPECT_EQ(titulo, "Asentar Recibos Pendientes");
    EXPECT_TRUE(actualElegido);
    EXPECT_EQ(GlobalC().gasentarpen, 1);
    EXPECT_EQ(dialogs->lastText(), "Asentar Recibos Pendientes de Todos los periodos?");

    dialogs->answerNo();
    conDialogo("MenuItem246", "Rdperact", [](QDialog& d) { pulsar(d, "Btnaceptar"); });
    EXPECT_EQ(titulo, "Asentar Comprobantes Pendientes");
    EXPECT_TRUE(actualElegido);
    EXPECT_EQ(GlobalC().gasentarpentes, 0);
    EXPECT_EQ(dialogs->lastText(), "Asentar Comp. de Egreso Pendientes del Periodo Actual?");
}

TEST_F(PendingPostingDialogsTest, CancellingAnswersNine)
{
    TGlobalC& g = GlobalC();
    {
        TAsentarPen d;
        g.gasentarpen = 5;
        d.show();
        d.todos->setChecked(true);
        d.Btncancelar->click();
        EXPECT_EQ(g.gasentarpen, 9);
        // shown again, the current period is chosen again
        d.show();
        EXPECT_TRUE(d.actual->isChecked());
    }
    {
        // the treasury dialog only closes: the 9 its handler set stays
        TAsentarPenTes d;
        g.gasentarpentes = 9;
        d.show();
        d.Btncancelar->click();
        EXPECT_EQ(g.gasentarpentes, 9);
        EXPECT_FALSE(d.isVisible());
    }
    conDialogo("AsentarPendientes1", "RdPer", [](QDialog& d) { d.close(); });
    EXPECT_EQ(titulo, "Asentar Pendientes");
    EXPECT_EQ(g.gasentarpen, 9);
    EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
}  // namespace qor
