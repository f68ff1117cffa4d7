// The save of a sales invoice line: the checks over the screen's boxes (posted invoice, UVT,
// warehouse branch, serials), the shared price and discount rules, and the storing of a new
// line with its gifts and serials in one unit.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/sales_invoice_line_seams.h"
#include "invoicing/sales_invoice_line_rules.h"
#include "invoicing/sales_invoice_line_store.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using namespace qor::ventas;

namespace {

class SalesInvoiceLineTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        run(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'OTRA');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (2, 'B2', 'OTRA SUCURSAL', 2);
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'VENTAS');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPMAT, GRUPMATID) VALUES (7, 'A1', 'UNO', 'PT', 2);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPMAT, GRUPMATID) VALUES (8, 'REGALO', 'REGALO', 'PT', 2);
            INSERT INTO MATERIALSUC (MATID, SUCID) VALUES (7, 1);
            INSERT INTO MATERIALSUC (MATID, SUCID) VALUES (8, 1);
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA, RETFTE, RETIVA, RETICA, RETCREE)
              VALUES (1, 1, 'FV', 'FV', '000125', 9, CURRENT_DATE, 0, 0, 0, 0);
        )");
        GlobalC().gsucursal = 1;
        GlobalC().gnomusuario = "CAJERO";
        GlobalC().gvalorUVT = 1000;
        GlobalC().geninsert = false;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        pantalla.textos = {{"EdArticulo", "A1"}, {"EdBodega", "00"}, {"edPorcIva", "0"}};
        DatosF().TVentas.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'FV'");
        DatosF().TVentas.open();
        DatosF().TDVentas.open();
    }
    void TearDown() override
    {
        ganchosLineaVenta() = {};
        GlobalF().gPreciosLote = false;
        GlobalC().gvalorUVT = 0;
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString q(const QString& sql) { return scalar(c(), sql); }
    // A new line of that quantity at that price, posted as the screen would.
    bool nuevaLinea(double cantidad, double precio = 10)
    {
        data::Dataset& l = DatosF().TDVentas;
        EXPECT_TRUE(l.append());
        l.field("CANLISTA").setValue(cantidad);
        l.field("CANMAT").setValue(cantidad);
        l.field("PRECIOLISTA").setValue(precio);
        l.field("PRECIOBASE").setValue(precio);
        const bool ok = l.post();
        if (l.state() != data::DatasetState::Browse) l.cancel();
        return ok;
    }
    QString lineas() { return q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 1"); }

    PantallaFalsa pantalla{{&DatosF().TDVentas}};
};

}  // namespace

TEST_F(SalesInvoiceLineTest, PostedInvoicesUvtAndWarehousesOfOtherBranchesAreRefusedBeforeAnythingIsStored)
{
    run("UPDATE KARDEX SET FECASENTAD = CURRENT_TIMESTAMP");
    pantalla.textos["EdArticulo"] = "";  // the posted check comes first
    nuevaLinea(1);
    EXPECT_EQ(dialogs->lastText(), "Factura asentada. No se puede modificar");
    run("UPDATE KARDEX SET FECASENTAD = NULL");

    pantalla.textos["EdArticulo"] = "A1";
    GlobalC().gvalorUVT = 0;
    nuevaLinea(1);
    EXPECT_TRUE(dialogs->lastText().startsWith("Debe Parametrizar el Valor de las UVT"));
    GlobalC().gvalorUVT = 1000;

    pantalla.textos["EdBodega"] = "B2";
    nuevaLinea(1);
    EXPECT_EQ(dialogs->lastText(), "La Bodega No. B2 no Pertenece a la Sucursal 01");
    EXPECT_EQ(pantalla.enfocado, "EdBodega");
    EXPECT_EQ(lineas(), "0");

    pantalla.textos["EdBodega"] = "00";  // no branch: any branch may sell from it
    nuevaLinea(1);
    EXPECT_EQ(lineas(), "1");
    EXPECT_TRUE(auditLines().last().startsWith("Insertar Artículo A1 Cant. 1 en Venta No. FV 000125"))
        << auditLines().last().toStdString();
}

TEST(SalesInvoiceLineRules, TheMaximumDiscountFollowsTheMatchingListUnlessDctomaxOverrides)
{
    PreciosSucursal p;
    const double precios[] = {100, 90, 80, 70, 60}, descuentos[] = {5, 10, 15, 20, 25};
    std::copy(precios, precios + 5, p.precio);
    std::copy(descuentos, descuentos + 5, p.descuento);
    EXPECT_EQ(descuentoMaximo(p, false, 1, true, 80), 15);
    EXPECT_EQ(descuentoMaximo(p, false, 1, true, 85), 25);
    EXPECT_EQ(descuentoMaximo(p, true, 2, true, 85), 10);  // the user's list
    p.dctomax = 12;
    EXPECT_EQ(descuentoMaximo(p, false, 1, true, 80), 12);
    PreciosSucursal pocos;
    pocos.descuento[0] = 10;
    pocos.descuento[1] = 10;
    EXPECT_EQ(descuentoMaximo(pocos, false, 1, true, 55), 10);
}

TEST(SalesInvoiceLineRules, ListAndSpecialPricesRefuseAndGiveBackTheRightPrice)
{
    const auto lista = precioBajoLista(900, 1000, 2, true, std::nullopt);
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->mensaje, "El Valor del Artículo es menor al Precio de Lista 2 .");
    EXPECT_EQ(lista->restituir, 1000);
    EXPECT_FALSE(precioBajoLista(960, 1000, 2, true, 950.0));
    const auto especial = precioBajoLista(940, 1000, 2, true, 950.0);
    ASSERT_TRUE(especial);
    EXPECT_TRUE(especial->especial);
    EXPECT_EQ(especial->restituir, 950);
    EXPECT_FALSE(precioBajoLista(1000, 1000, 2, false, std::nullopt));
}

TEST(SalesInvoiceLineRules, SerialsMustMatchTheQuantityAndFortyCharacters)
{
    const auto tres = validarSeriales("S1,S2,S3", 2);
    ASSERT_TRUE(tres);
    EXPECT_EQ(tres->mensaje, "La Cantidad de Seriales (3) no es la misma Cantidad del Artículo (2)");
    const auto largo = validarSeriales(QString(41, 'X'), 1);
    ASSERT_TRUE(largo);
    EXPECT_TRUE(largo->mensaje.endsWith("Hay 1 Serial(es) mayor(es) a 40 caracteres"));
    EXPECT_FALSE(validarSeriales(QString(40, 'X'), 1));
}

TEST_F(SalesInvoiceLineTest, ALongSerialTextIsStoredWholeInTheCompanionRow)
{
    run("UPDATE MATERIAL SET TIPSERIAL = 'S' WHERE MATID = 7");
    GlobalF().gPreciosLote = true;
    QStringList seriales;
    for (int i = 0; i < 1125; ++i) seriales << QStringLiteral("%1").arg(i, 39, 10, QLatin1Char('0'));
    const QString texto = seriales.join(',');
    ASSERT_GE(texto.size(), 45000 - 1);
    ganchosLineaVenta().seriales = [&](qint64, qint64, const QString&, const QString&) { return texto; };
    nuevaLinea(1125);
    EXPECT_EQ(q("SELECT SERIALES FROM DEKARDEXSELF"), texto);
}

TEST_F(SalesInvoiceLineTest, GiftsFollowTheStepsOfTheRuleAndAGiftWithoutStockStoresNothing)
{
    run(R"(
        INSERT INTO OBSEQUIO (OBSEQUIOID, CODIGO, ACTIVO, MATPRIID, MATOBSID, CANTIDAD, CANTPARAOBS)
          VALUES (1, 'R1', 'S', 7, 8, 2, 3);
    )");
    nuevaLinea(7);  // no stock of the gift anywhere
    EXPECT_EQ(dialogs->lastText(), "El Articulo a Insertar tiene asignado un Articulo Obsequio que no tiene Existencias");
    EXPECT_EQ(lineas(), "0");

    run("INSERT INTO SALMATERIAL (SALMATERIALID, MATID, BODID, SUCID, EXISTENC) VALUES (1, 8, 1, 1, 50)");
    nuevaLinea(7);
    EXPECT_EQ(q("SELECT CANMAT || '/' || PRECIOLISTA || '/' || PRIORIDAD || '/' || ESOBSEQUIO FROM DEKARDEX "
                "WHERE MATID = 8"),
              "4.000000000000000/0.000000000000000/7/S");
    nuevaLinea(2);
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX WHERE MATID = 8"), "1");

    run("UPDATE OBSEQUIO SET CANTPARAOBS = 0");  // no units per step: no gift
    EXPECT_TRUE(obsequiosDe(7, 9, 1, 1).lineas.empty());
}

TEST_F(SalesInvoiceLineTest, FiveUvtAsksAtTheLimitAndTheOldNumberIsGivenBack)
{
    run("INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS')");
    run("INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'FV', 'FV', '000125')");
    int preguntas = 0;
    ganchosLineaVenta().prefijoFacElec = [&](qint64) { return ++preguntas > 0; };
    nuevaLinea(1, 4999.99);
    EXPECT_EQ(preguntas, 0);
    nuevaLinea(1, 0.01);  // exactly five UVT
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(q("SELECT CONSECUTIVO FROM CONSECUTIVO"), "000124");
    run("UPDATE CONSECUTIVO SET CONSECUTIVO = '000126'");
    devolverNumero("FV", "000125");
    EXPECT_EQ(q("SELECT CONSECUTIVO FROM CONSECUTIVO"), "000126");
}

TEST_F(SalesInvoiceLineTest, AnOrderLineLeavesItsRedispatchedLessInvoicedUnitsOpen)
{
    run(R"(
        INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, FECHA, FECASENTAD)
          VALUES (2, 1, 'PV', 'P1', '7', 9, CURRENT_DATE - 1, CURRENT_TIMESTAMP);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, CANMAT, REDESPACHO, REMTOTFAC, PRECIOLISTA)
          VALUES (20, 2, 7, 1, 10, 2, 5, 10);
    )");
    pantalla.textos["Ednroped"] = "PVP17";
    nuevaLinea(8);
    EXPECT_EQ(dialogs->lastText(),
              "La cantidad del artículo excede el saldo pendiente del Pedido. La máxima cantidad permitida es 7.00");
    EXPECT_EQ(pantalla.enfocado, "DBCantidad");
    nuevaLinea(7);
    EXPECT_EQ(q("SELECT PEDIDOID FROM DEKARDEXSELF"), "20");
}
