#pragma once
// The copies of a third party into the linked databases: the company database linked for
// invoicing (settings GFACINTTER = "S" and GRUTATERCERO, its path) and the official books
// (settings GCF_SERVIDORCONTA and GCF_RUTACONTA, their server and path, both set; the
// database of the official connection when it is open). Every linked
// database is opened before the save writes anything; the copy runs in a transaction of
// its own there, committed only once the save is committed and rolled back when the save
// fails, and a failed copy makes the save fail.
//
// The copy itself is installable; the one built in finds the third party there by NIT,
// else by NITTRI, and updates or inserts its TERCEROS and TERCEROSSELF rows with the
// columns both databases have. A column that holds the key of another table is carried
// by that row's code: the code is read here and the key of the row with the same code
// there is written (NULL when the target has no such row); key columns without a known
// code are left out, since the keys of one database mean nothing in the other.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/db/connect_params.h"
#include "platform/db/value.h"

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor {

// A third party to copy: its TERCEROS and TERCEROSSELF values by column (upper case),
// with the keys of this database.
struct TerceroACopiar {
    std::map<QString, db::Value> terceros;
    std::map<QString, db::Value> propios;
};

// Where a copy goes, and the save's transaction here (the codes of the keys are read in
// it, so rows the save wrote are seen).
struct DestinoCopia {
    db::Connection& conexion;
    db::Transaction& tr;
    db::Transaction& origen;
};

using CopiaTerceroEnlazada = std::function<void(const TerceroACopiar& t, const DestinoCopia& destino)>;

// The copy in use (the built-in one unless another was installed).
CopiaTerceroEnlazada& copiaTerceroEnlazada();
void copiarTerceroPorDefecto(const TerceroACopiar& t, const DestinoCopia& destino);

// The linked databases of the save, when the company works with any.
class EnlaceTercero {
public:
    EnlaceTercero();
    ~EnlaceTercero();
    EnlaceTercero(const EnlaceTercero&) = delete;
    EnlaceTercero& operator=(const EnlaceTercero&) = delete;

    // Opens every linked database the settings ask for; false after the warning
    // "Base de Datos: " + path + " de Kalmet NO EXISTE!!!" when one cannot be opened
    // (none stays open then).
    bool abrir();
    bool activo() const { return !destinos_.empty(); }
    // Copies into every linked database within its transaction; origen is the save's
    // transaction. Raises on a database error.
    void copiar(const TerceroACopiar& t, db::Transaction& origen);
    void confirmar();
    void descartar();

private:
    struct Destino;
    bool abrirDestino(db::ConnectParams p);
    std::vector<std::unique_ptr<Destino>> destinos_;
};

}  // namespace qor
