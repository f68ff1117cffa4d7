#pragma once
// A comma list of a setting ("01,02,", "'1105','1305'") as a bound condition on one
// column: " AND column IN (:STEM_0, :STEM_1)", or NOT IN; conditions joined in one
// statement take different stems. Each value is a parameter, so a value
// holding a quote is only a value. Blank entries are skipped; an empty list gives an empty
// condition (no restriction).
//
//   db::SqlCondition f = condicionLista("DOC", "d.CODPREFIJO", SettingsStore::LeeVar("GPREFIJOSDOC_SP"));
//   db::Query q(conn, "SELECT ... WHERE d.TERID = :TERID" + f.text);
//   f.bindTo(q);

#include <QString>
#include <QStringList>

#include "platform/db/sql_condition.h"

namespace qor {

struct OpcionesLista {
    bool excluir = false;         // NOT IN: the column is none of the values
    bool quitarComillas = false;  // "'1105'" is the value 1105
};

// The values of the list, in order, trimmed (and unquoted when asked); blanks left out.
QStringList valoresLista(const QString& lista, bool quitarComillas = false);

db::SqlCondition condicionLista(const QString& stem, const QString& columna, const QString& lista,
                                OpcionesLista opciones = {});

}  // namespace qor
