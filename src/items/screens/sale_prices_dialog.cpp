#include "items/screens/sale_prices_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "items/public_sale_prices.h"
#include "platform/text/display_format.h"

namespace qor {

namespace {

QLabel* cifra(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace

TfrmPVP::TfrmPVP(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("TfrmPVP"));
    setWindowTitle(QStringLiteral("Precios de Venta al Público"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Precio de Lista"), this), 0, 0);
    LbPrecio = cifra(this);
    g->addWidget(LbPrecio, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("% Descuento"), this), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Precio"), this), 1, 2);
    for (int n = 0; n < 5; ++n) {
        g->addWidget(new QLabel(QStringLiteral("Precio %1").arg(n + 1), this), n + 2, 0);
        Descuento[n] = cifra(this);
        Precio[n] = cifra(this);
        g->addWidget(Descuento[n], n + 2, 1);
        g->addWidget(Precio[n], n + 2, 2);
    }
    g->addWidget(new QLabel(QStringLiteral("Existencia"), this), 7, 0);
    LbExistencia = cifra(this);
    g->addWidget(LbExistencia, 7, 2);
    l->addLayout(g);
    BtnAceptar = nuevo<QPushButton>(this, "BtnAceptar");
    BtnAceptar->setText(QStringLiteral("Aceptar"));
    l->addWidget(BtnAceptar, 0, Qt::AlignRight);
    setBotonPredeterminado(BtnAceptar, true);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmPVP::mostrar(int matid, int sucid, bool mayor)
{
    const PreciosPublico p = preciosPublico(matid, sucid, mayor);
    const QString dinero = QStringLiteral("###,###,###,##0");
    LbPrecio->setText(text::formatNumber(dinero, p.precioLista));
    for (std::size_t n = 0; n < 5; ++n) {
        Descuento[n]->setText(text::formatNumber(QStringLiteral("##0.00"), p.descuentos[n]));
        Precio[n]->setText(text::formatNumber(dinero, p.precios[n]));
    }
    LbExistencia->setText(text::formatNumber(QStringLiteral("###,###,###,##0.00"), p.existencia));
}

}  // namespace qor
