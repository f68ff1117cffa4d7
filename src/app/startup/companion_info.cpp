#include "app/startup/companion_info.h"

#include "app/startup/setting_dates.h"
#include "core/lib/lib_dates.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

ContactoFabricante ContactoFabricante::leer()
{
    TGlobalC& g = GlobalC();
    ContactoFabricante c;
    if (!DatosCAux().IBCBDAdmin.isOpen()) return c;
    const auto v = [&g](const char* clave) { return SettingsStore::LeeVarAd(QString::fromLatin1(clave)).trimmed(); };
    c.telefonos = v("GFABRICANTETELEFONOS");
    c.direccion = v("GFABRICANTEDIRECCION");
    c.web = v("GFABRICANTEWEB");
    c.curso = v("GFABRICANTECURSO");
    c.actualizaciones = v("GFABRICANTEACTUALIZACIONES");
    c.quejas = v("GFABRICANTEQUEJAS");
    c.chat = v("GFABRICANTECHAT");
    return c;
}

bool InfoSAC::asesoresDebidos(const QDate& hoy)
{
    TGlobalC& g = GlobalC();
    const QString clave = QStringLiteral("GMOSTRARINFOSAC") + g.gusuario;
    const QString ultima = SettingsStore::LeeVar(clave);
    const std::optional<int> dias = diasDesde(ultima, hoy);
    if (!ultima.trimmed().isEmpty() && dias && *dias <= 7) return false;
    SettingsStore::GrabaVar(clave, textoDeAjuste(hoy));
    return true;
}

QString InfoSAC::avisos(const QDate& fechaServidor)
{
    TGlobalC& g = GlobalC();
    QString texto;
    QDate costos = fechaDeAjuste(SettingsStore::LeeVar(QStringLiteral("GULTCOMPCOSTO") + QString::number(g.gsucursal)));
    if (!costos.isValid()) costos = QDate(1900, 1, 1);
    if (costos.daysTo(fechaServidor) > 45 && QString::number(fechaServidor.year()) == g.ganofis.trimmed())
        texto = QStringLiteral("Pendiente Generar Comprobante de Costos, han transcurrido mas de 45 Días.\n");
    const bool inventario =
        g.gmoduloactivo == QLatin1String("FACTURACION") || g.gmoduloactivo == QLatin1String("INVENTARIO");
    if (inventario && SettingsStore::LeeVar(QStringLiteral("GRECALACTBD")) == QLatin1String("N"))
        texto += QStringLiteral("Pendiente recalcular Inventario por Actualización de Base de Datos");
    return texto;
}

void InfoSAC::AbrirInfoSAC(const QDate& hoy, const std::function<void()>& mostrarAsesores)
{
    if (asesoresDebidos(hoy) && mostrarAsesores) mostrarAsesores();
    QDate servidor = hoy;
    try {
        servidor = LibDates::FechaServidor();
    } catch (const db::DbError&) {
        // without an answer of the server the workstation's date serves
    }
    const QString texto = avisos(servidor);
    if (!texto.isEmpty()) ui::dialogs().information(texto);
}

}  // namespace qor
