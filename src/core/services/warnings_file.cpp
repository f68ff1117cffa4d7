#include "core/services/warnings_file.h"

#include <QDir>
#include <QFileInfo>

#include "core/lib/desktop_launcher.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"

namespace qor {

QString WarningsFile::carpetaTrabajo()
{
    // the settings cache keeps it once the user is in; before that, the setting itself
    TGlobalC& g = GlobalC();
    QString carpeta = g.grutausu.trimmed();
    if (carpeta.isEmpty()) carpeta = SettingsStore::LeeVar(QStringLiteral("GRUTAUSU") + g.gnomusuario).trimmed();
    if (!carpeta.isEmpty() && !carpeta.endsWith(QLatin1Char('/')) && !carpeta.endsWith(QLatin1Char('\\')))
        carpeta += QLatin1Char('/');
    return carpeta;
}

bool WarningsFile::CrearErroresLog()
{
    TGlobalC& g = GlobalC();
    g.gFlogAdvertencias.close();
    const QString carpeta = carpetaTrabajo();
    if (g.gFlogAdvertencias.create(carpeta + g.gNomErrores)) return true;
    for (int i = 0; i <= 10; ++i) {
        g.gNomErrores = QStringLiteral("advertencias%1.log").arg(i);
        if (g.gFlogAdvertencias.create(carpeta + g.gNomErrores)) return true;
    }
    g.gFlogAdvertencias.close();
    ui::dialogs().error(QStringLiteral("No se puede Crear el Archivo ") + carpeta + g.gNomErrores +
                        QStringLiteral("\n") + QStringLiteral("Verifique que no se esté procesando otro reporte ") +
                        QStringLiteral("\n") +
                        QStringLiteral("o Intente borrar el Archivo de Advertencias.log por Explorador de Windows"));
    return false;
}

void WarningsFile::EscribirAdvertencia(const QString& linea)
{
    GlobalC().gFlogAdvertencias.writeLine(linea);
    GlobalC().gerror = true;
}

void WarningsFile::CerrarErroresLog(const QString& mensaje)
{
    if (!GlobalC().gerror) {
        GlobalC().gFlogAdvertencias.close();
        return;
    }
    ui::dialogs().warning(mensaje);
    AbrirErroresLog();
}

void WarningsFile::AbrirErroresLog()
{
    const QString archivo = GlobalC().gFlogAdvertencias.fileName();
    GlobalC().gFlogAdvertencias.close();
    desktopLauncher().open(QFileInfo(archivo).absoluteFilePath(), {}, QFileInfo(archivo).absolutePath());
}

}  // namespace qor
