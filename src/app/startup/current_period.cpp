#include "app/startup/current_period.h"

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"

namespace qor {

void PeriodoActual::aceptar(int posicion)
{
    TGlobalC& g = GlobalC();
    const QString periodo = periodoDePosicion(posicion);
    db::Query q(DatosCAux().IBCBDAdmin, QStringLiteral("UPDATE EMPRESAS SET ULTPERIODO = :PERIODO WHERE EMPRESAID = :EMPRESAID"));
    q.bind(QStringLiteral("PERIODO"), periodo).bind(QStringLiteral("EMPRESAID"), g.gempid);
    Lib().ExecSQLConReintentos(q, 3);
    if (periodo != g.gperiodo) AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Cambia a periodo ") + periodo);
    g.gperiodo = periodo;
}

}  // namespace qor
