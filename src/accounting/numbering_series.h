#pragma once
// The numbering series of the current branch as the numbering screen lists them: the
// series of the document codes a menu asks for (all when none), optionally narrowed to those
// whose type or prefix begins with a text. Codes and texts travel as parameters.

#include <QString>
#include <QStringList>

namespace qor::data {
class Dataset;
}

namespace qor {

// The codes of a menu's list ("FV,DV,RS"): two characters after each comma, blanks dropped.
QStringList codigosDeLista(const QString& lista);

// Reopens the dataset on the series of the branch whose CODCOMP is one of the codes (every
// code when the list is empty); with a search column (CODCOMP or CODPREFIJO) and a text
// other than "*", only those whose column, upper-cased, begins with the text ("%" a
// wildcard), ordered by that column.
void abrirSeries(data::Dataset& ds, int sucid, const QStringList& codigos, const QString& columna = {},
                 const QString& texto = {});

}  // namespace qor
