#include "accounting/master_save_protocol.h"

#include "core/services/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

void aplicarEdicion(data::Dataset& ds, const QString& lineaLog)
{
    db::Transaction& tr = ds.effectiveUpdateTransaction();
    int errores = 0;
    try {
        errores = ds.applyUpdates();
    } catch (...) {
        if (tr.isActive()) tr.rollback();
        throw;
    }
    if (errores > 0) {
        if (tr.isActive()) tr.rollback();
        ds.cancelUpdates();
        ui::dialogs().message(QStringLiteral("Los datos han sido modificados por otro usuario"));
        ds.refresh();
        data::silentAbort();
    }
    if (tr.isActive()) tr.commit();
    GlobalC().AddLog(QStringLiteral("000"), lineaLog);
}

void confirmarBorrado(const QString& pregunta)
{
    if (!ui::dialogs().confirm(pregunta)) data::silentAbort();
}

void aplicarBorrado(data::Dataset& ds, const std::function<QString()>& rechazo)
{
    if (ds.applyUpdates() == 0) return;
    ds.cancelUpdates();
    ui::dialogs().warning(rechazo());
    ds.refresh();
    data::silentAbort();
}

}  // namespace qor
