#include "accounting/trial_balances/ledger_book_query.h"

#include <QStringList>

namespace qor {

namespace {

// The sums per posting account of the periods up to the chosen one (S), as a WITH clause.
QString sumasPorCuenta(const OpcionesMayor& o, SentenciaMayor& s)
{
    const auto param = [&](const char* nombre, const db::Value& v) {
        s.parametros.emplace_back(QString::fromLatin1(nombre), v);
        return QLatin1Char(':') + QString::fromLatin1(nombre);
    };
    const QString pp = param("PP", QStringLiteral("%1").arg(o.periodo, 2, 10, QLatin1Char('0')));
    QStringList joins;
    if (o.areas)
        joins << QStringLiteral("JOIN AREAD a ON a.AREADID = %1 AND a.CODAREAD BETWEEN %2 AND %3")
                     .arg(o.areaPorLinea ? QStringLiteral("d.AREADID") : QStringLiteral("m.AREADID"),
                          param("AREAINI", o.areaIni), param("AREAFIN", o.areaFin));
    if (o.sucursales)
        joins << QStringLiteral("JOIN SUCURSAL u ON u.SUCID = m.SUCID AND u.CODSUC BETWEEN %1 AND %2")
                     .arg(param("SUCINI", o.sucIni), param("SUCFIN", o.sucFin));
    const QString antes = QStringLiteral("m.PERIODO < ") + pp, en = QStringLiteral("m.PERIODO = ") + pp;
    // the account range is read once per posting account; the grouping key is an expression so
    // that the lines are sorted in memory, not walked through an index in account order
    return QStringLiteral(
               "WITH S AS (SELECT pc.CODIGO || '' AS CODCTA,\n"
               "  SUM(CASE WHEN %1 AND d.TIPOCD = 'D' THEN d.VALORTRA ELSE 0 END) AS TOTDB,\n"
               "  SUM(CASE WHEN %1 AND d.TIPOCD = 'C' THEN d.VALORTRA ELSE 0 END) AS TOTCR,\n"
               "  SUM(CASE WHEN %2 THEN IIF(d.TIPOCD = 'D', d.VALORTRA, -d.VALORTRA) ELSE 0 END) AS SALAN,\n"
               "  SUM(CASE WHEN %2 AND d.TIPOCD = 'D' THEN d.VALORTRA ELSE 0 END) AS ANTSALDB,\n"
               "  SUM(CASE WHEN %2 AND d.TIPOCD = 'C' THEN d.VALORTRA ELSE 0 END) AS ANTSALCR\n"
               " FROM MOVI m JOIN DEMOVI d ON d.MOVID = m.MOVID JOIN PLANCUENTAS pc ON pc.PUCID = d.PUCID %3\n"
               " WHERE m.FECASENT_FLAG = '1' AND m.PERIODO <= %4 AND pc.CODIGO BETWEEN %5 AND %6\n"
               " GROUP BY 1)\n")
        .arg(en, antes, joins.join(QLatin1Char(' ')), pp, param("CTAINI", o.ctaIni), param("CTAFIN", o.ctaFin));
}

QString montos(bool detalle)
{
    QString m = QStringLiteral("ROUND(SUM(S.SALAN), 2) AS SALDOANT, ROUND(SUM(S.TOTDB), 2) AS TOTALDB, "
                               "ROUND(SUM(S.TOTCR), 2) AS TOTALCR");
    if (detalle)
        m += QStringLiteral(", ROUND(SUM(S.ANTSALCR), 2) AS ANTSALCR, ROUND(SUM(S.ANTSALDB), 2) AS ANTSALDB");
    return m;
}

}  // namespace

SentenciaMayor LedgerBookQuery::principal(const OpcionesMayor& o)
{
    SentenciaMayor s;
    const QString con = sumasPorCuenta(o, s);
    QString columnas = QStringLiteral("p.PUCID AS PUCID, p.CODIGO AS CODIGO, p.NOMBRE AS NOMBRE, ") + montos(o.detalle) +
                       QStringLiteral(", ROUND(SUM(S.SALAN + S.TOTDB - S.TOTCR), 2) AS NUEVOSALDO");
    if (o.detalle)
        columnas += QStringLiteral(", ROUND(SUM(S.SALAN + S.TOTDB), 2) AS SALDB, ROUND(SUM(S.TOTCR), 2) AS SALCR");
    s.parametros.emplace_back(QStringLiteral("DIGITOS"), o.digitos);
    s.sql = con + QStringLiteral(
                      "SELECT %1\n"
                      " FROM S JOIN PLANCUENTAS_REL r ON r.HIJO = S.CODCTA JOIN PLANCUENTAS p ON p.CODIGO = r.PADRE\n"
                      " WHERE (POSITION('.' IN p.CODIGO) = 0 OR p.CODIGO = S.CODCTA)\n"
                      "   AND p.CODIGO BETWEEN :CTAINI AND :CTAFIN AND CHAR_LENGTH(p.CODIGO) <= :DIGITOS\n"
                      " GROUP BY p.PUCID, p.CODIGO, p.NOMBRE\n"
                      " HAVING ROUND(SUM(S.SALAN), 2) <> 0 OR ROUND(SUM(S.TOTDB), 2) <> 0 OR ROUND(SUM(S.TOTCR), 2) <> 0\n"
                      " ORDER BY p.CODIGO")
                      .arg(columnas);
    return s;
}

SentenciaMayor LedgerBookQuery::totales(const OpcionesMayor& o)
{
    SentenciaMayor s;
    s.sql = sumasPorCuenta(o, s) + QStringLiteral("SELECT %1 FROM S WHERE POSITION('.' IN S.CODCTA) > 0").arg(montos(o.detalle));
    return s;
}

}  // namespace qor
