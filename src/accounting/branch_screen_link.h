#pragma once
// What the save rules of the branches need of their owning screen: the boxes that are not
// bound to the dataset (city, folder, warehouses, accounts and concepts, the two flags),
// the focus on a refused box with its page shown, and the navigator. The branch screen
// implements it and registers itself in TDatosC while it lives.

#include <QHash>
#include <QString>

namespace qor::data {
class NavigatorButtons;
}

namespace qor {

struct CamposSucursal {
    QString ciudad;                  // the city-code box
    bool operacionVisible = false;   // the operation-code box is shown (freight mode)
    QString carpetaEspecificos;      // "Carpeta Específicos"
    QString bodegasPermitidas;       // "Bodegas Permitidas"
    QHash<QString, QString> codigos; // column of an account or concept -> the code in its box
    bool noPlanoMin = false;         // "No Incluir en Archivos Ministerio"
    bool noValidaRadicadoFel = false;  // "No Valida Radicado al Enviar FEL"
};

class PantallaSucursal {
public:
    virtual ~PantallaSucursal() = default;

    virtual CamposSucursal camposSucursal() const = 0;
    // Shows the page (0 general data, 1 accounts, 2 concepts; -1: leave it) and puts the
    // focus on the box of the column ("CODSUC", "CODSALUD", "CIUDAD" for the city box,
    // "CODOPEEMP", or an account or concept column).
    virtual void enfocarCampo(const QString& campo, int pagina) = 0;
    virtual data::NavigatorButtons* navegador() = 0;
};

}  // namespace qor
