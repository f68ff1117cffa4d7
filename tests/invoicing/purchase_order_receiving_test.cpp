// The purchase order, purchase quotation, incoming remission and warehouse entry datasets
// of TDatosF on a fresh company: their period rules, the order lines' prices, sources and
// maximum stock and the key each new line takes from its own insert, the quotation's fixed
// centre and area and change line, the supplier's purchase price list of a remission, and
// the warehouse entry's quantities and order reference.

#include <gtest/gtest.h>

#include "invoicing/receiving_datasets.h"
#include "platform/db/transaction.h"
#include "purchase_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class PurchaseOrderTest : public PurchaseFixture {
protected:
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        // a posted sales order of another supplier (PV015), one of the order's supplier with
        // more invoiced than ordered (PV016) and a posted requisition (RQ017)
        run(R"(
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, CLIENTE)
              VALUES (300, 1, 'PV', '01', '5', '2024-03-01', '2024-03-01', 12);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, REMTOTFAC) VALUES (300, 300, 7, 1, 10, 0);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, CLIENTE)
              VALUES (301, 1, 'PV', '01', '6', '2024-03-01', '2024-03-01', 10);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, REMTOTFAC) VALUES (301, 301, 7, 1, 2, 5);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, FECASENTAD, CLIENTE)
              VALUES (302, 1, 'RQ', '01', '7', '2024-03-01', '2024-03-01', 1);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, REMTOTFAC) VALUES (302, 302, 7, 1, 10, 0);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, RETFTE, RETIVA, RETICA, RETCREE)
              VALUES (200, 1, 'PC', '01', '1', '2024-03-10', 10, 0, 0, 0, 0);
        )");
        abrir(h, "PC", {&lineas});
        ASSERT_TRUE(h.locate("KARDEXID", 200));
    }
    // A new order line of A1 in warehouse 00 at VAT 0; the last message (empty: none).
    QString linea(double cantidad, const db::Value& precio, const QString& pedido = {}, const QString& requisicion = {})
    {
        dialogs->clear();
        descartar(lineas);
        lineas.append();
        lineas.field("CANLISTA").setValue(cantidad);
        lineas.field("CANMAT").setValue(cantidad);
        lineas.field("PRECIOLISTA").setValue(precio);
        pantalla.textos["EdArticulo"] = "A1";
        pantalla.textos["EdBodega"] = "00";
        pantalla.textos["edPorcIva"] = "0";
        pantalla.textos["EdPedido"] = pedido;
        pantalla.textos["EdRequisicion"] = requisicion;
        lineas.post();
        return dialogs->lastText();
    }
    int lineasDelPedido() { return uno("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 200").toInt(); }

    data::Dataset& h = DatosF().TPedCompras;
    data::Dataset& lineas = DatosF().TDPedCompras;
};

TEST_F(PurchaseOrderTest, AnOpeningOrderTakesAnyDateAndKeepsItsPeriod)
{
    GlobalC().gperiodo = "00";
    EXPECT_EQ(nuevo(h, "2", {2019, 7, 1}), "");
    EXPECT_EQ(uno("SELECT PERIODO FROM KARDEX WHERE CODCOMP = 'PC' AND NUMERO = '2'"), "00");
    GlobalC().gperiodo = "03";
    EXPECT_EQ(nuevo(h, "3", {2024, 4, 1}), "Fecha no Corresponde al Periodo Actual");
    descartar(h);
}

TEST_F(PurchaseOrderTest, LinePricesAndSourcesAreChecked)
{
    EXPECT_EQ(linea(1, 0.0), "El Valor Unitario del Artículo debe ser mayor a 0");
    EXPECT_EQ(pantalla.enfocado, "DBVrUnidad");
    EXPECT_EQ(linea(1, db::Value()), "");  // no price yet: saved
    EXPECT_EQ(lineasDelPedido(), 1);
    EXPECT_TRUE(log().contains("Insertar Artículo en Pedido de Compra No. 011"));

    EXPECT_EQ(linea(1, 5.0, "PV015"),
              "Documento No.  PV015 no existe ó no tiene relacionado el Artículo y el Proveedor de el Pedido ");
    EXPECT_EQ(linea(1, 5.0, "PV016"),
              "La cantidad del artículo excede el saldo pendiente del Pedido. La máxima cantidad permitida es -3.00");
    EXPECT_EQ(pantalla.enfocado, "DBCantidad");
    EXPECT_EQ(linea(1, 5.0, "PV016", "RQ017"),
              "No puede asignar un Pedido y una Requisición a la Venta. Debe asignar solo uno de los dos");
    EXPECT_EQ(lineasDelPedido(), 1);
    descartar(lineas);
}

TEST_F(PurchaseOrderTest, AQuantityAboveTheMaximumStockWarnsAndSaves)
{
    EXPECT_EQ(linea(5, 5.0), "La cantidad del artículo quedará superior a la existencia máxima");
    EXPECT_EQ(lineasDelPedido(), 1);
    EXPECT_EQ(linea(2, 5.0), "");  // 8 + 2 reaches the maximum without passing it
}

TEST_F(PurchaseOrderTest, EachNewLineKeepsItsSourceUnderTheKeyItsOwnInsertGave)
{
    // another workstation adds a line of a higher key to the same order meanwhile
    db::Connection otra("OTRA");
    otra.setParams(c().params());
    otra.open();
    db::Transaction tr(otra, "OTRA");
    tr.start();
    db::Query(otra, "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT) VALUES (9000, 200, 7, 1, 1)", &tr).exec();
    tr.commit();

    EXPECT_EQ(linea(1, 5.0, {}, "RQ017"), "");
    const QString nueva = uno("SELECT DEKARDEXID FROM DEKARDEX WHERE KARDEXID = 200 AND DEKARDEXID <> 9000");
    ASSERT_FALSE(nueva.isEmpty());
    EXPECT_EQ(uno("SELECT DEKARDEXID || ':' || REQUISICIONID FROM DEKARDEXSELF"), nueva + ":302");
    EXPECT_EQ(lineas.field("DEKARDEXID").asString(), nueva);  // the dataset stands on it
}

TEST_F(PurchaseOrderTest, AQuotationKeepsCentreAndAreaOneAndLogsItsNumberChange)
{
    data::Dataset& tc = DatosF().TCotizaCompra;
    abrir(tc, "TC", {&DatosF().TDCotizaCompra});
    tc.append();
    tc.field("CENID").setValue(5);
    tc.field("AREADID").setValue(6);
    EXPECT_EQ(nuevo(tc, "0007", {2024, 3, 2}), "");
    EXPECT_EQ(uno("SELECT CENID || '/' || AREADID || '/' || BCOID FROM KARDEX WHERE CODCOMP = 'TC'"), "1/1/1");
    EXPECT_EQ(uno("SELECT CONSECUTIVO FROM CONSECUTIVO WHERE CODCOMP = 'TC' AND CODPREFIJO = '01'"), "0007");

    EXPECT_FALSE(tc.edit());  // once, silently, after the insert
    ASSERT_TRUE(tc.edit());
    tc.field("NUMERO").setValue("0008");
    dialogs->clear();
    tc.post();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT NUMERO FROM KARDEX WHERE CODCOMP = 'TC'"), "0008");
    EXPECT_TRUE(log().contains("Cambia Número de la Cotización de CompraNo. TC-01 0007( de 0007 a 0008)"))
        << log().join('\n').toStdString();
}

class ReceivingTest : public PurchaseFixture {
protected:
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        abrir(re, "RE", {&DatosF().TDRemEntrada});
    }
    data::Dataset& re = DatosF().TRemEntrada;
};

TEST_F(ReceivingTest, RemissionPeriodsOpeningYearsAndTheSuppliersPriceList)
{
    GlobalC().gperiodo = "13";
    EXPECT_EQ(nuevo(re, "1", {2024, 12, 1}), "Fecha no Corresponde al Periodo Actual");
    descartar(re);

    GlobalC().gperiodo = "00";
    EXPECT_EQ(nuevo(re, "1", {2024, 1, 5}),
              "Para Remisiones del Periodo Inicial sólo se permiten fecha de años anteriores");
    descartar(re);
    EXPECT_EQ(nuevo(re, "1", {2023, 6, 1}), "");
    EXPECT_EQ(uno("SELECT PERIODO FROM KARDEX WHERE CODCOMP = 'RE'"), "00");
    GlobalC().geninsert = false;
    ASSERT_TRUE(re.edit());
    re.field("FECHA").setValue(QDateTime(QDate(2023, 8, 1), QTime(0, 0)));
    dialogs->clear();
    re.post();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT PERIODO || ' ' || EXTRACT(MONTH FROM FECHA) FROM KARDEX WHERE CODCOMP = 'RE'"), "00 8");
    EXPECT_TRUE(log().contains("Cambia Fecha de la Remisión de Entrada No. 1 de 01/06/2023 a 01/08/2023"));

    GlobalC().gperiodo = "03";
    run("INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('GREMLISTPRE', 'S');");
    EXPECT_EQ(nuevo(re, "2", {2024, 3, 1}), "El Proveedor no tiene Lista de Precios de Compra");
    EXPECT_EQ(pantalla.enfocado, "EdNitTer");
    descartar(re);
    EXPECT_EQ(nuevo(re, "2", {2024, 3, 1}, "902"), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM KARDEX WHERE CODCOMP = 'RE'"), "2");
}

TEST_F(ReceivingTest, WarehouseEntryLinesTakeAnyQuantityButZeroAndLoseTheirOrderWithTheirArticle)
{
    run(R"(
        INSERT INTO ENTALMA (ENTALMAID, NUMERO, PROVEEDOR, FECHA, SUCID, PERIODO) VALUES (50, '1', 10, '2024-03-01', 1, '03');
        INSERT INTO DENTALMA (DENTALMAID, ENTALMAID, BODID, MATID, CANTIDAD, NUMPEDIDO) VALUES (70, 50, 1, 7, 4, 'PC011');
    )");
    data::Dataset& e = DatosF().TEntAlma;
    data::Dataset& l = DatosF().TDEntAlma;
    abrirEntradasAlmacen(e, true);
    ASSERT_TRUE(e.locate("ENTALMAID", 50));
    const auto entrada = [&](double cantidad) {
        dialogs->clear();
        descartar(l);
        l.append();
        l.field("CANTIDAD").setValue(cantidad);
        pantalla.textos["EdArticulo"] = "A1";
        pantalla.textos["EdBodega"] = "00";
        l.post();
        return dialogs->lastText();
    };
    EXPECT_EQ(entrada(0), "Debe asignar la Cantidad del artículo");
    EXPECT_EQ(entrada(-3), "");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DENTALMA WHERE ENTALMAID = 50 AND CANTIDAD = -3"), "1");
    EXPECT_TRUE(log().contains("Insertar Artículo en Entrada de Almacén No. 1"));

    ASSERT_TRUE(l.locate("DENTALMAID", 70));
    ASSERT_TRUE(l.edit());
    pantalla.textos["EdArticulo"] = "A2";
    dialogs->clear();
    l.post();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT MATID || ':' || COALESCE(NUMPEDIDO, '-') FROM DENTALMA WHERE DENTALMAID = 70"), "8:-");

    // a new entry of another month: refused in the current period, kept with all periods
    pantalla.textos["cmbPeriodo"] = "Periodo Actual";
    EXPECT_EQ(nuevo(e, "2", {2024, 5, 2}), "Fecha no Corresponde al Periodo Actual");
    descartar(e);
    pantalla.textos["cmbPeriodo"] = "Todos los Periodos";
    EXPECT_EQ(nuevo(e, "2", {2024, 5, 2}), "");
    EXPECT_EQ(uno("SELECT PERIODO || ':' || PROVEEDOR FROM ENTALMA WHERE NUMERO = '2'"), "05:10");
}

}  // namespace
