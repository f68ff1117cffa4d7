#include "accounting/trial_balances/trial_balance_query.h"

#include <QDateTime>
#include <algorithm>

#include "core/lib/lib_dates.h"
#include "core/lib/report_filters.h"

namespace qor {

namespace {

QString periodo(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The statement's text and parameters as they are put together.
class Armado {
public:
    QString param(const QString& nombre, const db::Value& valor)
    {
        s.parametros.emplace_back(nombre, valor);
        return QLatin1Char(':') + nombre;
    }
    // The day after: the window's last day is included whatever the time of FECHA.
    QString hastaDia(const QString& nombre, const QDate& d)
    {
        return param(nombre, QDateTime(d.addDays(1), QTime(0, 0)));
    }
    SentenciaBalance s;
};

QString condicionVentana(Armado& a, const VentanaComprobantes& v, const QString& prefijo, const QDate& inicioAno)
{
    if (v.hasta < v.desde || v.hasta < inicioAno) return QStringLiteral("1 = 0");
    QStringList c;
    if (v.desde > inicioAno) c << QStringLiteral("m.FECHA >= ") + a.param(prefijo + QStringLiteral("DESDE"), QDateTime(v.desde, QTime(0, 0)));
    c << QStringLiteral("m.FECHA < ") + a.hastaDia(prefijo + QStringLiteral("HASTA"), v.hasta);
    if (!v.periodoDesde.isEmpty()) {
        if (v.periodoDesde == v.periodoHasta)
            c << QStringLiteral("m.PERIODO = ") + a.param(prefijo + QStringLiteral("PER"), v.periodoDesde);
        else
            c << QStringLiteral("m.PERIODO BETWEEN %1 AND %2")
                     .arg(a.param(prefijo + QStringLiteral("PERDESDE"), v.periodoDesde),
                          a.param(prefijo + QStringLiteral("PERHASTA"), v.periodoHasta));
    }
    for (int i = 0; i < v.periodosFuera.size(); ++i)
        c << QStringLiteral("m.PERIODO <> ") + a.param(prefijo + QStringLiteral("FUERA%1").arg(i), v.periodosFuera[i]);
    return QLatin1Char('(') + c.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

const QString kImporte = QStringLiteral("ROUND(d.VALORTRA, 2)");

}  // namespace

bool TrialBalanceQuery::pidePeriodoEspecial(const OpcionesBalance& o)
{
    return o.porFechas && (o.periodoActual == QLatin1String("00") || o.periodoActual == QLatin1String("13"));
}

QString TrialBalanceQuery::preguntaPeriodoEspecial(const OpcionesBalance& o)
{
    return QStringLiteral("Se Encuentra en Periodo ") + o.periodoActual +
           QStringLiteral(" Solo se imprimirá el movimiento de este periodo");
}

std::optional<FallaFiltro> TrialBalanceQuery::validar(const OpcionesBalance& o)
{
    if (!o.porFechas && o.periodoIni > o.periodoFin)
        return FallaFiltro{QStringLiteral("El periodo inicial no debe ser mayor al final"), QStringLiteral("Cmbperiodoini")};
    if (o.conTerceros && rangoPorDefecto(o.terIni, o.terFin) && o.digitos > 6 && rangoPorDefecto(o.ctaIni, o.ctaFin))
        return FallaFiltro{QStringLiteral("Debe Filtrar un Rango de Cuentas o Terceros"), QStringLiteral("Edctainicial")};
    return std::nullopt;
}

VentanasBalance TrialBalanceQuery::ventanas(const OpcionesBalance& o)
{
    const int y = o.anoFiscal;
    const QDate enero(y, 1, 1);
    VentanasBalance v;
    v.apertura.desde = enero;
    QDate inicio, fin;
    if (!o.porFechas) {
        const int p1 = o.periodoIni, p2 = o.periodoFin;
        inicio = p1 == 0 ? enero : p1 == 13 ? QDate(y, 12, 1) : LibDates::FecPriDia(p1, y);
        fin = p2 == 0 ? enero : p2 == 13 ? QDate(y, 12, 31) : LibDates::FecUltDia(p2, y);
        v.movimiento = {inicio, fin, periodo(p1), periodo(p2), {}};
        if (p1 == 1) {
            v.apertura.hasta = inicio;
            v.apertura.periodoDesde = v.apertura.periodoHasta = QStringLiteral("00");
        } else if (p1 == 13) {
            v.apertura.hasta = fin;
            v.apertura.periodosFuera << QStringLiteral("13");
        } else {
            v.apertura.hasta = inicio.addDays(-1);
        }
    } else if (o.periodoActual == QLatin1String("00")) {
        v.movimiento = {enero, enero, QStringLiteral("00"), QStringLiteral("00"), {}};
        v.apertura.hasta = enero.addDays(-1);
    } else if (o.periodoActual == QLatin1String("13")) {
        const QDate dic(y, 12, 31);
        v.movimiento = {dic, dic, QStringLiteral("13"), QStringLiteral("13"), {}};
        v.apertura.hasta = dic;
        v.apertura.periodosFuera << QStringLiteral("13");
    } else {
        v.movimiento = {o.fechaIni, o.fechaFin, {}, {}, {}};
        if (o.fechaIni == enero) {
            v.movimiento.periodosFuera << QStringLiteral("00");
            v.apertura.hasta = enero;
            v.apertura.periodoDesde = v.apertura.periodoHasta = QStringLiteral("00");
        } else {
            v.apertura.hasta = o.fechaIni.addDays(-1);
        }
    }
    if (o.noIncCierre) v.movimiento.periodosFuera << QStringLiteral("13");
    return v;
}

FormaBalance TrialBalanceQuery::forma(const OpcionesBalance& o)
{
    if (o.saldosDif) return FormaBalance::Naturaleza;
    if (o.mostrarCentros) return FormaBalance::Centros;
    if (o.conTerceros) return FormaBalance::Terceros;
    return FormaBalance::Simple;
}

SentenciaBalance TrialBalanceQuery::construir(const OpcionesBalance& o)
{
    return construir(o, ventanas(o));
}

namespace {

// What the two windows' sums share: the detail key, the joins and conditions of the lines
// and the value each window sums (their parameters are added as the text is put together).
struct SumasLineas {
    QString detalle;  // the second key of the sums
    QString joinSucursal;  // of the vouchers
    QStringList joins;  // of the lines
    QStringList donde;
    QString valorApertura, valorMovimiento;
    bool conAbsolutos = false;
};

// The detail key of the sums (empty: none) and whether they carry the absolute values.
SumasLineas claveDe(FormaBalance f)
{
    SumasLineas l;
    if (f == FormaBalance::Terceros) l.detalle = QStringLiteral("d.TERID");
    else if (f == FormaBalance::Centros) l.detalle = QStringLiteral("d.CENID");
    l.conAbsolutos = f == FormaBalance::Terceros;
    return l;
}

SumasLineas sumasLineas(Armado& a, const OpcionesBalance& o)
{
    const FormaBalance f = a.s.forma;
    SumasLineas l = claveDe(f);
    const QDate enero(o.anoFiscal, 1, 1);
    // the value of a line in the opening balance and in the movement
    const QString local = kImporte, ajuste = QStringLiteral("ROUND(COALESCE(d.VALORTRANIIF, 0), 2)"),
                  valorNiif = QStringLiteral("ROUND(d.VALORTRA + COALESCE(d.VALORTRANIIF, 0), 2)");
    l.valorApertura = l.valorMovimiento = local;
    if (o.valores == ValoresBalance::Niif) l.valorApertura = l.valorMovimiento = o.noMostrarLocal ? ajuste : valorNiif;
    if (o.valores == ValoresBalance::Ajustes) {
        l.valorApertura = o.noMostrarLocal ? QStringLiteral("0") : local;
        l.valorMovimiento = ajuste;
    }
    const QString area = o.areaPorLinea ? QStringLiteral("d.AREADID") : QStringLiteral("m.AREADID");
    if (o.areas && !o.areaIni.isEmpty() && !o.areaFin.isEmpty())
        l.joins << QStringLiteral("JOIN AREAD a ON a.AREADID = %1 AND a.CODAREAD BETWEEN %2 AND %3")
                       .arg(area, a.param(QStringLiteral("AREAINI"), o.areaIni), a.param(QStringLiteral("AREAFIN"), o.areaFin));
    if (o.sucursales && !o.todasSucursales)
        l.joinSucursal = QStringLiteral("JOIN SUCURSAL s ON s.SUCID = m.SUCID AND s.CODSUC BETWEEN %1 AND %2")
                             .arg(a.param(QStringLiteral("SUCINI"), o.sucIni), a.param(QStringLiteral("SUCFIN"), o.sucFin));
    if (o.centros && !o.cenIni.isEmpty() && !o.cenFin.isEmpty())
        l.joins << QStringLiteral("JOIN CENTROS c ON c.CENID = d.CENID AND c.NRO BETWEEN %1 AND %2")
                       .arg(a.param(QStringLiteral("CENINI"), o.cenIni), a.param(QStringLiteral("CENFIN"), o.cenFin));
    if (f == FormaBalance::Terceros && (o.terceroEnCuentas || !rangoPorDefecto(o.terIni, o.terFin)))
        l.joins << QStringLiteral("JOIN TERCEROS t ON t.TERID = d.TERID AND t.NIT BETWEEN %1 AND %2")
                       .arg(a.param(QStringLiteral("TERINI"), o.terIni), a.param(QStringLiteral("TERFIN"), o.terFin));

    l.donde << QStringLiteral("m.FECASENT_FLAG = '1'")
            << QStringLiteral("m.FECHA >= ") + a.param(QStringLiteral("INICIOANO"), QDateTime(enero, QTime(0, 0)));
    if (!o.sucursales && !o.todasSucursales)
        l.donde << QStringLiteral("m.SUCID = ") + a.param(QStringLiteral("SUCACTUAL"), o.sucursalActual);
    return l;
}

// The sums of one window (1 the opening, 2 the movement) per posting account (and detail) and
// debit/credit code, with nothing but the rounded amount worked out per line; the signs and
// columns come after, on those few sums. Columns: PUCID, DET (with a detail), TIPOCD, S, A
// (with the absolute values).
QString sumasVentana(const SumasLineas& l, int n, const QString& condicion)
{
    const QString valor = n == 1 ? l.valorApertura : l.valorMovimiento;
    return QStringLiteral("SELECT d.PUCID AS PUCID, %1d.TIPOCD AS TIPOCD, SUM(%2) AS S%3\n"
                          "   FROM MOVI m JOIN DEMOVI d ON d.MOVID = m.MOVID %4 %5\n"
                          "   WHERE %6 AND %7 GROUP BY %8")
        .arg(l.detalle.isEmpty() ? QString() : l.detalle + QStringLiteral(" AS DET, "), valor,
             l.conAbsolutos ? QStringLiteral(", SUM(ABS(%1)) AS A").arg(l.valorMovimiento) : QString(), l.joinSucursal,
             l.joins.join(QLatin1Char(' ')), l.donde.join(QStringLiteral(" AND ")), condicion,
             l.detalle.isEmpty() ? QStringLiteral("1, 2") : QStringLiteral("1, 2, 3"));
}

QString condicionDe(Armado& a, const OpcionesBalance& o, const VentanasBalance& v, int n)
{
    const QDate enero(o.anoFiscal, 1, 1);
    return n == 1 ? condicionVentana(a, v.apertura, QStringLiteral("AP"), enero)
                  : condicionVentana(a, v.movimiento, QStringLiteral("MV"), enero);
}

// The statement's rows from the windows' sums: `ventanas` gives the rows W (1 or 2), PUCID,
// DET, TIPOCD, S, A of both windows.
SentenciaBalance balanceDe(Armado& a, const OpcionesBalance& o, const SumasLineas& l, const QString& ventanas)
{
    const FormaBalance f = a.s.forma;
    const bool niif = o.valores != ValoresBalance::Local;
    const bool conAbsolutos = l.conAbsolutos;
    const QString lineas =
        QStringLiteral("L AS (SELECT PUCID, %1 AS DET,\n"
                       "  SUM(IIF(W = 1, CASE WHEN TIPOCD = 'D' THEN S WHEN TIPOCD IS NULL THEN 0 ELSE -S END, 0)) AS SALDOANT,\n"
                       "  SUM(IIF(W = 2 AND TIPOCD = 'D', S, 0)) AS TOTALDB,\n"
                       "  SUM(IIF(W = 2 AND TIPOCD = 'C', S, 0)) AS TOTALCR,\n"
                       "  %2 AS MOVABS\n"
                       " FROM (%3) w\n"
                       " GROUP BY 1, 2)")
            .arg(l.detalle.isEmpty() ? QStringLiteral("0") : QStringLiteral("DET"),
                 conAbsolutos ? QStringLiteral("SUM(IIF(W = 1 OR TIPOCD IN ('D', 'C'), A, 0))") : QStringLiteral("0"),
                 ventanas);
    const QString noFiscal = QStringLiteral("(%1.TIPOFIS <> 'S' OR %1.TIPOFIS IS NULL)");
    const QString nombreNiif = QStringLiteral("IIF(%1.NOMBRENIIF <> '', %1.NOMBRENIIF, %1.NOMBRE)");
    // the columns that name a chart row (the NIIF ledger adds the concept of an auxiliary)
    const QString auxiliar = QStringLiteral("POSITION('.' IN p.CODIGO) > 0");
    const QString colsPlan =
        niif ? QStringLiteral("p.CODIGO AS CODIGO, IIF(%1, cn.CODIGO, '') AS CONCNIIF, IIF(%1, cn.NOMBRE, '') AS NOMNIIF, "
                              "%2 AS NOMBRE")
                   .arg(auxiliar, nombreNiif.arg(QStringLiteral("p")))
             : QStringLiteral("p.CODIGO AS CODIGO, p.NOMBRE AS NOMBRE");
    const QString colsDet = niif ? QStringLiteral("S.CODCTA, COALESCE(S.CONCCOD, ''), COALESCE(S.CONCNOM, ''), S.NOMCTA")
                                 : QStringLiteral("S.CODCTA, S.NOMCTA");
    const int nPlan = niif ? 4 : 2;
    const auto posiciones = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i) l << QString::number(i);
        return l.join(QStringLiteral(", "));
    };
    const QString sumas =
        QStringLiteral("S AS (SELECT pc.CODIGO AS CODCTA, %2 AS NOMCTA, pc.MANEJATERC AS MANEJATERC, L.DET AS DET,\n"
                       "  L.SALDOANT AS SALDOANT, L.TOTALDB AS TOTALDB, L.TOTALCR AS TOTALCR, L.MOVABS AS MOVABS%3\n"
                       " FROM L JOIN PLANCUENTAS pc ON pc.PUCID = L.PUCID%4%1)")
            .arg(o.fiscal ? QStringLiteral(" WHERE ") + noFiscal.arg(QStringLiteral("pc")) : QString(),
                 niif ? nombreNiif.arg(QStringLiteral("pc")) : QStringLiteral("pc.NOMBRE"),
                 niif ? QStringLiteral(", cs.CODIGO AS CONCCOD, cs.NOMBRE AS CONCNOM") : QString(),
                 niif ? QStringLiteral(" LEFT JOIN CONCEPTONIIF cs ON cs.CONCEPTONIIFID = pc.CONCEPTONIIFID") : QString());

    // --- which chart rows are listed ----------------------------------------------------
    const auto filtroCuentas = [&](const QString& codigo, bool conDigitos) {
        QStringList c;
        if (conDigitos && o.digitos <= 6) c << QStringLiteral("CHAR_LENGTH(%1) <= %2").arg(codigo, a.param(QStringLiteral("DIGITOS"), o.digitos));
        if (o.ctaIni == o.ctaFin)
            c << codigo + QStringLiteral(" = ") + a.param(QStringLiteral("CTA"), o.ctaIni);
        else if (!rangoPorDefecto(o.ctaIni, o.ctaFin))
            c << QStringLiteral("%1 BETWEEN %2 AND %3").arg(codigo, a.param(QStringLiteral("CTAINI"), o.ctaIni), a.param(QStringLiteral("CTAFIN"), o.ctaFin));
        return c;
    };
    QStringList filtroPlan = filtroCuentas(QStringLiteral("p.CODIGO"), true);
    filtroPlan.prepend(QStringLiteral("(POSITION('.' IN p.CODIGO) = 0 OR p.CODIGO = S.CODCTA)"));
    if (o.fiscal) filtroPlan << noFiscal.arg(QStringLiteral("p"));

    const QString saldoAnt = QStringLiteral("SUM(S.SALDOANT)"), deb = QStringLiteral("SUM(S.TOTALDB)"),
                  cr = QStringLiteral("SUM(S.TOTALCR)"), nuevo = QStringLiteral("SUM(S.SALDOANT + S.TOTALDB - S.TOTALCR)");
    const auto distintoDeCero = [](const QString& suma) { return QStringLiteral("ROUND(%1, 2) <> 0").arg(suma); };
    const QString seMovio = QStringLiteral("(%1 OR %2 OR %3)").arg(distintoDeCero(saldoAnt), distintoDeCero(deb), distintoDeCero(cr));
    const QString montos = QStringLiteral("ROUND(%1, 2) AS SALDOANT, ROUND(%2, 2) AS TOTALDB, ROUND(%3, 2) AS TOTALCR, "
                                          "ROUND(%4, 2) AS NUEVOSALDO")
                               .arg(saldoAnt, deb, cr, nuevo);
    const QString vacio = QStringLiteral("CAST('' AS VARCHAR(80))");

    // rows of the chart kept, by the options (terceros: the account rows)
    QString condicionPlan;
    if (f == FormaBalance::Terceros) {
        if (o.terSaldo)
            condicionPlan = QStringLiteral("CASE WHEN POSITION('.' IN p.CODIGO) = 0 THEN "
                                           "IIF(%1 OR %2 OR %3, 1, 0) ELSE IIF(%4, 1, 0) END = 1")
                                .arg(distintoDeCero(deb), distintoDeCero(cr),
                                     distintoDeCero(QStringLiteral("SUM(IIF(S.CODCTA = p.CODIGO, S.SALDOANT + S.TOTALDB - S.TOTALCR, 0))")),
                                     distintoDeCero(nuevo));
        else if (!o.auxSinMov)
            condicionPlan = seMovio;
    } else {
        QStringList c;
        if (!o.auxSinMov) c << seMovio;
        if (o.sinCeros) c << distintoDeCero(nuevo);
        condicionPlan = c.join(QStringLiteral(" AND "));
    }
    const QString having = condicionPlan.isEmpty() ? QString() : QStringLiteral("\n HAVING ") + condicionPlan;
    const QString desdePlan =
        QStringLiteral(" FROM S JOIN PLANCUENTAS_REL r ON r.HIJO = S.CODCTA JOIN PLANCUENTAS p ON p.CODIGO = r.PADRE%1\n WHERE ")
            .arg(niif ? QStringLiteral(" LEFT JOIN CONCEPTONIIF cn ON cn.CONCEPTONIIFID = p.CONCEPTONIIFID") : QString()) +
        filtroPlan.join(QStringLiteral(" AND "));

    QString cuerpo;
    switch (f) {
    case FormaBalance::Simple:
    case FormaBalance::Naturaleza:
        cuerpo = QStringLiteral("SELECT %4, %1\n%2\n GROUP BY %5%3").arg(montos, desdePlan, having, colsPlan, posiciones(nPlan));
        if (f == FormaBalance::Naturaleza)
            cuerpo = QStringLiteral("SELECT x.* FROM (%1) x\n WHERE (LEFT(x.CODIGO, 1) IN ('1', '5', '6', '7', '8') AND x.NUEVOSALDO < 0)"
                                    " OR (LEFT(x.CODIGO, 1) IN ('2', '3', '4', '9') AND x.NUEVOSALDO > 0)\n ORDER BY x.CODIGO")
                         .arg(cuerpo);
        else
            cuerpo += QStringLiteral("\n ORDER BY 1");
        break;
    case FormaBalance::Centros:
    case FormaBalance::Terceros: {
        // the chart rows with empty detail columns, then one row per auxiliary and detail
        const bool porTercero = f == FormaBalance::Terceros;
        const QStringList columnas = porTercero ? QStringList{QStringLiteral("NITTRI"), QStringLiteral("NIT"), QStringLiteral("NOMTER")}
                                                : QStringList{QStringLiteral("NIT"), QStringLiteral("NOMTER")};
        QStringList vacias;
        for (const QString& c : columnas) vacias << vacio + QStringLiteral(" AS ") + c;
        QStringList filtroDet = filtroCuentas(QStringLiteral("S.CODCTA"), true);
        filtroDet.prepend(porTercero ? QStringLiteral("S.MANEJATERC = 'S'") : QStringLiteral("POSITION('.' IN S.CODCTA) > 0"));
        const QString havingDet = !porTercero ? having
                                  : (o.auxSinMov && !o.terSaldo)
                                      ? QString()
                                      : QStringLiteral("\n HAVING ") + distintoDeCero(QStringLiteral("SUM(S.MOVABS)"));
        const QString valores = porTercero
                                    ? QStringLiteral("COALESCE(t2.NITTRI, ''), COALESCE(t2.NIT, ''), COALESCE(t2.NOMBRE, '')")
                                    : QStringLiteral("c2.NRO, c2.DESCRIP");
        const QString tabla = porTercero ? QStringLiteral("TERCEROS t2 ON t2.TERID = S.DET") : QStringLiteral("CENTROS c2 ON c2.CENID = S.DET");
        const int conDetalle = nPlan + int(columnas.size());
        const int tipoFila = conDetalle + 5;  // the column that puts the account before its detail
        const int orden = o.ordenAlfabetico ? conDetalle : nPlan + 1;  // the name of the detail, or its code
        cuerpo = QStringLiteral("SELECT %10, %1, %2, 0 AS TIPOFILA\n%3\n"
                                " GROUP BY %11%4\n"
                                "UNION ALL\n"
                                "SELECT %12, %5, %2, 1\n"
                                " FROM S JOIN %6\n WHERE %7\n"
                                " GROUP BY %8%9\n")
                     .arg(vacias.join(QStringLiteral(", ")), montos, desdePlan, having, valores, tabla,
                          filtroDet.join(QStringLiteral(" AND ")), posiciones(conDetalle), havingDet)
                     .arg(colsPlan, posiciones(nPlan), colsDet) +
                 QStringLiteral(" ORDER BY 1, %1, %2").arg(tipoFila).arg(orden);
        break;
    }
    }
    a.s.sql = QStringLiteral("WITH %1,\n%2\n%3").arg(lineas, sumas, cuerpo);
    return a.s;
}

}  // namespace

SentenciaBalance TrialBalanceQuery::construir(const OpcionesBalance& o, const VentanasBalance& v)
{
    Armado a;
    a.s.forma = forma(o);
    const QString ap = condicionDe(a, o, v, 1), mov = condicionDe(a, o, v, 2);
    const SumasLineas l = sumasLineas(a, o);
    // A voucher counts in each window it falls in.
    const QString ventanas =
        QStringLiteral("SELECT 1 AS W, x.* FROM (%1) x\n UNION ALL\n SELECT 2 AS W, x.* FROM (%2) x")
            .arg(sumasVentana(l, 1, ap), sumasVentana(l, 2, mov));
    return balanceDe(a, o, l, ventanas);
}

SentenciaBalance TrialBalanceQuery::guardarVentana(const OpcionesBalance& o, const VentanasBalance& v, int n,
                                                   qint64 corrida)
{
    Armado a;
    a.s.forma = forma(o);
    const QString condicion = condicionDe(a, o, v, n);
    const SumasLineas l = sumasLineas(a, o);
    a.s.sql = QStringLiteral("INSERT INTO BALANCEVENTANA (RUNID, VENTANA, PUCID, %1TIPOCD, S%2)\n"
                             " SELECT %3, %4, x.* FROM (%5) x")
                  .arg(l.detalle.isEmpty() ? QString() : QStringLiteral("DET, "),
                       l.conAbsolutos ? QStringLiteral(", A") : QString(), a.param(QStringLiteral("RUNID"), corrida),
                       QString::number(n), sumasVentana(l, n, condicion));
    return a.s;
}

SentenciaBalance TrialBalanceQuery::sobreVentanas(const OpcionesBalance& o, qint64 corrida)
{
    Armado a;
    a.s.forma = forma(o);
    const SumasLineas l = claveDe(a.s.forma);
    const QString ventanas =
        QStringLiteral("SELECT VENTANA AS W, PUCID, DET, TIPOCD, S, A FROM BALANCEVENTANA WHERE RUNID = %1")
            .arg(a.param(QStringLiteral("RUNID"), corrida));
    return balanceDe(a, o, l, ventanas);
}

}  // namespace qor
