#include "app/startup/screens/current_period_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/startup/current_period.h"
#include "core/forms/base_form.h"
#include "core/lib/period_names.h"
#include "core/session/global_c.h"

namespace qor {

TPeriodo::TPeriodo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPeriodo"));
    setWindowTitle(QStringLiteral("Período Actual"));
    CBoxPeriodo = new QComboBox(this);
    CBoxPeriodo->setObjectName(QStringLiteral("CBoxPeriodo"));
    CBoxPeriodo->addItems(nombresPeriodos());
    BtnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    BtnAceptar->setObjectName(QStringLiteral("BtnAceptar"));
    BtnAceptar->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setAutoDefault(false);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Periodo"), this));
    fila->addWidget(CBoxPeriodo, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addLayout(botones);
    connect(BtnAceptar, &QPushButton::clicked, this, [this] { BaseForm::seguro([this] { BtnAceptarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, &TPeriodo::BtnCancelarClick);
}

void TPeriodo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CBoxPeriodo->setCurrentIndex(posicionDePeriodo(GlobalC().gperiodo));
    CBoxPeriodo->setFocus();
}

void TPeriodo::BtnAceptarClick()
{
    PeriodoActual::aceptar(CBoxPeriodo->currentIndex());
    accept();
}

void TPeriodo::BtnCancelarClick()
{
    reject();
}

}  // namespace qor
