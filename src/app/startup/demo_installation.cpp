#include "app/startup/demo_installation.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/schema/batched_script.h"
#include "app/schema/database_creator.h"
#include "core/session/database_files.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace qor {

namespace {

// The demo company's work: the chart of accounts, third parties and one month of posted
// vouchers of the fiscal year the company opens in (the current year), in the month before
// the current one (January in January), so the books show real work from the first start.
void sembrarEmpresaDemo(const QString& companyPath)
{
    const QDate hoy = QDate::currentDate();
    const int mes = hoy.month() > 1 ? hoy.month() - 1 : 1;
    db::Connection c(QStringLiteral("DEMO"));
    c.setParams(db::ConnectParams{companyPath});
    c.open();
    const QDir dir(QStringLiteral(":/schema/demo"));
    for (const QString& nombre : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QString script = readSchemaResource(dir.filePath(nombre));
        script.replace(QStringLiteral("{ANO}"), QString::number(hoy.year()))
            .replace(QStringLiteral("{MES}"), QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')));
        runBatchedScript(c, script);
    }
    c.close();
}

}  // namespace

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

    if (!QFileInfo::exists(ins.companyPath)) {
        createDatabase(DatabaseKind::Company, db::ConnectParams{ins.companyPath});
        sembrarEmpresaDemo(ins.companyPath);
    }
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
