#pragma once
// The family members screen of a third party, as the "Familiares" item of the third
// parties screen opens it. The screen installs itself at start-up; until then opening it
// says that it is not in this version.

#include <functional>

namespace qor {

void instalarAbrirFamiliares(std::function<void(int)> abrir);
// Opens the family members of the third party whose TERID is given.
void abrirFamiliares(int terid);

}  // namespace qor
