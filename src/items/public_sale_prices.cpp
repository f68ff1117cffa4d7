#include "items/public_sale_prices.h"

#include <cmath>

#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"

namespace qor {

PreciosPublico preciosPublico(int matid, int sucid, bool mayor)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT S.PRECIO1, S.PRECIOM1, S.DESCUENTO1, S.DESCUENTO2, S.DESCUENTO3, S.DESCUENTO4,"
                               " S.DESCUENTO5, S.EXISTENC, M.FACTOR FROM MATERIALSUC S JOIN MATERIAL M ON M.MATID = S.MATID"
                               " WHERE S.MATID = :MATID AND S.SUCID = :SUCID"));
    q.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), sucid).open();
    PreciosPublico p;
    if (q.isEmpty()) return p;
    p.hay = true;
    p.precioLista = q.field(mayor ? QStringLiteral("PRECIOM1") : QStringLiteral("PRECIO1")).asFloat();
    for (int i = 0; i < 5; ++i) {
        p.descuentos[i] = q.field(QStringLiteral("DESCUENTO%1").arg(i + 1)).asFloat();
        p.precios[i] = std::round(p.precioLista * (1 - p.descuentos[i] / 100));
    }
    const double existencia = q.field(QStringLiteral("EXISTENC")).asFloat();
    const double factor = q.field(QStringLiteral("FACTOR")).asFloat();
    p.existencia = !mayor ? existencia : factor > 0 ? existencia / factor : 0;
    return p;
}

}  // namespace qor
