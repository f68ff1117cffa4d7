#pragma once
// What every test needs: a fresh temporary folder, fresh databases in it (embedded by
// default; through a Firebird server when QOR_TEST_SERVER names one), the global objects,
// a scripted dialog service, a short retry pause and a fixed key for sealed settings.

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/schema/database_creator.h"
#include "platform/db/connect_params.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/scripted_dialog_service.h"

namespace qor {
class GlobalObjects;
}

namespace qor::test {

// A temporary folder that the Firebird server may also write into.
class TempFolder {
public:
    TempFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// True when the tests run against a Firebird server (QOR_TEST_SERVER) instead of embedded.
bool usingServer();
// Connection parameters for a database file of the test (through the server when asked).
db::ConnectParams testParams(const QString& path);

class DbTest : public ::testing::Test {
protected:
    DbTest();
    ~DbTest() override;

    // Creates a database of the kind in the temporary folder and returns its parameters.
    db::ConnectParams newDatabase(DatabaseKind kind, const QString& fileName);
    // Points the connections of TDatosCAux at fresh company, log and administration databases.
    void openStandardDatabases();

    TempFolder folder;
    std::shared_ptr<ui::ScriptedDialogService> dialogs;

private:
    std::unique_ptr<GlobalObjects> globals_;
    std::unique_ptr<ui::ScopedDialogService> dialogScope_;
};

}  // namespace qor::test
