#include "app/schema/database_creator.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "app/schema/batched_script.h"
#include "app/schema/main_structure_upgrade.h"
#include "app/schema/statement_set_runner.h"
#include "core/services/database_creation.h"
#include "core/services/installation_settings.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor {

namespace {
QString folderOf(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Administration: return QStringLiteral(":/schema/admin");
    case DatabaseKind::Company: return QStringLiteral(":/schema/company");
    case DatabaseKind::Log: return QStringLiteral(":/schema/log");
    }
    return {};
}
}  // namespace

QStringList schemaScripts(DatabaseKind kind)
{
    const QDir dir(folderOf(kind));
    QStringList out;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

void createDatabase(DatabaseKind kind, db::Connection& connection)
{
    // The schema is written without waiting on the disk for every page; the database is
    // switched to forced writes once it is complete (unless the caller asks otherwise).
    const db::ConnectParams params = connection.params();
    db::ConnectParams building = params;
    building.forcedWrites = false;
    connection.setParams(building);
    connection.create();
    for (const QString& path : schemaScripts(kind)) {
        try {
            runBatchedScript(connection, readSchemaResource(path));
        } catch (const db::DbError& e) {
            throw db::DbError(QStringLiteral("%1: %2").arg(path, e.text()), e.sqlcode(), e.gdsCodes());
        }
    }
    if (kind == DatabaseKind::Company) {
        StatementSetRunner runner(connection, StatementSetRunner::Mode::Fresh);
        runMainStructureUpgrade(runner, nullptr);
    }
    // every installation draws secrets of its own
    if (kind == DatabaseKind::Administration) ensureInstallationSecrets(connection);
    connection.close();
    db::ConnectParams finished = params;
    finished.forcedWrites = params.forcedWrites.value_or(true);
    connection.setParams(finished);
    connection.open();
    connection.setParams(params);
}

void createDatabase(DatabaseKind kind, const db::ConnectParams& params)
{
    db::Connection c(QStringLiteral("CREATE"));
    c.setParams(params);
    createDatabase(kind, c);
    c.close();
}

void registerCompany(db::Connection& admin, const QString& code, const QString& name, const QString& nit,
                     const QString& companyPath)
{
    const QDate today = QDate::currentDate();
    db::Query q(admin, QStringLiteral("INSERT INTO EMPRESAS (CODIGO, NOMBRE, NIT, ANOFIS, ULTPERIODO, ARCHIVO, TIPOEMP, ULTSUC) "
                                      "VALUES (:CODIGO, :NOMBRE, :NIT, :ANOFIS, :ULTPERIODO, :ARCHIVO, 1, 1)"));
    q.bind(QStringLiteral("CODIGO"), code)
        .bind(QStringLiteral("NOMBRE"), name)
        .bind(QStringLiteral("NIT"), nit.isEmpty() ? db::Value() : db::Value(nit))
        .bind(QStringLiteral("ANOFIS"), QString::number(today.year()))
        .bind(QStringLiteral("ULTPERIODO"), QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')))
        .bind(QStringLiteral("ARCHIVO"), companyPath);
    q.exec();
}

CreatedInstallation createInstallationDatabases(const QString& folder, const QString& companyCode,
                                                const QString& companyName)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        throw db::DbError(QStringLiteral("No se pudo crear la carpeta %1").arg(folder));
    CreatedInstallation ins;
    ins.adminPath = dir.absoluteFilePath(QStringLiteral("ADMIN.FDB"));
    ins.companyPath = dir.absoluteFilePath(QStringLiteral("EMPRESA%1.FDB").arg(companyCode));
    ins.logPath = dir.absoluteFilePath(QStringLiteral("EMPRESA%1.LOG").arg(companyCode));
    for (const QString& p : {ins.adminPath, ins.companyPath, ins.logPath})
        if (QFileInfo::exists(p)) throw db::DbError(QStringLiteral("Ya existe el archivo %1: no se sobrescribe.").arg(p));

    createDatabase(DatabaseKind::Company, db::ConnectParams{ins.companyPath});
    createDatabase(DatabaseKind::Log, db::ConnectParams{ins.logPath});
    db::Connection admin(QStringLiteral("ADMIN"));
    admin.setParams(db::ConnectParams{ins.adminPath});
    createDatabase(DatabaseKind::Administration, admin);
    registerCompany(admin, companyCode, companyName, QString(), ins.companyPath);
    admin.close();
    return ins;
}

namespace {

class CreacionDesdeScripts : public DatabaseCreation {
public:
    void crearEmpresa(const db::ConnectParams& params) override { createDatabase(DatabaseKind::Company, params); }
    void crearLog(const db::ConnectParams& params) override { createDatabase(DatabaseKind::Log, params); }
};

}  // namespace

void installDatabaseCreation()
{
    setDatabaseCreation(std::make_shared<CreacionDesdeScripts>());
}

}  // namespace qor
