#pragma once
// The structure set of the administration kind of installation: the permission codes of
// the hospital documents and their grants to the users of the older hospital codes, a
// repair of the document-type index, a few widenings and the backup column of the
// administration database.

namespace qor::db {
class Connection;
}

namespace qor {

class StatementSetRunner;

// The administration database, when given, gets its own column.
void runAdminStructureUpgrade(StatementSetRunner& runner, db::Connection* log, db::Connection* admin);

}  // namespace qor
