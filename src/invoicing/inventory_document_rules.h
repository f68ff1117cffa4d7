#pragma once
// What the save rules of the inventory documents of TDatosF share (inventory notes,
// consumptions, transfers and physical counts): the period a document's date puts it in,
// the codes typed on the owning screen resolved into keys, the serials of a line counted,
// the tracking row of a line written with its text as one bound value whatever its length,
// the minimum-stock warning and the insertion of a row that reads its key back.

#include <QDate>
#include <QString>
#include <optional>
#include <variant>

#include "invoicing/api/document_tracking_dialogs.h"
#include "invoicing/document_rules.h"
#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}

namespace qor::db {
class Transaction;
}

namespace qor::inventario {

using documentos::Rechazo;

// The period of a document dated `fecha` while the work is in the current period: a new
// document must be dated in the current month (January for the opening period "00",
// December for the closing "13"); the period is the month of the date, except that "00"
// keeps January's documents and "13" December's; the year must be the fiscal year, or in
// period "00" the previous one when anoAnteriorEn00 (transfers).
std::variant<Rechazo, QString> periodoDeDocumento(const QDate& fecha, bool nuevo, bool anoAnteriorEn00,
                                                  const QString& control);

// The identity checks of a header, each refusal stopping the save: the prefix (empty, not a
// PREFIJO, not among the user's), the number and the date.
struct TextosIdentidad {
    QString prefijoVacio, controlPrefijoVacio, prefijoInvalido, numeroVacio, fechaVacia;
};
void validarIdentidad(data::Dataset& ds, const TextosIdentidad& t);
// PERIODO from the date (periodoDeDocumento); a refusal stops the save.
void fijarPeriodo(data::Dataset& ds, bool anoAnteriorEn00);

// A code typed in the owning screen's control resolved into the key of its table; without a
// screen the row's own key in `campo` is checked. texto: what was typed (empty: nothing);
// llave: the key found (empty when none).
struct Codigo {
    QString texto;
    QString llave;
};
Codigo codigoTecleado(data::Dataset& ds, const QString& control, const QString& campo, const QString& tabla,
                      const QString& columnaCodigo, const QString& columnaLlave);

// A code typed in the control resolved into its key column (campoLlave, also the table's key
// column); empty or not found: the refusal, which stops the save.
void exigirCodigo(data::Dataset& ds, const char* control, const char* tabla, const char* columnaCodigo,
                  const char* campoLlave, const QString& vacio, const QString& noExiste);

// The prefix checks of a header: empty, not a PREFIJO, not among the user's.
std::optional<Rechazo> validarPrefijo(data::Dataset& ds, const QString& vacio, const QString& controlVacio,
                                      const QString& invalido);

// The warehouse of a line or header: required, existing, of no branch or of the current one.
// Its key, or the refusal.
std::variant<Rechazo, int> bodegaDeLaSucursal(data::Dataset& ds, const QString& control, const QString& campo,
                                              const QString& vacio, const QString& noExiste);

// The item typed (EdArticulo): required, existing and, unless told, active in the branch.
struct Articulo {
    int matid = 0;
    QString codigo;
    QString tipserial;
    bool unidadAux = false;
    int bodid = 0;  // the line's warehouse (articuloYBodega)
};
std::variant<Rechazo, Articulo> articuloTecleado(data::Dataset& ds, bool validarInactivo = true);
// The item and warehouse of a DEKARDEX line (EdArticulo, EdBodega) checked and set into MATID
// and BODID; a refusal stops the save.
Articulo articuloYBodega(data::Dataset& ds);

// The serials of a line: carriage returns and line feeds removed, as many as `cantidad`
// (unless cualquierCantidad) and none longer than 40 characters.
std::optional<Rechazo> contarSeriales(const QString& texto, double cantidad, bool cualquierCantidad,
                                      const QString& control);
QString limpiarSeriales(QString texto);

// The tracking of a line: its serials, batch or size and colour as one text, the batch's
// expiry and prices.
struct Rastreo {
    QString texto;
    db::Value vence;
    std::optional<LoteElegido> lote;  // a new batch with its prices (GPRECIOSXLOTES)
    QString tallacolor;
};

// The line's tracking row (tabla DEKARDEXSELF or DETRASLASELF, keyed by columnaLlave) takes
// the text; a row that exists is rewritten (its old text returned), a missing one is created
// when there is text or siempre. Extra columns of DEKARDEXSELF are written with it.
struct FilaRastreo {
    QString tabla = QStringLiteral("DEKARDEXSELF");
    QString columnaLlave = QStringLiteral("DEKARDEXID");
    qint64 id = 0;
    QString texto;
    std::vector<std::pair<QString, db::Value>> extras;
    bool siempre = false;
};
// The previous text when a row existed.
std::optional<QString> guardarRastreo(db::Transaction& tr, const FilaRastreo& f);

// The warning of a line that leaves the branch's stock of the item below its minimum:
// cambio is what the line adds to it (negative for an exit).
void avisarExistenciaMinima(int matid, double cambio);

// Inserts the dataset's current row in the transaction and answers the key the database gave
// it (read back from the insert itself).
qint64 insertarConLlave(data::Dataset& ds, db::Transaction& tr, const QString& columnaLlave);

// The audit line of an error while inserting: the "already exists" warning for a repeated
// number, else the error box with the database's text.
void avisarErrorInsertar(const QString& texto, bool repetido, const QString& yaExiste);

// A refusal shown: warning, focus on the owning screen's control, silent stop.
using documentos::rechazar;

// Whether the owning screen shows one document (its browse grid hidden), as the line display
// fields need.
bool muestraUnDocumento(data::Dataset& ds);

}  // namespace qor::inventario

namespace qor::inventario {

// The cost centre (EdCentro, CENTROS.NRO) and area (EdArea, AREAD.CODAREAD) of a header when
// the company uses them (GMANCEN, GMANAREA): required and existing; CENID and AREADID set.
std::optional<Rechazo> validarCentroYArea(data::Dataset& ds, const QString& centroVacio, const QString& areaVacia);
// The concept (Edconcepto, CONCEPTO.CODIGO) into CONCEPTO: required when `vacio` is given,
// else cleared when nothing is typed.
std::optional<Rechazo> validarConcepto(data::Dataset& ds, const QString& vacio);
// The third party (EdNitTer, TERCEROS.NIT) into CLIENTE: required; noExiste is followed by
// the NIT and " no existe".
std::optional<Rechazo> validarTercero(data::Dataset& ds, const QString& vacio, const QString& noExiste);
// The concept of a line (EdconceptoD) into CONCEPTOD, cleared when nothing is typed.
std::optional<Rechazo> validarConceptoLinea(data::Dataset& ds);

// The display fields of a document line while its screen shows one document: item code, name
// and unit, the code of the warehouse given (the line's, or its document's), size, colour and
// barcode of its TALLACOLOR.
void calcularLinea(data::Dataset& ds, const db::Value& bodid);

}  // namespace qor::inventario

namespace qor::inventario {

// How a line's serials, batch or size and colour are asked for.
struct OpcionesRastreo {
    QString tabla = QStringLiteral("K");  // the line table of the dialogs
    qint64 id = 0;                        // the line's id (0 while new)
    int bodid = 0;
    double cantidad = 0;               // the serials the line needs
    bool cualquierCantidad = false;    // a note numbered "AJSER..."
    bool seleccionarSeriales = false;  // pick serials in stock
    bool loteNuevo = false;            // enter a new batch, else pick one
    bool leerVence = true;             // the batch's expiry and prices are read
    QString controlCantidad = QStringLiteral("DBCantidad");
};
// The tracking of the line by its item's type (serials "S", batch "L", size and colour "T"),
// when inventory by serials and batches is on (GPRECIOSLOTE) or the item is a batch one.
// TALLACOLOR is cleared first and set for a size and colour item. A refusal stops the save.
Rastreo rastrear(data::Dataset& ds, const Articulo& a, const OpcionesRastreo& o);

}  // namespace qor::inventario
