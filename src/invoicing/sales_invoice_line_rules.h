#pragma once
// The save checks of a sales invoice line (TDatosFAux.TDVentasBeforePost, first half), run
// over the line row, the invoice's header row and the boxes of the sales invoice screen
// (EntradasLineaVenta), in their fixed order; the first failure warns, puts the focus on its
// box and aborts the save silently. They complete the row as they go (MATID, BODID,
// PRECIOTASA, TALLACOLOR, TIPOVTA, DAJUSTEBASE, DVRINC, the zero values of a gift
// line) and hand the order, remission, serials and batch found to the storing
// (sales_invoice_line_store.h).
//
// The checks other line rules share (counter sale, orders, remissions, quotations) are
// parameterised functions below: the price floor, the list and special price, the discount
// ceiling, the serial count and the five-UVT test.

#include <QDate>
#include <QString>
#include <optional>

#include "invoicing/document_rules.h"

namespace qor {
class PantallaDuena;
}
namespace qor::data {
class Dataset;
}

namespace qor::ventas {

// The boxes of the sales invoice screen the line rules read.
struct EntradasLineaVenta {
    QString articulo;          // EdArticulo
    QString bodega;            // EdBodega
    bool unidadMayor = false;  // cmbTipund shows the larger unit (its item 1)
    QString porcIva;           // edPorcIva, the masked text
    QString tasaConvDet;       // EdTasaConvDet: unit price in foreign currency
    bool tasaVisible = false;  // EdTasaConvDet is shown
    bool precioEnfocable = true;  // DBVrUnidad can take the focus; else the price box is EdArticulo
    QString nroped;            // Ednroped: order or quotation (code + prefix + number)
    QString nrorem;            // Ednrorem: remission (code + prefix + number)
    QString factorArt;         // gfactorart: units per larger unit of the item
    bool obsequio = false;     // GObsequio: a gift line is being entered
};
EntradasLineaVenta entradasLineaVenta(const PantallaDuena* p);

// What the checks hand to the storing of the line.
struct LineaValidada {
    qint64 matid = 0, bodid = 0;
    QString codigo;                     // the item's code as typed
    std::optional<qint64> pedidoId;     // the order line it comes from
    std::optional<qint64> remisionId;   // the remission line it comes from
    QString seriales;                   // serials or batch number
    std::optional<QDate> fecVence;      // the batch's expiry
};

// What the rules keep between lines: the perishable exchange under way (its reason, the
// exchanged item).
struct EstadoLineaVenta {
    QString gmot_prcedero, gdev_prcedero;
};
EstadoLineaVenta& estadoLineaVenta();

// Runs the checks of a line of the invoice the header row stands on; nuevo: the line is
// being inserted. Returns what the storing needs; a refusal ends with the silent abort.
LineaValidada validarLineaVenta(data::Dataset& linea, data::Dataset& encabezado, const EntradasLineaVenta& in,
                                bool nuevo);

// --- Shared line checks ----------------------------------------------------------------------

// The prices and discounts of an item in the current branch (MATERIALSUC).
struct PreciosSucursal {
    double precio[5] = {}, precioM[5] = {}, descuento[5] = {};
    std::optional<double> dctomax;
    double minimoD = 0, minimoM = 0;
    double costo = 0, ultimoCosto = 0;
};
PreciosSucursal preciosSucursal(qint64 matid);

// The largest discount a line may carry: the discount of the user's list (porLista, list n
// 1 to 5), else the discount of the first list whose price equals the line's (retail or
// larger-unit prices), else the largest of the five; a DCTOMAX above 0 overrides the last two.
double descuentoMaximo(const PreciosSucursal& p, bool porLista, int lista, bool detal, double precioLista);

// The price floor: a price under the minimum of the line's unit is refused unless the user
// holds "XB4" or a supervisor authorises it. True when the price may stay.
bool precioMinimoPermitido(const PreciosSucursal& p, bool unidadMayor, double precioLista, double cantidad);

// The value of the special discount (DESCESP.VALOR) running now that covers the item by its
// code, group or line: nullopt when none covers it, 0 when its value is empty.
std::optional<double> descuentoEspecialVigente(const QString& codigo, const QString& grupo, const QString& linea);

// The list-price check (GNOFACMENPRECIOLIS): the refusal of a price under the user's list n
// (P) or under the special price S; nullopt when the price is accepted. especial tells which.
struct PrecioBajo {
    bool especial = false;
    double restituir = 0;  // the price put back when the supervisor refuses
    QString mensaje;
};
std::optional<PrecioBajo> precioBajoLista(double precioLista, double precioLista_n, int n, bool permiteBajo,
                                          std::optional<double> especial);

// Serials of a line: the count of non-empty serials and of those longer than the limit.
struct ConteoSeriales {
    int cantidad = 0, largos = 0;
};
ConteoSeriales contarSeriales(const QString& texto, int limite = 40);
// The refusal of a serial list that does not fit the quantity or the length; nullopt when fine.
std::optional<documentos::Rechazo> validarSeriales(const QString& texto, double cantidad);

// The five-UVT test: a sum of bases at or above five UVT.
bool superaCincoUVT(double sumaBases, double uvt);

}  // namespace qor::ventas
