#pragma once
// Runs a schema script quickly: its statements share one transaction, committed only where
// Firebird needs it (a statement that reads or writes rows must see the tables, columns
// and triggers that the definitions before it created, so the work is committed each time
// the script passes from definitions to data statements and back).

#include <QString>
#include <functional>

namespace qor::db {
class Connection;
class DbError;
struct ScriptStatement;
}  // namespace qor::db

namespace qor {

// True for statements that change the database's structure (CREATE, ALTER, DROP, ...).
bool isDefinitionStatement(const QString& sql);

// Runs the script. A failed statement is passed to the handler: true goes on with the next
// statement in the same transaction (Firebird undoes the failed statement alone), false or
// no handler rolls the open work back and rethrows.
void runBatchedScript(db::Connection& connection, const QString& script,
                      const std::function<bool(const db::ScriptStatement&, const db::DbError&)>& onError = {});

// The text of a script carried inside the program (":/schema/..."); a missing one is an error.
QString readSchemaResource(const QString& path);

}  // namespace qor
