#pragma once
// A supervisor's authorisation of an operation the user may not do alone: the one
// authorisation service of the program. The dialog that asks for the supervisor's password
// is installed in TGlobalC.ganchoAutorizacion (by the program's screens, or a test); while
// none is installed nothing is authorised.

#include <QString>

namespace qor {

class SupervisorAuthorisation {
public:
    // formCaption: the window's caption; boxCaption: the password box's caption; modo: "T"
    // or "A"; mensaje: the operation, for the audit line. True when granted. Without an
    // installed dialog: "La autorización de supervisor no está disponible en esta versión"
    // and false.
    static bool autorizar(const QString& formCaption, const QString& boxCaption, const QString& modo,
                          const QString& mensaje);
};

}  // namespace qor
