#pragma once
// The creation of a new company's databases from the program's schema scripts. Running the
// scripts and the structure upgrade is the start-up's work (app/schema); the rules that
// register a new company ask for it here. The program installs the real creator with its
// global objects; until then creating a database fails with a clear message.

#include <memory>

#include "platform/db/connect_params.h"

namespace qor {

class DatabaseCreation {
public:
    virtual ~DatabaseCreation() = default;
    // Creates the database file named by the parameters: a company database (its base
    // scripts and the main structure upgrade) or the log database of a company. Database
    // errors reach the caller.
    virtual void crearEmpresa(const db::ConnectParams& params) = 0;
    virtual void crearLog(const db::ConnectParams& params) = 0;
};

DatabaseCreation& databaseCreation();
// Installs the creator (null: none) and returns the previous one.
std::shared_ptr<DatabaseCreation> setDatabaseCreation(std::shared_ptr<DatabaseCreation> creation);

}  // namespace qor
