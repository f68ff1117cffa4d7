#include "core/session/database_files.h"

#include <QDir>

#include "core/session/global_c.h"

namespace qor {

QString DatabaseFiles::archivoPrograma(const QString& nombre)
{
    const QString& carpeta = GlobalC().gRutaPrograma;
    return QDir(carpeta.isEmpty() ? QDir::currentPath() : carpeta).filePath(nombre);
}

bool DatabaseFiles::esRutaRemota(const QString& ruta)
{
    return ruta.indexOf(QLatin1Char(':')) > 1;
}

db::ConnectParams DatabaseFiles::parametrosBD(const QString& ruta)
{
    db::ConnectParams p;
    const QString r = ruta.trimmed();
    p.database = esRutaRemota(r) || !QDir::isRelativePath(r) ? r : archivoPrograma(r);
    p.password = GlobalC().gClaveBD;
    return p;
}

QString DatabaseFiles::rutaLog(const QString& rutaEmpresa)
{
    QString p = rutaEmpresa.trimmed();
    if (p.endsWith(QLatin1String(".FDB"))) p.chop(4);
    return p + QStringLiteral(".LOG");
}

}  // namespace qor
