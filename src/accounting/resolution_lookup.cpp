#include "accounting/resolution_lookup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "core/mail/mail_hosts.h"
#include "core/services/installation_settings.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "platform/net/http_client.h"

namespace qor {

namespace {

// A member's value as text: strings as they are, whole numbers without exponent.
QString texto(const QJsonValue& v)
{
    if (v.isString()) return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d, 'f', -1);
    }
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

// "2019-01-19" (characters 1-4, 6-7 and 9-10) as "19/01/2019".
QString fechaDia(const QString& iso)
{
    return iso.mid(8, 2) + QLatin1Char('/') + iso.mid(5, 2) + QLatin1Char('/') + iso.left(4);
}

QByteArray parametro(const char* nombre, const QString& valor)
{
    return QByteArray(nombre) + '=' + QUrl::toPercentEncoding(valor);
}

}  // namespace

QString nitEmpresaResolucion()
{
    const QString nit = SettingsStore::LeeVar(QStringLiteral("GNITTEREMP")).trimmed();
    const QString nittri =
        RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("NITTRI"))
            .trimmed();
    return nittri.section(QLatin1Char('-'), 0, 0).trimmed();
}

ResultadoResolucion consultarResolucion(const QString& nit, const QString& resolucion, const QString& prefijo,
                                        std::chrono::milliseconds espera)
{
    ResultadoResolucion r;
    const std::optional<HostPort> servidor = parseHostPort(installationSetting(kClaveHostFel, {}), 443);
    if (!servidor) {
        r.error = QStringLiteral("No está configurada la dirección del servicio de Facturación Electrónica (%1)")
                      .arg(kClaveHostFel);
        return r;
    }
    net::HttpRequest pedido;
    pedido.url.setScheme(QStringLiteral("https"));
    pedido.url.setHost(servidor->host);
    pedido.url.setPort(servidor->port);
    pedido.url.setPath(QStringLiteral("/PREFIJO/GetDataResolucion"));
    // every argument percent-encoded: none can add a parameter or change the path
    const QByteArray consulta = parametro("Cliente", nit) + '&' + parametro("resolucion", resolucion) + '&' +
                                parametro("prefijo", prefijo);
    pedido.url.setQuery(QString::fromLatin1(consulta), QUrl::StrictMode);
    const QString acceso = installationSetting(kClaveAccesoFel, {}).trimmed();
    if (!acceso.isEmpty()) pedido.headers.push_back({"Authorization", "Bearer " + acceso.toUtf8()});
    pedido.headers.push_back({"Accept", "application/json"});
    pedido.limits.connectTimeout = espera;
    pedido.limits.idleTimeout = espera;

    const net::HttpResponse respuesta = net::sendHttp(pedido);
    if (!respuesta.answered()) {
        r.error = respuesta.errorText;
        return r;
    }
    if (!respuesta.success()) {
        r.error = QStringLiteral("El servidor respondió con un error (Código HTTP: %1)").arg(respuesta.status);
        return r;
    }

    const QJsonDocument doc = QJsonDocument::fromJson(respuesta.body);
    QJsonObject o;
    if (doc.isObject()) o = doc.object();
    else if (doc.isArray() && !doc.array().isEmpty() && doc.array().first().isObject()) o = doc.array().first().toObject();
    const QString clave = texto(o.value(QStringLiteral("clavetecnica")));
    const QString inicio = texto(o.value(QStringLiteral("fechainicial")));
    if (clave.isEmpty() && inicio.isEmpty()) {
        r.estado = ResultadoResolucion::NoEncontrada;
        return r;
    }
    r.estado = ResultadoResolucion::Encontrada;
    r.datos.claveTecnica = clave;
    r.datos.desde = texto(o.value(QStringLiteral("desde")));
    r.datos.hasta = texto(o.value(QStringLiteral("hasta")));
    r.datos.fechaInicial = fechaDia(inicio);
    r.datos.fechaFinal = fechaDia(texto(o.value(QStringLiteral("fechafinal"))));
    return r;
}

}  // namespace qor
