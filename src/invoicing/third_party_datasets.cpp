#include "invoicing/third_party_datasets.h"

#include "invoicing/api/datos_f.h"
#include "parties/api/third_party_save_hooks.h"

namespace qor {

namespace {

using Regla = std::function<void(data::Dataset&)> ReglasTercero::*;

// The event runs the hook installed at the time it fires.
data::Dataset::Event gancho(Regla regla)
{
    return [regla](data::Dataset& ds) {
        if (const auto& r = reglasTercero().*regla) r(ds);
    };
}

}  // namespace

void enlazarReglasTercero(TDatosF& d)
{
    data::Dataset& ds = d.TTerceros;
    ds.beforeEdit = gancho(&ReglasTercero::TTercerosBeforeEdit);
    ds.beforePost = gancho(&ReglasTercero::TTercerosBeforePost);
    // a refused apply stops before the hook
    ds.afterPost = [aplicar = ds.afterPost, tras = gancho(&ReglasTercero::TTercerosAfterPost)](data::Dataset& x) {
        if (aplicar) aplicar(x);
        tras(x);
    };
}

}  // namespace qor
