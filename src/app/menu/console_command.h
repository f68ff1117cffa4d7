#pragma once
// What the command consoles of the menus share ("Ejecutar ..." of invoicing and inventory,
// "Ejecutar Comando" of accounting, receivables and treasury). Support staff type a command
// word; each command is a maintenance job over whole tables that runs in one transaction on
// the company database: it either completes or leaves nothing changed (a database error
// rolls it back and reaches the user as the database gave it). A number typed after a
// command travels as a parameter, never as SQL text.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor::menu {

// The box "Ejecutar Comando" / "Digite un Comando": the answer trimmed and upper-cased;
// nullopt when it is empty or the box is cancelled.
std::optional<QString> pedirComando();

// A command of a console: its word and what it runs.
using ComandoConsola = std::pair<const char*, std::function<void()>>;
// Runs the command whose word is the one given (compared whole, in the order of the
// list); false when none has it.
bool ejecutarComandoDe(std::initializer_list<ComandoConsola> comandos, const QString& comando);

// WINMAX: the print program's windows run maximised for the rest of the run.
void ventanasMaximizadas();

// The work of one command: statements in one transaction of the company database, each
// retried on lock conflicts. The transaction commits with commit(); leaving the scope
// without it (an error on the way) rolls everything back.
class TrabajoComando {
public:
    TrabajoComando();
    TrabajoComando(const TrabajoComando&) = delete;
    TrabajoComando& operator=(const TrabajoComando&) = delete;

    db::Connection& conexion() { return c_; }
    db::Transaction& transaccion() { return uow_.transaction(); }
    // A statement in the command's transaction.
    db::Query consulta(const QString& sql) { return db::Query(c_, sql, &uow_.transaction()); }
    // Runs a statement with up to 10 attempts on lock conflicts; a conflict that outlasts
    // them raises, so the command ends with nothing changed.
    void ejecutar(db::Query& q);
    void ejecutar(const QString& sql);
    // Commits (with retries on lock conflicts); raises when the commit cannot be made.
    void commit();

private:
    db::Connection& c_;
    db::UnitOfWork uow_;
};

// The condition, for the alias of a table whose key column is clave, that no row of
// another table refers to the row: every column named like the key in the tables of the
// database, except the row's own table and the tables of its own detail (propias), which
// go with it, and the further columns given as "TABLA.COLUMNA" (those present).
QString sinReferencias(db::Connection& c, db::Transaction& tr, const QString& alias, const QString& clave,
                       const QStringList& propias, const QStringList& otras = {});

// Closes the warnings file of a command however the command ends.
struct ArchivoDeAdvertencias {
    ArchivoDeAdvertencias() = default;
    ArchivoDeAdvertencias(const ArchivoDeAdvertencias&) = delete;
    ArchivoDeAdvertencias& operator=(const ArchivoDeAdvertencias&) = delete;
    ~ArchivoDeAdvertencias();
};

// A command whose service is not part of this version: the user is told so.
void comandoNoDisponible(const QString& comando);
// A command that shows a screen modally: the screen registered under the class name, or
// the notice that the command is not available.
void abrirPantallaDeComando(const QString& clase, const QString& comando);

}  // namespace qor::menu
