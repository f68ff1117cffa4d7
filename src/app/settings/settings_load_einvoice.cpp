// The electronic-invoicing provider at the end of the full load: its service addresses,
// the user token of the service, and the repair of electronic-invoice states.

#include "app/settings/settings_load.h"
#include "core/lib/lib.h"
#include "core/services/fel_token.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor {

void SettingsLoad::electronicInvoicing()
{
    QString provider = SettingsStore::LeeVar(QStringLiteral("GPROV_TEC_FEL"));
    g.gproveedorID = provider;
    if (provider.isEmpty()) return;
    if (provider == QLatin1String("0")) {
        provider = QStringLiteral("7");
        g.gproveedorID = provider;
    }
    // The addresses are written only when the provider has a row: an unknown code must not
    // erase the addresses already stored.
    if (const std::optional<int> id = settingInteger(provider)) {
        db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT URL, RUTA FROM PROVEEDORFEL WHERE PROVEEDORID = :ID"));
        q.bind(QStringLiteral("ID"), *id).open();
        if (!q.eof()) {
            const auto store = [this](const QString& key, const QString& value) {
                if (local(key) != value) write(key, value);
            };
            store(QStringLiteral("GWSDLWS"), q.field(QStringLiteral("RUTA")).asString());
            store(QStringLiteral("GURLWS"), q.field(QStringLiteral("URL")).asString());
        }
    } else {
        warn(QStringLiteral("GPROV_TEC_FEL"), provider, QStringLiteral("un código de proveedor"),
             QStringLiteral("ninguna dirección"));
    }
    if ((provider == QLatin1String("7") || provider == QLatin1String("8")) && isOn(QStringLiteral("GMANFACTELEC"))) {
        const QString token = FelToken::GetToken();
        if (!token.isEmpty()) write(QStringLiteral("USUARIOFE"), token);
    }
    repairElectronicStates();
}

// A successful state without its code, or a sales invoice holding a code whose state is not
// successful, goes back to "not sent" (both columns null) so the document can be sent again.
// One short statement per row; an error ends the repair quietly.
void SettingsLoad::repairElectronicStates()
{
    db::Connection& c = DatosCAux().IBCBDActual;
    try {
        db::Query rows(c, QStringLiteral(
                              "SELECT KARDEXID FROM KARDEX "
                              "WHERE (COALESCE(TRIM(CUFE), '') = '' AND ESTADODIAN = 'EXITOSA') "
                              "OR (CODCOMP = 'FV' AND COALESCE(TRIM(CUFE), '') <> '' "
                              "AND COALESCE(ESTADODIAN, '') <> 'EXITOSA')"));
        rows.open();
        for (const db::Row& r : rows.rows()) {
            db::Query u(c, QStringLiteral("UPDATE KARDEX SET CUFE = NULL, ESTADODIAN = NULL WHERE KARDEXID = :ID"));
            u.bind(QStringLiteral("ID"), r[0]);
            Lib().ExecSQLConReintentos(u, 10);
        }
    } catch (const db::DbError&) {
    }
}

}  // namespace qor
