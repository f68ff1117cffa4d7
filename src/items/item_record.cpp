#include "items/item_record.h"

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/item_store.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;

void enlazarArticulos(TDatosI& d)
{
    d.TMaterial.setUpdateTable(QStringLiteral("MATERIAL"));
    d.TMaterial.setKeyFields(QStringLiteral("MATID"));
    d.TMaterial.setUpdateMode(data::UpdateMode::WhereKeyOnly);
    enlazarReglas(d.TMaterial, {.alCrear = &TMaterialNewRecord,
                                .antesDeEditar = &TMaterialBeforeEdit,
                                .antesDeGrabar = &TMaterialBeforePost,
                                .trasGrabar = &TMaterialAfterPost,
                                .antesDeBorrar = &TMaterialBeforeDelete});
}

void TMaterialNewRecord(Dataset& ds)
{
    ds.field(QStringLiteral("FACTOR")).setValue(1.0);
    ds.field(QStringLiteral("FACTORGLB")).setValue(1.0);
    ds.field(QStringLiteral("INC")).setValue(0.0);
}

void TMaterialBeforeDelete(Dataset& ds)
{
    confirmarBorrado(QStringLiteral("Eliminar Artículo"));
    const QString codigo = ds.field(QStringLiteral("CODIGO")).asString().trimmed();
    db::Transaction& tr = GlobalC().IBCTD;
    TLib& lib = Lib();
    try {
        lib.StartTr(DatosCAux().IBCBDActual, tr);
        db::Query q(DatosCAux().IBCBDActual, QStringLiteral("DELETE FROM MATERIAL WHERE MATID = :MATID"), &tr);
        q.bind(QStringLiteral("MATID"), ds.field(QStringLiteral("MATID")).value());
        const QString bloqueado = QStringLiteral("el artículo sigue bloqueado por otro usuario");
        if (!lib.ExecSQLConReintentos(q, 10) || !lib.CommitTr(tr, false)) throw db::DbError(bloqueado);
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Borrar Artículo No. ") + codigo);
    } catch (const db::DbError& e) {
        lib.HacerRollback(tr);
        // a key of the document tables refused it: the message names the table
        ds.cancelUpdates();
        RecordWriter::MenErrorBorra(e.text());
        ui::dialogs().warning(QStringLiteral("Articulo tiene movimiento") + GlobalC().gMenErrorBorra +
                              QStringLiteral(". No se puede Eliminar!!!"));
    }
    if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(QStringLiteral("Refrescar"));
    else ds.refresh();
    data::silentAbort();
}

}  // namespace qor
