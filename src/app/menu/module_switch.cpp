// The change of module from the "Módulos" submenus: the module entered becomes the active
// one, the main window reloads the settings and installs the module's menu, and each module
// runs its entry work.

#include <QDate>

#include "app/alerts/startup_alerts.h"
#include "app/menu/global_m.h"
#include "app/settings/settings_cache.h"
#include "core/services/audit_log.h"
#include "core/services/permissions.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"
#include "platform/ui/dialog_service.h"

namespace qor {

void TGlobalM::Contabilidad1Click()
{
    CambiarModulo(QStringLiteral("CONTABILIDAD"));
}

void TGlobalM::Facturacin2Click()
{
    CambiarModulo(QStringLiteral("FACTURACION"));
}

void TGlobalM::Inventario1Click()
{
    CambiarModulo(QStringLiteral("INVENTARIO"));
}

void TGlobalM::Cartera1Click()
{
    CambiarModulo(QStringLiteral("CARTERA"));
}

void TGlobalM::Tesorera1Click()
{
    CambiarModulo(QStringLiteral("TESORERIA"));
}

void TGlobalM::CambiarModulo(const QString& modulo)
{
    TGlobalC& g = GlobalC();
    gmoduloant = g.gmoduloactivo;
    g.gmoduloactivo = modulo;
    g.gcambiomodulo = true;
    if (ganchos.activarPeriodo) ganchos.activarPeriodo();
    AuditLog::AddLog(QStringLiteral("000"),
                     QStringLiteral("Cambia de Módulo ") + gmoduloant + QStringLiteral(" al  módulo de ") + modulo);
    const bool facturacion = modulo == QLatin1String("FACTURACION");
    if (facturacion || modulo == QLatin1String("INVENTARIO")) GlobalF().gCodigo = QStringLiteral("00");

    if (ganchos.activarSegunVariables) {
        ganchos.activarSegunVariables();
    } else {
        SettingsCache::ActivarSegunVariables();
        ++g.gasvcontador;
        DesactivarMenus(g.gmoduloactivo);
    }

    if (facturacion) {
        if (g.ganchosCache.actDescuentosFerias) g.ganchosCache.actDescuentosFerias();
        // the setting can only take "Giros" away: the filter's grant still decides
        const bool giros = SettingsStore::LeeVar(QStringLiteral("GMANEJAGIROS")) == QLatin1String("S") &&
                           Permissions::Permiso(QStringLiteral("E13"), false);
        mostrarItem(QStringLiteral("Giros1"), giros);
        const TGlobalF& f = GlobalF();
        if ((f.gAjustarNeto || f.gAjustarIva || f.gAjustarPrecItem || f.gredondearretFac) && f.gajustarivasobrebase)
            ui::dialogs().warning(QStringLiteral("Por favor verificar en Configuración las opciones de Ajuste a Valores "
                                                 "seleccionados. Pueden causar inconsistencias!!!"));
        if (g.gmoduloactivo == QLatin1String("FACTURACION"))
            ScriptEvents::EjecutarEvento(QStringLiteral("INIFACTURACION"));
    } else if (modulo == QLatin1String("INVENTARIO")) {
        if (GlobalI().gDiasAlertaDev) AlertasInicio::DiasAlertaDev();
    } else if (modulo == QLatin1String("CARTERA")) {
        if (SettingsStore::LeeVar(QStringLiteral("GREPINICIOMODULO")) == QLatin1String("S"))
            AlertasInicio::RepCarPendiente(QDate::currentDate());
    }
    if (ganchos.menuActualizado) ganchos.menuActualizado();
}

}  // namespace qor
