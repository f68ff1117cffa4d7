#pragma once
// The rules of entry: the strength a new password must have and the module the user
// enters (the branches a user may enter are a permission: Permissions::validarsuc).

#include <QString>

namespace qor {

class LoginRules {
public:
    // At least 8 characters, only unaccented letters and digits, with a capital, a
    // lower-case letter and a digit.
    static bool ValidarClave(const QString& clave);
    // Chooses gmoduloactivo among the modules the user may enter: the current one when
    // allowed, else the one the user last worked in, else the first allowed. False (and the
    // module unchanged) when no module is allowed.
    static bool ValidaModulo();
    // The role (USUARIOS.ROL) of the logged-in user, trimmed.
    static QString rolUsuario();
};

}  // namespace qor
