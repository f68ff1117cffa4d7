#include "app/startup/screens/password_form.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

QLineEdit* campoClave(QWidget* parent, const char* nombre)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nombre));
    e->setEchoMode(QLineEdit::Password);
    return e;
}

}  // namespace

TPassword::TPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPassword"));
    setWindowTitle(QStringLiteral("Inicio de Sesión"));

    EdUsuario = new QLineEdit(this);
    EdUsuario->setObjectName(QStringLiteral("EdUsuario"));
    EdPassWord = campoClave(this, "EdPassWord");

    GrCambiar = new QGroupBox(QStringLiteral("Cambiar Contraseña"), this);
    GrCambiar->setObjectName(QStringLiteral("GrCambiar"));
    EdClavNue = campoClave(GrCambiar, "EdClavNue");
    EdClavConf = campoClave(GrCambiar, "EdClavConf");
    auto* grupo = new QGridLayout(GrCambiar);
    grupo->addWidget(new QLabel(QStringLiteral("Nueva Contraseña"), GrCambiar), 0, 0);
    grupo->addWidget(EdClavNue, 0, 1);
    grupo->addWidget(new QLabel(QStringLiteral("Confirmación"), GrCambiar), 1, 0);
    grupo->addWidget(EdClavConf, 1, 1);

    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    btnCambContra = new QPushButton(QStringLiteral("Ca&mbiar"), this);
    btnCambContra->setObjectName(QStringLiteral("btnCambContra"));
    for (QPushButton* b : {BtnAceptar, BtnCancelar, btnCambContra}) b->setAutoDefault(false);

    auto* campos = new QGridLayout;
    campos->addWidget(new QLabel(QStringLiteral("Usuario"), this), 0, 0);
    campos->addWidget(EdUsuario, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Contraseña"), this), 1, 0);
    campos->addWidget(EdPassWord, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    botones->addWidget(btnCambContra);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addWidget(GrCambiar);
    todo->addLayout(botones);

    // the login names are kept in capitals
    connect(EdUsuario, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = EdUsuario->cursorPosition();
        EdUsuario->setText(t.toUpper());
        EdUsuario->setCursorPosition(cursor);
    });
    connect(BtnAceptar, &QPushButton::clicked, this, &TPassword::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TPassword::BtnCancelarClick);
    connect(btnCambContra, &QPushButton::clicked, this, &TPassword::btnCambContraClick);
    for (QLineEdit* e : {EdUsuario, EdPassWord, EdClavNue, EdClavConf}) e->installEventFilter(this);

    CambiarContrasena(2);
}

void TPassword::CambiarContrasena(int modo)
{
    const bool mostrar = modo == 1;
    if (!mostrar) {
        EdClavNue->clear();
        EdClavConf->clear();
    }
    GrCambiar->setVisible(mostrar);
    setFixedHeight(mostrar ? 210 : 140);
}

void TPassword::showEvent(QShowEvent* event)
{
    login_.iniciar();
    CambiarContrasena(2);
    EdPassWord->clear();
    if (EdUsuario->isEnabled()) {
        EdUsuario->clear();
        EdUsuario->setFocus();
    } else {
        EdPassWord->setFocus();
    }
    QDialog::showEvent(event);
}

void TPassword::aplicar(const PasswordLogin::Respuesta& r)
{
    if (r.grupo == PasswordLogin::Grupo::Mostrar) CambiarContrasena(1);
    if (r.grupo == PasswordLogin::Grupo::Ocultar) CambiarContrasena(2);
    switch (r.foco) {
    case PasswordLogin::Campo::Usuario: EdUsuario->setFocus(); break;
    case PasswordLogin::Campo::Clave: EdPassWord->setFocus(); break;
    case PasswordLogin::Campo::ClaveNueva: EdClavNue->setFocus(); break;
    case PasswordLogin::Campo::Confirmacion: EdClavConf->setFocus(); break;
    case PasswordLogin::Campo::Ninguno: break;
    }
    if (r.aceptado) accept();
}

template <typename F>
void TPassword::atender(F&& regla)
{
    // a database that fails under the form is told, and the form stays
    try {
        aplicar(regla());
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

void TPassword::EdUsuarioExit()
{
    atender([&] { return login_.salirUsuario(EdUsuario->text()); });
}

void TPassword::btnCambContraClick()
{
    atender([&] { return login_.cambiar(EdUsuario->text()); });
}

void TPassword::BtnAceptarClick()
{
    atender([&] {
        return login_.aceptar({EdUsuario->text(), EdPassWord->text(), EdClavNue->text(), EdClavConf->text(),
                               !GrCambiar->isHidden()});
    });
}

void TPassword::BtnCancelarClick()
{
    reject();
}

void TPassword::reject()
{
    login_.cancelar();
    QDialog::reject();
}

bool TPassword::eventFilter(QObject* obj, QEvent* event)
{
    // leaving the field, not a message box taking the focus for a moment
    if (obj == EdUsuario && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) EdUsuarioExit();
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (obj == EdUsuario) {
                EdPassWord->setFocus();
            } else if (obj == EdPassWord) {
                if (!GrCambiar->isHidden())
                    EdClavNue->setFocus();
                else
                    BtnAceptarClick();
            } else if (obj == EdClavNue) {
                EdClavConf->setFocus();
            } else if (obj == EdClavConf) {
                BtnAceptarClick();
            }
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

}  // namespace qor
