#include "core/mail/bearer_request.h"

#include <algorithm>

#include "core/mail/mail_hosts.h"
#include "core/session/global_c.h"
#include "platform/net/http_client.h"
#include "platform/ui/dialog_service.h"

namespace qor {

QString BearerRequest::SendGetRequest(const QString& url, const QString& Conexion, const QString& mhttp,
                                      const QString& BearerToken, const QString& Data)
{
    net::HttpRequest r;
    const std::optional<HostPort> servidor = parseHostPort(Conexion, 443);
    const QString ruta = url.startsWith(QLatin1Char('/')) ? url : QLatin1Char('/') + url;
    r.url = QUrl(QStringLiteral("https://placeholder") + ruta, QUrl::TolerantMode);
    if (servidor) {
        r.url.setHost(servidor->host);
        r.url.setPort(servidor->port);
    }
    r.method = mhttp.trimmed().toUpper().toLatin1();
    const bool metodoValido = !r.method.isEmpty() && std::all_of(r.method.begin(), r.method.end(), [](char c) {
        return c >= 'A' && c <= 'Z';
    });
    if (!servidor || !r.url.isValid() || !metodoValido || BearerToken.contains(QLatin1Char('\n')) ||
        BearerToken.contains(QLatin1Char('\r'))) {
        ui::dialogs().error(QStringLiteral("Error creating HTTP request."));
        return {};
    }
    r.headers = {{"Authorization", "Bearer " + BearerToken.toUtf8()},
                 {"Content-Type", "application/json"},
                 {"Accept", "text/plain"}};
    r.body = Data.toUtf8();
    r.limits.connectTimeout = GlobalC().esperaHttps;
    r.limits.idleTimeout = GlobalC().esperaHttps;

    const net::HttpResponse respuesta = net::sendHttp(r);
    switch (respuesta.failure) {
    case net::HttpResponse::Failure::Setup:
        ui::dialogs().error(respuesta.errorCode == CURLE_FAILED_INIT ? QStringLiteral("Error initializing WinINet.")
                                                                     : QStringLiteral("Error creating HTTP request."));
        return {};
    case net::HttpResponse::Failure::Connect:
        ui::dialogs().error(QStringLiteral("Error connecting to server."));
        return {};
    case net::HttpResponse::Failure::Transfer:
        ui::dialogs().error(QStringLiteral("Error sending request: ") + respuesta.errorText +
                            QStringLiteral(" (Código: ") + QString::number(respuesta.errorCode) + QStringLiteral(")"));
        return {};
    case net::HttpResponse::Failure::None:
        break;
    }
    if (!respuesta.success()) {
        ui::dialogs().error(QStringLiteral("El servidor respondió con un error (Código HTTP: %1)").arg(respuesta.status));
        return {};
    }
    return QString::fromUtf8(respuesta.body);
}

}  // namespace qor
