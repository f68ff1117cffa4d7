#include "accounting/screens/account_selection_form.h"

#include <QLabel>
#include <QToolButton>

#include "accounting/screens/account_balance_viewer.h"
#include "accounting/third_party_accounts.h"
#include "core/forms/screen_registry.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"

namespace qor {

TfrmMaestraSelTer::TfrmMaestraSelTer(QWidget* parent) : TfrmMaestraSel(parent)
{
    setFixedSize(669, 399);
    GridExcel->hide();
}

void TfrmMaestraSelTer::FormClose()
{
    if (vtabla && vtabla->active() &&
        (vtabla->state() == data::DatasetState::Edit || vtabla->state() == data::DatasetState::Insert))
        DBNavigator->press(data::NavButton::Cancel);
}

void TfrmMaestraSelTer::buscar(const QString& texto)
{
    if (!vtabla || !vtabla->active() || texto.isEmpty() || campoOrden().isEmpty()) return;
    data::LocateOptions parcial;
    parcial.partialKey = true;
    vtabla->locate(campoOrden(), texto, parcial);
}

void TfrmMaestraSelTer::btnExportaClick()
{
    TGlobalC& g = GlobalC();
    g.gexporta = vtabla && vtabla->active() && !vtabla->isEmpty() ? vtabla->field(vcampo[1]).asString() : QString();
    if (g.gexporta.isEmpty()) return;
    const std::optional<CuentaTercero> cuenta = ThirdPartyAccounts::AbrirSaldosCuenta(g.gexporta, terid);
    if (!cuenta) return;
    TSaldoCta& saldo = Screens::get<TSaldoCta>();
    saldo.lblCodCta->setText(cuenta->codigo);
    saldo.lbNomCta->setText(cuenta->nombre);
    saldo.lblCodCta->show();
    saldo.lbNomCta->show();
    saldo.DBCodigo->hide();
    saldo.DBNombre->hide();
    saldo.mostrarTodasLasSucursales(false);
    saldo.pucid = QString::number(cuenta->pucid);
    saldo.codigo = cuenta->codigo;
    saldo.exec();
    saldo.mostrarTodasLasSucursales(true);
    saldo.DBCodigo->show();
    saldo.DBNombre->show();
    saldo.lblCodCta->hide();
    saldo.lbNomCta->hide();
}

}  // namespace qor
