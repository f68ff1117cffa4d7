#include "accounting/third_party_accounts.h"

#include "accounting/account_month_totals.h"
#include "accounting/datos_c.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"

namespace qor {

std::optional<CuentaTercero> ThirdPartyAccounts::AbrirSaldosCuenta(const QString& codigo, int terid)
{
    if (codigo.trimmed().isEmpty()) return std::nullopt;
    const TGlobalC& g = GlobalC();
    const QString pucid =
        RecordWriter::Lockup(codigo, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"), QStringLiteral("PUCID"));
    if (pucid.trimmed().isEmpty()) return std::nullopt;
    CuentaTercero cuenta;
    cuenta.pucid = pucid.toInt();
    db::Connection& c = DatosCAux().IBCBDActual;
    const int ano = g.ganofis.toInt();
    TDatosC& datos = DatosC();
    abrirTotalesMes(datos.QSalCtaSuc, c, {.pucid = cuenta.pucid, .terid = terid, .sucursal = g.gsucursal}, ano);
    abrirTotalesMes(datos.QSalCtaTot, c, {.pucid = cuenta.pucid, .terid = terid}, ano);
    cuenta.codigo =
        RecordWriter::Lockup(pucid, QStringLiteral("PLANCUENTAS"), QStringLiteral("PUCID"), QStringLiteral("CODIGO"));
    cuenta.nombre = RecordWriter::Lockup(cuenta.codigo, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"),
                                         QStringLiteral("NOMBRE"));
    return cuenta;
}

}  // namespace qor
