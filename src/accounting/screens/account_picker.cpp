#include "accounting/api/account_picker.h"

#include "accounting/datos_c.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "core/forms/screen_registry.h"
#include "core/session/global_c.h"

namespace qor {

std::optional<QString> elegirCuenta(const QString& codigo, bool comienza)
{
    const QString texto = codigo.trimmed();
    if (texto.isEmpty()) return pick<TPlanCuentas>();
    if (comienza) {
        GlobalC().gCodIndice = texto;  // the chart opens on the codes that begin with it
        return pick<TPlanCuentas>();
    }
    TPlanCuentas& f = Screens::get<TPlanCuentas>();
    data::Dataset& ds = DatosC().TPlanCuentas;
    ds.close();
    ds.clearParams();
    ds.setSql(QStringLiteral("SELECT * FROM PLANCUENTAS WHERE CODIGO = :CODIGO ORDER BY CODIGO"));
    ds.bind(QStringLiteral("CODIGO"), texto);
    ds.open();
    return pick(f);
}

}  // namespace qor
