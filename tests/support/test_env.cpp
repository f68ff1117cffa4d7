#include "support/test_env.h"

#include <QFile>

#include "app/startup/datos_c_aux.h"
#include "app/startup/global_objects.h"
#include "core/lib/lib.h"

namespace qor::test {

TempFolder::TempFolder()
{
    // the server runs as its own user: let it in
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther |
                                           QFileDevice::ExeOther);
}

bool usingServer()
{
    return !qEnvironmentVariable("QOR_TEST_SERVER").isEmpty();
}

db::ConnectParams testParams(const QString& path)
{
    db::ConnectParams p;
    p.database = path;
    p.forcedWrites = false;  // throw-away databases: no waiting on the disk for every page
    if (usingServer()) {
        p.server = qEnvironmentVariable("QOR_TEST_SERVER");
        p.user = qEnvironmentVariable("QOR_TEST_USER", QStringLiteral("SYSDBA"));
        p.password = qEnvironmentVariable("QOR_TEST_PASSWORD");
    }
    return p;
}

DbTest::DbTest()
    : dialogs(std::make_shared<ui::ScriptedDialogService>()),
      globals_(std::make_unique<GlobalObjects>()),
      dialogScope_(std::make_unique<ui::ScopedDialogService>(dialogs))
{
    Lib().retryPolicy().pause = std::chrono::milliseconds(5);
}

DbTest::~DbTest()
{
    dialogScope_.reset();
    globals_.reset();
}

db::ConnectParams DbTest::newDatabase(DatabaseKind kind, const QString& fileName)
{
    const db::ConnectParams p = testParams(folder.file(fileName));
    createDatabase(kind, p);
    return p;
}

void DbTest::openStandardDatabases()
{
    TDatosCAux& aux = DatosCAux();
    aux.IBCBDAdmin.setParams(newDatabase(DatabaseKind::Administration, QStringLiteral("ADMIN.FDB")));
    aux.IBCBDAdmin.open();
    aux.IBCBDActual.setParams(newDatabase(DatabaseKind::Company, QStringLiteral("EMPRESA.FDB")));
    aux.IBCBDActual.open();
    aux.IBCBDLog.setParams(newDatabase(DatabaseKind::Log, QStringLiteral("EMPRESA.LOG")));
    aux.IBCBDLog.open();
}

}  // namespace qor::test
