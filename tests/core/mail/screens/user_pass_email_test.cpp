// "Inicio de Sesión Mail", driven through its widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/mail/screens/user_pass_email.h"
#include "core/mail/smtp_mail.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "support/mail_fixture.h"

using namespace qor;

namespace {

void enter(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class UserPassEmailTest : public test::MailTest {
protected:
    UserPassEmailTest() { SettingsStore::GrabaVarAd(SmtpMail::kClaveDominioDefecto, "empresa.co"); }
};

TEST_F(UserPassEmailTest, EnterWalksTheBoxesProposesTheAddressAndAccepts)
{
    TUserPassEmail d;
    EXPECT_EQ(d.windowTitle(), "Inicio de Sesión Mail");
    EXPECT_EQ(d.EdPassword->echoMode(), QLineEdit::Password);
    d.EdUsuario->setText("viejo");
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.EdUsuario->text(), "");  // emptied on show
    EXPECT_TRUE(d.EdUsuario->hasFocus());

    d.EdUsuario->setText(" maria ");
    enter(d.EdUsuario);
    EXPECT_TRUE(d.EdPassword->hasFocus());
    EXPECT_EQ(d.EdCorreo->text(), " maria @empresa.co");  // proposed on leaving the user box

    d.EdPassword->setText("Secreta 1 ");
    enter(d.EdPassword);
    EXPECT_TRUE(d.EdCorreo->hasFocus());
    d.EdCorreo->setText("maria@empresa.co");
    GlobalC().gcanuserpassmail = true;
    enter(d.EdCorreo);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(GlobalC().gUsuarioMail, "maria");
    EXPECT_EQ(GlobalC().gPasswordMail, "Secreta 1");
    EXPECT_EQ(GlobalC().gEMailMail, "maria@empresa.co");
    EXPECT_FALSE(GlobalC().gcanuserpassmail);
}

TEST_F(UserPassEmailTest, CancelOrCloseBoxStillKeepsWhatWasTyped)
{
    TUserPassEmail d;
    d.show();
    d.EdCorreo->setText("ya@escrito.co");
    d.EdUsuario->setText("pedro");
    d.EdUsuarioExit();
    EXPECT_EQ(d.EdCorreo->text(), "ya@escrito.co");  // an address already there stays
    d.BtnCancelar->click();
    EXPECT_TRUE(GlobalC().gcanuserpassmail);
    EXPECT_EQ(GlobalC().gUsuarioMail, "pedro");
    EXPECT_EQ(GlobalC().gEMailMail, "ya@escrito.co");

    GlobalC().gcanuserpassmail = false;
    d.show();
    d.EdUsuario->setText("ana");
    d.close();
    EXPECT_EQ(GlobalC().gUsuarioMail, "ana");
    EXPECT_EQ(GlobalC().gEMailMail, "");
    EXPECT_FALSE(GlobalC().gcanuserpassmail);
}

TEST_F(UserPassEmailTest, TheProgramsPromptShowsTheDialogModally)
{
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TUserPassEmail*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->EdUsuario->setText("luis");
        d->EdPassword->setText("x");
        d->EdCorreo->setText("luis@empresa.co");
        d->BtnAceptar->click();
    });
    QtMailAccountPrompt().pedirCuentaMail();
    EXPECT_EQ(GlobalC().gUsuarioMail, "luis");
    EXPECT_EQ(GlobalC().gEMailMail, "luis@empresa.co");
}

}  // namespace
