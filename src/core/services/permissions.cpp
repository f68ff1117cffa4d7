#include "core/services/permissions.h"

#include "core/services/allowed_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

const QSet<QString> kInvertedModuleCodes = {QStringLiteral("XD3"), QStringLiteral("XD4"), QStringLiteral("XD5"),
                                            QStringLiteral("XD6"), QStringLiteral("XD7")};

// An entry matches when it equals the trimmed code exactly, case included; entries keep
// their blanks unless asked to trim them.
bool inList(const QString& list, const QString& code, bool trimEntries = false)
{
    const QString c = code.trimmed();
    for (QString entry : list.split(QLatin1Char(','))) {
        if (trimEntries) entry = entry.trimmed();
        if (entry == c) return true;
    }
    return false;
}

bool allowedBy(const QString& list, const QString& code, bool trimEntries = false)
{
    return list.isEmpty() || inList(list, code, trimEntries);
}

}  // namespace

QString Permissions::userSetting(const QString& key)
{
    return SettingsStore::LeeVar(key + GlobalC().gnomusuario);
}

QString Permissions::usuidDePermisos()
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query rol(c, QStringLiteral("SELECT ROL FROM USUARIOS WHERE USUID = :USUID"));
    const QString role = rol.bind(QStringLiteral("USUID"), GlobalC().gusuario).open().field(0).asString();
    if (!role.trimmed().isEmpty()) {
        db::Query row(c, QStringLiteral("SELECT USUID FROM USUARIOS WHERE NOMBRE = :NOMBRE"));
        row.bind(QStringLiteral("NOMBRE"), role).open();
        if (!row.eof()) return row.field(0).asString();
    }
    return GlobalC().gusuario;
}

bool Permissions::Permiso(const QString& codigo, bool mostrarMensaje)
{
    if (GlobalC().gadmin) return true;
    db::Connection& c = DatosCAux().IBCBDActual;
    db::Query q(c, QStringLiteral("SELECT COUNT(*) FROM DEUSUARIOS WHERE USUID = :USUID AND CODIGO = :CODIGO"));
    q.bind(QStringLiteral("USUID"), usuidDePermisos()).bind(QStringLiteral("CODIGO"), codigo).open();
    if (q.field(0).asInteger() > 0) return true;
    if (mostrarMensaje) {
        db::Query d(c, QStringLiteral("SELECT DESCRIPCION FROM OPERACION WHERE CODIGO = :CODIGO"));
        const QString descripcion = d.bind(QStringLiteral("CODIGO"), codigo).open().field(0).asString();
        ui::dialogs().warning(QStringLiteral("Operación de %1 No Válida para el Usuario").arg(descripcion));
    }
    return false;
}

void Permissions::MostrarItem(MenuItem& item)
{
    item.visible = true;
    for (MenuItem& child : item.children) MostrarItem(child);
}

void Permissions::MostrarMenus(std::vector<MenuItem>& menu)
{
    for (MenuItem& item : menu) MostrarItem(item);
}

bool Permissions::OcultarItem(MenuItem& item, const QSet<QString>& granted)
{
    int counted = 0;
    for (MenuItem& sub : item.children) {
        const QString code = sub.helpKeyword;
        // a company's own item: never filtered and not counted, so the menu that holds it
        // stays reachable whatever the grants
        if (code.size() >= 4 || esItemPersonalizado(sub.name)) continue;
        if (!code.isEmpty()) {
            const bool isGranted = granted.contains(code.toUpper());
            const bool inverted = kInvertedModuleCodes.contains(code.toUpper());
            if (isGranted == inverted) {  // granted inverted code, or missing ordinary code
                sub.visible = false;
                ++counted;
            }
        } else if (sub.isSeparator()) {
            ++counted;
        } else if (OcultarItem(sub, granted)) {
            ++counted;
        }
    }
    if (!item.children.empty() && counted == int(item.children.size())) {
        item.visible = false;
        return true;
    }
    return false;
}

void Permissions::DesactivarMenus(std::vector<MenuItem>& menu, const QString& usuid)
{
    MostrarMenus(menu);
    if (GlobalC().gadmin) return;
    QSet<QString> granted;
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODIGO FROM DEUSUARIOS WHERE USUID = :USUID"));
    q.bind(QStringLiteral("USUID"), usuid);
    q.forEach([&](const db::Row& r) {
        granted.insert(r[0].asString().trimmed().toUpper());
        return true;
    });
    for (MenuItem& top : menu) {
        const QString code = top.helpKeyword;
        if (code.size() >= 4) continue;
        if (code.isEmpty() || granted.contains(code.toUpper()))
            OcultarItem(top, granted);
        else
            top.visible = false;
    }
}

// The prefix, warehouse and cost-centre lists are the user's settings as the settings cache
// loaded them; the payment forms and accounts are read at every call.
bool Permissions::prefijoPermitido(const QString& prefijo)
{
    return allowedBy(ListasPermitidasF::get().gcadPrefijos, prefijo);
}

bool Permissions::ExcPrefijosFact(const QString& prefijo)
{
    const QString& list = ListasPermitidasF::get().gcadexcprefact;
    return !list.isEmpty() && inList(list, prefijo);
}

bool Permissions::formaPagoPermitido(const QString& formaPago)
{
    return allowedBy(userSetting(QStringLiteral("GFPPERMITIDAS")), formaPago);
}

bool Permissions::bodegaPermitida(const QString& bodega)
{
    return allowedBy(ListasPermitidasF::get().gbodper, bodega);
}

bool Permissions::bodegaPermitidaInv(const QString& bodega)
{
    return allowedBy(ListasPermitidasF::get().gbodperInv, bodega);
}

bool Permissions::CCostosPermitidos(const QString& centro)
{
    const ListasPermitidasF& f = ListasPermitidasF::get();
    return allowedBy(GlobalC().gmoduloactivo == QLatin1String("INVENTARIO") ? f.gccostosperi : f.gccostosperf, centro);
}

bool Permissions::buscarCuenta(int pucid)
{
    const QString list = userSetting(QStringLiteral("GCUENTASPER"));
    if (list.isEmpty()) return true;
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODIGO FROM PLANCUENTAS WHERE PUCID = :PUCID"));
    const QString codigo = q.bind(QStringLiteral("PUCID"), pucid).open().field(0).asString();
    for (const QString& entry : list.split(QLatin1Char(',')))
        if (entry == codigo) return true;
    return false;
}

bool Permissions::prefijoPermitidoSistema(const QString& prefijo)
{
    return allowedBy(GlobalC().gPrefPerSist, prefijo, true);
}

void Permissions::ActivarPrefijos()
{
    GlobalC().gPrefSist = userSetting(QStringLiteral("GAD_PREFSI_")).trimmed();
    GlobalC().gPrefPerSist =
        userSetting(QStringLiteral("GAD_PREFPR_")).trimmed().replace(QLatin1String(",,"), QLatin1String(","));
}

db::SqlCondition Permissions::getFiltroPrefPredeter(const QString& alias)
{
    TGlobalC& g = GlobalC();
    db::SqlCondition out;
    if (g.gPrefPerSist.trimmed().isEmpty()) return out;
    const QString column =
        alias.trimmed().isEmpty() ? QStringLiteral("CODPREFIJO") : alias.trimmed() + QStringLiteral(".CODPREFIJO");
    if (g.gPrefPerSist.startsWith(QLatin1Char(','))) g.gPrefPerSist.remove(0, 1);
    QString all = g.gPrefPerSist.trimmed();
    if (!g.gPrefSist.trimmed().isEmpty()) all += QLatin1Char(',') + g.gPrefSist.trimmed();
    all.replace(QLatin1String(",,"), QLatin1String(","));
    QStringList terms;
    for (const QString& prefix : all.split(QLatin1Char(',')))
        terms << column + QStringLiteral(" = ") + out.add(QStringLiteral("PREFPRED"), prefix);
    out.text = QStringLiteral(" AND (") + terms.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
    return out;
}

bool Permissions::validarsuc(const QString& codsuc)
{
    if (GlobalC().gsucpermitida.isEmpty()) return true;
    for (const QString& s : GlobalC().gsucpermitida.split(QLatin1Char(',')))
        if (!s.isEmpty() && s == codsuc) return true;
    return false;
}

}  // namespace qor
