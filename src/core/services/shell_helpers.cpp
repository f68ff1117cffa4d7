#include "core/services/shell_helpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"

namespace qor {

QString ShellHelpers::defaultCarpetaTempo()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral("tempo"));
}

void ShellHelpers::verificaTempo()
{
    TGlobalC& g = GlobalC();
    const QString clave = QStringLiteral("GRUTAUSU") + g.gnomusuario;
    const QString carpeta = SettingsStore::LeeVar(clave).trimmed();
    if (!carpeta.isEmpty() && QFileInfo(carpeta).isDir()) return;
    if (!carpeta.isEmpty() && QDir().mkpath(carpeta)) {
        ui::dialogs().warning(QStringLiteral("Se Creo La carpeta\n") + carpeta + QStringLiteral("\n") +
                              QStringLiteral(" Para el Usuario: ") + g.gnomusuario);
        return;
    }
    if (QFileInfo(g.gCarpetaTempo).isDir() || QDir().mkpath(g.gCarpetaTempo)) {
        ui::dialogs().warning(QStringLiteral("Se asigno la carpeta ") + QStringLiteral("\n") + g.gCarpetaTempo +
                              QStringLiteral("\n") + QStringLiteral(" para ") + g.gnomusuario);
        SettingsStore::GrabaVar(clave, QDir::toNativeSeparators(g.gCarpetaTempo) + QDir::separator());
        return;
    }
    ui::dialogs().error(QStringLiteral("No Existe Carpeta Temporal Configurada para Este usuario \n"
                                       "por favor Dirijase a\n Archivo >>Configuraciones>> "));
}

bool ShellHelpers::RunAndWaitShell(const QString& programa, const QStringList& argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForStarted()) return false;
    while (!proceso.waitForFinished(1))
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    return true;
}

void ShellHelpers::cargarjpg(const QString& ruta)
{
    if (!ArchivoExiste(ruta)) return;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("No se puede leer " + ruta).toStdString());
    const QByteArray datos = f.readAll();
    // every JPEG starts with the start-of-image marker
    if (!datos.startsWith("\xFF\xD8\xFF"))
        throw std::runtime_error(("El archivo " + ruta + " no es una imagen JPEG").toStdString());
    GlobalC().gimgpic = datos;
}

bool ShellHelpers::ArchivoExiste(const QString& ruta)
{
    const QFileInfo fi(ruta);
    return fi.isFile() && QDir(fi.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System).contains(fi.fileName());
}

}  // namespace qor
