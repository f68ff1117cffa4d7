#include "support/libreoffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace qor::test {

bool haveLibreOffice()
{
    return !QStandardPaths::findExecutable(QStringLiteral("libreoffice")).isEmpty();
}

QString libreOfficeConvert(const QString& file, const QString& format, const QString& outDir)
{
    // a profile of its own, so that conversions running side by side do not meet
    QTemporaryDir profile;
    const QString filter = format == QLatin1String("csv")
                               ? QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false")
                               : format == QLatin1String("xls") ? QStringLiteral("xls:MS Excel 97") : format;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), profile.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("libreoffice"),
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.filePath("p")).toString(),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), outDir,
             file});
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    const QString out = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + QLatin1Char('.') + format);
    return QFileInfo::exists(out) ? out : QString();
}

QStringList csvLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace qor::test
