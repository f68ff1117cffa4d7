#include "core/services/operating_day.h"

#include <map>
#include <stdexcept>

#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

struct AreaRule {
    const char* table;
    const char* condition;  // rows that count; empty: all rows
    const char* name;       // the area's name in the informative text
};

// The gate (DiaOperativoF) and the informative text (DiaOperativo) count slightly different
// rows; each has its own whitelist of module codes.
const std::map<QString, AreaRule>& gateRules()
{
    static const std::map<QString, AreaRule> rules = {
        {QStringLiteral("CONT"), {"MOVI", "FECASENT IS NOT NULL", ""}},
        {QStringLiteral("F"), {"KARDEX", "FECASENTAD IS NOT NULL AND CODCOMP <> 'CT'", ""}},
        {QStringLiteral("I"), {"KARDEX", "FECASENTAD IS NOT NULL AND CODCOMP NOT IN ('PC', 'TC', 'RQ')", ""}},
        {QStringLiteral("D"), {"DOCUMENTO", "TIPOIE = 'I'", ""}},
        {QStringLiteral("R"), {"RECIBO", "TIPOIE = 'I'", ""}},
        {QStringLiteral("DT"), {"DOCUMENTO", "TIPOIE = 'E'", ""}},
        {QStringLiteral("RT"), {"RECIBO", "TIPOIE = 'E'", ""}},
        {QStringLiteral("H"), {"FACTSER", "FECASENT IS NOT NULL", ""}},
        {QStringLiteral("P"), {"ORDPRO", "FECASENTAD IS NOT NULL", ""}},
        {QStringLiteral("CO"), {"KARDEX", "FECASENTAD IS NOT NULL", ""}},
        {QStringLiteral("PT"), {"KARDEX", "FECASENTAD IS NOT NULL", ""}},
        {QStringLiteral("CGR"), {"REMESA", "FECASENTAD IS NOT NULL", ""}},
        {QStringLiteral("CGM"), {"MANIFIESTO", "FECASENTAD IS NOT NULL", ""}},
        {QStringLiteral("CGF"), {"FACTTRA", "FECASENTAD IS NOT NULL", ""}},
    };
    return rules;
}

const std::map<QString, AreaRule>& textRules()
{
    static const std::map<QString, AreaRule> rules = {
        {QStringLiteral("C"), {"MOVI", "", "CON"}},
        {QStringLiteral("F"), {"KARDEX", "FECASENTAD IS NOT NULL AND CODCOMP NOT IN ('PV', 'CT')", "FAC"}},
        {QStringLiteral("I"), {"KARDEX", "FECASENTAD IS NOT NULL AND CODCOMP NOT IN ('PC', 'TC', 'RQ')", "INV"}},
        {QStringLiteral("D"), {"DOCUMENTO", "TIPOIE = 'I'", "CAR"}},
        {QStringLiteral("R"), {"RECIBO", "TIPOIE = 'I'", "CAR"}},
        {QStringLiteral("DT"), {"DOCUMENTO", "TIPOIE = 'E'", "TES"}},
        {QStringLiteral("RT"), {"RECIBO", "TIPOIE = 'E'", "TES"}},
        {QStringLiteral("DCF"), {"DOCUFIN", "", "CARFIN"}},
        {QStringLiteral("RCF"), {"RECFI", "", "CARFIN"}},
        {QStringLiteral("CGR"), {"REMESA", "", "CARGA"}},
        {QStringLiteral("CGM"), {"MANIFIESTO", "", "CARGA"}},
        {QStringLiteral("CGF"), {"FACTTRA", "", "CARGA"}},
    };
    return rules;
}

const AreaRule& ruleFor(const std::map<QString, AreaRule>& rules, const QString& modulo)
{
    const auto it = rules.find(modulo);
    if (it == rules.end()) throw std::invalid_argument(("Módulo no válido para el día operativo: " + modulo).toStdString());
    return it->second;
}

QDate latestDate(const AreaRule& rule)
{
    QString sql = QStringLiteral("SELECT MAX(FECHA) FROM %1").arg(QLatin1String(rule.table));
    if (*rule.condition) sql += QStringLiteral(" WHERE ") + QLatin1String(rule.condition);
    db::Query q(DatosCAux().IBCBDActual, sql);
    return q.open().field(0).asDate();
}

QString shortDate(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

void OperatingDay::ActualizaDiaOperativo()
{
    if (SettingsStore::LeeVar(QStringLiteral("GACTDIAFAC")) != QLatin1String("S")) return;
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE"));
    const QDateTime now = q.open().field(0).asDateTime();
    QDate day = now.date();
    if (now.time().toString(QStringLiteral("HH:mm")) < SettingsStore::LeeVar(QStringLiteral("GHORAFAC")))
        day = day.addDays(-1);
    SettingsStore::GrabaVar(QStringLiteral("GFECHAOPERFACT"), shortDate(day));
}

bool OperatingDay::DiaOperativoF(const QString& modulo, const QDate& fecha)
{
    TGlobalC& g = GlobalC();
    ActualizaDiaOperativo();
    if (Permissions::Permiso(QStringLiteral("XG5"), false)) return true;
    if (SettingsStore::LeeVar(QStringLiteral("GDIAFECSIS")) == QLatin1String("S") &&
        (modulo == QLatin1String("D") || modulo == QLatin1String("R")))
        return fecha >= QDate::currentDate();
    const QDate latest = latestDate(ruleFor(gateRules(), modulo));
    if (!latest.isValid() || latest > fecha) return false;
    if (fecha == latest) return true;
    if (modulo == QLatin1String("F") && SettingsStore::LeeVar(QStringLiteral("GACTDIAFAC")) == QLatin1String("S"))
        return shortDate(fecha) == SettingsStore::LeeVar(QStringLiteral("GFECHAOPERFACT"));
    if (g.vweb) return false;
    if (!ui::dialogs().confirm(QStringLiteral("Día Operativo Actual: %1.\nDesea cambiar a día Operativo:%2")
                                   .arg(shortDate(latest), shortDate(fecha))))
        return false;
    return ui::dialogs().confirm(QStringLiteral("Confirme que desea cambiar día Operativo a %1").arg(shortDate(fecha)));
}

QString OperatingDay::DiaOperativo(const QString& modulo, const QDate& fecha)
{
    const AreaRule& rule = ruleFor(textRules(), modulo);
    const QDate latest = latestDate(rule);
    if (latest.isValid() && latest > fecha)
        return QStringLiteral(" FEC:%1 DOP:%2 MOD:%3").arg(shortDate(fecha), shortDate(latest), QLatin1String(rule.name));
    return QStringLiteral(" SIN DOP ");
}

}  // namespace qor
