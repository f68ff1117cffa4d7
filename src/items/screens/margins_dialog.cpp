#include "items/screens/margins_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "items/item_margins.h"
#include "platform/text/display_format.h"

namespace qor {

TPorUtilArt::TPorUtilArt(QWidget* parent) : BaseForm(parent)
{
    setObjectName(QStringLiteral("TPorUtilArt"));
    setWindowTitle(QStringLiteral("PorUtilArt"));
    auto* l = new QVBoxLayout(this);
    DBCodigo = etiqueta(this, "DBCodigo", {});
    DBDescrip = etiqueta(this, "DBDescrip", {});
    l->addWidget(DBCodigo);
    l->addWidget(DBDescrip);
    auto* g = new QGridLayout;
    const char* const titulos[] = {"Precios", "% Util. / Costo Prom.", "% Util. / Ult. Costo"};
    for (int c = 0; c < 3; ++c) g->addWidget(new QLabel(QString::fromUtf8(titulos[c]), this), 0, c * 2 + 1);
    for (int n = 0; n < 5; ++n) {
        g->addWidget(new QLabel(QStringLiteral("Lista %1").arg(n + 1), this), n + 1, 0);
        Precio[n] = new QLabel(this);
        UtilCosto[n] = new QLabel(this);
        UtilUltimo[n] = new QLabel(this);
        int c = 1;
        for (QLabel* x : {Precio[n], UtilCosto[n], UtilUltimo[n]}) {
            x->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(x, n + 1, c);
            if (x != Precio[n]) g->addWidget(new QLabel(QStringLiteral("%"), this), n + 1, c + 1);
            c += 2;
        }
    }
    l->addLayout(g);
    BtnAceptar = nuevo<QPushButton>(this, "BtnAceptar");
    BtnAceptar->setText(QStringLiteral("Aceptar"));
    l->addWidget(BtnAceptar, 0, Qt::AlignRight);
    setBotonPredeterminado(BtnAceptar, true);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
}

void TPorUtilArt::mostrar(int matid, const QString& codigo, const QString& nombre)
{
    DBCodigo->setText(codigo);
    DBDescrip->setText(nombre);
    const MargenesArticulo m = margenesArticulo(matid);
    for (std::size_t n = 0; n < 5; ++n) {
        Precio[n]->setText(text::formatNumber(QStringLiteral("###,###,###,##0.00"), m.precios[n]));
        UtilCosto[n]->setText(m.sobreCosto[n]);
        UtilUltimo[n]->setText(m.sobreUltimo[n]);
    }
}

}  // namespace qor
