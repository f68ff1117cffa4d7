#pragma once
// Settings: one text row per key in VARIOS of the company database (company, per-user,
// per-branch and per-prefix keys) and of the administration database. Keys and values
// always travel as parameters.

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

class SettingsStore {
public:
    // Company settings; the key is upper-cased. A missing row reads as "".
    static QString LeeVar(const QString& key);
    // True when the key has a row, even an empty one.
    static bool ExisteVar(const QString& key);
    // Writes in one atomic statement (two workstations writing the same key never lose a
    // row). A write that fails, or still meets a lock after its retries, is reported to the
    // user and never raises; the answer says whether the row was written.
    static bool GrabaVar(const QString& key, const QString& value);
    // The same inside a caller's transaction on the company database, so the setting is
    // stored with the rest of a save or not at all; database errors reach the caller,
    // false when the row stayed locked through the retries.
    static bool GrabaVarEn(db::Transaction& tr, const QString& key, const QString& value);

    // Administration settings; the key is used as given. Errors reach the caller.
    static QString LeeVarAd(const QString& key);
    static void GrabaVarAd(const QString& key, const QString& value);

    // The settings cache reads every company row at once and then looks keys up here.
    static void CargarVariablesLocales();
    static QString LeeVarLocal(const QString& key);
    // True when the key had a row (even an empty one) at the last load.
    static bool ExisteVarLocal(const QString& key);

private:
};

}  // namespace qor
