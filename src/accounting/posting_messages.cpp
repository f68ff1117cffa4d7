#include "accounting/posting_messages.h"

#include "core/services/process_warnings.h"
#include "core/services/warnings_window.h"
#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"

namespace qor::asiento {

void mensajeWeb(const QString& texto)
{
    QString& web = GlobalC().vmensajeweb;
    if (!web.isEmpty()) web += QLatin1Char('\n');
    web += texto;
}

void advertir(const QString& linea)
{
    TGlobalC& g = GlobalC();
    if (g.gLogMEMOAsenPend) warningsWindow().addLine(linea);
    else processWarnings().warn(linea);
    g.gerror = true;
}

void reportar(const QString& pantalla, const QString& lote, bool vprog)
{
    if (!vprog) {
        advertir(lote);
        return;
    }
    if (GlobalC().vweb) mensajeWeb(pantalla);
    else ui::dialogs().warning(pantalla);
}

QString comprobanteBloqueado(const QString& documento, bool asentar)
{
    return QStringLiteral("El Comprobante %1 está bloqueado por otro usuario. No se puede %2")
        .arg(documento, asentar ? QStringLiteral("Asentar") : QStringLiteral("Reversar"));
}

}  // namespace qor::asiento
