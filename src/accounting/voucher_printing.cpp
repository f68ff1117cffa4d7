#include "accounting/voucher_printing.h"

#include <QFile>
#include <utility>
#include <vector>

#include "accounting/voucher_print_positions.h"
#include "accounting/voucher_print_sources.h"
#include "accounting/voucher_text_formats.h"
#include "core/lib/lib.h"
#include "core/print/report_loading.h"
#include "core/print/text_printing.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/unit_of_work.h"
#include "platform/print/raw_spooler.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

DialogoCheque& dialogoCheque()
{
    static DialogoCheque d;
    return d;
}

DialogoCorreo& dialogoCorreo()
{
    static DialogoCorreo d;
    return d;
}

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

QString ajuste(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed();
}

bool si(const char* clave)
{
    return ajuste(clave) == QLatin1String("S");
}

// The kind's name, the start of the title of a ".frf" report.
QString nombreTipo(TipoImpresion t)
{
    switch (t) {
    case TipoImpresion::Comprobante: return QStringLiteral("Comprobante de Contabilidad");
    case TipoImpresion::Nota: return QStringLiteral("Nota de Contabilidad");
    case TipoImpresion::Egreso: return QStringLiteral("Comprobante de Egreso");
    case TipoImpresion::Recibo: return QStringLiteral("Recibo de Caja");
    case TipoImpresion::NotasInternas: return QStringLiteral("Nota de Interna de Contabilidad");
    case TipoImpresion::Ninguno: break;
    }
    return {};
}

const QString kNoAsentado = QStringLiteral("Comprobante No Asentado. No se puede Imprimir!!!");

}  // namespace

DialogoCheque setDialogoCheque(DialogoCheque dialogo)
{
    return std::exchange(dialogoCheque(), std::move(dialogo));
}

void mostrarDialogoCheque(DatosCheque& d)
{
    if (dialogoCheque()) dialogoCheque()(d);
}

DialogoCorreo setDialogoCorreo(DialogoCorreo dialogo)
{
    return std::exchange(dialogoCorreo(), std::move(dialogo));
}

bool hayDialogoCorreo()
{
    return bool(dialogoCorreo());
}

void mostrarDialogoCorreo(const CorreoComprobante& c)
{
    if (dialogoCorreo()) dialogoCorreo()(c);
}

ImpresionComprobante::ImpresionComprobante() = default;
ImpresionComprobante::~ImpresionComprobante() = default;

void ImpresionComprobante::ImprimirComp(const QString& movidTexto, const QDate& fechaPantalla)
{
    EstadoImpresion& e = estado;
    e.gimppagecomp = false;
    const int movid = movidTexto.trimmed().toInt();
    const std::optional<CabeceraComprobante> cab = DatosImpresionComprobante::cabecera(movid);
    if (!cab || !cab->asentado) {
        ui::dialogs().warning(kNoAsentado);
        return;
    }
    const int modo = GlobalC().gmodoimp;
    if (modo <= 0 || modo > 5) return;
    e.tipo = TipoImpresion(modo);
    e.cabecera = *cab;

    actual_ = std::make_unique<Impresion>();
    Impresion& i = *actual_;
    i.principal.abrir(DatosImpresionComprobante::principal(movid, e.tipo));
    i.niif.abrir(DatosImpresionComprobante::niif(movid));
    e.gtotalniif = DatosImpresionComprobante::totalNiif(movid);
    e.gvalrecibo = DatosImpresionComprobante::valorRecibo(movid, cab->totdb);
    e.gvalce = DatosImpresionComprobante::valorEgreso(movid);
    e.principal = i.principal.fuente();
    e.niif = i.niif.fuente();
    e.lineas = e.caja = e.banco = e.terceros = nullptr;

    bool impreso = false;
    QString auditoria;
    switch (e.tipo) {
    case TipoImpresion::Comprobante:
    case TipoImpresion::Nota:
        impreso = imprimirComprobante(i);
        auditoria = e.tipo == TipoImpresion::Comprobante ? QStringLiteral("Imprimir Comprobante de Contabilidad ")
                                                         : QStringLiteral("Imprimir Nota de Contabilidad ");
        // the character printer writes no row, nor does the voucher only loaded for e-mail
        if (GlobalC().gmodoimp2 == 2 || e.vcomprobantemail) return;
        break;
    case TipoImpresion::Egreso:
        impreso = imprimirEgreso(i, fechaPantalla);
        auditoria = QStringLiteral("Imprimir Comprobante de Egreso ");
        break;
    case TipoImpresion::Recibo:
        impreso = imprimirRecibo(i, fechaPantalla);
        auditoria = QStringLiteral("Imprimir Recibo de Caja ");
        break;
    case TipoImpresion::NotasInternas:
        impreso = imprimirNotasInternas(i);
        auditoria = QStringLiteral("Imprimir Notas de Internas de Contabilidad ");
        break;
    case TipoImpresion::Ninguno: return;
    }
    if (impreso)
        AuditLog::AddLog(QStringLiteral("1"), auditoria + cab->codcomp + QLatin1Char(' ') + cab->codprefijo +
                                                  QLatin1Char(' ') + cab->numero);
}

bool ImpresionComprobante::salida(Impresion& i, const QString& layout, const QString& prefijoPdf, bool texto,
                                  bool condensado)
{
    EstadoImpresion& e = estado;
    const bool fr3 = layout.endsWith(QLatin1String(".fr3"), Qt::CaseInsensitive);
    // a layout of the program's own names ends its message with a blank; a bank's with its name
    const bool nombreFijo = !layout.contains(QLatin1String("/")) && layout.startsWith(QLatin1String("Rep"));
    const QString ruta = ReportLoading::BuscarReporte(layout, nombreFijo ? QStringLiteral(" ") : QString());
    reporte_ = std::make_unique<report::Report>();
    report::Report& rep = *reporte_;
    try {
        rep.loadFromFile(ruta);
    } catch (const report::ReportError& err) {
        ui::dialogs().error(err.text());
        return false;
    }
    if (!fr3) rep.setTitle(nombreTipo(e.tipo) + QStringLiteral(". ") + layout);
    for (const auto& [nombre, fuente] : i.enlaces) rep.setDataset(nombre, fuente);
    i.enlaces.clear();
    auto valores = std::make_shared<ValoresComprobante>(e);
    rep.setValueCallback([valores, fr3](const QString& n) { return valores->valor(n, fr3); });
    rep.setBeforePrint([valores, fr3](report::PrintEvent& ev) { valores->antesDeImprimir(ev, fr3); });
    if (e.vcomprobantemail) return true;  // the e-mail exports it

    const TGlobalC& g = GlobalC();
    try {
        if (texto) {
            const QString archivo = TextPrinting::carpetaUsuario() + QStringLiteral("REPC.tmp");
            rep.exportText(archivo, {.pageBreaks = true});
            if (condensado) {
                QFile c(QStringLiteral("condensado.txt"));
                if (c.open(QIODevice::ReadOnly)) print::sendRaw(g.gptotexto, QStringLiteral("condensado.txt"), c.readAll());
            }
            QFile f(archivo);
            if (!f.open(QIODevice::ReadOnly) || !print::sendRaw(g.gptotexto, QStringLiteral("REPC.tmp"), f.readAll())) {
                ui::dialogs().warning(QStringLiteral("No se pudo enviar el reporte a la impresora ") + g.gptotexto);
                return false;
            }
            return true;
        }
        if (fr3 && si("GENVIACOMPPDF") && e.gmosrango == QLatin1String("S")) {
            QString nombre = e.cabecera.codprefijo + e.cabecera.numero;
            if (!si("GENVIAPDFPREF")) nombre = prefijoPdf + nombre;
            if (e.tipo == TipoImpresion::NotasInternas && e.terceros)
                nombre += QLatin1Char('-') + e.terceros->value(QStringLiteral("NRONOTA")).asString().trimmed();
            rep.exportPdf(TextPrinting::carpetaUsuario() + nombre + QStringLiteral(".PDF"));
        } else if (e.gmosrango == QLatin1String("N")) {
            rep.showPreview();
        } else {
            return rep.print();
        }
    } catch (const report::ReportError& err) {
        ui::dialogs().error(err.text());
        return false;
    }
    return true;
}

bool ImpresionComprobante::imprimirComprobante(Impresion& i)
{
    EstadoImpresion& e = estado;
    const bool comprobante = e.tipo == TipoImpresion::Comprobante;
    if (GlobalC().gmodoimp2 == 2 && !e.vcomprobantemail)
        return comprobante ? FormatosTextoComprobante::ComprobanteTexto(*e.principal)
                           : FormatosTextoComprobante::NotaContaTexto(*e.principal);
    const QString base = comprobante ? QStringLiteral("RepC_CompCon") : QStringLiteral("RepC_NotaCon");
    if (si("GFORMATOCOMFR3") || (comprobante && e.vcomprobantemail)) {
        i.enlaces = {{QStringLiteral("Datos"), e.principal}};
        if (comprobante) i.enlaces.push_back({QStringLiteral("CompNiif"), e.niif});
        return salida(i, base + QStringLiteral(".fr3"),
                      comprobante ? QStringLiteral("COMPROBANTE -") : QStringLiteral("NOTA DE CONTABILIDAD -"));
    }
    i.enlaces = {{QStringLiteral("frDBDataSet1"), e.principal}};
    if (comprobante) i.enlaces.push_back({QStringLiteral("frDBDataSet4"), e.niif});
    return salida(i, base + QStringLiteral(".frf"), {});
}

bool ImpresionComprobante::imprimirEgreso(Impresion& i, const QDate& fechaPantalla)
{
    EstadoImpresion& e = estado;
    if (!ReporteCompEgre(i, fechaPantalla)) return false;
    const int antes = e.vtipoegr;
    if (e.vtipoegr > 3) e.vtipoegr = (e.vtipoegr == 4 || e.vtipoegr == 6 || e.vtipoegr == 7) ? 3 : 4;
    if (e.vtipoegr == 1 || e.vtipoegr == 3)
        if (auto v = DatosImpresionComprobante::primerCreditoBanco(e.cabecera.movid, e.gbanpucid)) e.gvalce = *v;
    i.filaBanco.abrir(DatosImpresionComprobante::filaBanco());
    data::RecordSource* fila = i.filaBanco.fuente();
    const QString prefijo = QStringLiteral("COMPROBANTE DE EGRESO -");
    const bool fr3 = si("GFORMATOCOMFR3");
    if (e.gimpsolocheque) {
        const bool chequeFr3 = si("GCE_IMPCHEQUEFR3");
        i.enlaces = {{chequeFr3 ? QStringLiteral("Datos") : QStringLiteral("frDBDataSet1"), fila}};
        return salida(i, chequeFr3 ? QStringLiteral("RepT_CompCheque.fr3") : QStringLiteral("RepT_CompCheque.frf"), prefijo);
    }
    switch (e.vtipoegr) {
    case 1:
        if (fr3) {
            i.enlaces = {{QStringLiteral("Datos"), e.principal}};
            return salida(i, QStringLiteral("RepT_CompEgr.fr3"), prefijo);
        }
        i.enlaces = {{QStringLiteral("frDBDataSet1"), fila}, {QStringLiteral("frDBDataSet4"), e.principal}};
        return salida(i, QStringLiteral("RepT_CompEgr.frf"), {});
    case 2:
        i.enlaces = {{QStringLiteral("frDBDataSet1"), e.principal}};
        return salida(i, QStringLiteral("RepT_CompEgrEstandTXT.frf"), {}, true);
    case 3: {
        const bool rutaFr3 = fr3 || antes == 7;
        QString layout = rutaFr3 ? QStringLiteral("RepC_CompEgrEstand.fr3") : QStringLiteral("RepC_CompEgrEstand.frf");
        if (e.gimpsinanexo && !e.gimpsincheque && !e.gbancochequeid.isEmpty()) {
            db::Query q(empresa(), QStringLiteral("SELECT REPCHEQUE FROM BANCO WHERE BCOID = :ID"));
            q.bind(QStringLiteral("ID"), e.gbancochequeid.toInt()).open();
            const QString propio = q.field(0).asString().trimmed();
            if (!propio.isEmpty()) {
                const QString ext = propio.section(QLatin1Char('.'), 1, 1).left(3).toUpper();
                if (rutaFr3 && ext == QLatin1String("FRF")) {
                    ui::dialogs().warning(QStringLiteral("El Formato de Impresión parametrizado es Estandar Grafica 2, pero "
                                                         "se ha parametrizado en el Banco un reporte FRF"));
                    return false;
                }
                if (!rutaFr3 && ext == QLatin1String("FR3")) {
                    ui::dialogs().warning(QStringLiteral("El Formato de Impresión parametrizado es Estandar Grafica, pero "
                                                         "se ha parametrizado en el Banco un reporte FR3"));
                    return false;
                }
                layout = propio;
            }
        }
        i.enlaces = {{rutaFr3 ? QStringLiteral("Datos") : QStringLiteral("frDBDataSet1"), e.principal}};
        return salida(i, layout, QStringLiteral("COMPROBANTE -"));
    }
    case 4: {
        TGlobalC& g = GlobalC();
        g.gFsPar1 = QString::number(e.cabecera.movid);
        const QString script = ajuste("GTIPOCOMEGRPER");
        if (ScriptEvents::EjecutarEvento(script)) return true;
        ui::dialogs().warning(QStringLiteral("No se ejecutó el comprobante de egreso personalizado: ") + script);
        return false;
    }
    default: return false;
    }
}

bool ImpresionComprobante::imprimirRecibo(Impresion& i, const QDate& fechaPantalla)
{
    EstadoImpresion& e = estado;
    QString formatoTexto = ajuste("GTIPORECCAJ");
    if (formatoTexto.isEmpty()) {
        formatoTexto = QStringLiteral("3");
        SettingsStore::GrabaVar(QStringLiteral("GTIPORECCAJ"), formatoTexto);
    }
    const int formato = formatoTexto.toInt();
    const int movid = e.cabecera.movid;
    i.lineas.abrir(DatosImpresionComprobante::lineasRecibo(movid));
    i.caja.abrir(DatosImpresionComprobante::cajaRecibo(movid, e.cabecera.totdb, e.vvalorpri));
    i.filaBanco.abrir(DatosImpresionComprobante::filaBanco());
    e.lineas = i.lineas.fuente();
    e.caja = i.caja.fuente();
    PosicionesImpresion::asegurarRecibo();
    e.columnas = DatosImpresionComprobante::columnasRecibo(*e.principal, formato);
    data::RecordSource* fila = i.filaBanco.fuente();
    const bool fr3 = si("GFORMATOCOMFR3");
    const QString prefijo = QStringLiteral("RECIBO DE CAJA -");
    const auto tresFuentes = [&](bool nombresFr3) {
        const QStringList n = nombresFr3 ? QStringList{QStringLiteral("Datos"), QStringLiteral("Datos1"), QStringLiteral("Datos2")}
                                         : QStringList{QStringLiteral("frDBDataSet1"), QStringLiteral("frDBDataSet2"),
                                                       QStringLiteral("frDBDataSet3")};
        i.enlaces = {{n[0], e.principal}, {n[1], e.lineas}, {n[2], e.caja}};
    };
    switch (formato) {
    case 0:
        i.enlaces = {{QStringLiteral("frDBDataSet1"), fila}};
        return salida(i, QStringLiteral("RepC_RecCajDisTexto.frf"), {}, true, true);
    case 1:
        if (!ReporteRecCaja(i, fechaPantalla)) return false;
        if (fr3) {
            i.enlaces = {{QStringLiteral("Datos"), e.principal}};
            return salida(i, QStringLiteral("RepC_RecCajDis.fr3"), prefijo);
        }
        i.enlaces = {{QStringLiteral("frDBDataSet1"), fila}, {QStringLiteral("frDBDataSet4"), e.principal}};
        return salida(i, QStringLiteral("RepC_RecCajDis.frf"), {});
    case 2:
        tresFuentes(false);
        return salida(i, QStringLiteral("RepC_RecCajTexto.frf"), {}, true, true);
    case 3: {
        const QString base = si("GSINAGRUPARRC") ? QStringLiteral("RepC_RecCaj2") : QStringLiteral("RepC_RecCaj");
        tresFuentes(fr3);
        return salida(i, base + (fr3 ? QStringLiteral(".fr3") : QStringLiteral(".frf")), prefijo);
    }
    case 4:
        if (ajuste("GTIPRCESP") == QLatin1String("2"))
            return FormatosTextoComprobante::ImpRCEspec2(*e.principal, e.gvalrecibo);
        ui::dialogs().warning(QStringLiteral("Número de Formato específico no Existe."));
        return false;
    default: return false;
    }
}

bool ImpresionComprobante::imprimirNotasInternas(Impresion& i)
{
    EstadoImpresion& e = estado;
    const int movid = e.cabecera.movid;
    if (e.cabecera.codcomp.isEmpty()) return false;
    i.terceros.abrir(DatosImpresionComprobante::tercerosRegimenSimplificado(movid, false));
    db::Query& t = *i.terceros.q;
    if (t.eof()) {
        ui::dialogs().warning(QStringLiteral("En el Comprobante no existe terceros del Régimen Simplificado"));
        return false;
    }
    e.gvariosprov = true;
    std::vector<int> terids;
    for (t.first(); !t.eof(); t.next()) {
        const int terid = t.field(QStringLiteral("TERID")).asInteger();
        terids.push_back(terid);
        if (t.field(QStringLiteral("NRONOTA")).asString().trimmed() != QLatin1String("0000000000")) continue;
        // a new note number and its row, stored together
        const QString numero = DocumentNumbering::Consecutivo(ajuste("GNRONOTAINT"));
        db::Query existe(empresa(), QStringLiteral("SELECT COUNT(*) FROM MOVINOTA WHERE NRONOTA = :N"));
        if (existe.bind(QStringLiteral("N"), numero).open().field(0).asInteger() > 0) {
            ui::dialogs().warning(QStringLiteral("Ya Existe el próximo consecutivo: ") + numero + QLatin1Char('\n') +
                                  QStringLiteral("Debe Configurar el Consecutivo Actual de las Notas Internas"));
            return false;
        }
        try {
            db::UnitOfWork u(empresa(), QStringLiteral("NOTAINTERNA"));
            if (!SettingsStore::GrabaVarEn(u.transaction(), QStringLiteral("GNRONOTAINT"), numero))
                throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el consecutivo de las Notas Internas"));
            db::Query ins(empresa(), QStringLiteral("INSERT INTO MOVINOTA (NRONOTA, TERID, MOVID) VALUES (:N, :T, :M)"),
                          &u.transaction());
            ins.bind(QStringLiteral("N"), numero).bind(QStringLiteral("T"), terid).bind(QStringLiteral("M"), movid);
            if (!Lib().ExecSQLConReintentos(ins, 10))
                throw db::DbError(QStringLiteral("Otro usuario tiene bloqueado el registro; no se pudo grabar."));
            u.commit();
        } catch (const db::DbError& err) {
            ui::dialogs().warning(err.text());
            return false;
        }
    }
    // one note per third party, each with its own row and number
    const bool fr3 = si("GFORMATOCOMFR3");
    bool alguno = false;
    for (int terid : terids) {
        i.terceros.abrir(DatosImpresionComprobante::tercerosRegimenSimplificado(movid, false, terid));
        e.terceros = i.terceros.fuente();
        if (fr3)
            i.enlaces = {{QStringLiteral("Datos"), e.principal}, {QStringLiteral("Datos1"), e.terceros}};
        else
            i.enlaces = {{QStringLiteral("frDBDataSet1"), e.principal}};
        if (salida(i, fr3 ? QStringLiteral("RepC_NotaInterna.fr3") : QStringLiteral("RepC_NotaInterna.frf"),
                   QStringLiteral("NOTA INTERNA -")))
            alguno = true;
    }
    return alguno;
}

}  // namespace qor
