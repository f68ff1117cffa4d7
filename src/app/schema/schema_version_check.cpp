#include "app/schema/schema_version_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/schema/build_date.h"
#include "app/schema/schema_upgrader.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/text/small_text_file.h"
#include "platform/text/win1252.h"
#include "platform/ui/dialog_service.h"

namespace qor {

UpgradeEnvironment UpgradeEnvironment::ofRunningProgram()
{
    UpgradeEnvironment env;
    const QString name = QStringLiteral("TABLASQOR.inf");
    env.versionFile = QFileInfo::exists(name) ? name : QDir(QCoreApplication::applicationDirPath()).filePath(name);
    env.programName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    env.buildDate = programBuildDate();
    return env;
}

QString readSchemaVersionFile(const QString& path)
{
    if (!QFileInfo::exists(path)) return {};
    QString error;
    const std::optional<QByteArray> bytes = text::readSmallTextFile(path, &error);
    if (!bytes) {
        ui::dialogs().warning(error);
        return {};
    }
    for (const QString& line : text::decodeTextFile(*bytes).split(QLatin1Char('\n'))) {
        const QString t = line.trimmed().toUpper();
        if (t.startsWith(QLatin1String("VERSION="))) return t.mid(8).trimmed();
    }
    return {};
}

bool SchemaVersionCheck::VerifVersion()
{
    TGlobalC& g = GlobalC();
    const UpgradeEnvironment env = envSet_ ? env_ : UpgradeEnvironment::ofRunningProgram();
    g.gversionqor = readSchemaVersionFile(env.versionFile);

    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CONTENIDO FROM Varios WHERE variab = 'VERSION'"));
    q.open();
    QString dbVersion = q.eof() ? QString() : q.field(0).asString().trimmed();
    if (dbVersion.isEmpty() && !g.gversionqor.isEmpty()) {
        SettingsStore::GrabaVar(QStringLiteral("VERSION"), g.gversionqor);
        dbVersion = g.gversionqor;
    }

    if (dbVersion >= QLatin1String("20191001")) {
        const InstallationKind kind = installationKindOf(env.programName);
        if (kind == InstallationKind::None) return true;
        const QDate last = storedUpgradeDate(SettingsStore::LeeVar(upgradeDateSetting(kind)));
        if (last < env.buildDate) SchemaUpgrader(env.buildDate).run(kind);
        return true;
    }

    if (g.gversionqor == QLatin1String("20191023") || g.gversionqor == dbVersion) return true;
    ui::dialogs().error(QStringLiteral("La version (") + g.gversionqor +
                        QStringLiteral(") de TABLASQOR es diferente a version actual (") + dbVersion +
                        QStringLiteral(") en la base de datos."));
    return false;
}

}  // namespace qor
