#pragma once
// The codes the item screen's lists stand for, by position: the item types (TIPMAT) and
// the tracking types (TIPSERIAL, size and colour only while that tracking is on).

#include <QString>
#include <vector>

namespace qor {

// "MP", "MO", "EQ", "PP", "PT", "AD", "AC".
const std::vector<QString>& tiposArticulo();
// "S", "L", "T", "N" with size-and-colour tracking; "S", "L", "N" without it.
std::vector<QString> tiposSerial(bool tallaColor);

}  // namespace qor
