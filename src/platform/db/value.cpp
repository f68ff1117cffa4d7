#include "platform/db/value.h"

#include <cmath>

namespace qor::db {

namespace {
const std::int64_t kPow10[19] = {1LL,
                                 10LL,
                                 100LL,
                                 1000LL,
                                 10000LL,
                                 100000LL,
                                 1000000LL,
                                 10000000LL,
                                 100000000LL,
                                 1000000000LL,
                                 10000000000LL,
                                 100000000000LL,
                                 1000000000000LL,
                                 10000000000000LL,
                                 100000000000000LL,
                                 1000000000000000LL,
                                 10000000000000000LL,
                                 100000000000000000LL,
                                 1000000000000000000LL};

QDate parseDate(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd.MM.yyyy", "MM/dd/yyyy"}) {
        QDate d = QDate::fromString(t.left(10).trimmed(), QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return QDate::fromString(t, Qt::ISODate);
}

QDateTime parseDateTime(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy H:mm:ss", "yyyy-MM-dd HH:mm:ss",
                          "yyyy-MM-ddTHH:mm:ss", "dd/MM/yyyy HH:mm"}) {
        QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    const QDate d = parseDate(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}
}  // namespace

double Numeric::toDouble() const
{
    return double(raw) / double(kPow10[scale]);
}

QString Numeric::toString() const
{
    if (scale == 0) return QString::number(raw);
    const bool neg = raw < 0;
    // work on the magnitude as unsigned to survive INT64_MIN
    const std::uint64_t mag = neg ? std::uint64_t(0) - std::uint64_t(raw) : std::uint64_t(raw);
    const std::uint64_t p = std::uint64_t(kPow10[scale]);
    QString frac = QString::number(mag % p).rightJustified(scale, QLatin1Char('0'));
    return QStringLiteral("%1%2.%3")
        .arg(neg ? QStringLiteral("-") : QString())
        .arg(mag / p)
        .arg(frac);
}

bool Numeric::operator==(const Numeric& o) const
{
    if (scale == o.scale) return raw == o.raw;
    // compare at the larger scale
    const Numeric& a = scale > o.scale ? *this : o;
    const Numeric& b = scale > o.scale ? o : *this;
    const int diff = a.scale - b.scale;
    return __int128(b.raw) * kPow10[diff] == __int128(a.raw);
}

QString formatFloat(double v)
{
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (v == 0) return QStringLiteral("0");
    const double a = std::fabs(v);
    if (a >= 1e15 || a < 1e-5) return QString::number(v, 'g', 15).toUpper();
    QString s = QString::number(v, 'g', 15);
    if (s.contains(QLatin1Char('e'))) s = QString::number(v, 'f', 15);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s;
}

Value Value::fromVariant(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Bool: return Value(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: return Value(v.toLongLong());
    case QMetaType::ULongLong: return Value(qint64(v.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return Value(v.toDouble());
    case QMetaType::QDate: return Value(v.toDate());
    case QMetaType::QTime: return Value(v.toTime());
    case QMetaType::QDateTime: return Value(v.toDateTime());
    case QMetaType::QByteArray: return Value(v.toByteArray());
    default: break;
    }
    return Value(v.toString());
}

QVariant Value::toVariant() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Bool: return std::get<bool>(v_);
    case Type::Int: return qlonglong(std::get<std::int64_t>(v_));
    case Type::Double: return std::get<double>(v_);
    case Type::Numeric: return std::get<Numeric>(v_).toDouble();
    case Type::Text: return std::get<QString>(v_);
    case Type::Date: return std::get<QDate>(v_);
    case Type::Time: return std::get<QTime>(v_);
    case Type::Timestamp: return std::get<QDateTime>(v_);
    case Type::Blob: return std::get<QByteArray>(v_);
    }
    return {};
}

bool Value::isNumber() const
{
    const Type t = type();
    return t == Type::Int || t == Type::Double || t == Type::Numeric;
}

QString Value::asString() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Bool: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Int: return QString::number(std::get<std::int64_t>(v_));
    case Type::Double: return formatFloat(std::get<double>(v_));
    case Type::Numeric: return formatFloat(std::get<Numeric>(v_).toDouble());
    case Type::Text: return std::get<QString>(v_);
    case Type::Date: return std::get<QDate>(v_).toString(QStringLiteral("dd/MM/yyyy"));
    case Type::Time: return std::get<QTime>(v_).toString(QStringLiteral("HH:mm:ss"));
    case Type::Timestamp: {
        const QDateTime& d = std::get<QDateTime>(v_);
        if (d.time() == QTime(0, 0)) return d.date().toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case Type::Blob: return QString::fromUtf8(std::get<QByteArray>(v_));
    }
    return {};
}

double Value::asFloat() const
{
    switch (type()) {
    case Type::Null: return 0;
    case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
    case Type::Int: return double(std::get<std::int64_t>(v_));
    case Type::Double: return std::get<double>(v_);
    case Type::Numeric: return std::get<Numeric>(v_).toDouble();
    case Type::Text: {
        const QString t = std::get<QString>(v_).trimmed();
        if (t.isEmpty()) return 0;
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok ? d : 0;
    }
    case Type::Date: return double(QDate(1899, 12, 30).daysTo(std::get<QDate>(v_)));
    case Type::Time: return std::get<QTime>(v_).msecsSinceStartOfDay() / 86400000.0;
    case Type::Timestamp: {
        const QDateTime& d = std::get<QDateTime>(v_);
        return double(QDate(1899, 12, 30).daysTo(d.date())) +
               d.time().msecsSinceStartOfDay() / 86400000.0;
    }
    case Type::Blob: return 0;
    }
    return 0;
}

std::int64_t Value::asLargeInt() const
{
    switch (type()) {
    case Type::Int: return std::get<std::int64_t>(v_);
    case Type::Text: {
        const QString t = std::get<QString>(v_).trimmed();
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        if (ok) return n;
        const double d = t.toDouble(&ok);
        return ok ? std::int64_t(std::llround(d)) : 0;
    }
    case Type::Null:
    case Type::Blob: return 0;
    default: return std::int64_t(std::llround(asFloat()));
    }
}

bool Value::asBoolean() const
{
    switch (type()) {
    case Type::Null: return false;
    case Type::Bool: return std::get<bool>(v_);
    case Type::Text: {
        const QString t = std::get<QString>(v_).trimmed().toUpper();
        return t == QLatin1String("S") || t == QLatin1String("TRUE") || t == QLatin1String("1") ||
               t == QLatin1String("T");
    }
    default: return asFloat() != 0;
    }
}

QDate Value::asDate() const
{
    switch (type()) {
    case Type::Date: return std::get<QDate>(v_);
    case Type::Timestamp: return std::get<QDateTime>(v_).date();
    case Type::Text: return parseDate(std::get<QString>(v_));
    default: return {};
    }
}

QTime Value::asTime() const
{
    switch (type()) {
    case Type::Time: return std::get<QTime>(v_);
    case Type::Timestamp: return std::get<QDateTime>(v_).time();
    case Type::Text: {
        const QString t = std::get<QString>(v_).trimmed();
        QTime r = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
        return r.isValid() ? r : QTime::fromString(t, QStringLiteral("HH:mm"));
    }
    default: return {};
    }
}

QDateTime Value::asDateTime() const
{
    switch (type()) {
    case Type::Timestamp: return std::get<QDateTime>(v_);
    case Type::Date: return QDateTime(std::get<QDate>(v_), QTime(0, 0));
    case Type::Text: return parseDateTime(std::get<QString>(v_));
    default: return {};
    }
}

QByteArray Value::asBytes() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Blob: return std::get<QByteArray>(v_);
    default: return asString().toUtf8();
    }
}

Numeric Value::asNumeric() const
{
    if (type() == Type::Numeric) return std::get<Numeric>(v_);
    if (type() == Type::Int) return Numeric{std::get<std::int64_t>(v_), 0};
    return Numeric{std::llround(asFloat() * 10000), 4};
}

bool Value::operator==(const Value& o) const
{
    return v_ == o.v_;
}

}  // namespace qor::db
