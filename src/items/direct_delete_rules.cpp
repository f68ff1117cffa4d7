// The save rules of the catalogues whose rows are deleted by their own statement in the
// write transaction: commercial activities (TActComer), item brands (TmarcaArt), return
// reasons (TMotivoDev), utility causes (TCausal) and average consumptions (TConsPromedio).

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "items/master_rule_helpers.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");
const QString kActualizalockup = QStringLiteral("Actualizalockup");

// The checks of a code and a description, in this order.
void codigoYDescripcion(Dataset& ds, const char* campo, const char* sinCodigo, const char* descripcion,
                        const char* sinDescripcion, const char* control)
{
    if (vacio(ds, QString::fromLatin1(campo))) rechazarCampo(ds, QString::fromUtf8(sinCodigo), kEdCampo1);
    if (vacio(ds, QString::fromLatin1(descripcion)))
        rechazarCampo(ds, QString::fromUtf8(sinDescripcion), QString::fromLatin1(control));
}

void comprobarActComer(Dataset& ds)
{
    codigoYDescripcion(ds, "CODIGO", "Debe asignar un Código a la Actividad Comercial", "DESCRIP",
                       "Debe asignar una Descripción a la Actividad Comercial", "DBdescripcion");
}

void comprobarMarcaArt(Dataset& ds)
{
    codigoYDescripcion(ds, "CODIGO", "Debe asignar un Código a la Marca del Artículo", "DESCRIP",
                       "Debe asignar una Descripción a la Marca del Artículo", "DBdescripcion");
}

// The correction concept typed in EdConceptoCorreccion must exist; an empty edit keeps
// the row's concept.
void comprobarMotivoDev(Dataset& ds)
{
    codigoYDescripcion(ds, "CODIGO", "Debe asignar el Código del Motivo de Devolución", "DESCRIPCION",
                       "Debe asignar la Descripción del Motivo de Devolución", "DBDescripcion");
    const std::optional<QString> concepto =
        llaveDeCodigo(ds, QStringLiteral("EdConceptoCorreccion"), QStringLiteral("CONCEPTOCORRECCION"),
                      QStringLiteral("CODIGO"), QStringLiteral("CONCEPTOCORRECCIONID"),
                      QStringLiteral("El Concepto de Corrección %1 no Existe!!"));
    if (concepto) fijarLlave(ds, QStringLiteral("CONCEPTOCORRECCIONID"), concepto);
}

void comprobarCausal(Dataset& ds)
{
    codigoYDescripcion(ds, "CODIGO", "Debe asignar el Código de la Causal", "NOMBRE",
                       "Debe asignar el Nombre de la Causal", "dbNombre");
}

void comprobarConsPromedio(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("ANO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar Año al Consumo Promedio Estrato"), QStringLiteral("DBAno"));
    if (vacio(ds, QStringLiteral("PERIODO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar Periodo al Consumo Promedio Estrato"), QStringLiteral("DBPeriodo"));
    if (ds.field(QStringLiteral("CANTIDAD")).isNull())
        rechazarCampo(ds, QStringLiteral("Debe asignar Cantidad al Consumo Promedio Estrato"), QStringLiteral("DBCantidad"));
    const QString clasificacion = textoDeControl(ds, QStringLiteral("vclasificaid"));
    if (!clasificacion.isEmpty()) ds.field(QStringLiteral("CLASIFICAID")).setValue(clasificacion.toInt());
}

// "032024": the period and the year.
QString periodoConsumo(Dataset& ds)
{
    return textoDe(ds, QStringLiteral("PERIODO")) + textoDe(ds, QStringLiteral("ANO"));
}

QString consumoGrabado(Dataset& ds)
{
    const QString clasificacion = RecordWriter::Lockup(ds.field(QStringLiteral("CLASIFICAID")).asString(),
                                                       QStringLiteral("CLASIFICA"), QStringLiteral("CLASIFICAID"),
                                                       QStringLiteral("CODIGO"));
    return clasificacion.trimmed() + QStringLiteral(" .Periodo: ") + periodoConsumo(ds) + QStringLiteral(". Cantidad: ") +
           ds.field(QStringLiteral("CANTIDAD")).asString();
}

}  // namespace

void enlazarBorradoDirecto(TDatosI& d)
{
    declararGuardado(d.TActComer,
                     {.tabla = QStringLiteral("ACTCOMER"),
                      .llave = QStringLiteral("ACTCOMERID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Actividad Comercial"),
                      .confirmacion = QStringLiteral("Eliminar Actividad Comercial"),
                      .campos = camposDe({"ACTCOMERID", "CODIGO", "DESCRIP"}),
                      .comprobar = &comprobarActComer,
                      .textos = {.insertar = QStringLiteral("Insertar Actividad Comercial No. "),
                                 .editar = QStringLiteral("Grabar Actividad Comercial No. "),
                                 .borrar = QStringLiteral("Borrar Actividad Comercial No. "),
                                 .alEditar = QStringLiteral("Editar Actividad Comercial No. "),
                                 .alCancelar = QStringLiteral("Cancelar Edición de Actividad Comercial No. ")},
                      .filaEntera = true,
                      .borradoDirecto =
                          QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Actividad Comercial: "),
                      .marcaEdicion = true,
                      .refrescoAlInsertar = kActualizalockup});

    declararGuardado(d.TmarcaArt,
                     {.tabla = QStringLiteral("MARCAART"),
                      .llave = QStringLiteral("MARCAARTID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Marca del Artículo"),
                      .confirmacion = QStringLiteral("Eliminar Marca de Articulos "),
                      .campos = camposDe({"MARCAARTID", "CODIGO", "DESCRIP"}),
                      .comprobar = &comprobarMarcaArt,
                      .identidadAlBorrar = [](Dataset& ds) { return textoDe(ds, QStringLiteral("MARCAARTID")); },
                      .textos = {.insertar = QStringLiteral("Insertar Marca del Artículo No. "),
                                 .editar = QStringLiteral("Grabar Marca de articulo No. "),
                                 .borrar = QStringLiteral("Borrar Marca del Artículo No. "),
                                 .alEditar = QStringLiteral("Editar Marca del Artículo No. "),
                                 .alCancelar = QStringLiteral("Cancelar Edición de Marca del Artículo No. ")},
                      .filaEntera = true,
                      .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar la Marca: "),
                      .marcaEdicion = true,
                      .refrescoAlInsertar = kActualizalockup});

    declararGuardado(d.TMotivoDev,
                     {.tabla = QStringLiteral("MOTIVODEV"),
                      .llave = QStringLiteral("MOTIVODEVID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Motivo de Devolución"),
                      .confirmacion = QStringLiteral("Eliminar Motivo de Devolución"),
                      .campos = camposDe({"MOTIVODEVID", "CODIGO", "DESCRIPCION", "PERMANENTE", "CAUSALREFACTURACION",
                                          "CODFACTELECT", "CONCEPTOCORRECCIONID"}),
                      .comprobar = &comprobarMotivoDev,
                      .borradoDirecto =
                          QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Motivo de Devolución: ")});

    declararGuardado(d.TCausal,
                     {.tabla = QStringLiteral("CAUSAL"),
                      .llave = QStringLiteral("CAUSALID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Causal"),
                      .confirmacion = QStringLiteral("Eliminar Causal"),
                      .campos = camposDe({"CAUSALID", "CODIGO", "NOMBRE", "DESCRIP", "TIPO", "PROCESO", "SUMARCONSU",
                                          "CAUSALSUSP"}),
                      .comprobar = &comprobarCausal,
                      .identidadAlEditar = [](Dataset& ds) { return textoDe(ds, QStringLiteral("CODIGO")) + QLatin1Char('%'); },
                      .insertar = [](Dataset& ds) { return insertarConLlaveParaScripts(ds, QStringLiteral("CAUSALID")); },
                      .textos = {.insertar = QStringLiteral("Insertar Causal  "),
                                 .editar = QStringLiteral("Editar Causal "),
                                 .borrar = QStringLiteral("Borrar Causal ")},
                      .filaEntera = true,
                      .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Causal: ")});

    declararGuardado(d.TConsPromedio,
                     {.tabla = QStringLiteral("CONSPROMEDIO"),
                      .llave = QStringLiteral("CONSPROMEDIOID"),
                      .campoCodigo = QStringLiteral("PERIODO"),
                      .sustantivo = QStringLiteral("Consumo Promedio"),
                      .confirmacion = QStringLiteral("Eliminar Consumo Promedio"),
                      .campos = camposDe({"CONSPROMEDIOID", "CLASIFICAID", "ANO", "PERIODO", "CANTIDAD"}),
                      .comprobar = &comprobarConsPromedio,
                      .identidad = &periodoConsumo,
                      .identidadAlEditar = &consumoGrabado,
                      .textos = {.insertar = QStringLiteral("Insertar Consumo Promedio Estrato "),
                                 .editar = QStringLiteral("Grabar Consumo Promedio Clasificacion: "),
                                 .borrar = QStringLiteral("Borrar Consumo Promedio No. "),
                                 .alEditar = QStringLiteral("Editar Consumo Promedio No. "),
                                 .alCancelar = QStringLiteral("Cancelar Edición de Consumo Promedio Estrato No. ")},
                      .filaEntera = true,
                      .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Consumo Promedio: "),
                      .marcaEdicion = true,
                      .refrescoAlInsertar = kActualizalockup});
}

}  // namespace qor
