#pragma once
// Activation and inactivation of a third party with a reason of MOTIVODEV: the stored
// mark, whether activating needs an administrator (the last reason was permanent), the
// change itself with its history row in HISTOTERINAC and its audit line, and the history.
//
// From the menu the change is stored at once (INACTIVO, MOTIVODEVID and FECHINACTIVO with
// the history row in one unit of work, then the audit line); from the header's box the row
// being edited takes the three columns and the history row and audit line go with the
// edit's save (escribirHistoria inside its unit of work), so a cancelled edit leaves none.

#include <QDate>
#include <QString>
#include <optional>

namespace qor {

namespace db {
class Transaction;
}
namespace data {
class Dataset;
}

struct CambioActividad {
    int terid = 0;
    QString nit;            // the third party's code, for the audit line
    int motivoId = 0;
    QString codigoMotivo;   // as typed
    QDate fecha;
    QString accion;         // "Inactivar" or "Activar"
};

class ThirdPartyActivation {
public:
    // INACTIVO as stored for the third party.
    static QString marcaGuardada(int terid);
    // "Inactivar" when the stored mark is not "S", else "Activar".
    static QString accionPara(const QString& marca);
    // True when the third party is stored inactive and the reason of that is permanent.
    static bool requiereAdministrador(int terid);
    static std::optional<int> motivoPorCodigo(const QString& codigo);

    // From the menu: the three columns (INACTIVO "S", or null when activating) and the
    // history row in one unit of work, then the audit line.
    static void aplicarDesdeMenu(const CambioActividad& c);
    // From the box: the three columns in the row being edited ("N" when activating).
    static void aplicarEnEdicion(data::Dataset& terceros, const CambioActividad& c);
    // The history row (3 attempts), in the caller's unit of work.
    static void escribirHistoria(db::Transaction& tr, const CambioActividad& c);
    // action + " por " + reason code + " a " + code.
    static QString lineaAuditoria(const CambioActividad& c);

    // The history of a third party: FECHAINAC, DESCRIPCION, ACCION, USUARIO by date and key.
    static QString consultaHistorial();
};

}  // namespace qor
