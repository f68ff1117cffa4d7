#include "invoicing/sales_dataset_helpers.h"

#include <cmath>

#include "core/lib/lib.h"
#include "core/services/master_save_protocol.h"
#include "core/services/owning_screen.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/catalog.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/ui/dialog_service.h"

namespace qor::ventas {

using data::Dataset;

const QString kConflictoEdicion = QStringLiteral(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

QString tecleado(Dataset& ds, const QString& control, const QString& campo)
{
    if (PantallaDuena* p = pantallaDuena(ds)) return p->texto(control).trimmed();
    return campo.isEmpty() ? QString() : textoDe(ds, campo);
}

void reabrirDetalle(Dataset& detalle, Dataset& encabezado, const QString& tabla)
{
    detalle.close();
    detalle.setSql(QStringLiteral("SELECT * FROM %1 WHERE KARDEXID = :KARDEXID").arg(tabla));
    detalle.setMasterByParams(encabezado, {QStringLiteral("KARDEXID")});
    detalle.open();
}

void totalesYRelectura(Dataset& h)
{
    if (!h.active() || h.isEmpty()) return;
    const db::Value id = h.field(QStringLiteral("KARDEXID")).value();
    TDatosF::CalcularTotKdx(textoDe(h, QStringLiteral("KARDEXID")), textoDe(h, QStringLiteral("CODCOMP")),
                            h.field(QStringLiteral("RETFTE")).asFloat(), h.field(QStringLiteral("RETIVA")).asFloat(),
                            h.field(QStringLiteral("RETICA")).asFloat(), h.field(QStringLiteral("RETCREE")).asFloat());
    h.refresh();
    h.locate(QStringLiteral("KARDEXID"), id);
}

bool guardarFila(Dataset& ds)
{
    if (ds.applyUpdates(-1) == 0) return true;
    ds.cancelUpdates();
    PantallaDuena* p = pantallaDuena(ds);
    data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Cancel);
    ui::dialogs().warning(kConflictoEdicion);
    return false;
}

void borrarPorSentencia(Dataset& ds, const QString& pregunta, const QString& tabla, const QString& lineaLog,
                        const QString& aviso)
{
    PantallaDuena* p = pantallaDuena(ds);
    if (ui::dialogs().confirm(pregunta)) {
        try {
            db::Connection& c = DatosF().BDActual();
            db::Catalog cat(c);
            const QString t = cat.checkedTable(tabla);
            const QString llave = cat.checkedColumn(tabla, ds.fieldDef(0).name);
            db::UnitOfWork u(c, QStringLiteral("BORRAR"));
            db::Query q(c, QStringLiteral("DELETE FROM %1 WHERE %2 = :ID").arg(t, llave), &u.transaction());
            q.bind(QStringLiteral("ID"), ds.value(0));
            Lib().ExecSQLConReintentosOError(q, 10);
            u.commit();
            auditar(lineaLog);
        } catch (const db::DbError& e) {
            ds.cancelUpdates();
            ui::dialogs().warning(aviso + e.text());
        }
        data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Refresh);
    }
    if (p) p->enfocar({});
    data::silentAbort();
}

void refrescar(Dataset& ds, const QString& rutina)
{
    if (PantallaDuena* p = pantallaDuena(ds)) p->refrescar(rutina);
}

}  // namespace qor::ventas
