#include "invoicing/sales_discounts.h"

#include <QDate>
#include <QStringList>
#include <cmath>
#include <vector>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/document_rules.h"
#include "invoicing/line_values.h"
#include "invoicing/sales_unit.h"
#include "platform/data/abort.h"
#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/progress.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

db::Connection& empresa()
{
    return DatosF().BDActual();
}

double dosDecimales(double v)
{
    return std::round(v * 100.0) / 100.0;
}

QString txt(const db::Query& q, const char* campo)
{
    return q.field(campo).asString().trimmed();
}

// The header of the document as the line values read it.
EncabezadoValorar encabezado(const QString& kardexId)
{
    data::QueryDataset k(empresa(), QStringLiteral("SELECT * FROM KARDEX WHERE KARDEXID = :ID"));
    k.bind(QStringLiteral("ID"), kardexId.trimmed().toLongLong());
    k.open();
    return encabezadoDe(k);
}

// One line's new value, inside the unit.
void fijarLinea(db::Transaction& tr, const QString& sets, qint64 dekardexId, const std::vector<db::Value>& valores)
{
    db::Query q(empresa(), QStringLiteral("UPDATE DEKARDEX SET %1 WHERE DEKARDEXID = :ID").arg(sets), &tr);
    for (std::size_t i = 0; i < valores.size(); ++i) q.bind(QStringLiteral("V%1").arg(i + 1), valores[i]);
    q.bind(QStringLiteral("ID"), dekardexId);
    Lib().ExecSQLConReintentosOError(q, kIntentos);
}

// The discounts of the lines (id and percentage) and the document's revaluation, in one
// unit; false when something failed (told), and then no line changed.
bool aplicarDescuentos(const EncabezadoValorar& h, const std::vector<std::pair<qint64, double>>& lineas)
{
    try {
        UnidadVentas unidad(empresa(), QStringLiteral("DCTO_GENERAL"));
        // the window stays up over the lines and the document's recomputation
        ui::ProgressScope progreso(QStringLiteral("Aplicando Descuento..."), int(lineas.size()));
        for (const auto& [id, pct] : lineas) {
            fijarLinea(unidad.transaction(), QStringLiteral("DESCUENTO = :V1"), id, {db::Value(dosDecimales(pct))});
            progreso.step();
        }
        if (!LineValues::CalValores(h, true)) return false;
        unidad.commit();
        return true;
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        return false;
    }
}

QString formato2(double v)
{
    return QString::number(v, 'f', 2);
}

// A DESCESP rule as the special discounts compare it.
struct Regla {
    QString codigo, horaIni, horaFin, artIni, artFin, grupoIni, grupoFin, cliente, clasificador, zona, empresa;
    QDate fechaIni, fechaFin;
    double descuento = 0, valor = 0, valorM = 0;
};

bool enRango(const QString& valor, const QString& ini, const QString& fin)
{
    return (ini.isEmpty() || ini <= valor) && (fin.isEmpty() || valor <= fin);
}

bool igualOVacio(const QString& regla, const QString& valor)
{
    return regla.isEmpty() || regla == valor;
}

std::vector<Regla> reglasEspeciales()
{
    std::vector<Regla> out;
    db::Query q(empresa(), QStringLiteral("SELECT * FROM DESCESP ORDER BY CODIGO"));
    q.open();
    for (; !q.eof(); q.next()) {
        Regla r{txt(q, "CODIGO"), txt(q, "HORAINI"), txt(q, "HORAFIN"), txt(q, "ARTICULOINI"), txt(q, "ARTICULOFIN"),
                txt(q, "GRUPOINI"), txt(q, "GRUPOFIN"), txt(q, "CLIENTE"), txt(q, "CLASIFICADOR"), txt(q, "ZONA"),
                txt(q, "EMPRESA")};
        if (!q.field("FECHAINI").isNull()) r.fechaIni = q.field("FECHAINI").asDateTime().date();
        if (!q.field("FECHAFIN").isNull()) r.fechaFin = q.field("FECHAFIN").asDateTime().date();
        r.descuento = q.field("DESCUENTO").isNull() ? 0 : q.field("DESCUENTO").asFloat();
        r.valor = q.field("VALOR").isNull() ? 0 : q.field("VALOR").asFloat();
        r.valorM = q.field("VALORM").isNull() ? 0 : q.field("VALORM").asFloat();
        out.push_back(r);
    }
    return out;
}

// The columns of the branch discounts a fair discount sets; empty for a list out of range.
QStringList columnasFeria(const QString& todas, const db::Value& lista)
{
    QStringList out;
    if (todas == QLatin1String("S")) {
        for (int n = 1; n <= 5; ++n) out << QStringLiteral("DESCUENTO%1").arg(n);
        return out;
    }
    const int n = lista.isNull() ? 0 : lista.asInteger();
    if (n >= 1 && n <= 5) out << QStringLiteral("DESCUENTO%1").arg(n);
    return out;
}

bool completo(const QString& ini, const QString& fin)
{
    return !ini.isEmpty() && !fin.isEmpty();
}

}  // namespace

void SalesDiscounts::DctoGeneral(const QString& kardexId)
{
    TGlobalF& f = GlobalF();
    gAplicades = false;
    if (documentos::asentado(kardexId)) return;
    const auto tecleado = ui::dialogs().input(QStringLiteral("Descuento General"), QStringLiteral("Digite el Decuento"),
                                              QStringLiteral("0"));
    if (!tecleado) return;
    bool ok = false;
    const double pct = QString(*tecleado).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) {
        ui::dialogs().warning(QStringLiteral("Descuento No valido"));
        return;
    }
    if (SettingsStore::LeeVar(QStringLiteral("GNOMODDESC") + GlobalC().gnomusuario).trimmed() == QLatin1String("S") &&
        !f.validaUsu(QStringLiteral("Permitir Descuento"), QStringLiteral("Contraseña"),
                     QStringLiteral("Cambiar el Descuento"), QStringLiteral("T"))) {
        ui::dialogs().warning(QStringLiteral("No tiene permiso para cambiar el descuento."));
        data::silentAbort();
    }
    const EncabezadoValorar h = encabezado(kardexId);
    const int lista = std::clamp(f.gPreLisArt + 1, 1, 5);
    db::Query q(empresa(), QStringLiteral("SELECT D.DEKARDEXID, S.DCTOMAX, S.DESCUENTO%1 AS LIMITE FROM DEKARDEX D "
                                          "LEFT JOIN MATERIALSUC S ON S.MATID = D.MATID AND S.SUCID = :S "
                                          "WHERE D.KARDEXID = :K ORDER BY D.DEKARDEXID")
                               .arg(lista));
    q.bind(QStringLiteral("S"), GlobalC().gsucursal).bind(QStringLiteral("K"), kardexId.trimmed().toLongLong()).open();
    std::vector<std::pair<qint64, double>> lineas;
    bool limitePorMaximo = f.gcontrolarmaxdcto && !f.gControlarDctoLista;
    for (; !q.eof(); q.next()) {
        const qint64 id = q.field(0).asLargeInt();
        const double maximo = q.field(1).isNull() ? 0 : q.field(1).asFloat();
        const double limite = q.field(2).isNull() ? 0 : q.field(2).asFloat();
        if (f.gcontrolarmaxdcto && f.gControlarDctoLista && pct > limite) {
            ui::dialogs().warning(QStringLiteral("El Descuento del ") + formato2(pct) +
                                  QStringLiteral("% sobrepasa al máximo descuento permitido"));
            return;
        }
        lineas.emplace_back(id, limitePorMaximo && pct > maximo ? maximo : pct);
    }
    if (!aplicarDescuentos(h, lineas)) return;
    if (limitePorMaximo) {
        ui::dialogs().information(QStringLiteral("Descuento Aplicado"));
        return;
    }
    gAplicades = true;
    AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("Aplica descuento General en ") + h.codcomp.trimmed() +
                                                h.prefijo.trimmed() + h.numero.trimmed());
}

void SalesDiscounts::CalDescuento(const QString& kardexId)
{
    if (!GlobalF().gMostrarDespa) return;
    const std::vector<Regla> reglas = reglasEspeciales();
    if (reglas.empty()) return;
    db::Query q(empresa(), QStringLiteral(
        "SELECT D.DEKARDEXID, D.TIPUND, M.CODIGO, G.CODIGO AS GRUPO, K.HORA, K.FECHA, K.CODPREFIJO, K.NUMERO, "
        "T.NIT, C.CODIGO AS CLASIFICADOR, Z.CODIGO AS ZONA, TS.EMPRESA "
        "FROM DEKARDEX D JOIN KARDEX K ON K.KARDEXID = D.KARDEXID "
        "LEFT JOIN MATERIAL M ON M.MATID = D.MATID LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID "
        "LEFT JOIN TERCEROS T ON T.TERID = K.CLIENTE LEFT JOIN CLASIFICA C ON C.CLASIFICAID = T.CLASIFICAID "
        "LEFT JOIN ZONAS Z ON Z.ZONAID = T.ZONA1 LEFT JOIN TERCEROSSELF TS ON TS.TERID = T.TERID "
        "WHERE D.KARDEXID = :K ORDER BY D.DEKARDEXID"));
    q.bind(QStringLiteral("K"), kardexId.trimmed().toLongLong()).open();
    QStringList lineasLog;
    try {
        UnidadVentas unidad(empresa(), QStringLiteral("DCTO_ESPECIAL"));
        for (; !q.eof(); q.next()) {
            const QString hora = txt(q, "HORA"), codigo = txt(q, "CODIGO"), grupo = txt(q, "GRUPO");
            const QDate fecha = q.field("FECHA").isNull() ? QDate() : q.field("FECHA").asDateTime().date();
            // the company of the customer: the third party its extension names, by code
            const QString empresaCliente = txt(q, "EMPRESA");
            const Regla* elegida = nullptr;
            for (const Regla& r : reglas) {
                if (!r.horaIni.isEmpty() && r.horaIni > hora) continue;
                if (!r.horaFin.isEmpty() && r.horaFin < hora) continue;
                if (!enRango(codigo, r.artIni, r.artFin) || !enRango(grupo, r.grupoIni, r.grupoFin)) continue;
                if (!igualOVacio(r.cliente, txt(q, "NIT")) || !igualOVacio(r.clasificador, txt(q, "CLASIFICADOR")) ||
                    !igualOVacio(r.zona, txt(q, "ZONA")) || !igualOVacio(r.empresa, empresaCliente))
                    continue;
                if (r.fechaIni.isValid() &&
                    (!fecha.isValid() || fecha < r.fechaIni || (r.fechaFin.isValid() && fecha > r.fechaFin)))
                    continue;
                elegida = &r;
                break;
            }
            if (!elegida) continue;
            const qint64 id = q.field("DEKARDEXID").asLargeInt();
            fijarLinea(unidad.transaction(), QStringLiteral("DCTOADIC = :V1"), id, {db::Value(elegida->descuento)});
            const QString unidadVenta = txt(q, "TIPUND");
            if (unidadVenta == QLatin1String("D") && elegida->valor != 0)
                fijarLinea(unidad.transaction(), QStringLiteral("PRECIOLISTA = :V1"), id, {db::Value(elegida->valor)});
            else if (unidadVenta == QLatin1String("M") && elegida->valorM != 0)
                fijarLinea(unidad.transaction(), QStringLiteral("PRECIOLISTA = :V1"), id, {db::Value(elegida->valorM)});
            lineasLog << QStringLiteral("Se actualizó descuento ") + elegida->codigo + QStringLiteral(" al cod: ") +
                             codigo + QStringLiteral("  de Venta Rápida ") + txt(q, "CODPREFIJO") + txt(q, "NUMERO");
        }
        if (!LineValues::CalValores(encabezado(kardexId), true)) return;
        unidad.commit();
    } catch (const db::DbError& e) {
        ui::dialogs().warning(e.text());
        return;
    }
    for (const QString& l : lineasLog) AuditLog::AddLog(QStringLiteral("000"), l);
}

void SalesDiscounts::ActDescuentosFerias()
{
    db::Query hoyQ(empresa(), QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE"));
    hoyQ.open();
    const QDate hoy = hoyQ.field(0).asDateTime().date();
    db::Query q(empresa(), QStringLiteral("SELECT * FROM DESCFERIAS ORDER BY DESCFERIASID"));
    q.open();
    for (; !q.eof(); q.next()) {
        const QString gi = txt(q, "GRUPOINI"), gf = txt(q, "GRUPOFIN"), ai = txt(q, "CODARTINI"), af = txt(q, "CODARTFIN");
        const bool porGrupo = completo(gi, gf), porArticulo = completo(ai, af);
        const QStringList columnas = columnasFeria(txt(q, "TODASLP"), q.field("LISTAPRECIO"));
        // a row without a complete range reaches no item: it is left as it is
        if ((!porGrupo && !porArticulo) || columnas.isEmpty()) continue;
        const QDate ini = q.field("FECHAINI").isNull() ? QDate() : q.field("FECHAINI").asDateTime().date();
        const QDate fin = q.field("FECHAFIN").isNull() ? QDate() : q.field("FECHAFIN").asDateTime().date();
        const bool aplicado = txt(q, "APLICADO") == QLatin1String("S");
        const bool empieza = !aplicado && ini.isValid() && fin.isValid() && ini <= hoy && hoy <= fin;
        const bool termina = aplicado && fin.isValid() && hoy > fin;
        if (!empieza && !termina) continue;
        QStringList condicion;
        if (porGrupo) condicion << QStringLiteral("G.CODIGO BETWEEN :GI AND :GF");
        if (porArticulo) condicion << QStringLiteral("M.CODIGO BETWEEN :AI AND :AF");
        QStringList sets;
        for (const QString& c : columnas) sets << c + QStringLiteral(" = :PORC");
        const qint64 id = q.field("DESCFERIASID").asLargeInt();
        try {
            UnidadVentas unidad(empresa(), QStringLiteral("DCTO_FERIAS"));
            db::Query u(empresa(),
                        QStringLiteral("UPDATE MATERIALSUC SET %1 WHERE MATID IN (SELECT M.MATID FROM MATERIAL M "
                                       "LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID WHERE %2)")
                            .arg(sets.join(QStringLiteral(", ")), condicion.join(QStringLiteral(" AND "))),
                        &unidad.transaction());
            u.bind(QStringLiteral("PORC"), empieza ? q.field("PORCDESC") : db::Value(0.0));
            if (porGrupo) u.bind(QStringLiteral("GI"), gi).bind(QStringLiteral("GF"), gf);
            if (porArticulo) u.bind(QStringLiteral("AI"), ai).bind(QStringLiteral("AF"), af);
            Lib().ExecSQLConReintentosOError(u, kIntentos);
            db::Query marca(empresa(), QStringLiteral("UPDATE DESCFERIAS SET APLICADO = :A WHERE DESCFERIASID = :ID"),
                            &unidad.transaction());
            marca.bind(QStringLiteral("A"), empieza ? db::Value(QStringLiteral("S")) : db::Value())
                .bind(QStringLiteral("ID"), id);
            Lib().ExecSQLConReintentosOError(marca, kIntentos);
            unidad.commit();
        } catch (const db::DbError& e) {
            AuditLog::AddLog(QStringLiteral("000"), QStringLiteral("No se pudo actualizar el descuento de feria ") +
                                                        txt(q, "CODIGO") + QStringLiteral(": ") + e.text());
        }
    }
}

double SalesDiscounts::calcularPropina(double total)
{
    bool ok = false;
    const double porcentaje = GlobalF().gporcpropina.trimmed().toDouble(&ok);
    return ok ? total * porcentaje / 100.0 : 0.0;
}

}  // namespace qor
