#include "app/schema/hospital_structure_upgrade.h"

#include <QDir>

#include "app/schema/statement_set_runner.h"

namespace qor {

namespace {
QString& reportFolder()
{
    static QString folder;
    return folder;
}
}  // namespace

QString duplicateCufeReportPath()
{
    const QString folder = reportFolder().isEmpty() ? QDir(QDir::tempPath()).filePath(QStringLiteral("Tempo")) : reportFolder();
    return QDir(folder).filePath(QStringLiteral("facturasHos.txt"));
}

void setDuplicateCufeReportFolder(const QString& folder)
{
    reportFolder() = folder;
}

void runHospitalStructureUpgrade(StatementSetRunner& runner, db::Connection* log)
{
    runHospitalStructureUpgradeFirstHalf(runner);
    runHospitalStructureUpgradeSecondHalf(runner, log);
}

void runHospitalStructureUpgradeFirstHalf(StatementSetRunner& runner) {}
void runHospitalStructureUpgradeSecondHalf(StatementSetRunner& runner, db::Connection* log) {}

}  // namespace qor
