#pragma once
// The branch screen (TSucursal) as a picker, for the screens of other areas that take a
// branch code.
//
//   if (const auto codsuc = elegirSucursal()) EdSuc->setText(*codsuc);

#include <QString>
#include <optional>

namespace qor {

// The CODSUC of the branch the user chose, or nullopt when the screen closed without one.
std::optional<QString> elegirSucursal();

}  // namespace qor
