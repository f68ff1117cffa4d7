#include "core/mail/mass_mail_warnings.h"

#include <QDir>

#include "core/services/global_c.h"
#include "platform/text/win1252.h"
#include "platform/ui/dialog_service.h"

namespace qor {

bool ArchivoAdvertencias::abrir(const QString& carpeta)
{
    cerrar();
    f_.setFileName(QDir(carpeta).filePath(kNombre));
    if (f_.open(QIODevice::WriteOnly | QIODevice::Truncate)) return true;
    ui::dialogs().error(QStringLiteral("No se puede Crear el Archivo ") + f_.fileName());
    return false;
}

void ArchivoAdvertencias::escribir(const QString& texto)
{
    if (f_.isOpen()) f_.write(text::toWin1252(texto));
}

void ArchivoAdvertencias::cerrar()
{
    if (f_.isOpen()) f_.close();
}

QString carpetaTrabajoUsuario()
{
    TGlobalC& g = GlobalC();
    QString c = g.LeeVar(QStringLiteral("GRUTAUSU") + g.gnomusuario).trimmed();
    if (c.isEmpty()) c = QDir::currentPath();
    if (!c.endsWith(QLatin1Char('/')) && !c.endsWith(QLatin1Char('\\'))) c += QLatin1Char('/');
    return c;
}

}  // namespace qor
