// The totals of a document from its lines, payment and concept rows: the sums and the zero
// line, the VAT recomputed on the base, withholdings and their rounding, the customer's
// thresholds, the net adjustment with ties to even, the posted document left alone, the run
// inside a caller's unit and a totals UPDATE locked through every attempt.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/services/document_totals.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/kardex_totals.h"
#include "invoicing/stored_line_values.h"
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

class KardexTotalsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'A1', 'ARTICULO');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, TIPO) VALUES (7, 'EF', '1');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, TIPO) VALUES (8, 'CR', '2');
        )");
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        ASSERT_TRUE(documentTotalsAvailable());
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString q(const QString& sql) { return scalar(c(), sql); }
    double n(const QString& columna, int id = 1)
    {
        return q(QStringLiteral("SELECT %1 FROM KARDEX WHERE KARDEXID = %2").arg(columna).arg(id)).toDouble();
    }
    void documento(const char* codcomp, const char* forma = "CO", int id = 1)
    {
        db::Query(c(), QStringLiteral("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, "
                                      "FORMAPAGO, FECHA, RETFTE, RETIVA, RETICA, RETCREE) VALUES (%1, 1, '%2', '00', "
                                      "'%1', 9, '%3', '2024-05-10', 0, 0, 0, 0)")
                             .arg(id)
                             .arg(QLatin1String(codcomp), QLatin1String(forma)))
            .exec();
    }
    // A line: quantity, list price, unit base, unit VAT, VAT rate.
    void linea(double canlista, double preciolista, double base, double iva, double porciva, int kardexId = 1)
    {
        db::Query(c(), "INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, CANLISTA, PRECIOLISTA, PRECIOBASE, PRECIOIVA, "
                       "PORCIVA, CANMAT) VALUES (:K, 7, 1, :C, :L, :B, :I, :P, :C)")
            .bind("K", kardexId)
            .bind("C", canlista)
            .bind("L", preciolista)
            .bind("B", base)
            .bind("I", iva)
            .bind("P", porciva)
            .exec();
    }
    void totales(const char* codcomp, double retfte = 0, double retiva = 0, double retica = 0, int id = 1)
    {
        DocumentTotals::CalcularTotKdx(QString::number(id), codcomp, retfte, retiva, retica, 0);
    }
};

}  // namespace

TEST_F(KardexTotalsTest, SumsOfTheLinesAndTheZeroLine)
{
    documento("FV");
    totales("FV");  // no lines: every amount 0
    for (const char* col : {"VRBASE", "VRIVA", "TOTAL", "VRRFTE", "AJUSTENETO", "FPCONTADO", "FPCREDITO", "VRINC",
                            "NETO", "VRTOTAL"})
        EXPECT_EQ(q(QStringLiteral("SELECT %1 FROM KARDEX WHERE KARDEXID = 1").arg(QLatin1String(col))), "0") << col;

    linea(2, 100, 100, 19, 19);
    linea(0, 0, 5000, 950, 19);  // a zero line counts its stored base and VAT once
    totales("FV");
    EXPECT_DOUBLE_EQ(n("VRBASE"), 5200);
    EXPECT_DOUBLE_EQ(n("VRIVA"), 988);
    EXPECT_DOUBLE_EQ(n("TOTAL"), 6188);
    EXPECT_DOUBLE_EQ(n("FPCONTADO"), 6188);
    EXPECT_DOUBLE_EQ(n("NETO"), 6188);

    // any other payment mode splits the payment rows by their form's kind
    db::runSqlScript(c(), "UPDATE KARDEX SET FORMAPAGO = 'MU' WHERE KARDEXID = 1;"
                          "INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR) VALUES (1, 7, 188);"
                          "INSERT INTO DEKARDEXFP (KARDEXID, FORMAPAGOID, VALOR) VALUES (1, 8, 6000);");
    totales("FV");
    EXPECT_DOUBLE_EQ(n("FPCONTADO"), 188);
    EXPECT_DOUBLE_EQ(n("FPCREDITO"), 6000);
}

TEST_F(KardexTotalsTest, SalesVatRecomputedOnTheBaseRoundsAThirdDecimalOfFiveDown)
{
    TGlobalF& f = GlobalF();
    f.gajustarivasobrebase = true;
    f.gajustarivaventa = true;
    struct Caso {
        double base, ivaLineas, esperado;
    };
    for (const Caso& k : {Caso{1000.50, 190.10, 190.09}, Caso{12.35, 2.34, 2.35}}) {
        db::runSqlScript(c(), "DELETE FROM KARDEX");
        documento("FV");
        linea(1, k.base, k.base, k.ivaLineas, 19);
        totales("FV");
        EXPECT_DOUBLE_EQ(n("NETOIVA"), k.esperado) << k.base;
        EXPECT_NEAR(n("AJUSTEIVA"), k.esperado - k.ivaLineas, 1e-9) << k.base;
    }
}

TEST_F(KardexTotalsTest, WithholdingsTheirRoundingAndTheNetAdjustment)
{
    documento("FV");
    linea(1, 1234567, 1234567, 0, 0);
    totales("FV", 2.5);
    EXPECT_DOUBLE_EQ(n("VRRFTE"), 30864.18);
    GlobalF().gredondearretFac = true;
    totales("FV", 2.5);
    EXPECT_DOUBLE_EQ(n("VRRFTE"), 30864);
    GlobalF().gredondearretFac = false;

    db::runSqlScript(c(), "UPDATE DEKARDEX SET PRECIOBASE = 1000000, PRECIOLISTA = 1000000");
    totales("FV", 0, 0, 9.66);
    EXPECT_DOUBLE_EQ(n("VRRICA"), 9660);

    GlobalF().gAjustarNeto = true;
    for (const auto& [neto, ajuste] : {std::pair{1000.5, -0.5}, std::pair{1001.5, 0.5}}) {
        db::runSqlScript(c(), QStringLiteral("UPDATE DEKARDEX SET PRECIOBASE = %1, PRECIOLISTA = %1").arg(neto));
        totales("FV");
        EXPECT_DOUBLE_EQ(n("AJUSTENETO"), ajuste) << neto;
        EXPECT_DOUBLE_EQ(n("NETO"), neto + ajuste) << neto;
    }
}

TEST_F(KardexTotalsTest, TheCustomersThresholdsAndAPostedDocument)
{
    documento("FV");
    linea(1, 1000, 1000, 0, 0);
    struct Caso {
        double umbral;
        double vrrica;
        double retica;
    };
    for (const Caso& k : {Caso{1000, 10, 10}, Caso{1000.01, 0, 0}}) {
        db::runSqlScript(c(), QStringLiteral("UPDATE TERCEROS SET BASERETICA = %1 WHERE TERID = 9;"
                                             "UPDATE KARDEX SET RETICA = 10 WHERE KARDEXID = 1")
                                  .arg(k.umbral));
        totales("FV", 0, 0, 10);
        EXPECT_DOUBLE_EQ(n("VRRICA"), k.vrrica) << k.umbral;
        EXPECT_DOUBLE_EQ(n("RETICA"), k.retica) << k.umbral;
    }

    db::runSqlScript(c(), "UPDATE KARDEX SET FECASENTAD = '2024-05-10', TOTAL = 77 WHERE KARDEXID = 1;"
                          "UPDATE DEKARDEX SET PRECIOBASE = 5");
    totales("FV");
    EXPECT_DOUBLE_EQ(n("TOTAL"), 77);
}

TEST_F(KardexTotalsTest, JoinsTheCallersUnitAndALockedHeaderReachesTheCaller)
{
    documento("FV");
    linea(1, 100, 100, 0, 0);
    TGlobalC& g = GlobalC();
    c().setWorkTransaction(&g.IBCTD);
    Lib().StartTr(c(), g.IBCTD);
    totales("FV");
    EXPECT_TRUE(g.IBCTD.isActive());
    db::Connection other("OTRA");
    other.setParams(c().params());
    other.open();
    EXPECT_EQ(scalar(other, "SELECT COALESCE(TOTAL, -1) FROM KARDEX WHERE KARDEXID = 1"), "-1");
    g.IBCTD.rollback();
    c().setAutoCommit(true);
    EXPECT_EQ(q("SELECT COALESCE(TOTAL, -1) FROM KARDEX WHERE KARDEXID = 1"), "-1");
    c().setWorkTransaction(nullptr);

    // another workstation holds the header through every attempt: the caller is told
    db::Transaction tr(other, "BLOQUEO");
    tr.start();
    db::Query(other, "UPDATE KARDEX SET OBSERV = 'X' WHERE KARDEXID = 1", &tr).exec();
    try {
        totales("FV");
        ADD_FAILURE() << "sin error";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.text().toStdString();
    }
    tr.rollback();
    EXPECT_EQ(q("SELECT COALESCE(TOTAL, -1) FROM KARDEX WHERE KARDEXID = 1"), "-1");
    totales("FV");
    EXPECT_DOUBLE_EQ(n("TOTAL"), 100);
}

TEST_F(KardexTotalsTest, StoredLinesAreValuedAgainAndPaymentRowsFollowTheNet)
{
    documento("FV");
    GlobalF().gPreIncIva = true;
    linea(1, 119, 0, 0, 19);  // price with VAT included
    DocumentTotals::CalcularTotDKdx("1");
    EXPECT_EQ(q("SELECT PRECIOBASE || '/' || PRECIOIVA || '/' || PRECIONETO || '/' || PARCVTA FROM DEKARDEX"),
              "100.0000000000000/19.00000000000000/119.0000000000000/119.0000000000000");
    totales("FV");
    EXPECT_DOUBLE_EQ(n("VRBASE"), 100);
    EXPECT_DOUBLE_EQ(n("VRIVA"), 19);
    EXPECT_DOUBLE_EQ(n("NETO"), 119);

    // at a new exchange factor the list price comes from the foreign-currency price
    GlobalF().gPreIncIva = false;
    db::runSqlScript(c(), "UPDATE DEKARDEX SET PRECIOTASA = 2.5, DESCUENTO = 10, DCTOADIC = 10");
    DocumentTotals::CalcularTotDKdx("1", 4000);
    EXPECT_EQ(q("SELECT PRECIOLISTA || '/' || PRECIOVTA FROM DEKARDEX"), "10000.00000000000/8100.000000000000");
    DocumentTotals::CalcularTotDKdx("1", 1);  // a factor of 1 keeps the stored list price
    EXPECT_EQ(q("SELECT PRECIOLISTA FROM DEKARDEX"), "10000");

    db::runSqlScript(c(), "UPDATE KARDEX SET NETO = 100 WHERE KARDEXID = 1;"
                          "INSERT INTO DEKARDEXFP (DEKARDEXFPID, KARDEXID, FORMAPAGOID, VALOR) VALUES (1, 1, 7, 80);"
                          "INSERT INTO DEKARDEXFP (DEKARDEXFPID, KARDEXID, FORMAPAGOID, VALOR) VALUES (2, 1, 8, 50);"
                          "INSERT INTO DEKARDEXFP (DEKARDEXFPID, KARDEXID, FORMAPAGOID, VALOR) VALUES (3, 1, 7, 5);");
    DocumentTotals::CalcularTotDKdxFP("1");
    EXPECT_EQ(q("SELECT LIST(CAST(VALOR AS INTEGER), ',') FROM (SELECT VALOR FROM DEKARDEXFP ORDER BY DEKARDEXFPID)"),
              "80,20,0");
    // a single row takes the net whatever it held
    db::runSqlScript(c(), "DELETE FROM DEKARDEXFP WHERE DEKARDEXFPID > 1");
    DocumentTotals::CalcularTotDKdxFP("1");
    EXPECT_EQ(q("SELECT CAST(VALOR AS INTEGER) FROM DEKARDEXFP"), "100");
}

TEST(StoredLineValuesTest, DecimalsOfAValue)
{
    EXPECT_EQ(StoredLineValues::ContarDecimales(2.125), 3);
    EXPECT_EQ(StoredLineValues::ContarDecimales(7), 0);
}

TEST(StoredLineValuesTest, AListOfCodesQuotedForAnInList)
{
    const struct {
        const char* texto;
        const char* lista;
    } casos[] = {
        {"01", "'01'"},
        {"A,B,C", "'A','B','C'"},
        {"A B, C", "'A','B','C'"},
        {"\"X Y\",Z", "'X Y','Z'"},
        {"O'B", "'O''B'"},  // a quote inside cannot end the element
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(StoredLineValues::RecEncXComillas(QString::fromUtf8(c.texto), QLatin1Char('"')),
                  QString::fromUtf8(c.lista))
            << c.texto;
}

TEST_F(KardexTotalsTest, AQueryIsLeftOpenWithItsValuesBound)
{
    db::runSqlScript(c(), "INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) "
                          "VALUES (1, 1, 'FV', '00', '0001', 9)");
    const auto q = StoredLineValues::consultar("SELECT NUMERO FROM KARDEX WHERE CODCOMP = :CODCOMP",
                                               {{"CODCOMP", db::Value(QStringLiteral("FV"))}});
    ASSERT_FALSE(q->eof());
    EXPECT_EQ(q->field(0).asString().trimmed(), "0001");
}
