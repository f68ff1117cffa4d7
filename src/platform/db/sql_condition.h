#pragma once
// A piece of WHERE clause built by a service for another's statement, with its values
// kept apart as parameters, so that data never becomes SQL text.
//
//   SqlCondition f = Permissions::getFiltroPrefPredeter("K");
//   Query q(conn, "SELECT ... WHERE K.FECHA > :DESDE" + f.text);
//   f.bindTo(q);

#include <QString>
#include <utility>
#include <vector>

#include "platform/db/value.h"

namespace qor::db {

class Query;

struct SqlCondition {
    QString text;
    std::vector<std::pair<QString, Value>> params;

    bool isEmpty() const { return text.trimmed().isEmpty(); }
    // Adds a parameter under a name not used yet in this condition and returns ":NAME".
    QString add(const QString& stem, const Value& v);
    void bindTo(Query& q) const;
};

}  // namespace qor::db
