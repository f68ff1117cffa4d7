// The statements of the item list on a small company: each search column with its order,
// the group:name search, the code search through additional bar codes, the stock of the
// user's warehouses, prices net of discount, combo stock and the restrictions of a sales
// picker.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/item_search.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemSearchTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gsucursal = 1;
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'BEBIDAS');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (3, '02.', 'BEBES');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (4, '03.', 'ASEO');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (5, '00.01.', 'COMBOS');
            INSERT INTO MARCAART (MARCAARTID, CODIGO, DESCRIP) VALUES (1, '01', 'POSTOBON');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (2, '01', 'UNO');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (3, '02', 'DOS');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (4, '03', 'TRES');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, MARCAARTID, CODBARRA, TIPMAT, FACTOR)
              VALUES (10, 'A1', 'AGUA CRISTAL', 2, 1, '7701', 'PT', 6);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPMAT) VALUES (11, 'A2', 'GASEOSA', 2, 'MP');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPMAT) VALUES (12, 'B1', 'AGUA BEBE', 3, 'PT');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, REFERENCIA, TIPMAT)
              VALUES (13, 'C1', 'JABON O''NEIL 100%', 4, 'REF-9', 'PT');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID) VALUES (14, 'Z9', 'ZANAHORIA', 4);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, FACTOR) VALUES (15, 'K1', 'KIT AGUA', 5, 2);
            INSERT INTO DEMATBARRA (MATID, CODBARRA) VALUES (13, '99887766');
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, DESCUENTO1, PRECIO2, DESCUENTO2, PRECIOM1,
                                     UBICACION, INACTIVO)
              VALUES (10, 1, 10, 1000, 10, 999.99, 33.333, 5400, 'estante a', 'N');
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, UBICACION, INACTIVO) VALUES (11, 1, 0, 'ESTANTE B', 'S');
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (12, 1, 4);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (13, 1, 2);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (14, 2, 9);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (15, 1, 0);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (10, 1, 2, 2);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (10, 1, 3, 7);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (10, 1, 4, 1);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (10, 2, 2, 50);
            INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (15, 10, 1, 1);
        )");
    }
    QString codigos(const ConsultaArticulos& c)
    {
        aplicarConsultaArticulos(ds, c);
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("CODIGO").asString();
        return l.join(',');
    }
    QString buscar(ColumnaArticulos columna, const QString& texto, const QString& vmod = {})
    {
        return codigos(consultaArticulos({.columna = columna, .texto = texto}, opcionesListaArticulos(vmod)));
    }
    double valorDe(const QString& codigo, const char* campo)
    {
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.field("CODIGO").asString() == codigo) return ds.field(campo).asFloat();
        ADD_FAILURE() << "sin " << codigo.toStdString();
        return -1;
    }
    data::Dataset& ds = DatosI().TMaterial;
};

}  // namespace

TEST_F(ItemSearchTest, EachColumnFindsByItsPrefixInItsOrderAndOnlyItemsOfTheBranch)
{
    const struct {
        ColumnaArticulos columna;
        QString texto;
        const char* codigos;
    } casos[] = {
        {ColumnaArticulos::Nombre, "AGUA", "B1,A1"},
        {ColumnaArticulos::Nombre, "JABON O'", "C1"},       // a quote is just a character
        {ColumnaArticulos::Nombre, "%100%", "C1"},          // the user's own wildcard
        {ColumnaArticulos::Nombre, "ZANA", ""},             // no row in this branch
        {ColumnaArticulos::Codigo, "A", "A1,A2"},
        {ColumnaArticulos::Codigo, "77", "A1"},             // the main bar code
        {ColumnaArticulos::Codigo, "998877", "C1"},         // an additional bar code alone
        {ColumnaArticulos::Codigo, QString(120, 'X'), ""},  // longer than the column
        {ColumnaArticulos::Codigo, "*", "A1,A2,B1,C1,K1"},
        {ColumnaArticulos::Referencia, "REF", "C1"},
        {ColumnaArticulos::Marca, "POS", "A1"},
        {ColumnaArticulos::Ubicacion, "EST", "A2,A1"},      // compared in capitals, ordered as stored
        {ColumnaArticulos::GrupoArticulo, "BEB", "B1,A1,A2"},
        {ColumnaArticulos::GrupoArticulo, "BEB:AGUA", "B1,A1"},
        {ColumnaArticulos::GrupoArticulo, ":AGUA", "B1,A1"},
        {ColumnaArticulos::GrupoArticulo, "*", "K1,A1,A2,B1,C1"},  // by group code, then name
    };
    for (const auto& c : casos) EXPECT_EQ(buscar(c.columna, c.texto), c.codigos) << c.texto.toStdString();
    // every item of the branch by location, brands or not, in no particular order
    QStringList todos = buscar(ColumnaArticulos::Ubicacion, "*").split(',');
    todos.sort();
    EXPECT_EQ(todos.join(','), "A1,A2,B1,C1,K1");
    EXPECT_EQ(consultaArticulos({.columna = ColumnaArticulos::GrupoArticulo, .texto = "BEB"}, {}).filtro,
              "CODGRUPO;DESCRIP=BEB");
    // the item of a code, and the placeholder
    EXPECT_EQ(codigos(consultaArticulos({.modo = ModoListaArticulos::Codigo, .texto = "B1"}, opcionesListaArticulos({}))),
              "B1");
    EXPECT_EQ(ds.field("NOMGRUPO").asString(), "BEBES");
    EXPECT_EQ(codigos(consultaArticulos({.modo = ModoListaArticulos::Inicial}, opcionesListaArticulos({}))), "");
}

TEST_F(ItemSearchTest, ThePermittedWarehousesGiveTheStockAndWithoutUsableCodesTheBranchStockDoes)
{
    SettingsStore::GrabaVar("GEXISBODPERM", "S");
    GlobalF().gbodper = "01,@02,03";
    buscar(ColumnaArticulos::Codigo, "A1");
    EXPECT_EQ(valorDe("A1", "EXISTENC"), 3);  // warehouses 01 and 03 of this branch
    GlobalF().gbodper = "@02,99";
    buscar(ColumnaArticulos::Codigo, "A1");
    EXPECT_EQ(valorDe("A1", "EXISTENC"), 10);
    SettingsStore::GrabaVar("GEXISBODPERM", "N");
    GlobalF().gbodper = "01";
    EXPECT_TRUE(bodegasListaArticulos().empty());
}

TEST_F(ItemSearchTest, NetPricesWholesaleUnitsAndComboStock)
{
    buscar(ColumnaArticulos::Codigo, "A1");
    EXPECT_EQ(valorDe("A1", "PRECIO1"), 1000);
    SettingsStore::GrabaVar("GPRECONDCTO", "S");
    buscar(ColumnaArticulos::Codigo, "A1");
    EXPECT_EQ(valorDe("A1", "PRECIO1"), 900);
    EXPECT_DOUBLE_EQ(valorDe("A1", "PRECIO2"), 666.66);  // 999.99 less 33.333 %, to two decimals
    EXPECT_EQ(valorDe("A1", "PRECIOM1"), 4860);

    // in wholesale units: the wholesale prices and the stock over the unit factor
    GlobalF().gUnidadPred = 1;
    SettingsStore::GrabaVar("GPRECONDCTO", "N");
    buscar(ColumnaArticulos::Codigo, "A1");
    EXPECT_EQ(valorDe("A1", "PRECIO1"), 5400);
    EXPECT_DOUBLE_EQ(valorDe("A1", "EXISTENC"), 1.67);
    GlobalF().gUnidadPred = 0;

    // a combo's stock: its component's in the branch over the combo's factor
    SettingsStore::GrabaVar("GREEMPCOMBOS", "S");
    buscar(ColumnaArticulos::Codigo, "K1");
    EXPECT_EQ(valorDe("K1", "EXISTENC"), 5);
}

TEST_F(ItemSearchTest, ASalesPickerShowsItemsWithStockFinishedAndActiveOnlyWhenTheSettingsSaySo)
{
    GlobalF().gArtConExist = true;
    EXPECT_EQ(buscar(ColumnaArticulos::Codigo, "*", "F"), "A1,B1,C1,K1");  // A2 has none, the combo counts
    EXPECT_EQ(buscar(ColumnaArticulos::Codigo, "*"), "A1,A2,B1,C1,K1");   // only in the picker
    GlobalC().gnomusuario = "PEDRO";
    SettingsStore::GrabaVar("GVERTODOSARTPEDRO", "S");
    EXPECT_EQ(buscar(ColumnaArticulos::Codigo, "*", "F"), "A1,A2,B1,C1,K1");
    GlobalF().gArtConExist = false;
    GlobalF().gMostProdTerm = true;
    EXPECT_EQ(buscar(ColumnaArticulos::Codigo, "*", "FV"), "A1,B1,C1");
    GlobalF().gMostProdTerm = false;
    GlobalF().gArtActivos = true;
    GlobalC().gmoduloactivo = "FACTURACION";
    EXPECT_EQ(buscar(ColumnaArticulos::Codigo, "A"), "A1");  // A2 is inactive in the branch
}
