#include "accounting/price_list_rules.h"

#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

void enlazarListasPrecio(TDatosC& d)
{
    Dataset& lista = d.TListaPre;
    declararCampos(lista, {"LISTAPRECIOID", "CODIGO", "DESCRIPCION", "MODULO"});
    enlazarReglas(lista, {.alCrear = &TListaPreNewRecord,
                          .antesDeEditar = &TListaPreBeforeEdit,
                          .antesDeGrabar = &TListaPreBeforePost,
                          .trasGrabar = &TListaPreAfterPost,
                          .antesDeBorrar = &TListaPreBeforeDelete,
                          .trasBorrar = &TListaPreAfterDelete});

    Dataset& lineas = d.TDListaPre;
    declararCampos(lineas, {"DELISTAPRECIOID", "LISTAPRECIOID", "MATID"});
    for (const char* precio : {"PRECIO", "PRECIOM"})
        lineas.addField({.name = QString::fromLatin1(precio), .displayFormat = QStringLiteral("###,###,###,##0.00")});
    lineas.addField({.name = QStringLiteral("NOMBRE"), .size = 250, .kind = data::FieldKind::Calculated});
    lineas.addField({.name = QStringLiteral("NCODIGO"), .size = 100, .kind = data::FieldKind::Calculated});
    enlazarReglas(lineas, {.alCrear = &TDListaPreNewRecord,
                           .antesDeGrabar = &TDListaPreBeforePost,
                           .trasGrabar = &TDListaPreAfterPost,
                           .antesDeBorrar = &TDListaPreBeforeDelete,
                           .trasBorrar = &TDListaPreAfterDelete,
                           .calcular = &TDListaPreCalcFields});
}

// --- Lists -------------------------------------------------------------------------------

void TListaPreNewRecord(Dataset& ds)
{
    ds.field(QStringLiteral("MODULO"))
        .setValue(GlobalC().gmoduloactivo == QLatin1String("INVENTARIO") ? QStringLiteral("I") : QStringLiteral("F"));
}

void TListaPreBeforeEdit(Dataset&)
{
    rechazarEdicionUnaVez();
}

void TListaPreBeforePost(Dataset& ds)
{
    grabarNueva(ds, 1, QStringLiteral("Insertar Lista de Precios  No. ") + textoDe(ds, QStringLiteral("CODIGO")));
}

void TListaPreAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Edita Lista Precio No. ") + textoDe(ds, QStringLiteral("CODIGO")));
}

void TListaPreBeforeDelete(Dataset&)
{
    confirmarBorrado(QStringLiteral("Eliminar Lista de Precios "));
}

void TListaPreAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Lista de Precio No se puede Eliminar!!!"); });
}

// --- Price lines -----------------------------------------------------------------------

void TDListaPreNewRecord(Dataset& ds)
{
    ds.field(QStringLiteral("PRECIO")).setValue(0.0);
    ds.field(QStringLiteral("PRECIOM")).setValue(0.0);
}

void TDListaPreBeforePost(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    const QString articulo = p ? p->texto(QStringLiteral("EdArticulo")).trimmed() : QString();
    if (articulo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Articulo"), QStringLiteral("EdArticulo"));
    // a price belongs to an item: a code of no item is refused, never stored without one
    const QString matid =
        RecordWriter::Lockup(articulo, QStringLiteral("MATERIAL"), QStringLiteral("CODIGO"), QStringLiteral("MATID"));
    if (matid.isEmpty()) rechazarCampo(ds, QStringLiteral("Articulo no Existe"), QStringLiteral("EdArticulo"));
    ds.field(QStringLiteral("MATID")).setValue(matid.toInt());
    if (ds.state() == DatasetState::Insert) {
        // the detail table itself: read again and left on its last row
        if (RecordWriter::Insertar(ds, p->navegador(), QString(), QString(), QStringLiteral("DELISTAPRECIO"), 1)) {
            Dataset& lista = DatosC().TListaPre;
            auditar(QStringLiteral("Insertar Articulos Lista Precio No. ") +
                    (lista.active() && !lista.isEmpty() ? textoDe(lista, QStringLiteral("CODIGO")) : QString()));
            p->refrescar(QStringLiteral("Act_ListaPreLookup"));
        }
        data::silentAbort();
    }
    RecordWriter::ValidaUpdate(ds);
}

void TDListaPreAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Edita Detalle Lista No. ") + textoDe(ds, QStringLiteral("LISTAPRECIOID")));
}

void TDListaPreBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Articulo de la Lista de Precios"));
    auditar(QStringLiteral("Borrar Articulo de la Lista de Precios No. ") + textoDe(ds, QStringLiteral("LISTAPRECIOID")));
}

void TDListaPreAfterDelete(Dataset& ds)
{
    aplicarBorrado(
        ds, [] { return QStringLiteral("Los datos han sido modificados por otro usuario"); }, ui::MessageKind::Plain);
}

void TDListaPreCalcFields(Dataset& ds)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (!(p && p->visible()) && ds.state() != DatasetState::Insert) return;
    const db::Value matid = ds.field(QStringLiteral("MATID")).value();
    if (matid.isNull()) return;
    db::Query q(DatosC().BDActual(), QStringLiteral("SELECT DESCRIP, CODIGO FROM MATERIAL WHERE MATID = :MATID"));
    if (q.bind(QStringLiteral("MATID"), matid).open().isEmpty()) return;
    ds.field(QStringLiteral("NOMBRE")).setValue(q.field(0));
    ds.field(QStringLiteral("NCODIGO")).setValue(q.field(1));
}

}  // namespace qor
