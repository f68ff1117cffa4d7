#include "items/item_data_sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/lib/desktop_launcher.h"
#include "core/lib/lib_files.h"
#include "core/session/database_files.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

QString rutaGuardada(int matid)
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT RUTAFICHA FROM MATERIAL WHERE MATID = :MATID"));
    q.bind(QStringLiteral("MATID"), matid).open();
    return q.isEmpty() ? QString() : q.field(QStringLiteral("RUTAFICHA")).asString().trimmed();
}

// True when the file lies inside the folder, links and ".." resolved.
bool dentroDeCarpeta(const QString& archivo, const QString& carpeta)
{
    const QString real = QFileInfo(archivo).canonicalFilePath();
    const QString base = QFileInfo(carpeta).canonicalFilePath();
    return !real.isEmpty() && !base.isEmpty() && real.startsWith(base + QLatin1Char('/'));
}

}  // namespace

QString FichaTecnicaArticulo::carpetaArchivos()
{
    const QString carpeta = DatabaseFiles::archivoPrograma(QStringLiteral("Archivos"));
    return LibFiles::CrearNuevaCarpeta(carpeta) ? carpeta : QString();
}

std::optional<QString> FichaTecnicaArticulo::asignar(int matid, const QString& elegido)
{
    const QString carpeta = carpetaArchivos();
    if (carpeta.isEmpty()) return std::nullopt;
    const QFileInfo origen(elegido);
    const QString extension = origen.suffix().isEmpty() ? QString() : QLatin1Char('.') + origen.suffix();
    const QString destino = QDir(carpeta).filePath(QStringLiteral("FT%1").arg(matid) + extension);
    const QString temporal = destino + QStringLiteral(".copia");
    QString anterior;
    try {
        anterior = rutaGuardada(matid);
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
        return std::nullopt;
    }
    QFile::remove(temporal);
    if (!origen.isFile() || !QFile::copy(elegido, temporal)) {
        QFile::remove(temporal);
        ui::dialogs().error(QStringLiteral("No se pudo copiar el archivo ") + elegido + QStringLiteral(" a ") + destino);
        return std::nullopt;
    }
    if (!anterior.isEmpty() && dentroDeCarpeta(anterior, carpeta)) QFile::remove(anterior);
    // a file of the copy's name that the item did not keep is not overwritten
    if (!QFile::rename(temporal, destino)) {
        QFile::remove(temporal);
        ui::dialogs().error(QStringLiteral("No se pudo copiar el archivo ") + elegido + QStringLiteral(" a ") + destino);
        return std::nullopt;
    }
    return destino;
}

bool FichaTecnicaArticulo::abrir(const QString& ruta)
{
    const QFileInfo f(ruta.trimmed());
    if (!f.isFile()) return false;
    return desktopLauncher().open(f.absoluteFilePath(), {}, f.absolutePath());
}

}  // namespace qor
