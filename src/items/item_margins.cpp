#include "items/item_margins.h"

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/query.h"
#include "platform/text/display_format.h"

namespace qor {

QString margenUtilidad(double precio, double costo, double porcIva, bool preIncIva)
{
    if (precio == 0) return QStringLiteral("0.00");
    const double neto = preIncIva ? precio / (1 + porcIva / 100) : precio;
    return text::formatNumber(QStringLiteral("#,##0.00"), (neto - costo) / neto * 100);
}

MargenesArticulo margenesArticulo(int matid)
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT S.COSTO, S.PRECULTPROV, S.PRECIO1, S.PRECIO2, S.PRECIO3, S.PRECIO4, S.PRECIO5,"
                               " (SELECT T.PORCIVA FROM MATERIAL M JOIN TIPOIVA T ON T.TIPOIVAID = M.TIPOIVAID"
                               "   WHERE M.MATID = S.MATID) AS PORCIVA"
                               " FROM MATERIALSUC S WHERE S.MATID = :MATID AND S.SUCID = :SUCID"));
    q.bind(QStringLiteral("MATID"), matid).bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
    MargenesArticulo m;
    const bool vacio = q.isEmpty();
    const auto numero = [&](const QString& c) { return vacio ? 0.0 : q.field(c).asFloat(); };
    for (std::size_t n = 0; n < 5; ++n) {
        m.precios[n] = numero(QStringLiteral("PRECIO%1").arg(n + 1));
        m.sobreCosto[n] = margenUtilidad(m.precios[n], numero(QStringLiteral("COSTO")), numero(QStringLiteral("PORCIVA")),
                                         GlobalF().gPreIncIva);
        m.sobreUltimo[n] = margenUtilidad(m.precios[n], numero(QStringLiteral("PRECULTPROV")),
                                          numero(QStringLiteral("PORCIVA")), GlobalF().gPreIncIva);
    }
    return m;
}

}  // namespace qor
