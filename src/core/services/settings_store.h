#pragma once
// Settings: one text row per key in VARIOS of the company database (company, per-user,
// per-branch and per-prefix keys) and of the administration database. Keys and values
// always travel as parameters.

#include <QHash>
#include <QString>

#include "core/services/global_state.h"

namespace qor::db {
class Transaction;
}

namespace qor {

class SettingsStore : public virtual GlobalCState {
public:
    // Company settings; the key is upper-cased. A missing row reads as "".
    QString LeeVar(const QString& key);
    // True when the key has a row, even an empty one.
    bool ExisteVar(const QString& key);
    // Writes in one atomic statement (two workstations writing the same key never lose a
    // row). A write that fails, or still meets a lock after its retries, is reported to the
    // user and never raises; the answer says whether the row was written.
    bool GrabaVar(const QString& key, const QString& value);
    // The same inside a caller's transaction on the company database, so the setting is
    // stored with the rest of a save or not at all; database errors reach the caller,
    // false when the row stayed locked through the retries.
    static bool GrabaVarEn(db::Transaction& tr, const QString& key, const QString& value);

    // Administration settings; the key is used as given. Errors reach the caller.
    QString LeeVarAd(const QString& key);
    void GrabaVarAd(const QString& key, const QString& value);

    // The settings cache reads every company row at once and then looks keys up here.
    void CargarVariablesLocales();
    QString LeeVarLocal(const QString& key) const;
    // True when the key had a row (even an empty one) at the last load.
    bool ExisteVarLocal(const QString& key) const;

private:
    QHash<QString, QString> variablesLocales_;  // upper-cased key -> value, as last loaded
};

}  // namespace qor
