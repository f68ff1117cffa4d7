#include "core/forms/print_mode_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/forms/screen_registry.h"
#include "core/session/global_c.h"

namespace qor {

Tfrmmodoimp::Tfrmmodoimp(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("frmmodoimp"));
    setWindowTitle(QString::fromUtf8("Modo de impresión"));
    auto* grupo = nuevo<QGroupBox>(this, "GroupBox1");
    rbGrafico = nuevo<QRadioButton>(grupo, "rbGrafico");
    rbGrafico->setText(QString::fromUtf8("Modo Gráfico"));
    rbGrafico->setChecked(true);
    rbTexto = nuevo<QRadioButton>(grupo, "rbTexto");
    rbTexto->setText(QStringLiteral("Modo Texto"));
    auto* opciones = new QVBoxLayout(grupo);
    opciones->addWidget(rbGrafico);
    opciones->addWidget(rbTexto);
    QHBoxLayout* botones = filaAceptarCancelar(this, btnAceptar, btnCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grupo);
    todo->addLayout(botones);
    setBotonPredeterminado(btnAceptar, true);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void Tfrmmodoimp::FormShow()
{
    enfocar(rbGrafico->isChecked() ? rbGrafico : rbTexto);
}

bool Tfrmmodoimp::FormKeyDown(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape) return false;
    btnCancelarClick();
    return true;
}

void Tfrmmodoimp::btnAceptarClick()
{
    TGlobalC& g = GlobalC();
    g.gmodoimp2 = rbTexto->isChecked() ? 2 : 1;
    if (!g.gcomcont) g.gmodoimp = g.gmodoimp2;
    accept();
}

void Tfrmmodoimp::btnCancelarClick()
{
    GlobalC().gmodoimp = 0;
    reject();
}

int Tfrmmodoimp::elegir()
{
    Tfrmmodoimp& f = Screens::get<Tfrmmodoimp>();
    if (f.exec() != QDialog::Accepted) GlobalC().gmodoimp = 0;  // closed any other way: cancelled
    return GlobalC().gmodoimp;
}

}  // namespace qor
