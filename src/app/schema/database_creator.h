#pragma once
// Creates the databases of an installation from the DDL and seed scripts under schema/
// (carried inside the program): the administration database, a company database and
// its log database. This takes the place of the guide files the installation copies.
// A company database gets its base scripts and then the main structure upgrade, so a new
// company is exactly what an upgraded one is. An administration database gets the random
// secrets of its installation (core/services/installation_settings.h).

#include <QString>
#include <QStringList>

#include "platform/db/connect_params.h"

namespace qor::db {
class Connection;
}

namespace qor {

enum class DatabaseKind { Administration, Company, Log };

// The scripts of a kind, in the order they run (resource paths).
QStringList schemaScripts(DatabaseKind kind);

// Creates the database file named by the parameters and runs every script of its kind.
// The connection stays attached to the new database when one is given.
void createDatabase(DatabaseKind kind, const db::ConnectParams& params);
void createDatabase(DatabaseKind kind, db::Connection& connection);

// Puts the creation above in place of the program's database creation service
// (core/services/database_creation.h), through which the company list makes new companies.
void installDatabaseCreation();

// Registers a company database in EMPRESAS of the administration database: fiscal year and
// period of today, branch 1.
void registerCompany(db::Connection& admin, const QString& code, const QString& name, const QString& nit,
                     const QString& companyPath);

// The three databases of a new installation in a folder: "ADMIN.FDB", the company
// database "EMPRESA<code>.FDB" registered in EMPRESAS, and its log "EMPRESA<code>.LOG".
// Existing files are an error: nothing is overwritten.
struct CreatedInstallation {
    QString adminPath;
    QString companyPath;
    QString logPath;
};
CreatedInstallation createInstallationDatabases(const QString& folder, const QString& companyCode = QStringLiteral("01"),
                                                const QString& companyName = QStringLiteral("EMPRESA NUEVA"));

}  // namespace qor
