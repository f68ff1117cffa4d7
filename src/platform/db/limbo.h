#pragma once
// Two-phase commits cut short. A transaction that spans two databases (Transaction::join)
// commits in two phases; when the program dies between them, its parts stay "in limbo" in
// both databases, and every reader of their records fails until they are ended.

#include <QList>

namespace qor::db {

class Connection;

// The transactions of the database left in limbo.
QList<qint64> limboTransactions(Connection& c);

// Ends the limbo transactions of two databases the way the interrupted commits would have.
// `first` is the database a joined transaction commits first (its default connection) and
// `second` the one it took in: a part in limbo in `first` never committed anywhere and is
// rolled back; a part in limbo in `second` is committed when its partner in `first`
// committed, and rolled back otherwise. Answers how many it ended.
int resolveLimbo(Connection& first, Connection& second);

}  // namespace qor::db
