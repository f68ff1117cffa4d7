#pragma once
// The structure set of the hospital kind of installation: the health-sector tables
// (service invoices, clinical histories, appointments, patients, service records) and the
// shared tables the hospital program uses, with the seeding of the health reference
// catalogues. The first half runs the hospital's own lists; the second half creates and
// fills the reference tables and brings the service records up to date.

#include <QString>

namespace qor::db {
class Connection;
}

namespace qor {

class StatementSetRunner;

void runHospitalStructureUpgrade(StatementSetRunner& runner, db::Connection* log);
// The two halves (ActualizarEstructuraBDHospital and ActualizarEstructuraBDHospital1).
void runHospitalStructureUpgradeFirstHalf(StatementSetRunner& runner);
void runHospitalStructureUpgradeSecondHalf(StatementSetRunner& runner, db::Connection* log);

// The text file that lists invoices whose repeated CUFE was cleared ("facturasHos.txt" in
// the folder "Tempo" of the system's temporary folder unless another folder is set).
QString duplicateCufeReportPath();
void setDuplicateCufeReportFolder(const QString& folder);

}  // namespace qor
