#pragma once
// "Inicio de Sesión Mail": asks the user for the mail account the SMTP sending needs and
// leaves it in TGlobalC (gUsuarioMail, gPasswordMail, gEMailMail; gcanuserpassmail on a
// cancel). The password box is masked; the password is never shown again.

#include <QDialog>

#include "core/mail/mail_account_prompt.h"

class QLineEdit;
class QPushButton;

namespace qor {

class TUserPassEmail : public QDialog {
    Q_OBJECT
public:
    explicit TUserPassEmail(QWidget* parent = nullptr);

    QLineEdit* EdUsuario;
    QLineEdit* EdPassword;
    QLineEdit* EdCorreo;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();
    void BtnCancelarClick();
    // Leaving the user box with the e-mail box empty proposes user@default domain.
    void EdUsuarioExit();

    // Every way of closing stores the three trimmed texts in the account fields.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QString dominio_;
};

// The prompt the program installs: the dialog, modal.
class QtMailAccountPrompt : public MailAccountPrompt {
public:
    void pedirCuentaMail() override;
};

}  // namespace qor
