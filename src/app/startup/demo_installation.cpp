#include "app/startup/demo_installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/schema/database_creator.h"
#include "core/session/database_files.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace qor {

Installation ensureDemoInstallation(const QString& folder)
{
    Installation ins;
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    dir.mkpath(QStringLiteral("Datos QOR"));
    ins.folder = dir.absolutePath();
    ins.adminPath = dir.absoluteFilePath(QStringLiteral("ADMIN.FDB"));
    ins.companyPath = dir.absoluteFilePath(QStringLiteral("Datos QOR/EMPRESAQOR.FDB"));
    ins.logPath = DatabaseFiles::rutaLog(ins.companyPath);

    const QString inf = dir.absoluteFilePath(QStringLiteral("ADMINBD.inf"));
    if (!QFileInfo::exists(inf)) {
        QFile f(inf);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            f.write(QStringLiteral("RUTABD=%1\nPREDETERMINADO=S\nEMPRESA=01\n").arg(ins.adminPath).toUtf8());
        }
    }

    if (!QFileInfo::exists(ins.companyPath))
        createDatabase(DatabaseKind::Company, db::ConnectParams{ins.companyPath});
    if (!QFileInfo::exists(ins.logPath))
        createDatabase(DatabaseKind::Log, db::ConnectParams{ins.logPath});
    if (!QFileInfo::exists(ins.adminPath)) {
        db::Connection admin(QStringLiteral("ADMIN"));
        admin.setParams(db::ConnectParams{ins.adminPath});
        createDatabase(DatabaseKind::Administration, admin);
        registerCompany(admin, QStringLiteral("01"), QStringLiteral("EMPRESA DE DEMOSTRACIÓN S.A.S."),
                        QStringLiteral("900123456"), ins.companyPath);
        admin.close();
    }
    return ins;
}

}  // namespace qor
