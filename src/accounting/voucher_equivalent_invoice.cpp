// The equivalent invoices of a posted voucher's simplified-regime third parties (one per
// third party with VAT-withholding lines, numbered from GCONSFACTEQ, the first number kept in
// MOVI.NROFACTEQ) and the voucher as a PDF handed to the mail dialog.

#include <QScopeGuard>

#include "accounting/voucher_print_sources.h"
#include "accounting/voucher_printing.h"
#include "core/lib/lib.h"
#include "core/print/report_loading.h"
#include "core/print/text_printing.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

void ImpresionComprobante::impFactEquivalente(const QString& movidTexto)
{
    if (movidTexto.trimmed().isEmpty()) return;
    EstadoImpresion& e = estado;
    e.vconsecutivo.clear();
    const int movid = movidTexto.trimmed().toInt();
    const std::optional<CabeceraComprobante> cab = DatosImpresionComprobante::cabecera(movid);
    if (!cab || !cab->asentado) {
        ui::dialogs().warning(QStringLiteral("Comprobante no Asentado"));
        return;
    }
    e.cabecera = *cab;
    actual_ = std::make_unique<Impresion>();
    Impresion& i = *actual_;
    i.terceros.abrir(DatosImpresionComprobante::tercerosRegimenSimplificado(movid, true));
    db::Query& t = *i.terceros.q;
    if (t.eof()) {
        ui::dialogs().warning(QStringLiteral("En el Comprobante no existe terceros del Régimen Simplificado"));
        return;
    }
    const bool nuevo = cab->nrofacteq.isEmpty();
    QString propuesto = cab->nrofacteq;
    if (nuevo) {
        const QString ultimo = SettingsStore::LeeVar(QStringLiteral("GCONSFACTEQ")).trimmed();
        propuesto = ultimo.isEmpty() ? QStringLiteral("000000000001") : DocumentNumbering::Consecutivo(ultimo);
    }
    const QString respuesta = ui::dialogs()
                                  .input(QStringLiteral("Consecutivo de Factura Equivalente "),
                                         QStringLiteral("ingrese el numero del consecutivo"), propuesto)
                                  .value_or(QString())
                                  .trimmed();
    if (respuesta.isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Debe Digitar el Número de la Factura Equivalente"));
        return;
    }
    QString numero = respuesta;
    int impresas = 0, contador = 0;
    for (t.first(); !t.eof(); t.next()) {
        ++contador;
        i.principal.abrir(DatosImpresionComprobante::facturaEquivalente(movid, t.field(QStringLiteral("TERID")).asInteger()));
        if (i.principal.q->eof()) continue;
        if (contador > 1) numero = DocumentNumbering::Consecutivo(numero);
        e.vconsecutivo = numero;
        e.principal = i.principal.fuente();
        e.terceros = i.terceros.fuente();
        const QString ruta = ReportLoading::BuscarReporte(QStringLiteral("RepC_FacEquiv.fr3"), QStringLiteral(" "));
        reporte_ = std::make_unique<report::Report>();
        try {
            reporte_->loadFromFile(ruta);
            reporte_->setDataset(QStringLiteral("Datos"), e.principal);
            auto valores = std::make_shared<ValoresComprobante>(e);
            reporte_->setValueCallback([valores](const QString& n) { return valores->valor(n, true); });
            reporte_->showPreview();
            ++impresas;
        } catch (const report::ReportError& err) {
            ui::dialogs().error(err.text());
            break;
        }
    }
    if (impresas == 0) return;
    try {
        // the voucher's number and the last one used, together
        db::UnitOfWork u(DatosCAux().IBCBDActual, QStringLiteral("FACTEQUIV"));
        db::Query q(DatosCAux().IBCBDActual, QStringLiteral("UPDATE MOVI SET NROFACTEQ = :N WHERE MOVID = :ID"),
                    &u.transaction());
        q.bind(QStringLiteral("N"), respuesta).bind(QStringLiteral("ID"), movid);
        if (!Lib().ExecSQLConReintentos(q, 10) ||
            (nuevo && !SettingsStore::GrabaVarEn(u.transaction(), QStringLiteral("GCONSFACTEQ"), numero)))
            throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro; no se pudo grabar el número de la "
                                             "Factura Equivalente."));
        u.commit();
    } catch (const db::DbError& err) {
        ui::dialogs().warning(err.text());
        return;
    }
    AuditLog::AddLog(QStringLiteral("1"), QStringLiteral("Imprimir factura equivalente de Contabilidad") + cab->codcomp +
                                              cab->codprefijo + cab->numero);
}

QString ImpresionComprobante::enviarCorreo(const QString& movidTexto)
{
    if (movidTexto.trimmed().isEmpty()) return {};
    EstadoImpresion& e = estado;
    e.vcomprobantemail = true;
    const auto fin = qScopeGuard([&e] { e.vcomprobantemail = false; });
    TGlobalC& g = GlobalC();
    g.gmodoimp = 1;
    g.gmodoimp2 = 1;
    e.gmosrango = QStringLiteral("N");
    const std::optional<CabeceraComprobante> cab = DatosImpresionComprobante::cabecera(movidTexto.trimmed().toInt());
    const QString carpeta = TextPrinting::carpetaUsuario();
    const QString prefijoNumero = cab ? cab->codprefijo + cab->numero : QString();
    try {
        reporte_.reset();
        ImprimirComp(movidTexto);
        if (!reporte_ || !cab || !cab->asentado) return {};
        const QString nombre = QStringLiteral("COMPROBANTE DE CONTABILIDAD-") + prefijoNumero + QStringLiteral(".PDF");
        reporte_->exportPdf(carpeta + nombre);
        mostrarDialogoCorreo({.titulo = nombre,
                              .asunto = nombre,
                              .cuerpo = SettingsStore::LeeVar(QStringLiteral("GCUERPOMAIL") + g.gnomusuario),
                              .adjunto = carpeta + nombre});
        return carpeta + nombre;
    } catch (const std::exception&) {
        ui::dialogs().warning(QStringLiteral("Problemas al Generar Archivo a Enviar: ") + carpeta +
                              QStringLiteral("COMPROBANTE DE CONTABILIDAD  -") + prefijoNumero + QStringLiteral(".PDF"));
        return {};
    }
}

}  // namespace qor
