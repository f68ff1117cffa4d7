#pragma once
// The structure upgrade of each kind of installation. The same program serves four kinds,
// told apart by the name of its program file; each kind has its statement set and the
// setting where the date of its last upgrade is kept (text "dd/mm/yyyy"; empty or "S",
// written by earlier versions, count as 01/01/2019). A kind's set runs when that date is
// earlier than the program's build date.

#include <QDate>
#include <QString>
#include <functional>

namespace qor::db {
class Connection;
}

namespace qor {

class StatementSetRunner;

enum class InstallationKind { None, Main, Freight, Hospital, Administration };

// The kind of the program file (name without folder; case and a ".exe" ending ignored).
InstallationKind installationKindOf(const QString& programFileName);
// The setting holding the date of the kind's last upgrade.
QString upgradeDateSetting(InstallationKind kind);
// A stored upgrade date as a date: empty, "S" or unreadable text count as 01/01/2019.
QDate storedUpgradeDate(const QString& text);

// What an upgrade of one kind came to.
enum class UpgradeResult {
    NotNeeded,   // the database was already upgraded by this program or a newer one
    Done,        // the set ran without failures and its date was stored
    Incomplete,  // some statements failed: the date was not stored, it runs again next time
    Blocked,     // other attachments, or another workstation upgrading: nothing ran
};

// The statement set of each kind (the four sets are installed from the start; an area may
// put another in place).
using StructureSet = std::function<void(StatementSetRunner& runner, db::Connection* log)>;
void setStructureSet(InstallationKind kind, StructureSet set);

// The per-kind runners on the open company (TDatosCAux's connections).
class SchemaUpgrader {
public:
    explicit SchemaUpgrader(QDate buildDate);

    UpgradeResult actualizarBD();
    UpgradeResult actualizaBDCarga();
    UpgradeResult actualizarBDHospital();
    UpgradeResult actualizarBDAdministracion();
    UpgradeResult run(InstallationKind kind);

    // The message listing the other attachments that stop the upgrade (empty: none).
    QString otherAttachmentsMessage(InstallationKind kind);

private:
    QDate buildDate_;
};

}  // namespace qor
