// The remission, sales order and quotation datasets on a fresh company database: the
// quotation's checks, its insertion with its price list and series in one unit, its edit;
// the values of a new remission, its save handed to the sales rules (refused until they are
// installed), and its deletion that rolls back whole and releases no number.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/remission_order_rules.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class QuotationRemissionTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'CLIENTE');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (11, '800', '800', 'VENDEDOR');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('CT', 'COTIZACIONES');
            INSERT INTO BANCO (BCOID, CODIGO) VALUES (5, 'B1');
            INSERT INTO LISTPREC (LISTPRECID, CODIGO) VALUES (1, 'L1');
        )");
        TGlobalC& g = GlobalC();
        g.gsucursal = 1;
        g.gperiodo = "00";
        g.ganofis = "2024";
        g.gPrefSist.clear();
        g.gPrefPerSist.clear();
        g.geninsert = false;
        GlobalF().gPrefijoCT = "CT";
        GlobalF().gInsAutoArt = false;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        ct.setSql("SELECT k.*, t.NIT, t.NOMBRE FROM KARDEX k, TERCEROS t WHERE t.TERID = k.CLIENTE AND k.CODCOMP = 'CT'");
        ct.open();
    }
    void TearDown() override { instalarReglaRemisionPedido("TRemSalidaBeforePost", {}); }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }

    // A new quotation saved; the last message (empty: none).
    QString cotizacion(const QString& numero, const QDate& fecha, const QString& lista = {})
    {
        dialogs->clear();
        if (ct.state() == data::DatasetState::Browse) {
            ct.append();  // the boxes show the walk-in customer and bank "00": the user types them
            EXPECT_EQ(pantalla.textos["EdNitTer"], "00");
            pantalla.textos["EdNitTer"] = "900";
            pantalla.textos["EdNitTer2"] = "800";
            pantalla.textos["EdBanco"] = "B1";
        }
        ct.field("NUMERO").setValue(numero);
        ct.field("FECHA").setValue(fecha);
        pantalla.textos["Edpresupuesto"] = lista;
        ct.post();
        return dialogs->lastText();
    }
    QString lista(const QString& numero)
    {
        return uno("SELECT COALESCE(CAST(s.LISTPRECID AS VARCHAR(10)), 'null') FROM KARDEXSELF s JOIN KARDEX k ON "
                   "k.KARDEXID = s.KARDEXID WHERE k.CODCOMP = 'CT' AND k.NUMERO = '" + numero + "'");
    }

    data::Dataset& ct = DatosF().TCotizacion;
    PantallaFalsa pantalla{&DatosF().TCotizacion, &DatosF().TRemSalida};
};

TEST_F(QuotationRemissionTest, ANewQuotationIsDatedInTheWorkingPeriodAndAnEditedOneInTheFiscalYear)
{
    EXPECT_EQ(cotizacion("1", QDate(2024, 3, 4)), "Fecha no Corresponde al Periodo Actual");
    EXPECT_EQ(pantalla.enfocado, "EdFecha");
    EXPECT_EQ(cotizacion("1", QDate(2023, 1, 4)), "Fecha no Corresponde al Año Fiscal de la Empresa");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX"), "0");
    EXPECT_EQ(cotizacion("1", QDate(2024, 1, 4)), "");
    EXPECT_EQ(uno("SELECT PERIODO || ' ' || CLIENTE || ' ' || VENDEDOR || ' ' || BCOID FROM KARDEX"), "01 10 11 5");
    GlobalC().gperiodo = "13";
    EXPECT_EQ(cotizacion("2", QDate(2024, 12, 30)), "");
    EXPECT_EQ(uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'CT' AND CODPREFIJO = 'CT'"), "2");
    EXPECT_NE(auditLines().filter("Insertar Cotización No. CT2").size(), 0);

    // an edit may move it to any month of the year (the first edit after an insert is refused once)
    ASSERT_TRUE(ct.locate("NUMERO", "1"));
    EXPECT_FALSE(ct.edit());
    ASSERT_TRUE(ct.edit());
    ct.field("FECHA").setValue(QDate(2024, 6, 10));
    pantalla.textos["EdNitTer"] = "800";
    dialogs->clear();
    ct.post();
    EXPECT_EQ(dialogs->lastText(), "");
    EXPECT_EQ(uno("SELECT PERIODO || ' ' || CLIENTE FROM KARDEX WHERE NUMERO = '1'"), "06 11");
    EXPECT_NE(auditLines().filter("Cambia Cliente de la Cotización No. 1 de nit 900 a nit 800").size(), 0);
}

TEST_F(QuotationRemissionTest, ThePriceListIsStoredWithANewQuotationAndEmptiedOnEdit)
{
    EXPECT_EQ(cotizacion("1", QDate(2024, 1, 4), "ZZ"), "Presupuesto NO EXISTE!!!");
    EXPECT_EQ(cotizacion("1", QDate(2024, 1, 4), "L1"), "");
    EXPECT_EQ(lista("1"), "1");
    EXPECT_EQ(cotizacion("2", QDate(2024, 1, 5)), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEXSELF"), "1");  // never given: no row

    // a repeated number: told, nothing written, and the next edit is not refused (the one-shot
    // refusal after the last good insert spent first)
    EXPECT_FALSE(ct.edit());
    EXPECT_EQ(cotizacion("2", QDate(2024, 1, 6), "L1"), "Número de Cotización YA EXISTE !!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX"), "2");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEXSELF"), "1");
    ct.cancel();
    ASSERT_TRUE(ct.locate("NUMERO", "1"));
    ASSERT_TRUE(ct.edit());
    pantalla.textos["Edpresupuesto"] = "";
    dialogs->clear();
    ct.post();
    EXPECT_EQ(dialogs->lastText(), "");
    EXPECT_EQ(lista("1"), "null");
}

TEST_F(QuotationRemissionTest, ANewRemissionShowsTheWalkInCustomerAndTheDefaultBankAndWaitsForItsRules)
{
    GlobalF().gPrefijoPredRs = "RS";
    GlobalF().gBancoCon = "B1";
    data::Dataset& rs = DatosF().TRemSalida;
    rs.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'RS'");
    rs.open();
    ASSERT_TRUE(rs.append());
    EXPECT_EQ(pantalla.textos["EdNitTer"], "00");
    EXPECT_EQ(pantalla.textos["EdBanco"], "B1");
    EXPECT_EQ(rs.field("CODCOMP").asString(), "RS");
    EXPECT_EQ(rs.field("CODPREFIJO").asString().trimmed(), "RS");
    rs.field("NUMERO").setValue("1");
    dialogs->clear();
    EXPECT_FALSE(rs.post());
    EXPECT_EQ(dialogs->lastText(), kReglaNoDisponible);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX"), "0");

    int llamadas = 0;
    EXPECT_TRUE(instalarReglaRemisionPedido("TRemSalidaBeforePost", [&](data::Dataset&) { ++llamadas; data::silentAbort(); }));
    EXPECT_FALSE(instalarReglaRemisionPedido("TRemSalidaNoExiste", [](data::Dataset&) {}));
    rs.post();
    EXPECT_EQ(llamadas, 1);
    rs.cancel();
}

TEST_F(QuotationRemissionTest, ARemissionDeletionThatFailsKeepsEverythingAndNoNumberIsReleased)
{
    db::runSqlScript(c(), R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (50, 1, 'RS', 'RS', '4', 10);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, CANLISTA) VALUES (51, 50, 1);
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (60, 1, 'RS', 'RS', '5', 10);
        INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'RS', 'RS', '5');
        CREATE EXCEPTION NO_BORRAR 'No se borra';
        SET TERM ^ ;
        CREATE TRIGGER NO_BORRAR_RS FOR DEKARDEX BEFORE DELETE AS BEGIN EXCEPTION NO_BORRAR; END^
        SET TERM ; ^
    )");
    data::Dataset& rs = DatosF().TRemSalida;
    rs.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'RS' ORDER BY KARDEXID");
    rs.open();
    ASSERT_TRUE(rs.locate("KARDEXID", 50));
    dialogs->clear();
    dialogs->answerYes();
    rs.deleteRecord();
    EXPECT_TRUE(dialogs->lastText().startsWith("Ocurrió la siguiente advertencia al eliminar la factura: "));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE KARDEXID = 50"), "1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 50"), "1");

    // the last number deleted stays taken
    ASSERT_TRUE(rs.locate("KARDEXID", 60));
    dialogs->clear();
    dialogs->answerYes();
    rs.deleteRecord();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE KARDEXID = 60"), "0");
    EXPECT_EQ(uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'RS'"), "5");
}

}  // namespace
