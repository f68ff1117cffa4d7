#pragma once
// The storing of a sales invoice line once its checks passed (TDatosFAux.TDVentasBeforePost,
// second half, and TDVentasAfterPost):
//  - a new line, its chosen combo components (GMANCOMDIN), its companion row (order,
//    remission, serials or batch, perishable exchange), its fixed combo components, its gift
//    lines and the invoice's totals in one unit; the key comes from the insert; the stock of
//    the gifts is checked before anything is written, so a refusal leaves nothing;
//  - then the script event "EDIT_DEFACVTA", the line observation of marked groups, the prefix
//    question above five UVT and the number given back when the invoice moved prefix;
//  - an edited line: its combo quantities and its companion row, the prefix question, and the
//    dataset's own save; after it the edit and change lines, the totals, the header on the
//    invoice again and the script event.
// After a new line whose invoice reaches five UVT the header is read again with the screen's
// browse statement (gsqlbefdel), or with statement H when that leaves the invoice out.
// Serial texts are one bound value, whatever their length.

#include <QString>
#include <optional>
#include <vector>

namespace qor {
class TDatosF;
}
namespace qor::data {
class Dataset;
}

namespace qor::ventas {

struct LineaValidada;

// The gift lines a new line of that item and quantity earns on the invoice (customer and
// date of the header): each gift item, its warehouse and quantity, with its batch. Empty when
// no rule applies or the quantities give none; a gift without stock in the branch gives the
// refusal's text in faltaExistencia.
struct LineaObsequio {
    qint64 matid = 0, bodid = 0;
    double cantidad = 0;
    bool esObsequio = true;  // the first gift item (ESOBSEQUIO "S")
};
struct Obsequios {
    std::vector<LineaObsequio> lineas;
    bool faltaExistencia = false;
};
Obsequios obsequiosDe(qint64 matid, double cantidad, qint64 bodid, qint64 kardexId);

// The sum of the invoice's bases as stored (PRECIOBASE × CANLISTA), leaving one line out.
double sumaBases(qint64 kardexId, std::optional<qint64> sinLinea = std::nullopt);
// A prefix that never gets the five-UVT question: electronic, or one of GPREDUPLICADO_SP,
// GPreArr, GPrePro, GPreCXP.
bool prefijoElectronico(const QString& prefijo);
bool prefijoExentoUVT(const QString& prefijo);
// After the invoice moved to another prefix: the counter of its old series steps back when
// the invoice held its last number.
void devolverNumero(const QString& prefijo, const QString& numero);

// Statement H: the sales invoice of that key (:KARDEXID) in the branch (:SUCID) with its
// customer's NIT and NOMBRE, its prefix's PREIMP, ENVIADO ("S" once it has a CUFE) and
// ESTFACT (its electronic state in words).
QString sentenciaFactura();
// The header dataset opened with statement H on that invoice.
void abrirFactura(data::Dataset& enc, qint64 kardexId);

// Binds the line rules to the sales invoice's line dataset (TDVentas).
void enlazarLineaVenta(TDatosF& m);

}  // namespace qor::ventas
