#pragma once
// The record of deleted sales lines: a line is copied to DEKARDEXEL (with its DEKARDEXSELF
// observation and serials into DEKARDEXELSELF) before it is deleted, with the reason, the
// user who authorised the deletion and the one who made it. The copy runs in the caller's
// unit, so it is kept exactly when the deletion is.
//
// The least copy the deletion of a line needs; the kardex services extend it.

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

// Copies the line inside tr. Reason "00" when empty; the deleting user is the login name
// when empty. True when the line was copied (nothing to do for an empty id); a database
// error reaches the caller.
bool copiarAlDkdxEl(db::Transaction& tr, const QString& dekardexId, const QString& motivo,
                    const QString& usuarioAut, const QString& usuario);

}  // namespace qor
