#pragma once
// Rows copied from the previous fiscal year's database (a debit note or a return of last
// year's invoice) name master rows by that database's ids. Each reference is carried over
// through the master's business code: the id's code is read there and the row of that code
// is looked up here. The previous year's database is the one of setting GCONBDCOMPARATIVO,
// opened on a connection of its own for the save that needs it.

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <variant>

namespace qor::db {
class Connection;
class Transaction;
class Value;
}  // namespace qor::db

namespace qor::documentos {

// The previous fiscal year's database on a new connection; nullptr when GCONBDCOMPARATIVO
// is empty, or when it cannot be opened, with `error` set to
// "Base de Datos Anterior: <ruta> No Existe!!!".
std::unique_ptr<db::Connection> abrirAnoAnterior(QString& error);

// The masters a copied row refers to, each with its business code.
enum class Maestro {
    Sucursal,   // SUCURSAL.CODSUC
    Tercero,    // TERCEROS.NIT
    Cobertura,  // COBERTURA.CODIGO
    Bodega,     // BODEGA.CODIGO
    Articulo,   // MATERIAL.CODIGO
    Centro,     // CENTROS.NRO
    FormaPago,  // FORMAPAGO.CODIGO
    Concepto,   // CONCEPTO.CODIGO
};

class TraduccionAnoAnterior {
public:
    // `actual` is read inside `unidad` when given (the save's own unit of work sees rows it
    // has just written).
    TraduccionAnoAnterior(db::Connection& anterior, db::Connection& actual, db::Transaction* unidad = nullptr);

    // The business code of a previous-year id: empty for a null, 0 or blank id or one
    // without a row there.
    QString codigo(Maestro m, const db::Value& idAnterior);
    // The id in the current database of the row with that code; nullopt when the code is
    // empty or has no row here.
    std::optional<qint64> idDeCodigo(Maestro m, const QString& codigo);
    // Both steps: the current id of a previous-year id, nullopt when there is no counterpart.
    std::optional<qint64> id(Maestro m, const db::Value& idAnterior);
    // The same as a value to bind: null when there is no counterpart.
    db::Value valor(Maestro m, const db::Value& idAnterior);

    // The current id of a previous-year id that a copied row cannot do without (its
    // warehouse, item, payment form, concept), or the message that stops the copy: noExiste
    // with the code the id has there.
    std::variant<qint64, QString> requerido(Maestro m, const db::Value& idAnterior);

    // The message that stops a copy whose warehouse, item or withholding concept has no
    // counterpart: "Bodega <código> NO EXISTE, No se inserto Detalle!!!" and the like.
    static QString noExiste(Maestro m, const QString& codigo);

private:
    db::Connection& anterior_;
    db::Connection& actual_;
    db::Transaction* unidad_;
    QHash<QString, QString> codigos_;                // "maestro|id" -> code there
    QHash<QString, std::optional<qint64>> ids_;      // "maestro|code" -> id here
};

}  // namespace qor::documentos
