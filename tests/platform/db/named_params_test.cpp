#include <gtest/gtest.h>

#include "platform/db/named_params.h"

using qor::db::parseNamedParams;

TEST(NamedParams, MarkersOutsideLiteralsAndComments)
{
    struct Case {
        const char* sql;
        const char* expected;
        std::vector<QString> names;
    };
    const std::vector<Case> cases = {
        {"SELECT * FROM T WHERE A = :a AND B = :B_1", "SELECT * FROM T WHERE A = ? AND B = ?", {"A", "B_1"}},
        {"UPDATE T SET X = :X WHERE Y = :X", "UPDATE T SET X = ? WHERE Y = ?", {"X", "X"}},
        {"SELECT ':NO' FROM T WHERE A = :SI", "SELECT ':NO' FROM T WHERE A = ?", {"SI"}},
        {"SELECT 'it''s :NO' FROM T", "SELECT 'it''s :NO' FROM T", {}},
        {"SELECT \":NO\" FROM T -- :NO\nWHERE A=:SI /* :NO */", "SELECT \":NO\" FROM T -- :NO\nWHERE A=? /* :NO */", {"SI"}},
        {"SELECT * FROM T WHERE A = ? AND B = :B", "SELECT * FROM T WHERE A = ? AND B = ?", {"", "B"}},
        {"SELECT CAST('12:30' AS TIME) FROM RDB$DATABASE", "SELECT CAST('12:30' AS TIME) FROM RDB$DATABASE", {}},
        {"SELECT 1 FROM T WHERE A = :Año", "SELECT 1 FROM T WHERE A = ?", {"AÑO"}},
    };
    for (const Case& c : cases) {
        const auto r = parseNamedParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(r.sql, QString::fromUtf8(c.expected)) << c.sql;
        EXPECT_EQ(r.names, c.names) << c.sql;
    }
}
