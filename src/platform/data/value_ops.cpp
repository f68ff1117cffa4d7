#include "platform/data/value_ops.h"

#include <cmath>

#include "platform/text/display_format.h"

namespace qor::data {

namespace {

int sign(double d)
{
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

template <typename T>
int cmp(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool isTemporal(db::Value::Type t)
{
    return t == db::Value::Type::Date || t == db::Value::Type::Timestamp || t == db::Value::Type::Time;
}

}  // namespace

int compareValues(const db::Value& a, const db::Value& b, bool caseInsensitive)
{
    using T = db::Value::Type;
    const T ta = a.type(), tb = b.type();
    if (ta == T::Null || tb == T::Null) return (ta == T::Null ? 0 : 1) - (tb == T::Null ? 0 : 1);
    if (ta == T::Int && tb == T::Int) return cmp(a.asLargeInt(), b.asLargeInt());
    if (a.isNumber() && b.isNumber()) return sign(a.asFloat() - b.asFloat());
    if (ta == T::Text || tb == T::Text)
        return a.asString().compare(b.asString(), caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive);
    if (ta == T::Time && tb == T::Time) return cmp(a.asTime(), b.asTime());
    if (isTemporal(ta) && isTemporal(tb)) return cmp(a.asDateTime(), b.asDateTime());
    if (ta == T::Bool && tb == T::Bool) return cmp(a.asBoolean(), b.asBoolean());
    if (ta == T::Blob && tb == T::Blob) return cmp(a.asBytes(), b.asBytes());
    return sign(a.asFloat() - b.asFloat());
}

bool locateMatches(const db::Value& fieldValue, const FieldDef& f, const db::Value& wanted,
                   bool caseInsensitive, bool partialKey)
{
    if (wanted.isNull()) return fieldValue.isNull();
    if (fieldValue.isNull()) return false;
    if (f.isText() || fieldValue.isText()) {
        const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const QString have = fieldValue.asString();
        const QString want = wanted.asString();
        return partialKey ? have.startsWith(want, cs) : have.compare(want, cs) == 0;
    }
    db::Value w;
    try {
        w = coerceToField(wanted, f);
    } catch (const std::exception&) {
        return false;  // a text that is no value of the field's type matches no row
    }
    return !w.isNull() && compareValues(fieldValue, w) == 0;
}

QString displayText(const db::Value& v, const FieldDef& f)
{
    if (v.isNull()) return {};
    switch (f.type) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::BCD:
        if (f.displayFormat.isEmpty()) return v.asString();
        return text::formatNumber(f.displayFormat, v.asFloat());
    case FieldType::Date:
        return text::formatDateTime(f.displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : f.displayFormat,
                                    QDateTime(v.asDate(), QTime(0, 0)));
    case FieldType::Time:
        return text::formatDateTime(f.displayFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : f.displayFormat,
                                    QDateTime(QDate(2000, 1, 1), v.asTime()));
    case FieldType::DateTime:
    case FieldType::TimeStamp:
        if (f.displayFormat.isEmpty()) return v.asString();
        return text::formatDateTime(f.displayFormat, v.asDateTime());
    case FieldType::Boolean:
        return v.asBoolean() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    default:
        return v.asString();
    }
}

}  // namespace qor::data
