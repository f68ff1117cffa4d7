#pragma once
// The dialogs of other areas that the screen of third parties opens, installed at
// start-up by the area that builds them. A dialog not installed is not in this version.
//
//   dialogosTerceros().verificarEmail = [] { pick<TContVerEmail>(); };

#include <functional>

namespace qor {

struct DialogosTerceros {
    // "Contenido del E-Mail" (TContVerEmail): the data-verification message to the e-mail
    // of the current row of TDatosF.TTerceros, shown modally.
    std::function<void()> verificarEmail;
};
DialogosTerceros& dialogosTerceros();

}  // namespace qor
