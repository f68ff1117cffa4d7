#pragma once
// The main set of the structure upgrade of a company database: the tables, columns,
// indexes, keys, triggers and routines the program expects, and a few one-time data fixes.
// The statements of its lists are the scripts under schema/upgrade/main/; the guarded
// steps between them are here.

namespace qor::db {
class Connection;
}

namespace qor {

class StatementSetRunner;

// Runs the whole set with the runner on its company database. The log database, when
// given, gets its own widenings.
void runMainStructureUpgrade(StatementSetRunner& runner, db::Connection* log);

// The address of the electronic-invoicing web service of provider 7.
inline constexpr const char* kElectronicInvoicingHost = "https://fe.kalmetqor.com";

}  // namespace qor
