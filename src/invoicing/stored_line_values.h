#pragma once
// The stored values of the lines of a sales invoice recomputed from their stored columns and
// the item's taxes (optionally at a new exchange factor), and its payment rows brought into
// line with its net. Neither recomputes the header's totals: the caller runs them after.
// Each call is one unit of work (joining the caller's open one); a statement still locked
// after its retries raises to the caller and nothing of the call is kept.

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/value.h"

namespace qor::db {
class Query;
}

namespace qor {

class StoredLineValues {
public:
    static void CalcularTotDKdx(const QString& kardexId, double factor);
    static void CalcularTotDKdxFP(const QString& kardexId);
    // The digits after the decimal point of the value's shortest text (2.125: 3; 7: 0).
    static int ContarDecimales(double valor);
    // The elements of a list separated by commas or blanks (comilla quotes an element that
    // holds them) each in single quotes, joined by commas: "01,02" gives "'01','02'", the
    // body of an IN list. A single quote inside an element is doubled.
    static QString RecEncXComillas(const QString& texto, QChar comilla);
    // The rows of a statement on the company connection, open for the caller to read. Values
    // are bound by name (":NOMBRE"), never written into the statement.
    static std::unique_ptr<db::Query> consultar(const QString& sql,
                                                const std::vector<std::pair<QString, db::Value>>& parametros = {});
};

}  // namespace qor
