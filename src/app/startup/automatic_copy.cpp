#include "app/startup/automatic_copy.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/db/backup_service.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

QString nombreCopiaAutomatica(const QString& carpeta, const QString& rutaEmpresa, const QDateTime& momento)
{
    // the file name after the last separator (and after a server's "host:")
    QString nombre = rutaEmpresa;
    const int corte = std::max({nombre.lastIndexOf(QLatin1Char('/')), nombre.lastIndexOf(QLatin1Char('\\')),
                                nombre.lastIndexOf(QLatin1Char(':'))});
    nombre = nombre.mid(corte + 1).trimmed();
    if (nombre.toUpper().endsWith(QLatin1String(".FDB"))) nombre.chop(4);
    QString destino = carpeta;
    if (!destino.isEmpty() && !destino.endsWith(QLatin1Char('/')) && !destino.endsWith(QLatin1Char('\\')))
        destino += QLatin1Char('/');
    return destino + QStringLiteral("Copia Aut. ") + nombre + QLatin1Char('-') +
           momento.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('-') + momento.toString(QStringLiteral("HHmm")) +
           QStringLiteral(".FBK");
}

bool copiarBaseDeDatos(const db::ConnectParams& empresa, const QString& rutaEmpresa, const QString& archivo)
{
    try {
        ui::ProgressScope barra(QStringLiteral("Realizando Copia Automática..."));
        db::BackupService::backup(empresa, archivo, [&](const QString& linea) { barra.step(linea); });
        return true;
    } catch (const db::DbError& e) {
        ui::dialogs().warning(QStringLiteral("No se pudo Sacar copia de ") + rutaEmpresa + QStringLiteral(" a ") +
                              archivo + QStringLiteral("\n\n") + e.text());
        return false;
    }
}

}  // namespace qor
