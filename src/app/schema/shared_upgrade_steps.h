#pragma once
// Guarded steps that several statement sets run alike.

namespace qor::db {
class Connection;
}

namespace qor {

class StatementSetRunner;

// The line priority of each document type (a list step).
inline constexpr const char* kLinePrioritiesScript = ":/schema/upgrade/shared/line_priorities.sql";
void setLinePriorities(StatementSetRunner& runner);
// Once per database (setting GTEMPORALIMPNEW): the old import work table is dropped.
void dropOldImportTableOnce(StatementSetRunner& runner);
// The audit texts of the log database are widened on its own connection.
void widenAuditLog(StatementSetRunner& runner, db::Connection* log);

}  // namespace qor
