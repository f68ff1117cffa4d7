// Discounts and tips: the general discount limited per item (one unit with the revaluation),
// the special discount rule chosen by code, the fair discounts switched on and off by their
// windows, and the tip of a total.

#include <gtest/gtest.h>

#include <QDate>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "invoicing/sales_discounts.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class SalesDiscountsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        run(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO) VALUES (101, '01.');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO) VALUES (102, '02.');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID) VALUES (7, 'A1', 'UNO', 101);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID) VALUES (8, 'B1', 'DOS', 102);
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, DCTOMAX, DESCUENTO1, DESCUENTO2) VALUES (1, 7, 1, 10, 0, 0);
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, DCTOMAX, DESCUENTO1, DESCUENTO2) VALUES (2, 8, 1, 20, 0, 0);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, HORA, FECHA, RETFTE, RETIVA, RETICA, RETCREE)
              VALUES (1, 1, 'FV', 'FV', '10', 9, '10:00', CURRENT_DATE, 0, 0, 0, 0);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, CANLISTA, PRECIOLISTA, DESCUENTO, DCTOADIC) VALUES (1, 1, 7, 1, 'D', 1, 100, 0, 0);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, CANLISTA, PRECIOLISTA, DESCUENTO, DCTOADIC) VALUES (2, 1, 8, 1, 'D', 1, 100, 0, 0);
        )");
        GlobalC().gsucursal = 1;
        GlobalC().gnomusuario = "CAJERO";
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
    }
    void TearDown() override
    {
        GlobalF().gcontrolarmaxdcto = false;
        GlobalF().gControlarDctoLista = false;
        GlobalF().gMostrarDespa = false;
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString q(const QString& sql) { return scalar(c(), sql); }
    QString descuentos(const char* columna = "DESCUENTO")
    {
        return q(QStringLiteral("SELECT LIST(D, '/') FROM (SELECT '' || CAST(%1 AS NUMERIC(9, 2)) AS D FROM DEKARDEX "
                                "ORDER BY DEKARDEXID)")
                     .arg(QLatin1String(columna)));
    }
};

}  // namespace

TEST_F(SalesDiscountsTest, TheGeneralDiscountIsCappedByEachItemsMaximumInOneUnit)
{
    GlobalF().gcontrolarmaxdcto = true;
    dialogs->answerInput("15");
    SalesDiscounts::DctoGeneral("1");
    EXPECT_EQ(descuentos(), "10.00/15.00");
    EXPECT_FALSE(SalesDiscounts::gAplicades);
    EXPECT_EQ(dialogs->lastText(), "Descuento Aplicado");
    EXPECT_EQ(q("SELECT '' || CAST(PARCVTA AS NUMERIC(9, 2)) FROM DEKARDEX WHERE DEKARDEXID = 1"), "90.00");  // revalued

    // the second line locked elsewhere: nothing of the run stays
    db::Connection other("OTRA");
    other.setParams(c().params());
    other.open();
    db::Transaction bloqueo(other, "BLOQUEO");
    bloqueo.start();
    db::Query(other, "UPDATE DEKARDEX SET DCTOADIC = 1 WHERE DEKARDEXID = 2", &bloqueo).exec();
    dialogs->answerInput("5");
    SalesDiscounts::DctoGeneral("1");
    bloqueo.rollback();
    EXPECT_EQ(descuentos(), "10.00/15.00");

    // the list's discount as the limit: one line below it stops everything
    GlobalF().gControlarDctoLista = true;
    run("UPDATE MATERIALSUC SET DESCUENTO1 = 50 WHERE MATID = 7; UPDATE MATERIALSUC SET DESCUENTO1 = 4 WHERE MATID = 8");
    dialogs->answerInput("5");
    SalesDiscounts::DctoGeneral("1");
    EXPECT_EQ(dialogs->lastText(), "El Descuento del 5.00% sobrepasa al máximo descuento permitido");
    EXPECT_EQ(descuentos(), "10.00/15.00");

    // without limits every line takes it, and the user learns it was applied
    GlobalF().gcontrolarmaxdcto = false;
    dialogs->answerInput("5");
    SalesDiscounts::DctoGeneral("1");
    EXPECT_EQ(descuentos(), "5.00/5.00");
    EXPECT_TRUE(SalesDiscounts::gAplicades);
    EXPECT_TRUE(auditLines().last().startsWith("Aplica descuento General en FVFV10"));

    // a posted document is left alone, and nothing is asked
    run("UPDATE KARDEX SET FECASENTAD = CURRENT_TIMESTAMP");
    dialogs->clear();
    SalesDiscounts::DctoGeneral("1");
    EXPECT_FALSE(dialogs->pendingAnswers());
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(descuentos(), "5.00/5.00");
}

TEST_F(SalesDiscountsTest, TheFirstMatchingSpecialRuleByCodeSetsTheAdditionalDiscountAndPrice)
{
    GlobalF().gMostrarDespa = true;
    run("INSERT INTO DESCESP (DESCESPID, CODIGO, ARTICULOINI, ARTICULOFIN, DESCUENTO, VALOR) VALUES (1, '020', 'A1', 'A9', 20, 0);"
        "INSERT INTO DESCESP (DESCESPID, CODIGO, ARTICULOINI, ARTICULOFIN, DESCUENTO, VALOR) VALUES (2, '010', 'A1', 'A1', 10, 80);"
        "INSERT INTO DESCESP (DESCESPID, CODIGO, CLIENTE, HORAINI, DESCUENTO) VALUES (3, '005', '123', '', 50);"
        "INSERT INTO DESCESP (DESCESPID, CODIGO, HORAINI, HORAFIN, DESCUENTO) VALUES (4, '001', '11:00', '12:00', 70);");
    SalesDiscounts::CalDescuento("1");
    EXPECT_EQ(descuentos("DCTOADIC"), "10.00/0.00");
    EXPECT_EQ(descuentos("PRECIOLISTA"), "80.00/100.00");
    EXPECT_TRUE(auditLines().last().startsWith("Se actualizó descuento 010 al cod: A1  de Venta Rápida FV10"));
}

TEST_F(SalesDiscountsTest, FairDiscountsFollowTheirWindowsAndARowWithoutRangesReachesNothing)
{
    run("INSERT INTO DESCFERIAS (DESCFERIASID, CODIGO, GRUPOINI, GRUPOFIN, PORCDESC, FECHAINI, FECHAFIN, LISTAPRECIO, APLICADO) "
        "VALUES (1, 'F1', '01.', '01.', 12, CURRENT_DATE - 1, CURRENT_DATE + 1, 1, NULL);"
        // ended yesterday and applied: taken off
        "INSERT INTO DESCFERIAS (DESCFERIASID, CODIGO, CODARTINI, CODARTFIN, PORCDESC, FECHAINI, FECHAFIN, LISTAPRECIO, APLICADO) "
        "VALUES (2, 'F2', 'B1', 'B1', 30, CURRENT_DATE - 9, CURRENT_DATE - 1, 2, 'S');"
        // ended and never applied: left alone
        "INSERT INTO DESCFERIAS (DESCFERIASID, CODIGO, CODARTINI, CODARTFIN, PORCDESC, FECHAINI, FECHAFIN, TODASLP) "
        "VALUES (3, 'F3', 'A1', 'B1', 40, CURRENT_DATE - 9, CURRENT_DATE - 1, 'S');"
        // current but without a complete range: reaches no item
        "INSERT INTO DESCFERIAS (DESCFERIASID, CODIGO, GRUPOINI, PORCDESC, FECHAINI, FECHAFIN, TODASLP) "
        "VALUES (4, 'F4', '01.', 99, CURRENT_DATE - 1, CURRENT_DATE + 1, 'S');"
        "UPDATE MATERIALSUC SET DESCUENTO2 = 30 WHERE MATID = 8;");
    SalesDiscounts::ActDescuentosFerias();
    EXPECT_EQ(q("SELECT LIST(D, ';') FROM (SELECT CAST(DESCUENTO1 AS INTEGER) || '/' || CAST(DESCUENTO2 AS INTEGER) || '/' || "
                "CAST(COALESCE(DESCUENTO3, 0) AS INTEGER) AS D "
                "FROM MATERIALSUC ORDER BY MATID)"),
              "12/0/0;0/0/0");
    EXPECT_EQ(q("SELECT LIST(COALESCE(APLICADO, '-'), '') FROM (SELECT APLICADO FROM DESCFERIAS ORDER BY DESCFERIASID)"),
              "S---");
}

TEST_F(SalesDiscountsTest, TheTipIsThePercentageOfTheTotal)
{
    GlobalF().gporcpropina = "10";
    EXPECT_DOUBLE_EQ(SalesDiscounts::calcularPropina(50000), 5000);
    GlobalF().gporcpropina.clear();
    EXPECT_DOUBLE_EQ(SalesDiscounts::calcularPropina(50000), 0);
}
