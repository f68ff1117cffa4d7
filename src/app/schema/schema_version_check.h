#pragma once
// The check of the company database's structure version when a company is opened: it
// compares the version of "TABLASQOR.inf" with the database's and runs the structure upgrade
// of the installation's kind when the database was last upgraded by an older program.
// The check keeps where it looks (UpgradeEnvironment), so it is a single object made with
// the global objects: SchemaVersionCheck::get().

#include <QDate>
#include <QString>

#include "core/single_instance.h"

namespace qor {

// Where the check looks: the version file, the name of the program file (which tells the
// installation's kind) and the program's build date. Taken from the running program unless
// set (tests, tools).
struct UpgradeEnvironment {
    QString versionFile;  // "TABLASQOR.inf": the current folder's, else the program's folder's
    QString programName;
    QDate buildDate;

    static UpgradeEnvironment ofRunningProgram();
};

// The version line of the file: "VERSION=" and the text after it, trimmed; empty when the
// file is missing or has no such line, and after a warning when it is too large for a
// settings file.
QString readSchemaVersionFile(const QString& path);

class SchemaVersionCheck : public SingleInstance<SchemaVersionCheck> {
public:
    // True when the company may be opened as far as its version goes (whether or not an
    // upgrade ran); false after the version mismatch message.
    bool VerifVersion();

    void setUpgradeEnvironment(const UpgradeEnvironment& env) { env_ = env; envSet_ = true; }

private:
    UpgradeEnvironment env_;
    bool envSet_ = false;
};

}  // namespace qor
