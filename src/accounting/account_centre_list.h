#pragma once
// The cost centres an account allows: its CENTROS text, a list of items separated by commas,
// each a single centre code ("35") or a range of codes ("10-20", both ends included). An empty
// list allows every centre. Codes made of digits alone compare as numbers ("5" lies within
// "01-10"); any other code compares as text.

#include <QString>

namespace qor {

bool centroPermitido(const QString& lista, const QString& centro);

}  // namespace qor
