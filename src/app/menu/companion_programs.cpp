#include "app/menu/companion_programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include "core/lib/desktop_launcher.h"
#include "core/services/installation_settings.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/text/win1252.h"
#include "platform/ui/dialog_service.h"

namespace qor::menu {

namespace {

// Opens an address, a document or a program: a relative name is looked for in the program
// folder, then (a program) on the system's path. The user is told when the desktop cannot.
void abrir(const QString& archivo, const QStringList& argumentos = {})
{
    QString ruta = archivo;
    if (!archivo.contains(QLatin1String("://"))) {
        ruta = DatabaseFiles::archivoPrograma(archivo);
        if (!QFileInfo::exists(ruta) && QDir::isRelativePath(archivo))
            if (const QString enRuta = QStandardPaths::findExecutable(archivo); !enRuta.isEmpty()) ruta = enRuta;
    }
    if (!desktopLauncher().open(ruta, argumentos, DatabaseFiles::archivoPrograma(QString())))
        ui::dialogs().warning(QStringLiteral("No se pudo abrir ") + ruta);
}

// The program or address a setting of the installation names; empty, after telling the
// user, when it is not set.
QString configurado(const char* ajuste, const QString& que)
{
    const QString valor = installationSetting(QString::fromLatin1(ajuste), {}).trimmed();
    if (valor.isEmpty())
        ui::dialogs().warning(QStringLiteral("No se ha configurado %1 en esta instalación (ajuste %2).")
                                  .arg(que, QString::fromLatin1(ajuste)));
    return valor;
}

void abrirConfigurado(const char* ajuste, const QString& que, const QStringList& argumentos = {})
{
    const QString programa = configurado(ajuste, que);
    if (!programa.isEmpty()) abrir(programa, argumentos);
}

// Writes the lines (Windows-1252, CR LF) in place of the file; false after an error
// message when it cannot be written.
bool escribirLineas(const QString& ruta, const QStringList& lineas)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QSaveFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(text::toWin1252(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        if (f.commit()) return true;
    }
    ui::dialogs().error(QStringLiteral("No se pudo escribir el archivo ") + ruta + QStringLiteral("\n") +
                        f.errorString());
    return false;
}

}  // namespace

QString archivoManual(const QString& area)
{
    TGlobalC& g = GlobalC();
    const QString versionado =
        QStringLiteral("Manual ") + area + QStringLiteral(" Ver ") + g.gVersion + QStringLiteral(".pdf");
    if (QFileInfo::exists(DatabaseFiles::archivoPrograma(versionado))) return versionado;
    return QStringLiteral("Manual ") + area + QStringLiteral(".pdf");
}

void abrirManual(const QString& area)
{
    abrir(archivoManual(area));
}

void abrirManualConexionRemota()
{
    abrir(QStringLiteral("Manual de Asesoria Remota.pdf"));
}

void abrirCalculadora()
{
    abrirConfigurado(kAjusteCalculadora, QStringLiteral("la calculadora"));
}

void abrirSoporteRemoto()
{
    abrirConfigurado(kAjusteSoporteRemoto, QStringLiteral("el programa de soporte remoto"));
}

void abrirChatEnLinea()
{
    abrirConfigurado(kAjustePaginaChat, QStringLiteral("la página del chat de soporte"));
}

void abrirAsesoresWeb()
{
    abrirConfigurado(kAjustePaginaAsesores, QStringLiteral("la página de los asesores"));
}

void ActualizarPreciosOpenCart1Click()
{
    const QString conector = configurado(kAjusteConectorOpenCart, QStringLiteral("el conector de Open Cart"));
    if (conector.isEmpty()) return;
    TGlobalC& g = GlobalC();
    // the database's path without its server ("server:path"); a local path as it is
    const QString ruta =
        DatabaseFiles::esRutaRemota(g.grutaemp) ? g.grutaemp.mid(g.grutaemp.indexOf(QLatin1Char(':')) + 1) : g.grutaemp;
    if (!escribirLineas(DatabaseFiles::archivoPrograma(QStringLiteral("QOR_OpenCart/ConfigOpenCart.inf")),
                        {QStringLiteral("RUTABD=") + ruta, QStringLiteral("SERVIDOR=") + g.gservidor,
                         QStringLiteral("USERSIS=") + g.gnomusuario}))
        return;
    abrir(conector);
}

void GenerarComprobantesaM3841761Click()
{
    const QString generador = configurado(kAjusteGeneradorComprobantes, QStringLiteral("el generador de comprobantes"));
    if (generador.isEmpty()) return;
    TGlobalC& g = GlobalC();
    const QString archivo = QDir(WarningsFile::carpetaTrabajo()).absoluteFilePath(QStringLiteral("rutaBD.txt"));
    if (!escribirLineas(archivo, {SettingsStore::LeeVar(QStringLiteral("GRUTAEMPDOS")),
                                  DatosCAux().IBCBDActual.params().database, QString::number(g.gsucursal)}))
        return;
    abrir(generador, {archivo});
}

}  // namespace qor::menu
