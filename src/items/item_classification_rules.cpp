#include "core/services/master_save_protocol.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");
const QString kSistemaEditarBorrar = QStringLiteral("Registro de Sistema. No se puede Editar ni Borrar");

void comprobarTalla(data::Dataset& ds)
{
    const QString codigo = textoDe(ds, QStringLiteral("CODTALLA"));
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Talla "), kEdCampo1);
    if (codigo.size() < 2) rechazarCampo(ds, QStringLiteral("Debe asignar un Código de 2 caracteres "), kEdCampo1);
    if (codigo.contains(QStringLiteral("Ñ")))
        rechazarCampo(ds, QStringLiteral("La talla posee carácter no permitido: Ñ"), kEdCampo1);
}

void comprobarColor(data::Dataset& ds)
{
    const QString codigo = textoDe(ds, QStringLiteral("CODCOLOR"));
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Color "), kEdCampo1);
    if (codigo.contains(QStringLiteral("Ñ")))
        rechazarCampo(ds, QStringLiteral("El color posee carácter no permitido: Ñ"), kEdCampo1);
    if (codigo.size() < 2) rechazarCampo(ds, QStringLiteral("Debe asignar un Código de 2 caracteres "), kEdCampo1);
    if (GlobalF().gLoteTallaColor && codigo.size() > 2)
        rechazarCampo(ds, QStringLiteral("La longitud del Código del Color debe ser de dos caracteres"), kEdCampo1);
}

void comprobarDepartamento(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Departamento"), kEdCampo1);
}

}  // namespace

void enlazarClasificaciones(TDatosI& d)
{
    declararGuardado(d.TTalla, {.tabla = QStringLiteral("TALLA"),
                                .llave = QStringLiteral("TALLAID"),
                                .campoCodigo = QStringLiteral("CODTALLA"),
                                .sustantivo = QStringLiteral("Talla"),
                                .confirmacion = QStringLiteral("Eliminar Talla ?"),
                                .campos = {QStringLiteral("TALLAID"), QStringLiteral("CODTALLA"), QStringLiteral("DESTALLA")},
                                .comprobar = &comprobarTalla,
                                .sistema = {.codigoFijo = true},
                                .alFallar = AlFallarGuardado::Refrescar});

    declararGuardado(d.TColor, {.tabla = QStringLiteral("COLOR"),
                                .llave = QStringLiteral("COLORID"),
                                .campoCodigo = QStringLiteral("CODCOLOR"),
                                .sustantivo = QStringLiteral("Color"),
                                .confirmacion = QStringLiteral("Eliminar Color ?"),
                                .campos = {QStringLiteral("COLORID"), QStringLiteral("CODCOLOR"), QStringLiteral("DESCOLOR")},
                                .comprobar = &comprobarColor,
                                .textos = {.insertar = QStringLiteral("Insertar Color  No. "),
                                           .editar = QStringLiteral("Grabar Color  No. "),
                                           .borrar = QStringLiteral("Borrar Color  No. "),
                                           .alEditar = QStringLiteral("Editar Color  No. "),
                                           .alCancelar = QStringLiteral("Cancelar Edición de Color  No. ")},
                                .sistema = {.alBorrar = kSistemaEditarBorrar, .codigoFijo = true},
                                .alFallar = AlFallarGuardado::Refrescar});

    declararGuardado(d.TMedida, {.tabla = QStringLiteral("MEDIDA"),
                                 .llave = QStringLiteral("MEDIDAID"),
                                 .campoCodigo = QStringLiteral("CODMEDIDA"),
                                 .sustantivo = QStringLiteral("Medida"),
                                 .confirmacion = QStringLiteral("Eliminar Medida"),
                                 .campos = {QStringLiteral("MEDIDAID"), QStringLiteral("CODMEDIDA")},
                                 .textos = {.insertar = QStringLiteral("Insertar Medida "),
                                            .borrar = QStringLiteral("Borrar Medida No. ")},
                                 .sistema = {.alBorrar = kSistemaEditarBorrar, .codigoFijo = true}});

    declararGuardado(d.TDeptoArt,
                     {.tabla = QStringLiteral("DEPTOART"),
                      .llave = QStringLiteral("DEPTOARTID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Departamento"),
                      .confirmacion = QStringLiteral("Esta Seguro de Eliminar el Departamento"),
                      .campos = {QStringLiteral("DEPTOARTID"), QStringLiteral("CODIGO"), QStringLiteral("DESCRIP")},
                      .comprobar = &comprobarDepartamento,
                      .textos = {.insertar = QStringLiteral("Insertar Departamento del Artículo  No. "),
                                 .editar = QStringLiteral("Editar el Departamento del Artículo con No. "),
                                 .borrar = QStringLiteral("Borrar Departamento del Articulo. ")},
                      .sistema = {.alBorrar = QStringLiteral("Registro de Sistema. No se puede Borrar"),
                                  .alEditar = QStringLiteral("Registro de Sistema. No se puede Modificar")}});
}

}  // namespace qor
