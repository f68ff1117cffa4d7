#pragma once
// Writing the current row of a dataset with one generated statement (the save rules of
// the catalogue and document datasets hand their dataset here), and the one-value lookups
// every screen uses.
//
// The dataset's field 0 is the table's generated key; the data fields after it are the
// columns written, in dataset order; calculated and lookup fields, fields that come
// from another table of a join, and values the statement computes that are no column of
// the table, are left out. The table is the first word after the
// upper-case "FROM" of the dataset's statement (the statement itself when it has none; a
// derived table stands for USUAHOSP). Table and column names are checked against the
// database catalogue before any statement is built; every value is bound and stored
// exactly as typed.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db/value.h"

namespace qor::data {
class Dataset;
class NavigatorButtons;
}  // namespace qor::data

namespace qor::db {
class Connection;
class DbError;
class Query;
class Transaction;
}  // namespace qor::db

namespace qor {

// A generated INSERT and its values, not yet run.
struct SentenciaInsert {
    QString sql;
    std::vector<std::pair<QString, db::Value>> params;
};

class RecordWriter {
public:
    // Inserts the current row; on success drops the dataset's own pending insert (through
    // the navigator's Cancel when given), reopens the dataset on the new row (all columns of
    // the table, found by the first numKeys data fields after field 0) and returns true. On
    // failure shows the warning for the database's refusal, leaves the dataset as it was
    // and returns false.
    static bool Insertar(data::Dataset& ds, data::NavigatorButtons* nav, int numKeys);
    // As above, with more rows that belong to the new one: tambien runs in the insert's
    // transaction with the key the database gave the row (field 0's column), so the row and
    // what tambien writes are stored together or not at all. A database error of tambien is
    // shown, nothing stays written and the dataset stays in insert (false).
    using EscrituraConjunta = std::function<void(db::Transaction& tr, const db::Value& llave)>;
    static bool Insertar(data::Dataset& ds, data::NavigatorButtons* nav, int numKeys, const EscrituraConjunta& tambien);
    // As above; timestamps are written as dates, and the dataset is reopened on baseQuery
    // followed by " and " and the key conditions qualified by the alias.
    static bool Insertar(data::Dataset& ds, data::NavigatorButtons* nav, const QString& alias, const QString& baseQuery,
                         int numKeys);
    // The table is given; column names are upper-cased; any number of key fields.
    static bool Insertar(data::Dataset& ds, data::NavigatorButtons* nav, const QString& alias, const QString& baseQuery,
                         const QString& table, int numKeys);

    // Updates the table's row whose first column equals field 0, setting every data field
    // after it; then drops the dataset's pending changes and reads it again. True when the
    // row was written (a refusal is shown).
    static bool Grabar(data::Dataset& ds);
    // The table is given; the row is found by the table's primary key column.
    static bool Grabar(data::Dataset& ds, const QString& table);

    // The administration catalogues (the company list): the dataset's statement is the
    // table; errors reach the caller; then Cancel and Refresh and the new row is located.
    static void InsertarAdmin(data::Dataset& ds, data::NavigatorButtons* nav);
    // The INSERT of the current row with its values, for a caller that runs it later.
    static SentenciaInsert CampoInsert(data::Dataset& ds);

    // Called before an edited row is written. Values are bound, never spliced into a
    // statement, so nothing in them needs cleaning: the row is stored as typed.
    static bool ValidaUpdate(data::Dataset& ds);

    // The returned column of the first row of table whose key column equals value; empty
    // for a blank value (no query) or no row. Unknown names are an error before any SQL.
    static QString Lockup(const QString& value, const QString& table, const QString& keyColumn,
                          const QString& returnedColumn);
    static QString LockupOfi(const QString& value, const QString& table, const QString& keyColumn,
                             const QString& returnedColumn);
    // The same lookup in the other (previous year) database.
    static QString LockupAnt(const QString& value, const QString& table, const QString& keyColumn,
                             const QString& returnedColumn);
    // True when some row of the table has the value in the column.
    static bool Buscar(const QString& value, const QString& table, const QString& column);
    // True when the voucher MOVI with that MOVID has a posting date.
    // gMenErrorBorra for the message of a deletion the database refused: " en la tabla "
    // and the table of the foreign key that refused it; empty for any other error.
    static void MenErrorBorra(const QString& error);
    static bool CompAsentado(const QString& movid);

    // The table a dataset's statement writes to, by the rule above.
    static QString tablaDeConsulta(const QString& sql);

private:
    struct Fila;
    static Fila construirFila(data::Dataset& ds, db::Connection& c, const QString& table, bool datesOnly);
    // The row, or nothing after showing why it cannot be written.
    static std::optional<Fila> filaOAviso(data::Dataset& ds, const QString& table, bool datesOnly,
                                          const QString& alias);
    static QString sentenciaInsert(const Fila& fila);
    static QString sentenciaUpdate(const Fila& fila, const QString& keyColumn);
    static void bindValores(db::Query& q, const Fila& fila);
    static bool grabar(data::Dataset& ds, db::Query& q);
    static bool insertar(data::Dataset& ds, data::NavigatorButtons* nav, const Fila& fila, int numKeys,
                         const QString& reopenSql, bool generalConSalto, bool mensajesCortos,
                         const EscrituraConjunta& tambien = {});
};

// The warning an insert refused by the company database earns: a repeated key, a lock held
// elsewhere, one of the database's own validations, or the general refusal with its text
// (after a line break when asked).
void avisarErrorAlInsertar(const db::DbError& e, bool generalConSalto = false);

}  // namespace qor
