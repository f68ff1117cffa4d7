#pragma once
// The rules of the purchase documents that inventory builds and installs at start-up: the
// purchase-line rules object TDatosFAuxInv (the lines of purchase invoices, incoming
// remissions and purchase returns, the purchase return's header) and the size-and-colour
// dialog of a line. The datasets of TDatosF call them by these names; a rule not installed
// refuses the save with kReglaNoDisponible (what only shows or follows a save keeps the
// data module's own behaviour).
//
//   DatosFAuxInv().TDComprasBeforePost = [](data::Dataset& ds) { ... };

#include <QString>
#include <functional>

#include "platform/data/dataset.h"

namespace qor {

struct TDatosFAuxInv {
    // Purchase invoice lines (TDatosF.TDCompras).
    data::Dataset::Event TDComprasBeforePost, TDComprasAfterPost, TDComprasCalcFields;
    // Incoming remission lines (TDatosF.TDRemEntrada).
    data::Dataset::Event TDRemEntradaNewRecord, TDRemEntradaBeforeEdit, TDRemEntradaBeforePost,
        TDRemEntradaAfterPost, TDRemEntradaBeforeDelete, TDRemEntradaAfterDelete, TDRemEntradaCalcFields;
    // Purchase return header and lines (TDatosF.TDevCompras, TDDevCompras).
    data::Dataset::Event TDevComprasBeforePost, TDDevComprasBeforePost, TDDevComprasAfterPost;
};
TDatosFAuxInv& DatosFAuxInv();

// What a save says while its rule is not installed.
inline const QString kReglaNoDisponible = QStringLiteral("Grabación no disponible en esta versión");

// The size-and-colour dialog (TLoteTallaColor) for one line: the article's code, the line's
// id (empty for a line not stored yet), the table mark ("K": DEKARDEX) and the caption. It
// answers the size code followed by the colour code, or "N" when nothing was chosen; the
// barcode chosen is left in codbarra. Not installed: "N".
using DialogoTallaColor = std::function<QString(const QString& codArticulo, const QString& dekardexId,
                                                const QString& tabla, const QString& titulo, QString& codbarra)>;
void setDialogoTallaColor(DialogoTallaColor d);
QString pedirTallaColor(const QString& codArticulo, const QString& dekardexId, const QString& tabla,
                        const QString& titulo, QString& codbarra);

// The reception-record dialog of an incoming remission ("Datos de Acta de Recepción",
// TDatosalmacena), shown modally for the remission's KARDEXID. Not installed: nothing.
using DialogoActaRecepcion = std::function<void(const QString& kardexid)>;
void setDialogoActaRecepcion(DialogoActaRecepcion d);
void abrirActaRecepcion(const QString& kardexid);

}  // namespace qor
