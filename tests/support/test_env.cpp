#include "support/test_env.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/startup/global_objects.h"
#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"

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
    // One sealing key for every test process: the template databases carry sealed values
    // made by whichever process built them.
    qputenv("QOR_CLAVE_CIFRADO", QByteArray(32, '\x5a').toBase64());
}

DbTest::~DbTest()
{
    dialogScope_.reset();
    globals_.reset();
}

namespace {

// A freshly created database of each kind is kept once per build of the test program and
// copied for every test: creating a company database from its scripts takes a second.
QString templateDatabase(DatabaseKind kind)
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(exe.absoluteFilePath().toUtf8());
    h.addData(QByteArray::number(exe.lastModified().toMSecsSinceEpoch()));
    h.addData(QByteArray::number(int(kind)));
    const QString dir = QDir::temp().filePath(QStringLiteral("qor-test-plantillas"));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QString::fromLatin1(h.result().toHex()) + QStringLiteral(".fdb"));
    if (QFileInfo::exists(path)) return path;
    // built under a private name, then renamed: parallel test processes never see half a file
    const QString building = path + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    db::ConnectParams local(building);
    local.forcedWrites = false;
    createDatabase(kind, local);
    // another process may have finished the same template first: its copy serves, ours goes
    if (!QFile::rename(building, path)) QFile::remove(building);
    return path;
}

}  // namespace

db::ConnectParams DbTest::newDatabase(DatabaseKind kind, const QString& fileName)
{
    const QString target = folder.file(fileName);
    QFile::remove(target);
    if (!QFile::copy(templateDatabase(kind), target)) throw std::runtime_error("no se pudo copiar la base de prueba");
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    return testParams(target);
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
