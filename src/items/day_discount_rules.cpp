#include "core/services/master_save_protocol.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

void comprobarDescuentoDia(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("DIAS")))
        rechazarCampo(ds, QStringLiteral("Debe ingresar la cantidad de Días"), QStringLiteral("EdCampo1"));
    if (vacio(ds, QStringLiteral("PORC")))
        rechazarCampo(ds, QStringLiteral("Debe ingresar el Descuento"), QStringLiteral("DBPorc"));
}

}  // namespace

QString descuentoDiaTexto(data::Dataset& ds)
{
    return textoDe(ds, QStringLiteral("DIAS")) + QStringLiteral(" - ") + textoDe(ds, QStringLiteral("PORC"));
}

void enlazarDescuentosDias(TDatosI& d)
{
    declararGuardado(d.TDescuentoDia,
                     {.tabla = QStringLiteral("DESCDIAS"),
                      .llave = QStringLiteral("DESCDIASID"),
                      .campoCodigo = QStringLiteral("DIAS"),
                      .sustantivo = QStringLiteral("Descuento por Días"),
                      .confirmacion = QStringLiteral("Eliminar Descuento por Días"),
                      .campos = {QStringLiteral("DESCDIASID"), QStringLiteral("DIAS"), QStringLiteral("PORC")},
                      .comprobar = &comprobarDescuentoDia,
                      .identidad = &descuentoDiaTexto,
                      .textos = {.editar = QStringLiteral("Editar Descuento por Días "),
                                 .borrar = QStringLiteral("Borrar Descuento por Días ")}});
}

}  // namespace qor
