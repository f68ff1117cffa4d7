#include "core/screens/encriptar_archivo.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/lib/file_error.h"
#include "core/services/text_scrambler.h"
#include "platform/ui/dialog_service.h"

namespace qor {

TEncriptarArchivo::TEncriptarArchivo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TEncriptarArchivo"));
    setWindowTitle(QStringLiteral("Encriptar Archivo"));

    auto* grupo = new QGroupBox(QStringLiteral("Datos del Archivo a Encriptar / Desencriptar"), this);
    EdPlano = new QLineEdit(grupo);
    EdPlano->setObjectName(QStringLiteral("EdPlano"));
    btnDirec = new QPushButton(QStringLiteral("..."), grupo);
    btnDirec->setObjectName(QStringLiteral("btnDirec"));
    btnDirec->setAutoDefault(false);
    RadioButton1 = new QRadioButton(QStringLiteral("Encriptar"), grupo);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Desencriptar"), grupo);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    EdPassWord = new QLineEdit(grupo);
    EdPassWord->setObjectName(QStringLiteral("EdPassWord"));
    EdPassWord->setEchoMode(QLineEdit::Password);

    auto* g = new QGridLayout(grupo);
    g->addWidget(new QLabel(QStringLiteral("Ruta del Archivo"), grupo), 0, 0);
    g->addWidget(EdPlano, 0, 1);
    g->addWidget(btnDirec, 0, 2);
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(RadioButton1);
    opciones->addWidget(RadioButton2);
    g->addLayout(opciones, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Contraseña"), grupo), 2, 0);
    g->addWidget(EdPassWord, 2, 1);

    btnEjecutar = new QPushButton(QStringLiteral("&Aceptar"), this);
    btnEjecutar->setObjectName(QStringLiteral("btnEjecutar"));
    btnEjecutar->setAutoDefault(false);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnEjecutar);
    botones->addWidget(btnCancelar);

    auto* v = new QVBoxLayout(this);
    v->addWidget(grupo);
    v->addLayout(botones);

    ODAbrir = [](QWidget* padre) {
        return QFileDialog::getOpenFileName(padre, QStringLiteral("Abrir Archivo Plano"), QDir::rootPath(),
                                            QStringLiteral("Archivo Plano (*.txt *.inf)"));
    };

    connect(btnEjecutar, &QPushButton::clicked, this, &TEncriptarArchivo::btnEjecutarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDirec, &QPushButton::clicked, this, &TEncriptarArchivo::btnDirecClick);
    EdPlano->installEventFilter(this);
    EdPassWord->installEventFilter(this);
}

void TEncriptarArchivo::btnDirecClick()
{
    const QString ruta = ODAbrir ? ODAbrir(this) : QString();
    if (!ruta.isEmpty()) EdPlano->setText(ruta);
    EdPlano->setFocus();
}

void TEncriptarArchivo::btnEjecutarClick()
{
    try {
        const TextScrambler::Resultado r =
            TextScrambler::EncriptarArchivo(EdPlano->text(), EdPassWord->text(), RadioButton2->isChecked());
        ui::dialogs().message(r.mensaje);
    } catch (const FileError& e) {
        ui::dialogs().error(e.text());
    }
}

bool TEncriptarArchivo::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (obj == EdPlano || obj == EdPassWord)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space) {
            btnDirecClick();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            (obj == EdPlano ? static_cast<QWidget*>(EdPassWord) : btnEjecutar)->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

}  // namespace qor
