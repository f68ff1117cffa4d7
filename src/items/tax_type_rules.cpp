#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "items/api/datos_i.h"
#include "items/catalogue_account_columns.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "platform/data/dataset.h"

namespace qor {

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");

// A rate from 0 to 100 as typed: the number, or nothing when the text is none.
std::optional<double> tasa(const QString& texto)
{
    bool numero = false;
    const double valor = texto.trimmed().toDouble(&numero);
    if (!numero || valor > 100 || valor < 0) return std::nullopt;
    return valor;
}

// The rate shown in the screen's Porcentaje (the field itself without a screen).
void comprobarTipoIva(data::Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Tipo de Iva"), kEdCampo1);
    const QString control = QStringLiteral("Porcentaje");
    PantallaDuena* p = pantallaDuena(ds);
    const QString texto = p ? p->texto(control).trimmed() : textoDe(ds, QStringLiteral("PORCIVA"));
    if (texto.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar el Valor del Porcentaje al Tipo de Iva"), control);
    const std::optional<double> porcentaje = tasa(texto);
    if (!porcentaje) rechazarCampo(ds, QStringLiteral("Debe asignar un Porcentaje de Iva válido"), control);
    ds.field(QStringLiteral("PORCIVA")).setValue(*porcentaje);
    // The kind buttons are not shown, so the stored kind stays; a new type is a VAT type.
    if (vacio(ds, QStringLiteral("TIPO"))) ds.field(QStringLiteral("TIPO")).setValue(QStringLiteral("I"));
    escribirCodigos(ds, columnasTipoIva());
}

// The checks the ICA and CREE types share, with the noun of each ("Ica", "CREE").
void comprobarRetencion(data::Dataset& ds, const QString& tipo, const QString& campoTasa,
                        const std::vector<ColumnaCodificada>& cuentas)
{
    if (vacio(ds, ds.fieldDef(1).name))
        rechazarCampo(ds, QStringLiteral("Debe asignar el Código del Tipo de ") + tipo, kEdCampo1);
    if (vacio(ds, QStringLiteral("ACTIVIDAD")))
        rechazarCampo(ds, QStringLiteral("Debe asignar la Actividad del Tipo de ") + tipo, QStringLiteral("DBActividad"));
    if (vacio(ds, campoTasa))
        rechazarCampo(ds, QStringLiteral("Debe asignar el Valor del Porcentaje al Tipo de ") + tipo,
                      QStringLiteral("DbPorcentaje"));
    if (!tasa(textoDe(ds, campoTasa)))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Porcentaje de ") + tipo + QStringLiteral(" válido"),
                      QStringLiteral("DbPorcentaje"));
    escribirCodigos(ds, cuentas);
}

void comprobarTipoIca(data::Dataset& ds)
{
    comprobarRetencion(ds, QStringLiteral("Ica"), QStringLiteral("PORCICA"), columnasTipoIca());
}

void comprobarTipoCree(data::Dataset& ds)
{
    comprobarRetencion(ds, QStringLiteral("CREE"), QStringLiteral("PORCREE"), columnasTipoCree());
}

// A new ICA type is read back with the code of its purchase account; a type without one
// is read back all the same.
bool insertarTipoIca(data::Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    return RecordWriter::Insertar(ds, p ? p->navegador() : nullptr, QStringLiteral("t"),
                                  QStringLiteral("SELECT t.TIPOICA2ID, t.CODICA, t.ACTIVIDAD, t.PORCICA, t.PUCID, "
                                                 "t.PUCIDV, p.CODIGO AS CUENTA, t.CODACT, t.CTAAUTOICAV, t.CTAICAP "
                                                 "FROM TIPOICA2 t LEFT JOIN PLANCUENTAS p ON p.PUCID = t.PUCID "
                                                 "WHERE 1 = 1"),
                                  QStringLiteral("TIPOICA2"), 1);
}

QString conPorcentaje(data::Dataset& ds, const QString& campo)
{
    return textoDe(ds, campo) + QLatin1Char('%');
}

}  // namespace

void enlazarTiposImpuesto(TDatosI& d)
{
    declararGuardado(d.TTIva,
                     {.tabla = QStringLiteral("TIPOIVA"),
                      .llave = QStringLiteral("TIPOIVAID"),
                      .campoCodigo = QStringLiteral("CODIGO"),
                      .sustantivo = QStringLiteral("Tipo de Iva"),
                      .confirmacion = QStringLiteral("Eliminar Tipo de Iva"),
                      .campos = {QStringLiteral("TIPOIVAID"), QStringLiteral("CODIGO"), QStringLiteral("PORCIVA"),
                                 QStringLiteral("CTAIVACOMPRAS"), QStringLiteral("CTAIVAVENTAS"),
                                 QStringLiteral("CTAIVADEVVTA"), QStringLiteral("CTAIVADEVCOM"), QStringLiteral("CTAIVAEXC"),
                                 QStringLiteral("CONVACT"), QStringLiteral("CTAIVABONI"), QStringLiteral("TIPO"),
                                 QStringLiteral("CTAIVAIMP"), QStringLiteral("CTAIVABONICOMPRAS"),
                                 QStringLiteral("CTAIVABONIDEVCOM"), QStringLiteral("CTAIVABONIDEVVTA"),
                                 QStringLiteral("OBSERVACIONES"), QStringLiteral("CONCID")},
                      .comprobar = &comprobarTipoIva,
                      .textos = {.insertar = QStringLiteral("Insertar Tipo de Iva No. "),
                                 .editar = QStringLiteral("Editar Tipo de Iva No. "),
                                 .borrar = QStringLiteral("Borrar Tipo de Iva No. ")},
                      .sistema = {.alBorrar = QStringLiteral("Registro de Sistema. No se puede Borrar."),
                                  .codigos = {QStringLiteral("00"), QStringLiteral("EXE"), QStringLiteral("EXC")}},
                      .refrescoAlInsertar = QStringLiteral("Act_CtasLookup")});

    declararGuardado(d.TTIca, {.tabla = QStringLiteral("TIPOICA2"),
                               .llave = QStringLiteral("TIPOICA2ID"),
                               .campoCodigo = QStringLiteral("CODICA"),
                               .sustantivo = QStringLiteral("Tipo de Ica"),
                               .confirmacion = QStringLiteral("Eliminar Tipo de Ica"),
                               .campos = {QStringLiteral("TIPOICA2ID"), QStringLiteral("CODICA"),
                                          QStringLiteral("ACTIVIDAD"), QStringLiteral("PORCICA"), QStringLiteral("PUCID"),
                                          QStringLiteral("PUCIDV"), QStringLiteral("CUENTA"), QStringLiteral("CODACT"),
                                          QStringLiteral("CTAAUTOICAV"), QStringLiteral("CTAICAP")},
                               .comprobar = &comprobarTipoIca,
                               .identidadAlInsertar = [](data::Dataset& ds) { return conPorcentaje(ds, "PORCICA"); },
                               .identidadAlEditar = [](data::Dataset& ds) { return conPorcentaje(ds, "CODICA"); },
                               .insertar = &insertarTipoIca,
                               .textos = {.insertar = QStringLiteral("Insertar Tipo de Ica "),
                                          .editar = QStringLiteral("Editar Tipo de Ica "),
                                          .borrar = QStringLiteral("Borrar Tipo de Rete Ica ")},
                               .sistema = {.codigos = {}},
                               .filaEntera = true,
                               .borradoDirecto = QStringLiteral("Ocurrió la siguiente advertencia al eliminar el Tipo de Rete Ica: "),
                               .refrescoAlInsertar = QStringLiteral("Act_IcaLookup")});

    declararGuardado(d.TRetCree,
                     {.tabla = QStringLiteral("TIPOCREE"),
                      .llave = QStringLiteral("TIPOCREEID"),
                      .campoCodigo = QStringLiteral("CODCREE"),
                      .sustantivo = QStringLiteral("Tipo de CREE"),
                      .confirmacion = QStringLiteral("Eliminar Tipo de Ret. CREE"),
                      .campos = {QStringLiteral("TIPOCREEID"), QStringLiteral("CODCREE"), QStringLiteral("PORCREE"),
                                 QStringLiteral("ACTIVIDAD"), QStringLiteral("CODACT"), QStringLiteral("CTACREECOM"),
                                 QStringLiteral("CTACREEVTA"), QStringLiteral("CTACREEASUMIDA")},
                      .comprobar = &comprobarTipoCree,
                      .identidadAlEditar = [](data::Dataset& ds) { return conPorcentaje(ds, "CODCREE"); },
                      .textos = {.insertar = QStringLiteral("Insertar Tipo de CREE No. "),
                                 .editar = QStringLiteral("Editar Tipo de CREE "),
                                 .borrar = QStringLiteral("Borrar Tipo de Ret CREE No. ")},
                      .sistema = {.codigos = {}},
                      .alFallar = AlFallarGuardado::AvisoAlBorrar,
                      .refrescoAlInsertar = QStringLiteral("Act_RCreeLookup")});
}

}  // namespace qor
