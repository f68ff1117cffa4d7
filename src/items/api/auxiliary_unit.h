#pragma once
// The auxiliary unit of a document or transfer line: the quantity of an item counted in a
// second unit (MATERIAL.CHKUNIDADAUX "S"), kept on the line itself (UNIDADAUX). The save
// rules of the lines open the dialog "Unidad Auxiliar" for the line just stored; the dialog
// is a screen, installed here by the items' screens at start-up (tests install a fake).
//
//   if (chkUnidadAux == "S") abrirUnidadAuxiliar(QStringLiteral("dekardex"), QString::number(id));
//
// Only the line tables "dekardex" and "detrasla" are accepted: any other name is refused
// before a statement is built.

#include <QString>
#include <functional>
#include <optional>

namespace qor {

class UnidadAuxiliar {
public:
    // What the dialog shows of a line: the item's name and the line's stored quantity.
    struct Linea {
        QString nomarticulo;
        QString unidadaux;
    };

    // "dekardex" or "detrasla", in any case.
    static bool tablaPermitida(const QString& tabla);
    // The line with its item; nothing when no line has that key. A table that is not
    // allowed, or a key that is no number, raises db::DbError before any statement.
    static std::optional<Linea> leer(const QString& tabla, const QString& id);
    // Stores the typed quantity on the line (bound, 3 attempts on lock conflicts). False when
    // the line stayed locked by another user through every attempt (nothing stored); a
    // quantity the database refuses, a table not allowed or a key that is no number raise
    // db::DbError.
    static bool guardar(const QString& tabla, const QString& id, const QString& cantidad);
};

// Shows the dialog modally for the line of vtabla whose key is vid.
using AbridorUnidadAuxiliar = std::function<void(const QString& vtabla, const QString& vid)>;
void setAbridorUnidadAuxiliar(AbridorUnidadAuxiliar abridor);
// Opens the installed dialog; nothing happens while none is installed.
void abrirUnidadAuxiliar(const QString& vtabla, const QString& vid);

}  // namespace qor
