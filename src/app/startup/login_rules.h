#pragma once
// TGlobalC's rules of entry: the strength a new password must have, the branches a user may
// enter, and the module the user enters.

#include <QString>

#include "core/services/global_state.h"

namespace qor {

class LoginRules : public virtual GlobalCState {
public:
    QString gsucpermitida;  // the branch codes the user may enter, comma-separated; empty: all

    // At least 8 characters, only unaccented letters and digits, with a capital, a
    // lower-case letter and a digit.
    static bool ValidarClave(const QString& clave);
    // The branch code is one of the entries of gsucpermitida, exactly (or the list is empty).
    bool validarsuc(const QString& codsuc) const;
    // Chooses gmoduloactivo among the modules the user may enter: the current one when
    // allowed, else the one the user last worked in, else the first allowed. False (and the
    // module unchanged) when no module is allowed.
    bool ValidaModulo();
    // The role (USUARIOS.ROL) of the logged-in user, trimmed.
    QString rolUsuario();
};

}  // namespace qor
