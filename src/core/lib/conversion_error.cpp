#include "core/lib/conversion_error.h"

namespace qor {

ConversionError::ConversionError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

int strToInt(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok, 10);
    if (!ok) throw ConversionError(QStringLiteral("'%1' no es un valor entero válido").arg(s));
    return v;
}

}  // namespace qor
