#pragma once
// A company for the trial-balance tests: a chart with classes 1 to 4 (receivables and
// suppliers kept by third party), two branches, and posted vouchers of 2024 written
// directly: the opening (period "00"), movements of January to March, the closing (period
// "13"), one voucher not posted and one of the second branch.

#include <QDate>
#include <QStringList>

#include "accounting/trial_balances/trial_balance_query.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

namespace qor::test {

struct LineaPrueba {
    int pucid;
    const char* tipo;
    double valor;
    int terid = 5;  // 0: none
    int cenid = 1;
    int areadid = 0;  // 0: none
};

class TrialBalanceTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (15, '15', 'QUINCE');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (2, '02', 'VENTAS');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, FECHACT) VALUES (5, '900100', '9001001', 'CLIENTE UNO', CURRENT_DATE);
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, FECHACT) VALUES (7, '700700', '7007001', 'PROVEEDOR', CURRENT_DATE);
        )");
        const char* plan[][4] = {
            {"100", "1", "ACTIVO", "N"},           {"101", "11", "DISPONIBLE", "N"},   {"102", "1105", "CAJA", "N"},
            {"11", "1105.01", "CAJA GENERAL", "N"}, {"103", "1110", "BANCOS", "N"},     {"12", "1110.01", "BANCO UNO", "N"},
            {"104", "1120", "AHORROS", "N"},        {"14", "1120.01", "AHORROS UNO", "N"}, {"105", "13", "DEUDORES", "N"},
            {"106", "1305", "CLIENTES", "N"},       {"13", "1305.01", "CLIENTES NAL", "S"}, {"200", "2", "PASIVO", "N"},
            {"201", "22", "PROVEEDORES", "N"},      {"202", "2205", "NACIONALES", "N"},  {"21", "2205.01", "PROV NAL", "S"},
            {"300", "3", "PATRIMONIO", "N"},        {"301", "31", "CAPITAL", "N"},       {"302", "3105", "CAPITAL SUSCRITO", "N"},
            {"31", "3105.01", "CAPITAL UNO", "N"},  {"400", "4", "INGRESOS", "N"},      {"401", "41", "OPERACIONALES", "N"},
            {"402", "4135", "COMERCIO", "N"},       {"41", "4135.01", "VENTAS", "N"}};
        for (const auto& p : plan) {
            db::Query q(c(), QStringLiteral("INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, TIPOC) "
                                            "VALUES (:P, :C, :N, :M, 'A')"));
            q.bind("P", QString::fromLatin1(p[0]).toInt()).bind("C", p[1]).bind("N", p[2]).bind("M", p[3]).exec();
        }
        TGlobalC& g = GlobalC();
        g.ganofis = QStringLiteral("2024");
        g.gperiodo = QStringLiteral("05");
        g.gsucursal = 1;
        g.gnomusuario = QStringLiteral("ANA");
        g.gnomemp = QStringLiteral("EMPRESA DE PRUEBA");
        g.gnitemp = QStringLiteral("900.000.001");

        comprobante(QDate(2024, 1, 1), "00", {{11, "D", 1000}, {31, "C", 1000}});
        comprobante(QDate(2024, 1, 15), "01", {{12, "D", 500}, {41, "C", 500}}, 1, true, 0);  // no area
        comprobante(QDate(2024, 2, 10), "02", {{21, "D", 200, 7}, {12, "C", 200, 7}});
        comprobante(QDate(2024, 3, 5), "03", {{13, "D", 300}, {41, "C", 300}});
        comprobante(QDate(2024, 3, 10), "03", {{14, "C", 70}, {11, "D", 70}});
        comprobante(QDate(2024, 3, 20), "03", {{13, "D", 10, 0}, {11, "C", 10, 0}});  // lines without third party
        comprobante(QDate(2024, 12, 31), "13", {{41, "D", 800}, {31, "C", 800}});
        comprobante(QDate(2024, 2, 1), "02", {{11, "D", 999}, {41, "C", 999}}, 1, false);  // not posted
        comprobante(QDate(2024, 2, 15), "02", {{11, "D", 50}, {41, "C", 50}}, 2);        // second branch
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }

    // A voucher with its lines, posted by setting its posting date after the lines.
    int comprobante(const QDate& fecha, const char* periodo, std::initializer_list<LineaPrueba> lineas, int sucid = 1,
                    bool asentado = true, int areadid = 1)
    {
        db::Query cab(c(), QStringLiteral("INSERT INTO MOVI (CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, AREADID) "
                                          "VALUES ('CC', '00', :N, :F, :PER, :S, :A) RETURNING MOVID"));
        cab.bind("N", QString::number(++numero_)).bind("F", QDateTime(fecha, QTime(0, 0))).bind("PER", periodo);
        cab.bind("S", sucid).bind("A", areadid ? db::Value(areadid) : db::Value()).exec();
        const int movid = cab.field(0).asInteger();
        for (const LineaPrueba& l : lineas) {
            db::Query q(c(), QStringLiteral("INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, VALORTRANIIF, TERID, CENID, "
                                            "AREADID, FUENTERECID) VALUES (:M, :P, :T, :V, 0, :TER, :CEN, :A, 1)"));
            q.bind("M", movid).bind("P", l.pucid).bind("T", l.tipo).bind("V", l.valor);
            q.bind("TER", l.terid ? db::Value(l.terid) : db::Value()).bind("CEN", l.cenid);
            q.bind("A", l.areadid ? db::Value(l.areadid) : db::Value()).exec();
        }
        if (asentado) {
            db::Query p(c(), QStringLiteral("UPDATE MOVI SET FECASENT = CURRENT_TIMESTAMP WHERE MOVID = :M"));
            p.bind("M", movid).exec();
        }
        return movid;
    }

    // The options of the screen's defaults in period mode, from January to March.
    static OpcionesBalance opciones()
    {
        OpcionesBalance o;
        o.anoFiscal = 2024;
        o.periodoActual = QStringLiteral("05");
        o.sucursalActual = 1;
        o.periodoIni = 1;
        o.periodoFin = 3;
        return o;
    }

    // Runs the statement of the options into q.
    void ejecutar(const OpcionesBalance& o, db::Query& q)
    {
        const SentenciaBalance s = TrialBalanceQuery::construir(o);
        q.setSql(s.sql);
        for (const auto& [n, v] : s.parametros) q.bind(n, v);
        q.open();
    }

    // Each row as "codigo|saldoant|totaldb|totalcr|nuevosaldo" (with "|nit" after the code
    // in the detailed shapes).
    QStringList filas(const OpcionesBalance& o)
    {
        db::Query q(c());
        ejecutar(o, q);
        QStringList l;
        const bool conDetalle = q.hasField(QStringLiteral("NIT"));
        for (q.first(); !q.eof(); q.next()) {
            QStringList f{q.field(QStringLiteral("CODIGO")).asString()};
            if (conDetalle) f << q.field(QStringLiteral("NIT")).asString();
            for (const char* n : {"SALDOANT", "TOTALDB", "TOTALCR", "NUEVOSALDO"})
                f << QString::number(q.field(QString::fromLatin1(n)).asFloat());
            l << f.join(QLatin1Char('|'));
        }
        return l;
    }

private:
    int numero_ = 0;
};

}  // namespace qor::test
