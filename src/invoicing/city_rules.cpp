#include "invoicing/city_rules.h"

#include <memory>

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"

namespace qor {

namespace {

using data::Dataset;

const QString kOtroUsuario = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

QString codigo(Dataset& ds)
{
    return textoDe(ds, QStringLiteral("CODIGO"));
}

// The country comes from the cities screen; without it the row keeps its country.
void antesDeGrabar(Dataset& ds)
{
    if (codigo(ds).isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Ciudad"), QStringLiteral("EdCampo1"));
    if (vacio(ds, QStringLiteral("NOMBRE")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Nombre a la Ciudad"), QStringLiteral("DBDescripcion"));
    if (PantallaDuena* p = pantallaDuena(ds)) {
        const QString pais = p->texto(QStringLiteral("edpais")).trimmed();
        if (pais.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Pais de la Ciudad"), QStringLiteral("edpais"));
        const QString paisid = RecordWriter::Lockup(pais, QStringLiteral("PAIS"), QStringLiteral("CODIGO"), QStringLiteral("PAISID"));
        if (paisid.isEmpty())
            rechazarCampo(ds, QStringLiteral("El Pais ") + pais + QStringLiteral(" no existe"), QStringLiteral("edpais"));
        ds.field(QStringLiteral("PAISID")).setValue(paisid.toInt());
    }
    grabarNueva(ds, 1, QStringLiteral("Insertar Ciudad No. ") + codigo(ds));
}

}  // namespace

void enlazarCiudades(Dataset& ds)
{
    declararCampos(ds, {"CIUDANEID", "CODIGO", "NOMBRE", "DEPARTAMENTO", "CODMIN", "PAISID"});
    auto borrando = std::make_shared<QString>();  // the deleted city's code, logged once the database took it
    enlazarReglas(ds, {.antesDeGrabar = &antesDeGrabar,
                       .trasGrabar = [](Dataset& d) { aplicarEdicionSuave(d, QStringLiteral("Editar Ciudad No. ") + codigo(d)); },
                       .antesDeBorrar =
                           [borrando](Dataset& d) {
                               protegerBorradoSistema(d, QStringLiteral("CODIGO"));
                               confirmarBorrado(QStringLiteral("Eliminar Ciudad"));
                               *borrando = codigo(d);
                           },
                       .trasBorrar =
                           [borrando](Dataset& d) {
                               aplicarBorrado(d, [] { return kOtroUsuario; }, ui::MessageKind::Plain);
                               auditar(QStringLiteral("Borrar Ciudad No. ") + *borrando);
                           }});
}

}  // namespace qor
