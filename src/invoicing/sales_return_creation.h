#pragma once
// The first save of a new sales return: the header inserted with its number, the series moved
// up to it, the return linked to the invoice it gives back and started as a copy of it (its
// lines when the user asks, with their companion rows and combo components; its health data;
// its mixed payment lines and its withholding lines always), and the totals, all in one unit.
// An invoice of the previous fiscal year ("AN") is read in that database and every reference
// to a master row is carried over by the master's business code
// (previous_year_translation.h). Any stop (a warehouse, item, component, concept, third
// party or payment form without counterpart here, a database error) rolls the whole unit
// back: no return stays without its contents and no transaction is left open.
//
// The questions (the user script "INS_DEVVTA", which may veto the link and the lines of an
// invoice of this year, and "Importar Articulos de la Factura a Devolver?") are asked before
// the unit starts.

#include <QString>
#include <optional>
#include <variant>

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Transaction;
}

namespace qor::ventas {

struct TrabajoDevolucion;

// What was decided before the unit.
struct CopiaDevolucion {
    bool enlace = false;  // link, health data and (when asked) lines
    bool lineas = false;  // the user answered Yes to the import
};
// Runs "INS_DEVVTA" (an invoice of this year; gFsPar1 the invoice's key, "S" goes on) and asks
// the import question when the link goes on. Nothing is asked without an invoice.
CopiaDevolucion decidirCopia(const TrabajoDevolucion& t);

// Why a creation stopped: the text, shown as a warning or (database errors) as an error.
struct FalloDevolucion {
    QString mensaje;
    bool error = false;
};
// The duplicate number's warning.
extern const QString kDevolucionYaExiste;

// Creates the accepted new return of the header row (see above); its KARDEXID, or why it
// stopped (nothing of it kept).
std::variant<FalloDevolucion, qint64> crearDevolucion(data::Dataset& ds, const TrabajoDevolucion& t,
                                                      const CopiaDevolucion& copia);

// The lines of an invoice of this year copied into a return that has none, inside the caller's
// unit: each with its own warehouse, its companion row and its combo components. A component
// item without counterpart cannot happen here; a database error raises db::DbError.
void copiarLineasFactura(db::Transaction& tr, qint64 factura, qint64 devolucion);

}  // namespace qor::ventas
