#pragma once
// Table and column names checked against the database catalogue before they are put into
// a statement's text. Values always travel as parameters; names cannot, so a name that
// is not a plain identifier of an existing table or column is refused before any SQL is
// built with it. What the catalogue answered is kept on the connection until its next
// DDL statement or reconnection.

#include <QString>
#include <QStringList>

namespace qor::db {

class Connection;

class Catalog {
public:
    explicit Catalog(Connection& c) : c_(c) {}

    // True for a plain (unquoted) identifier: a letter, then letters, digits, "_" or "$".
    static bool isPlainIdentifier(const QString& name);
    // The identifier as it stands in a statement: upper-cased and double-quoted.
    static QString quoted(const QString& name);

    bool hasTable(const QString& table);
    bool hasColumn(const QString& table, const QString& column);
    // The columns of a table or view in order (upper case); empty when there is none.
    QStringList columns(const QString& table);
    // The columns of the table's primary key in order; empty when it has none.
    QStringList primaryKey(const QString& table);

    // The quoted name of an existing table; a DbError with a clear text otherwise.
    QString checkedTable(const QString& table);
    // The quoted name of an existing column of the table; a DbError otherwise.
    QString checkedColumn(const QString& table, const QString& column);

private:
    Connection& c_;
};

}  // namespace qor::db
