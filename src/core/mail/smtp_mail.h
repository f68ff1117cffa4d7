#pragma once
// E-mail through SMTP over TLS: with the user's own mail account, or with the
// installation's fallback account when the user has none. User scripts reach these
// operations as "QOR_ES_SendMailSSL", "QOR_ES_SendMailSSL2" and "QOR_ES_SendMailSslCot".

#include <QString>
#include <QStringList>

namespace qor {

class SmtpMail {
public:
    // The settings cache's part at login: the account from the user keys GUSUARIOMAIL,
    // GPASSWORDMAIL (kept sealed) and GMAIL.
    static void CargarCuentaMail();

    // vfromaddress: the recipients (separated by commas or semicolons); vccaddress: copies;
    // vattachments: one file path or "". vSuccess gets " Mensaje enviado!!", the mail
    // error's text, "Falta de Parametros", or "" when the user cancelled the account
    // dialog. A port setting that is not a number shows its message and gives false.
    static bool SendMailSsl(const QString& vHost, const QString& vfromaddress, const QString& vccaddress,
                            const QString& vsubject, const QString& vbody, const QString& vattachments,
                            QString& vSuccess, int vPort, bool vlogin);
    // The same with the account of the user keys GUSUARIOMAILH, GPASSWORDMAILH, GMAILH;
    // vhtml sends the body as HTML.
    static bool SendMailSsl2(const QString& vHost, const QString& vfromaddress, const QString& vccaddress,
                             const QString& vsubject, const QString& vbody, const QString& vattachments,
                             QString& vSuccess, int vPort, bool vlogin, bool vhtml);
    // Up to seven files, no proxy nor server settings, always STARTTLS with the user's account.
    static bool SendMailSslCot(const QString& vHost, const QString& vfromaddress, const QString& vccaddress,
                               const QString& vsubject, const QString& vbody, const QString& vattachments,
                               const QString& vattachments1, const QString& vattachments2, const QString& vattachments3,
                               const QString& vattachments4, const QString& vattachments5, const QString& vattachments6,
                               QString& vSuccess, int vPort, bool vlogin);

    // Installation settings (administration database). Hosts as "host" or "host:port".
    static inline const QString kClaveRespaldoServidor = QStringLiteral("GMAILRESPALDOSERVIDOR");  // port 465
    static inline const QString kClaveRespaldoUsuario = QStringLiteral("GMAILRESPALDOUSUARIO");
    static inline const QString kClaveRespaldoClave = QStringLiteral("GMAILRESPALDOCLAVE");  // sealed
    static inline const QString kClaveRespaldoCorreo = QStringLiteral("GMAILRESPALDOCORREO");
    static inline const QString kClaveServidorDefecto = QStringLiteral("GMAILSERVIDORDEFECTO");
    static inline const QString kClaveDominioDefecto = QStringLiteral("GMAILDOMINIODEFECTO");

    static inline const QString kEnviado = QStringLiteral(" Mensaje enviado!!");

private:
    enum class Variante { Ssl, Ssl2, Cot };
    static bool enviarSmtp(Variante v, QString vHost, const QString& vfromaddress, const QString& vccaddress,
                           const QString& vsubject, const QString& vbody, const QStringList& adjuntos,
                           QString& vSuccess, int vPort, bool vlogin, bool html);
};

}  // namespace qor
