#include "core/services/settings_store.h"

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

QString readSetting(db::Connection& c, const QString& key)
{
    db::Query q(c, QStringLiteral("SELECT CONTENIDO FROM VARIOS WHERE VARIAB = :VARIAB"));
    q.bind(QStringLiteral("VARIAB"), key).open();
    return q.eof() ? QString() : q.field(0).asString();
}

// UPDATE OR INSERT keeps one row per key even when two workstations write at once.
bool writeSetting(db::Connection& c, const QString& key, const QString& value, db::Transaction* tr = nullptr)
{
    db::Query q(c,
                QStringLiteral("UPDATE OR INSERT INTO VARIOS (VARIAB, CONTENIDO) "
                               "VALUES (:VARIAB, :CONTENIDO) MATCHING (VARIAB)"),
                tr);
    q.bind(QStringLiteral("VARIAB"), key).bind(QStringLiteral("CONTENIDO"), value);
    return Lib().ExecSQLConReintentos(q, 10);
}

QString busyMessage(const QString& key)
{
    return QStringLiteral("No se pudo grabar la variable %1: otra estación la tiene bloqueada. "
                          "Intente de nuevo.")
        .arg(key);
}

}  // namespace

QString SettingsStore::LeeVar(const QString& key)
{
    return readSetting(DatosCAux().IBCBDActual, key.toUpper());
}

bool SettingsStore::ExisteVar(const QString& key)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT 1 FROM VARIOS WHERE VARIAB = :VARIAB"));
    return !q.bind(QStringLiteral("VARIAB"), key.toUpper()).open().eof();
}

bool SettingsStore::GrabaVar(const QString& key, const QString& value)
{
    const QString k = key.toUpper();
    try {
        if (writeSetting(DatosCAux().IBCBDActual, k, value)) return true;
        ui::dialogs().error(busyMessage(k));
    } catch (const db::DbError& e) {
        // a value the column cannot hold is the value's fault, not the database's
        const QString aviso =
            e.isExplained() ? QString() : QStringLiteral("La Base de Datos Presenta Inconsistencias, Debe Optimizarla\n");
        ui::dialogs().error(aviso + e.text());
    }
    return false;
}

bool SettingsStore::GrabaVarEn(db::Transaction& tr, const QString& key, const QString& value)
{
    return writeSetting(DatosCAux().IBCBDActual, key.toUpper(), value, &tr);
}

QString SettingsStore::LeeVarAd(const QString& key)
{
    return readSetting(DatosCAux().IBCBDAdmin, key);
}

void SettingsStore::GrabaVarAd(const QString& key, const QString& value)
{
    if (!writeSetting(DatosCAux().IBCBDAdmin, key, value)) throw db::DbError(busyMessage(key));
}

void SettingsStore::CargarVariablesLocales()
{
    GlobalC().variablesLocales.clear();
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT VARIAB, CONTENIDO FROM VARIOS"));
    q.forEach([](const db::Row& r) {
        GlobalC().variablesLocales.insert(r[0].asString().toUpper(), r[1].asString());
        return true;
    });
}

QString SettingsStore::LeeVarLocal(const QString& key)
{
    return GlobalC().variablesLocales.value(key.toUpper());
}

bool SettingsStore::ExisteVarLocal(const QString& key)
{
    return GlobalC().variablesLocales.contains(key.toUpper());
}

}  // namespace qor
