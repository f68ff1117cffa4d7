#pragma once
// Numbers written with a display mask: "0" a digit always shown, "#" a digit shown when
// significant, "," thousands grouping, "." the decimal point; characters before the first
// and after the last digit place are copied. The decimal point is "." and the grouping ","
// whatever the workstation's locale. The value is rounded with redondea to the decimals of
// the mask. Only the first section of a mask with ";" is used.

#include <QString>

namespace qor {

QString formatNumberMask(const QString& mascara, double valor);

}  // namespace qor
