#pragma once
// The causes of engine errors that a user can act on, told in plain Spanish: a character the
// database's character set does not hold, a value longer than its column, a database file that
// is missing or is no database, a server that cannot be reached or does not answer. They are
// recognised by Firebird's error codes, never by its English text.

#include <QString>
#include <QStringList>
#include <vector>

namespace qor::db {

// One error code of a status vector with the arguments that follow it.
struct EngineStatusItem {
    long code = 0;
    QStringList texts;          // string arguments, in order
    std::vector<long> numbers;  // number arguments, in order
    int osError = 0;            // the operating system's error number, when one came
};

// The Spanish text of the cause, or empty when the codes name none of these causes.
QString plainEngineMessage(const std::vector<EngineStatusItem>& status);

}  // namespace qor::db
