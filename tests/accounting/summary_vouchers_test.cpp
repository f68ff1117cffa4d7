// Summary vouchers: the lines of a voucher netted in place by account and analysis keys, the
// nets kept, withholding lines and the other range untouched, documents kept or emptied as
// the company asks, and a lock that outlasts its retries raising instead of being skipped.

#include <gtest/gtest.h>

#include <QMap>

#include "accounting/summary_vouchers.h"
#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

// PUCIDs of the chart the tests use.
enum Cuenta { Caja = 1, Clientes = 2, Retencion = 3, Orden = 4, OrdenCr = 5, Ingreso = 6, Gasto = 7 };

const char* kCatalogo = R"(
    INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (2, '02', 'VENTAS');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, RETTIPO) VALUES (1, '110505.01', 'CAJA', 'N', 'N');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, RETTIPO) VALUES (2, '130505.01', 'CLIENTES', 'S', NULL);
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, RETTIPO) VALUES (3, '236540.01', 'RETENCION', 'S', 'F');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, RETTIPO) VALUES (4, '810505.01', 'ORDEN', 'N', '');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, RETTIPO) VALUES (5, '910505.01', 'ORDEN CR', NULL, NULL);
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, RETTIPO) VALUES (6, '413505.01', 'INGRESOS', 'N', 'N');
    INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC, RETTIPO) VALUES (7, '510505.01', 'GASTOS', '', 'N');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '10', '10', 'TERCERO 10');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (11, '11', '11', 'TERCERO 11');
    INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (12, '12', '12', 'TERCERO 12');
)";

struct Linea {
    int pucid;
    const char* tipo;
    double valor;
    int terid;
    int area = 0;  // 0: no area
    const char* tipdoc = "FV";
    const char* nrodoc = "1";
};

class SummaryVouchersTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        prepararBase(c());
        Lib().StartTr(c(), g().IBCTD);
    }
    void TearDown() override { Lib().RollbackTr(g().IBCTD, false); }

    static TGlobalC& g() { return GlobalC(); }
    static db::Connection& c() { return DatosCAux().IBCBDActual; }
    db::Transaction* tr() { return &g().IBCTD; }

    static void prepararBase(db::Connection& base) { db::runSqlScript(base, QString::fromLatin1(kCatalogo)); }
    void comprobante(int movid, db::Connection& base, db::Transaction* t)
    {
        db::Query q(base, "INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, AREADID, OBS) "
                          "VALUES (:M, 'CE', '00', :M, '2024-03-05', '03', 1, 1, 'PAGO DE MARZO')", t);
        q.bind("M", movid).exec();
    }
    void lineas(int movid, std::initializer_list<Linea> ls, db::Connection* base = nullptr, db::Transaction* t = nullptr)
    {
        if (!base) base = &c();
        if (!t) t = tr();
        comprobante(movid, *base, t);
        for (const Linea& l : ls) {
            db::Query q(*base,
                        "INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, TERID, CENID, FUENTERECID, AREADID, "
                        "TIPDOCUM, NRODOCUM, OBSTRA) VALUES (:M, :P, :T, :V, :TER, 1, 1, :A, :TD, :ND, 'ORIGINAL')",
                        t);
            q.bind("M", movid).bind("P", l.pucid).bind("T", QString::fromLatin1(l.tipo)).bind("V", l.valor);
            q.bind("TER", l.terid).bind("A", l.area ? db::Value(l.area) : db::Value());
            q.bind("TD", QString::fromLatin1(l.tipdoc)).bind("ND", QString::fromLatin1(l.nrodoc)).exec();
        }
    }
    // The voucher's lines as sorted texts: account side value third-party area document sign remark.
    std::string contenido(int movid, db::Connection* base = nullptr, db::Transaction* t = nullptr)
    {
        db::Query q(base ? *base : c(),
                    "SELECT PUCID, TIPOCD, VALORTRA, TERID, AREADID, TIPDOCUM, NRODOCUM, SIGNO, OBSTRA FROM DEMOVI "
                    "WHERE MOVID = :M",
                    t ? t : tr());
        q.bind("M", movid).open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            const auto txt = [&](int i) { return q.field(i).isNull() ? QStringLiteral("-") : q.field(i).asString().trimmed(); };
            out << QStringLiteral("%1 %2 %3 t%4 a%5 [%6/%7] s%8 %9")
                       .arg(txt(0), txt(1), QString::number(q.field(2).asFloat(), 'f', 2), txt(3), txt(4), txt(5), txt(6),
                            txt(7), txt(8));
        }
        out.sort();
        return out.join(QLatin1Char('\n')).toStdString();
    }
    static std::string texto(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }
    // Net (debit minus credit) of every account of the voucher.
    QMap<int, double> netos(int movid)
    {
        db::Query q(c(), "SELECT PUCID, SUM(IIF(TIPOCD = 'D', VALORTRA, -VALORTRA)) FROM DEMOVI WHERE MOVID = :M GROUP BY 1",
                    tr());
        q.bind("M", movid).open();
        QMap<int, double> out;
        for (q.first(); !q.eof(); q.next()) out[q.field(0).asInteger()] = q.field(1).asFloat();
        return out;
    }
    void porDocumento(bool si)
    {
        SettingsStore::GrabaVar(QStringLiteral("GGENCOMRESCONXDOC"), si ? QStringLiteral("S") : QStringLiteral("N"));
    }
};

// A voucher with several lines per key, both kinds of account, a withholding account, an area
// apart, a group that cancels out and memorandum accounts.
const std::initializer_list<Linea> kMezcla = {
    {Caja, "D", 100, 10},
    {Caja, "D", 50, 10, 0, "FV", "2"},
    {Caja, "C", 30, 10},
    {Caja, "D", 20, 10, 2},
    {Clientes, "D", 40, 10},
    {Clientes, "C", 15, 10},
    {Clientes, "D", 60, 11},
    {Retencion, "C", 5, 10},
    {Retencion, "C", 7, 10},
    {Gasto, "D", 10, 10},
    {Gasto, "C", 10, 10},
    {Ingreso, "C", 213, 12},
    {Orden, "D", 10, 10},
    {Orden, "D", 5, 10},
    {OrdenCr, "C", 15, 10},
};

}  // namespace

TEST_F(SummaryVouchersTest, NetsEveryGroupAndKeepsTheNets)
{
    struct Caso {
        bool porDocumento;
        QStringList esperado;
    };
    const QString obs = QStringLiteral("PAGO DE MARZO");
    const Caso casos[] = {
        {false,
         {"1 D 120.00 t10 a- [/] s1 PAGO DE MARZO", "1 D 20.00 t10 a2 [/] s1 PAGO DE MARZO",
          "2 D 25.00 t10 a- [/] s1 PAGO DE MARZO", "2 D 60.00 t11 a- [FV/1] s1 ORIGINAL",
          "3 C 5.00 t10 a- [FV/1] s-1 ORIGINAL", "3 C 7.00 t10 a- [FV/1] s-1 ORIGINAL",
          "4 D 15.00 t10 a- [/] s1 PAGO DE MARZO", "5 C 15.00 t10 a- [/] s-1 PAGO DE MARZO",
          "6 C 213.00 t12 a- [/] s-1 PAGO DE MARZO", "7 C 0.00 t10 a- [/] s-1 PAGO DE MARZO"}},
        {true,
         {"1 D 20.00 t10 a2 [FV/1] s1 PAGO DE MARZO", "1 D 50.00 t10 a- [FV/2] s1 PAGO DE MARZO",
          "1 D 70.00 t10 a- [FV/1] s1 PAGO DE MARZO", "2 D 25.00 t10 a- [FV/1] s1 PAGO DE MARZO",
          "2 D 60.00 t11 a- [FV/1] s1 ORIGINAL", "3 C 5.00 t10 a- [FV/1] s-1 ORIGINAL",
          "3 C 7.00 t10 a- [FV/1] s-1 ORIGINAL", "4 D 15.00 t10 a- [FV/1] s1 PAGO DE MARZO",
          "5 C 15.00 t10 a- [FV/1] s-1 PAGO DE MARZO", "6 C 213.00 t12 a- [FV/1] s-1 PAGO DE MARZO",
          "7 C 0.00 t10 a- [FV/1] s-1 PAGO DE MARZO"}},
    };
    int movid = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porDocumento);
        porDocumento(caso.porDocumento);
        lineas(++movid, kMezcla);
        const QMap<int, double> antes = netos(movid);

        SummaryVouchers::compres(QString::number(movid), QString(), QString(), QStringLiteral("1"), tr());
        // the memorandum accounts wait for the second range
        EXPECT_NE(contenido(movid).find("4 D 10.00 t10 a- [FV/1] s1 ORIGINAL"), std::string::npos);
        EXPECT_NE(contenido(movid).find("5 C 15.00 t10 a- [FV/1] s-1 ORIGINAL"), std::string::npos);
        SummaryVouchers::compres(QString::number(movid), QString(), QString(), QStringLiteral("2"), tr());

        EXPECT_EQ(contenido(movid), texto(caso.esperado));
        const QMap<int, double> despues = netos(movid);
        ASSERT_EQ(antes.keys(), despues.keys());
        for (int k : antes.keys()) EXPECT_NEAR(antes[k], despues[k], 0.001) << "cuenta " << k;
    }
}

TEST_F(SummaryVouchersTest, TheGivenDocumentGoesOnTheNewLinesAndBothRangesEqualOneRunOverAll)
{
    porDocumento(true);
    lineas(1, {{Caja, "D", 100, 10}, {Caja, "D", 50, 10, 0, "FV", "2"}, {Orden, "D", 5, 10}, {Orden, "D", 5, 10}});
    SummaryVouchers::compres("1", "RC", "77", "1", tr());
    SummaryVouchers::compres("1", "RC", "77", "2", tr());
    // the two documents' nets are kept, each on a line of the given document
    EXPECT_EQ(contenido(1), texto(QStringList({"1 D 100.00 t10 a- [RC/77] s1 PAGO DE MARZO", "1 D 50.00 t10 a- [RC/77] s1 PAGO DE MARZO",
                                         "4 D 10.00 t10 a- [RC/77] s1 PAGO DE MARZO"})));

    porDocumento(false);
    lineas(2, kMezcla);
    lineas(3, kMezcla);
    SummaryVouchers::compres("2", "", "", "1", tr());
    SummaryVouchers::compres("2", "", "", "2", tr());
    SummaryVouchers::compres("3", "", "", "", tr());
    EXPECT_EQ(contenido(2), contenido(3));

    // a voucher that does not exist changes nothing and raises nothing
    EXPECT_NO_THROW(SummaryVouchers::compres("999", "", "", "1", tr()));
}

TEST_F(SummaryVouchersTest, AreasApartAndTheAreaLessGroupOfAThirdPartyAccount)
{
    lineas(1, {{Clientes, "D", 40, 10}, {Clientes, "D", 35, 10}, {Clientes, "D", 9, 10, 2}});
    SummaryVouchers::compres("1", "", "", "1", tr());
    EXPECT_EQ(contenido(1), texto(QStringList({"2 D 75.00 t10 a- [/] s1 PAGO DE MARZO", "2 D 9.00 t10 a2 [FV/1] s1 ORIGINAL"})));
}

TEST_F(SummaryVouchersTest, DetailedIncomeMergesThirdPartiesOfOtherAccountsOnly)
{
    lineas(1, {{Gasto, "D", 40, 10},
               {Gasto, "D", 60, 11},
               {Gasto, "C", 30, 12, 2},
               {Ingreso, "C", 70, 10},
               {Ingreso, "C", 5, 10},
               {Retencion, "C", 3, 10},
               {Retencion, "C", 4, 10}});
    SummaryVouchers::compresdeting("1", "RC", "9", tr());
    EXPECT_EQ(contenido(1), texto(QStringList({"3 C 3.00 t10 a- [FV/1] s-1 ORIGINAL", "3 C 4.00 t10 a- [FV/1] s-1 ORIGINAL",
                                         "6 C 5.00 t10 a- [FV/1] s-1 ORIGINAL", "6 C 70.00 t10 a- [FV/1] s-1 ORIGINAL",
                                         "7 C 30.00 t1 a2 [RC/9] s- -", "7 D 100.00 t1 a- [RC/9] s- -"})));
}

TEST_F(SummaryVouchersTest, TheOtherDatabaseMergesAreasAndKeepsThirdParties)
{
    db::Connection& ant = DatosCAux().IBCBDAnterior;
    ant.setParams(newDatabase(DatabaseKind::Company, QStringLiteral("OFICIAL.FDB")));
    ant.open();
    prepararBase(ant);
    db::Transaction t(QStringLiteral("TDANT"));
    Lib().StartTr(ant, t);
    lineas(1, {{Caja, "D", 40, 10}, {Caja, "D", 60, 10, 2}, {Caja, "C", 5, 11}, {Retencion, "C", 3, 10}, {Retencion, "C", 2, 10}},
           &ant, &t);
    SummaryVouchers::compresBDAnterior("1", "RC", "5", &t);
    EXPECT_EQ(contenido(1, &ant, &t), texto(QStringList({"1 C 5.00 t11 a- [RC/5] s- -", "1 D 100.00 t10 a- [RC/5] s- -",
                                                   "3 C 2.00 t10 a- [FV/1] s-1 ORIGINAL", "3 C 3.00 t10 a- [FV/1] s-1 ORIGINAL"})));
    // the company database was not touched
    EXPECT_EQ(scalar(c(), "SELECT COUNT(*) FROM DEMOVI"), "0");
    Lib().RollbackTr(t, false);
}

TEST_F(SummaryVouchersTest, ALineStillLockedAfterTheRetriesRaisesAndNothingIsHalfDone)
{
    lineas(1, {{Caja, "D", 100, 10}, {Caja, "C", 30, 10}});
    Lib().CommitTr(g().IBCTD, false);

    // another workstation holds one of the lines
    db::Connection otra;
    otra.setParams(c().params());
    otra.open();
    db::Transaction bloqueo(QStringLiteral("OTRA"));
    bloqueo.setDefaultConnection(&otra);
    bloqueo.start();
    db::Query(otra, "UPDATE DEMOVI SET OBSTRA = 'EN USO' WHERE TIPOCD = 'C'", &bloqueo).exec();

    Lib().StartTr(c(), g().IBCTD);
    try {
        SummaryVouchers::compres("1", "", "", "1", tr());
        ADD_FAILURE() << "the summary went on over a locked line";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.text().toStdString();
    }
    Lib().RollbackTr(g().IBCTD, false);
    bloqueo.rollback();
    otra.close();

    Lib().StartTr(c(), g().IBCTD);
    EXPECT_EQ(contenido(1), texto(QStringList({"1 C 30.00 t10 a- [FV/1] s- ORIGINAL", "1 D 100.00 t10 a- [FV/1] s- ORIGINAL"})));
}

TEST_F(SummaryVouchersTest, TheIfrsAmountsKeepTheirNetToo)
{
    lineas(1, {{Caja, "D", 100, 10}, {Caja, "C", 30, 10}, {Gasto, "D", 8, 10}, {Gasto, "D", 2, 10}});
    db::Query(c(), "UPDATE DEMOVI SET VALORTRANIIF = VALORTRA / 2 WHERE PUCID = 1", tr()).exec();
    SummaryVouchers::compres("1", "", "", "1", tr());
    db::Query q(c(), "SELECT PUCID, TIPOCD, VALORTRA, VALORTRANIIF FROM DEMOVI WHERE MOVID = 1 ORDER BY PUCID", tr());
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field(1).asString(), "D");
    EXPECT_DOUBLE_EQ(q.field(2).asFloat(), 70);
    EXPECT_DOUBLE_EQ(q.field(3).asFloat(), 35);  // 50 debit less 15 credit
    q.next();
    EXPECT_DOUBLE_EQ(q.field(2).asFloat(), 10);
    EXPECT_TRUE(q.field(3).isNull());  // no line of the group had one
}
