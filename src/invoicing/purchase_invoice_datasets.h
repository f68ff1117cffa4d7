#pragma once
// The purchase invoice ("FC") of TDatosF: the header TCompras, its lines TDCompras, its
// payment-form rows TDComprasFP and its withholding rows TDComprasDto, over the shared
// document rules (document_families.h) with the purchase invoice's own:
//  - header: the defaults of a new invoice, the edit snapshot, the save checks (posted
//    invoice, prefix, number, dates, period and fiscal year, concept, centre, area,
//    supplier, seller, payment form, self-withholding, tax types, the supplier's invoice
//    number, the transport manifest), a new invoice stored with its series, manifest and
//    audit line in one unit, the change lines of an edit, the rate warning and the totals;
//  - lines: their defaults (priority "2"); their save rules are the purchase-line rules
//    (purchase_rules_hooks.h);
//  - payment rows: the codes purchases do not take, values in foreign currency at the rate
//    of the invoice's day, the third party and the manifest's driver;
//  - withholding rows: the concept, value, base and rate, and the withholding type of the
//    concept's account (shared with the purchase return).
//
// The purchase invoice screen owns the datasets: the rules read its boxes and run its
// refreshes ("Act_MCompraLookup", "Act_DCompraLookup1", "Act_DCompraLookup2",
// "MostrarTotalFP").

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarFacturaCompra(TDatosF& f);

// The withholding rows of a purchase document (the invoice's and the return's).
struct OpcionesRetencion {
    QString asentado;         // "Compra asentada. No se puede modificar"
    QString sinPorcentaje;    // "Debe asignar porcentaje de la Retención !"
    QString documento;        // " en FC "
    QString logEditar;        // "Editar Retencion en Compra No."
    QString refresco;         // the screen's display of the row: "Act_DCompraLookup1"
    bool conTercero = false;  // the row names a third party (the invoice's)
};
void enlazarRetenciones(data::Dataset& dto, data::Dataset& encabezado, const OpcionesRetencion& op);

}  // namespace qor
