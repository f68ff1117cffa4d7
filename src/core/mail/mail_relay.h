#pragma once
// The mail-relay web service of the installations: one HTTPS POST to "/Mail/SendMail"
// carries recipients, subject, body and up to ten files in Base64; the service answers
// "Email enviado con exito." when it has sent the mail. The counter sale, the e-mail
// dialogs and the third parties' e-mail check use it.

#include <QString>
#include <vector>

namespace qor {

class MailRelay {
public:
    struct Adjunto {
        QString nombre;  // file name without folder
        QString base64;
    };

    // True when the service answered "Email enviado con exito.". A request that cannot be
    // made or fails shows "Inconvenientes al conectar con la API !!!"; any other answer,
    // or an HTTP status other than success, gives false without a message. Empty paths are
    // skipped.
    static bool EnviaEmail(const QString& vto, const QString& vsubject, const QString& vbody,
                           const QString& varchivo1 = {}, const QString& varchivo2 = {}, const QString& varchivo3 = {},
                           const QString& varchivo4 = {}, const QString& varchivo5 = {}, const QString& varchivo6 = {},
                           const QString& varchivo7 = {}, const QString& varchivo8 = {}, const QString& varchivo9 = {},
                           const QString& varchivo10 = {});

    // The request text the service expects: a JSON-like object quoted with single quotes.
    static QString TextoSolicitudRelay(const QString& vto, const QString& vsubject, const QString& vbody,
                                       const std::vector<Adjunto>& adjuntos);

    // Installation setting (administration database): the relay's host, "host" or
    // "host:port" (port 443 when not given).
    static inline const QString kClaveServidorRelay = QStringLiteral("GMAILRELAYSERVIDOR");
    static inline const QString kRespuestaEnviado = QStringLiteral("Email enviado con exito.");
};

}  // namespace qor
