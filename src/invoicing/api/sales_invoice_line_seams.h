#pragma once
// The dialogs and services of other subsystems that the save of a sales invoice line uses,
// installed by them at start-up (tests install fakes). Until one is installed:
//  - the serial dialog gives no serials (a serial-tracked line is then refused by its count);
//  - the batch dialog is missing ("El Artículo maneja Lote!!! ...");
//  - the perishable exchange dialog leaves no reason (the exchange is refused);
//  - the components grid of a dynamic combo is left without accepting (no components);
//  - the fixed combo components, the auxiliary unit, the line observation and the prefix
//    dialog are passed over.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace qor {

// One component of a dynamic combo as the grid shows it.
struct ComponenteCombo {
    qint64 matid = 0;
    QString codigo, nombre;
    double cantidad = 0;
    qint64 combokardexid = 0;  // 0: not stored yet
};

struct GanchosLineaVenta {
    // TSerialesArt in selection mode: the serials (comma-separated) typed or picked for the
    // line of that item, warehouse and DEKARDEXID, under that caption.
    std::function<QString(qint64 matid, qint64 bodid, const QString& dekardexid, const QString& caption)> seriales;
    // TLotesArt with vsellote "N": the text of its expiry box edFecha (the batch number comes
    // through TDatosF.gcadserial).
    std::function<QString()> fechaLote;
    // TDevArtprcedero with gcambioprcdr: the reason of a perishable exchange (MOTIVODEVID),
    // empty when none was given.
    std::function<QString()> motivoCambio;
    // TGlobalC.tablaEditable over a combo's components ("Combos Dinamicos Art: " + code): true
    // when the user accepted, with the quantities left in the grid.
    std::function<bool(const QString& caption, std::vector<ComponenteCombo>& filas)> componentes;
    // TGlobalI.Ins_DkdxCombo: the fixed components of the item under the line.
    std::function<void(qint64 matid, qint64 dekardexid)> insDkdxCombo;
    // TUnidadAuxiliar over "dekardex" and the line's key.
    std::function<void(qint64 dekardexid)> unidadAuxiliar;
    // TVentas.BtnObsmatClick: the line observation dialog of the current line.
    std::function<void(qint64 dekardexid)> observacion;
    // TPrefijosFacElec: moves the invoice to an electronic-invoicing prefix; true when it did
    // (vcambiapre "S").
    std::function<bool(qint64 kardexid)> prefijoFacElec;
};

GanchosLineaVenta& ganchosLineaVenta();

}  // namespace qor
