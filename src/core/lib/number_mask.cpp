#include "core/lib/number_mask.h"

#include <charconv>
#include <cmath>

#include "core/lib/lib_rounding.h"

namespace qor {

namespace {

bool isPlace(QChar c)
{
    return c == u'0' || c == u'#';
}

QString unquoted(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (c != u'"' && c != u'\'') out += c;
    return out;
}

struct Mask {
    QString prefix, suffix;
    int minInt = 0;     // integer digits always shown
    bool grouping = false;
    int maxDec = 0;     // decimal places
    int minDec = 0;     // decimal places always shown
};

Mask parse(const QString& text)
{
    Mask m;
    const QString mask = text.section(QLatin1Char(';'), 0, 0);
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < mask.size(); ++i)
        if (isPlace(mask[i])) {
            if (first < 0) first = i;
            last = i;
        }
    if (first < 0) {
        m.prefix = unquoted(mask);
        return m;
    }
    m.prefix = unquoted(mask.left(first));
    m.suffix = unquoted(mask.mid(last + 1));
    const QString core = mask.mid(first, last - first + 1);
    const qsizetype point = core.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? core : core.left(point);
    const QString decPart = point < 0 ? QString() : core.mid(point + 1);
    m.grouping = intPart.contains(QLatin1Char(','));
    bool required = false;
    for (QChar c : intPart) {
        if (c == u'0') required = true;
        if (isPlace(c) && required) ++m.minInt;
    }
    for (QChar c : decPart) {
        if (!isPlace(c)) continue;
        ++m.maxDec;
        if (c == u'0') m.minDec = m.maxDec;
    }
    return m;
}

}  // namespace

QString formatNumberMask(const QString& mascara, double valor)
{
    const Mask m = parse(mascara);
    const double r = LibRounding::redondea(valor, m.maxDec);
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(r), std::chars_format::fixed, m.maxDec);
    const QString digits = QString::fromLatin1(buf, res.ptr - buf);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString entero = point < 0 ? digits : digits.left(point);
    QString decimales = point < 0 ? QString() : digits.mid(point + 1);

    while (entero.startsWith(QLatin1Char('0'))) entero.remove(0, 1);
    if (entero.size() < m.minInt) entero = QString(m.minInt - entero.size(), QLatin1Char('0')) + entero;
    if (m.grouping)
        for (qsizetype i = entero.size() - 3; i > 0; i -= 3) entero.insert(i, QLatin1Char(','));
    while (decimales.size() > m.minDec && decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);

    QString out = m.prefix + entero;
    if (!decimales.isEmpty()) out += QLatin1Char('.') + decimales;
    out += m.suffix;
    return r < 0 ? QLatin1Char('-') + out : out;
}

}  // namespace qor
