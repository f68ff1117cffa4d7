// Petty-cash movements on a fresh company database: a foreign-currency value at the rate of
// the day, the balance of the sales order an advance is for (rounded to cents), and the
// series "CM" reached in the unit of the insert.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class PettyCashDatasetsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'CLIENTE');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('CM', 'CAJA MENOR');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP) VALUES (1, 'C1', 'ANTICIPO');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (7, 'EF', 'EFECTIVO');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP, MONEDAEXT) VALUES (11, 'USD', 'DOLARES', 'S');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, TOTAL, AJUSTENETO, ANTICIPO,
              FECASENTAD) VALUES (300, 1, 'PV', 'PV', '9', 10, 1000, 0, 0, CURRENT_TIMESTAMP);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, CANMAT, REMTOTFAC) VALUES (301, 300, 1, 0);
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'CM', 'CM', '25');
        )");
        GlobalC().gsucursal = 1;
        GlobalC().gPrefSist.clear();
        GlobalC().gPrefPerSist.clear();
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        ds.open();
        pantalla.textos["EdConcepto"] = "C1";
        pantalla.textos["EdNitTer"] = "900";
        pantalla.textos["EdFormaPago"] = "EF";
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }

    QString movimiento(const QString& numero, const QString& valor, std::initializer_list<QString> respuestas = {})
    {
        dialogs->clear();
        for (const QString& r : respuestas) r == "Si" ? dialogs->answerYes() : dialogs->answerInput(r);
        if (ds.state() == data::DatasetState::Browse) ds.append();
        ds.field("CODPREFIJO").setValue("CM");
        ds.field("NUMERO").setValue(numero);
        ds.field("FECHA").setValue(QDate(2024, 3, 1));
        pantalla.textos["EdValor"] = valor;
        ds.post();
        return dialogs->lastText();
    }
    QString serie() { return uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'CM'"); }

    data::Dataset& ds = DatosF().TCajaMenor;
    PantallaFalsa pantalla{&DatosF().TCajaMenor};
};

TEST_F(PettyCashDatasetsTest, AForeignValueAtTheDaysRateAndTheSeriesReachedWithTheInsert)
{
    pantalla.textos["EdFormaPago"] = "USD";
    EXPECT_EQ(movimiento("25", "100", {"Si", "3950.5"}), "Digite la Tasa de Cambio");
    EXPECT_EQ(uno("SELECT CAST(VALOR AS INTEGER) || ' ' || FORMAPAGOID FROM CAJAMENOR WHERE NUMERO = '25'"), "395050 11");
    EXPECT_EQ(serie(), "25");  // the series proposed 26: a movement numbered 25 leaves it
    pantalla.textos["EdFormaPago"] = "EF";
    EXPECT_EQ(movimiento("26", "1,000"), "");
    EXPECT_EQ(serie(), "26");
    EXPECT_NE(auditLines().filter("Insertar E/S Caja Menor No. CM26").size(), 0);

    // a failed insert moves nothing
    db::runSqlScript(c(), "CREATE EXCEPTION NO_CM 'No'; SET TERM ^ ; CREATE TRIGGER NO_CM FOR CAJAMENOR BEFORE INSERT AS "
                          "BEGIN IF (NEW.NUMERO = '27') THEN EXCEPTION NO_CM; END^ SET TERM ; ^");
    EXPECT_NE(movimiento("27", "5"), "");
    EXPECT_EQ(serie(), "26");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CAJAMENOR"), "2");
}

TEST_F(PettyCashDatasetsTest, AnAdvanceMayNotExceedTheBalanceOfItsSalesOrder)
{
    pantalla.textos["EdPrefPed"] = "PV";
    pantalla.textos["EdNumPed"] = "8";
    EXPECT_EQ(movimiento("30", "10"), "No existe este pedido o No corresponde al tercero o el PV ya está facturado");
    pantalla.textos["EdNumPed"] = "9";
    EXPECT_EQ(movimiento("30", "1000.006"), "Valor Mayor que el Saldo del Pedido");
    EXPECT_EQ(movimiento("30", "1000.004"), "");
    EXPECT_EQ(uno("SELECT KARDEXID FROM CAJAMENOR WHERE NUMERO = '30'"), "300");
}

}  // namespace
