#include "core/mail/mass_mail.h"

#include <QFile>
#include <QHash>

#include "core/lib/lib.h"
#include "core/mail/mail_relay.h"
#include "core/mail/mass_mail_report.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

struct PaginasTercero {
    int primera = 0;
    int cuantas = 0;
};

// Letters follow one another in the query's order.
QHash<QString, PaginasTercero> paginasDeCartas(ReporteCorreoMasivo& reporte)
{
    QHash<QString, PaginasTercero> mapa;
    int siguiente = 1;
    for (const auto& [nit, cant] : reporte.lineasCartas()) {
        const int n = CorreoMasivo::paginasCarta(cant);
        mapa.insert(nit.trimmed().toUpper(), {siguiente, n});
        siguiente += n;
    }
    return mapa;
}

bool ubicar(data::RecordSource& datos, const QString& nit)
{
    for (datos.first(); !datos.eof(); datos.next())
        if (datos.value(QStringLiteral("NITTRI")).asString().trimmed().compare(nit, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

namespace CorreoMasivo {

QString titulo(int vInfGen)
{
    switch (vInfGen) {
    case 0:
    case 4:
        return QStringLiteral("Certificado de Retención en la Fuente");
    case 1:
        return QStringLiteral("Certificado de Retención ICA");
    case 2:
        return QStringLiteral("Certificado de Retención I.V.A");
    case 3:
        return QStringLiteral("Certificado de Retención CREE");
    case 5:
        return QStringLiteral("Carta de Cobro");
    case 6:
        return QStringLiteral("Certificado de Aportes");
    default:
        return {};
    }
}

std::vector<TerceroCorreo> terceros(data::RecordSource& datos)
{
    std::vector<TerceroCorreo> lista;
    QString anterior;
    bool primero = true;
    for (datos.first(); !datos.eof(); datos.next()) {
        const QString nit = datos.value(QStringLiteral("NITTRI")).asString();
        if (!primero && nit == anterior) continue;
        primero = false;
        anterior = nit;
        lista.push_back({nit, datos.value(QStringLiteral("NOMBRE")).asString(),
                         datos.value(QStringLiteral("EMAIL")).asString()});
    }
    return lista;
}

QString linea(const TerceroCorreo& t)
{
    return t.nittri.leftJustified(16, QLatin1Char(' ')) + t.nombre.left(32).leftJustified(45, QLatin1Char(' ')) +
           t.email.left(32).leftJustified(32, QLatin1Char(' '));
}

FinCorreoMasivo ejecutar(const PedidoCorreoMasivo& pedido)
{
    TGlobalC& g = GlobalC();
    ui::ProgressReporter& progreso = ui::progress();
    g.gerror = false;
    if (!WarningsFile::CrearErroresLog()) return FinCorreoMasivo::NoIniciado;
    progreso.show(QStringLiteral("Actualizando Terceros"));
    progreso.setItem(QStringLiteral("Un momento por favor"));

    if (pedido.guardar)
        ui::dialogs().warning(QStringLiteral("Tienen la ocpión de Guardar. Recuerde que este proceso no envia por correo "));
    std::vector<std::pair<int, QString>> tomadas;  // line number from 1, third party
    for (size_t i = 0; i < pedido.lineas.size(); ++i)
        if (pedido.guardar || pedido.lineas[i].marcada)
            tomadas.emplace_back(static_cast<int>(i) + 1, pedido.lineas[i].texto.section(QLatin1Char(' '), 0, 0));
    if (tomadas.empty()) {
        ui::dialogs().warning(QStringLiteral("No selecciono ningun Tercero para enviar correo"));
        progreso.close();
        g.gFlogAdvertencias.close();
        return FinCorreoMasivo::SinSeleccion;
    }

    std::unique_ptr<ReporteCorreoMasivo> reporte = prepararReporteCorreoMasivo(pedido.vInfGen, pedido.vnomrep);
    if (!reporte || !pedido.datos) {
        progreso.close();
        g.gFlogAdvertencias.close();
        ui::dialogs().error(QStringLiteral("No se pudo preparar el reporte de ") + titulo(pedido.vInfGen));
        return FinCorreoMasivo::NoIniciado;
    }
    progreso.setMessage(pedido.guardar ? QStringLiteral("Guardando Certificados") : QStringLiteral("Enviando Correos"));
    progreso.setMaximum(static_cast<int>(tomadas.size()));
    const bool carta = pedido.vInfGen == 5;
    const QHash<QString, PaginasTercero> cartas = carta ? paginasDeCartas(*reporte) : QHash<QString, PaginasTercero>();
    const QString cuerpo =
        pedido.guardar ? QString() : SettingsStore::LeeVar(QStringLiteral("GCUERPOMAIL") + g.gnomusuario);

    int generados = 0;
    int noGenerados = 0;
    int posicion = 0;
    for (const auto& [numero, tercero] : tomadas) {
        progreso.setPosition(++posicion);
        progreso.setItem(tercero);
        const bool hallado = ubicar(*pedido.datos, tercero);
        const QString nit = hallado ? pedido.datos->value(QStringLiteral("NITTRI")).asString().trimmed() : tercero;
        const QString email = hallado ? pedido.datos->value(QStringLiteral("EMAIL")).asString().trimmed() : QString();
        const QString pdf = pedido.carpeta + nit + QStringLiteral(".PDF");

        std::vector<int> paginas;
        if (carta) {
            const PaginasTercero p = cartas.value(nit.toUpper());
            for (int i = 0; i < p.cuantas; ++i) paginas.push_back(p.primera + i);
        } else {
            paginas.push_back(numero);
        }
        bool exportado = false;
        if (hallado && !paginas.empty()) {
            try {
                exportado = reporte->exportarPdf(paginas, pdf);
            } catch (const std::exception&) {
                exportado = false;
            }
        }
        if (!exportado) {
            WarningsFile::EscribirAdvertencia(QStringLiteral(" Problemas al generar pdf del tercero: ") + nit);
            ++noGenerados;
            continue;
        }
        ++generados;
        if (pedido.guardar) continue;
        if (!MailRelay::EnviaEmail(email, pedido.asunto.trimmed(), cuerpo, pdf)) {
            WarningsFile::EscribirAdvertencia(QStringLiteral(" Tercero ") + nit +
                                              QStringLiteral(", no se envio correo por Problemas de Conexion"));
        }
        QFile::remove(pdf);
    }

    progreso.close();
    if (pedido.guardar)
        ui::dialogs().information(QStringLiteral("Documentos generados ") + QString::number(generados) +
                                  QStringLiteral(" Documentos no generados ") + QString::number(noGenerados));
    else
        ui::dialogs().information(QStringLiteral("Proceso de Enviar Correo a Finalizado"));
    WarningsFile::CerrarErroresLog(QStringLiteral("Se Produjeron Advertencias al Enviar Correos."));
    return FinCorreoMasivo::Terminado;
}

}  // namespace CorreoMasivo

}  // namespace qor
