#include "parties/api/third_party_save_hooks.h"

#include "core/services/service_cities.h"
#include "parties/third_party_change_audit.h"
#include "parties/third_party_display.h"
#include "parties/third_party_store.h"
#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// The row as it stood when its edit began, for the change log of a post made without the
// screen.
FotoTercero& fotoEdicion()
{
    static FotoTercero foto;
    return foto;
}

// The boxes of the screen as they would show the row: its codes, names and ticks; none for
// a new row, which the user has not been shown.
ControlesTercero controlesDelRegistro(data::Dataset& ds, ModoCiudades modo)
{
    if (ds.state() == data::DatasetState::Insert) return {};
    VistaTercero vista = ThirdPartyDisplay::Act_TerLookup(ds, modo);
    return {std::move(vista.textos), std::move(vista.marcas), std::move(vista.posiciones)};
}

void antesDeGrabar(data::Dataset& ds)
{
    if (ThirdPartyStore::guardando()) return;  // the save's own post of the row it checked
    const ModoCiudades modo = ServiceCities::modoCiudadesServicio() ? ModoCiudades::Portal : ModoCiudades::Tabla;
    const GuardadoTercero g = ThirdPartyStore::guardar({ds, controlesDelRegistro(ds, modo), modo}, &fotoEdicion());
    if (g.rechazo) {
        if (g.rechazo->tipo == ui::MessageKind::Information)
            ui::dialogs().information(g.rechazo->mensaje);
        else
            ui::dialogs().warning(g.rechazo->mensaje);
    }
    data::silentAbort();  // stored by the save, or refused with the row left as typed
}

}  // namespace

ReglasTercero& reglasTercero()
{
    static ReglasTercero reglas;
    return reglas;
}

void instalarReglasTercero()
{
    ReglasTercero& r = reglasTercero();
    r.TTercerosBeforeEdit = [](data::Dataset& ds) { fotoEdicion() = ThirdPartyChangeAudit::tomarFoto(ds); };
    r.TTercerosBeforePost = &antesDeGrabar;
    r.TTercerosAfterPost = [](data::Dataset&) { ThirdPartyStore::trasAplicar(); };
}

}  // namespace qor
