#pragma once
// The statements of the general ledger and balances book ("Mayor y Balances",
// TfrmRepmaybal), built headless: per account of the chart, the balance before a period,
// the period's debits and credits and the new balance. The lines of the periods up to the
// chosen one are summed once per posting account, then rolled up to the chart rows through
// PLANCUENTAS_REL. The six range texts are bound parameters.

#include <QString>
#include <utility>
#include <vector>

#include "platform/db/value.h"

namespace qor {

struct OpcionesMayor {
    QString ctaIni;
    QString ctaFin = QStringLiteral("ZZ");
    int periodo = 0;          // 0 "00" ... 13 "13"
    int digitos = 4;          // "Numero de Digitos": 1, 2, 4 or 6
    bool detalle = false;     // "Detalle Debito/Credito en Saldos"
    bool sucursales = false;
    QString sucIni;
    QString sucFin = QStringLiteral("ZZ");
    bool areas = false;
    QString areaIni;
    QString areaFin = QStringLiteral("ZZ");
    bool areaPorLinea = false;  // GAREAADMMULNIVEL
};

struct SentenciaMayor {
    QString sql;
    std::vector<std::pair<QString, db::Value>> parametros;
};

class LedgerBookQuery {
public:
    // One row per listed account: PUCID, CODIGO, NOMBRE, SALDOANT, TOTALDB, TOTALCR,
    // NUEVOSALDO (and SALDB, SALCR, ANTSALDB, ANTSALCR in the detail form), in code order.
    static SentenciaMayor principal(const OpcionesMayor& o);
    // One row: the sums over the auxiliary accounts of the ranges, whatever the level.
    static SentenciaMayor totales(const OpcionesMayor& o);
};

}  // namespace qor
