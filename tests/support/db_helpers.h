#pragma once
// Small readers for assertions over a database.

#include <QString>
#include <QStringList>

namespace qor::db {
class Connection;
}

namespace qor::test {

// The DOCUMENTO texts of LOGAUDI of the log database, oldest first.
QStringList auditLines();
// One value of a one-row query, as text.
QString scalar(db::Connection& c, const QString& sql);

}  // namespace qor::test
