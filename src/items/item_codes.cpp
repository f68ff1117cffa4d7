#include "items/item_codes.h"

namespace qor {

const std::vector<QString>& tiposArticulo()
{
    static const std::vector<QString> tipos{QStringLiteral("MP"), QStringLiteral("MO"), QStringLiteral("EQ"),
                                            QStringLiteral("PP"), QStringLiteral("PT"), QStringLiteral("AD"),
                                            QStringLiteral("AC")};
    return tipos;
}

std::vector<QString> tiposSerial(bool tallaColor)
{
    if (tallaColor) return {QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("N")};
    return {QStringLiteral("S"), QStringLiteral("L"), QStringLiteral("N")};
}

}  // namespace qor
