// The sales return line's save rules: the warehouse of the branch, the negative quantities of
// "00" groups and negative prices of public services, the VAT rate, the serials and batches of
// tracked items, the base adjustment of consumption-tax-only items; a new line stored with its
// key, companion and totals, an edited untracked line's companion emptied.

#include <gtest/gtest.h>

#include "items/api/item_tracking_dialogs.h"
#include "sales_return_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class SalesReturnLineTest : public SalesReturnFixture {
protected:
    void SetUp() override
    {
        SalesReturnFixture::SetUp();
        run(QString(R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (4, '01', 'SIN SUCURSAL');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (5, '02', 'DEL NORTE', 2);
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (6, '03', 'DE ESTA', 1);
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'MERCANCIA');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL, INC) VALUES (20, 'A1', 'NORMAL', 2, 'N', 50);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (21, 'SV', 'SERVICIO', 1, 'N');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (22, 'S1', 'SERIAL', 2, 'S');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (23, 'L1', 'LOTE', 2, 'L');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL, SOLOINC) VALUES (24, 'I1', 'SOLO INC', 2, 'N', 'S');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPSERIAL) VALUES (25, 'X1', 'INACTIVO', 2, 'N');
            INSERT INTO MATERIALSUC (MATERIALSUCID, MATID, SUCID, INACTIVO) VALUES (25, 25, 1, 'S');
            INSERT INTO TIPOIVA (TIPOIVAID, CODIGO, PORCIVA, TIPO) VALUES (9, '19', 19, 'I');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, FECHA, CLIENTE, VENDEDOR, FORMAPAGO,
                                RETFTE, RETIVA, RETICA, RETCREE) VALUES (100, 1, 'DV', 'DV', '7', '%1', 9, 8, 'CO', 0, 0, 0, 0);
        )")
                .arg(hoy.toString("yyyy-MM-dd")));
        ASSERT_TRUE(devoluciones().locate("KARDEXID", 100));
        lineas().open();
        setDialogoSeriales([this](const QString&, const QString&, const QString& titulo) {
            titulos << titulo;
            return seriales;
        });
        setDialogoLotes([] { return true; });
    }
    void TearDown() override
    {
        setDialogoSeriales({});
        setDialogoLotes({});
        GlobalF().gPreciosLote = false;
        if (lineas().active() && lineas().state() != data::DatasetState::Browse) lineas().cancel();
        SalesReturnFixture::TearDown();
    }

    data::Dataset& lineas() { return DatosF().TDDevVentas; }
    // A new line saved as typed on the screen: the last message (empty: none).
    QString linea(const QString& articulo, double cantidad, double precio = 100, const QString& bodega = "01",
                  const QString& iva = "19")
    {
        dialogs->clear();
        data::Dataset& l = lineas();
        if (l.state() != data::DatasetState::Browse) l.cancel();
        EXPECT_TRUE(l.append());
        l.field("CANLISTA").setValue(cantidad);
        l.field("CANMAT").setValue(cantidad);
        l.field("PRECIOLISTA").setValue(precio);
        l.field("PRECIOBASE").setValue(precio);
        pantalla.textos["EdArticulo"] = articulo;
        pantalla.textos["EdBodega"] = bodega;
        pantalla.textos["edPorcIva"] = iva;
        EXPECT_FALSE(l.post());  // refused, or stored by the rule itself
        if (l.state() != data::DatasetState::Browse) l.cancel();
        return dialogs->lastText();
    }
    QString cuenta() { return q("SELECT COUNT(*) FROM DEKARDEX WHERE KARDEXID = 100"); }

    QString seriales;
    QStringList titulos;
};

}  // namespace

TEST_F(SalesReturnLineTest, EachCheckRefusesBeforeAnythingIsWritten)
{
    struct Caso {
        const char* articulo;
        double cantidad, precio;
        const char* bodega;
        const char* iva;
        QString mensaje;
    };
    const Caso casos[] = {
        {"", 1, 100, "01", "19", "Debe asignar el Código del Artículo"},
        {"ZZ", 1, 100, "01", "19", "El Artículo No. ZZ no existe"},
        {"X1", 1, 100, "01", "19", "Artículo Inactivo. No permite Movimientos "},
        {"A1", 1, 100, "", "19", "Debe asignar el Código de la Bodega"},
        {"A1", 1, 100, "09", "19", "La Bodega No. 09 no existe"},
        {"A1", 1, 100, "02", "19", "La Bodega No. 02 no Pertenece a la Sucursal 01"},
        {"A1", 1, -5, "01", "19", "El Valor Unitario del Artículo no debe ser menor a 0"},
        {"A1", -1, 100, "01", "19", "La cantidad del Artículo no debe ser menor a 0"},
        {"A1", 1, 100, "01", "7", "No existe un tipo de iva con porcentaje 7"},
        {"L1", 1, 100, "01", "19", "Debe asignar el Número del Lote del Artículo"},  // a batch item always needs its batch
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QString("%1 %2 %3 %4").arg(k.articulo).arg(k.cantidad).arg(k.precio).arg(k.bodega).toStdString());
        EXPECT_EQ(linea(k.articulo, k.cantidad, k.precio, k.bodega, k.iva), k.mensaje);
    }
    EXPECT_EQ(cuenta(), "0");
    GlobalF().gBodFija = true;
    EXPECT_EQ(linea("A1", 1, 100, ""), "Debe Configurar Bodega Predeterminada en Parametros de Usuario");
    EXPECT_EQ(pantalla.enfocado, "EdArticulo");
    GlobalF().gBodFija = false;

    // a service group returns negative quantities, public services negative prices, a
    // warehouse of this branch or of none is accepted
    EXPECT_EQ(linea("SV", -2, 100, "03"), "");
    SettingsStore::GrabaVar("GFACT_SERVPUB", "S");
    EXPECT_EQ(linea("A1", 1, -5, "01"), "");
    EXPECT_EQ(cuenta(), "2");
}

TEST_F(SalesReturnLineTest, ANewLineIsStoredWithItsKeyCompanionAndTotalsAndItsSerialsAreCountedWithoutEmptyOnes)
{
    // a serial item without GPRECIOSLOTE is saved without the dialog
    EXPECT_EQ(linea("S1", 3), "");
    EXPECT_TRUE(titulos.isEmpty());

    GlobalF().gPreciosLote = true;
    seriales = "S-1,S-2\r\n,,S-3";
    EXPECT_EQ(linea("S1", 3), "");
    EXPECT_EQ(titulos.value(0), "Seriales Artículo S1");
    const QString id = lineas().field("DEKARDEXID").asString();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(q("SELECT MAX(DEKARDEXID) FROM DEKARDEX WHERE KARDEXID = 100"), id);
    EXPECT_EQ(q("SELECT SERIALES FROM DEKARDEXSELF WHERE DEKARDEXID = " + id), "S-1,S-2,,S-3");
    EXPECT_EQ(auditLines().filter("Insertar Artículo S1 en Devolución en Venta No. DV7").size(), 2);
    EXPECT_EQ(auditLines().filter("Insertar Lote/Serial S-1,S-2,,S-3 del Artículo S1 en Devolución en Venta No. DV7").size(), 1);
    EXPECT_NE(q("SELECT COALESCE(CAST(TOTAL AS INTEGER), 0) FROM KARDEX WHERE KARDEXID = 100"), "0");
    seriales = "S-1,S-2";
    EXPECT_EQ(linea("S1", 3), "La Cantidad de Seriales (2) no es la misma Cantidad del Artículo (3)");
    seriales = QString(41, 'X') + ",S-2,S-3";
    EXPECT_EQ(linea("S1", 3), "La longitud de los seriales no debe ser mayor a 40 caracteres.\n\nHay 1 Serial(es) mayor(es) "
                              "a 40 caracteres");

    // a batch from the picker's hand-over, its expiry as month/day/year; the hand-over is consumed
    DatosF().gcadserial = "LOTE7";
    DatosF().gfechalote = "12/31/2030";
    EXPECT_EQ(linea("L1", 1), "");
    EXPECT_EQ(q("SELECT S.SERIALES || '|' || CAST(S.FECVENLOTE AS DATE) FROM DEKARDEXSELF S JOIN DEKARDEX D "
                "ON D.DEKARDEXID = S.DEKARDEXID WHERE D.MATID = 23"),
              "LOTE7|2030-12-31");
    EXPECT_TRUE(DatosF().gcadserial.isEmpty());
    EXPECT_TRUE(DatosF().gfechalote.isEmpty());

    // the derived values of the line
    EXPECT_EQ(linea("I1", 2, 1000), "");
    EXPECT_EQ(q("SELECT CAST(DAJUSTEBASE AS INTEGER) FROM DEKARDEX WHERE MATID = 24"), "-1000");
    EXPECT_EQ(linea("A1", 2, 100), "");
    EXPECT_EQ(q("SELECT CAST(DVRINC AS INTEGER) || '|' || CAST(PRECIOTASA AS INTEGER) FROM DEKARDEX WHERE MATID = 20"),
              "100|100");
}

TEST_F(SalesReturnLineTest, AnEditedUntrackedLineHasItsCompanionsSerialsEmptiedAndExpiryCleared)
{
    run("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, PRIORIDAD, CANLISTA, CANMAT, PRECIOLISTA, "
        "PRECIOBASE) VALUES (900, 100, 20, 4, 'D', '4', 1, 1, 100, 100);"
        "INSERT INTO DEKARDEXSELF (DEKARDEXID, OBSMAT, SERIALES, FECVENLOTE) VALUES (900, 'NOTA', 'VIEJO', '2030-01-01');");
    lineas().refresh();
    ASSERT_TRUE(lineas().locate("DEKARDEXID", 900));
    ASSERT_TRUE(lineas().edit());
    lineas().field("CANLISTA").setValue(2.0);
    lineas().field("CANMAT").setValue(2.0);
    pantalla.textos["EdArticulo"] = "A1";
    pantalla.textos["EdBodega"] = "01";
    pantalla.textos["edPorcIva"] = "19";
    EXPECT_TRUE(lineas().post()) << dialogs->lastText().toStdString();
    EXPECT_EQ(q("SELECT OBSMAT || '|' || COALESCE(SERIALES, 'NULO') || '|' || COALESCE(CAST(FECVENLOTE AS DATE), 'NULA') "
                "FROM DEKARDEXSELF WHERE DEKARDEXID = 900"),
              "NOTA||NULA");
    EXPECT_EQ(q("SELECT CAST(CANMAT AS INTEGER) FROM DEKARDEX WHERE DEKARDEXID = 900"), "2");
    EXPECT_EQ(auditLines().filter("Lote/Serial").size(), 0);
}
