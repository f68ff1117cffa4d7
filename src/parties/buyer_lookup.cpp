#include "parties/buyer_lookup.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "core/mail/mail_hosts.h"
#include "core/services/installation_settings.h"
#include "core/session/global_c.h"
#include "platform/net/http_client.h"

namespace qor {

namespace {

std::shared_ptr<BuyerLookup>& instalada()
{
    static std::shared_ptr<BuyerLookup> consulta;
    return consulta;
}

QByteArray parametro(const char* nombre, const QString& valor)
{
    return QByteArray(nombre) + '=' + QUrl::toPercentEncoding(valor);
}

QString miembro(const QJsonObject& o, const char* nombre)
{
    const QJsonValue v = o.value(QLatin1String(nombre));
    return v.isString() ? v.toString().trimmed() : QString();
}

}  // namespace

QString codigoDocumentoAdquiriente(const QString& letraTipo, bool personaJuridica)
{
    if (letraTipo == QLatin1String("N") || personaJuridica) return QStringLiteral("31");
    static const char* const kCodigos[][2] = {{"L", "48"}, {"D", "42"}, {"O", "50"},
                                              {"U", "11"}, {"T", "12"}, {"E", "22"}};
    for (const auto& c : kCodigos)
        if (letraTipo == QLatin1String(c[0])) return QString::fromLatin1(c[1]);
    return QStringLiteral("13");
}

QString numeroDocumentoAdquiriente(const QString& identificacion, const QString& codigo)
{
    if (codigo == QLatin1String("22") || codigo == QLatin1String("50")) return identificacion.trimmed();
    return identificacion.section(QLatin1Char('-'), 0, 0).trimmed();
}

BuyerLookup& BuyerLookup::actual()
{
    static HttpsBuyerLookup https;
    return instalada() ? *instalada() : static_cast<BuyerLookup&>(https);
}

void BuyerLookup::instalar(std::shared_ptr<BuyerLookup> consulta)
{
    instalada() = std::move(consulta);
}

std::optional<Adquiriente> HttpsBuyerLookup::consultar(const QString& codigoDocumento, const QString& numero)
{
    const std::optional<HostPort> servidor =
        parseHostPort(installationSetting(QStringLiteral("GFELHOSTAPI"), {}), 443);
    if (!servidor) return std::nullopt;
    const QString token = GlobalC().gtoken.trimmed();
    const bool portal = !token.isEmpty();
    const QString acceso = portal ? token : installationSetting(QStringLiteral("GFELCLAVEAPI"), {}).trimmed();
    // a token that could end the header line is never sent
    if (acceso.contains(QLatin1Char('\n')) || acceso.contains(QLatin1Char('\r'))) return std::nullopt;

    net::HttpRequest pedido;
    pedido.url.setScheme(QStringLiteral("https"));
    pedido.url.setHost(servidor->host);
    pedido.url.setPort(servidor->port);
    pedido.url.setPath(portal ? QStringLiteral("/FEL/GetAdquiriente") : QStringLiteral("/fel/GetAcquirer"));
    // both values percent-encoded: neither can add a parameter
    pedido.url.setQuery(QString::fromLatin1(parametro("tipoDocumento", codigoDocumento) + '&' +
                                            parametro("numeroDocumento", numero)),
                        QUrl::StrictMode);
    if (!acceso.isEmpty()) pedido.headers.push_back({"Authorization", "Bearer " + acceso.toUtf8()});
    pedido.headers.push_back({"Accept", "application/json"});
    pedido.limits.connectTimeout = espera_;
    pedido.limits.idleTimeout = espera_;
    // the windows stay painted while the service thinks; the user's input waits
    pedido.limits.whileWaiting = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };

    const net::HttpResponse respuesta = net::sendHttp(pedido);
    if (!respuesta.success()) return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(respuesta.body);
    if (!doc.isObject()) return std::nullopt;
    QJsonObject o = doc.object();
    if (portal) {
        if (!o.value(QStringLiteral("response")).isObject()) return std::nullopt;
        o = o.value(QStringLiteral("response")).toObject();
    }
    return Adquiriente{miembro(o, "receiverName"), miembro(o, "ReceiverEmail")};
}

}  // namespace qor
