// Payment forms of a purchase return on a fresh company database: the codes purchases do not
// take, a value typed with thousands separators, a foreign-currency value converted at the
// day's rate (asked for and stored when missing, halves to the even neighbour, a rate of 0
// or below refused), and the screen's total shown again after an insert, edit and delete.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "items/api/datos_i.h"
#include "invoicing/api/payment_form_rates.h"
#include "items/purchase_return_payment_rules.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class PurchaseReturnPaymentTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, TIPODOCIDEN) VALUES (10, '900', '900', 'PROVEEDOR', 'N');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (7, 'EF', 'EFECTIVO');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (8, 'CC1', 'CREDITO');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (9, 'CNC1', 'NOTA');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP, MONEDAEXT) VALUES (11, 'USD', 'DOLARES', 'S');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE)
              VALUES (100, 1, 'DC', '00', '7', '2024-01-15', 10);
        )");
        h.close();
        h.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'DC'");
        h.open();
        abrirFormasPagoDevCompra(fp, h);
        pantalla.textos["EdTerFP"] = "900";
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    // A new payment form saved, the questions answered as prepared (answers given after the
    // messages were cleared); the last message shown (empty: none).
    QString nueva(const QString& codigo, const QString& valor, std::initializer_list<QString> respuestas = {})
    {
        dialogs->clear();
        for (const QString& r : respuestas) r == "Si" ? dialogs->answerYes() : r == "No" ? dialogs->answerNo() : dialogs->answerInput(r);
        if (fp.state() == data::DatasetState::Browse) fp.append();
        fp.field("KARDEXID").setValue(100);
        pantalla.textos["EdFormaPago"] = codigo;
        pantalla.textos["EdValor"] = valor;
        fp.post();
        return dialogs->lastText();
    }
    QString valores() { return uno("SELECT LIST(CAST(VALOR AS INTEGER), ' ') FROM DEKARDEXFP WHERE KARDEXID = 100"); }
    int totales() { return int(pantalla.refrescos.filter("MostrarTotalFP").size()); }

    data::Dataset& h = DatosF().TDevCompras;
    data::Dataset& fp = DatosI().TDDevComprasFP;
    PantallaFalsa pantalla{&DatosI().TDDevComprasFP};
};

TEST_F(PurchaseReturnPaymentTest, CodesPurchasesDoNotTakeAndValueChecks)
{
    const QString refusal = "Forma de Pago no Valida para Facturas de Compra";
    for (const char* codigo : {"CIA", "CIA1", "CC", " CC", "CNC", "CT"}) {
        EXPECT_EQ(nueva(codigo, "10"), refusal) << codigo;
        EXPECT_EQ(pantalla.enfocado, "EdFormaPago");
        fp.cancel();
    }
    EXPECT_FALSE(formaPagoNoValidaCompras("CC1"));
    EXPECT_FALSE(formaPagoNoValidaCompras("CNC1"));
    EXPECT_EQ(nueva("", "10"), "Debe Ingresar la Forma de Pago");
    EXPECT_EQ(nueva("EF", ""), "Debe Ingresar el valor de la Forma de Pago");
    EXPECT_EQ(nueva("EF", "1x"), "Valor inválido");
    EXPECT_EQ(nueva("ZZ", "10"), "Forma de Pago NO Existe!");
    pantalla.textos["EdTerFP"] = "111";
    EXPECT_EQ(nueva("EF", "10"), "Tercero No Existe!");
    pantalla.textos["EdTerFP"] = "900";
    EXPECT_EQ(valores(), "");
    EXPECT_EQ(nueva("CC1", "1,500"), "");
    EXPECT_EQ(nueva("CNC1", "20"), "");
    EXPECT_EQ(valores(), "1500 20");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXFP WHERE TERID = 10"), "2");
}

TEST_F(PurchaseReturnPaymentTest, ForeignCurrencyAtTheDaysRate)
{
    // no rate: answered No, or an empty box, or a rate of 0 or below: nothing stored
    EXPECT_EQ(nueva("USD", "2.5", {"No"}), "Debe Ingresar la Tasa de Cambio a la Forma de Pago");
    const std::pair<const char*, const char*> casos[] = {{"", "Debe Ingresar la Tasa de Cambio a la Forma de Pago"},
                                                         {"0", "Factor de Conversión inválido"},
                                                         {"-1", "Factor de Conversión inválido"},
                                                         {"x", "Factor de Conversión inválido"}};
    for (const auto& [tasa, mensaje] : casos) {
        dialogs->clear();
        dialogs->answerYes();
        dialogs->answerInput(QString::fromUtf8(tasa));
        fp.post();
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(mensaje)) << tasa;
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEFPTASA"), "0");
    EXPECT_EQ(valores(), "");
    fp.cancel();

    // a given rate is stored and used; the next form of the day takes it without asking
    EXPECT_EQ(nueva("USD", "2.5", {"Si", "5"}), "Digite la Tasa de Cambio");  // the box, no refusal after it
    EXPECT_EQ(uno("SELECT FORMAPAGOID || ' ' || FECHA || ' ' || CAST(FACTORCONV AS INTEGER) FROM DEFPTASA"),
              "11 2024-01-15 5");
    EXPECT_EQ(nueva("USD", "3.5"), "");
    EXPECT_FALSE(dialogs->pendingAnswers());
    EXPECT_EQ(valores(), "12 18");
    EXPECT_EQ(redondeoAlPar(12.5), 12);
    EXPECT_EQ(redondeoAlPar(17.5), 18);

    // the database keeps no rate of 0 either
    EXPECT_ANY_THROW(db::runSqlScript(c(), "UPDATE DEFPTASA SET FACTORCONV = 0;"));
}

TEST_F(PurchaseReturnPaymentTest, TheTotalIsShownAgainAfterEachChange)
{
    EXPECT_EQ(nueva("EF", "100"), "");
    EXPECT_EQ(nueva("CC1", "50"), "");
    EXPECT_EQ(totales(), 2);
    EXPECT_EQ(fp.recordCount(), 2);

    fp.first();
    ASSERT_TRUE(fp.edit());
    pantalla.textos["EdFormaPago"] = "EF";
    pantalla.textos["EdValor"] = "70";
    dialogs->clear();
    fp.post();
    EXPECT_EQ(dialogs->lastText(), "");
    EXPECT_EQ(totales(), 3);
    EXPECT_EQ(valores(), "70 50");

    fp.last();
    dialogs->clear();
    dialogs->answerYes();
    fp.deleteRecord();
    EXPECT_EQ(totales(), 4);
    EXPECT_EQ(valores(), "70");
    EXPECT_EQ(uno("SELECT SUM(VALOR) FROM DEKARDEXFP WHERE KARDEXID = 100"), "70");
    EXPECT_NE(auditLines().filter("Borrar Forma de Pago CC1 en Devolución en Compra No. 007").size(), 0);
}

}  // namespace
