// The save rules of the item catalogues on a fresh company database: what each checks,
// the audit texts it writes (and when), the system rows, and how a change the database
// refuses, or another workstation made first, is answered.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

const QString kOtroUsuario = QString::fromUtf8(
    "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón refrescar antes de editarlo");

class ItemCatalogueRulesTest : public DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    static void abrir(data::Dataset& ds, const QString& sql)
    {
        ds.close();
        ds.setSql(sql);
        ds.open();
    }
    // A new row with its code (and description, where the table has one); true when the
    // dataset's own post went through.
    static bool nueva(data::Dataset& ds, const QString& campo, const QString& codigo, const QString& otro = {},
                      const QString& valor = {})
    {
        EXPECT_TRUE(ds.append());
        ds.field(campo).setValue(codigo);
        if (!otro.isEmpty()) ds.field(otro).setValue(valor);
        return ds.post();
    }
    QStringList textos(const QString& parte) { return auditLines().filter(parte); }

    TDatosI& d = DatosI();
};

}  // namespace

TEST_F(ItemCatalogueRulesTest, AColourIsInsertedOnceAndARepeatedCodeIsLeftToTheDatabase)
{
    data::Dataset& ds = d.TColor;
    PantallaFalsa pantalla{ds};
    abrir(ds, "SELECT * FROM Color ORDER BY codcolor");
    EXPECT_FALSE(nueva(ds, "CODCOLOR", "AZ", "DESCOLOR", "AZUL"));  // written by the insert service
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(ds.field("DESCOLOR").asString(), "AZUL");  // read back from the database
    EXPECT_EQ(textos("Color"), QStringList{"Insertar Color  No. AZ Suc.: "});

    EXPECT_FALSE(nueva(ds, "CODCOLOR", "AZ", "DESCOLOR", "OTRO AZUL"));
    EXPECT_EQ(dialogs->lastText(), "Advertencia al Insertar.  Registro ya Existente.");
    EXPECT_EQ(ds.state(), DatasetState::Insert);  // kept for the user to correct
    EXPECT_EQ(ds.field("DESCOLOR").asString(), "OTRO AZUL");
    EXPECT_EQ(textos("Color").size(), 1);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM COLOR WHERE CODCOLOR = 'AZ'"), "1");
}

TEST_F(ItemCatalogueRulesTest, SizeAndColourCodesAreCheckedInTheirOrder)
{
    PantallaFalsa pantalla{&d.TTalla, &d.TColor};
    struct Caso {
        data::Dataset* ds;
        const char* campo;
        const char* codigo;
        bool tallaColor;
        const char* mensaje;  // nullptr: accepted
    };
    const Caso casos[] = {
        {&d.TTalla, "CODTALLA", "", false, "Debe asignar un Código a la Talla "},
        {&d.TTalla, "CODTALLA", "S", false, "Debe asignar un Código de 2 caracteres "},
        {&d.TTalla, "CODTALLA", "SÑ", false, "La talla posee carácter no permitido: Ñ"},
        {&d.TTalla, "CODTALLA", "SM", false, nullptr},
        {&d.TColor, "CODCOLOR", "Ñ", false, "El color posee carácter no permitido: Ñ"},
        {&d.TColor, "CODCOLOR", "R", false, "Debe asignar un Código de 2 caracteres "},
        {&d.TColor, "CODCOLOR", "ROJ", true, "La longitud del Código del Color debe ser de dos caracteres"},
        {&d.TColor, "CODCOLOR", "ROJ", false, nullptr},
    };
    abrir(d.TTalla, "SELECT * FROM Talla");
    abrir(d.TColor, "SELECT * FROM Color");
    for (const Caso& caso : casos) {
        GlobalF().gLoteTallaColor = caso.tallaColor;
        dialogs->clear();
        pantalla.enfocado.clear();
        EXPECT_FALSE(nueva(*caso.ds, caso.campo, QString::fromUtf8(caso.codigo))) << caso.codigo;
        if (caso.mensaje) {
            EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(caso.mensaje));
            EXPECT_EQ(pantalla.enfocado, "EdCampo1");
            caso.ds->cancel();
        } else {
            EXPECT_TRUE(dialogs->lastText().isEmpty()) << dialogs->lastText().toStdString();
        }
    }
    EXPECT_EQ(uno("SELECT LIST(CODTALLA, ',') FROM (SELECT CODTALLA FROM TALLA ORDER BY 1)"), "00,SM");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM COLOR WHERE CODCOLOR = 'ROJ'"), "1");
    EXPECT_TRUE(textos("Talla").isEmpty());  // sizes write no audit texts
}

TEST_F(ItemCatalogueRulesTest, SystemRowsAreProtectedAsEachCatalogueSays)
{
    PantallaFalsa pantalla{{&d.TTalla, &d.TColor, &d.TMedida, &d.TDeptoArt, &d.TBodega, &d.TLineaMat}};
    const QString editarNiBorrar = "Registro de Sistema. No se puede Editar ni Borrar";
    const std::tuple<data::Dataset*, const char*, const char*, QString> borrados[] = {
        {&d.TColor, "Color", "CODCOLOR", editarNiBorrar},
        {&d.TMedida, "medida", "CODMEDIDA", editarNiBorrar},
        {&d.TDeptoArt, "DEPTOART", "CODIGO", "Registro de Sistema. No se puede Borrar"},
        {&d.TBodega, "Bodega", "CODIGO", "Registro de Sistema. No se puede Borrar"},
        {&d.TLineaMat, "LineaMat", "CODIGO", "Registro de Sistema. No se puede Borrar"},
    };
    dialogs->answerYes();
    for (const auto& [ds, tabla, campo, mensaje] : borrados) {
        abrir(*ds, QStringLiteral("SELECT * FROM %1").arg(tabla));
        ASSERT_TRUE(ds->locate(campo, QString("00")));
        EXPECT_FALSE(ds->deleteRecord()) << tabla;
        EXPECT_EQ(dialogs->lastText(), mensaje);
        EXPECT_TRUE(ds->locate(campo, QString("00")));
    }
    // the department "00" is not edited either
    ASSERT_TRUE(d.TDeptoArt.locate("CODIGO", QString("00")));
    EXPECT_FALSE(d.TDeptoArt.edit());
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Modificar");

    // the warehouse "00" takes a new name and keeps its code
    data::Dataset& bodega = d.TBodega;
    ASSERT_TRUE(bodega.locate("CODIGO", QString("00")));
    ASSERT_TRUE(bodega.edit());
    bodega.field("CODIGO").setValue("01");
    EXPECT_FALSE(bodega.post());
    bodega.field("CODIGO").setValue("00");
    bodega.field("NOMBRE").setValue("PRINCIPAL");
    EXPECT_TRUE(bodega.post());
    EXPECT_EQ(uno("SELECT CODIGO || ' ' || NOMBRE FROM BODEGA WHERE BODID = 1"), "00 PRINCIPAL");
    EXPECT_EQ(textos("Bodega"), QStringList{"Editar Bodega No. 00 Suc.: "});

    // the size "00" may go
    abrir(d.TTalla, "SELECT * FROM Talla");
    ASSERT_TRUE(d.TTalla.locate("CODTALLA", QString("00")));
    EXPECT_TRUE(d.TTalla.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TALLA"), "0");
}

TEST_F(ItemCatalogueRulesTest, ADeleteTheDatabaseRefusesBringsTheRowBackAndLogsNothing)
{
    db::runSqlScript(c(), R"(
        INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (5, 'RJ', 'ROJO');
        INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (6, 'VD', 'VERDE');
        INSERT INTO LINEAMAT (LINEAMATID, CODIGO) VALUES (5, 'L1');
        INSERT INTO MATERIAL (MATID, CODIGO, COLORID, LINEAMATID) VALUES (9, 'CAMISA', 5, 5);
    )");
    PantallaFalsa pantalla{{&d.TColor, &d.TLineaMat}};
    data::Dataset& ds = d.TColor;
    abrir(ds, "SELECT * FROM Color ORDER BY codcolor");
    ASSERT_TRUE(ds.locate("CODCOLOR", QString("RJ")));
    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());  // not confirmed: nothing happens
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Color No se puede Eliminar!!!");
    EXPECT_TRUE(ds.locate("CODCOLOR", QString("RJ")));  // shown again
    EXPECT_FALSE(ds.updatesPending());
    ASSERT_TRUE(ds.locate("CODCOLOR", QString("VD")));
    dialogs->answerYes();
    EXPECT_TRUE(ds.deleteRecord());
    EXPECT_EQ(textos("Borrar"), QStringList{"Borrar Color  No. VD Suc.: "});  // only the deletion that was stored

    data::Dataset& lineas = d.TLineaMat;
    abrir(lineas, "SELECT * FROM LineaMat ORDER BY codigo");
    ASSERT_TRUE(lineas.locate("CODIGO", QString("L1")));
    dialogs->answerYes();
    EXPECT_FALSE(lineas.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), kOtroUsuario);
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Warning);
    EXPECT_EQ(textos("Borrar").size(), 1);
}

TEST_F(ItemCatalogueRulesTest, AnEditAnotherWorkstationSavedFirstIsDroppedWithOneWarning)
{
    db::Connection otra(QStringLiteral("OTRA"));
    otra.setParams(c().params());
    otra.open();
    PantallaFalsa pantalla{{&d.TBodega, &d.TColor}};
    data::Dataset& ds = d.TBodega;
    abrir(ds, "SELECT * FROM Bodega ORDER BY codigo");
    ASSERT_TRUE(ds.edit());
    ds.field("NOMBRE").setValue("MIA");
    db::runSqlScript(otra, "UPDATE BODEGA SET NOMBRE = 'DE OTRO' WHERE BODID = 1;");
    dialogs->clear();
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{kOtroUsuario});
    EXPECT_EQ(ds.field("NOMBRE").asString(), "GENERAL");  // as read: the list is not reloaded
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(uno("SELECT NOMBRE FROM BODEGA WHERE BODID = 1"), "DE OTRO");
    EXPECT_TRUE(textos("Bodega").isEmpty());

    // a colour says so otherwise, and shows the database again
    db::runSqlScript(c(), "INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (5, 'RJ', 'ROJO');");
    abrir(d.TColor, "SELECT * FROM Color ORDER BY codcolor");
    ASSERT_TRUE(d.TColor.locate("CODCOLOR", QString("RJ")));
    ASSERT_TRUE(d.TColor.edit());
    d.TColor.field("DESCOLOR").setValue("ROJO VIVO");
    db::runSqlScript(otra, "UPDATE COLOR SET DESCOLOR = 'CARMIN' WHERE COLORID = 5;");
    EXPECT_FALSE(d.TColor.post());
    EXPECT_EQ(dialogs->lastText(), "Los datos han sido modificados por otro usuario");
    EXPECT_EQ(d.TColor.field("DESCOLOR").asString(), "CARMIN");
    EXPECT_EQ(textos("Color"), QStringList{"Editar Color  No. RJ Suc.: "});  // the edit began, nothing stored
}

TEST_F(ItemCatalogueRulesTest, AColourEditIsLoggedWhenItBeginsAndWhenItIsStoredOrGivenUp)
{
    db::runSqlScript(c(), "INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (5, 'RJ', 'ROJO');");
    PantallaFalsa pantalla{d.TColor};
    data::Dataset& ds = d.TColor;
    abrir(ds, "SELECT * FROM Color ORDER BY codcolor");
    ASSERT_TRUE(ds.locate("CODCOLOR", QString("RJ")));
    ASSERT_TRUE(ds.edit());
    ds.field("DESCOLOR").setValue("ROJO VIVO");
    EXPECT_TRUE(ds.post());
    ASSERT_TRUE(ds.edit());
    ds.cancel();
    ASSERT_TRUE(ds.append());
    ds.cancel();  // a new row given up: nothing
    EXPECT_EQ(textos("Color"), (QStringList{"Editar Color  No. RJ Suc.: ", "Grabar Color  No. RJ Suc.: ",
                                            "Editar Color  No. RJ Suc.: ", "Cancelar Edición de Color  No. RJ Suc.: "}));
    EXPECT_EQ(uno("SELECT DESCOLOR FROM COLOR WHERE COLORID = 5"), "ROJO VIVO");
}

TEST_F(ItemCatalogueRulesTest, MeasuresDepartmentsLinesAndDayDiscountsKeepTheirOwnTexts)
{
    PantallaFalsa pantalla{{&d.TMedida, &d.TDeptoArt, &d.TLineaMat, &d.TDescuentoDia}};
    abrir(d.TMedida, "SELECT * FROM medida");
    EXPECT_FALSE(nueva(d.TMedida, "CODMEDIDA", ""));  // a measure may have an empty code
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MEDIDA"), "2");
    abrir(d.TMedida, "SELECT * FROM medida");
    EXPECT_FALSE(nueva(d.TMedida, "CODMEDIDA", "KG"));

    abrir(d.TDeptoArt, "SELECT * FROM DEPTOART");
    EXPECT_FALSE(nueva(d.TDeptoArt, "CODIGO", ""));
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Código al Departamento");
    d.TDeptoArt.cancel();
    EXPECT_FALSE(nueva(d.TDeptoArt, "CODIGO", "10", "DESCRIP", "ASEO"));
    ASSERT_TRUE(d.TDeptoArt.edit());
    d.TDeptoArt.field("DESCRIP").setValue("ASEO HOGAR");
    EXPECT_TRUE(d.TDeptoArt.post());

    // the rates of a line stay empty when left so; any value is taken
    abrir(d.TLineaMat, "SELECT * FROM LineaMat");
    ASSERT_TRUE(d.TLineaMat.append());
    d.TLineaMat.field("CODIGO").setValue("L1");
    d.TLineaMat.field("CCP2R3").setValue(250);
    EXPECT_FALSE(d.TLineaMat.post());
    EXPECT_EQ(uno("SELECT COALESCE(CAST(CCP1R1 AS INTEGER), -1) || ' ' || CAST(CCP2R3 AS INTEGER) FROM LINEAMAT WHERE CODIGO = 'L1'"), "-1 250");

    data::Dataset& dias = d.TDescuentoDia;
    abrir(dias, "SELECT * FROM descdias");
    ASSERT_TRUE(dias.append());
    dias.field("DIAS").setValue(30);
    EXPECT_FALSE(dias.post());
    EXPECT_EQ(dialogs->lastText(), "Debe ingresar el Descuento");
    EXPECT_EQ(pantalla.enfocado, "DBPorc");
    dias.field("PORC").setValue(0);  // a discount of 0 is a discount
    EXPECT_FALSE(dias.post());
    EXPECT_EQ(dias.recordCount(), 1);  // the rows of 30 days
    ASSERT_TRUE(dias.edit());
    dias.field("PORC").setValue(5);
    EXPECT_TRUE(dias.post());
    dialogs->answerYes();
    EXPECT_TRUE(dias.deleteRecord());

    const QStringList log = auditLines();
    EXPECT_EQ(log.filter("Medida"), (QStringList{"Insertar Medida  Suc.: ", "Insertar Medida KG Suc.: "}));
    EXPECT_EQ(log.filter("Departamento"), (QStringList{"Insertar Departamento del Artículo  No. 10 Suc.: ",
                                                       "Editar el Departamento del Artículo con No. 10 Suc.: "}));
    EXPECT_EQ(log.filter("Línea"), QStringList{"Insertar Línea de Artículo No. L1 Suc.: "});
    EXPECT_EQ(log.filter("Días"), (QStringList{"Editar Descuento por Días 30 - 5 Suc.: ",
                                               "Borrar Descuento por Días 30 - 5 Suc.: "}));
}
