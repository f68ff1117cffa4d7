#include "core/services/account_balances.h"

#include <QDate>
#include <QStringList>

#include "platform/data/dataset.h"

namespace qor {

namespace {

// :M01 to :M12 the first day of each month, :M13 the first day of the next year.
QString inicio(int mes)
{
    return QStringLiteral(":M%1").arg(mes, 2, 10, QLatin1Char('0'));
}

QString suma(const QString& condicion, const QString& valor, const QString& columna)
{
    return QStringLiteral("COALESCE(SUM(CASE WHEN %1 THEN %2 ELSE 0 END), 0) AS %3").arg(condicion, valor, columna);
}

QString enMes(int mes)
{
    return QStringLiteral("L.FECHA >= %1 AND L.FECHA < %2").arg(inicio(mes), inicio(mes + 1));
}

QString columna(const QString& prefijo, int n)
{
    return prefijo + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The movement columns of debits (L.DB) or credits (L.CR).
QStringList movimientos(const QString& prefijo, const QString& valor)
{
    QStringList c;
    c << suma(enMes(1) + QStringLiteral(" AND L.PERIODO = '00'"), valor, columna(prefijo, 0));
    c << suma(enMes(1) + QStringLiteral(" AND L.PERIODO = '01'"), valor, columna(prefijo, 1));
    for (int mes = 2; mes <= 11; ++mes) c << suma(enMes(mes), valor, columna(prefijo, mes));
    c << suma(enMes(12) + QStringLiteral(" AND L.PERIODO = '12'"), valor, columna(prefijo, 12));
    c << suma(enMes(12) + QStringLiteral(" AND L.PERIODO = '13'"), valor, columna(prefijo, 13));
    return c;
}

QStringList saldos()
{
    const QString valor = QStringLiteral("L.DB - L.CR");
    QStringList c;
    c << suma(QStringLiteral("L.FECHA < %1 AND L.PERIODO = '00'").arg(inicio(2)), valor, columna(QStringLiteral("SALDO"), 0));
    for (int mes = 1; mes <= 11; ++mes)
        c << suma(QStringLiteral("L.FECHA < %1").arg(inicio(mes + 1)), valor, columna(QStringLiteral("SALDO"), mes));
    c << suma(QStringLiteral("L.FECHA < %1 AND L.PERIODO <= '12'").arg(inicio(13)), valor, columna(QStringLiteral("SALDO"), 12));
    c << suma(QStringLiteral("L.FECHA < %1 AND L.PERIODO <= '13'").arg(inicio(13)), valor, columna(QStringLiteral("SALDO"), 13));
    return c;
}

}  // namespace

QString sentenciaSaldosCuentaTercero(bool porSucursal)
{
    QStringList columnas{QStringLiteral("P.CODIGO AS CODIGO"), QStringLiteral("P.NOMBRE AS NOMBRE")};
    columnas << movimientos(QStringLiteral("TOTDB"), QStringLiteral("L.DB"))
             << movimientos(QStringLiteral("TOTCR"), QStringLiteral("L.CR")) << saldos();
    return QStringLiteral(
               "SELECT %1 FROM PLANCUENTAS P LEFT JOIN ("
               "SELECT D.PUCID, M.FECHA, M.PERIODO, "
               "CASE WHEN D.TIPOCD = 'D' THEN D.VALORTRA ELSE 0 END AS DB, "
               "CASE WHEN D.TIPOCD = 'C' THEN D.VALORTRA ELSE 0 END AS CR "
               "FROM MOVI M JOIN DEMOVI D ON D.MOVID = M.MOVID "
               "WHERE M.FECASENT IS NOT NULL AND D.PUCID = :PUCID AND D.TERID = :TERID AND M.FECHA >= :M01%2"
               ") L ON L.PUCID = P.PUCID "
               "WHERE P.PUCID = :PUCID AND P.MANEJATERC = 'S' GROUP BY P.CODIGO, P.NOMBRE")
        .arg(columnas.join(QStringLiteral(", ")), porSucursal ? QStringLiteral(" AND M.SUCID = :SUCID") : QString());
}

void abrirSaldosCuentaTercero(data::Dataset& ds, db::Connection& c, int pucid, int terid, int ano,
                              std::optional<int> sucursal)
{
    ds.close();
    ds.clearParams();
    ds.setConnection(&c);
    ds.setSql(sentenciaSaldosCuentaTercero(sucursal.has_value()));
    ds.bind(QStringLiteral("PUCID"), pucid).bind(QStringLiteral("TERID"), terid);
    for (int mes = 1; mes <= 13; ++mes)
        ds.bind(inicio(mes).mid(1), QDateTime(mes <= 12 ? QDate(ano, mes, 1) : QDate(ano + 1, 1, 1), QTime(0, 0)));
    if (sucursal) ds.bind(QStringLiteral("SUCID"), *sucursal);
    ds.open();
}

}  // namespace qor
