#pragma once
// Where Enter moves on the item screen: one step per field, as data. A target is a field's
// name, "#post" (the navigator's post), "#pagina" (the first field of the page showing),
// or "Page:Field" (that page shown, the field focused); "A|B" takes B when A cannot take
// the focus (hidden, disabled, absent, or "#pagina" that would post). A target that can
// take no focus leaves Enter to the screen's own order of fields.
//
// The first field of a page: "Información" EdExisMinima; "Características" EdCodBarras;
// "Precios y Costos" EdPrecio1 when the prices show, else Edcosinforma when the costs
// show, else post; "Datos Generales", whose fields lead to the pages, the first field of
// "Características".

#include <QString>
#include <vector>

namespace qor {

struct PasoEnter {
    QString campo;
    QString destino;
};

const std::vector<PasoEnter>& pasosEnterArticulo();
// The target of the field; empty when the field has no step of its own.
QString destinoEnter(const QString& campo);

}  // namespace qor
