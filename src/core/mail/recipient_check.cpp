#include "core/mail/recipient_check.h"

#include <QRegularExpression>

namespace qor {

std::optional<QString> direccionSinArroba(const QString& lista)
{
    static const QRegularExpression separadores(QStringLiteral("[,\\s]+"));
    for (const QString& e : lista.split(separadores, Qt::SkipEmptyParts))
        if (!e.contains(QLatin1Char('@'))) return e;
    return std::nullopt;
}

}  // namespace qor
