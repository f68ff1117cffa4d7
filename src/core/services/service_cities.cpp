#include "core/services/service_cities.h"

#include "core/services/selection_lists.h"
#include "platform/ui/installed_service.h"

namespace qor {

namespace {
using Installed = ui::InstalledService<ProveedorCiudadesServicio, SinCiudadesServicio>;
}  // namespace

std::shared_ptr<ProveedorCiudadesServicio> setProveedorCiudadesServicio(std::shared_ptr<ProveedorCiudadesServicio> p)
{
    return Installed::install(std::move(p));
}

void ServiceCities::GetCiudades()
{
    TGlobalC& g = GlobalC();
    if (g.QCiudane.empty()) g.QCiudane = Installed::get().GetAllCiudades();
    data::MemTable lista(QStringLiteral("QCiudane"));
    for (const char* c : {"CODCIUDAD", "NOMCIUDAD", "NOMDEP", "NOMPAIS"})
        lista.addField({.name = QString::fromLatin1(c), .type = data::FieldType::String, .size = 100});
    lista.open();
    for (const CiudadServicio& c : g.QCiudane) {
        lista.append();
        lista.field(QStringLiteral("CODCIUDAD")).setValue(c.codigo);
        lista.field(QStringLiteral("NOMCIUDAD")).setValue(c.nombre);
        lista.field(QStringLiteral("NOMDEP")).setValue(c.departamento);
        lista.field(QStringLiteral("NOMPAIS")).setValue(c.pais);
        lista.post();
    }
    lista.first();
    SelectionLists::Seleccionar(lista, QStringLiteral("Ciudades"),
                                {{QStringLiteral("CODCIUDAD"), QStringLiteral("Código"), 70},
                                 {QStringLiteral("NOMCIUDAD"), QStringLiteral("Ciudad"), 170},
                                 {QStringLiteral("NOMDEP"), QStringLiteral("Departamento"), 170},
                                 {QStringLiteral("NOMPAIS"), QStringLiteral("Pais"), 120}});
}

}  // namespace qor
