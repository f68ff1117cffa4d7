#include "platform/text/display_format.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/db/value.h"

namespace qor::text {

namespace {

// Splits on ';' outside quotes.
QStringList sections(const QString& format)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// The decimal text of a non-negative number rounded half away from zero to `decimals`.
QString roundedText(double value, int decimals)
{
    QString s = db::formatFloat(value);
    if (s.contains(QLatin1Char('e'), Qt::CaseInsensitive)) s = QString::number(value, 'f', 18);
    const int dot = s.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? s : s.left(dot);
    QString frac = dot < 0 ? QString() : s.mid(dot + 1);
    if (frac.size() <= decimals) return whole + (decimals ? QLatin1Char('.') + frac.leftJustified(decimals, QLatin1Char('0')) : QString());
    const bool up = frac.at(decimals) >= QLatin1Char('5');
    QString digits = whole + frac.left(decimals);
    if (up) {
        int i = digits.size() - 1;
        while (i >= 0) {
            if (digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) digits.prepend(QLatin1Char('1'));
    }
    whole = digits.left(digits.size() - decimals);
    frac = digits.right(decimals);
    return decimals ? whole + QLatin1Char('.') + frac : whole;
}

QString unquote(const QString& literal)
{
    QString out;
    QChar quote;
    for (QChar c : literal) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else out += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

QString formatSection(const QString& section, double absValue, bool minus)
{
    // Find the numeric pattern: from the first digit placeholder to the last placeholder.
    int first = -1, last = -1;
    QChar quote;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (first < 0) first = i;
            last = i;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && first >= 0) {
            last = i;
        }
    }
    if (first < 0) return unquote(section);  // all literal
    const QString pattern = section.mid(first, last - first + 1);
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPart = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int intMin = int(intPart.count(QLatin1Char('0')));
    const bool thousands = intPart.contains(QLatin1Char(','));
    int maxDec = 0, minDec = 0;
    for (int i = 0; i < fracPart.size(); ++i) {
        if (fracPart.at(i) == QLatin1Char('0') || fracPart.at(i) == QLatin1Char('#')) {
            ++maxDec;
            if (fracPart.at(i) == QLatin1Char('0')) minDec = maxDec;
        }
    }

    const QString text = roundedText(absValue, maxDec);
    const int p = text.indexOf(QLatin1Char('.'));
    QString whole = p < 0 ? text : text.left(p);
    QString frac = p < 0 ? QString() : text.mid(p + 1);
    while (frac.size() > minDec && frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    if (whole == QLatin1String("0") && intMin == 0) whole.clear();
    while (whole.size() < intMin) whole.prepend(QLatin1Char('0'));
    if (thousands) {
        for (int i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
    }
    const bool zero = !text.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString number = whole;
    if (!frac.isEmpty()) number += QLatin1Char('.') + frac;
    return (minus && !zero ? QStringLiteral("-") : QString()) + unquote(section.left(first)) + number + unquote(section.mid(last + 1));
}

const char* const kMonths[] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                               "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
const char* const kDays[] = {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"};

int runLength(const QString& f, int i)
{
    int n = 1;
    while (i + n < f.size() && f.at(i + n).toLower() == f.at(i).toLower()) ++n;
    return n;
}

}  // namespace

QString formatNumber(const QString& format, double value)
{
    if (format.isEmpty()) return db::formatFloat(value);
    const QStringList parts = sections(format);
    if (value < 0 && parts.size() > 1 && !parts.at(1).isEmpty()) return formatSection(parts.at(1), -value, false);
    if (value == 0 && parts.size() > 2 && !parts.at(2).isEmpty()) return formatSection(parts.at(2), 0, false);
    return formatSection(parts.at(0), std::fabs(value), value < 0);
}

QString formatDateTime(const QString& format, const QDateTime& value)
{
    if (!value.isValid()) return {};
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool afterHour = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? int(format.size()) : end + 1;
            continue;
        }
        const int n = runLength(format, i);
        if (lc == QLatin1Char('d')) {
            if (n >= 4) out += QString::fromUtf8(kDays[d.dayOfWeek() - 1]);
            else if (n == 3) out += QString::fromUtf8(kDays[d.dayOfWeek() - 1]).left(3);
            else out += n == 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')) : QString::number(d.day());
            afterHour = false;
        } else if (lc == QLatin1Char('m') && afterHour && n <= 2) {
            out += n == 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) : QString::number(t.minute());
            afterHour = false;
        } else if (lc == QLatin1Char('m')) {
            if (n >= 4) out += QString::fromUtf8(kMonths[d.month() - 1]);
            else if (n == 3) out += QString::fromUtf8(kMonths[d.month() - 1]).left(3);
            else out += n == 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')) : QString::number(d.month());
        } else if (lc == QLatin1Char('y')) {
            out += n <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0')) : QString::number(d.year());
        } else if (lc == QLatin1Char('h')) {
            out += n == 2 ? QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0')) : QString::number(t.hour());
            afterHour = true;
            i += n;
            continue;
        } else if (lc == QLatin1Char('n')) {
            out += n == 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')) : QString::number(t.minute());
        } else if (lc == QLatin1Char('s')) {
            out += n == 2 ? QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0')) : QString::number(t.second());
        } else {
            out += format.mid(i, n);
            if (c != QLatin1Char(':')) afterHour = false;
            i += n;
            continue;
        }
        if (lc != QLatin1Char('h')) afterHour = false;
        i += n;
    }
    return out;
}

}  // namespace qor::text
