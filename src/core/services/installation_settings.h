#pragma once
// Values of the installation, kept in the settings of the administration database.
//
// Plain ones (folders, servers) are read as they stand. The secrets of the installation
// (the electronic-invoicing token's identifier and key, the scrambler's key and access
// prefix) are random values of each installation, stored sealed like the other protected
// settings: a new administration database gets them when it is created, an installation
// from before they existed at its first start (or at their first use). The program carries
// no value of its own for any of them.

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace qor::db {
class Connection;
}

namespace qor {

// The setting, or defaultValue when it is absent or empty or no administration database
// is open.
QString installationSetting(const QString& key, const QString& defaultValue);

// A secret every installation has of its own: a new value is `length` characters drawn
// from `alphabet`.
struct InstallationSecret {
    QString key;
    int length = 0;
    QString alphabet;
};
const std::vector<InstallationSecret>& installationSecrets();

// `length` characters of `alphabet` drawn from the operating system's secure generator.
QString randomText(int length, QStringView alphabet);

// Stores a new random value, sealed, for each secret the administration database behind
// the connection has no value for; a value already there is never replaced (two
// workstations starting at once keep one). Used when an administration database is
// created and at each start. Never raises: a database error, or no usable sealing key on
// this workstation, is logged and answered false (the secret is made at its first use, or
// its user is told then).
bool ensureInstallationSecrets(db::Connection& admin);

// The value of a secret of the installation, made and stored first when it has none.
// nullopt when no administration database is open, or when the value cannot be made, or
// stored does not open with this workstation's key.
std::optional<QString> installationSecret(const QString& key);

}  // namespace qor
