#pragma once
// What the layouts and the sheet of the trial balance ask of the screen by name (vnomemp,
// vperiodo, vsucursal, vdigit, vcodigo, vtertel...), answered from the filters and from the
// row being printed, and the totals of the one level the summary adds.
//
//   VariablesBalance vars{opciones, textos};
//   report.setValueCallback([&](const QString& n) { return vars.valor(n, &filas); });

#include <QString>
#include <optional>

#include "accounting/trial_balances/trial_balance_query.h"
#include "platform/db/value.h"

namespace qor::data {
class RecordSource;
}

namespace qor {

// The filters as the screen shows them, beside their parsed form.
struct TextosBalance {
    QString fechaIni;      // as typed
    QString fechaFin;
    QString digitos;       // "Digitos" as typed
    QString titulo;        // "Titulo"
    bool mostrarNit = false;
    // the NIIF screen: its kind's title, the column titles of the adjustments and opening
    // balances (vtipo 1), "Imprimir con Conceptos Niif", and the opening balance's caption
    bool niif = false;
    QString tituloNiif;
    int vtipo = 0;
    bool conConceptos = false;
    bool apertura = false;
};

// The sums of the totals row.
struct TotalesBalance {
    double saldoAnt = 0;
    double debito = 0;
    double credito = 0;
    double nuevoSaldo = 0;
    void sumar(double saldo, double db, double cr, double nuevo)
    {
        saldoAnt += saldo;
        debito += db;
        credito += cr;
        nuevoSaldo += nuevo;
    }
};

class VariablesBalance {
public:
    VariablesBalance(OpcionesBalance opciones, TextosBalance textos)
        : o_(std::move(opciones)), t_(std::move(textos))
    {
    }

    // The value of a variable (names compared exactly), reading the current row of filas
    // for the row variables; nullopt for a name that is not the report's.
    std::optional<db::Value> valor(const QString& nombre, const data::RecordSource* filas) const;

    // The code length of the level the totals add: "Digitos" when even or "1", else one less.
    static int vdigit(int digitos, const QString& texto);
    int vdigit() const { return vdigit(o_.digitos, t_.digitos); }
    // A row that the totals add: one of the level of vdigit (up to 6), else an auxiliary
    // account row that is not the detail of a third party or centre.
    static bool sumaEnTotales(const QString& codigo, const QString& nomter, int vdigit);
    // The totals of the rows of that level; the position of filas is kept.
    TotalesBalance totales(data::RecordSource& filas) const;

    QString periodo() const;
    QString sucursal() const;
    QString areas() const;
    QString centros() const;
    QString titulo() const;

    // An amount as the text layouts show it: "###,###,###,##0.00" right-aligned in 18.
    static QString importe(double valor);

private:
    OpcionesBalance o_;
    TextosBalance t_;
};

// A field of the current row by name (case-insensitive); NULL when the row has none.
db::Value campoFila(const data::RecordSource& filas, const QString& nombre);

}  // namespace qor
