#include "accounting/trial_balances/niif_trial_balance.h"

namespace qor {

ClaseNiif NiifTrialBalance::clase(const QString& vtipocomprobante, const QString& vtitulo)
{
    if (vtipocomprobante != QLatin1String("FECHAS")) return ClaseNiif::PeriodosNiif;
    if (vtitulo == QLatin1String("Balance de Ajustes entre Fechas NIIF")) return ClaseNiif::Ajustes;
    if (vtitulo == QLatin1String("Balance de Apertura NIIF")) return ClaseNiif::Apertura;
    return ClaseNiif::FechasNiif;
}

int NiifTrialBalance::vtipo(ClaseNiif k)
{
    return k == ClaseNiif::Ajustes || k == ClaseNiif::Apertura ? 1 : 0;
}

bool NiifTrialBalance::pidePeriodoInicial(ClaseNiif k, const OpcionesBalance& o)
{
    return k != ClaseNiif::PeriodosNiif && o.periodoActual == QLatin1String("00");
}

std::optional<FallaFiltro> NiifTrialBalance::validar(ClaseNiif k, const OpcionesBalance& o)
{
    if (k == ClaseNiif::Apertura && o.periodoActual != QLatin1String("00") && o.periodoActual != QLatin1String("12"))
        return FallaFiltro{QStringLiteral("Debe Ubicarse en el Periodo Inicial o Diciembre"), QStringLiteral("Edctainicial")};
    OpcionesBalance local = o;
    local.porFechas = k != ClaseNiif::PeriodosNiif;
    local.terceroEnCuentas = false;
    return TrialBalanceQuery::validar(local);
}

VentanasBalance NiifTrialBalance::ventanas(ClaseNiif k, const OpcionesBalance& o)
{
    OpcionesBalance local = o;
    local.porFechas = k != ClaseNiif::PeriodosNiif;
    // the NIIF kinds confirm the opening period only; the closing one is an ordinary period
    if (local.porFechas && !pidePeriodoInicial(k, o) && local.periodoActual == QLatin1String("13"))
        local.periodoActual = QStringLiteral("12");
    if ((k != ClaseNiif::Ajustes && k != ClaseNiif::Apertura) || pidePeriodoInicial(k, o))
        return TrialBalanceQuery::ventanas(local);
    // adjustments and opening balances: both columns accumulate the year up to the end date
    const QDate enero(o.anoFiscal, 1, 1);
    VentanasBalance v;
    v.apertura = {enero, o.fechaFin, {}, {}, {}};
    v.movimiento = v.apertura;
    if (o.fechaFin == enero) {
        v.movimiento.periodosFuera << QStringLiteral("00");
        v.apertura.periodoDesde = v.apertura.periodoHasta = QStringLiteral("00");
    }
    return v;
}

OpcionesBalance NiifTrialBalance::opcionesDe(ClaseNiif k, OpcionesBalance o)
{
    o.porFechas = k != ClaseNiif::PeriodosNiif;
    o.valores = vtipo(k) == 1 ? ValoresBalance::Ajustes : ValoresBalance::Niif;
    o.terceroEnCuentas = false;
    o.noIncCierre = false;
    return o;
}

SentenciaBalance NiifTrialBalance::construir(ClaseNiif k, const OpcionesBalance& o)
{
    const OpcionesBalance n = opcionesDe(k, o);
    return TrialBalanceQuery::construir(n, ventanas(k, n));
}

}  // namespace qor
