#include "invoicing/purchase_return_datasets.h"

#include "core/services/owning_screen.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/purchase_rules_hooks.h"
#include "invoicing/purchase_header_rules.h"
#include "invoicing/purchase_invoice_datasets.h"

namespace qor {

using data::Dataset;
using namespace compras;

void enlazarDevolucionCompra(TDatosF& f)
{
    Dataset& h = f.TDevCompras;
    enlazarEncabezado(
        h,
        [](Dataset& ds) {
            nuevoEncabezado(ds, QStringLiteral("DC"), GlobalF().gPrefijoDC, {"EdArea", "EdNitTer", "EdNitTer2", "EdBanco"});
            if (PantallaDuena* p = pantallaDuena(ds)) p->fijarTexto(QStringLiteral("lblArea"), QString());
        },
        &f.gdevcompra, {});
    // the return's rules check and insert; an edit they let pass is written by statement
    h.beforePost = reglaInstalada(&TDatosFAuxInv::TDevComprasBeforePost, h.beforePost, true);
    h.afterPost = [compartida = h.afterPost](Dataset& ds) {
        compartida(ds);
        recalcularTotales(ds);
    };

    Dataset& l = f.TDDevCompras;
    l.onNewRecord = [](Dataset& ds) { lineaNueva(ds, QStringLiteral("9")); };
    l.beforePost = reglaInstalada(&TDatosFAuxInv::TDDevComprasBeforePost);
    l.afterPost = reglaInstalada(&TDatosFAuxInv::TDDevComprasAfterPost, l.afterPost);

    enlazarRetenciones(f.TDDevComprasDto, h,
                       {.asentado = QStringLiteral("Devolución asentada. No se puede modificar"),
                        .sinPorcentaje = QStringLiteral("Debe asignar porcentaje de la Retencion !"),
                        .documento = QStringLiteral(" en DC "),
                        .logEditar = QStringLiteral("Editar Retencion en Devolución en Compra No."),
                        .refresco = QStringLiteral("Act_DDevCompraLookup1"),
                        .conTercero = false});
}

}  // namespace qor
