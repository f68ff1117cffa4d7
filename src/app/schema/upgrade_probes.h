#pragma once
// What the guarded steps of the structure upgrade ask the database catalogue before they
// act, each inside the step's own transaction (the catalogue seen there is the one the
// step's statements change).

#include <QString>

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor {

bool tableExists(db::Connection& c, db::Transaction& tr, const QString& table);
bool columnExists(db::Connection& c, db::Transaction& tr, const QString& table, const QString& column);
// The declared length in characters of a text column; -1 when the column does not exist.
int columnLength(db::Connection& c, db::Transaction& tr, const QString& table, const QString& column);
bool indexExists(db::Connection& c, db::Transaction& tr, const QString& index);
bool indexInactive(db::Connection& c, db::Transaction& tr, const QString& index);

}  // namespace qor
