#include "app/settings/settings_cache.h"

#include "app/alerts/startup_alerts.h"
#include "app/settings/settings_load.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "einvoice/api/global_fel.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/global_f.h"

namespace qor {

void SettingsCache::ActivarSegunVariables()
{
    parteModulo();
    if (GlobalC().gasvcontador > 0) return;
    SettingsLoad().run();
}

// The switches of the module entered, read from the database at every call, and the
// module's start-up events and alerts.
void SettingsCache::parteModulo()
{
    TGlobalC& g = GlobalC();
    TGlobalF& f = GlobalF();
    TGlobalI& i = GlobalI();
    const auto on = [&g](const char* key) {
        return SettingsStore::LeeVar(QString::fromLatin1(key)) == QLatin1String("S");
    };
    const auto text = [&g](const char* key) { return SettingsStore::LeeVar(QString::fromLatin1(key)); };
    const bool inventario = g.gmoduloactivo == QLatin1String("INVENTARIO");
    const bool facturacion = g.gmoduloactivo == QLatin1String("FACTURACION");
    const bool cartera = g.gmoduloactivo == QLatin1String("CARTERA");
    const bool tesoreria = g.gmoduloactivo == QLatin1String("TESORERIA");

    g.gasentarremoto = false;
    g.gLogMEMO = false;
    g.gLogMEMOAsenPend = false;
    GlobalFEL().gmasivo.clear();
    f.gVerificarLogin = true;

    i.gDiasAlertaDev = on("GDIAALERTADEV");
    i.gDiasDeAlertaDev = text("GDIASDEALERTADEV");
    if (inventario) {
        i.gDiasAlertArt = on("GDIAALERTART");
        i.gDiasDeAlertArt = text("GDIASALERTART");
    }
    g.gNomRemEnt = text("GNOMREMENT");
    g.gNomCastCar = text("GNOMCASTCAR");

    if (facturacion) ScriptEvents::EjecutarEvento(QStringLiteral("INI_FAC"));
    if (cartera) ScriptEvents::EjecutarEvento(QStringLiteral("INI_CAR"));

    if (inventario) {
        f.gBodFija = on("GBODFIJAI");
        runStartupWork([&g] { AlertasInicio::RepExportacionCP(); });
        if (i.gDiasAlertaDev) runStartupWork([&g] { AlertasInicio::DiasAlertaDev(); });
        if (i.gDiasAlertArt) runStartupWork([&g] { AlertasInicio::DiasAlertArt(); });
        f.gBaseIvaFac = on("GBASEIVACOM");
    } else if (facturacion) {
        f.gBodFija = on("GBODFIJA");
        runStartupWork([] { RepFVContCart(); });
        f.gBaseIvaFac = on("GBASEIVAFAC");
    }

    const QDate today = QDate::currentDate();
    if (tesoreria && on("GMOSCUENTAPAGAR")) {
        const int dias = settingInteger(text("GDIASPAGAR")).value_or(0);
        runStartupWork([&g, dias, today] { AlertasInicio::RepResCXP(dias, false, today); });
    } else if (cartera && on("GMOSCUENTACOB")) {
        const int dias = settingInteger(text("GDIASCOBRAR")).value_or(0);
        runStartupWork([&g, dias, today] { AlertasInicio::RepResCXC(dias, today); });
    }

    if (inventario) {
        f.givasobrebasecompra = on("GIVASOBREBASECOMPRA");
        f.gajustarivasobrebase = false;
        if (!text("GHOLGURAINV").trimmed().isEmpty()) runStartupWork([&g] { AlertasInicio::RepHolgInv(); });
    } else if (facturacion) {
        f.gajustarivasobrebase = on("GAJUSTARIVASOBREBASE");
        f.givasobrebasecompra = false;
    }
    f.gExisBodPred = facturacion && on("GEXISBODPRED");
    f.gArtConExist = facturacion && on("GARTCONEXIST");

    if (facturacion && on("GMANFACTELEC") && g.ganchosCache.repFactElectonica)
        runStartupWork(g.ganchosCache.repFactElectonica);
}

}  // namespace qor
