// The save rules of the small catalogues of the sales side: market segments (TSegmentoMer),
// cash registers (TCajas), customs tariff sub-headings (TCodCP) and item remarks (TObsArt).

#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "items/api/datos_i.h"
#include "items/catalogue_rules.h"
#include "items/catalogue_save_pattern.h"
#include "items/master_rule_helpers.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;

namespace {

const QString kEdCampo1 = QStringLiteral("EdCampo1");

void comprobarSegmento(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código al segmento de mercado"), kEdCampo1);
}

void comprobarCaja(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO"))) rechazarCampo(ds, QStringLiteral("Debe asignar un Código a la Caja"), kEdCampo1);
    if (vacio(ds, QStringLiteral("RUTA")))
        rechazarCampo(ds, QStringLiteral("Debe asignar una Ruta a la Caja"), QStringLiteral("EdRuta"));
    if (PantallaDuena* p = pantallaDuena(ds))
        ds.field(QStringLiteral("INACTIVA"))
            .setValue(p->marcado(QStringLiteral("chkinactiva")) ? QStringLiteral("S") : QStringLiteral("N"));
}

void comprobarCodCP(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO"))) rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Concepto "), kEdCampo1);
}

void comprobarObsArt(Dataset& ds)
{
    if (vacio(ds, QStringLiteral("CODIGO")))
        rechazarCampo(ds, QStringLiteral("Debe asignar un Código a las Observaciones"), kEdCampo1);
    if (vacio(ds, QStringLiteral("OBSERV")))
        rechazarCampo(ds, QStringLiteral("Debe digitar las Observaciones"), QStringLiteral("DBObserv"));
}

}  // namespace

void enlazarCatalogosVentas(TDatosI& d)
{
    declararGuardado(d.TSegmentoMer, {.tabla = QStringLiteral("SMERCADO"),
                                      .llave = QStringLiteral("SMERID"),
                                      .campoCodigo = QStringLiteral("CODIGO"),
                                      .sustantivo = QStringLiteral("Segmento de Mercado"),
                                      .confirmacion = QStringLiteral("Eliminar Segmento de mercado"),
                                      .campos = camposDe({"SMERID", "CODIGO", "NOMBRE"}),
                                      .comprobar = &comprobarSegmento,
                                      .textos = {.insertar = QStringLiteral("Insertar Segmento de Mercado No. "),
                                                 .editar = QStringLiteral("Editar Segmento de Mercado No. "),
                                                 .borrar = QStringLiteral("Borrar Segmento de mercado No. ")}});

    declararGuardado(d.TCajas, {.tabla = QStringLiteral("CAJA"),
                                .llave = QStringLiteral("CAJAID"),
                                .campoCodigo = QStringLiteral("CODIGO"),
                                .sustantivo = QStringLiteral("Caja"),
                                .confirmacion = QStringLiteral("Eliminar Caja"),
                                .campos = camposDe({"CAJAID", "CODIGO", "RUTA", "INACTIVA", "FECULTACT"}),
                                .comprobar = &comprobarCaja});

    declararGuardado(d.TCodCP, {.tabla = QStringLiteral("CODCP"),
                                .llave = QStringLiteral("CODCPID"),
                                .campoCodigo = QStringLiteral("CODIGO"),
                                .sustantivo = QStringLiteral("Concepto"),
                                .confirmacion = QStringLiteral("Eliminar Concepto ?"),
                                .campos = camposDe({"CODCPID", "CODIGO", "NOMBRE", "SUBP", "TIPOPROD", "UNIDAD",
                                                    "PORCIVA", "PORCRETFTE"}),
                                .comprobar = &comprobarCodCP,
                                .alFallar = AlFallarGuardado::Refrescar});

    declararGuardado(d.TObsArt, {.tabla = QStringLiteral("OBSART"),
                                 .llave = QStringLiteral("OBSARTID"),
                                 .campoCodigo = QStringLiteral("CODIGO"),
                                 .sustantivo = QStringLiteral("Observaciones"),
                                 .confirmacion = QStringLiteral("Eliminar Observaciones"),
                                 .campos = camposDe({"OBSARTID", "CODIGO", "OBSERV"}),
                                 .comprobar = &comprobarObsArt});
}

}  // namespace qor
