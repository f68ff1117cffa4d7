#include "core/lib/lib_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/file.h>

#include "core/lib/desktop_launcher.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

qint64 tamano(const QString& path)
{
    const QFileInfo fi(path);
    return fi.exists() ? fi.size() : -1;
}

}  // namespace

bool LibFiles::IsFileOpen(const QString& FileName)
{
    if (!QFileInfo::exists(FileName)) return false;
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) return true;
    // Another process that holds the file keeps a lock on it.
    const bool libre = ::flock(f.handle(), LOCK_EX | LOCK_NB) == 0;
    if (libre) ::flock(f.handle(), LOCK_UN);
    return !libre;
}

void LibFiles::EsperarArchivoCompleto(const QString& FilePath)
{
    QElapsedTimer reloj;
    reloj.start();
    qint64 anterior = -1;
    while (true) {
        const qint64 actual = tamano(FilePath);
        if (actual == anterior || reloj.elapsed() >= 5000) return;
        anterior = actual;
        QThread::msleep(100);
    }
}

bool LibFiles::ExecuteFile(const QString& FileName, const QString& Params, const QString& DefaultDir, int)
{
    QStringList args;
    if (!Params.isEmpty() && QFileInfo(Params).isFile()) {
        EsperarArchivoCompleto(Params);
        args << Params;
    } else {
        args = QProcess::splitCommand(Params);
    }
    return desktopLauncher().open(FileName, args, DefaultDir);
}

bool LibFiles::CrearNuevaCarpeta(const QString& vruta)
{
    QDir dir;
    if (QFileInfo(vruta).isDir() || dir.mkdir(vruta)) return true;
    ui::dialogs().warning(QStringLiteral("No se pudo crear la Carpeta ") + vruta +
                          QStringLiteral(". Posiblemente la carpeta ") + vruta +
                          QStringLiteral(" no esté compartida Totalmente"));
    return false;
}

}  // namespace qor
