#pragma once
// A company's own menu items: the text file "MENU.txt" in the folder of specific files
// lists, per module, where a new item goes, its caption and the user-script event it runs.
// One entry per line, five fields separated by ":" (a line with other than four ":" is no
// entry):
//
//   module:location:sub:caption:event
//   FACTURACION:Archivo,Configuración:SUB:Mi proceso:EVT_PROCESO
//
// module: "CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA" or "TESORERIA" (any case);
// location: the comma-separated path of captions to the anchor item (empty only with
// "SUB": a new entry of the menu bar); sub: "SUB" (any case) makes the new item the first
// child of the anchor, anything else places it right after the anchor; event: the script
// the item runs (empty: an item that does nothing).
//
// The entries of a module join its menu model the first time the module is activated in
// the run, after the permission filter; the filter never hides them afterwards (their help
// keyword holds the event, not a permission code), and an item placed in a menu the user
// may not see is not seen either.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/services/menu_item.h"

namespace qor {

struct EntradaMenuPersonalizado {
    QString modulo;    // upper-cased
    QStringList ruta;  // the captions of the location, trimmed; empty for the menu bar
    bool sub = false;
    QString titulo;
    QString evento;
};

// One line of the file; nullopt when it is no entry.
std::optional<EntradaMenuPersonalizado> leerLineaMenuPersonalizado(const QString& linea);

class CustomMenuItems {
public:
    // The program folder / the folder of specific files / "MENU.txt".
    static QString archivoMenuPersonalizado();
    // Adds the module's entries of the file to the module's menu, once per run (nothing,
    // and no mark, while the file is missing). Errors reading the file reach the caller.
    static void ActivarMenuPerso(std::vector<MenuItem>& menu, const QString& modulo);
    // Places one entry: under or after every item its location reaches; the number of
    // items created.
    static int MenuPersonalizado(std::vector<MenuItem>& items, const EntradaMenuPersonalizado& entrada);
    // A new item of the entry (its event as help keyword).
    static MenuItem CrearItemPerso(const EntradaMenuPersonalizado& entrada);
    // A click on an item created here: its event runs (nothing for an item without one).
    static void AccionMenuPerso(const MenuItem& item);

private:
    static bool& marcaMenuPerso(const QString& modulo);
};

}  // namespace qor
