#pragma once
// The statements of the voucher screen's list: the vouchers of the working branch, narrowed
// by the period clause and the user's prefixes, and the search by type + prefix + number,
// number, date or concept. Typed text always travels as a parameter; "%" is its only
// wildcard ("_" is searched as itself), and a date search of one or two characters is a day
// of the working period.

#include <QDate>
#include <QString>

#include "platform/db/sql_condition.h"

namespace qor::comprobantes {

// The search choices of cboxBuscar, in order.
enum class BuscarPor { TipoPrefijoNumero = 0, Numero = 1, Fecha = 2, Concepto = 3 };

struct ListaComprobantes {
    int sucursal = 0;             // gsucursal
    QString periodo;              // gperiodo
    int anoFiscal = 0;            // ganofis
    bool soloPeriodoActual = false;  // the period combobox on "Periodo Actual" (gfilperp)
    bool todosLosPeriodos = false;   // GFTODOSPERIODOS = "S": a search ignores the period clause
    db::SqlCondition prefijos;    // the user's prefixes (getFiltroPrefPredeter), or empty
    QString activacion;           // gActivaModuloSQL: " 1=0 and " while the module pre-creates
};

// The list as the screen opens it, ordered by type, prefix and number.
db::SqlCondition consultaComprobantes(const ListaComprobantes& l);

// The date a date search looks for: "7" is day 7 of the working period and fiscal year, else
// a day/month/year date. Raises ConversionError when the text is not a date.
QDate fechaBuscada(const QString& texto, const QString& periodo, int anoFiscal);

// A search: "*" every voucher with only the period clause; any other text the choice's
// condition, with the period clause unless todosLosPeriodos. Raises ConversionError for a
// date that does not parse.
db::SqlCondition busquedaComprobantes(const ListaComprobantes& l, BuscarPor por, const QString& texto);

// The text shown in the title while a search is active.
QString filtroMostrado(BuscarPor por, const QString& texto);

}  // namespace qor::comprobantes
