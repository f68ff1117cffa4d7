#include "platform/net/smtp_client.h"

#include <QUrl>
#include <cstring>

namespace qor::net {

namespace {

struct Upload {
    const QByteArray* data;
    qsizetype offset = 0;
};

size_t readUpload(char* buffer, size_t size, size_t count, void* p)
{
    auto* u = static_cast<Upload*>(p);
    const qsizetype left = u->data->size() - u->offset;
    const qsizetype n = std::min<qsizetype>(left, static_cast<qsizetype>(size * count));
    std::memcpy(buffer, u->data->constData() + u->offset, static_cast<size_t>(n));
    u->offset += n;
    return static_cast<size_t>(n);
}

bool plainAddress(const QString& a)
{
    if (a.isEmpty()) return false;
    for (QChar c : a)
        if (c.unicode() <= 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char(',')) return false;
    return true;
}

SmtpResult notSent(const QString& text)
{
    return SmtpResult{false, text};
}

}  // namespace

SmtpResult sendSmtp(const SmtpServer& server, const QString& envelopeFrom, const QStringList& recipients,
                    const QByteArray& mime)
{
    const QString host = server.host.trimmed();
    if (host.isEmpty() || !isPlainHost(host) || host.contains(QLatin1Char(':')))
        return notSent(QStringLiteral("Servidor de correo no válido: %1").arg(host));
    if (server.port < 0 || server.port > 65535)
        return notSent(QStringLiteral("Puerto de correo no válido: %1").arg(server.port));
    if (!plainAddress(envelopeFrom)) return notSent(QStringLiteral("Remitente no válido: %1").arg(envelopeFrom));
    if (recipients.isEmpty()) return notSent(QStringLiteral("No hay destinatarios"));
    for (const QString& r : recipients)
        if (!plainAddress(r)) return notSent(QStringLiteral("Destinatario no válido: %1").arg(r));

    CurlTransfer transfer(server.limits, server.proxyHost, server.proxyPort);
    CURL* h = transfer.handle();
    if (!h) return notSent(QStringLiteral("No se pudo iniciar el cliente de correo"));

    QUrl url;
    url.setScheme(server.tls == SmtpServer::Tls::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp"));
    url.setHost(host);
    if (server.port > 0) url.setPort(server.port);
    const QByteArray urlText = url.toEncoded();
    curl_easy_setopt(h, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    if (server.tls == SmtpServer::Tls::StartTls) curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));

    const QByteArray user = server.user.toUtf8();
    const QByteArray password = server.password.toUtf8();
    if (!user.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    }

    const QByteArray from = "<" + envelopeFrom.toUtf8() + ">";
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
    curl_slist* rcpt = nullptr;
    for (const QString& r : recipients) {
        curl_slist* l = curl_slist_append(rcpt, ("<" + r.toUtf8() + ">").constData());
        if (!l) {
            curl_slist_free_all(rcpt);
            return notSent(QStringLiteral("Sin memoria para los destinatarios"));
        }
        rcpt = l;
    }
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);

    Upload upload{&mime};
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &readUpload);
    curl_easy_setopt(h, CURLOPT_READDATA, &upload);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.size()));

    const CURLcode rc = transfer.perform();
    curl_slist_free_all(rcpt);
    if (rc != CURLE_OK) return notSent(transfer.errorText(rc));
    return SmtpResult{true, {}};
}

}  // namespace qor::net
