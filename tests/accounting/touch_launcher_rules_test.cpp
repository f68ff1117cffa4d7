// The records of the touch launcher: pages with their layout and font from the screen's
// choices, buttons on existing pages, sequences that sell an existing item, and the pages
// that keep their buttons.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class TouchLauncherRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, CODDISPLAY, TIPO, DESDISPLAY, DISTRIBUCION, FILASCOLUM, ALTO, ANCHO,
                                     COLORFONDO, COLORLETRA, TIPOLETRA, SIZELETRA, LETRANEGRILLA)
                VALUES (1, '00', 'DP', 'PRINCIPAL', 'V', 4, 600, 800, 'clBlue', 'clWhite', 'Arial', 12, 'S');
            INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, CODDISPLAY, TIPO, DESDISPLAY, DISPLAY) VALUES (2, 'B1', 'BT', 'BEBIDAS', '00');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'GAS-1', 'GASEOSA');
            ALTER SEQUENCE CONFIGTOUCHID_GEN RESTART WITH 10;
        )");
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    TDatosC& d = DatosC();
};

}  // namespace

TEST_F(TouchLauncherRulesTest, APageTakesItsLayoutAndOnlyTheFontChosenOnTheScreen)
{
    data::Dataset& ds = d.TDISPLAY;
    PantallaFalsa pantalla{ds};
    ds.setSql("SELECT * FROM CONFIGTOUCH WHERE TIPO = 'DP' ORDER BY CODDISPLAY");
    ds.open();
    const std::pair<const char*, const char*> vacios[] = {
        {"DESDISPLAY", "Debe Digitar la Descripcion de la Pantalla"},
        {"FILASCOLUM", "Debe Digitar el Numero de Filas o Columnas de la Pantalla"},
        {"ALTO", "Debe Digitar el alto de la Pantalla"},
        {"ANCHO", "Debe Digitar el Ancho de la Pantalla"},
        {"CODDISPLAY", "Debe Digitar el codigo de la Pantalla"},
    };
    for (const auto& [campo, mensaje] : vacios) {
        ASSERT_TRUE(ds.edit());
        ds.field(campo).clear();
        EXPECT_FALSE(ds.post()) << campo;
        EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Information);
        EXPECT_EQ(dialogs->lastText(), mensaje);
        ds.cancel();
    }

    // horizontal, no font chosen: colours and font stay, every style is "N"
    ASSERT_TRUE(ds.edit());
    ds.field("DESDISPLAY").setValue("INICIO");
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT DISTRIBUCION || COLORFONDO || COLORLETRA || TIPOLETRA || SIZELETRA || LETRANEGRILLA || "
                  "LETRAINCLINADA || LETRASUBRAYADA || LETRATACHADA FROM CONFIGTOUCH WHERE CONFIGTOUCHID = 1"),
              "HclBlueclWhiteArial12NNNN");
    EXPECT_TRUE(auditLines().contains("Grabar Pantalla No. 00 Suc.: "));

    pantalla.marcas["rdvertical"] = true;
    pantalla.marcas["vnegrilla"] = true;
    pantalla.textos["vcolorFondo"] = "clRed";
    pantalla.textos["vtamano"] = "14";
    ASSERT_TRUE(ds.append());
    for (const auto& [campo, valor] : {std::pair<const char*, const char*>{"CODDISPLAY", "P2"}, {"DESDISPLAY", "COMIDAS"},
                                       {"FILASCOLUM", "3"}, {"ALTO", "500"}, {"ANCHO", "700"}})
        ds.field(campo).setValue(QString(valor));
    EXPECT_FALSE(ds.post());  // written by the insert service
    EXPECT_EQ(uno("SELECT TIPO || DISTRIBUCION || COLORFONDO || SIZELETRA || LETRANEGRILLA || LETRATACHADA "
                  "FROM CONFIGTOUCH WHERE CODDISPLAY = 'P2'"),
              "DPVclRed14SN");
    EXPECT_TRUE(auditLines().contains("Insertar Pantalla No. P2 Suc.: "));
}

TEST_F(TouchLauncherRulesTest, AButtonBelongsToAnExistingCodeAndAPageWithButtonsStays)
{
    data::Dataset& ds = d.TBotones;
    PantallaFalsa pantalla{&ds, &d.TDISPLAY};
    ds.setSql("SELECT * FROM CONFIGTOUCH WHERE TIPO = 'BT' ORDER BY CODDISPLAY");
    ds.open();
    auto nuevo = [&](const char* pagina, const char* accion) {
        pantalla.textos["Eddisplay"] = pagina;
        pantalla.textos["EdAccion"] = accion;
        EXPECT_TRUE(ds.append());
        ds.field("CODDISPLAY").setValue("B2");
        ds.field("DESDISPLAY").setValue("POSTRES");
        return ds.post();
    };
    EXPECT_FALSE(nuevo("", ""));
    EXPECT_EQ(dialogs->lastText(), "Debe Digitar la Pantalla a la Cual Pertenece");
    ds.cancel();
    EXPECT_FALSE(nuevo("ZZ", ""));
    EXPECT_EQ(dialogs->lastText(), "Display no Existe");
    EXPECT_EQ(pantalla.enfocado, "Eddisplay");
    ds.cancel();
    EXPECT_FALSE(nuevo("00", "ZZ"));
    EXPECT_EQ(dialogs->lastText(), "Display para la Accion no Existe");
    EXPECT_EQ(pantalla.enfocado, "EdAccion");
    ds.cancel();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CONFIGTOUCH"), "2");

    // "B1" is only a button's code: it is accepted all the same; no page to open leaves ACCION empty
    EXPECT_FALSE(nuevo("B1", ""));
    EXPECT_EQ(uno("SELECT TIPO || DISPLAY || '[' || ACCION || ']' FROM CONFIGTOUCH WHERE CODDISPLAY = 'B2'"), "BTB1[]");
    EXPECT_TRUE(auditLines().contains("Insertar Boton No. B2 Suc.: "));
    EXPECT_EQ(pantalla.refrescos, QStringList{"Actualizalockup"});

    // a page that still has buttons is refused and shown again
    data::Dataset& paginas = d.TDISPLAY;
    paginas.setSql("SELECT * FROM CONFIGTOUCH WHERE TIPO = 'DP' ORDER BY CODDISPLAY");
    paginas.open();
    dialogs->answerYes();
    EXPECT_FALSE(paginas.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Pantalla tiene Botones asignados. No se puede Eliminar!!!");
    EXPECT_TRUE(paginas.locate("CODDISPLAY", QString("00")));

    // any answer but Yes to a button's deletion reads the buttons again
    ds.setSql("SELECT * FROM CONFIGTOUCH WHERE TIPO = 'BT' ORDER BY CODDISPLAY");
    ds.open();
    db::runSqlScript(c(), "UPDATE CONFIGTOUCH SET DESDISPLAY = 'AGUAS' WHERE CODDISPLAY = 'B1';");
    ASSERT_TRUE(ds.locate("CODDISPLAY", QString("B1")));
    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(ds.field("DESDISPLAY").asString(), "AGUAS");
}

TEST_F(TouchLauncherRulesTest, ASequenceSellsAnExistingItem)
{
    data::Dataset& ds = d.TSecuencias;
    PantallaFalsa pantalla{ds};
    ds.setSql("SELECT * FROM SECUENCIAS ORDER BY SECUENCIA");
    ds.open();
    ASSERT_TRUE(ds.append());
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Por Favor Digite la Secuencia");
    ds.field("SECUENCIA").setValue("00-B1-3");
    pantalla.textos["EdcodArtIni"] = "NO-HAY";
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Articulo no Existe");
    EXPECT_EQ(pantalla.enfocado, "EdcodArtIni");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SECUENCIAS"), "0");

    pantalla.textos["EdcodArtIni"] = "GAS-1";
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(uno("SELECT SECUENCIA || '/' || MATID FROM SECUENCIAS"), "00-B1-3/7");
    EXPECT_EQ(ds.field("codArticulo").asString() + "/" + ds.field("NOMARTICULO").asString(), "GAS-1/GASEOSA");
    EXPECT_TRUE(auditLines().contains("Insertar Secuencia No. 00-B1-3 Suc.: "));
}
