#pragma once
// The daily check of a company database for rows every area relies on (the system document
// 00 with id 1 and its line) and for documents and third parties recorded twice. It tells
// the user what it found; the company opening runs it at most once a day.

namespace qor::db {
class Connection;
}

namespace qor {

// True when nothing was missing or repeated; a query that fails counts as a finding.
bool revisarInconsistencias(db::Connection& empresa);

}  // namespace qor
