#include "app/startup/branch_period_choice.h"

#include "app/startup/datos_c_aux.h"
#include "core/lib/lib.h"
#include "core/services/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

bool BranchPeriodChoice::aceptar(int sucid, const QString& periodo)
{
    TGlobalC& g = GlobalC();
    db::Query suc(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODSUC FROM SUCURSAL WHERE SUCID = :SUCID"));
    const QString codsuc = suc.bind(QStringLiteral("SUCID"), sucid).open().field(0).asString();
    gsucok = g.validarsuc(codsuc);
    if (!gsucok) {
        ui::dialogs().warning(QStringLiteral("El Usuario no tiene permiso para entrar a esta Sucursal "));
        return false;
    }
    db::Query q(DatosCAux().IBCBDAdmin,
                QStringLiteral("UPDATE EMPRESAS SET ULTPERIODO = :PERIODO, ULTSUC = :SUCID WHERE EMPRESAID = :EMPRESAID"));
    q.bind(QStringLiteral("PERIODO"), periodo).bind(QStringLiteral("SUCID"), sucid).bind(QStringLiteral("EMPRESAID"), g.gempid);
    Lib().ExecSQLConReintentos(q, 10);
    g.gsucursal = sucid;
    g.gcodsuc = codsuc;
    g.gperiodo = periodo;
    return true;
}

}  // namespace qor
