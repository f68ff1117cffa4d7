#pragma once
// Settings (VARIOS) read and written inside the upgrade's own transactions.

#include <QString>

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor {

QString readSettingIn(db::Connection& c, db::Transaction& tr, const QString& key);
void writeSettingIn(db::Connection& c, db::Transaction& tr, const QString& key, const QString& value);

}  // namespace qor
