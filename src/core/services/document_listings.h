#pragma once
// The listings of the document screens and the filter fields they keep: gfilper (branch,
// document code, period and prefix conditions) and, on the screens that keep the period
// apart, gfilperp (the period condition). When the branch, the period or the company
// changes, the main window rebuilds the filter of every open document screen for the
// current branch and period and has the screen reload its listing, of at most the first
// 50 rows unless the screen says otherwise.
//
// Each document screen registers its listing under its class name when it is built:
//
//   ListadosDocumentos::registrar(QStringLiteral("TCompras"), {
//       .titulo = QStringLiteral("Compras"),
//       .filtro = [] { return ListadosDocumentos::porDocumento(QStringLiteral("FC"), true); },
//       .columnas = QStringLiteral("k.*,t.nit,t.nombre"),
//       .origen = QStringLiteral("FROM Kardex k, terceros t WHERE k.cliente=t.terid AND "),
//       .recargar = [this](const FiltroDocumentos& f, const db::SqlCondition& sql) { ... },
//   });
//
// and removes it (quitar) when it is destroyed. Values travel as parameters.

#include <QString>
#include <functional>

#include "platform/db/sql_condition.h"

namespace qor {

struct FiltroDocumentos {
    db::SqlCondition gfilper;
    db::SqlCondition gfilperp;  // empty on the screens that keep the period inside gfilper
};

struct ListadoDocumentos {
    QString titulo;  // lbltitulo
    // The screen's filter fields for the current branch and period.
    std::function<FiltroDocumentos()> filtro;
    QString columnas;  // what the listing reads, without SELECT
    QString origen;    // FROM ... WHERE ..., ending where the filter goes
    QString orden = QStringLiteral(" ORDER BY codprefijo,numero");
    int primeras = 50;  // the rows read; 0 reads them all
    // The screen's own steps with the rebuilt filter and statement: it keeps the filter
    // fields, sets its title and first search column, reloads its dataset with the
    // statement, re-applies its period choice and, when maximised, takes the focus. A
    // failure leaves the screen as it was at that moment.
    std::function<void(const FiltroDocumentos&, const db::SqlCondition& sentencia)> recargar;
};

class ListadosDocumentos {
public:
    static void registrar(const QString& clase, ListadoDocumentos listado);
    static void quitar(const QString& clase);
    // The listing the screen registered, or null (a screen not built or not open).
    static const ListadoDocumentos* de(const QString& clase);

    // "SELECT [FIRST n] " + columns + " " + origin + gfilper + gfilperp + order, with the
    // filter's parameters.
    static db::SqlCondition sentencia(const ListadoDocumentos& listado, const FiltroDocumentos& filtro);

    // The filter of most document screens: the current branch, the document code (none
    // when empty), the current period (in gfilperp when the screen keeps it apart) and the
    // user's prefixes (getFiltroPrefPredeter); columns qualified by the alias when given.
    static FiltroDocumentos porDocumento(const QString& codcomp, bool periodoAparte, const QString& alias = {},
                                         bool conPrefijos = true);
};

}  // namespace qor
