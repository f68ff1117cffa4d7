// The item tools that work on the database: one item per size and colour, the change of the
// wholesale factor against a recalculation fake, the combo check, the margins, the deletion
// of items nothing refers to, the combo and location rules and the variant bar code.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/datos_f.h"
#include "items/api/datos_i.h"
#include "items/api/item_recalculation.h"
#include "items/item_margins.h"
#include "items/item_tools.h"
#include "items/unused_items.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/recording_launcher.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemToolsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'ROPA');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (5, '001', 'BLANCO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (20, 'CAM01', 'CAMISA', 2, 1, 1, 'PT', 12);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, EXISTMIN) VALUES (20, 1, 9, 5000, 2);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1) VALUES (20, 2, 4, 5100);
        )");
        GlobalC().gsucursal = 1;
        recalcularArticulo() = nullptr;
    }
    void TearDown() override { recalcularArticulo() = nullptr; }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s); }
    static std::string lineasDe(const QString& parte) { return auditLines().filter(parte).join(" | ").toStdString(); }
    ScopedRecordingLauncher abridor;
};

}  // namespace

TEST_F(ItemToolsTest, SizesAndColoursMakeOneItemPerExistingColourWithTheCurrentBranchOnly)
{
    EXPECT_TRUE(HerramientasArticulo::crearTallasColores(20, "S,M", "001,002"));
    EXPECT_EQ(dialogs->lastText(), "Copia de Articulos realizada con Exito");
    EXPECT_EQ(uno("SELECT LIST(TRIM(CODIGO), ';') FROM (SELECT CODIGO FROM MATERIAL WHERE CODIGO STARTING 'CAM01 '"
                  " ORDER BY CODIGO)"),
              "CAM01 M 001;CAM01 S 001");
    EXPECT_EQ(uno("SELECT DESCRIP FROM MATERIAL WHERE CODIGO = 'CAM01 S 001'"), "CAMISA S BLANCO");
    EXPECT_EQ(uno("SELECT GRUPMATID || '/' || CAST(FACTOR AS INTEGER) FROM MATERIAL WHERE CODIGO = 'CAM01 M 001'"), "2/12");
    EXPECT_EQ(uno("SELECT COUNT(*) || '/' || MIN(S.SUCID) || '/' || CAST(MIN(S.PRECIO1) AS INTEGER) || '/' ||"
                  " CAST(MIN(S.EXISTENC) AS INTEGER) FROM MATERIALSUC S"
                  " JOIN MATERIAL M ON M.MATID = S.MATID WHERE M.CODIGO STARTING 'CAM01 '"),
              "2/1/5000/0");

    // a second run: both already exist
    dialogs->clear();
    EXPECT_FALSE(HerramientasArticulo::crearTallasColores(20, "S,M", "001,002"));
    EXPECT_EQ(dialogs->lastText(), "Ocurrieron Advertencias al Copiar Articulos.");
    ASSERT_EQ(abridor.opened().size(), 1);
    QFile f(abridor.opened().front());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains("Articulo CAM01 S 001 ya existe!!!."));
    EXPECT_TRUE(texto.contains("Articulo CAM01 M 001 ya existe!!!."));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIAL WHERE CODIGO STARTING 'CAM01 '"), "2");
}

TEST_F(ItemToolsTest, TheFactorChangeIsOneTransactionWithItsRecalculations)
{
    sql("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'FC', '00', '1', 2);"
        "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, CANMAT, TIPUND) VALUES (1, 1, 20, 2, 24, 'M');"
        "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, CANLISTA, CANMAT, TIPUND) VALUES (2, 1, 20, 3, 3, 'D');");
    // without a recalculation nothing changes
    EXPECT_FALSE(HerramientasArticulo::cambiarFactor(20, "24"));
    EXPECT_EQ(dialogs->lastText(), HerramientasArticulo::kSinRecalculo);
    for (const char* malo : {"abc", "0", "-2", ""}) {
        EXPECT_FALSE(HerramientasArticulo::cambiarFactor(20, malo)) << malo;
        EXPECT_EQ(dialogs->lastText(), "Valor de Factor no Valido") << malo;
    }

    // a recalculation that warns: all rolled back, nothing logged
    std::vector<int> sucursales;
    recalcularArticulo() = [&](const QString& matid, int sucid, bool) {
        sucursales.push_back(sucid);
        EXPECT_EQ(matid, "20");
        EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT 1 FROM RDB$DATABASE"), "1");
        GlobalC().gerror = true;
        return true;
    };
    EXPECT_FALSE(HerramientasArticulo::cambiarFactor(20, "24"));
    EXPECT_TRUE(dialogs->lastText().startsWith("No se pudo Cambiar el Factor de la Unidad Mayor"));
    EXPECT_EQ(sucursales, std::vector<int>{2});  // the branch of the wholesale line
    EXPECT_EQ(uno("SELECT FACTOR FROM MATERIAL WHERE MATID = 20"), "12");
    EXPECT_EQ(uno("SELECT CANMAT FROM DEKARDEX WHERE DEKARDEXID = 1"), "24");
    EXPECT_EQ(lineasDe("Cambiar Factor"), "");

    recalcularArticulo() = [](const QString&, int, bool) { return true; };
    EXPECT_TRUE(HerramientasArticulo::cambiarFactor(20, "24"));
    EXPECT_EQ(dialogs->lastText(), "Cambio de Factor Realizado con Exito");
    EXPECT_EQ(uno("SELECT FACTOR FROM MATERIAL WHERE MATID = 20"), "24");
    EXPECT_EQ(uno("SELECT CANMAT FROM DEKARDEX WHERE DEKARDEXID = 1"), "48");
    EXPECT_EQ(uno("SELECT CANMAT FROM DEKARDEX WHERE DEKARDEXID = 2"), "3");
    EXPECT_EQ(lineasDe("Cambiar Factor").rfind("Cambiar Factor Articulo CAM01 de 12 a 24", 0), 0u);
}

TEST_F(ItemToolsTest, TheCopyTakesTheBranchRowsAndTheComboInOneTransaction)
{
    sql("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (21, 'P1', 'PANTALON', 1);"
        "INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (20, 21, 2, 100);");
    EXPECT_FALSE(HerramientasArticulo::copiarArticulo(20, " ", "X"));
    EXPECT_EQ(dialogs->lastText(), "Debe Digitar Código del Nuevo Articulo");
    EXPECT_FALSE(HerramientasArticulo::copiarArticulo(20, "CAM02", ""));
    EXPECT_EQ(dialogs->lastText(), "Debe Digitar Descripción del Nuevo Articulo");
    EXPECT_FALSE(HerramientasArticulo::copiarArticulo(20, "P1", "OTRA"));
    EXPECT_EQ(dialogs->lastText(), "Ya Existe un Articulo con este Código");

    ASSERT_TRUE(HerramientasArticulo::copiarArticulo(20, "CAM02", "CAMISA AZUL"));
    EXPECT_EQ(uno("SELECT DESCRIP || '/' || GRUPMATID || '/' || CAST(FACTOR AS INTEGER) || '/' || CAST(FACTORGLB AS INTEGER)"
                  " FROM MATERIAL WHERE CODIGO = 'CAM02'"),
              "CAMISA AZUL/2/12/1");
    EXPECT_EQ(uno("SELECT LIST(S.SUCID || ':' || CAST(S.EXISTENC AS INTEGER) || ':' || CAST(S.PRECIO1 AS INTEGER), ',')"
                  " FROM (SELECT S.* FROM MATERIALSUC S JOIN MATERIAL M ON M.MATID = S.MATID WHERE M.CODIGO = 'CAM02'"
                  " ORDER BY S.SUCID) S"),
              "1:0:5000,2:0:5100");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM COMBOMAT C JOIN MATERIAL M ON M.MATID = C.MATID WHERE M.CODIGO = 'CAM02'"), "1");
}

TEST_F(ItemToolsTest, CombosOnlyOnServiceItemsWithComboServi)
{
    EXPECT_TRUE(HerramientasArticulo::combosPermitidos(20));
    SettingsStore::GrabaVar("COMBOSERVI", "S");
    EXPECT_FALSE(HerramientasArticulo::combosPermitidos(20));
    EXPECT_EQ(dialogs->lastText(), "No puede crear Combos en este Articulo!!!");
    sql("UPDATE MATERIAL SET GRUPMATID = 1 WHERE MATID = 20;");
    EXPECT_TRUE(HerramientasArticulo::combosPermitidos(20));
}

TEST_F(ItemToolsTest, MarginsOverTheNetPrice)
{
    EXPECT_EQ(margenUtilidad(119, 80, 19, true), "20.00");
    EXPECT_EQ(margenUtilidad(119, 80, 19, false), "32.77");
    EXPECT_EQ(margenUtilidad(119, 0, 19, true), "100.00");
    EXPECT_EQ(margenUtilidad(0, 80, 19, true), "0.00");
    EXPECT_EQ(margenUtilidad(100, 150, 0, false), "-50.00");
    sql("UPDATE MATERIALSUC SET COSTO = 4000, PRECULTPROV = 2500 WHERE MATID = 20 AND SUCID = 1;");
    GlobalF().gPreIncIva = false;
    const MargenesArticulo m = margenesArticulo(20);
    EXPECT_EQ(m.sobreCosto[0], "20.00");
    EXPECT_EQ(m.sobreUltimo[0], "50.00");
    EXPECT_EQ(m.sobreCosto[1], "0.00");  // no price in list 2
}

TEST_F(ItemToolsTest, UnusedItemsGoWithTheirRowsAndReferencedOnesStay)
{
    sql(R"(
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (30, 'R1', 'REMESA', 1);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (31, 'K1', 'COMBO', 1);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (32, 'K2', 'COMPONENTE', 1);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (33, 'D1', 'DOCUMENTO', 1);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (34, 'T1', 'TRASLADO', 1);
        INSERT INTO REMESA (REMESAID, OTRO2) VALUES (1, '30');
        INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (33, 32, 1, 1);
        INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (31, 20, 1, 1);
        INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'FV', '00', '1', 1);
        INSERT INTO DEKARDEX (KARDEXID, MATID) VALUES (1, 33);
        INSERT INTO TRASLA (TRASLAID, NUMERO) VALUES (1, '1');
        INSERT INTO DETRASLA (TRASLAID, MATID) VALUES (1, 34);
        INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (31, 1, 1, 0);
    )");
    const std::optional<int> borrados = ArticulosSinMovimiento::ElimArtSinMov();
    ASSERT_TRUE(borrados.has_value());
    EXPECT_EQ(*borrados, 1);  // K1: its combo goes with it
    EXPECT_EQ(dialogs->lastText(), "El proceso ha finalizado con Exito !!!, Se han eliminado 1 Articulos");
    EXPECT_EQ(uno("SELECT LIST(MATID, ',') FROM (SELECT MATID FROM MATERIAL ORDER BY MATID)"), "1,20,30,32,33,34");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM COMBOMAT WHERE MATID = 31"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SALMATERIAL WHERE MATID = 31"), "0");
    // the item 20 kept only by K1's combo goes on the second run, with its branch rows
    EXPECT_EQ(ArticulosSinMovimiento::ElimArtSinMov(), 1);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIALSUC WHERE MATID = 20"), "0");
    EXPECT_EQ(ArticulosSinMovimiento::ElimArtSinMov(), 0);
    EXPECT_EQ(dialogs->lastText(), "El proceso ha finalizado con Exito !!!, Se han eliminado 0 Articulos");
}

TEST_F(ItemToolsTest, ComboEditsLogQuantitiesAtThreeDecimalsAndRefuseTheItemItself)
{
    sql("INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (21, 'P1', 'PANTALON', 1);"
        "INSERT INTO COMBOMAT (COMBOMATID, MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (1, 20, 21, 2, 100);");
    data::Dataset& ds = DatosF().TComboMat;
    PantallaFalsa pantalla(ds);
    DatosI().TMaterial.close();
    DatosI().TMaterial.setSql("SELECT * FROM MATERIAL WHERE MATID = 20");  // the combo item the screen shows
    DatosI().TMaterial.open();
    pantalla.textos["EdArticulo"] = "P1";
    ds.close();
    ds.setSql("SELECT c.*, m.codigo, m.descrip FROM Combomat c, material m WHERE c.matidhijo=m.matid AND c.matid=20");
    ds.open();
    for (const auto& [cantidad, lineas] : {std::pair{2.0004, 0}, std::pair{2.001, 1}}) {
        ds.edit();
        ds.field("CANTIDAD").setValue(cantidad);
        ds.post();
        EXPECT_EQ(auditLines().filter("Cambia Cant. del Art. P1").size(), lineas) << cantidad;
    }
    EXPECT_EQ(lineasDe("Cambia Cant.").rfind("Cambia Cant. del Art. P1 de 2 a 2.001 del Combo del Art. CAM01", 0), 0u);

    pantalla.textos["EdArticulo"] = "CAM01";
    ds.edit();
    dialogs->clear();
    ds.post();
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    EXPECT_EQ(dialogs->lastText(), "Un Artículo no puede ser componente de su propio Combo");
    EXPECT_EQ(pantalla.enfocado, "EdArticulo");
    ds.cancel();
    EXPECT_EQ(uno("SELECT MATIDHIJO FROM COMBOMAT WHERE COMBOMATID = 1"), "21");
}

TEST_F(ItemToolsTest, LocationsLogTheirChangesAndTheVariantBarCodeNeedsAnExistingSize)
{
    sql(R"(
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (2, '01', 'PRINCIPAL', 1);
        INSERT INTO UBICACIONXBOD (UBICACIONXBODID, MATID, BODID, UBICACION) VALUES (1, 20, 2, 'E1');
        INSERT INTO TALLA (TALLAID, CODTALLA, DESTALLA) VALUES (3, 'SS', 'PEQUENA');
        INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (6, '01', 'ROJO');
        INSERT INTO DEMATBARRA (MATID, CODBARRA, TALLAID, COLORID) VALUES (20, '7701', 3, 6);
        INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'FV', '00', '1', 1);
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, TALLACOLOR) VALUES (1, 1, 20, 'SS01');
        INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, TALLACOLOR) VALUES (2, 1, 20, 'XX01');
    )");
    data::Dataset& ds = DatosI().TUbicacionxBod;
    PantallaFalsa pantalla(ds);
    pantalla.textos["EdBodega"] = "01";
    ds.close();
    ds.setSql("SELECT u.*, b.codigo, b.nombre descrip FROM ubicacionxbod u inner join material m on (u.matid=m.matid)"
              " inner join bodega b on (u.bodid=b.bodid) WHERE u.matid=20 ORDER BY m.codigo");
    ds.open();
    ds.edit();
    ds.field("UBICACION").setValue("E9");
    ds.post();
    EXPECT_EQ(lineasDe("Cambia"), "Cambia Ubicación del Art. 01 de E1 a E9 de la Ubicación del Art. CAM01 Suc.: ");
    EXPECT_EQ(uno("SELECT UBICACION FROM UBICACIONXBOD WHERE UBICACIONXBODID = 1"), "E9");

    EXPECT_EQ(DatosI().BuscarTC("1", "20"), "7701");
    EXPECT_EQ(DatosI().BuscarTC("2", "20"), "");  // size XX does not exist, the colour does
    EXPECT_EQ(DatosI().gtallacolor, "");
}
