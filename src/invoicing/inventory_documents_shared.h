#pragma once
// The steps the inventory documents of TDatosF take alike: the defaults of a new KARDEX
// header, a new header inserted with its number and what goes with it in one transaction, a
// line inserted with its tracking row and its document's total in one transaction, an edited
// line applied and logged, a deleted line asked for, logged and applied. The stock of an item
// in the branch and the part of a purchase discount still in stock.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "invoicing/inventory_document_rules.h"
#include "platform/data/dataset.h"

namespace qor {
class TDatosF;
void enlazarNotasInventario(TDatosF& d);
void enlazarConsumos(TDatosF& d);
void enlazarTraslados(TDatosF& d);
void enlazarInventarioFisico(TDatosF& d);
}  // namespace qor

namespace qor::inventario {

// The stock of the item in the branch from 1 January of the fiscal year to the date: posted
// entries ("NI", "FC", "PT", "DV", "RE", "TR") less posted exits ("RS", "FV", "DC", "CO",
// "OC", "PS"), lines tied to a remission counted only in remissions; never below 0.
double existenciaSucursal(db::Transaction& tr, int matid, const QDate& hasta);
// The part of a purchase discount `valor` on `cantidad` units still in stock: all of it when
// the stock covers the purchase, none without stock, else in proportion (2 decimals).
double descuentoEnExistencia(double valor, double cantidad, double existencia);

// A new KARDEX header of the code: period, prefix (the user's system prefix, else the
// default one), branch, area and centre 1, amounts 0.
void nuevoEncabezadoKardex(data::Dataset& ds, const QString& codcomp);

// What a new header writes and does once written.
using Ademas = std::function<void(db::Transaction&, qint64 id, QStringList& auditoria)>;
struct Insercion {
    QString tabla = QStringLiteral("KARDEX");
    QString llave = QStringLiteral("KARDEXID");
    QString codcomp;      // the series (empty: none)
    QString logInsertar;  // followed by prefix and number (empty: none)
    QString yaExiste;     // the warning of a repeated number
    QString evento;       // the script event once written (empty: none)
    QString refresco;     // the screen's refresh of its header boxes
    data::Dataset* lineas = nullptr;
    bool nuevaLinea = false;  // a new line starts afterwards even without GINSAUTOART
    Ademas ademas;            // written in the same transaction
};
// Inserts the new header; the dataset then shows it. The post always stops.
[[noreturn]] void insertarEncabezado(data::Dataset& ds, const Insercion& i);

// A new DEKARDEX line of the header's document.
void nuevaLineaKardex(data::Dataset& ds, data::Dataset& encabezado, const QString& prioridad);

using Total = std::function<void(db::Transaction&, qint64 documento)>;
struct GuardadoLinea {
    QString llave = QStringLiteral("DEKARDEXID");
    QString llaveEncabezado = QStringLiteral("KARDEXID");
    QString documento;  // " en Nota Inv. No. " + prefix + number
    QString evento;     // the script event of a new line (empty: none)
    QString refresco;   // the screen's refresh of its line boxes
    data::Dataset* encabezado = nullptr;
    Total total;  // the document's total, in the line's transaction (none: no total)
    // Written after the line in the same transaction; true when the line itself was removed
    // (a combo replaced by its components).
    std::function<bool(db::Transaction&, qint64 id)> ademas;
};
// A new line is inserted with its tracking row and the total in one transaction (the post
// stops; the dataset shows it); an edited one has its tracking row rewritten and goes on to
// be applied after post.
void guardarLinea(data::Dataset& ds, const Articulo& a, FilaRastreo fila, const GuardadoLinea& g);
// After post of an edited line: applied, logged, the total, the script event.
void lineaEditada(data::Dataset& ds, const GuardadoLinea& g, const QString& codigo);
// The deletion of a line: asked, its serials kept and logged, applied, the total.
void enlazarBorradoLinea(data::Dataset& l, data::Dataset& h, const QString& pregunta, const QString& textoDocumento,
                         const QString& tablaRastreo, const QString& llave, const QString& llaveEncabezado,
                         const Total& total);

// The code of a line's item as typed on its screen, or the item's code.
QString codigoDeLinea(data::Dataset& ds);
// Prefix and number of a header.
QString prefijoNumero(data::Dataset& h);
// The deletion of a header by statement (its lines go with it): asked, deleted and logged in
// one transaction, the screen's navigator refreshes; the dataset's own deletion always stops.
struct BorradoPorSentencia {
    QString pregunta, tabla, llave, logBorrar, aviso;
};
[[noreturn]] void borrarEncabezadoPorSentencia(data::Dataset& ds, const BorradoPorSentencia& b);
// After post of an edited header of its own table: the row written, logged, the script event.
void grabarEdicionEncabezado(data::Dataset& ds, const QString& logEditar, const QString& evento, data::Dataset* lineas);
// A companion row of an item edited and deleted in the cache: after post applied and logged
// ("Editar " + texto), before delete (after antes, which may refuse) asked and its line kept
// ("Borrar " + texto), after delete applied and logged; a conflict is told, the dataset read
// again and the operation stopped.
void enlazarFilaEnCache(data::Dataset& ds, const std::function<QString(data::Dataset&)>& texto, const QString& pregunta,
                        const data::Dataset::Event& antes = {});
// Runs a total in a transaction of its own and shows the header again.
void recalcular(data::Dataset& h, const QString& llaveEncabezado, const Total& total);

}  // namespace qor::inventario
