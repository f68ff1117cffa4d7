// "Inicio de Sesión" driven through its widgets: the keys move between the fields, the
// change group opens and closes, and the administrator sets a password to enter.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/startup/screens/password_form.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "support/test_env.h"

namespace qor {
namespace {

void tecla(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

void escribir(QWidget* w, const QString& text)
{
    for (const QChar c : text) tecla(w, 0, QString(c));
}

class PasswordFormTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gcodsuc = QStringLiteral("01");
        SettingsStore::GrabaVar(QStringLiteral("GRUTAUSUADMIN"), folder.path());
        form.show();
        QApplication::setActiveWindow(&form);
    }
    TPassword form;
};

TEST_F(PasswordFormTest, TheAdministratorSetsItsPasswordFromTheForm)
{
    EXPECT_EQ(form.windowTitle(), "Inicio de Sesión");
    EXPECT_EQ(form.EdPassWord->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(form.GrCambiar->isHidden());
    EXPECT_EQ(form.height(), 140);

    escribir(form.EdUsuario, "admin");
    EXPECT_EQ(form.EdUsuario->text(), "ADMIN");  // typed in capitals
    tecla(form.EdUsuario, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.EdPassWord);
    tecla(form.EdPassWord, Qt::Key_Return);  // Aceptar with no password
    EXPECT_EQ(dialogs->lastText(), "Debe Asignar una Contraseña para poder Ingresar.");
    EXPECT_TRUE(form.isVisible());

    form.btnCambContra->click();
    EXPECT_FALSE(form.GrCambiar->isHidden());
    EXPECT_EQ(form.height(), 210);
    EXPECT_EQ(QApplication::focusWidget(), form.EdClavNue);
    escribir(form.EdClavNue, "Clave2026x");
    tecla(form.EdClavNue, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.EdClavConf);
    escribir(form.EdClavConf, "Clave2026y");
    tecla(form.EdClavConf, Qt::Key_Return);
    EXPECT_EQ(dialogs->lastText(), "Confirmación de la Contraseña No Coincide!!!");
    EXPECT_EQ(QApplication::focusWidget(), form.EdClavConf);

    form.EdClavConf->setText("Clave2026x");
    form.BtnAceptar->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(GlobalC().gnomusuario, "ADMIN");
    EXPECT_EQ(GlobalC().gusuario, "1");
}

TEST_F(PasswordFormTest, EscapeLeavesNobodyLoggedIn)
{
    GlobalC().gusuario = "7";  // whoever was in before
    form.EdUsuario->setText("ADMIN");
    form.btnCambContra->click();
    form.EdClavNue->setText("algo");
    tecla(form.EdPassWord, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(GlobalC().gusuario.isEmpty());

    // shown again: a clean form, the change group closed and emptied
    form.show();
    EXPECT_TRUE(form.GrCambiar->isHidden());
    EXPECT_TRUE(form.EdClavNue->text().isEmpty());
    EXPECT_TRUE(form.EdUsuario->text().isEmpty());
}

}  // namespace
}  // namespace qor
