// The sales return datasets on a fresh company database: the values of a new header and line,
// the payment-form rows (codes sales do not take, thousands separators, foreign currency at
// the day's rate, halves to the even peso) and the withholding rows (an expense concept of a
// withholding type, a value above 0).

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/payment_form_rates.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/sales_dataset_helpers.h"
#include "invoicing/sales_return_datasets.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class SalesReturnDatasetsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'CLIENTE');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (7, 'EF', 'EFECTIVO');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (8, 'CEA1', 'ANTICIPO');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (9, 'CND', 'NOTA');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (10, 'CNDX', 'OTRA NOTA');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP, MONEDAEXT) VALUES (11, 'USD', 'DOLARES', 'S');
            INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP, MONEDAEXT) VALUES (12, 'EUR', 'EUROS', 'S');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE, RETTIPO) VALUES (1, 'RF', 'RETEFUENTE', 'E', 'R');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE, RETTIPO) VALUES (2, 'IN', 'INGRESO', 'I', 'R');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE, RETTIPO) VALUES (3, 'GA', 'GASTO', 'E', 'X');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, RETFTE, RETIVA, RETICA,
              RETCREE) VALUES (100, 1, 'DV', '00', '7', '2024-01-15', 10, 0, 0, 0, 0);
        )");
        GlobalC().gsucursal = 1;
        GlobalC().geninsert = false;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        h.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'DV'");
        h.open();
        fp.open();
        dto.open();
        pantalla.textos["EdTerFP"] = "900";
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }

    // A new payment row saved with the answers given; the last message (empty: none).
    QString pago(const QString& codigo, const QString& valor, std::initializer_list<QString> respuestas = {})
    {
        dialogs->clear();
        for (const QString& r : respuestas) r == "Si" ? dialogs->answerYes() : r == "No" ? dialogs->answerNo() : dialogs->answerInput(r);
        if (fp.state() == data::DatasetState::Browse) fp.append();
        pantalla.textos["EdFormaPago"] = codigo;
        pantalla.textos["EdValor"] = valor;
        fp.post();
        return dialogs->lastText();
    }
    QString retencion(const QString& concepto, double valor)
    {
        dialogs->clear();
        if (dto.state() == data::DatasetState::Browse) dto.append();
        dto.field("VALORDTO").setValue(valor);
        dto.field("BASERETD").setValue(1000.0);
        dto.field("PORCRETD").setValue(2.5);
        pantalla.textos["EdCampo1De2"] = concepto;
        dto.post();
        return dialogs->lastText();
    }
    QString valores() { return uno("SELECT LIST(CAST(VALOR AS INTEGER), ' ') FROM DEKARDEXFP WHERE KARDEXID = 100"); }

    data::Dataset& h = DatosF().TDevVentas;
    data::Dataset& fp = DatosF().TDDevVentasFP;
    data::Dataset& dto = DatosF().TDDevVentasDto;
    PantallaFalsa pantalla{&DatosF().TDevVentas, &DatosF().TDDevVentas, &DatosF().TDDevVentasFP,
                           &DatosF().TDDevVentasDto};
};

TEST_F(SalesReturnDatasetsTest, PaymentCodesSalesDoNotTakeAndValuesWithThousandsSeparators)
{
    const QString refusal = "Forma de Pago no Valida para Facturas de Venta";
    for (const char* codigo : {"CEA1", " CEA", "CND"}) {
        EXPECT_EQ(pago(codigo, "10"), refusal) << codigo;
        EXPECT_EQ(pantalla.enfocado, "EdFormaPago");
    }
    EXPECT_EQ(pago("EF", "1x"), "Valor inválido");
    EXPECT_EQ(pago("ZZ", "10"), "Forma de Pago NO Existe!");
    pantalla.textos["EdTerFP"] = "111";
    EXPECT_EQ(pago("EF", "10"), "Tercero No Existe!");
    pantalla.textos["EdTerFP"] = "900";
    EXPECT_EQ(valores(), "");
    EXPECT_EQ(pago("CNDX", "20"), "");
    EXPECT_EQ(pago("EF", "1,250,000"), "");
    EXPECT_EQ(valores(), "20 1250000");
    EXPECT_EQ(pantalla.refrescos.filter("MostrarTotalFP").size(), 2);
    EXPECT_EQ(fp.recordCount(), 2);
    EXPECT_NE(auditLines().filter("Insertar Forma de Pago CNDX en Devolución de Venta No. 007").size(), 0);
}

TEST_F(SalesReturnDatasetsTest, ForeignCurrencyIsConvertedAtTheReturnsDayAndShownBack)
{
    EXPECT_EQ(pago("USD", "100", {"No"}), "Debe Ingresar la Tasa de Cambio a la Forma de Pago");
    EXPECT_EQ(pago("USD", "100", {"Si", "0"}), "Factor de Conversión inválido");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEFPTASA"), "0");
    EXPECT_EQ(pago("USD", "100", {"Si", "2.5"}), "Digite la Tasa de Cambio");
    EXPECT_EQ(pago("EUR", "3", {"Si", "2.7"}), "Digite la Tasa de Cambio");
    EXPECT_EQ(valores(), "250 8");
    ASSERT_TRUE(fp.locate("FORMAPAGOID", 11));
    EXPECT_EQ(fp.field("valorconv").asFloat(), 100);
    EXPECT_EQ(fp.field("codigo").asString(), "USD");
    // the day's rate is stored and asked no more
    EXPECT_EQ(pago("USD", "1", {}), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEFPTASA"), "2");
    EXPECT_EQ(redondeoAlPar(8.5), 8);
    EXPECT_EQ(redondeoAlPar(9.5), 10);
}

TEST_F(SalesReturnDatasetsTest, WithholdingRowsNeedAnExpenseConceptOfAWithholdingTypeAndAValueAboveZero)
{
    EXPECT_EQ(retencion("RF", 0), "El valor al concepto debe ser >= 0");
    EXPECT_EQ(pantalla.enfocado, "DBvalordto");
    EXPECT_EQ(retencion("IN", 25), "El Concepto debe ser tipo Egreso");
    EXPECT_EQ(retencion("GA", 25), "El concepto no es de tipo Retención !!");
    EXPECT_EQ(retencion("XX", 25), "Concepto NO EXISTE!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXDTO"), "0");
    EXPECT_EQ(retencion("RF", 25), "");
    EXPECT_EQ(uno("SELECT CONCID || ' ' || CAST(VALORDTO AS INTEGER) FROM DEKARDEXDTO WHERE KARDEXID = 100"), "1 25");
    EXPECT_EQ(dto.recordCount(), 1);

    // a posted return takes no more withholdings
    db::runSqlScript(c(), "UPDATE KARDEX SET FECASENTAD = CURRENT_TIMESTAMP WHERE KARDEXID = 100;");
    EXPECT_EQ(retencion("RF", 30), "Factura asentada. No se puede modificar");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXDTO"), "1");
}

TEST_F(SalesReturnDatasetsTest, NewHeaderAndLineValuesAndTheFirstEditAfterAnInsert)
{
    GlobalC().gperiodo = "05";
    GlobalC().gPrefSist.clear();
    GlobalF().gPrefijoDV = "DV";
    GlobalF().gFVcentro.clear();
    ASSERT_TRUE(h.append());
    EXPECT_EQ(h.field("PERIODO").asString().trimmed(), "5");
    EXPECT_EQ(h.field("CODCOMP").asString(), "DV");
    EXPECT_EQ(h.field("CODPREFIJO").asString().trimmed(), "DV");
    EXPECT_EQ(h.field("FORMAPAGO").asString(), "CO");
    EXPECT_EQ(pantalla.textos["EdCentro"], "00");
    EXPECT_EQ(pantalla.textos["EdNitTer"], "00");
    EXPECT_EQ(pantalla.textos["EdMotivodev"], "00");  // the reason box the save rules read
    h.field("NUMERO").setValue("8");
    h.field("FECHA").setValue(QDate(2024, 5, 2));
    // the header's save rules read the prefix, customer, bank and reason typed on the screen
    GlobalC().ganofis = "2024";
    db::runSqlScript(c(), "INSERT INTO BANCO (BCOID, CODIGO) VALUES (1, '01');"
                          "INSERT INTO MOTIVODEV (MOTIVODEVID, CODIGO) VALUES (1, '01');"
                          "INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('DV', 'DEVOLUCIONES');");
    pantalla.textos["EdCodPrefijo"] = "DV";
    pantalla.textos["EdNitTer"] = "900";
    pantalla.textos["EdBanco"] = "01";
    pantalla.textos["EdMotivodev"] = "01";
    EXPECT_FALSE(h.post());  // written by statement
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'DV'"), "2");
    ASSERT_TRUE(h.locate("NUMERO", "8"));
    EXPECT_TRUE(h.edit());  // the return refuses no edit after its insert
    h.cancel();

    data::Dataset& l = DatosF().TDDevVentas;
    l.open();
    ASSERT_TRUE(l.append());
    EXPECT_EQ(l.field("PRIORIDAD").asString(), "4");
    EXPECT_EQ(l.field("TIPUND").asString(), "D");
    EXPECT_EQ(l.field("CANLISTA").asFloat(), 1);
    EXPECT_EQ(l.field("PRECIOLISTA").asFloat(), 0);
    l.cancel();
}

}  // namespace
