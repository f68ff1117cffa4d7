#include "app/startup/branch_period_choice.h"

#include "core/lib/lib.h"
#include "core/lib/period_names.h"
#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

void BranchPeriodChoice::cargar()
{
    sucursales.clear();
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT SUCID, NOMSUC, CODSUC FROM SUCURSAL ORDER BY CODSUC"));
    for (q.open(); !q.eof(); q.next())
        sucursales.push_back({q.field(0).asInteger(), q.field(1).asString(), q.field(2).asString()});
}

int BranchPeriodChoice::posicionSucursal() const
{
    const int actual = GlobalC().gsucursal;
    int posicion = 0;
    if (actual == 0) return 0;
    for (int i = 0; i < int(sucursales.size()); ++i)
        if (sucursales[i].sucid == actual) posicion = i;
    return posicion;
}

int BranchPeriodChoice::posicionPeriodo()
{
    return posicionDePeriodo(GlobalC().gperiodo);
}

bool BranchPeriodChoice::aceptar(int sucid, const QString& periodo)
{
    TGlobalC& g = GlobalC();
    // the branch is checked by its own code: two branches of one name are never confused
    db::Query suc(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODSUC FROM SUCURSAL WHERE SUCID = :SUCID"));
    const QString codsuc = suc.bind(QStringLiteral("SUCID"), sucid).open().field(0).asString();
    gsucok = Permissions::validarsuc(codsuc);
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

bool BranchPeriodChoice::aceptarPosiciones(int posSucursal, int posPeriodo)
{
    gsucok = false;
    if (posSucursal < 0 || posSucursal >= int(sucursales.size())) {
        ui::dialogs().warning(QStringLiteral("El Usuario no tiene permiso para entrar a esta Sucursal "));
        return false;
    }
    return aceptar(sucursales[posSucursal].sucid, periodoDePosicion(posPeriodo));
}

void BranchPeriodChoice::cerrar()
{
    TGlobalC& g = GlobalC();
    const QString carpeta =
        SettingsStore::LeeVar(QStringLiteral("GNOMESPECIFICOS") + QString::number(g.gsucursal)).trimmed();
    g.gNomEspecificos = carpeta.isEmpty() ? QStringLiteral("ESPECIFICOS") : carpeta;
}

}  // namespace qor
