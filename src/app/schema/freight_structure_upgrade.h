#pragma once
// The structure set of the freight kind of installation: transport documents, vehicles,
// consignment notes and their customs classification, and the seeding of packaging units
// and customs tariffs. It runs without a progress window and without messages: its
// failures are counted by the runner (the set's date is then not stored).

namespace qor::db {
class Connection;
}

namespace qor {

class StatementSetRunner;

void runFreightStructureUpgrade(StatementSetRunner& runner, db::Connection* log);

// Written into GMANIF_URLWEBSERVICE when it is empty: the national freight-dispatch registry
// web service of the transport ministry.
inline constexpr const char* kFreightRegistryService = "http://rndcws.mintransporte.gov.co:8080/ws/svr008w.dll/soap/IBPMServices";

}  // namespace qor
