#include "invoicing/api/stock_views.h"

#include "invoicing/api/datos_f.h"
#include "items/api/item_stock_rows.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;

void StockViews::declararSaldos(Dataset& ds)
{
    declararSaldosMes(ds);
}

void StockViews::calcularSaldos(Dataset& ds)
{
    calcularSaldosMes(ds);
}

void StockViews::TotalMes(int matid, std::optional<int> bodid)
{
    TDatosF& d = DatosF();
    cargarTotalesMes(d.TTotalesMes, d.TTotalesMesSuc, matid, bodid);
    // the branch's page shows its figures 16 characters wide
    for (int i = 0; i < d.TTotalesMesSuc.fieldCount(); ++i)
        if (d.TTotalesMesSuc.fieldDef(i).isData()) d.TTotalesMesSuc.fieldDefRef(i).displayWidth = 16;
}

void StockViews::ExisArt(int matid)
{
    cargarExistenciasBodega(DatosF().TExisBod, matid);
}

bool StockViews::ExisArtAnt(int matid)
{
    TDatosF& d = DatosF();
    // the rows come from the remote database through the item area's own connection; the
    // dataset only holds them
    d.TExisBodAnt.setConnection(&d.BDActual());
    return cargarExistenciasRemotas(d.TExisBodAnt, matid);
}

}  // namespace qor
