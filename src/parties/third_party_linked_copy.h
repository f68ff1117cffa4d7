#pragma once
// The copy of a third party into the company database linked for invoicing (settings
// GFACINTTER = "S" and GRUTATERCERO, its path). The linked database is opened before the
// save writes anything; the copy runs in its own transaction there, committed only once
// the save is committed and rolled back when the save fails, and a failed copy makes the
// save fail.
//
// The copy itself is installable; the one built in finds the third party there by NIT,
// else by NITTRI, and updates or inserts its TERCEROS and TERCEROSSELF rows with the
// columns both databases have. Columns that hold keys of other tables are left out, since
// the keys of one database mean nothing in the other.

#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "platform/db/value.h"

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor {

// A third party to copy: its TERCEROS and TERCEROSSELF values by column (upper case).
struct TerceroACopiar {
    std::map<QString, db::Value> terceros;
    std::map<QString, db::Value> propios;
};

using CopiaTerceroEnlazada = std::function<void(const TerceroACopiar& t, db::Connection& destino, db::Transaction& tr)>;

// The copy in use (the built-in one unless another was installed).
CopiaTerceroEnlazada& copiaTerceroEnlazada();
void copiarTerceroPorDefecto(const TerceroACopiar& t, db::Connection& destino, db::Transaction& tr);

// The linked database of the save, when the company works with one.
class EnlaceTercero {
public:
    // Opens the linked database when the settings ask for one; false after the warning
    // "Base de Datos: " + path + " de Kalmet NO EXISTE!!!" when it cannot be opened.
    bool abrir();
    bool activo() const { return tr_ != nullptr; }
    // Copies within the linked transaction (raises on a database error).
    void copiar(const TerceroACopiar& t);
    void confirmar();
    void descartar();
    ~EnlaceTercero();

private:
    std::unique_ptr<db::Connection> conexion_;
    std::unique_ptr<db::Transaction> tr_;
};

}  // namespace qor
