#pragma once
// The checks of the sizes and colours asked for "Crear Tallas y Colores": comma-separated
// lists of size codes (at most 2 characters each) and colour codes (at most 3 each) and,
// when asked, an item whose code and name leave room for the variants' codes and names.

#include <QString>
#include <optional>

namespace qor {

struct RechazoTallasColores {
    QString mensaje;  // the warning shown
    QString campo;    // the field that takes the focus ("EdTallas", "edcolores"; empty: none)
};

// The first reason to refuse the lists, or nullopt. validar with an item (matid > 0) also
// checks its trimmed name (at most 36 characters) and code (at most 8).
std::optional<RechazoTallasColores> revisarTallasColores(const QString& tallas, const QString& colores, bool validar,
                                                         int matid);

}  // namespace qor
