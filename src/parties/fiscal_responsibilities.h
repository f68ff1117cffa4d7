#pragma once
// The fiscal responsibilities of a third party: the rows of RESPONSABILIDADFISCAL offered
// as a check list, and the chosen codes joined by ";" (the text RESPONSABILIDADES keeps).
// A line is ticked only when its code is one of the ";" pieces of the current text, so a
// code inside a longer one ("R-99" in "R-99-PN") is not ticked.

#include <QString>
#include <vector>

namespace qor {

struct LineaResponsabilidad {
    QString codigo;
    QString texto;  // the code padded to 8, a blank, the description padded to 40
    bool marcada = false;
};

class FiscalResponsibilities {
public:
    // Every row by CODIGO, ticked by the pieces of actuales.
    static std::vector<LineaResponsabilidad> lineas(const QString& actuales);
    // The ticked codes joined by ";" (empty when none is ticked).
    static QString respuesta(const std::vector<LineaResponsabilidad>& lineas);
};

}  // namespace qor
