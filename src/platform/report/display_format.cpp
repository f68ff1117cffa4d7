#include "platform/report/display_format.h"

#include "platform/text/display_format.h"

namespace qor::report {

QString displayText(const db::Value& value, const QString& format)
{
    if (value.isNull()) return {};
    if (!format.isEmpty()) {
        switch (value.type()) {
        case db::Value::Type::Int:
        case db::Value::Type::Double:
        case db::Value::Type::Numeric:
            return text::formatNumber(format, value.asFloat());
        case db::Value::Type::Date:
        case db::Value::Type::Timestamp:
            return text::formatDateTime(format, value.asDateTime());
        case db::Value::Type::Time:
            return text::formatDateTime(format, QDateTime(QDate(1899, 12, 30), value.asTime()));
        default:
            break;
        }
    }
    return value.asString();
}

}  // namespace qor::report
