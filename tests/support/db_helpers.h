#pragma once
// Small readers for assertions over a database.

#include <QString>
#include <QStringList>

namespace qor::db {
class Connection;
}

namespace qor::test {

// The DOCUMENTO texts of LOGAUDI of the log database, oldest first, once the lines waiting in
// the company database are carried there.
QStringList auditLines();
// One value of a one-row query, as text.
QString scalar(db::Connection& c, const QString& sql);
// A commit that touches a row when asked to, so that a lock held by another attachment
// makes the commit itself fail: table CANDADO with its row 1, updated on commit by the
// transactions that set the context variable TOCAR of USER_TRANSACTION to '1'.
void createCommitLock(db::Connection& c);

}  // namespace qor::test
