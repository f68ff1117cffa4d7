#pragma once
// The statement of the trial balance ("Balance de Comprobación", TfrmRepbalcoFec), built
// headless: the filters in, the SQL text and its bound parameters out. Typed codes are
// always parameters; dates are parsed dates.
//
// Shape: the posted lines of the fiscal year are summed once per posting account (and third
// party or cost centre when the report details them), the opening and the movement windows
// side by side; those sums are then rolled up to the chart rows through PLANCUENTAS_REL
// (every account with each account below it, itself included).
//
//   OpcionesBalance o;  ... filled from the screen ...
//   if (auto falla = TrialBalanceQuery::validar(o)) { message(falla->mensaje); return; }
//   SentenciaBalance s = TrialBalanceQuery::construir(o);
//   q.setSql(s.sql); for (auto& [n, v] : s.parametros) q.bind(n, v); q.open();

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/value.h"

namespace qor {

// The values a trial balance sums: the local ledger (VALORTRA), the NIIF ledger (VALORTRA +
// VALORTRANIIF), or the NIIF adjustments balance (the local value as opening balance, the
// NIIF adjustments as debits and credits).
enum class ValoresBalance { Local, Niif, Ajustes };

struct OpcionesBalance {
    ValoresBalance valores = ValoresBalance::Local;
    bool noMostrarLocal = false;  // NIIF: "No Mostrar Valor Local", the adjustments alone
    bool todasSucursales = false; // NIIF: "Incluir todas las sucursales", no branch condition
    // The account rows of the detail by third party count only lines with a third party of
    // the range (the local ledger); otherwise only a range typed restricts them.
    bool terceroEnCuentas = true;
    bool porFechas = false;       // "FECHAS" mode; otherwise periods
    QDate fechaIni, fechaFin;     // date mode
    int periodoIni = 0;           // period mode: 0 "00" ... 13 "13"
    int periodoFin = 0;
    QString periodoActual;        // the working period "00" to "13"
    int anoFiscal = 0;
    int sucursalActual = 0;       // SUCID of the working branch
    bool areaPorLinea = false;    // GAREAADMMULNIVEL: the area of a line is its own
    QString ctaIni;
    QString ctaFin = QStringLiteral("ZZ");
    int digitos = 16;
    bool conTerceros = false;
    QString terIni;
    QString terFin = QStringLiteral("ZZ");
    bool sucursales = false;
    QString sucIni;
    QString sucFin = QStringLiteral("ZZ");
    bool areas = false;
    QString areaIni;
    QString areaFin = QStringLiteral("ZZ");
    bool centros = false;
    QString cenIni;
    QString cenFin = QStringLiteral("ZZ");
    bool ordenAlfabetico = false;
    bool saldosDif = false;       // "Solo saldos diferentes a su naturaleza"
    bool auxSinMov = false;       // "Imprimir Auxiliares sin Movimiento"
    bool terSaldo = false;        // "Solo terceros con saldo"
    bool sinCeros = false;        // "No Mostrar cuentas saldo cero"
    bool mostrarCentros = false;  // "Mostrar Centros de Costos"
    bool fiscal = false;          // "Informe Fiscal"
    bool noIncCierre = false;     // "No Incluir Periodo de Cierre"
};

// The voucher headers of one window: dated from the first day to the last day given
// (both included), with a period between two (empty: any) and none of the excluded ones.
struct VentanaComprobantes {
    QDate desde;
    QDate hasta;
    QString periodoDesde;
    QString periodoHasta;
    QStringList periodosFuera;
};

struct VentanasBalance {
    VentanaComprobantes apertura;
    VentanaComprobantes movimiento;
};

// Which statement the options give, tested in this order.
enum class FormaBalance { Naturaleza, Centros, Terceros, Simple };

struct SentenciaBalance {
    QString sql;
    std::vector<std::pair<QString, db::Value>> parametros;
    FormaBalance forma = FormaBalance::Simple;
};

// A refused filter: the message and the control that takes the focus (empty: none).
struct FallaFiltro {
    QString mensaje;
    QString control;
};

class TrialBalanceQuery {
public:
    // Date mode while the working period is "00" or "13": only that period's movement is
    // printed, after the user confirms this text.
    static bool pidePeriodoEspecial(const OpcionesBalance& o);
    static QString preguntaPeriodoEspecial(const OpcionesBalance& o);

    // The checks of the filters that need no database (the dates are checked on the screen).
    static std::optional<FallaFiltro> validar(const OpcionesBalance& o);
    // The opening and movement windows of the options.
    static VentanasBalance ventanas(const OpcionesBalance& o);
    static FormaBalance forma(const OpcionesBalance& o);
    static SentenciaBalance construir(const OpcionesBalance& o);
    // The statement over windows worked out elsewhere (the NIIF kinds). The two windows may
    // overlap: a voucher counts in each window it falls in.
    static SentenciaBalance construir(const OpcionesBalance& o, const VentanasBalance& v);

    // The same rows in two steps (TrialBalanceWindows runs them): each window's sums stored in
    // BALANCEVENTANA under the run `corrida` (n: 1 the opening, 2 the movement), then the
    // statement that reads them instead of the lines, with the same columns and order.
    static SentenciaBalance guardarVentana(const OpcionesBalance& o, const VentanasBalance& v, int n, qint64 corrida);
    static SentenciaBalance sobreVentanas(const OpcionesBalance& o, qint64 corrida);
};

}  // namespace qor
