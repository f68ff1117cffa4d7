#include "accounting/screens/voucher_print_kind_dialog.h"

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

TImpCompr::TImpCompr(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("ImpCompr"));
    setWindowTitle(QStringLiteral("Imprimir Comprobante"));
    GroupBox1 = nuevo<QGroupBox>(this, "GroupBox1");
    GroupBox1->setTitle(QStringLiteral("Imprimir "));
    GroupBox1->setFocusPolicy(Qt::StrongFocus);
    auto* opciones = new QVBoxLayout(GroupBox1);
    const char* const textos[] = {"Comprobante de Contabilidad", "Nota de Contabilidad", "Comprobante de Egreso",
                                  "Recibo de Caja", "Notas Internas   (Reg. Simp.)"};
    for (int i = 0; i < 5; ++i) {
        rbTipos[i] = nuevo<QRadioButton>(GroupBox1, QStringLiteral("RadioButton%1").arg(i + 1).toLatin1().constData());
        rbTipos[i]->setText(QString::fromUtf8(textos[i]));
        opciones->addWidget(rbTipos[i]);
    }
    rbTipos[0]->setChecked(true);
    QHBoxLayout* botones = filaAceptarCancelar(this, btnAceptar, btnCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(GroupBox1);
    todo->addLayout(botones);
    setBotonPredeterminado(btnAceptar, true);
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TImpCompr::FormShow()
{
    enfocar(GroupBox1);
}

bool TImpCompr::FormKeyDown(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape) return false;
    btnCancelarClick();
    return true;
}

void TImpCompr::btnAceptarClick()
{
    for (int i = 0; i < 5; ++i)
        if (rbTipos[i]->isChecked()) GlobalC().gmodoimp = i + 1;
    accept();
}

void TImpCompr::btnCancelarClick()
{
    GlobalC().gmodoimp = 0;
    reject();
}

int TImpCompr::elegir()
{
    TImpCompr& f = Screens::get<TImpCompr>();
    if (f.exec() != QDialog::Accepted) GlobalC().gmodoimp = 0;
    return GlobalC().gmodoimp;
}

}  // namespace qor
