#pragma once
// The dialogs of tracked items that the save rules of the inventory documents open for one
// line: its serials, its batch and its size and colour. They are screens of article
// tracking, installed at start-up; tests install scripted ones. Without an installed one
// the serials answer nothing, the batch dialog cannot be prepared and no size and colour is
// chosen.

#include <QDate>
#include <QString>
#include <memory>
#include <optional>

namespace qor {

// The line a dialog is opened for: its table ("K" DEKARDEX, "T" DETRASLA, "F" DEFISICO),
// its id (0 while it is new), its item and warehouse, and the caption.
struct LineaRastreada {
    QString tabla;
    qint64 id = 0;
    int matid = 0;
    int bodid = 0;
    QString articulo;
    QString titulo;
};

// What the batch dialog left: its number, its expiry (invalid when none) and, for a new
// batch, its prices.
struct LoteElegido {
    QString numero;
    QDate vence;
    double preciovta = 0, descuento = 0, preciomay = 0;
};

// The size and colour chosen: size code followed by colour code ("N": none) and its barcode.
struct TallaColorElegida {
    QString codigo = QStringLiteral("N");
    QString codbarra;
};

class DialogosRastreo {
public:
    virtual ~DialogosRastreo() = default;
    // The serials typed or picked (seleccionar: among those in stock), comma separated.
    virtual QString seriales(const LineaRastreada& l, bool seleccionar) = 0;
    // The batch entered (nuevo, asking its expiry when pedirFecha) or picked; nullopt when
    // the dialog cannot be prepared.
    virtual std::optional<LoteElegido> lote(const LineaRastreada& l, bool nuevo, bool pedirFecha) = 0;
    virtual TallaColorElegida tallaColor(const LineaRastreada& l) = 0;
};

void instalarDialogosRastreo(std::shared_ptr<DialogosRastreo> d);
DialogosRastreo* dialogosRastreo();  // nullptr when none is installed

}  // namespace qor
