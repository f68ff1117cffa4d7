#include "core/mail/mail_relay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include "core/mail/mail_hosts.h"
#include "core/services/global_encoders.h"
#include "core/services/installation_settings.h"
#include "core/session/global_c.h"
#include "platform/net/http_client.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

// A value placed between single quotes: backslash and single quote escaped.
QString q(const QString& value)
{
    QString s = value;
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return s;
}

}  // namespace

QString MailRelay::TextoSolicitudRelay(const QString& vto, const QString& vsubject, const QString& vbody,
                                       const std::vector<Adjunto>& adjuntos)
{
    QStringList objetos;
    for (const Adjunto& a : adjuntos)
        objetos << QStringLiteral("{ 'fileName': '") + q(a.nombre) + QStringLiteral("', 'fileExtension': '.PDF', 'fileBase64': '") +
                       q(a.base64) + QStringLiteral("' }");
    const QString arreglo = QStringLiteral(" [ ") + objetos.join(QLatin1Char(',')) + QStringLiteral(" ] ");

    // lines end in CR LF; a bare LF (texts typed on this platform) is a line end as well
    QString cuerpo = vbody;
    cuerpo.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    cuerpo.replace(QLatin1Char('\n'), QLatin1String("<br>"));

    return QStringLiteral("{'from': '','to': '") + q(vto) + QStringLiteral("', 'subject': '") + q(vsubject) +
           QStringLiteral("', 'body': ") + QStringLiteral("'") + q(cuerpo) + QStringLiteral("','attachmentQOR': ") +
           arreglo + QStringLiteral(", ") + QStringLiteral("'attachmentName': '") + q(vsubject) +
           QStringLiteral("','displayName': '', 'typeOriginEmail': 'NOT',") +
           QStringLiteral(" 'bcc': false, 'forward': true}");
}

bool MailRelay::EnviaEmail(const QString& vto, const QString& vsubject, const QString& vbody,
                           const QString& varchivo1, const QString& varchivo2, const QString& varchivo3,
                           const QString& varchivo4, const QString& varchivo5, const QString& varchivo6,
                           const QString& varchivo7, const QString& varchivo8, const QString& varchivo9,
                           const QString& varchivo10)
{
    const auto falla = [] {
        ui::dialogs().error(QStringLiteral("Inconvenientes al conectar con la API !!!"));
        return false;
    };
    const std::optional<HostPort> servidor = parseHostPort(installationSetting(kClaveServidorRelay, {}), 443);
    if (!servidor) return falla();

    std::vector<Adjunto> adjuntos;
    for (const QString* ruta : {&varchivo1, &varchivo2, &varchivo3, &varchivo4, &varchivo5, &varchivo6, &varchivo7,
                                &varchivo8, &varchivo9, &varchivo10})
        if (!ruta->isEmpty()) adjuntos.push_back({QFileInfo(*ruta).fileName(), GlobalEncoders::PDFToBase64(*ruta)});

    net::HttpRequest r;
    r.method = "POST";
    r.url.setScheme(QStringLiteral("https"));
    r.url.setHost(servidor->host);
    r.url.setPort(servidor->port);
    r.url.setPath(QStringLiteral("/Mail/SendMail"));
    r.headers = {{"Content-Type", "application/json"}};
    r.body = TextoSolicitudRelay(vto, vsubject, vbody, adjuntos).toUtf8();
    r.limits.connectTimeout = GlobalC().esperaRelay;
    r.limits.idleTimeout = GlobalC().esperaRelay;
    // the window keeps painting while the relay works; the user's input waits
    r.limits.whileWaiting = [] {
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };

    const net::HttpResponse respuesta = net::sendHttp(r);
    if (!respuesta.answered()) return falla();
    if (!respuesta.success()) return false;

    QString texto = QString::fromUtf8(respuesta.body);
    if (!texto.trimmed().isEmpty()) {
        texto.remove(QLatin1Char('\r'));
        texto.remove(QLatin1Char('\n'));
    }
    return texto == kRespuestaEnviado;
}

}  // namespace qor
