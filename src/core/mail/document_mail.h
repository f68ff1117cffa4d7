#pragma once
// The sending of the single-document e-mail dialogs ("Enviar Email", "Enviar Email
// Facturas"): recipients and copies checked, the document and the chosen files sent
// through the mail relay, the outcome told to the user.

#include <QString>
#include <QStringList>

namespace qor {

struct EnvioDocumento {
    QString destinatarios;  // the recipients box as typed
    QString copia;          // the copy box (checked; the relay carries no copies)
    QString asunto;
    QString mensaje;
    QStringList adjuntos;  // paths, empty ones skipped; ten at most
};

enum class ResultadoEnvio {
    FaltaDestinatario,     // " Ingrese Destinatario "
    DestinatarioNoValido,  // "Destinatario: ... No Valido"
    CopiaNoValida,         // "Email: ... en campo con Copia A: No Valido"
    Enviado,               // "Email ... enviado con exito"
    NoEnviado              // "No se envio correo por Problemas de Conexion"; gerror set
};

// Clears gerror, checks, sends, and shows the outcome's message.
ResultadoEnvio enviarDocumentoPorEmail(const EnvioDocumento& envio);

}  // namespace qor
