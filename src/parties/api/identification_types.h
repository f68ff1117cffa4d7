#pragma once
// The types of identification document of a third party (TIPODOCIDEN, and TIPODOCRLEGAL
// of its legal representative): the letter stored, the name the dataset shows (TipoDoc)
// and the item of the screen's document-type list, whose position is the entry's. "RIF"
// is listed only when GFCCONTROL is "S", but a stored "R" always reads "RIF".

#include <QString>
#include <vector>

namespace qor {

struct TipoIdentificacion {
    QString letra;
    QString nombre;  // TipoDoc
    QString item;    // the item of the document-type list
};

// In list order: "C" CEDULA (0) ... "L" PPT (9), "R" RIF (10).
const std::vector<TipoIdentificacion>& tiposIdentificacion();
// The name of a stored letter; empty for any other.
QString nombreTipoDoc(const QString& letra);
// The position of a letter in the document-type list; -1 for any other.
int posicionTipoDoc(const QString& letra);

}  // namespace qor
