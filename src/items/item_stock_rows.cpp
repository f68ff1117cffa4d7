#include "items/api/item_stock_rows.h"

#include "items/item_stock.h"
#include "platform/data/dataset.h"

namespace qor {

bool agregarExistenciasBodega(data::Dataset& ds, int matid)
{
    const std::optional<std::vector<ExistenciaBodega>> filas = ExistenciasArticulo::ExisArt(matid);
    if (!filas) return false;
    for (const ExistenciaBodega& f : *filas) {
        ds.append();
        ds.field(QStringLiteral("MATID")).setValue(f.matid);
        ds.field(QStringLiteral("BODID")).setValue(f.bodid);
        ds.field(QStringLiteral("CODIGO")).setValue(f.codigo);
        ds.field(QStringLiteral("NOMBRE")).setValue(f.nombre);
        ds.field(QStringLiteral("VALOR")).setValue(f.valor);
        ds.field(QStringLiteral("UBICACION")).setValue(f.ubicacion);
        ds.post();
    }
    ds.mergeChangeLog();  // local rows: nothing to apply
    ds.first();
    return true;
}

}  // namespace qor
