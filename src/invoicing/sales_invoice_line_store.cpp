#include "invoicing/sales_invoice_line_store.h"

#include <cmath>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/document_numbering.h"
#include "core/services/document_totals.h"
#include "core/services/owning_screen.h"
#include "core/services/record_writer.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/sales_invoice_line_seams.h"
#include "invoicing/sales_dataset_helpers.h"
#include "invoicing/sales_invoice_datasets.h"
#include "invoicing/sales_invoice_line_rules.h"
#include "invoicing/sales_unit.h"
#include "platform/data/abort.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/text/display_format.h"
#include "platform/ui/dialog_service.h"

namespace qor::ventas {

using data::Dataset;

namespace {

constexpr int kIntentos = 10;

db::Connection& empresa()
{
    return DatosF().BDActual();
}

double numero(const db::Value& v)
{
    return v.isNull() ? 0 : v.asFloat();
}

db::Value opcional(const std::optional<qint64>& v)
{
    return v ? db::Value(*v) : db::Value();
}

void ejecutar(db::Query& q)
{
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// The invoice as the storing names it, as it is stored (its prefix and number before the
// prefix question).
struct Factura {
    qint64 kardexId = 0;
    QString codcomp, prefijo, numero;
    double retfte = 0, retiva = 0, retica = 0, retcree = 0;
};

Factura factura(qint64 kardexId)
{
    Factura f;
    f.kardexId = kardexId;
    db::Query q(empresa(), QStringLiteral("SELECT CODCOMP, CODPREFIJO, NUMERO, RETFTE, RETIVA, RETICA, RETCREE FROM KARDEX "
                                          "WHERE KARDEXID = :K"));
    q.bind(QStringLiteral("K"), kardexId).open();
    if (q.isEmpty()) return f;
    f.codcomp = q.field(0).asString().trimmed();
    f.prefijo = q.field(1).asString().trimmed();
    f.numero = q.field(2).asString().trimmed();
    f.retfte = numero(q.field(3));
    f.retiva = numero(q.field(4));
    f.retica = numero(q.field(5));
    f.retcree = numero(q.field(6));
    return f;
}

qint64 llaveDe(Dataset& ds, const char* campo)
{
    const db::Value v = ds.field(QString::fromLatin1(campo)).value();
    return v.isNull() ? 0 : v.asLargeInt();
}

void totales(const Factura& f)
{
    DocumentTotals::CalcularTotKdx(QString::number(f.kardexId), f.codcomp, f.retfte, f.retiva, f.retica, f.retcree);
}

QString enVenta(const QString& cantidad, const Factura& f)
{
    return QStringLiteral(" Cant. ") + cantidad + QStringLiteral(" en Venta No. ") + f.prefijo + QLatin1Char(' ') + f.numero;
}

bool perecederoConCambio()
{
    const EstadoLineaVenta& e = estadoLineaVenta();
    return GlobalF().gManArtPerecedero && !e.gdev_prcedero.isEmpty() && !e.gmot_prcedero.isEmpty();
}

// Step 30: the companion row of the line (order, remission, serials or batch, exchange); the
// audit line it earns, empty when none.
QString guardarCompanero(db::Transaction& tr, qint64 llave, const LineaValidada& v, const QString& cantidad,
                         const Factura& f)
{
    db::Query existe(empresa(), QStringLiteral("SELECT SERIALES FROM DEKARDEXSELF WHERE DEKARDEXID = :ID"), &tr);
    existe.bind(QStringLiteral("ID"), llave).open();
    const bool cambio = perecederoConCambio();
    const QString extra = cambio ? QStringLiteral(", MATID = :MAT, MOTIVODEVID = :MOT") : QString();
    QString sql;
    QString linea;
    if (!existe.isEmpty()) {
        const QString anterior = existe.field(0).asString();
        sql = QStringLiteral("UPDATE DEKARDEXSELF SET PEDIDOID = :PED, REMISIONID = :REM, SERIALES = :SER, "
                             "FECVENLOTE = :FEC%1 WHERE DEKARDEXID = :ID")
                  .arg(extra);
        if (!v.seriales.trimmed().isEmpty())
            linea = QStringLiteral("Editar Lote/Serial ") + anterior + QStringLiteral(" a Lote/Serial ") + v.seriales +
                    QStringLiteral(" del Artículo ") + v.codigo + enVenta(cantidad, f);
    } else {
        if (!v.pedidoId && !v.remisionId && v.seriales.isEmpty() && !GlobalF().gManArtPerecedero) return {};
        sql = cambio ? QStringLiteral("INSERT INTO DEKARDEXSELF (DEKARDEXID, PEDIDOID, REMISIONID, SERIALES, FECVENLOTE, "
                                      "MATID, MOTIVODEVID) VALUES (:ID, :PED, :REM, :SER, :FEC, :MAT, :MOT)")
                     : QStringLiteral("INSERT INTO DEKARDEXSELF (DEKARDEXID, PEDIDOID, REMISIONID, SERIALES, FECVENLOTE) "
                                      "VALUES (:ID, :PED, :REM, :SER, :FEC)");
        linea = QStringLiteral("Insertar Lote/Serial ") + v.seriales + QStringLiteral(" del Artículo ") + v.codigo +
                enVenta(cantidad, f);
    }
    db::Query q(empresa(), sql, &tr);
    q.bind(QStringLiteral("ID"), llave)
        .bind(QStringLiteral("PED"), opcional(v.pedidoId))
        .bind(QStringLiteral("REM"), opcional(v.remisionId))
        .bind(QStringLiteral("SER"), v.seriales)
        .bind(QStringLiteral("FEC"), v.fecVence ? db::Value(QDateTime(*v.fecVence, QTime(0, 0))) : db::Value());
    if (cambio) {
        const EstadoLineaVenta& e = estadoLineaVenta();
        q.bind(QStringLiteral("MAT"), e.gdev_prcedero.toLongLong()).bind(QStringLiteral("MOT"), e.gmot_prcedero.toLongLong());
    }
    ejecutar(q);
    return linea;
}

// Steps 26 and 28: the components of a dynamic combo, chosen in the grid for the line.
void componentesDinamicos(db::Transaction& tr, qint64 llave, qint64 matid, const QString& codigo)
{
    if (SettingsStore::LeeVar(QStringLiteral("GMANCOMDIN")).trimmed() != QLatin1String("S")) return;
    const auto& grid = ganchosLineaVenta().componentes;
    std::vector<ComponenteCombo> filas;
    db::Query guardados(empresa(), QStringLiteral("SELECT C.MATID, M.CODIGO, M.DESCRIP, C.CANTIDAD, C.COMBOKARDEXID "
                                                  "FROM COMBOKARDEX C JOIN MATERIAL M ON M.MATID = C.MATID "
                                                  "WHERE C.DEKARDEXID = :ID ORDER BY C.COMBOKARDEXID"),
                        &tr);
    guardados.bind(QStringLiteral("ID"), llave).open();
    const bool hay = !guardados.isEmpty();
    if (!hay) {
        db::Query q(empresa(), QStringLiteral("SELECT M.MATID, M.CODIGO, M.DESCRIP, C.CANTIDAD FROM COMBOMAT C "
                                              "JOIN MATERIAL M ON M.MATID = C.MATIDHIJO WHERE C.MATID = :M "
                                              "ORDER BY C.COMBOMATID"),
                    &tr);
        q.bind(QStringLiteral("M"), matid).open();
        for (; !q.eof(); q.next())
            filas.push_back({q.field(0).asLargeInt(), q.field(1).asString().trimmed(), q.field(2).asString().trimmed(),
                             numero(q.field(3))});
    } else {
        for (; !guardados.eof(); guardados.next())
            filas.push_back({guardados.field(0).asLargeInt(), guardados.field(1).asString().trimmed(),
                             guardados.field(2).asString().trimmed(), numero(guardados.field(3)),
                             guardados.field(4).asLargeInt()});
    }
    if (filas.empty() || !grid || !grid(QStringLiteral("Combos Dinamicos Art: ") + codigo, filas)) return;
    for (const ComponenteCombo& c : filas) {
        db::Query q(empresa(),
                    hay ? QStringLiteral("UPDATE COMBOKARDEX SET CANTIDAD = :CANT WHERE COMBOKARDEXID = :ID")
                        : QStringLiteral("INSERT INTO COMBOKARDEX (MATID, DEKARDEXID, CANTIDAD) VALUES (:M, :ID, :CANT)"),
                    &tr);
        q.bind(QStringLiteral("CANT"), c.cantidad);
        if (hay) q.bind(QStringLiteral("ID"), c.combokardexid);
        else q.bind(QStringLiteral("M"), c.matid).bind(QStringLiteral("ID"), llave);
        ejecutar(q);
    }
}

// G4.1: the warehouse of a gift item with that much stock; 1 for service items; nullopt
// when no warehouse of the branch holds it.
std::optional<qint64> bodegaObsequio(qint64 matid, double cantidad, qint64 bodid)
{
    db::Query g(empresa(), QStringLiteral("SELECT G.CODIGO FROM MATERIAL M JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID "
                                          "WHERE M.MATID = :M"));
    g.bind(QStringLiteral("M"), matid).open();
    if (!g.isEmpty() && g.field(0).asString().trimmed().startsWith(QLatin1String("00."))) return 1;
    db::Query q(empresa(), QStringLiteral("SELECT FIRST 1 BODID FROM SALMATERIAL WHERE MATID = :M AND SUCID = :SUC "
                                          "AND EXISTENC >= :CANT ORDER BY CASE WHEN BODID = :B THEN 0 ELSE 1 END, BODID"));
    q.bind(QStringLiteral("M"), matid)
        .bind(QStringLiteral("SUC"), GlobalC().gsucursal)
        .bind(QStringLiteral("CANT"), cantidad)
        .bind(QStringLiteral("B"), bodid)
        .open();
    if (q.isEmpty()) return std::nullopt;
    return q.field(0).asLargeInt();
}

qint64 entero(double v)
{
    return qint64(std::llround(v));
}

// G4.3-G4.4: a gift line and, for a batch-tracked gift, the batch that covers it.
void insertarObsequio(db::Transaction& tr, qint64 kardexId, const LineaObsequio& o)
{
    db::Query q(empresa(),
                QStringLiteral("INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, CANMAT, CANLISTA, PRECIOLISTA, PRECIOVTA, "
                               "PRECIOBASE, PRECIOIVA, TIPUND, PRIORIDAD%1) VALUES (:K, :M, :B, :Q, :Q, 0, 0, 0, 0, 'D', "
                               "'7'%2) RETURNING DEKARDEXID")
                    .arg(o.esObsequio ? QStringLiteral(", ESOBSEQUIO") : QString(),
                         o.esObsequio ? QStringLiteral(", 'S'") : QString()),
                &tr);
    q.bind(QStringLiteral("K"), kardexId)
        .bind(QStringLiteral("M"), o.matid)
        .bind(QStringLiteral("B"), o.bodid)
        .bind(QStringLiteral("Q"), o.cantidad);
    ejecutar(q);
    if (!o.esObsequio) return;
    const db::Value llave = q.field(0);
    db::Query lote(empresa(), QStringLiteral("SELECT FIRST 1 S.NROSERIAL, S.FECVENCE FROM SERIAL S JOIN MATERIAL M ON "
                                             "M.MATID = S.MATID WHERE M.TIPSERIAL = 'L' AND S.MATID = :M AND S.BODID = :B "
                                             "AND S.SALDO >= :Q ORDER BY S.FECVENCE"),
                   &tr);
    lote.bind(QStringLiteral("M"), o.matid).bind(QStringLiteral("B"), o.bodid).bind(QStringLiteral("Q"), o.cantidad).open();
    if (lote.isEmpty()) return;
    db::Query self(empresa(), QStringLiteral("INSERT INTO DEKARDEXSELF (DEKARDEXID, SERIALES, FECVENLOTE) VALUES (:ID, :S, :F)"),
                   &tr);
    self.bind(QStringLiteral("ID"), llave).bind(QStringLiteral("S"), lote.field(0)).bind(QStringLiteral("F"), lote.field(1));
    ejecutar(self);
}

// U1-U2: the invoice's bases reach five UVT on a prefix that is not electronic.
bool alcanzaCincoUVT(const Factura& f, double suma)
{
    return superaCincoUVT(suma, GlobalC().gvalorUVT) && !prefijoElectronico(f.prefijo);
}

// U4: the information and the prefix dialog; true when the invoice moved to another prefix.
bool cambiarPrefijo(const Factura& f)
{
    ui::dialogs().information(QStringLiteral("El valor supera los 5 UVT, debe cambiar el prefijo"));
    const auto& dialogo = ganchosLineaVenta().prefijoFacElec;
    return dialogo && dialogo(f.kardexId);
}

void refrescarVistas(PantallaDuena* p)
{
    if (!p) return;
    p->refrescar(QStringLiteral("Act_MVentaLookup"));
    p->refrescar(QStringLiteral("Act_DVentaLookup"));
}

bool sinFactura(Dataset& enc)
{
    return !enc.active() || enc.isEmpty() || enc.field(QStringLiteral("KARDEXID")).isNull();
}

void posicionar(Dataset& enc, Dataset& ds, qint64 kardexId, qint64 llave)
{
    if (enc.active()) {
        enc.refresh();
        enc.locate(QStringLiteral("KARDEXID"), db::Value(kardexId));
    }
    if (ds.active()) {
        ds.refresh();
        ds.locate(QStringLiteral("DEKARDEXID"), db::Value(llave));
    }
}

// U5: the header read again with the screen's browse statement (gsqlbefdel); when that
// leaves the invoice out, with statement H on the invoice alone, so that the screen stays on
// the invoice whose line was saved.
void reabrirEncabezado(Dataset& enc, PantallaDuena* p, qint64 kardexId)
{
    const QString exploracion = p ? p->texto(QStringLiteral("gsqlbefdel")).trimmed() : QString();
    if (!exploracion.isEmpty()) {
        enc.close();
        enc.setSql(exploracion);
        enc.open();
    } else if (enc.active()) {
        enc.refresh();
    }
    if (sinFactura(enc) || !enc.locate(QStringLiteral("KARDEXID"), db::Value(kardexId))) abrirFactura(enc, kardexId);
}

// Steps 25 to 31: a new line stored with what goes with it, then its follow-ups.
void guardarNueva(Dataset& ds, Dataset& enc, const LineaValidada& v)
{
    PantallaDuena* p = pantallaDuena(ds);
    const Factura f = factura(llaveDe(enc, "KARDEXID"));
    const QString cantidad = db::formatFloat(numero(ds.field(QStringLiteral("CANMAT")).value()));
    // The gifts are planned, and their stock checked, before anything is written.
    const Obsequios regalos = obsequiosDe(v.matid, numero(ds.field(QStringLiteral("CANMAT")).value()), v.bodid, f.kardexId);
    if (regalos.faltaExistencia) {
        ui::dialogs().warning(QStringLiteral("El Articulo a Insertar tiene asignado un Articulo Obsequio que no tiene "
                                             "Existencias"));
        if (p) p->enfocar(QStringLiteral("EdArticulo"));
        data::silentAbort();
    }
    ds.field(QStringLiteral("KARDEXID")).setValue(f.kardexId);
    const QString sqlLineas = ds.sql();
    qint64 llave = 0;
    QStringList auditoria;
    {
        UnidadVentas unidad(empresa(), QStringLiteral("LINEA_FV"));
        const bool guardada = RecordWriter::Insertar(
            ds, p ? p->navegador() : nullptr, 1, [&](db::Transaction& tr, const db::Value& key) {
                llave = key.asLargeInt();
                auditoria << QStringLiteral("Insertar Artículo ") + v.codigo + enVenta(cantidad, f);
                componentesDinamicos(tr, llave, v.matid, v.codigo);
                if (const QString l = guardarCompanero(tr, llave, v, cantidad, f); !l.isEmpty()) auditoria << l;
                if (!v.remisionId && ganchosLineaVenta().insDkdxCombo) ganchosLineaVenta().insDkdxCombo(v.matid, llave);
                for (const LineaObsequio& o : regalos.lineas) insertarObsequio(tr, f.kardexId, o);
                totales(f);
            });
        if (!guardada) data::silentAbort();
        unidad.commit();
    }
    for (const QString& l : auditoria) AuditLog::AddLog(QStringLiteral("000"), l);
    if (ds.sql() != sqlLineas) {
        ds.close();
        ds.setSql(sqlLineas);
        ds.open();
    }
    posicionar(enc, ds, f.kardexId, llave);
    if (const auto& u = ganchosLineaVenta().unidadAuxiliar) {
        db::Query aux(empresa(), QStringLiteral("SELECT M.CHKUNIDADAUX FROM MATERIAL M WHERE M.MATID = :M"));
        aux.bind(QStringLiteral("M"), v.matid).open();
        if (!aux.isEmpty() && aux.field(0).asString().trimmed() == QLatin1String("S")) u(llave);
    }
    if (p) p->refrescar(QStringLiteral("Act_DVentaLookup"));
    TGlobalC& g = GlobalC();
    g.gFsPar1 = QString::number(f.kardexId);
    g.gFsPar2 = QString::number(llave);
    g.gFsPar3 = QStringLiteral("I");
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_DEFACVTA"))) {
        totales(f);
        posicionar(enc, ds, f.kardexId, llave);
    }
    if (const auto& obs = ganchosLineaVenta().observacion) {
        db::Query q(empresa(), QStringLiteral("SELECT G.OBSERVART FROM MATERIAL M JOIN GRUPMAT G ON G.GRUPMATID = "
                                              "M.GRUPMATID WHERE M.MATID = :M"));
        q.bind(QStringLiteral("M"), v.matid).open();
        if (!q.isEmpty() && q.field(0).asString().trimmed() == QLatin1String("S")) obs(llave);
    }
    if (alcanzaCincoUVT(f, sumaBases(f.kardexId))) {
        const bool cambio = !prefijoExentoUVT(f.prefijo) && cambiarPrefijo(f);
        reabrirEncabezado(enc, p, f.kardexId);
        posicionar(enc, ds, f.kardexId, llave);
        refrescarVistas(p);
        if (cambio) devolverNumero(f.prefijo, f.numero);
    }
    if (GlobalF().gInsAutoArt) data::pressOrRun(p ? p->navegador() : nullptr, ds, data::NavButton::Insert);
    if (p) p->refrescar(QStringLiteral("MostrarDif"));
}

// Steps 28 to 32: an edited line's combo quantities, companion row and prefix question; the
// dataset then stores the line.
void completarEdicion(Dataset& ds, Dataset& enc, const LineaValidada& v)
{
    const Factura f = factura(llaveDe(enc, "KARDEXID"));
    const qint64 llave = llaveDe(ds, "DEKARDEXID");
    const QString cantidad = db::formatFloat(numero(ds.field(QStringLiteral("CANMAT")).value()));
    QString linea;
    {
        UnidadVentas unidad(empresa(), QStringLiteral("LINEA_FV"));
        componentesDinamicos(unidad.transaction(), llave, v.matid, v.codigo);
        linea = guardarCompanero(unidad.transaction(), llave, v, cantidad, f);
        unidad.commit();
    }
    if (!linea.isEmpty()) AuditLog::AddLog(QStringLiteral("000"), linea);
    const double suma = sumaBases(f.kardexId, llave) + numero(ds.field(QStringLiteral("PRECIOBASE")).value()) *
                                                            numero(ds.field(QStringLiteral("CANLISTA")).value());
    if (!alcanzaCincoUVT(f, suma) || prefijoExentoUVT(f.prefijo)) return;
    const bool cambio = cambiarPrefijo(f);
    totales(f);
    refrescarVistas(pantallaDuena(ds));
    if (cambio) devolverNumero(f.prefijo, f.numero);
}

void antesDeGrabar(Dataset& ds, Dataset& enc)
{
    const bool nuevo = ds.state() == data::DatasetState::Insert;
    const LineaValidada v = validarLineaVenta(ds, enc, entradasLineaVenta(pantallaDuena(ds)), nuevo);
    if (nuevo) {
        guardarNueva(ds, enc, v);
        data::silentAbort();  // stored by statement
    }
    completarEdicion(ds, enc, v);
}

QString conDecimales(const QString& v)
{
    return text::formatNumber(QStringLiteral("###,###,##0.00"), v.toDouble());
}

// After an edited line was stored in the dataset: its cached change applied (or dropped, with
// the warning, when another workstation got to the row first); then the edit line, the
// invoice's totals, the header on the invoice again, the change lines; the script event runs
// either way.
void trasGrabar(Dataset& ds, Dataset& enc)
{
    const EstadoVentas& e = estadoVentas();
    PantallaDuena* p = pantallaDuena(ds);
    const qint64 kardexId = llaveDe(ds, "KARDEXID");
    const qint64 llave = llaveDe(ds, "DEKARDEXID");
    const QString descuento = db::formatFloat(numero(ds.field(QStringLiteral("DESCUENTO")).value()));
    const QString cantidad = db::formatFloat(numero(ds.field(QStringLiteral("CANMAT")).value()));
    if (guardarFila(ds)) {
        const Factura f = factura(kardexId);
        QString codigo = tecleado(ds, QStringLiteral("EdArticulo"));
        if (codigo.isEmpty()) codigo = e.gcodVen;
        AuditLog::AddLog(QStringLiteral("000"),
                         QStringLiteral("Editar Artículo ") + codigo + QStringLiteral(" en Venta No.") + f.prefijo + f.numero);
        totales(f);
        if (sinFactura(enc) && kardexId != 0) abrirFactura(enc, kardexId);
        posicionar(enc, ds, kardexId, llave);
        if (p) p->refrescar(QStringLiteral("MostrarDif"));
        if (!e.gdesdet.isEmpty() && db::formatFloat(e.gdesdet.toDouble()) != descuento)
            AuditLog::AddLog(QStringLiteral("000"),
                             QStringLiteral("Cambia descuento de ") + e.gdesdet + QStringLiteral(" a ") + descuento);
        if (!e.gcantdet.isEmpty() && db::formatFloat(e.gcantdet.toDouble()) != cantidad)
            AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("FV.") + f.prefijo + f.numero +
                                                        QStringLiteral(" Articulo.") + codigo +
                                                        QStringLiteral(" Cambia Cant. de ") + conDecimales(e.gcantdet) +
                                                        QStringLiteral(" a ") + conDecimales(cantidad));
    }
    TGlobalC& g = GlobalC();
    g.gFsPar1 = QString::number(kardexId);
    g.gFsPar2 = QString::number(llave);
    g.gFsPar3 = QStringLiteral("E");
    if (ScriptEvents::EjecutarEvento(QStringLiteral("EDIT_DEFACVTA")) && ds.active()) {
        ds.refresh();
        ds.locate(QStringLiteral("DEKARDEXID"), db::Value(llave));
    }
}

}  // namespace

Obsequios obsequiosDe(qint64 matid, double cantidad, qint64 bodid, qint64 kardexId)
{
    Obsequios out;
    db::Query k(empresa(), QStringLiteral("SELECT K.CLIENTE, K.FECHA, T.CLASIFICAID FROM KARDEX K LEFT JOIN TERCEROS T "
                                          "ON T.TERID = K.CLIENTE WHERE K.KARDEXID = :K"));
    k.bind(QStringLiteral("K"), kardexId).open();
    if (k.isEmpty()) return out;
    // The rule for the customer, then for its classification, then a general one; among
    // equals the latest start.
    db::Query r(empresa(),
                QStringLiteral("SELECT FIRST 1 MATOBSID, CANTIDAD, CANTPARAOBS, MATSEC, CANTOBSEC FROM OBSEQUIO "
                               "WHERE ACTIVO = 'S' AND MATPRIID = :M AND (TERID IS NULL OR TERID = :CLI) "
                               "AND (CLASIFICAID IS NULL OR CLASIFICAID = :CLA) "
                               "AND (FECINIOB IS NULL OR FECINIOB <= CAST(:FEC AS DATE)) "
                               "AND (FECFINOB IS NULL OR FECFINOB >= CAST(:FEC AS DATE)) "
                               "ORDER BY TERID DESC NULLS LAST, CLASIFICAID DESC NULLS LAST, FECINIOB DESC NULLS LAST, "
                               "OBSEQUIOID"));
    r.bind(QStringLiteral("M"), matid)
        .bind(QStringLiteral("CLI"), k.field(0))
        .bind(QStringLiteral("CLA"), k.field(2))
        .bind(QStringLiteral("FEC"), k.field(1))
        .open();
    if (r.isEmpty()) return out;
    // A rule without units per step gives no gift.
    const qint64 paso = entero(numero(r.field(2)));
    if (paso <= 0) return out;
    const qint64 pasos = entero(cantidad) / paso;
    for (const auto& [item, porPaso, principal] :
         {std::tuple{r.field(0), r.field(1), true}, std::tuple{r.field(3), r.field(4), false}}) {
        if (item.isNull() || item.asLargeInt() == 0) continue;
        const double q = double(pasos * entero(numero(porPaso)));
        if (q <= 0) continue;
        const auto bodega = bodegaObsequio(item.asLargeInt(), numero(porPaso), bodid);
        if (!bodega) {
            out.faltaExistencia = true;
            return out;
        }
        out.lineas.push_back({item.asLargeInt(), *bodega, q, principal});
    }
    return out;
}

double sumaBases(qint64 kardexId, std::optional<qint64> sinLinea)
{
    db::Query q(empresa(), QStringLiteral("SELECT SUM(COALESCE(PRECIOBASE, 0) * COALESCE(CANLISTA, 0)) FROM DEKARDEX "
                                          "WHERE KARDEXID = :K AND DEKARDEXID <> :SIN"));
    q.bind(QStringLiteral("K"), kardexId).bind(QStringLiteral("SIN"), sinLinea.value_or(0)).open();
    return q.isEmpty() ? 0 : numero(q.field(0));
}

bool prefijoElectronico(const QString& prefijo)
{
    db::Query q(empresa(), QStringLiteral("SELECT FACTELECTRONICA FROM PREFIJO WHERE CODPREFIJO = :P"));
    q.bind(QStringLiteral("P"), prefijo.trimmed()).open();
    return !q.isEmpty() && q.field(0).asString().trimmed() == QLatin1String("S");
}

bool prefijoExentoUVT(const QString& prefijo)
{
    for (const char* clave : {"GPREDUPLICADO_SP", "GPreArr", "GPrePro", "GPreCXP"}) {
        const QString valor = SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed();
        if (!valor.isEmpty() && valor == prefijo.trimmed()) return true;
    }
    return false;
}

void devolverNumero(const QString& prefijo, const QString& numero)
{
    db::Query q(empresa(), QStringLiteral("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE SUCID = :S AND CODCOMP = 'FV' "
                                          "AND CODPREFIJO = :P"));
    q.bind(QStringLiteral("S"), GlobalC().gsucursal).bind(QStringLiteral("P"), prefijo).open();
    if (q.isEmpty() || q.field(0).asString().trimmed() != numero.trimmed()) return;
    db::Query u(empresa(), QStringLiteral("UPDATE CONSECUTIVO SET CONSECUTIVO = :N WHERE SUCID = :S AND CODCOMP = 'FV' "
                                          "AND CODPREFIJO = :P AND CONSECUTIVO = :ACTUAL"));
    u.bind(QStringLiteral("N"), DocumentNumbering::Consecutivoneg(numero.trimmed()))
        .bind(QStringLiteral("S"), GlobalC().gsucursal)
        .bind(QStringLiteral("P"), prefijo)
        .bind(QStringLiteral("ACTUAL"), q.field(0));
    ejecutar(u);
}

QString sentenciaFactura()
{
    return QStringLiteral(
        "SELECT K.*, T.NIT, T.NOMBRE, P.PREIMP, "
        "CASE WHEN COALESCE(TRIM(K.CUFE), '') <> '' THEN 'S' ELSE 'N' END AS ENVIADO, "
        "CASE K.ESTFACTELEC WHEN 'A' THEN 'Aceptada' WHEN 'R' THEN 'Rechazada' WHEN 'V' THEN 'En Verificación' "
        "WHEN 'E' THEN 'En Espera' ELSE 'Enviada Sin Estado' END AS ESTFACT "
        "FROM KARDEX K LEFT JOIN TERCEROS T ON T.TERID = K.CLIENTE LEFT JOIN PREFIJO P ON P.CODPREFIJO = K.CODPREFIJO "
        "WHERE K.KARDEXID = :KARDEXID AND K.CODCOMP = 'FV' AND K.SUCID = :SUCID ORDER BY K.CODPREFIJO, K.NUMERO");
}

void abrirFactura(Dataset& enc, qint64 kardexId)
{
    enc.close();
    enc.setSql(sentenciaFactura());
    enc.bind(QStringLiteral("KARDEXID"), db::Value(kardexId)).bind(QStringLiteral("SUCID"), db::Value(GlobalC().gsucursal));
    enc.open();
}

void enlazarLineaVenta(TDatosF& m)
{
    Dataset& enc = m.TVentas;
    Dataset& l = m.TDVentas;
    l.beforePost = [&enc](Dataset& ds) { antesDeGrabar(ds, enc); };
    l.afterPost = [&enc](Dataset& ds) { trasGrabar(ds, enc); };
}

}  // namespace qor::ventas
