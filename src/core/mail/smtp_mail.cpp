#include "core/mail/smtp_mail.h"

#include <QRegularExpression>

#include "core/mail/mail_account_prompt.h"
#include "core/mail/mail_hosts.h"
#include "core/services/installation_settings.h"
#include "core/services/protected_settings.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/net/mime_message.h"
#include "platform/net/smtp_client.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

QStringList direcciones(const QString& texto)
{
    static const QRegularExpression separadores(QStringLiteral("[,;]"));
    QStringList lista;
    for (const QString& d : texto.split(separadores))
        if (!d.trimmed().isEmpty()) lista << d.trimmed();
    return lista;
}

struct Cuenta {
    net::SmtpServer servidor;
    QString remitente;
};

bool enviar(const Cuenta& cuenta, const QStringList& para, const QString& vccaddress, const QString& vsubject,
            const QString& vbody, bool html, const QStringList& adjuntos, QString& vSuccess)
{
    net::MailMessage m;
    m.from = cuenta.remitente.trimmed();
    m.to = para;
    m.cc = direcciones(vccaddress);
    m.subject = vsubject;
    m.body = vbody;
    m.html = html;
    for (const QString& ruta : adjuntos) {
        if (ruta.trimmed().isEmpty()) continue;
        std::optional<net::MailAttachment> a = net::attachmentFromFile(ruta.trimmed());
        if (!a) {
            vSuccess = QStringLiteral("No se pudo leer el archivo adjunto: ") + ruta.trimmed();
            return false;
        }
        m.attachments.push_back(std::move(*a));
    }
    const net::SmtpResult r = net::sendSmtp(cuenta.servidor, m.from, m.to + m.cc, net::buildMimeMessage(m));
    vSuccess = r.sent ? SmtpMail::kEnviado : r.error;
    return r.sent;
}

// A host and port of the user's settings, taken only when both are set.
struct HostDelUsuario {
    bool dado = false;  // both settings are set
    bool valido = true;  // the port is a number
    QString host;
    int puerto = 0;
};

HostDelUsuario hostDelUsuario(const QString& claveHost, const QString& clavePuerto)
{
    TGlobalC& g = GlobalC();
    HostDelUsuario h;
    h.host = SettingsStore::LeeVar(claveHost + g.gnomusuario).trimmed();
    const QString puerto = SettingsStore::LeeVar(clavePuerto + g.gnomusuario).trimmed();
    h.dado = !h.host.isEmpty() && !puerto.isEmpty();
    if (h.dado) h.puerto = puerto.toInt(&h.valido);
    return h;
}

}  // namespace

void SmtpMail::CargarCuentaMail()
{
    TGlobalC& g = GlobalC();
    g.gUsuarioMail = SettingsStore::LeeVar(QStringLiteral("GUSUARIOMAIL") + g.gnomusuario);
    g.gPasswordMail = ProtectedSettings::LeeVarSecreta(QStringLiteral("GPASSWORDMAIL") + g.gnomusuario);
    g.gEMailMail = SettingsStore::LeeVar(QStringLiteral("GMAIL") + g.gnomusuario);
    g.gcanuserpassmail = false;
}

bool SmtpMail::SendMailSsl(const QString& vHost, const QString& vfromaddress, const QString& vccaddress,
                           const QString& vsubject, const QString& vbody, const QString& vattachments,
                           QString& vSuccess, int vPort, bool vlogin)
{
    return enviarSmtp(Variante::Ssl, vHost, vfromaddress, vccaddress, vsubject, vbody, {vattachments}, vSuccess,
                      vPort, vlogin, false);
}

bool SmtpMail::SendMailSsl2(const QString& vHost, const QString& vfromaddress, const QString& vccaddress,
                            const QString& vsubject, const QString& vbody, const QString& vattachments,
                            QString& vSuccess, int vPort, bool vlogin, bool vhtml)
{
    return enviarSmtp(Variante::Ssl2, vHost, vfromaddress, vccaddress, vsubject, vbody, {vattachments}, vSuccess,
                      vPort, vlogin, vhtml);
}

bool SmtpMail::SendMailSslCot(const QString& vHost, const QString& vfromaddress, const QString& vccaddress,
                              const QString& vsubject, const QString& vbody, const QString& vattachments,
                              const QString& vattachments1, const QString& vattachments2,
                              const QString& vattachments3, const QString& vattachments4,
                              const QString& vattachments5, const QString& vattachments6, QString& vSuccess,
                              int vPort, bool vlogin)
{
    return enviarSmtp(Variante::Cot, vHost, vfromaddress, vccaddress, vsubject, vbody,
                      {vattachments, vattachments1, vattachments2, vattachments3, vattachments4, vattachments5,
                       vattachments6},
                      vSuccess, vPort, vlogin, false);
}

bool SmtpMail::enviarSmtp(Variante v, QString vHost, const QString& vfromaddress, const QString& vccaddress,
                          const QString& vsubject, const QString& vbody, const QStringList& adjuntos,
                          QString& vSuccess, int vPort, bool vlogin, bool html)
{
    TGlobalC& g = GlobalC();
    g.gcanuserpassmail = false;
    Cuenta cuenta;
    cuenta.servidor.limits.connectTimeout = g.esperaSmtp;
    cuenta.servidor.limits.idleTimeout = g.esperaSmtp;

    if (g.gUsuarioMail.trimmed().isEmpty()) {
        // the installation's fallback account: port 465, TLS from the first byte
        const std::optional<HostPort> respaldo = parseHostPort(installationSetting(kClaveRespaldoServidor, {}), 465);
        if (!respaldo) {
            vSuccess = QStringLiteral("No está configurada la cuenta de correo de respaldo");
            return false;
        }
        cuenta.servidor.host = respaldo->host;
        cuenta.servidor.port = respaldo->port;
        cuenta.servidor.tls = net::SmtpServer::Tls::Implicit;
        cuenta.servidor.user = installationSetting(kClaveRespaldoUsuario, {});
        cuenta.servidor.password = ProtectedSettings::LeeVarAdSecreta(kClaveRespaldoClave);
        cuenta.remitente = installationSetting(kClaveRespaldoCorreo, {});
        return enviar(cuenta, {vfromaddress.trimmed()}, vccaddress, vsubject, vbody, html, adjuntos, vSuccess);
    }

    const QString u = g.gnomusuario;
    cuenta.servidor.tls = net::SmtpServer::Tls::StartTls;
    if (v != Variante::Cot) {
        const HostDelUsuario proxy = hostDelUsuario(QStringLiteral("GSERVPROX"), QStringLiteral("GPUERTOPROX"));
        if (!proxy.valido) {
            ui::dialogs().warning(QStringLiteral("Numero de puerto proxy incorrecto."));
            return false;
        }
        if (proxy.dado) {
            cuenta.servidor.proxyHost = proxy.host;
            cuenta.servidor.proxyPort = proxy.puerto;
        }
        const HostDelUsuario servidor = hostDelUsuario(QStringLiteral("GSERVIDOR"), QStringLiteral("GPUERTO"));
        if (!servidor.valido) {
            ui::dialogs().warning(QStringLiteral("Numero de puerto incorrecto."));
            return false;
        }
        if (servidor.dado) {
            vHost = servidor.host;
            vPort = servidor.puerto;
        }
        if (SettingsStore::LeeVar(QStringLiteral("GCORREOSEGURO") + u) == QLatin1String("S"))
            cuenta.servidor.tls = net::SmtpServer::Tls::Implicit;
    }
    const QString host = vHost.trimmed().isEmpty() ? installationSetting(kClaveServidorDefecto, {}) : vHost.trimmed();
    const std::optional<HostPort> hp = parseHostPort(host, vPort);
    cuenta.servidor.host = hp ? hp->host : host;
    cuenta.servidor.port = hp ? hp->port : vPort;

    if (v == Variante::Ssl2) {
        g.gUsuarioMail = SettingsStore::LeeVar(QStringLiteral("GUSUARIOMAILH") + u);
        g.gPasswordMail = ProtectedSettings::LeeVarSecreta(QStringLiteral("GPASSWORDMAILH") + u);
        g.gEMailMail = SettingsStore::LeeVar(QStringLiteral("GMAILH") + u);
    }
    const auto falta = [&g] {
        return g.gUsuarioMail.trimmed().isEmpty() || g.gPasswordMail.trimmed().isEmpty() ||
               g.gEMailMail.trimmed().isEmpty();
    };
    if (vlogin || falta()) mailAccountPrompt().pedirCuentaMail();
    if (g.gcanuserpassmail) {
        vSuccess.clear();
        return false;
    }
    if (falta()) {
        vSuccess = QStringLiteral("Falta de Parametros");
        return false;
    }
    cuenta.servidor.user = g.gUsuarioMail;
    cuenta.servidor.password = g.gPasswordMail;
    cuenta.remitente = g.gEMailMail;
    return enviar(cuenta, direcciones(vfromaddress), vccaddress, vsubject, vbody, html, adjuntos, vSuccess);
}

}  // namespace qor
