#include "accounting/screens/voucher_funds_origin_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounting/voucher_tools.h"
#include "core/forms/form_controls.h"

namespace qor {

TConfirmarOrigenFondos::TConfirmarOrigenFondos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TConfirmarOrigenFondos"));
    setWindowTitle(QStringLiteral("Confirmar Origen de Fondos"));
    setModal(true);
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Confirmar Origen de Fondos"), this);
    auto* f = new QFormLayout(grupo);
    cmbFirmado = nuevo<QComboBox>(grupo, "cmbFirmado");
    cmbFirmado->addItems({QStringLiteral("N.A"), QStringLiteral("SI"), QStringLiteral("NO")});
    f->addRow(QStringLiteral("Firmado"), cmbFirmado);
    EdNumFirmado = nuevo<QLineEdit>(grupo, "EdNumFirmado");
    enMayusculas(EdNumFirmado);
    f->addRow(QStringLiteral("Numero de Formulario"), EdNumFirmado);
    v->addWidget(grupo);
    auto* botones = new QHBoxLayout;
    BtnAceptar = nuevo<QPushButton>(this, "BtnAceptar");
    BtnAceptar->setText(QStringLiteral("Aceptar"));
    BtnCancelar = nuevo<QPushButton>(this, "BtnCancelar");
    BtnCancelar->setText(QStringLiteral("Cancelar"));
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    v->addLayout(botones);
    setFixedSize(sizeHint());
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BtnAceptarClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    cmbFirmado->installEventFilter(this);
    EdNumFirmado->installEventFilter(this);
}

void TConfirmarOrigenFondos::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TConfirmarOrigenFondos::FormShow()
{
    const comprobantes::OrigenFondos o = comprobantes::leerOrigenFondos(movid);
    cmbFirmado->setCurrentText(o.firmado == QLatin1String("NA") ? QStringLiteral("N.A") : o.firmado);
    EdNumFirmado->setText(o.numero);
    cmbFirmado->setFocus();
}

void TConfirmarOrigenFondos::BtnAceptarClick()
{
    if (const auto r = comprobantes::confirmarOrigenFondos(movid, cmbFirmado->currentText(), EdNumFirmado->text())) {
        if (r->control == QLatin1String("EdNumFirmado")) EdNumFirmado->setFocus();
        return;
    }
    accept();
}

bool TConfirmarOrigenFondos::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        (o == cmbFirmado ? static_cast<QWidget*>(EdNumFirmado) : BtnAceptar)->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace qor
