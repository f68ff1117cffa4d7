#include "app/startup/screens/branch_period_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/base_form.h"
#include "core/lib/period_names.h"

namespace qor {

TfrmSucPer::TfrmSucPer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmSucPer"));
    setWindowTitle(QStringLiteral("Sucursal - Periodo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* grupo = new QGroupBox(QStringLiteral("Seleccione Sucursal y Periodo"), this);
    cmbSucursal = new QComboBox(grupo);
    cmbSucursal->setObjectName(QStringLiteral("cmbSucursal"));
    cmbSucId = new QComboBox(grupo);
    cmbSucId->setObjectName(QStringLiteral("cmbSucId"));
    cmbSucId->setVisible(false);
    CBoxPeriodo = new QComboBox(grupo);
    CBoxPeriodo->setObjectName(QStringLiteral("CBoxPeriodo"));
    CBoxPeriodo->addItems(nombresPeriodos());
    auto* campos = new QGridLayout(grupo);
    campos->addWidget(new QLabel(QStringLiteral("Sucursal"), grupo), 0, 0);
    campos->addWidget(cmbSucursal, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Periodo"), grupo), 1, 0);
    campos->addWidget(CBoxPeriodo, 1, 1);
    campos->setColumnMinimumWidth(1, 240);

    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnAceptar->setDefault(true);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grupo);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    choice_.cargar();
    for (const BranchPeriodChoice::Sucursal& s : choice_.sucursales) {
        cmbSucursal->addItem(s.nombre);
        cmbSucId->addItem(QString::number(s.sucid));
    }
    const int suc = choice_.posicionSucursal();
    cmbSucursal->setCurrentIndex(suc);
    cmbSucId->setCurrentIndex(suc);
    CBoxPeriodo->setCurrentIndex(BranchPeriodChoice::posicionPeriodo());
    connect(cmbSucursal, &QComboBox::currentIndexChanged, cmbSucId, &QComboBox::setCurrentIndex);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BaseForm::seguro([this] { BtnAceptarClick(); }); });
    BtnAceptar->setFocus();
}

void TfrmSucPer::showEvent(QShowEvent* e)
{
    choice_.gsucok = false;
    QDialog::showEvent(e);
    BtnAceptar->setFocus();
}

void TfrmSucPer::BtnAceptarClick()
{
    if (!choice_.aceptarPosiciones(cmbSucursal->currentIndex(), CBoxPeriodo->currentIndex())) {
        cmbSucursal->setFocus();
        return;
    }
    accept();
}

void TfrmSucPer::done(int r)
{
    BranchPeriodChoice::cerrar();
    QDialog::done(r);
}

}  // namespace qor
