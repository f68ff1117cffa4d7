#pragma once
// The item's data sheet ("Ficha Técnica"), a file outside the database whose path the
// item keeps (MATERIAL.RUTAFICHA).
//
// A chosen data sheet is copied into the folder "Archivos" of the program's folder as
// "FT" + the item's MATID + the file's extension; the copy the item kept before is deleted
// only when it lies inside that folder. A sheet opens with the desktop's default program
// for its kind, the path handed over as one argument (no program names, no command line).

#include <QString>
#include <optional>

namespace qor {

class FichaTecnicaArticulo {
public:
    // The folder "Archivos" of the program's folder (created when missing; empty when it
    // cannot be, after the warning).
    static QString carpetaArchivos();
    // Copies the chosen file for the item and answers the copy's full path, which the item
    // then keeps. The copy is made under a temporary name first: only when it succeeded is
    // the previous copy (the RUTAFICHA stored for the item) deleted and the new one named,
    // so a failure leaves everything as it was and answers nullopt after its error.
    static std::optional<QString> asignar(int matid, const QString& elegido);
    // Opens the data sheet; false when there is no such file or the desktop cannot open it.
    static bool abrir(const QString& ruta);
};

}  // namespace qor
