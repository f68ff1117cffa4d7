// The save of a sales invoice line: the checks over the screen's boxes (posted invoice, UVT,
// warehouse branch, serials), the shared price and discount rules, and the storing of a new
// line with its gifts, serials and combo components in one unit; the list and special prices
// the supervisor refuses, the service groups, the edited line and the header read again.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/services/settings_store.h"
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
        GlobalC().gusuario = "5";  // a user without permissions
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
        GlobalF().gNoFacturar = false;
        GlobalF().gPreLisArt = 0;
        GlobalC().gvalorUVT = 0;
        GlobalC().ganchoAutorizacion = {};
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString q(const QString& sql) { return scalar(c(), sql); }
    // A new line of that quantity at that price, posted as the screen would; a refused line
    // stays being inserted, as the screen shows it.
    void guardar(double cantidad, double precio, double descuento = 0)
    {
        data::Dataset& l = DatosF().TDVentas;
        EXPECT_TRUE(l.append());
        l.field("CANLISTA").setValue(cantidad);
        l.field("CANMAT").setValue(cantidad);
        l.field("PRECIOLISTA").setValue(precio);
        l.field("PRECIOBASE").setValue(precio);
        l.field("DESCUENTO").setValue(descuento);
        l.post();
    }
    void descartar()
    {
        if (DatosF().TDVentas.state() != data::DatasetState::Browse) DatosF().TDVentas.cancel();
    }
    void nuevaLinea(double cantidad, double precio = 10)
    {
        guardar(cantidad, precio);
        descartar();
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

TEST_F(SalesInvoiceLineTest, AListPriceOrSpecialPriceTheSupervisorRefusesIsPutBackOnTheLine)
{
    run(R"(
        UPDATE MATERIALSUC SET PRECIO2 = 1000 WHERE MATID = 7;
        INSERT INTO DESCESP (DESCESPID, CODIGO, ARTICULOINI, ARTICULOFIN, FECHAINI, HORAINI, FECHAFIN, HORAFIN, VALOR)
          VALUES (1, '1', 'A1', 'A1', CURRENT_DATE - 1, '00:00', CURRENT_DATE + 1, '23:59', 950);
    )");
    SettingsStore::GrabaVar("GNOFACMENPRECIOLIS", "S");
    SettingsStore::GrabaVar("GPERMFACTBAJO" + GlobalC().gnomusuario, "S");
    GlobalF().gPreLisArt = 1;  // list 2
    pantalla.marcas["DBVrUnidad"] = true;
    QString ventana;
    bool autoriza = false;
    GlobalC().ganchoAutorizacion = [&](const QString& caption, const QString&, const QString&, const QString&) {
        ventana = caption;
        return autoriza;
    };
    guardar(1, 960);  // above the special price: accepted
    descartar();
    EXPECT_EQ(lineas(), "1");

    guardar(1, 940);
    EXPECT_EQ(dialogs->lastText(), "El Valor del Artículo es menor al Precio de Lista del Descuento Especial2 .");
    EXPECT_EQ(ventana, "Facturar Precio Menor al Precio Lista");
    EXPECT_EQ(DatosF().TDVentas.field("PRECIOLISTA").asFloat(), 950);
    EXPECT_TRUE(pantalla.refrescos.contains("DBVrUnidadExit"));
    EXPECT_EQ(pantalla.enfocado, "DBVrUnidad");
    descartar();

    run("DELETE FROM DESCESP");
    pantalla.marcas["DBVrUnidad"] = false;  // the price box cannot take the focus
    guardar(1, 900);
    EXPECT_EQ(dialogs->lastText(), "El Valor del Artículo es menor al Precio de Lista 2 .");
    EXPECT_EQ(DatosF().TDVentas.field("PRECIOLISTA").asFloat(), 1000);
    EXPECT_EQ(pantalla.enfocado, "EdArticulo");
    descartar();
    EXPECT_EQ(lineas(), "1");

    autoriza = true;
    nuevaLinea(1, 900);
    EXPECT_EQ(lineas(), "2");
    EXPECT_EQ(auditLines().filter("Autorización para Facturar con Precio Menor al Precio de Lista. ").size(), 1);
}

TEST_F(SalesInvoiceLineTest, ServiceGroupsSkipTheCostChecksButNotTheMinimumPrice)
{
    run(R"(
        INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (3, '00.01', 'SERVICIOS');
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPMAT, GRUPMATID) VALUES (9, 'S1', 'SERVICIO', 'PT', 3);
        INSERT INTO MATERIALSUC (MATID, SUCID, COSTO) VALUES (9, 1, 100);
        UPDATE MATERIALSUC SET COSTO = 100 WHERE MATID = 7;
    )");
    GlobalF().gNoFacturar = true;
    GlobalC().ganchoAutorizacion = [](const QString&, const QString&, const QString&, const QString&) { return false; };
    const struct {
        const char* articulo;
        double minimo;
        const char* aviso;  // empty: stored
    } casos[] = {
        {"A1", 0, "El Valor del Artículo es menor al Costo Promedio."},
        {"S1", 0, ""},
        {"S1", 60, "No posee permisos para facturar este artículo, El Valor es menor al Precio Mínimo. Pongase en "
                   "contacto con un Supervisor"},
    };
    for (const auto& c : casos) {
        run(QStringLiteral("UPDATE MATERIALSUC SET PRECIOMIND = %1").arg(c.minimo));
        run("DELETE FROM DEKARDEX");
        dialogs->clear();
        pantalla.textos["EdArticulo"] = c.articulo;
        nuevaLinea(1, 50);
        EXPECT_EQ(lineas(), QString(*c.aviso ? "0" : "1")) << c.articulo << " " << c.minimo;
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(c.aviso)) << c.articulo << " " << c.minimo;
    }
}

TEST_F(SalesInvoiceLineTest, TheComponentsOfADynamicComboAreStoredOnlyWhenTheGridIsAccepted)
{
    run(R"(
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPMAT, GRUPMATID) VALUES (11, 'C1', 'UNO', 'PT', 2);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPMAT, GRUPMATID) VALUES (12, 'C2', 'DOS', 'PT', 2);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPMAT, GRUPMATID) VALUES (13, 'C3', 'TRES', 'PT', 2);
        INSERT INTO COMBOMAT (COMBOMATID, MATID, MATIDHIJO, CANTIDAD) VALUES (1, 7, 11, 1);
        INSERT INTO COMBOMAT (COMBOMATID, MATID, MATIDHIJO, CANTIDAD) VALUES (2, 7, 12, 1);
        INSERT INTO COMBOMAT (COMBOMATID, MATID, MATIDHIJO, CANTIDAD) VALUES (3, 7, 13, 1);
    )");
    SettingsStore::GrabaVar("GMANCOMDIN", "S");
    QString titulo;
    bool aceptar = true;
    ganchosLineaVenta().componentes = [&](const QString& caption, std::vector<ComponenteCombo>& filas) {
        titulo = caption;
        filas[1].cantidad = 2;
        return aceptar;
    };
    nuevaLinea(1);
    EXPECT_EQ(titulo, "Combos Dinamicos Art: A1");
    EXPECT_EQ(q("SELECT LIST(C.MATID || ':' || CAST(C.CANTIDAD AS INTEGER), ',') FROM (SELECT * FROM COMBOKARDEX "
                "ORDER BY COMBOKARDEXID) C"),
              "11:1,12:2,13:1");
    EXPECT_EQ(q("SELECT COUNT(DISTINCT DEKARDEXID) FROM COMBOKARDEX"), "1");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEXSELF"), "0");  // no order, remission, serials nor exchange

    aceptar = false;  // the grid closed without accepting
    nuevaLinea(1);
    EXPECT_EQ(lineas(), "2");
    EXPECT_EQ(q("SELECT COUNT(*) FROM COMBOKARDEX"), "3");
}

TEST_F(SalesInvoiceLineTest, AnEditedLineLogsItsChanges)
{
    guardar(2, 10, 5);
    descartar();

    data::Dataset& l = DatosF().TDVentas;
    ASSERT_TRUE(l.locate("MATID", db::Value(7)));
    ASSERT_TRUE(l.edit());
    l.field("DESCUENTO").setValue(10.0);
    l.field("CANMAT").setValue(3.0);
    l.field("CANLISTA").setValue(3.0);
    EXPECT_TRUE(l.post());
    EXPECT_EQ(q("SELECT CANMAT || '/' || DESCUENTO FROM DEKARDEX"), "3.000000000000000/10.00000000000000");
    const QStringList log = auditLines();
    ASSERT_GE(log.size(), 3);
    const QStringList esperadas = {"Editar Artículo A1 en Venta No.FV000125", "Cambia descuento de 5 a 10",
                                   "FV.FV000125 Articulo.A1 Cambia Cant. de 2.00 a 3.00"};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(log[log.size() - 3 + i].startsWith(esperadas[i] + " Suc.:")) << log[log.size() - 3 + i].toStdString();
}

TEST_F(SalesInvoiceLineTest, AtFiveUvtTheHeaderIsReadAgainAndStaysOnTheInvoice)
{
    run("INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO, PREIMP) VALUES ('FV', 'FACTURAS', 'FE-')");
    SettingsStore::GrabaVar("GPreArr", "FV");  // exempt from the question
    int preguntas = 0;
    ganchosLineaVenta().prefijoFacElec = [&](qint64) { return ++preguntas > 0; };
    data::Dataset& h = DatosF().TVentas;

    pantalla.textos["gsqlbefdel"] = "SELECT * FROM KARDEX WHERE CODCOMP = 'FV' AND KARDEXID > 1";  // leaves it out
    nuevaLinea(1, 5000);
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(h.sql(), sentenciaFactura());
    EXPECT_EQ(h.field("KARDEXID").asString(), "1");
    EXPECT_EQ(h.field("NIT").asString().trimmed() + "/" + h.field("PREIMP").asString().trimmed() + "/" +
                  h.field("ENVIADO").asString() + "/" + h.field("ESTFACT").asString(),
              "900/FE-/N/Enviada Sin Estado");
    EXPECT_TRUE(pantalla.refrescos.contains("Act_MVentaLookup"));

    pantalla.textos["gsqlbefdel"] = "SELECT * FROM KARDEX WHERE CODCOMP = 'FV'";  // the browse holds it
    nuevaLinea(1, 10);
    EXPECT_EQ(h.sql(), "SELECT * FROM KARDEX WHERE CODCOMP = 'FV'");
    EXPECT_EQ(h.field("KARDEXID").asString(), "1");
    EXPECT_EQ(lineas(), "2");
}

TEST_F(SalesInvoiceLineTest, APriceOfZeroIsRefusedUnlessTheItemOnlyBearsOrAbsorbsTheConsumptionCharge)
{
    SettingsStore::GrabaVar("GPERMDETVALCERO", "S");
    pantalla.marcas["DBVrUnidad"] = true;
    nuevaLinea(1, 0);
    EXPECT_EQ(dialogs->lastText(), "El articulo no puede tener valor de unidad igual a 0");
    EXPECT_EQ(pantalla.enfocado, "DBVrUnidad");
    for (const char* columna : {"SOLOINC", "INCASUMIDO"}) {
        run(QStringLiteral("UPDATE MATERIAL SET SOLOINC = NULL, INCASUMIDO = NULL"));
        run(QStringLiteral("UPDATE MATERIAL SET %1 = 'S' WHERE MATID = 7").arg(QLatin1String(columna)));
        nuevaLinea(1, 0);
    }
    EXPECT_EQ(lineas(), "2");
}
