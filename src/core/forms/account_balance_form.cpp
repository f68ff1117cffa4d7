#include "core/forms/account_balance_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/forms/form_controls.h"
#include "core/services/global_c.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"

namespace qor {

TSaldoCta::TSaldoCta(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Saldo de la Cuenta"));
    resize(760, 420);
    auto* l = new QVBoxLayout(this);
    auto* cuenta = new QHBoxLayout;
    lblCodCta = etiqueta(this, "lblCodCta", {});
    lbNomCta = etiqueta(this, "lbNomCta", {});
    DBCodigo = nuevo<ui::DBText>(this, "DBCodigo");
    DBNombre = nuevo<ui::DBText>(this, "DBNombre");
    TGlobalC& g = GlobalC();
    DBCodigo->setField(&g.QSalCtaSuc, QStringLiteral("CODIGO"));
    DBNombre->setField(&g.QSalCtaSuc, QStringLiteral("NOMBRE"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblCodCta, DBCodigo, lbNomCta, DBNombre}) cuenta->addWidget(w);
    cuenta->addStretch();
    l->addLayout(cuenta);
    Paginas = nuevo<QTabWidget>(this, "Paginas");
    Pagina1 = nuevo<QWidget>(Paginas, "Pagina1");
    Pagina2 = nuevo<QWidget>(Paginas, "Pagina2");
    DBGrSucursal = grillaDeLista(Pagina1, "DBGrSucursal");
    DBGrTotal = grillaDeLista(Pagina2, "DBGrTotal");
    (new QVBoxLayout(Pagina1))->addWidget(DBGrSucursal);
    (new QVBoxLayout(Pagina2))->addWidget(DBGrTotal);
    DBGrSucursal->setDataset(&g.QSalCtaSuc);
    DBGrTotal->setDataset(&g.QSalCtaTot);
    Paginas->addTab(Pagina1, QStringLiteral("  &Sucursal Actual  "));
    Paginas->addTab(Pagina2, QStringLiteral("  &Todas las Sucursales  "));
    l->addWidget(Paginas, 1);
}

void TSaldoCta::mostrarTodasLasSucursales(bool on)
{
    Paginas->setTabVisible(Paginas->indexOf(Pagina2), on);
}

}  // namespace qor
