#pragma once
// The NIIF trial balances (TRepbalcoFecNIIF): the four menu entries decide the kind by the
// exact texts of vtipocomprobante and vtitulo, and the kind decides the windows and the
// values the statement of TrialBalanceQuery sums.
//
//   ClaseNiif k = NiifTrialBalance::clase("FECHAS", "Balance de Apertura NIIF");
//   if (auto falla = NiifTrialBalance::validar(k, o)) ...
//   SentenciaBalance s = NiifTrialBalance::construir(k, o);

#include <optional>

#include "accounting/trial_balances/trial_balance_query.h"

namespace qor {

enum class ClaseNiif {
    Ajustes,       // "Balance de Ajustes entre Fechas NIIF"
    FechasNiif,    // "Balance de Comprobación NIIF" between dates
    Apertura,      // "Balance de Apertura NIIF" (ESFA)
    PeriodosNiif,  // "Balance de Comprobación NIIF" by periods
};

class NiifTrialBalance {
public:
    static ClaseNiif clase(const QString& vtipocomprobante, const QString& vtitulo);
    // The column titles of the layouts: 1 for the adjustments and opening balances ("Total
    // Local", "Debito NIIF", "Credito NIIF"), 0 otherwise.
    static int vtipo(ClaseNiif k);
    // A date kind in the opening period prints only that period's movement, once confirmed.
    static bool pidePeriodoInicial(ClaseNiif k, const OpcionesBalance& o);
    static std::optional<FallaFiltro> validar(ClaseNiif k, const OpcionesBalance& o);
    static VentanasBalance ventanas(ClaseNiif k, const OpcionesBalance& o);
    // The options with the values of the kind, and the statement.
    static OpcionesBalance opcionesDe(ClaseNiif k, OpcionesBalance o);
    static SentenciaBalance construir(ClaseNiif k, const OpcionesBalance& o);
};

}  // namespace qor
