#include "platform/data/value_ops.h"

#include <cmath>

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

QString formatNumber(double v, const QString& format)
{
    if (format.isEmpty()) return db::formatFloat(v);
    // sections: positive;negative;zero
    const QStringList sections = format.split(QLatin1Char(';'));
    QString fmt = sections.value(0);
    bool negSection = false;
    if (v < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        fmt = sections[1];
        negSection = true;
    } else if (v == 0 && sections.size() > 2 && !sections[2].isEmpty()) {
        fmt = sections[2];
    }
    // the digit pattern is the run of '#', '0', ',' and '.'; the rest are literals
    int start = -1, end = -1;
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt[i];
        if (c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (start < 0) start = i;
            end = i + 1;
        } else if (start >= 0) {
            break;
        }
    }
    if (start < 0) return fmt;
    const QString prefix = fmt.left(start).remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    const QString suffix = fmt.mid(end).remove(QLatin1Char('"')).remove(QLatin1Char('\''));
    const QString pattern = fmt.mid(start, end - start);
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    const bool group = intPart.contains(QLatin1Char(','));
    const int minInt = int(intPart.count(QLatin1Char('0')));
    const int minFrac = int(fracPart.count(QLatin1Char('0')));
    const int maxFrac = int(fracPart.count(QLatin1Char('0')) + fracPart.count(QLatin1Char('#')));

    // round half away from zero on the decimal text, as the workstation does
    const double a = std::fabs(v);
    QString digits = QString::number(a, 'f', maxFrac);
    {
        const double scaled = a * std::pow(10.0, maxFrac);
        const double rounded = std::round(scaled + scaled * 1e-15);
        if (rounded < 9e15) {
            QString s = QString::number(qint64(rounded));
            if (maxFrac > 0) {
                s = s.rightJustified(maxFrac + 1, QLatin1Char('0'));
                s.insert(s.size() - maxFrac, QLatin1Char('.'));
            }
            digits = s;
        }
    }
    QString ip = digits.section(QLatin1Char('.'), 0, 0);
    QString fp = digits.section(QLatin1Char('.'), 1, 1);
    while (fp.size() > minFrac && fp.endsWith(QLatin1Char('0'))) fp.chop(1);
    if (ip == QLatin1String("0") && minInt == 0) ip.clear();
    ip = ip.rightJustified(minInt, QLatin1Char('0'));
    if (group) {
        for (int i = int(ip.size()) - 3; i > 0; i -= 3) ip.insert(i, QLatin1Char(','));
    }
    QString out = ip;
    if (!fp.isEmpty()) out += QLatin1Char('.') + fp;
    if (out.isEmpty()) out = QStringLiteral("0");
    const bool isZero = out.count(QLatin1Char('0')) + out.count(QLatin1Char(',')) + out.count(QLatin1Char('.')) == out.size();
    const QString minus = (v < 0 && !negSection && !isZero) ? QStringLiteral("-") : QString();
    return minus + prefix + out + suffix;
}

QString formatDateTime(const QDateTime& v, const QString& format)
{
    if (!v.isValid()) return {};
    // Delphi-style tokens to Qt's: "mm" after an hour is minutes; "nn" is minutes.
    QString out;
    const QString f = format;
    bool afterHour = false;
    for (int i = 0; i < f.size();) {
        const QChar c = f[i].toLower();
        int n = 1;
        while (i + n < f.size() && f[i + n].toLower() == c) ++n;
        const QString run = f.mid(i, n);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int close = f.indexOf(f[i], i + 1);
            const int stop = close < 0 ? int(f.size()) : close;
            out += f.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (c == QLatin1Char('y')) {
            out += n <= 2 ? v.toString(QStringLiteral("yy")) : v.toString(QStringLiteral("yyyy"));
        } else if (c == QLatin1Char('m') && afterHour && n <= 2) {
            out += v.toString(n == 1 ? QStringLiteral("m") : QStringLiteral("mm"));
            afterHour = false;
        } else if (c == QLatin1Char('m')) {
            out += v.toString(QString(std::min(n, 4), QLatin1Char('M')));
        } else if (c == QLatin1Char('d')) {
            out += v.toString(QString(std::min(n, 4), QLatin1Char('d')));
        } else if (c == QLatin1Char('h')) {
            out += v.toString(n == 1 ? QStringLiteral("H") : QStringLiteral("HH"));
            afterHour = true;
        } else if (c == QLatin1Char('n')) {
            out += v.toString(n == 1 ? QStringLiteral("m") : QStringLiteral("mm"));
        } else if (c == QLatin1Char('s')) {
            out += v.toString(n == 1 ? QStringLiteral("s") : QStringLiteral("ss"));
        } else {
            out += run;
        }
        i += n;
    }
    return out;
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
        return formatNumber(v.asFloat(), f.displayFormat);
    case FieldType::Date:
        return formatDateTime(QDateTime(v.asDate(), QTime(0, 0)),
                              f.displayFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : f.displayFormat);
    case FieldType::Time:
        return formatDateTime(QDateTime(QDate(2000, 1, 1), v.asTime()),
                              f.displayFormat.isEmpty() ? QStringLiteral("hh:nn:ss") : f.displayFormat);
    case FieldType::DateTime:
    case FieldType::TimeStamp:
        if (f.displayFormat.isEmpty()) return v.asString();
        return formatDateTime(v.asDateTime(), f.displayFormat);
    case FieldType::Boolean:
        return v.asBoolean() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case FieldType::Blob:
        return QStringLiteral("(BLOB)");
    default:
        return v.asString();
    }
}

}  // namespace qor::data
