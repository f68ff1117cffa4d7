#pragma once
// The settings a calculation reads from the database at each run (those the settings cache
// does not keep), all in one statement at the start of the run.

#include <QHash>
#include <QString>
#include <QStringList>

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor {

// Upper-cased key -> trimmed value of the keys that are set; a missing key reads as empty.
QHash<QString, QString> variablesDeCorrida(db::Connection& c, db::Transaction& tr, const QStringList& claves);

}  // namespace qor
