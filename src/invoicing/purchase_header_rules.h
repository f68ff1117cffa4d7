#pragma once
// What the save rules of the purchase-side headers of TDatosF share (purchase invoice,
// order, quotation, return and incoming remission: a KARDEX row whose supplier and seller
// the screen types as NITs): the checks of prefix, period, fiscal year, centre, area,
// third parties, bank, self-withholding and tax types; the change lines of an edited
// header; the insertion of a new header together with its series, its companion rows and
// its audit line; and the totals read again after a change.
//
// The owning screen holds codes, the row ids: each check reads the screen's box (without
// a screen, the row's own id must exist) and writes the id into the row. A failed check
// shows its warning, puts the focus on the box and stops the save silently.

#include <QDate>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

#include "invoicing/api/datos_f.h"
#include "invoicing/api/purchase_rules_hooks.h"
#include "platform/data/navigator.h"

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Transaction;
}

namespace qor::compras {

// The warning of a row another user changed or deleted first.
inline const QString kConflicto = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

// One of the owning screen's refreshes, by its handler's name (nothing without a screen).
void refrescar(data::Dataset& ds, const QString& rutina);
// A button of the owning screen's navigator, or without one its action on the dataset.
void navegar(data::Dataset& ds, data::NavButton boton);

// Screen boxes the rules read.
inline const QString kEdPrefijo = QStringLiteral("EdCodPrefijo");
inline const QString kEdProveedor = QStringLiteral("EdNitTer");
inline const QString kEdVendedor = QStringLiteral("EdNitTer2");
inline const QString kEdFecha = QStringLiteral("EdFecha");

// The text of the screen's box, or without a screen the row's value, trimmed.
QString tecleado(data::Dataset& ds, const QString& control, const QString& campo);

// The id of the code typed in the box (looked up in tabla, by columnaCodigo, answering
// columnaId); without a screen the row's id, when it exists. Empty when none.
struct Codigo {
    QString codigo;  // as typed (without a screen: the code of the row's id)
    QString id;
};
Codigo codigoTecleado(data::Dataset& ds, const QString& control, const QString& campo, const QString& tabla,
                      const QString& columnaCodigo, const QString& columnaId);

// The month of a date as two digits, and the month a new document must carry in the
// current period ("00" read as "01", "13" as "12").
QString mesDe(const QDate& fecha);
QString mesDelPeriodo();

// The defaults of a new header: the current period and branch, the code, the user's forced
// prefix or else prefijoUsuario, centre and area 1, cash, zero rates and adjustments, the
// creating user; on the screen the boxes given show "00", the third parties' and bank's
// names are cleared, the payment selector goes to its first entry and the cash panel shows.
void nuevoEncabezado(data::Dataset& ds, const QString& codcomp, const QString& prefijoUsuario,
                     std::initializer_list<const char*> cajasEnCero);

// A document posted meanwhile (FECASENTAD read now) takes no change of its header or rows:
// the warning, the row's change cancelled, the header read again (the focus on its list, or
// its search box), then the silent stop.
void rechazarSiAsentado(data::Dataset& ds, data::Dataset& encabezado, const QString& mensaje);

// CODPREFIJO empty (vacio) or no PREFIJO row (invalido).
void validarPrefijo(data::Dataset& ds, const QString& vacio, const QString& invalido);
// The user's list of allowed prefixes, when there is one, holds the prefix.
void validarPrefijoPermitido(data::Dataset& ds, bool enfocar = true);
// FECHA's year is the fiscal year.
void validarAnoFiscal(data::Dataset& ds);
// With cost centres in use: the centre box filled (vacio) and existing; CENID written.
void validarCentro(data::Dataset& ds, const QString& vacio);
// With areas in use: the area box filled (vacio) and existing; AREADID written.
void validarArea(data::Dataset& ds, const QString& vacio);
// A third party typed by NIT (the supplier's or seller's box) exists; its TERID written.
void validarTercero(data::Dataset& ds, const QString& control, const QString& campo, const QString& noExiste);
// A cash document's bank exists; BCOID written.
void validarBanco(data::Dataset& ds);
// A self-withholding supplier carries no income-tax or CREE withholding rate.
void validarAutorretenedor(data::Dataset& ds);
// The ICA and CREE type boxes: empty sets the id to null, a code must exist.
void validarTiposIcaCree(data::Dataset& ds);

// The values of a header when its edit began (prefix, number, supplier and seller ids,
// payment form, date), kept in TDatosF.
InstantaneaCompra instantanea(data::Dataset& ds);

// The change lines of an edited header against its snapshot. Each text is followed by the
// old number (when conNumero) and the joint, then old " a " new (third parties by NIT).
struct TextoCambio {
    QString antes;
    bool conNumero = false;
    QString junta;
};
struct TextosCambio {
    TextoCambio prefijo, numero, proveedor, vendedor, formaPago, fecha;
};
QStringList cambios(data::Dataset& ds, const InstantaneaCompra& antes, const TextosCambio& t);

// A new header stored by statement together with its series (the number typed moves it
// forward when it is not behind it), what tambien writes with the new key and the audit
// line, in one unit. The key, or nothing after the refusal was shown (duplicado for a
// repeated number, the database's text otherwise); then nothing is written.
std::optional<qint64> insertarEncabezado(data::Dataset& ds, const QString& duplicado, const QString& lineaLog,
                                         const std::function<void(db::Transaction&, qint64)>& tambien = {});
// A new row of a detail (or of a header without series) stored by statement, together with
// what tambien writes with its key, in one unit; the dataset's own insert is then dropped
// and the dataset read again on the stored row. The key, or nothing after the database's
// refusal was shown.
std::optional<qint64> insertarFila(data::Dataset& ds, const QString& columnaClave,
                                   const std::function<void(db::Transaction&, qint64)>& tambien = {});
// After a header insertion: the dataset's own insert dropped and the dataset read again on
// the stored row.
void mostrarInsertado(data::Dataset& ds, qint64 kardexid);
// The same for any row: the dataset read again and standing on the key given.
void mostrarFila(data::Dataset& ds, const QString& columnaClave, qint64 id);
// KARDEXSELF of a document: the column updated, or the row inserted with it.
void escribirKardexSelf(db::Transaction& tr, qint64 kardexid, const QString& columna, const db::Value& valor);

// The document's totals recomputed with its code and rates; the header read again on it.
void recalcularTotales(data::Dataset& encabezado);
// The user-script event of a document (and a row of it); true when a script ran.
bool evento(const QString& nombre, const QString& kardexid, const QString& filaId = {});
// Binds a purchase header over the shared rules of its family: its new-row defaults, the
// edit snapshot kept in *instantanea (after the shared edit rule let the edit begin) and
// its save rules, handed the shared save of an edited header.
using ReglaEncabezado = std::function<void(data::Dataset&, const std::function<void(data::Dataset&)>& grabarEdicion)>;
void enlazarEncabezado(data::Dataset& h, std::function<void(data::Dataset&)> alCrear, InstantaneaCompra* instantanea,
                       ReglaEncabezado antesDeGrabar);

// The article typed in the line's box (EdArticulo) exists: its MATID is written; the code
// and id. Refused when the box is empty or the code unknown.
Codigo articuloTecleado(data::Dataset& ds);

// A new row of a document's detail takes its header's KARDEXID.
void ligarAlEncabezado(data::Dataset& ds);
// The defaults of a new line of a purchase document: the priority given (none when empty),
// the retail unit, zero prices, discount, invoiced quantity and base adjustment, and its
// header's KARDEXID.
void lineaNueva(data::Dataset& ds, const QString& prioridad);

// An event of a purchase document handed to the rule installed in TDatosFAuxInv; while none
// is installed the data module's own runs (none: the save is refused with
// kReglaNoDisponible). With despues, the own rule also runs after the installed one.
data::Dataset::Event reglaInstalada(data::Dataset::Event TDatosFAuxInv::*regla, data::Dataset::Event propia = {},
                                    bool despues = false);

// With GINSAUTOART on, the screen starts a new line once the save under way has ended.
void lineaAutomatica(data::Dataset& lineas);

}  // namespace qor::compras
