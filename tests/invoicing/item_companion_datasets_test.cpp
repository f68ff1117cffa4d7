// The barcodes and supplier codes of an item on a fresh company database: one barcode per
// size and colour, never another row's barcode, an item's code or an item's main barcode; a
// barcode whose size and colour moved already stays; without size and colour tracking none
// of those rules run; a supplier code takes any third party by its NIT.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/barcode_datasets.h"
#include "invoicing/supplier_code_datasets.h"
#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemCompanionTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPSERIAL, CODBARRA) VALUES (11, 'A1', 'CAMISA', 'T', '7700');
            INSERT INTO TALLA (TALLAID, CODTALLA, DESTALLA) VALUES (11, 'S1', 'PEQUENA');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (11, 'R1', 'ROJO');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (12, 'A2', 'AZUL');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (13, 'V3', 'VERDE');
        )");
        GlobalF().gLoteTallaColor = true;
        DatosI().TMaterial.setSql("SELECT * FROM MATERIAL WHERE MATID = 11");
        DatosI().TMaterial.open();
        abrirCodigosBarras(ds);
    }
    void TearDown() override { GlobalF().gLoteTallaColor = false; }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    // A new barcode typed with its size and colour; true when it was stored.
    bool barra(const QString& codigo, const QString& color)
    {
        if (ds.state() == data::DatasetState::Browse) {
            EXPECT_TRUE(ds.append());
        }
        ds.field("CODBARRA").setValue(codigo);
        p.textos["EdTalla"] = "S1";
        p.textos["EdColor"] = color;
        const QString antes = uno("SELECT COUNT(*) FROM DEMATBARRA");
        EXPECT_FALSE(ds.post());
        return uno("SELECT COUNT(*) FROM DEMATBARRA") != antes;
    }
    QString ultimo() { return dialogs->shown().back().text; }

    data::Dataset& ds = DatosF().TDeMatBarra;
    PantallaFalsa p{ds};
};

}  // namespace

TEST_F(ItemCompanionTest, OneBarcodePerSizeAndColourNeverAnotherOnesAndAMovedOneStays)
{
    ASSERT_TRUE(barra("111", "R1"));
    EXPECT_TRUE(auditLines().last().startsWith("Insertar Cód. de Barras 111 de Artículo A1"));
    EXPECT_FALSE(barra("112", "R1"));
    EXPECT_EQ(ultimo(), "Para el artículo ya existe un Código de Barras con la misma Talla y Color");
    EXPECT_EQ(p.enfocado, "EdTalla");
    ASSERT_TRUE(barra("112", "A2"));  // another colour
    EXPECT_FALSE(barra("A1", "V3"));
    EXPECT_EQ(ultimo(),
              "Debe asignar otro Código de Barras porque ya Existe un Artículo con ese Código de Artículo !!!");
    EXPECT_FALSE(barra("7700", "V3"));
    EXPECT_EQ(ultimo(), "Debe asignar otro Código de Barras porque ya Existe un Artículo con ese Código de Barras !!!");
    EXPECT_FALSE(barra("111", "V3"));
    EXPECT_EQ(ultimo(), "Debe asignar otro Código de Barras porque ya Existe un Detalle con ese Código de Barras !!!");
    ds.cancel();

    // S1R1 is a serial of the item: its barcode is never deleted
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO SERIAL (SERIALID, MATID, NROSERIAL) VALUES (1, 11, 'S1R1')");
    ASSERT_TRUE(ds.locate("CODBARRA", db::Value(QStringLiteral("111"))));
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(ultimo(), "Articulo tiene movimiento. No se puede Eliminar!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMATBARRA WHERE CODBARRA = '111'"), "1");

    // without size and colour tracking: no size and colour asked, the moved one deleted
    GlobalF().gLoteTallaColor = false;
    p.textos["EdTalla"].clear();
    ASSERT_TRUE(ds.append());
    ds.field("CODBARRA").setValue("113");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMATBARRA WHERE CODBARRA = '113' AND TALLAID IS NULL"), "1");
    ASSERT_TRUE(ds.locate("CODBARRA", db::Value(QStringLiteral("111"))));
    dialogs->answerYes();
    EXPECT_TRUE(ds.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMATBARRA WHERE CODBARRA = '111'"), "0");
    EXPECT_TRUE(auditLines().last().startsWith("Borrar Cód. de Barras 111 de Artículo A1"));
}

TEST_F(ItemCompanionTest, SupplierCodesTakeAnyThirdPartyByItsNitAndAreLogged)
{
    db::runSqlScript(DatosCAux().IBCBDActual,
                     "INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'PROVEEDOR')");
    data::Dataset& prov = DatosF().TDeMatProv;
    PantallaFalsa q{prov};
    abrirCodigosProveedor(prov);
    ASSERT_TRUE(prov.append());
    prov.field("CODBARRA").setValue("X-1");
    EXPECT_FALSE(prov.post());
    EXPECT_EQ(ultimo(), "Debe asignar un Código de Proveedor");
    q.textos["EdProveedor"] = "123";
    EXPECT_FALSE(prov.post());
    EXPECT_EQ(ultimo(), "Proveedor NO EXISTE!!!");
    q.textos["EdProveedor"] = "900";
    EXPECT_FALSE(prov.post());  // inserted by statement
    EXPECT_EQ(uno("SELECT MATID || '/' || TERID || '/' || CODBARRA FROM DEMATPROV"), "11/10/X-1");
    EXPECT_TRUE(auditLines().last().startsWith("Insertar Cód. de Proveedor 900 de Artículo A1"));
    EXPECT_EQ(prov.field("NIT").asString(), "900");
    dialogs->answerYes();
    EXPECT_TRUE(prov.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DEMATPROV"), "0");
    EXPECT_TRUE(auditLines().last().startsWith("Borrar Cód. de Proveedor 900 de Artículo A1"));
}
