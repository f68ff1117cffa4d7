#pragma once
// Document numbers: the next number of a series (branch, document type, prefix) kept in
// CONSECUTIVO, and the text arithmetic of numbers whose trailing run of digits keeps its
// width ("FV0099" -> "FV0100", "999" -> "1000").

#include <QString>

namespace qor::db {
class Connection;
class Transaction;
}

namespace qor {

class DocumentNumbering {
public:
    static QString Consecutivo(const QString& numero);
    static QString Consecutivoneg(const QString& numero);
    static QString ReversarConsecutivo(const QString& numero);

    // The number a new document of the series would get. Stores nothing (a first use
    // creates the series row holding "000"); empty when the row cannot be created.
    static QString consec(const QString& tipo, const QString& prefijo);

    // The final number of a posting: inside the caller's transaction, locks the series row,
    // advances it and returns the new number. A second posting of the same series waits
    // (retried lock conflicts) until the first ends, so no number is given twice and a
    // rolled-back posting gives its number back. Empty when the series stays locked.
    static QString TomarConsecutivo(const QString& tipo, const QString& prefijo, db::Transaction& tr);
    // The same on any company connection and branch (the transaction must be active on it).
    static QString takeNumber(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo,
                              const QString& prefijo);

    // Numbers compared as numbers when both are digits alone ("99" before "000100"), any
    // other text as text: -1, 0 or 1.
    static int compararNumeros(const QString& a, const QString& b);
    // A document saved under a number the user typed, inside the caller's transaction on the
    // series' connection: the series row is locked, and when the number it would give next is
    // not past the document's, the series takes the document's number (a missing series is
    // created holding it). False when the series stays locked.
    static bool alcanzarNumero(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo,
                               const QString& prefijo, const QString& numero);
    // A document deleted inside the caller's transaction: under the series row's lock, when the
    // series' last number is the document's, the series steps back by one. False when the
    // series stays locked.
    static bool devolverNumero(db::Connection& c, db::Transaction& tr, int sucid, const QString& tipo,
                               const QString& prefijo, const QString& numero);

    static QString maxconsecutivo(const QString& sucid, const QString& tipo, const QString& prefijo);
    static QString maxconsec(const QString& sucid, const QString& tipo, const QString& prefijo);
    static QString maxconsecunico(const QString& tipo, const QString& prefijo);

    static void ActualizaGenerador(const QString& generador, const QString& campo, const QString& tabla);
    // Renumbers the route of a zone after the third party terId took its place in it
    // (only with utility billing): the third parties of the zone from that place on follow
    // it one by one. The first form reads the place and commits on its own; the second
    // takes the place the third party is about to have (empty: nothing to do) and works
    // within the caller's transaction, whose commit or rollback it shares.
    static void Recalcula_Consecutivo_Ruta(int zonaId, int terId);
    static void Recalcula_Consecutivo_Ruta(int zonaId, int terId, const QString& posicion, db::Transaction& tr);

private:
    static QString seriesPrefix(const QString& prefijo);
};

}  // namespace qor
