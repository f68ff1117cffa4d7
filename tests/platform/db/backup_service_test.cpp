// The backup service copies a live database through the engine: the file it writes holds
// the database, the verbose output arrives line by line, and a failure raises Firebird's error.

#include <QFileInfo>
#include <QStringList>

#include "platform/db/backup_service.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "support/test_env.h"

namespace qor {
namespace {

class BackupServiceTest : public test::DbTest {};

TEST_F(BackupServiceTest, BacksUpAnAttachedDatabaseAndReportsItsTables)
{
    const db::ConnectParams params = newDatabase(DatabaseKind::Log, QStringLiteral("EMPRESA.LOG"));
    db::Connection open(QStringLiteral("ABIERTA"));  // another user keeps working meanwhile
    open.setParams(params);
    open.open();
    db::Query(open, QStringLiteral("INSERT INTO LOGAUDI (USUARIO, DOCUMENTO) VALUES ('ANA', 'X')")).exec();

    QStringList lines;
    const QString file = folder.file(QStringLiteral("copia.fbk"));
    db::BackupService::backup(params, file, [&](const QString& l) { lines << l; });

    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_FALSE(lines.filter(QStringLiteral("writing data for table LOGAUDI")).isEmpty())
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.last().contains(QStringLiteral("closing file"))) << lines.last().toStdString();
}

TEST_F(BackupServiceTest, AMissingDatabaseRaisesTheEnginesError)
{
    db::ConnectParams params = test::testParams(folder.file(QStringLiteral("NOEXISTE.FDB")));
    EXPECT_THROW(db::BackupService::backup(params, folder.file(QStringLiteral("x.fbk"))), db::DbError);
}

TEST(BackupServiceTarget, AHostInThePathGoesToThatHostsService)
{
    using T = db::BackupService;
    EXPECT_EQ(T::targetOf(db::ConnectParams(QStringLiteral("/datos/a.fdb"))).service, "service_mgr");
    const auto remote = T::targetOf(db::ConnectParams(QStringLiteral("srv:/datos/a.fdb")));
    EXPECT_EQ(remote.service, "srv:service_mgr");
    EXPECT_EQ(remote.database, "/datos/a.fdb");
    const auto drive = T::targetOf(db::ConnectParams(QStringLiteral("C:\\datos\\a.fdb")));
    EXPECT_EQ(drive.service, "service_mgr");
    EXPECT_EQ(drive.database, "C:\\datos\\a.fdb");
    db::ConnectParams withServer(QStringLiteral("/datos/a.fdb"));
    withServer.server = QStringLiteral("srv2");
    EXPECT_EQ(T::targetOf(withServer).service, "srv2:service_mgr");
}

}  // namespace
}  // namespace qor
