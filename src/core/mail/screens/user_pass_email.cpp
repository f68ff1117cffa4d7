#include "core/mail/screens/user_pass_email.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/mail/smtp_mail.h"
#include "core/services/installation_settings.h"
#include "core/session/global_c.h"

namespace qor {

TUserPassEmail::TUserPassEmail(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TUserPassEmail"));
    setWindowTitle(QStringLiteral("Inicio de Sesión Mail"));
    setModal(true);

    EdUsuario = new QLineEdit(this);
    EdUsuario->setObjectName(QStringLiteral("EdUsuario"));
    EdPassword = new QLineEdit(this);
    EdPassword->setObjectName(QStringLiteral("EdPassword"));
    EdPassword->setEchoMode(QLineEdit::Password);
    EdCorreo = new QLineEdit(this);
    EdCorreo->setObjectName(QStringLiteral("EdCorreo"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Usuario"), EdUsuario);
    form->addRow(QStringLiteral("Contraseña"), EdPassword);
    form->addRow(QStringLiteral("Correo Elect."), EdCorreo);

    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnAceptar->setAutoDefault(false);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);

    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(botones);

    connect(BtnAceptar, &QPushButton::clicked, this, &TUserPassEmail::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TUserPassEmail::BtnCancelarClick);
    for (QLineEdit* e : {EdUsuario, EdPassword, EdCorreo}) e->installEventFilter(this);
}

void TUserPassEmail::showEvent(QShowEvent* e)
{
    dominio_ = installationSetting(SmtpMail::kClaveDominioDefecto, {}).trimmed();
    EdUsuario->clear();
    EdPassword->clear();
    EdCorreo->clear();
    EdUsuario->setFocus();
    QDialog::showEvent(e);
}

void TUserPassEmail::EdUsuarioExit()
{
    if (EdCorreo->text().isEmpty() && !dominio_.isEmpty())
        EdCorreo->setText(EdUsuario->text() + QLatin1Char('@') + dominio_);
}

void TUserPassEmail::BtnAceptarClick()
{
    GlobalC().gcanuserpassmail = false;
    accept();
}

void TUserPassEmail::BtnCancelarClick()
{
    TGlobalC& g = GlobalC();
    g.gUsuarioMail.clear();
    g.gPasswordMail.clear();
    g.gEMailMail.clear();
    g.gcanuserpassmail = true;
    reject();
}

void TUserPassEmail::done(int r)
{
    TGlobalC& g = GlobalC();
    g.gUsuarioMail = EdUsuario->text().trimmed();
    g.gPasswordMail = EdPassword->text().trimmed();
    g.gEMailMail = EdCorreo->text().trimmed();
    QDialog::done(r);
}

bool TUserPassEmail::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == EdUsuario && event->type() == QEvent::FocusOut) EdUsuarioExit();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (obj == EdUsuario) {
                EdPassword->setFocus();
                return true;
            }
            if (obj == EdPassword) {
                EdCorreo->setFocus();
                return true;
            }
            if (obj == EdCorreo) {
                BtnAceptarClick();
                return true;
            }
        }
    }
    return QDialog::eventFilter(obj, event);
}

void QtMailAccountPrompt::pedirCuentaMail()
{
    TUserPassEmail d(QApplication::activeWindow());
    d.exec();
}

}  // namespace qor
