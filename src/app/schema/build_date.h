#pragma once
// The date the program was built: the structure upgrade runs when a database was last
// upgraded by an older program.

#include <QDate>

namespace qor {

QDate programBuildDate();

}  // namespace qor
