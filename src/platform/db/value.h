#pragma once
// A database value: NULL, boolean, integer, double, exact NUMERIC, text, date, time,
// timestamp or blob. Conversions follow the lenient rules the business code expects of
// a field: a NULL reads as 0, "" or an invalid date.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <cstdint>
#include <variant>

namespace qor::db {

// Exact decimal as stored by NUMERIC/DECIMAL columns: value = raw / 10^scale.
struct Numeric {
    std::int64_t raw = 0;
    int scale = 0;  // digits after the decimal point, 0..18
    double toDouble() const;
    QString toString() const;  // exact text, "." as separator, all scale digits
    bool operator==(const Numeric& o) const;
};

class Value {
public:
    enum class Type { Null, Bool, Int, Double, Numeric, Text, Date, Time, Timestamp, Blob };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(std::int64_t(v)) {}
    Value(long v) : v_(std::int64_t(v)) {}
    Value(long long v) : v_(std::int64_t(v)) {}
    Value(double v) : v_(v) {}
    Value(Numeric v) : v_(v) {}
    Value(const QString& v) : v_(v) {}
    Value(const char* utf8) : v_(QString::fromUtf8(utf8)) {}
    Value(QDate v) : v_(v) {}
    Value(QTime v) : v_(v) {}
    Value(const QDateTime& v) : v_(v) {}
    Value(const QByteArray& blob) : v_(blob) {}

    static Value fromVariant(const QVariant& v);
    QVariant toVariant() const;

    Type type() const { return Type(v_.index()); }
    bool isNull() const { return v_.index() == 0; }
    bool isText() const { return type() == Type::Text; }
    bool isNumber() const;

    // Lenient readers, as a field's AsString / AsFloat / AsInteger.
    QString asString() const;
    double asFloat() const;
    std::int64_t asLargeInt() const;
    int asInteger() const { return int(asLargeInt()); }
    bool asBoolean() const;
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    Numeric asNumeric() const;  // valid only for Numeric and Int values

    // Strict equality: same type and same content (NULL equals NULL).
    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

private:
    std::variant<std::monostate, bool, std::int64_t, double, Numeric, QString, QDate, QTime,
                 QDateTime, QByteArray>
        v_;
};

// The number as the workstation writes it: up to 15 significant digits, "." as the
// decimal separator, no trailing zeros, no exponent for ordinary magnitudes.
QString formatFloat(double v);

}  // namespace qor::db
