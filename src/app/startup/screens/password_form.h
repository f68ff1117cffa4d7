#pragma once
// "Inicio de Sesión": the login form. It gathers the user, the password and, in the group
// "Cambiar Contraseña", a new password with its confirmation; the rules are PasswordLogin's.
// Accepted, it leaves the user logged in TGlobalC; cancelled, nobody.

#include <QDialog>

#include "app/startup/password_login.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qor {

class TPassword : public QDialog {
    Q_OBJECT
public:
    explicit TPassword(QWidget* parent = nullptr);

    QLineEdit* EdUsuario;
    QLineEdit* EdPassWord;
    QGroupBox* GrCambiar;  // "Cambiar Contraseña"
    QLineEdit* EdClavNue;
    QLineEdit* EdClavConf;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;
    QPushButton* btnCambContra;

    void BtnAceptarClick();
    void BtnCancelarClick();
    void btnCambContraClick();
    void EdUsuarioExit();
    // 1 shows the change group, 2 hides it (and clears its fields).
    void CambiarContrasena(int modo);

    const PasswordLogin& reglas() const { return login_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;
    void reject() override;

private:
    void aplicar(const PasswordLogin::Respuesta& r);
    template <typename F>
    void atender(F&& regla);
    PasswordLogin login_;
};

}  // namespace qor
