#include "invoicing/line_values.h"

#include <QHash>
#include <optional>

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/services/audit_log.h"
#include "core/services/owning_screen.h"
#include "core/services/permissions.h"
#include "core/services/process_warnings.h"
#include "core/services/warnings_window.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/loyalty_points.h"
#include "invoicing/kardex_totals.h"
#include "invoicing/run_settings.h"
#include "invoicing/unit_savepoint.h"
#include "platform/data/record_source.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

bool en(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

double num(const db::Query& q, const char* campo)
{
    const db::Value& v = q.field(QString::fromLatin1(campo));
    return v.isNull() ? 0.0 : v.asFloat();
}

QString txt(const db::Query& q, const char* campo)
{
    return q.field(QString::fromLatin1(campo)).asString().trimmed();
}

double r(int decimales, double x)
{
    return LibRounding::redondea(x, decimales);
}

int entero(const QString& t, int siVacio)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : siVacio;
}

// A failed run told as the caller asked: a message with progress (or the text for the
// HTTP server's request), else a warnings line of the batch run.
void informar(const EncabezadoValorar& h, bool progreso, const QString& pantalla, const QString& lote)
{
    TGlobalC& g = GlobalC();
    if (progreso) {
        if (g.vweb) {
            if (!g.vmensajeweb.isEmpty()) g.vmensajeweb += QLatin1Char('\n');
            g.vmensajeweb += pantalla;
        } else {
            ui::dialogs().warning(pantalla);
        }
        return;
    }
    const QString linea = QStringLiteral("Documento No. ") + h.codcomp.trimmed() + h.prefijo.trimmed() +
                          h.numero.trimmed() + lote;
    if (g.gLogMEMOAsenPend) warningsWindow().addLine(linea);
    else processWarnings().warn(linea);
    g.gerror = true;
}

// The end of a run that owns its unit: a commit that fails is recorded and told, and the
// run answers false with nothing kept.
bool confirmar(UnidadConPunto& unidad, const EncabezadoValorar& h, bool progreso, bool vta)
{
    try {
        unidad.commit();
        return true;
    } catch (const db::DbError&) {
        AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("No se pudo realizar el commit"));
        informar(h, progreso,
                 vta ? QStringLiteral("Inconvenientes al calcular valores del documento: no se pudo realizar el commit")
                     : QStringLiteral("No se pudo realizar el commit"),
                 vta ? QStringLiteral(": Inconsistencias al realizar commit")
                     : QStringLiteral(": No se pudo realizar el commit"));
        return false;
    }
}

void ejecutar(db::Query& q)
{
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// The quantity in retail units of a wholesale line (the item's factor, empty counts as 1);
// nothing for a retail line, whose CANMAT the normalisation set.
db::Value cantidadMayor(const db::Query& l)
{
    if (txt(l, "TIPUND") == QLatin1String("D")) return {};
    const double factor = num(l, "FACTOR");
    return r(3, num(l, "CANLISTA") * (factor == 0 ? 1 : factor));
}

// The customer's loyalty points of an invoice, in the run's unit.
void actualizarPuntos(db::Transaction& tr, const EncabezadoValorar& h, const QString& codcomp)
{
    const TGlobalF& f = GlobalF();
    if (!f.gmanejapuntos || codcomp != QLatin1String("FV") || f.gfactglopun <= 0) return;
    if (f.gSoloGanaPun) {
        db::Query t(*tr.defaultConnection(), QStringLiteral("SELECT TARJETAPUNTOS FROM TERCEROS WHERE TERID = :TERID"),
                    &tr);
        t.bind(QStringLiteral("TERID"), h.cliente.trimmed().toLongLong()).open();
        if (t.eof() || t.field(0).asString().trimmed().isEmpty()) return;
    }
    puntosFidelidad().ActPuntos(tr, h.kardexId.trimmed());
}

// The document shown again on the screens open on it: its header read again and put back on
// it, then its lines.
void refrescarPantallas(const QString& codcomp, const QString& kardexId)
{
    struct Pantalla {
        const char* codcomp;
        data::Dataset& encabezado;
        const char* permiso;
        data::Dataset& lineas;
    };
    TDatosF& f = DatosF();
    const Pantalla pantallas[] = {
        {"FV", f.TVtaRapida, "F32", f.TDVtaRapida},
        {"FC", f.TCompras, "I27", f.TDCompras},
        {"DC", f.TDevCompras, "I29", f.TDDevCompras},
    };
    for (const Pantalla& p : pantallas) {
        if (codcomp != QLatin1String(p.codcomp) || !pantallaDuena(p.encabezado) || !p.encabezado.active()) continue;
        if (!Permissions::Permiso(QString::fromLatin1(p.permiso), false)) continue;
        p.encabezado.refresh();
        p.encabezado.locate(QStringLiteral("KARDEXID"), db::Value(kardexId.trimmed().toLongLong()));
        if (p.lineas.active()) p.lineas.refresh();
    }
}

// --- Line value calculation -------------------------------------------------------------------

struct Precision {
    int d = 2;
};

Precision precisionDe(const QString& codcomp, bool vta)
{
    const TGlobalF& f = GlobalF();
    const TGlobalI& gi = GlobalI();
    Precision p;
    const bool siete = vta ? codcomp == QLatin1String("FV") : en(codcomp, {"FV", "RS", "DV", "PV", "CT"});
    if (en(codcomp, {"FC", "RE", "PC", "DC", "TC", "RQ", "NE"}) && gi.giva4decimalesInv)
        p.d = entero(gi.gdecValoresDetInv, 2);
    else if ((en(codcomp, {"FV", "RS", "DV", "PV", "CT"}) && f.giva4decimalesFac) || codcomp == QLatin1String("CO"))
        p.d = entero(f.gdecValoresDetFac, 2);
    if (siete) p.d = 7;
    return p;
}

const char* const kLineas =
    "SELECT D.DEKARDEXID, D.CANLISTA, D.PRECIOLISTA, D.PRECIOEXCENTO, D.DESCUENTO, D.DCTOADIC, D.DESCUENTO3, "
    " D.DESCUENTO4, D.PRECIOBASE, D.PORCIVA, D.PRECIOICONSUMO, D.IMPADVA, D.TIPUND, D.DAJUSTEBASE, D.IMPICUI, "
    " DS.REMISIONID, MS.IMPCONS, MS.PORIMPCONS, MS.COSTO, M.FACTOR, M.ICUI, M.IPUU, M.CHKIMPBASEEXENTA, "
    " M.IMPBASEEXENTA, M.PESO, M.INC, KS.NROFACTDEV "
    "FROM DEKARDEX D JOIN MATERIAL M ON M.MATID = D.MATID "
    "JOIN MATERIALSUC MS ON MS.MATID = D.MATID AND MS.SUCID = :SUC "
    "LEFT JOIN DEKARDEXSELF DS ON DS.DEKARDEXID = D.DEKARDEXID "
    "LEFT JOIN KARDEXSELF KS ON KS.KARDEXID = D.KARDEXID "
    "WHERE D.KARDEXID = :ID %1 ORDER BY D.DEKARDEXID";

bool calcularValores(const EncabezadoValorar& h, bool progreso, bool vta)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    const QString codcomp = h.codcomp.trimmed().toUpper();
    const qint64 id = h.kardexId.trimmed().toLongLong();
    TGlobalF& gf = GlobalF();
    std::optional<ui::ProgressScope> barra;
    try {
        UnidadConPunto unidad(c, QStringLiteral("CALVALORES"));
        db::Transaction& tr = unidad.transaction();
        const Precision p = precisionDe(codcomp, vta);
        const QHash<QString, QString> var = variablesDeCorrida(
            c, tr, {QStringLiteral("GPORCICUI"), QStringLiteral("GCHKIMPBASEXENTSOLCOMP"),
                    QStringLiteral("GMENAJUBASECOMPRAS")});
        const QString porcIcui = var.value(QStringLiteral("GPORCICUI"));
        const double R = porcIcui.toDouble();
        const bool icuiSoloCompras = var.value(QStringLiteral("GCHKIMPBASEXENTSOLCOMP")) == QLatin1String("S");
        const bool ajusteEnCosto = !vta && var.value(QStringLiteral("GMENAJUBASECOMPRAS")) == QLatin1String("S");
        const int decFac = entero(gf.gdecValoresDetFac, 2);

        // 3. nulls to 0, CANMAT of retail lines
        db::Query norm(c, QStringLiteral(
            "UPDATE DEKARDEX SET PRECIOLISTA = COALESCE(PRECIOLISTA, 0), DESCUENTO = COALESCE(DESCUENTO, 0), "
            "PRECIOICONSUMO = COALESCE(PRECIOICONSUMO, 0), PRECIOEXCENTO = COALESCE(PRECIOEXCENTO, 0), "
            "PARCOSTO = COALESCE(PARCOSTO, 0), PARCOSTOFISCAL = COALESCE(PARCOSTOFISCAL, 0), "
            "CANLISTA = COALESCE(CANLISTA, 0), PORCIVA = COALESCE(PORCIVA, 0), REMTOTFAC = COALESCE(REMTOTFAC, 0), "
            "DAJUSTEBASE = COALESCE(DAJUSTEBASE, 0), PRECIOIPUU = COALESCE(PRECIOIPUU, 0), "
            "IMPICUI = COALESCE(IMPICUI, 0), CANMAT = IIF(TIPUND = 'D', COALESCE(CANLISTA, 0), CANMAT) "
            "WHERE KARDEXID = :ID"),
            &tr);
        norm.bind(QStringLiteral("ID"), id);
        ejecutar(norm);

        db::Query l(c, QString::fromLatin1(kLineas).arg(vta ? QStringLiteral("AND COALESCE(M.INC, 0) = 0") : QString()),
                    &tr);
        l.bind(QStringLiteral("ID"), id).bind(QStringLiteral("SUC"), GlobalC().gsucursal).open();
        if (progreso) barra.emplace(QStringLiteral("Actualizando Valores..."), l.recordCount() + 2);
        if (barra) barra->step(QStringLiteral("Un momento por favor..."));

        db::Query w(c, QStringLiteral(
            "UPDATE DEKARDEX SET PRECIOVTA = :PV, PRECIOBASE = :B, PRECIOIVA = :V, PRECIONETO = :N, PARCOSTO = :PC, "
            "PARCVTA = :PT, CONREM = :CR, PRECIOICONSUMO = :C, PRECIOIPUU = :T, IMPICUI = :ICUI, "
            "CANMAT = COALESCE(:CM, CANMAT) WHERE DEKARDEXID = :ID"),
            &tr);
        const bool compras = en(codcomp, {"FC", "PT", "RE", "DC", "PC", "RQ", "NE"});
        const bool costeado = en(codcomp, {"FC", "PT", "RE", "DC"});
        const bool icuiCompras = en(codcomp, {"FC", "DC"});
        const bool plastico = vta || en(codcomp, {"FV", "DV", "RS"});
        const double U = GlobalC().gvalorUVT * 0.00005;
        const bool exento = h.exportacion.trimmed() == QLatin1String("S") && (vta || codcomp == QLatin1String("DV"));
        for (; !l.eof(); l.next()) {
            // 4. common values
            const bool conIpuu = txt(l, "IPUU") == QLatin1String("S");
            double T = conIpuu && plastico ? num(l, "PESO") * U : 0;
            double ipuuGrabado = T;
            double F = 0, icui = 0;
            const QString conrem = !en(codcomp, {"RE", "RS"}) && !txt(l, "REMISIONID").isEmpty()
                                       ? QStringLiteral("S")
                                       : QString();
            const double lista = num(l, "PRECIOLISTA"), exc = num(l, "PRECIOEXCENTO"), cant = num(l, "CANLISTA");
            double P = (compras && gf.gCalIvaRec ? lista + exc : lista) * (1 - num(l, "DESCUENTO") / 100);
            P = r(p.d, P * (1 - num(l, "DCTOADIC") / 100) * (1 - num(l, "DESCUENTO3") / 100) *
                           (1 - num(l, "DESCUENTO4") / 100));
            const bool cero = cant == 0 && lista == 0;
            const double porc = num(l, "PORCIVA") / 100;
            const double adva = num(l, "IMPADVA");
            const bool itemIcui = txt(l, "ICUI") == QLatin1String("S");
            const bool fijo = txt(l, "CHKIMPBASEEXENTA") == QLatin1String("S");
            const QString icuiFijo = txt(l, "IMPBASEEXENTA");
            double B, V, C;
            if (compras) {
                // 5. purchase formula
                B = cero ? num(l, "PRECIOBASE") : (gf.gCalIvaRec ? P : exc + P);
                if (!vta && itemIcui && R > 0 && icuiCompras && fijo)
                    icui = icuiFijo.isEmpty() ? r(decFac, R / 100 * B) : icuiFijo.toDouble();
                V = r(p.d, porc * B);
                C = num(l, "PRECIOICONSUMO");
                if (icuiCompras && !gf.gCalIvaRec && exc != 0) V = r(p.d, porc * (B - exc));
            } else {
                // 6. sales formula
                if (gf.gAjustarPrecItem) P = r(entero(gf.gNumAjusPrecio, 0), P);
                const double impcons = l.field(QStringLiteral("IMPCONS")).asString().trimmed().toDouble();
                const double porImpCons = num(l, "PORIMPCONS");
                const bool conConsumo = num(l, "PRECIOICONSUMO") != 0;
                if (cero) {
                    B = num(l, "PRECIOBASE");
                    V = porc * B;
                    C = conConsumo ? (porImpCons != 0 ? porImpCons / 100 * B : impcons) : 0;
                } else {
                    const bool aplicaIcui = itemIcui && !porcIcui.isEmpty() && R > 0 && !exento;
                    const double porcTrabajo = aplicaIcui && !fijo ? porc + R / 100 : porc;
                    if (itemIcui && R > 0 && (vta || !exento) && fijo && !icuiSoloCompras) {
                        F = r(vta ? decFac : p.d, num(l, "COSTO") * R / 100);
                        if (!icuiFijo.isEmpty()) F = icuiFijo.toDouble();
                        if (!vta && codcomp == QLatin1String("DV") && !txt(l, "NROFACTDEV").isEmpty())
                            F = num(l, "IMPICUI");
                        P -= F;
                    }
                    if (!gf.gPreIncIva) B = exc + P - T;
                    else B = r(p.d, (exc + P - num(l, "PRECIOICONSUMO") - T - adva) / (1 + porcTrabajo));
                    if (aplicaIcui) icui = fijo && !icuiSoloCompras ? F : r(decFac, R / 100 * B);
                    V = gf.gPreIncIva ? porc * B : porc * (exc + P);
                    if (conConsumo)
                        C = porImpCons != 0 ? porImpCons / 100 * B
                                            : (txt(l, "TIPUND") == QLatin1String("M") ? impcons * num(l, "FACTOR")
                                                                                       : impcons);
                    else
                        C = 0;
                }
                V = r(p.d, V);
                C = r(p.d, C);
                if (gf.gPreIncIva) B = exc + P + F - (adva + V + C + T + icui);
                B = r(p.d, B);
            }
            // 7 and 8. net, cost and total
            const double N = r(p.d, num(l, "DAJUSTEBASE") + adva + B + V + C + T + icui);
            const double X = itemIcui && fijo && icuiCompras ? icui : 0;
            double parcosto = 0, parcvta;
            if (costeado) {
                const double K = gf.gImpConCos ? C : 0;
                if (vta) {
                    parcosto = cero ? r(2, B) : r(2, cant * (B + K));
                    parcvta = cero ? r(2, B + V) : r(2, cant * N);
                } else if (cero) {
                    parcosto = r(2, B + X);
                    parcvta = r(2, B + X + V);
                } else {
                    parcosto = r(2, cant * (B + (ajusteEnCosto ? num(l, "DAJUSTEBASE") : 0) + K + X));
                    parcvta = r(2, cant * N);
                }
            } else {
                parcvta = cero ? r(2, B + V) : r(2, cant * N);
                if (!cero && conIpuu) ipuuGrabado = r(2, cant * num(l, "PESO") * U);
            }
            // 9. the line's UPDATE
            const bool entero0 = vta && DatosF().gredondearApi.trimmed() == QLatin1String("S");
            auto linea = [&](double x) { return db::Value(r(entero0 ? 0 : p.d, x)); };
            w.bind(QStringLiteral("PV"), entero0 ? r(0, P) : r(2, P))
                .bind(QStringLiteral("B"), linea(B))
                .bind(QStringLiteral("V"), linea(V))
                .bind(QStringLiteral("N"), linea(N))
                .bind(QStringLiteral("PC"), linea(parcosto))
                .bind(QStringLiteral("PT"), linea(parcvta))
                .bind(QStringLiteral("CR"), conrem.isEmpty() ? db::Value() : db::Value(conrem))
                .bind(QStringLiteral("C"), linea(C))
                .bind(QStringLiteral("T"), r(p.d, ipuuGrabado))
                .bind(QStringLiteral("ICUI"), r(p.d, icui))
                .bind(QStringLiteral("CM"), cantidadMayor(l))
                .bind(QStringLiteral("ID"), l.field(QStringLiteral("DEKARDEXID")));
            ejecutar(w);
            if (barra) barra->step();
        }
        // 11. totals, with the VAT on the base allowed
        gf.gajustarivaventa = true;
        try {
            KardexTotals::CalcularTotKdx(tr, h.kardexId, codcomp, h.retfte, h.retiva, h.retica, h.retcree);
        } catch (...) {
            gf.gajustarivaventa = false;
            throw;
        }
        gf.gajustarivaventa = false;
        // 12. loyalty points
        actualizarPuntos(tr, h, codcomp);
        if (barra) barra->step();
        barra.reset();
        const bool propia = unidad.propia();
        if (!confirmar(unidad, h, progreso, vta)) return false;
        // 13. what was committed, shown on the screens open on the document
        if (!vta && progreso && propia) {
            try {
                refrescarPantallas(codcomp, h.kardexId);
            } catch (const db::DbError&) {
                // the values are stored: a screen that cannot read them again keeps what it showed
            }
        }
        return true;
    } catch (const std::exception& e) {
        barra.reset();
        const QString texto = QString::fromUtf8(e.what());
        informar(h, progreso,
                 vta ? QStringLiteral("Error al calcular valores del documento: ") + texto
                     : QStringLiteral("Inconsistencias al calcular valores del documento: ") + texto,
                 QStringLiteral(": Inconsistencias al calcular valores: ") + texto);
        return false;
    }
}

// --- Inventory notes ---------------------------------------------------------------------------

bool valorarNota(const EncabezadoValorar& h, bool progreso, bool traslado)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    const qint64 id = h.kardexId.trimmed().toLongLong();
    std::optional<ui::ProgressScope> barra;
    try {
        UnidadConPunto unidad(c, traslado ? QStringLiteral("VALORES_NI_TB") : QStringLiteral("VALORES_NI"));
        db::Transaction& tr = unidad.transaction();
        db::Query marcas(c, QStringLiteral("SELECT DETERIORO, DCTOCOND FROM KARDEX WHERE KARDEXID = :ID"), &tr);
        marcas.bind(QStringLiteral("ID"), id).open();
        auto marca = [&](const char* campo) { return en(txt(marcas, campo), {"S", "T"}); };
        const bool sinFiscal = marca("DETERIORO") || marca("DCTOCOND");

        db::Query norm(c, QStringLiteral(
            "UPDATE DEKARDEX SET PRECIONETO = IIF(PRECIOLISTA IS NULL, PRECIOVTA, PRECIONETO), "
            "PRECIOLISTA = COALESCE(PRECIOLISTA, PRECIOVTA), DESCUENTO = COALESCE(DESCUENTO, 0), "
            "PRECIOICONSUMO = COALESCE(PRECIOICONSUMO, 0), PRECIOEXCENTO = COALESCE(PRECIOEXCENTO, 0), "
            "CANLISTA = COALESCE(CANLISTA, 0), PORCIVA = COALESCE(PORCIVA, 0), REMTOTFAC = COALESCE(REMTOTFAC, 0), "
            "PARCOSTO = COALESCE(PARCOSTO, 0), PARCOSTOFISCAL = COALESCE(PARCOSTOFISCAL, 0), "
            "CANMAT = IIF(TIPUND = 'D', COALESCE(CANLISTA, 0), CANMAT) WHERE KARDEXID = :ID"),
            &tr);
        norm.bind(QStringLiteral("ID"), id);
        ejecutar(norm);

        db::Query l(c, QStringLiteral("SELECT D.DEKARDEXID, D.CANLISTA, D.TIPUND, D.PRECIOVTA, D.PARCOSTO, "
                                      "D.AJUSTECOSTOFISCAL, M.FACTOR FROM DEKARDEX D "
                                      "LEFT JOIN MATERIAL M ON M.MATID = D.MATID WHERE D.KARDEXID = :ID "
                                      "ORDER BY D.DEKARDEXID"),
                    &tr);
        l.bind(QStringLiteral("ID"), id).open();
        if (progreso) barra.emplace(QStringLiteral("Actualizando Valores..."), l.recordCount() + 8);
        db::Query w(c, QStringLiteral("UPDATE DEKARDEX SET PARCOSTO = :C, PARCVTA = :C, PARCOSTOFISCAL = :F, "
                                      "CANMAT = COALESCE(:CM, CANMAT) WHERE DEKARDEXID = :ID"),
                    &tr);
        for (; !l.eof(); l.next()) {
            const double cant = num(l, "CANLISTA"), costo = num(l, "PRECIOVTA");
            const double linea = cant != 0 && costo != 0 ? r(2, cant * costo) : r(2, num(l, "PARCOSTO"));
            const double fiscal = (sinFiscal ? 0 : linea) + num(l, "AJUSTECOSTOFISCAL");
            w.bind(QStringLiteral("C"), linea).bind(QStringLiteral("F"), r(2, fiscal));
            w.bind(QStringLiteral("CM"), cantidadMayor(l));
            w.bind(QStringLiteral("ID"), l.field(QStringLiteral("DEKARDEXID")));
            ejecutar(w);
            if (barra) barra->step();
        }
        TDatosF::CalTotNI(h.kardexId, tr);
        barra.reset();
        return confirmar(unidad, h, progreso, false);
    } catch (const std::exception& e) {
        barra.reset();
        const QString texto = QString::fromUtf8(e.what());
        informar(h, progreso, QStringLiteral("Inconsistencias al calcular valores del documento: ") + texto,
                 QStringLiteral(": Inconsistencias al calcular valores: ") + texto);
        return false;
    }
}

}  // namespace

EncabezadoValorar encabezadoDe(const data::RecordSource& e)
{
    auto t = [&](const char* n) { return e.value(QString::fromLatin1(n)).asString(); };
    auto d = [&](const char* n) {
        const db::Value v = e.value(QString::fromLatin1(n));
        return v.isNull() ? 0.0 : v.asFloat();
    };
    return {t("KARDEXID"), t("CODCOMP"), t("CODPREFIJO"), t("NUMERO"), d("RETFTE"), d("RETIVA"), d("RETICA"),
            d("RETCREE"), e.fieldIndex(QStringLiteral("EXPORTACION")) >= 0 ? t("EXPORTACION") : QString(),
            e.fieldIndex(QStringLiteral("CLIENTE")) >= 0 ? t("CLIENTE") : QString()};
}

bool LineValues::CalValores(const EncabezadoValorar& h, bool progreso)
{
    return calcularValores(h, progreso, false);
}

bool LineValues::CalValoresVta(const EncabezadoValorar& h, bool progreso)
{
    return calcularValores(h, progreso, true);
}

bool LineValues::CalValoresNI(const EncabezadoValorar& h, bool progreso)
{
    return valorarNota(h, progreso, false);
}

bool LineValues::CalValoresNI_TB(const EncabezadoValorar& h, bool progreso)
{
    return valorarNota(h, progreso, true);
}

bool TGlobalF::CalValores(const data::RecordSource& encabezado, bool progreso)
{
    return LineValues::CalValores(encabezadoDe(encabezado), progreso);
}

bool TGlobalF::CalValoresVta(const data::RecordSource& encabezado, bool progreso)
{
    return LineValues::CalValoresVta(encabezadoDe(encabezado), progreso);
}

bool TGlobalF::CalValoresNI(const data::RecordSource& encabezado, bool progreso)
{
    return LineValues::CalValoresNI(encabezadoDe(encabezado), progreso);
}

bool TGlobalF::CalValoresNI_TB(const data::RecordSource& encabezado, bool progreso)
{
    return LineValues::CalValoresNI_TB(encabezadoDe(encabezado), progreso);
}

}  // namespace qor
