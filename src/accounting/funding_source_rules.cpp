#include "accounting/funding_source_rules.h"

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/services/master_save_protocol.h"
#include "platform/data/dataset.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

QString codigoDe(Dataset& ds)
{
    return textoDe(ds, QStringLiteral("FUENCODIGO"));
}

}  // namespace

void enlazarFuentesRecurso(TDatosC& d)
{
    Dataset& ds = d.TRecurso;
    declararCampos(ds, {"FUENTERECID", "FUENCODIGO", "FUENNOMBRE", "FUENDESCRIPCION"});
    enlazarReglas(ds, {.antesDeEditar = &TRecursoBeforeEdit,
                       .antesDeGrabar = &TRecursoBeforePost,
                       .trasGrabar = &TRecursoAfterPost,
                       .antesDeCancelar = &TRecursoBeforeCancel,
                       .antesDeBorrar = &TRecursoBeforeDelete,
                       .trasBorrar = &TRecursoAfterDelete});
}

void TRecursoBeforeEdit(Dataset& ds)
{
    protegerBorradoSistema(ds, QStringLiteral("FUENCODIGO"));  // nor edited
    auditar(QStringLiteral("Editar Fuente de Recurso ") + codigoDe(ds));
}

void TRecursoBeforePost(Dataset& ds)
{
    const QString codigo = codigoDe(ds);
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Recurso "), QStringLiteral("EdCampo1"));
    grabarNueva(ds, 1, QStringLiteral("Insertar Fuente de Recurso ") + codigo);
}

void TRecursoAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Grabar Fuente de Recurso ") + codigoDe(ds));
}

void TRecursoBeforeCancel(Dataset& ds)
{
    if (ds.state() == DatasetState::Edit) auditar(QStringLiteral("Cancelar Edición de Fuente de Recurso ") + codigoDe(ds));
}

void TRecursoBeforeDelete(Dataset& ds)
{
    protegerBorradoSistema(ds, QStringLiteral("FUENCODIGO"));
    confirmarBorrado(QStringLiteral("Eliminar Fuente de Recurso "));
    auditar(QStringLiteral("Borrar Fuente de Recurso ") + codigoDe(ds));
}

void TRecursoAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Fuente de Recurso tiene movimiento. No se puede Eliminar!!!"); });
}

}  // namespace qor
