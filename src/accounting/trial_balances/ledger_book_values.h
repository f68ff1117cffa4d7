#pragma once
// What the layouts and the sheet of the general ledger and balances book ask by name
// (vperiodo, vnomcuenta, vsucursal, vareas, the totals...), answered from the filters, the
// row being printed and the totals over the auxiliary accounts of the ranges.

#include <QString>
#include <optional>

#include "accounting/trial_balances/ledger_book_query.h"
#include "platform/db/value.h"

namespace qor::data {
class RecordSource;
}

namespace qor {

struct TotalesMayor {
    double saldoAnt = 0;
    double debito = 0;
    double credito = 0;
    double antSalDb = 0;
    double antSalCr = 0;
};

struct OpcionesImpresionMayor {
    bool libroOficial = false;  // "Libro Oficial": no company block in the page header
    bool sinMayores = false;    // "Sin cuentas Mayores": only the rows of the chosen level
};

class VariablesMayor {
public:
    VariablesMayor(OpcionesMayor o, OpcionesImpresionMayor impresion, int anoFiscal)
        : o_(std::move(o)), imp_(impresion), ano_(anoFiscal)
    {
    }
    // The totals of the totals statement (its one row), for the summary.
    void leerTotales(const data::RecordSource& fila);

    std::optional<db::Value> valor(const QString& nombre, const data::RecordSource* filas) const;

    QString periodo() const;
    QString sucursal() const;
    QString areas() const;
    // The name of a row, after three blanks for an auxiliary account.
    static QString nomCuenta(const QString& codigo, const QString& nombre);
    // A row the layout and the sheet print: every row, or with "Sin cuentas Mayores" only
    // those of the chosen level.
    bool seImprime(const QString& codigo) const;

    const OpcionesMayor& opciones() const { return o_; }

private:
    OpcionesMayor o_;
    OpcionesImpresionMayor imp_;
    int ano_ = 0;
    TotalesMayor t_;
};

}  // namespace qor
