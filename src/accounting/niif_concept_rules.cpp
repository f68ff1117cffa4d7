#include "accounting/niif_concept_rules.h"

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

// Before delete with Yes preselected: any other answer puts the focus on the code.
void confirmarConFoco(Dataset& ds, const QString& pregunta)
{
    if (ui::dialogs().confirm(pregunta, true)) return;
    if (PantallaDuena* p = pantallaDuena(ds)) p->enfocar(QStringLiteral("EdCampo1"));
    data::silentAbort();
}

// After the deletion (stored or not): the screen's refresh and the rows read again.
void trasBorrar(Dataset& ds, const QString& refresco)
{
    aplicarBorradoSuave(ds);
    if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(refresco);
    if (ds.active()) ds.refresh();
}

}  // namespace

void enlazarConceptosNiif(TDatosC& d)
{
    Dataset& grupos = d.TGrupoConNIIF;
    declararCampos(grupos, {"CONCEPTONIIFID", "CODIGO", "NOMBRE", "VALORTRA"});
    enlazarReglas(grupos, {.antesDeGrabar = &TGrupoConNIIFBeforePost,
                           .trasGrabar = &TGrupoConNIIFAfterPost,
                           .antesDeBorrar = &TGrupoConNIIFBeforeDelete,
                           .trasBorrar = &TGrupoConNIIFAfterDelete});

    Dataset& estructura = d.TEstrucResulIntegral;
    declararCampos(estructura, {"ESTRUCRESULINTID", "POSICION", "NOMCAMPO", "CONCEPTOS", "ACUMULA"});
    enlazarReglas(estructura, {.antesDeGrabar = &TEstrucResulIntegralBeforePost,
                               .trasGrabar = &TEstrucResulIntegralAfterPost,
                               .antesDeBorrar = &TEstrucResulIntegralBeforeDelete,
                               .trasBorrar = &TEstrucResulIntegralAfterDelete});
}

// --- Groups of NIIF concepts -----------------------------------------------------------------

void TGrupoConNIIFBeforePost(Dataset& ds)
{
    const QString codigo = textoDe(ds, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("El Código es un dato obligatorio"), QStringLiteral("EdCampo1"));
    if (vacio(ds, QStringLiteral("NOMBRE")))
        rechazarCampo(ds, QStringLiteral("La descripción es un dato obligatorio"), QStringLiteral("DBNOMBRE"));
    if (ds.state() == DatasetState::Insert) {
        if (RecordWriter::Buscar(codigo, QStringLiteral("CONCEPTONIIF"), QStringLiteral("CODIGO")))
            rechazarCampo(ds, QStringLiteral("El codigo ya Existe"), {});
    } else {
        auditar(QStringLiteral("Se edito el Grupo de conceptos NIIF ") + codigo);
    }
    grabarNueva(ds, 1, QStringLiteral("Insertar Grupo de conceptos NIIF ") + codigo);
}

void TGrupoConNIIFAfterPost(Dataset& ds)
{
    aplicarEdicionSuave(ds, QStringLiteral("Se edito el Grupo de conceptos con Codigo. ") + textoDe(ds, QStringLiteral("CODIGO")));
}

void TGrupoConNIIFBeforeDelete(Dataset& ds)
{
    confirmarConFoco(ds, QStringLiteral("Esta seguro de eliminar el Grupo de Conceptos"));
    auditar(QStringLiteral("Se elimino el Grupo de Conceptos ") + textoDe(ds, QStringLiteral("CODIGO")));
}

void TGrupoConNIIFAfterDelete(Dataset& ds)
{
    trasBorrar(ds, QStringLiteral("ConsxDef"));
}

// --- Lines of the comprehensive-income statement -----------------------------------------------

void TEstrucResulIntegralBeforePost(Dataset& ds)
{
    const QString posicion = textoDe(ds, QStringLiteral("POSICION"));
    if (posicion.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe digitar la Posición del campo"), QStringLiteral("EdCampo1"));
    if (vacio(ds, QStringLiteral("NOMCAMPO")))
        rechazarCampo(ds, QStringLiteral("El Nombre del Campo es obligatorio"), QStringLiteral("DbNomcampos"));
    if (PantallaDuena* p = pantallaDuena(ds))
        ds.field(QStringLiteral("ACUMULA"))
            .setValue(p->marcado(QStringLiteral("ChkAcumula")) ? QStringLiteral("S") : QStringLiteral("N"));
    if (ds.state() == DatasetState::Insert) {
        if (RecordWriter::Buscar(posicion, QStringLiteral("ESTRUCRESULINT"), QStringLiteral("POSICION")))
            rechazarCampo(ds, QStringLiteral("La posición ya Existe"), {});
    } else {
        auditar(QStringLiteral("Se edito Estructura de Resultado Integral") + posicion);
    }
    grabarNueva(ds, 1, QStringLiteral("Insertar Estructura Resultado Integral ") + posicion);
}

void TEstrucResulIntegralAfterPost(Dataset& ds)
{
    aplicarEdicionSuave(ds, QStringLiteral("Se edito la Estructura de estado de resultado integral con posicion ") +
                                textoDe(ds, QStringLiteral("POSICION")));
}

void TEstrucResulIntegralBeforeDelete(Dataset& ds)
{
    confirmarConFoco(ds, QStringLiteral("Esta seguro de eliminar la Posición de La Estructura del Estado Financiero de "
                                        "Resultado Integral"));
    auditar(QStringLiteral("Se elimino La Estructura del Estado Financiero de Resultado Integral ") +
            textoDe(ds, QStringLiteral("POSICION")));
}

void TEstrucResulIntegralAfterDelete(Dataset& ds)
{
    trasBorrar(ds, QStringLiteral("Actualizalockup"));
}

}  // namespace qor
