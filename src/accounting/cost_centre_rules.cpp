#include "accounting/cost_centre_rules.h"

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

// The key of the closing account typed in the screen's control (NULL when it is empty);
// a code of no account refuses the save.
db::Value cuentaDeCierre(Dataset& ds, PantallaDuena& p, const QString& control, const QString& mensaje)
{
    const QString codigo = p.texto(control).trimmed();
    if (codigo.isEmpty()) return {};
    const QString pucid = pucidDeCuenta(codigo);
    if (pucid.isEmpty()) rechazarCampo(ds, mensaje, control);
    return db::Value(pucid.toInt());
}

QString codigoDe(Dataset& ds)
{
    return textoDe(ds, QStringLiteral("NRO"));
}

}  // namespace

QString pucidDeCuenta(const QString& codigo)
{
    return RecordWriter::Lockup(codigo.trimmed(), QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"),
                                QStringLiteral("PUCID"));
}

void enlazarCentros(TDatosC& d)
{
    Dataset& ds = d.TCentros;
    declararCampos(ds, {"CENID", "NRO", "DESCRIP", "CTAUTILCC", "CTAPEREJECC"});
    enlazarReglas(ds, {.antesDeGrabar = &TCentrosBeforePost,
                       .trasGrabar = &TCentrosAfterPost,
                       .antesDeBorrar = &TCentrosBeforeDelete,
                       .trasBorrar = &TCentrosAfterDelete});
}

void TCentrosBeforePost(Dataset& ds)
{
    const QString codigo = codigoDe(ds);
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Centro de Costo"), QStringLiteral("EdCampo1"));
    protegerCodigoSistema(ds, QStringLiteral("NRO"));  // whatever screen edits it
    PantallaDuena* p = pantallaDuena(ds);
    if (p) {
        ds.field(QStringLiteral("CTAUTILCC"))
            .setValue(cuentaDeCierre(ds, *p, QStringLiteral("Edctautilcc"), QStringLiteral("Cuenta de utilidad NO EXISTE!!!")));
        ds.field(QStringLiteral("CTAPEREJECC"))
            .setValue(cuentaDeCierre(ds, *p, QStringLiteral("Edctaperejecc"), QStringLiteral("Cuenta de pérdida NO EXISTE!!!")));
    }
    grabarNueva(ds, 1, QStringLiteral("Insertar Centro de Costo No. ") + codigo, [p] {
        if (p) p->refrescar(QStringLiteral("Actualizalockup"));
    });
}

void TCentrosAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Edita Centro de Costo No. ") + codigoDe(ds));
}

void TCentrosBeforeDelete(Dataset& ds)
{
    protegerBorradoSistema(ds, QStringLiteral("NRO"));
    confirmarBorrado(QStringLiteral("Eliminar Centro de Costo"));
    auditar(QStringLiteral("Borrar Centro de Costo No. ") + codigoDe(ds));
}

void TCentrosAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Centro de Costo tiene movimiento. No se puede Eliminar!!!"); });
}

}  // namespace qor
