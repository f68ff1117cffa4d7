#pragma once
// How the callers of the posting services tell apart the errors a posting raises: by the
// Firebird codes the database error carries, and by the words of its message (the names
// of the index or constraint it violated) where the codes cannot say more.

#include <QString>
#include <exception>

namespace qor::asiento {

// The error's text: Firebird's message for a database error, else what() (UTF-8).
QString textoError(const std::exception& e);
// A unique index or key refused a duplicate (codes 335544349 and 335544665; an error that
// carries no codes: "UNIQUE INDEX" or "UNIQUE KEY" in its text).
bool esDuplicado(const std::exception& e);
// A duplicate refused by the unique index (or key) of that name.
bool duplicaIndice(const std::exception& e, const QString& indice);
// The check constraint of that name refused the row (code 335544558, the name in the text).
bool violaRestriccion(const std::exception& e, const QString& restriccion);

}  // namespace qor::asiento
