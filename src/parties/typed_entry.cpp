#include "parties/typed_entry.h"

#include <cmath>

namespace qor {

std::optional<double> numeroTecleado(const QString& texto)
{
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> enteroTecleado(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

bool fechaSinTocar(const QString& texto)
{
    for (QChar c : texto)
        if (c != u'/' && c != u'_' && !c.isSpace()) return false;
    return true;
}

std::optional<QDate> fechaTecleada(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const char* formato : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(formato));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

}  // namespace qor
