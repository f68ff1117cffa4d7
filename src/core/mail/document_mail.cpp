#include "core/mail/document_mail.h"

#include "core/mail/mail_relay.h"
#include "core/mail/recipient_check.h"
#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"

namespace qor {

ResultadoEnvio enviarDocumentoPorEmail(const EnvioDocumento& envio)
{
    TGlobalC& g = GlobalC();
    g.gerror = false;
    const QString para = envio.destinatarios.trimmed();
    if (para.isEmpty()) {
        ui::dialogs().warning(QStringLiteral(" Ingrese Destinatario "));
        return ResultadoEnvio::FaltaDestinatario;
    }
    if (const auto malo = direccionSinArroba(envio.destinatarios)) {
        ui::dialogs().warning(QStringLiteral("Destinatario: ") + *malo + QStringLiteral(" No Valido"));
        return ResultadoEnvio::DestinatarioNoValido;
    }
    if (const auto malo = direccionSinArroba(envio.copia)) {
        ui::dialogs().warning(QStringLiteral("Email: ") + *malo + QStringLiteral(" en campo con Copia A: No Valido"));
        return ResultadoEnvio::CopiaNoValida;
    }
    QStringList a = envio.adjuntos.mid(0, 10);
    while (a.size() < 10) a << QString();
    if (MailRelay::EnviaEmail(para, envio.asunto.trimmed(), envio.mensaje, a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                              a[7], a[8], a[9])) {
        ui::dialogs().warning(QStringLiteral("Email ") + para + QStringLiteral(" enviado con exito"));
        return ResultadoEnvio::Enviado;
    }
    ui::dialogs().warning(QStringLiteral("No se envio correo por Problemas de Conexion"));
    g.gerror = true;
    return ResultadoEnvio::NoEnviado;
}

}  // namespace qor
