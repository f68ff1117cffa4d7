#include "core/services/warnings_file.h"

#include <QDir>
#include <QFileInfo>

#include <sys/file.h>

#include "core/lib/desktop_launcher.h"
#include "core/lib/lib.h"
#include "core/services/global_c.h"
#include "platform/text/win1252.h"
#include "platform/ui/dialog_service.h"

namespace qor {

bool WarningsWriter::create(const QString& path)
{
    close();
    file_.setFileName(path);
    // opened without truncating: a file that another run holds must stay as it is
    if (!file_.open(QIODevice::ReadWrite)) return false;
    if (::flock(file_.handle(), LOCK_EX | LOCK_NB) != 0 || !file_.resize(0)) {
        file_.close();
        return false;
    }
    return true;
}

void WarningsWriter::writeLine(const QString& line)
{
    if (!file_.isOpen()) return;
    file_.write(text::toWin1252(line) + "\r\n");
    file_.flush();
}

void WarningsWriter::close()
{
    if (file_.isOpen()) file_.close();  // closing the descriptor drops the lock
}

QString WarningsFile::carpetaTrabajo()
{
    // the settings cache keeps it once the user is in; before that, the setting itself
    TGlobalC& g = GlobalC();
    QString carpeta = g.grutausu.trimmed();
    if (carpeta.isEmpty()) carpeta = g.LeeVar(QStringLiteral("GRUTAUSU") + gnomusuario).trimmed();
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')) && !carpeta.endsWith(QLatin1Char('\\')))
        carpeta += QLatin1Char('/');
    return carpeta;
}

bool WarningsFile::CrearErroresLog()
{
    gFlogAdvertencias.close();
    const QString carpeta = carpetaTrabajo();
    if (gFlogAdvertencias.create(carpeta + gNomErrores)) return true;
    for (int i = 0; i <= 10; ++i) {
        gNomErrores = QStringLiteral("advertencias%1.log").arg(i);
        if (gFlogAdvertencias.create(carpeta + gNomErrores)) return true;
    }
    gFlogAdvertencias.close();
    ui::dialogs().error(QStringLiteral("No se puede Crear el Archivo ") + carpeta + gNomErrores + QStringLiteral("\n") +
                        QStringLiteral("Verifique que no se esté procesando otro reporte ") + QStringLiteral("\n") +
                        QStringLiteral("o Intente borrar el Archivo de Advertencias.log por Explorador de Windows"));
    return false;
}

void WarningsFile::EscribirAdvertencia(const QString& linea)
{
    gFlogAdvertencias.writeLine(linea);
    gerror = true;
}

void WarningsFile::CerrarErroresLog(const QString& mensaje)
{
    if (!gerror) {
        gFlogAdvertencias.close();
        return;
    }
    ui::dialogs().warning(mensaje);
    AbrirErroresLog();
}

void WarningsFile::AbrirErroresLog()
{
    const QString archivo = gFlogAdvertencias.fileName();
    gFlogAdvertencias.close();
    desktopLauncher().open(QFileInfo(archivo).absoluteFilePath(), {}, QFileInfo(archivo).absolutePath());
}

}  // namespace qor
