#include "accounting/area_rules.h"

#include "accounting/api/area_prefixes.h"
#include "accounting/datos_c.h"
#include "accounting/master_rules.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

using data::Dataset;
using data::DatasetState;

namespace {

QString codigoDe(Dataset& ds)
{
    return textoDe(ds, QStringLiteral("CODAREAD"));
}

// Every area but the one being saved (an edited area is itself in the database, under the
// code it had when it was read), in code order.
std::vector<AreaConPrefijos> otrasAreas(Dataset& ds)
{
    db::Query q(DatosC().BDActual(),
                QStringLiteral("SELECT CODAREAD, CODPREFIJO FROM AREAD WHERE AREADID IS DISTINCT FROM :ID ORDER BY CODAREAD"));
    const db::Value id = ds.state() == DatasetState::Insert ? db::Value() : ds.field(QStringLiteral("AREADID")).value();
    q.bind(QStringLiteral("ID"), id).open();
    std::vector<AreaConPrefijos> out;
    for (q.first(); !q.eof(); q.next()) out.push_back({q.field(0).asString(), q.field(1).asString()});
    return out;
}

}  // namespace

void enlazarAreas(TDatosC& d)
{
    Dataset& ds = d.TAread;
    declararCampos(ds, {"AREADID", "CODAREAD", "NOMAREAD", "CODPREFIJO"});
    enlazarReglas(ds, {.antesDeGrabar = &TAreadBeforePost,
                       .trasGrabar = &TAreadAfterPost,
                       .antesDeBorrar = &TAreadBeforeDelete,
                       .trasBorrar = &TAreadAfterDelete});
}

void TAreadBeforePost(Dataset& ds)
{
    const QString lista = ds.field(QStringLiteral("CODPREFIJO")).asString();
    if (const std::optional<QString> otra = areaEnConflicto(lista, otrasAreas(ds)))
        rechazarCampo(ds,
                      QStringLiteral("Prefijos ") + lista + QStringLiteral(" estan parametrizados en el area administrativa ") +
                          *otra,
                      QStringLiteral("DBPrefijo"));
    const QString codigo = codigoDe(ds);
    if (codigo.isEmpty()) rechazarCampo(ds, QStringLiteral("Debe asignar un Código al Area"), QStringLiteral("EdCampo1"));
    protegerCodigoSistema(ds, QStringLiteral("CODAREAD"));
    // an area without prefixes keeps NULL, never an empty text
    if (lista.trimmed().isEmpty() && !ds.field(QStringLiteral("CODPREFIJO")).isNull())
        ds.field(QStringLiteral("CODPREFIJO")).clear();
    grabarNueva(ds, 1, QStringLiteral("Insertar Area Admin. No. ") + codigo);
}

void TAreadAfterPost(Dataset& ds)
{
    aplicarEdicion(ds, QStringLiteral("Edita Area Admin. No. ") + codigoDe(ds));
}

void TAreadBeforeDelete(Dataset& ds)
{
    protegerBorradoSistema(ds, QStringLiteral("CODAREAD"));
    confirmarBorrado(QStringLiteral("Eliminar Area Admin."));
    auditar(QStringLiteral("Borrar Area Admin. No. ") + codigoDe(ds));
}

void TAreadAfterDelete(Dataset& ds)
{
    aplicarBorrado(ds, [] { return QStringLiteral("Area Administrativa tiene movimiento. No se puede Eliminar!!!"); });
}

}  // namespace qor
