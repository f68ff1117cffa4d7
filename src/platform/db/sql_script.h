#pragma once
// Scripts of several statements, as the schema files under schema/ are written: statements
// end with ";" or with the terminator chosen by "SET TERM x ;" (for PSQL bodies), and
// "--" and "/* */" comments are allowed between them.

#include <QString>
#include <functional>
#include <vector>

namespace qor::db {

class Connection;

struct ScriptStatement {
    QString sql;
    int line = 0;  // line of the script where the statement starts
};

std::vector<ScriptStatement> splitSqlScript(const QString& script);

// Runs each statement of the script in its own transaction, committed at once, with the
// parameter check off. The handler, when given, decides on a failed statement: true goes on
// with the next statement, false (or no handler) stops by rethrowing the error.
void runSqlScript(Connection& connection, const QString& script,
                  const std::function<bool(const ScriptStatement&, const class DbError&)>& onError = {});

}  // namespace qor::db
