#include "accounting/account_month_totals.h"

#include <QDate>
#include <QStringList>

#include "accounting/account_codes.h"
#include "core/lib/lib_rounding.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"

namespace qor {

namespace {

const QString kFormato = QStringLiteral("###,###,###,##0.00");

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

// Which lines count for the account.
QString lineasDeLaCuenta(const CuentaTotalesMes& cuenta)
{
    if (cuenta.terid) return QStringLiteral("D.PUCID = :PUCID AND D.TERID = :TERID");
    return cuentas::esAuxiliar(cuenta.codigo) ? QStringLiteral("PL.CODIGO = :CODIGO")
                                              : QStringLiteral("PL.CODIGO STARTING WITH :CODIGO");
}

}  // namespace

QString sentenciaTotalesMes(const CuentaTotalesMes& cuenta)
{
    QStringList columnas{QStringLiteral("P.CODIGO AS CODIGO"), QStringLiteral("P.NOMBRE AS NOMBRE")};
    columnas << movimientos(QStringLiteral("TOTDB"), QStringLiteral("L.DB"))
             << movimientos(QStringLiteral("TOTCR"), QStringLiteral("L.CR")) << saldos();
    return QStringLiteral(
               "SELECT %1 FROM PLANCUENTAS P LEFT JOIN ("
               "SELECT PL.CODIGO, M.FECHA, M.PERIODO, "
               "CASE WHEN D.TIPOCD = 'D' THEN D.VALORTRA ELSE 0 END AS DB, "
               "CASE WHEN D.TIPOCD = 'C' THEN D.VALORTRA ELSE 0 END AS CR "
               "FROM MOVI M JOIN DEMOVI D ON D.MOVID = M.MOVID JOIN PLANCUENTAS PL ON PL.PUCID = D.PUCID "
               "WHERE M.FECASENT IS NOT NULL AND M.FECHA >= :M01 AND %2%3"
               ") L ON L.CODIGO STARTING WITH P.CODIGO "
               "WHERE P.PUCID = :PUCID%4 GROUP BY P.CODIGO, P.NOMBRE ORDER BY P.CODIGO")
        .arg(columnas.join(QStringLiteral(", ")), lineasDeLaCuenta(cuenta),
             cuenta.sucursal ? QStringLiteral(" AND M.SUCID = :SUCID") : QString(),
             cuenta.terid ? QStringLiteral(" AND P.MANEJATERC = 'S'") : QString());
}

void abrirTotalesMes(data::Dataset& ds, db::Connection& c, const CuentaTotalesMes& cuenta, int ano)
{
    ds.close();
    ds.clearParams();
    ds.setConnection(&c);
    ds.setSql(sentenciaTotalesMes(cuenta));
    ds.bind(QStringLiteral("PUCID"), cuenta.pucid);
    if (cuenta.terid) ds.bind(QStringLiteral("TERID"), *cuenta.terid);
    else ds.bind(QStringLiteral("CODIGO"), cuenta.codigo);
    for (int mes = 1; mes <= 13; ++mes)
        ds.bind(inicio(mes).mid(1), QDateTime(mes <= 12 ? QDate(ano, mes, 1) : QDate(ano + 1, 1, 1), QTime(0, 0)));
    if (cuenta.sucursal) ds.bind(QStringLiteral("SUCID"), *cuenta.sucursal);
    ds.open();
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (ds.fieldDef(i).type == data::FieldType::Float) ds.fieldDefRef(i).displayFormat = kFormato;
}

void llenarTotalesPorPeriodo(data::MemTable& tabla, db::Connection& c, const QString& codigo,
                             std::optional<int> sucursal)
{
    static const char* const kPeriodos[] = {"00-Inicial", "01-Enero",      "02-Febrero", "03-Marzo",   "04-Abril",
                                            "05-Mayo",    "06-Junio",      "07-Julio",   "08-Agosto",  "09-Septiembre",
                                            "10-Octubre", "11-Noviembre", "12-Diciembre", "13-Cierres"};
    db::Query q(c, QStringLiteral("SELECT M.PERIODO, "
                                  "SUM(CASE WHEN D.TIPOCD = 'D' THEN D.VALORTRA END), "
                                  "SUM(CASE WHEN D.TIPOCD = 'C' THEN D.VALORTRA END) "
                                  "FROM MOVI M JOIN DEMOVI D ON D.MOVID = M.MOVID "
                                  "JOIN PLANCUENTAS P ON P.PUCID = D.PUCID "
                                  "WHERE M.FECASENT IS NOT NULL AND P.CODIGO STARTING WITH :CODIGO%1 "
                                  "GROUP BY M.PERIODO")
                       .arg(sucursal ? QStringLiteral(" AND M.SUCID = :SUCID") : QString()));
    q.bind(QStringLiteral("CODIGO"), codigo);
    if (sucursal) q.bind(QStringLiteral("SUCID"), *sucursal);
    q.open();

    tabla.close();
    tabla.clearDeclaredFields();
    tabla.addField({.name = QStringLiteral("PERIODO"), .type = data::FieldType::String, .size = 20});
    for (const char* n : {"DEBITOS", "CREDITOS", "SALDO"})
        tabla.addField({.name = QString::fromLatin1(n), .type = data::FieldType::Float, .displayFormat = kFormato});
    tabla.open();
    double saldo = 0;
    bool conLineas = false;
    for (int p = 0; p <= 13; ++p) {
        const QString periodo = QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
        db::Value debitos, creditos;
        for (const db::Row& fila : q.rows()) {
            if (fila[0].asString().trimmed() != periodo) continue;
            debitos = fila[1];
            creditos = fila[2];
            conLineas = true;
        }
        saldo = LibRounding::redondea(saldo + debitos.asFloat() - creditos.asFloat(), 2);
        tabla.append();
        tabla.field(QStringLiteral("PERIODO")).setValue(QString::fromLatin1(kPeriodos[p]));
        tabla.field(QStringLiteral("DEBITOS")).setValue(debitos);
        tabla.field(QStringLiteral("CREDITOS")).setValue(creditos);
        tabla.field(QStringLiteral("SALDO")).setValue(conLineas ? db::Value(saldo) : db::Value());
        tabla.post();
    }
    tabla.first();
}

}  // namespace qor
