#pragma once
// The formula of a calculated line of a NIIF report: the codes (ITEM) of other lines of
// the report joined by "+" and "-", with parentheses. "(", ")", "+" and "-" separate the
// codes; every other character, spaces included, belongs to a code.
//
//   codigosDeFormula("(A1+A2)-B3") == {"A1", "A2", "B3"}
//   codigosDeFormula("A1*2") == {"A1*2"}

#include <QString>
#include <QStringList>

namespace qor {

// The non-empty codes of the formula, in order.
QStringList codigosDeFormula(const QString& formula);

}  // namespace qor
