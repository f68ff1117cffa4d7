#pragma once
// The rules every document of invoicing and inventory shares (a header in KARDEX, its lines
// in DEKARDEX and their companions), as services over values: the header written by one
// statement (insert and save), the header deleted with its lines and companions together
// with the release of its number, a line deleted after its copy to the deleted lines, the
// posted state read fresh from the database, the line limit of a prefix and the display
// columns of a line. The datasets of TDatosF call them (document_families.h); the direct
// query datasets of the sales screens call the same services.
//
// Every service runs in a unit of work on the company connection: it joins the caller's
// open transaction (a posting's) and commits only a unit it started.

#include <QList>
#include <QString>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Connection;
class Query;
class Transaction;
}  // namespace qor::db

namespace qor::documentos {

// A refused value: the warning and the screen box that holds it (empty: none).
struct Rechazo {
    QString mensaje;
    QString control;
};

// The columns of a row and their values, in the order written.
using Valores = std::vector<std::pair<QString, db::Value>>;

// --- Helpers of the save rules ----------------------------------------------------------------

// The company connection (TDatosF.BDActual).
db::Connection& empresa();

// Runs a statement with retries (10); a lock that outlasts them raises db::DbError.
void ejecutar(db::Query& q);

// The trimmed text of a field of the current row.
QString texto(data::Dataset& ds, const char* campo);

// The focus on the owning screen's control, when there is a screen and a control.
void enfocar(data::Dataset& ds, const QString& control);
// A refusal shown: its warning (none for an empty message), the focus on the owning screen's
// control (none when empty) and the silent stop of the operation.
[[noreturn]] void rechazar(data::Dataset& ds, const Rechazo& r);

// The `resultado` column of the row of `tabla` whose `clave` is the trimmed value
// (RecordWriter::Lockup), trimmed; empty when there is none.
QString buscar(const QString& valor, const char* tabla, const char* clave, const char* resultado);

// The first row of a statement whose parameters are bound in order (P0, P1, ...); nullopt
// when it returns none.
std::optional<QList<db::Value>> fila(db::Connection& c, const QString& sql, const QList<db::Value>& valores);

// A month or day written with two digits ("03").
QString dosDigitos(int n);

// The identity of a header: the series it is numbered in.
struct Identidad {
    int sucid = 0;
    QString codcomp;
    QString prefijo;
    QString numero;
};

// --- Header written by statement ------------------------------------------------------------

// Inserts a header into the table (KARDEX unless told) with its values; the key comes back
// from the insert. With numerar, the series of the identity reaches the document's number in
// the same unit. A repeated identity: "Advertencia al Insertar.  Registro ya Existente.".
std::variant<Rechazo, qint64> insertarEncabezado(const Valores& valores, const std::optional<Identidad>& numerar,
                                                 const QString& tabla = QStringLiteral("KARDEX"));

// Writes an edited header: one UPDATE of every value, found by its key column. A row that
// another workstation deleted meanwhile is reported, not passed over; a refusal of the
// database writes nothing and answers its text.
std::optional<Rechazo> grabarEncabezado(const QString& tabla, const QString& columnaClave, const db::Value& clave,
                                        const Valores& valores);

// --- Deletions --------------------------------------------------------------------------------

// What a header deletion needs of the document.
struct BorradoEncabezado {
    QString tabla = QStringLiteral("KARDEX");
    QString columnaClave = QStringLiteral("KARDEXID");
    qint64 id = 0;
    Identidad identidad;
    bool liberaNumero = false;  // the series steps back when this document holds its last number
    QString lineaLog;           // "Borrar Venta No. " (empty: no audit line)
};
// Deletes the header (its lines, companions and extensions go with it through the database's
// cascading keys) and releases its number, in one unit. The error text when it failed; then
// nothing of it is kept.
std::optional<QString> borrarEncabezado(const BorradoEncabezado& b);

// Deletes one line (DELETE of DEKARDEX with retries), in the caller's unit when one is open.
// The error text when it failed.
std::optional<QString> eliminarLinea(db::Transaction& tr, const QString& dekardexId);

// The line deletion of the sales invoice and counter sale: the copy to the deleted lines
// (reason, authorising user, deleting user), the deletion, the totals (through the document
// totals service when it is installed) and the audit line, in one unit. False after showing
// why it failed; nothing of it is kept.
struct BorradoLinea {
    QString kardexId;
    QString dekardexId;
    QString codcomp;
    double retfte = 0, retiva = 0, retica = 0, retcree = 0;
    QString motivo;      // MOTIVODEV code; "00" when none
    QString usuarioAut;  // the supervisor who authorised it
    QString lineaLog;    // the audit line, written once the unit is committed
};
bool borrarLinea(const BorradoLinea& b);

// --- Reads ------------------------------------------------------------------------------------

// The document is posted: its FECASENTAD, read from the database now (another workstation
// may have posted it since the screen read it).
bool asentado(const QString& kardexId);

// The line limit of a prefix: NUMLINFACXPRE when it holds a value, else the default
// (gRengFact); 0 means no limit.
int limiteLineas(const QString& prefijo);
// The refusal of one more line on a document that already holds the limit.
std::optional<Rechazo> validarNuevaLinea(const QString& kardexId, const QString& prefijo);

// An item-group code made of two-character parts, each separated by one character
// ("01.02.03"); empty is valid.
bool grupovalido(const QString& codigo);

// The display columns of a line: from the item, the warehouse, the unit sold and, for an
// item tracked by size and colour, the size and colour of its serial text. Empty where the
// item or warehouse is no longer there.
struct ColumnasLinea {
    QString codarticulo, nomarticulo, codbodega, nomunidad, destalla, descolor, codbarra;
};
ColumnasLinea columnasLinea(const db::Value& matid, const db::Value& bodid, const QString& tipund,
                            const QString& serial, bool referencia);

// The barcode of the size and colour of a line (TALLACOLOR: size code, then colour code);
// empty when the item has none for them.
QString codigoTallaColor(const QString& dekardexId, const QString& matid);

}  // namespace qor::documentos
