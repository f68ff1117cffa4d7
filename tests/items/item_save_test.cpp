// The item save rules headless, over a stand-in for the item screen: the order of the
// checks, identity and classification, the numbers of the branch row, storing a new item
// in every branch with its stock rows in one transaction (and nothing when any write
// fails), an edited item's branch row stored with its item row, and the change log.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/item_search.h"
#include "items/item_store.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemSaveTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        run(R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (3, '03', 'SUR');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (2, '01', 'UNO');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.01.01', 'AGUAS');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (3, '01.01.0', 'SIETE');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (4, '00.01.01', 'SERVICIOS');
            INSERT INTO MARCAART (MARCAARTID, CODIGO, DESCRIP) VALUES (1, 'M1', 'MARCA');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, LINEAMATID, DEPTOARTID,
                                  MARCAARTID, TIPMAT, TIPSERIAL, FACTOR, FACTORGLB)
              VALUES (10, 'E1', 'EDITADO', 2, 1, 1, 1, 1, 1, 'PT', 'N', 1, 1);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, DESCUENTO1, DCTOMAX)
              VALUES (10, 1, 7, 1000, 5, 0);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1) VALUES (10, 2, 3, 1000);
        )");
        GlobalC().gsucursal = 1;
        GlobalC().gusuario = "1";
        aplicarConsultaArticulos(ds, consultaArticulos({.modo = ModoListaArticulos::Inicial}, opcionesListaArticulos({})));
    }
    void run(const QString& sql) { db::runSqlScript(DatosCAux().IBCBDActual, sql); }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    QStringList log()
    {
        db::Query q(DatosCAux().IBCBDLog, "SELECT DOCUMENTO FROM LOGAUDI ORDER BY 1");
        q.open();
        QStringList l;
        for (const db::Row& r : q.rows()) l << r.at(0).asString().section(" Suc.: ", 0, 0);
        return l;
    }

    // What a new item's screen holds once filled in.
    void llenar(const QString& codigo)
    {
        pantalla.textos = {{"EdCampo1", codigo}, {"EdGrupo", "01.01.01"}, {"EdIva", "00"},    {"EdLinea", "00"},
                           {"EdGrupoCont", "00"}, {"EdDptoArt", "00"},     {"edmarca", "M1"},  {"EdPrecio1", "1,250.50"},
                           {"EdDescuento1", "5"}, {"EdFactor", "2"},       {"CRedime", "S"}};
        pantalla.indices = {{"CmbTipoMaterial", 4}, {"CmbConBen", 0}};
        pantalla.marcas.clear();
    }
    void nuevo(const QString& codigo)
    {
        ASSERT_TRUE(ds.insert());
        ds.field("CODIGO").setValue(codigo);
        ds.field("DESCRIP").setValue("NUEVO " + codigo);
        llenar(codigo);
    }
    // The item E1 in edit, with the screen showing what it holds.
    void editar()
    {
        aplicarConsultaArticulos(ds, consultaArticulos({.modo = ModoListaArticulos::Codigo, .texto = "E1"},
                                                       opcionesListaArticulos({})));
        ValoresEdicionArticulo& v = DatosI().valoresArticulo;
        v = {};
        v.gcodmat = v.gmatactual = "E1";
        v.gnommat = "EDITADO";
        v.gprecio = {"1000.00", "0.00", "0.00", "0.00", "0.00"};
        v.gprecioM = {"0.00", "0.00", "0.00", "0.00", "0.00"};
        v.gexistmin = v.gexistmax = "0.00";
        ASSERT_TRUE(ds.edit());
        llenar("E1");
        pantalla.textos["EdPrecio1"] = "1000.00";
        pantalla.textos["EdGrupo"] = "01.01.01";
        pantalla.textos["EdDescMax"] = "0";
    }
    // Posts the row; the message shown when it was refused.
    QString grabar()
    {
        dialogs->clear();
        ds.post();
        return dialogs->lastText();
    }

    data::Dataset& ds = DatosI().TMaterial;
    PantallaFalsa pantalla{DatosI().TMaterial};
};

}  // namespace

TEST_F(ItemSaveTest, TheChecksRunInTheirOrder)
{
    nuevo("");
    ds.field("CODIGO").setValue(db::Value());
    pantalla.marcas["chkIPUU"] = true;
    ds.field("PESO").setValue(0.0);
    EXPECT_EQ(grabar(), "Debe asignar un Valor al Peso Del Artículo");  // before the empty code
    EXPECT_EQ(pantalla.pagina, "TabCaracteristicas");
    EXPECT_EQ(pantalla.enfocado, "DBPeso");
    ds.field("PESO").setValue(2.5);
    EXPECT_EQ(grabar(), "Debe asignar un Código al Artículo");
    EXPECT_EQ(ds.field("IPUU").asString(), "S");

    ds.field("CODIGO").setValue("N1");
    pantalla.marcas["ChkICUI"] = true;
    SettingsStore::GrabaVar("GPORCICUI", "0");
    EXPECT_EQ(grabar(), "Debe asignar un porcentaje ICUI, en Configuracion Generales.");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIAL WHERE CODIGO = 'N1'"), "0");
}

TEST_F(ItemSaveTest, IdentityAndClassificationAreChecked)
{
    nuevo("N1");
    pantalla.textos["EdGrupo"] = "01.01.0";
    EXPECT_EQ(grabar(), "El Grupo de Artículo debe ser un Auxiliar");
    EXPECT_EQ(ds.field("GRUPMATID").asInteger(), 3);  // written before the length test
    pantalla.textos["EdGrupo"] = "09.09.09";
    EXPECT_EQ(grabar(), "El Grupo de Artículo  No. 09.09.09 no existe");
    pantalla.textos["EdGrupo"] = "01.01.01";
    pantalla.textos["edmarca"] = "";
    EXPECT_EQ(grabar(), "Debe asignar Marca del Artículo ");
    pantalla.textos["edmarca"] = "M1";
    pantalla.textos["EdMedida"] = "ZZ";
    EXPECT_EQ(grabar(), "Medida de Artículo  No. ZZ no existe");
    pantalla.textos["EdMedida"] = "";
    ds.field("CODIGO").setValue("E1");
    pantalla.textos["EdCampo1"] = "E1";
    EXPECT_EQ(grabar(), "Debe asignar otro Código al Artículo porque ya Existe un Artículo con ese Código !!!");
    ds.cancel();

    // an edited item with additional bar codes keeps its code
    run("INSERT INTO DEMATBARRA (MATID, CODBARRA) VALUES (10, '7701');");
    editar();
    ds.field("CODIGO").setValue("E2");
    pantalla.textos["EdCampo1"] = "E2";
    EXPECT_EQ(grabar(), "Artículo con Detalle de Códigos de Barra.\nNo puede cambiar el Código.");
    EXPECT_EQ(pantalla.textos["EdCampo1"], "E1");
    EXPECT_EQ(ds.field("CODIGO").asString(), "E1");

    // nor does it change its tracking type while a document line names it, posted or not
    SettingsStore::GrabaVar("GPRECIOSLOTE", "S");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'FV', '00', '1', 1);"
        "INSERT INTO DEKARDEX (KARDEXID, MATID) VALUES (1, 10);");
    pantalla.indices["cmbtiposerial"] = 0;
    EXPECT_EQ(grabar(), "Artículo con Movimiento.\nNo puede cambiar el Tipo Serial.");
    EXPECT_EQ(pantalla.enfocado, "cmbtiposerial");
}

TEST_F(ItemSaveTest, NumbersAreNormalisedOrRefusedOnTheirPage)
{
    nuevo("N1");
    pantalla.textos["EdPrecio2"] = "12a";
    EXPECT_EQ(grabar(), "Precio del artículo no válido");
    EXPECT_EQ(pantalla.pagina, "TabPreciosCostos");
    EXPECT_EQ(pantalla.enfocado, "EdPrecio2");
    EXPECT_EQ(pantalla.textos["EdPrecio1"], "1250.50");  // the rows before it stay rewritten
    pantalla.textos["EdPrecio2"] = "";
    pantalla.textos["EdDescMax"] = "x";
    EXPECT_EQ(grabar(), "Descuento máximo no válido");
    pantalla.textos["EdDescMax"] = "";
    pantalla.textos["edporcIco"] = "8%";
    EXPECT_EQ(grabar(), "Porcentaje de Impuesto Consumo no válido");
    pantalla.textos["edporcIco"] = "";
    pantalla.textos["EdFactor3"] = "  ";
    pantalla.textos["EdFactor"] = "7A";  // the points factor is a text, stored as typed
    grabar();
    const QString fila = "FROM MATERIALSUC S JOIN MATERIAL M ON M.MATID = S.MATID WHERE M.CODIGO = 'N1' AND S.SUCID = 1";
    EXPECT_EQ(uno("SELECT S.PRECIO1 " + fila), "1250.5");
    EXPECT_EQ(uno("SELECT S.PRECIO2 " + fila), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) " + fila + " AND S.FACTOR3 IS NULL"), "1");
    EXPECT_EQ(uno("SELECT S.POS_FACPTO " + fila), "7A");
    EXPECT_EQ(uno("SELECT S.DCTOMAX " + fila), "0");
    EXPECT_EQ(pantalla.textos["EdPrecio2"], "0");
}

TEST_F(ItemSaveTest, ANewItemGetsARowInEveryBranchAndItsStockRowsInOneTransaction)
{
    SettingsStore::GrabaVar("GCONSECART", "S");
    nuevo("N1");
    grabar();
    const QString id = uno("SELECT MATID FROM MATERIAL WHERE CODIGO = 'N1'");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(uno("SELECT COUNT(*) || ' ' || COUNT(DISTINCT PRECIO1) || ' ' || CAST(SUM(EXISTENC) AS INTEGER) || ' ' || "
                  "MIN(POS_FACPTO) || ' ' || COUNT(DISTINCT FECACT) FROM MATERIALSUC WHERE MATID = " + id),
              "3 1 0 2 1");
    EXPECT_EQ(uno("SELECT COUNT(*) || ' ' || CAST(SUM(EXISTENC + ENTCAN00 + SALVAL12) AS INTEGER) FROM SALMATERIAL "
                  "WHERE MATID = " + id),
              "6 0");
    EXPECT_EQ(SettingsStore::LeeVar("GVALCONSART"), "N1");
    EXPECT_EQ(ds.state(), data::DatasetState::Browse);
    EXPECT_EQ(ds.field("CODIGO").asString(), "N1");
    EXPECT_TRUE(log().contains("Insertar Artículo No. N1"));
    EXPECT_TRUE(pantalla.refrescos.contains("Act_ArtLookup"));

    // a service item gets no stock rows
    nuevo("S1");
    pantalla.textos["EdGrupo"] = "00.01.01";
    grabar();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIALSUC S JOIN MATERIAL M ON M.MATID = S.MATID WHERE M.CODIGO = 'S1'"), "3");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SALMATERIAL S JOIN MATERIAL M ON M.MATID = S.MATID WHERE M.CODIGO = 'S1'"), "0");
}

TEST_F(ItemSaveTest, AFailedBranchRowOrARepeatedCodeLeavesNothingWritten)
{
    run(R"(
        CREATE EXCEPTION E_PRUEBA 'sucursal cerrada';
        SET TERM ^ ;
        CREATE TRIGGER T_PRUEBA FOR MATERIALSUC BEFORE INSERT AS
        BEGIN
          IF (NEW.SUCID = 2) THEN EXCEPTION E_PRUEBA;
        END^
        CREATE TRIGGER T_DUPLICA FOR MATERIAL BEFORE INSERT AS
        BEGIN
          IF (NEW.CODIGO = 'DUP' AND NEW.DESCRIP <> 'OTRO') THEN
            INSERT INTO MATERIAL (CODIGO, DESCRIP) VALUES ('DUP', 'OTRO');
        END^
        SET TERM ; ^
    )");
    nuevo("N1");
    EXPECT_TRUE(grabar().contains("sucursal cerrada"));
    EXPECT_EQ(ds.state(), data::DatasetState::Insert);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIAL WHERE CODIGO = 'N1'"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIALSUC WHERE MATID <> 10"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SALMATERIAL"), "0");
    ds.cancel();

    run("DROP TRIGGER T_PRUEBA;");
    nuevo("DUP");  // free when checked, taken by the time it is written
    EXPECT_EQ(grabar(), "Advertencia al Insertar.  Registro ya Existente.");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIAL WHERE CODIGO = 'DUP'"), "0");
}

TEST_F(ItemSaveTest, AnEditedItemStoresItsBranchRowWithItsItemRowOrNeither)
{
    editar();
    GlobalC().gsucursal = 3;  // saved in a branch where E1 has no row yet
    pantalla.textos["EdPrecio1"] = "1500";
    pantalla.marcas["CkInactivo"] = true;
    ds.field("DESCRIP").setValue("EDITADO DOS");
    grabar();
    EXPECT_EQ(ds.state(), data::DatasetState::Browse);
    EXPECT_EQ(uno("SELECT CAST(PRECIO1 AS INTEGER) || ' ' || CAST(EXISTENC AS INTEGER) || ' ' || COALESCE(INACTIVO, '-') "
                  "FROM MATERIALSUC WHERE MATID = 10 AND SUCID = 3"),
              "1500 0 -");  // a missing row goes without its state
    EXPECT_EQ(uno("SELECT DESCRIP FROM MATERIAL WHERE MATID = 10"), "EDITADO DOS");

    // the item row refused: the branch row stays as it was
    GlobalC().gsucursal = 1;
    run(R"(
        CREATE EXCEPTION E_NOMBRE 'nombre reservado';
        SET TERM ^ ;
        CREATE TRIGGER T_NOMBRE FOR MATERIAL BEFORE UPDATE AS
        BEGIN
          IF (NEW.DESCRIP = 'PROHIBIDO') THEN EXCEPTION E_NOMBRE;
        END^
        SET TERM ; ^
    )");
    editar();
    pantalla.textos["EdPrecio1"] = "2000";
    ds.field("DESCRIP").setValue("PROHIBIDO");
    grabar();
    EXPECT_EQ(uno("SELECT PRECIO1 FROM MATERIALSUC WHERE MATID = 10 AND SUCID = 1"), "1000");
    EXPECT_EQ(uno("SELECT DESCRIP FROM MATERIAL WHERE MATID = 10"), "EDITADO DOS");
}

TEST_F(ItemSaveTest, TheChangeLogNamesWhatChangedOnce)
{
    editar();
    grabar();
    EXPECT_EQ(log(), QStringList({"Editar Artículo No. E1"}));  // nothing changed

    editar();
    pantalla.textos["EdPrecio1"] = "1,200";
    pantalla.textos["EdDescuento1"] = "7.5";
    pantalla.marcas["CkInactivo"] = true;
    ds.field("DESCRIP").setValue(QString(130, 'N'));
    grabar();
    const QStringList l = log();
    EXPECT_TRUE(l.contains("Cambia Precio1  del Articulo: E1 de 1000.00 a 1200"));
    EXPECT_TRUE(l.contains("Cambia descuento1 del Artículo: E1 de 5 a 7.5"));
    EXPECT_TRUE(l.contains("Cambia Estado del Artículo: E1 de activo a inactivo"));
    EXPECT_TRUE(l.contains(("Cambia Nombre Articulo EDITADO a " + QString(130, 'N')).left(120)));

    // saved again while it stays inactive: no state line
    editar();
    pantalla.textos["EdPrecio1"] = "1200.00";
    pantalla.textos["EdDescuento1"] = "7.5";
    pantalla.marcas["CkInactivo"] = true;
    DatosI().valoresArticulo.gnommat = QString(130, 'N');
    DatosI().valoresArticulo.gprecio[0] = "1200.00";
    grabar();
    EXPECT_EQ(log().filter("Cambia Estado").size(), 1);
}
