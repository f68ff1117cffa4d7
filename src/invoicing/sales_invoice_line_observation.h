#pragma once
// The line observation of a document line (TObsDetFac): its free observation and its
// accounting data (third party, cost centre, area, reference seller, principal and mandate),
// kept in the line's companion row DEKARDEXSELF and the centre also in DEKARDEX.CENID.
// Accept checks every code first and then writes everything in one unit, so a refused code
// writes nothing, not even the observation; a failed write is reported.

#include <QString>
#include <optional>

#include "invoicing/document_rules.h"

namespace qor::ventas {

// What the screen that opens the dialog sets.
struct ContextoObservacion {
    qint64 dekardexid = 0;
    QString asentada;        // posting date of the document; not empty: posted
    QString documento;       // "Factura", "Remisión", ...
    bool vmodobs = false;    // the observation of a posted document may still be changed
    bool vendedorVisible = true;
};

// The dialog's boxes.
struct EntradasObservacion {
    QString observacion;   // EdObserva
    QString observacion2;  // EdObserva2: the observation of a posted document
    QString nit, centro, area, vendedor, mandante, mandato;
};

// The line's stored data as the dialog shows it (codes, not ids).
EntradasObservacion leerObservacion(qint64 dekardexid, bool vendedorVisible);

// The catalogues of the dialog's code boxes and the name their labels show: third parties
// (NIT: NOMBRE), cost centres (NRO: DESCRIP), areas (CODAREAD: NOMAREAD) and mandates
// (CODIGO: DESCRIPCION).
enum class CatalogoObservacion { Tercero, Centro, Area, Mandato };
// The name of the code typed; empty when there is none of that code.
QString nombreObservacion(CatalogoObservacion catalogo, const QString& codigo);

// The wrap column of the observation (GNUMCAROBS with the seller panel shown, 50 when empty
// or without it).
int columnaObservacion(bool vendedorVisible);
// GMANTERSUCRSFV: the centre and the area of a line cannot be changed in the dialog.
bool centroAreaFijos();

// Accept: the refusal (its warning and box) or nothing once stored.
std::optional<documentos::Rechazo> aceptarObservacion(const ContextoObservacion& c, const EntradasObservacion& in);

// The observation shortcut typed with a period: the text with ".CODE" at its end replaced by
// OBSART's observation of that code; nullopt when there is nothing to expand.
std::optional<QString> expandirObservacion(const QString& texto);

}  // namespace qor::ventas
