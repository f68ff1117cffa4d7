// The purchase invoice and purchase return datasets of TDatosF on a fresh company: the
// header's period, due date and supplier invoice number rules, its series moved by the
// number typed (compared as numbers) and stepped back by a deletion, a repeated number
// refused with nothing written, the payment rows (codes purchases do not take, foreign
// currency rounded to even), the withholding rows and the new lines' priorities.

#include <gtest/gtest.h>

#include "invoicing/api/purchase_rules_hooks.h"
#include "purchase_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class PurchaseInvoiceTest : public PurchaseFixture {
protected:
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        abrir(h, "FC", {&DatosF().TDCompras, &fp, &dto});
    }
    QString serie() { return uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'FC' AND CODPREFIJO = '01'"); }
    int compras() { return uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'FC'").toInt(); }
    // A purchase invoice written directly, current in the header dataset.
    void compra(int id, const QString& fecha)
    {
        run(QString("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, VENDEDOR, RETFTE, "
                    "RETIVA, RETICA, RETCREE) VALUES (%1, 1, 'FC', '01', 'X%1', '%2', 10, 11, 0, 0, 0, 0);")
                .arg(id)
                .arg(fecha));
        h.refresh();
        ASSERT_TRUE(h.locate("KARDEXID", id));
    }

    data::Dataset& h = DatosF().TCompras;
    data::Dataset& fp = DatosF().TDComprasFP;
    data::Dataset& dto = DatosF().TDComprasDto;
};

TEST_F(PurchaseInvoiceTest, ANewInvoiceMustFallInTheCurrentPeriodAnEditedOneFollowsItsDate)
{
    struct Caso {
        const char* periodo;
        QDate fecha;
        bool aceptada;
    } casos[] = {{"00", {2024, 1, 31}, true}, {"00", {2024, 2, 1}, false},
                 {"13", {2024, 12, 1}, true}, {"13", {2024, 11, 30}, false},
                 {"03", {2024, 3, 5}, true},  {"03", {2023, 3, 5}, false}};
    int n = 0;
    for (const Caso& caso : casos) {
        GlobalC().gperiodo = caso.periodo;
        const QString numero = QString::number(++n);
        const QString aviso = nuevo(h, numero, caso.fecha);
        const QString guardada = uno("SELECT PERIODO FROM KARDEX WHERE CODCOMP = 'FC' AND NUMERO = '" + numero + "'");
        if (caso.aceptada) {
            EXPECT_EQ(aviso, "") << caso.periodo;
            EXPECT_EQ(guardada, caso.fecha.toString("MM")) << caso.periodo;  // the month, never "00" or "13"
        } else {
            EXPECT_TRUE(aviso.startsWith("Fecha no Corresponde al")) << caso.periodo << aviso.toStdString();
            EXPECT_EQ(guardada, "");
            descartar(h);
        }
    }
    // the first edit after an insert is refused once, silently; an edit moves PERIODO along
    GlobalC().gperiodo = "03";
    ASSERT_TRUE(h.locate("NUMERO", "5"));
    GlobalC().geninsert = false;
    ASSERT_TRUE(h.edit());
    h.field("FECHA").setValue(QDateTime(QDate(2024, 7, 9), QTime(0, 0)));
    dialogs->clear();
    h.post();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT PERIODO FROM KARDEX WHERE CODCOMP = 'FC' AND NUMERO = '5'"), "07");
}

TEST_F(PurchaseInvoiceTest, CreditDueDateAndTheSupplierInvoiceNumber)
{
    const auto credito = [&](const QString& numero, const QDate& vence, const QString& nroProv) {
        h.append();
        h.field("FORMAPAGO").setValue("CR");
        h.field("FECVENCE").setValue(QDateTime(vence, QTime(0, 0)));
        h.field("NROFACPROV").setValue(nroProv);
        return nuevo(h, numero, {2024, 3, 10});
    };
    EXPECT_EQ(credito("1", {2024, 3, 9}, "F1"), "Fecha de Vencimiento debe ser mayor a la Fecha de la Factura");
    EXPECT_EQ(pantalla.enfocado, "DBFecVen");
    descartar(h);
    EXPECT_EQ(credito("1", {2024, 3, 10}, QString(20, 'N')), "");
    EXPECT_EQ(uno("SELECT NROFACPROV FROM KARDEX WHERE CODCOMP = 'FC' AND NUMERO = '1'"), QString(20, 'N'));
    EXPECT_TRUE(credito("2", {2024, 4, 1}, QString(21, 'N')).startsWith("El Número de la Factura del proveedor no debe ser mayor a 20"));
    descartar(h);
    EXPECT_EQ(compras(), 1);
}

TEST_F(PurchaseInvoiceTest, TheSeriesFollowsTheNumberTypedAsANumberAndStepsBackOnDeletingTheLast)
{
    run("INSERT INTO CONSECUTIVO (CODCOMP, CODPREFIJO, SUCID, CONSECUTIVO) VALUES ('FC', '01', 1, '9');");
    EXPECT_EQ(nuevo(h, "10", {2024, 3, 1}), "");
    EXPECT_EQ(serie(), "10");
    EXPECT_EQ(nuevo(h, "15", {2024, 3, 1}), "");
    EXPECT_EQ(serie(), "15");
    EXPECT_EQ(nuevo(h, "9", {2024, 3, 1}), "");  // "9" is behind "16": the series stays
    EXPECT_EQ(serie(), "15");
    EXPECT_TRUE(log().contains("Insertar Compra No. 019"));

    // a repeated number: told, nothing written, the series where it was
    EXPECT_EQ(nuevo(h, "15", {2024, 3, 1}), "Número de Compra YA EXISTE !!!");
    descartar(h);
    EXPECT_EQ(compras(), 3);
    EXPECT_EQ(serie(), "15");

    // deleting an older invoice leaves the series; deleting the last one steps it back
    for (const char* numero : {"10", "15"}) {
        ASSERT_TRUE(h.locate("NUMERO", numero));
        dialogs->answerYes();
        h.deleteRecord();
    }
    EXPECT_EQ(compras(), 1);
    EXPECT_EQ(serie(), "14");
}

TEST_F(PurchaseInvoiceTest, PaymentRowsRefuseSalesCodesAndConvertForeignCurrencyToTheEvenNeighbour)
{
    run(R"(
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP) VALUES (8, 'CCX', 'CREDITO');
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP, MONEDAEXT) VALUES (11, 'USD', 'DOLARES', 'S');
        INSERT INTO FORMAPAGO (FORMAPAGOID, CODIGO, DESCRIP, MONEDAEXT) VALUES (12, 'EUR', 'EUROS', 'S');
        INSERT INTO DEFPTASA (FORMAPAGOID, FECHA, FACTORCONV) VALUES (11, '2024-03-04', 3);
        INSERT INTO DEFPTASA (FORMAPAGOID, FECHA, FACTORCONV) VALUES (12, '2024-03-04', 1);
    )");
    compra(100, "2024-03-04");
    const auto pago = [&](const QString& codigo, const QString& valor) {
        dialogs->clear();
        descartar(fp);
        fp.append();
        pantalla.textos["EdFormaPago"] = codigo;
        pantalla.textos["EdValor"] = valor;
        pantalla.textos["EdTerFP"] = "900";
        fp.post();
        return dialogs->lastText();
    };
    for (const char* codigo : {"CIA1", "CNC", "CC", "CT"})
        EXPECT_EQ(pago(codigo, "10"), "Forma de Pago no Valida para Facturas de Compra") << codigo;
    EXPECT_EQ(pago("CCX", "1,000"), "");
    EXPECT_EQ(pago("USD", "10.5"), "");
    EXPECT_EQ(pago("EUR", "2.5"), "");
    EXPECT_EQ(uno("SELECT LIST(CAST(VALOR AS INTEGER), ' ') FROM (SELECT VALOR FROM DEKARDEXFP WHERE KARDEXID = 100 "
                  "ORDER BY DEKARDEXFPID)"),
              "1000 32 2");
    EXPECT_TRUE(log().contains("Insertar Forma de Pago USD en Copmra No. 01 X100"));
    EXPECT_TRUE(pantalla.refrescos.contains("MostrarTotalFP"));
}

TEST_F(PurchaseInvoiceTest, WithholdingRowsNeedAValueAndAConceptOfAWithholdingAccount)
{
    run(R"(
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, RETTIPO) VALUES (50, '2365', 'RETENCION', 'E');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, RETTIPO) VALUES (51, '2408', 'IVA', 'X');
        INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE, CTAVAL) VALUES (60, 'RE1', 'RETEFUENTE', 'I', 50);
        INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP, TIPOIE, CTAVAL) VALUES (61, 'RX', 'OTRO', 'I', 51);
    )");
    run("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, RETFTE, RETIVA, RETICA, "
        "RETCREE) VALUES (200, 1, 'DC', '01', '3', '2024-03-04', 10, 0, 0, 0, 0);");
    data::Dataset& dc = DatosF().TDevCompras;
    data::Dataset& retenciones = DatosF().TDDevComprasDto;
    abrir(dc, "DC", {&retenciones, &DatosF().TDDevCompras});
    const auto retencion = [&](data::Dataset& ds, const QString& concepto, double valor) {
        dialogs->clear();
        descartar(ds);
        ds.append();
        ds.field("VALORDTO").setValue(valor);
        ds.field("BASERETD").setValue(1000.0);
        ds.field("PORCRETD").setValue(2.5);
        pantalla.textos["EdConceptoDto"] = concepto;
        ds.post();
        return dialogs->lastText();
    };
    EXPECT_EQ(retencion(retenciones, "RE1", 0), "El valor al concepto debe ser >= 0");
    EXPECT_EQ(retencion(retenciones, "RX", 25), "La cuenta del concepto no es tipo Retención !!");
    EXPECT_EQ(retencion(retenciones, "RE1", 25), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEKARDEXDTO WHERE KARDEXID = 200 AND CONCID = 60"), "1");
    EXPECT_TRUE(log().contains("Insertar concepto de Retención : RETEFUENTE en DC 01 3"));

    compra(100, "2024-03-04");
    EXPECT_EQ(retencion(dto, "RE1", 0), "El valor al concepto debe ser >= 0");
    pantalla.textos["EdTerDto"] = "999";
    EXPECT_EQ(retencion(dto, "RE1", 25), "¡Tercero NO EXISTE!");
    pantalla.textos["EdTerDto"] = "900";
    EXPECT_EQ(retencion(dto, "RE1", 25), "");
    EXPECT_EQ(uno("SELECT TERID FROM DEKARDEXDTO WHERE KARDEXID = 100"), "10");
    descartar(dto);
}

TEST_F(PurchaseInvoiceTest, NewLinesTakeTheirCostPriorityAndLineRulesWaitForTheirInstallation)
{
    compra(100, "2024-03-04");
    data::Dataset& lineas = DatosF().TDCompras;
    lineas.append();
    EXPECT_EQ(lineas.field("PRIORIDAD").asString(), "2");
    EXPECT_EQ(lineas.field("KARDEXID").asInteger(), 100);
    dialogs->clear();
    lineas.post();
    EXPECT_EQ(dialogs->lastText(), kReglaNoDisponible);  // the purchase-line rules are not installed
    descartar(lineas);

    int llamadas = 0;
    DatosFAuxInv().TDComprasBeforePost = [&](data::Dataset&) {
        ++llamadas;
        data::silentAbort();
    };
    lineas.append();
    lineas.post();
    EXPECT_EQ(llamadas, 1);
    DatosFAuxInv().TDComprasBeforePost = {};
    descartar(lineas);

    run("INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (200, 1, 'DC', '01', '3', 10);");
    abrir(DatosF().TDevCompras, "DC", {&DatosF().TDDevCompras});
    DatosF().TDDevCompras.append();
    EXPECT_EQ(DatosF().TDDevCompras.field("PRIORIDAD").asString(), "9");
    DatosF().TDDevCompras.cancel();
}

}  // namespace
