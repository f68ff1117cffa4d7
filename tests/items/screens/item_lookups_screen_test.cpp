// The item screen's coded fields, boxes, Enter chains, stock entries, picture and data
// sheet, driven offscreen: the VAT search by the space bar on the code typed, the space
// bar while browsing, the boxes that clear and disable others, where Enter leads, the
// refusals of a service item, the pictures and the placeholder, and the data sheet copied,
// kept in RUTAFICHA and opened.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/screens/item_locations_screen.h"
#include "items/screens/item_screen.h"
#include "items/screens/item_screen_driver.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/recording_launcher.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::NavButton;

namespace {

class ItemLookupsScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (77, 'PEDRO');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'BEBIDAS');
            INSERT INTO TIPOIVA (TIPOIVAID, CODIGO, PORCIVA, TIPO) VALUES (4, '19', 19, 'I');
            INSERT INTO TIPOIVA (TIPOIVAID, CODIGO, PORCIVA, TIPO) VALUES (5, '5', 5, 'I');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (57, 'A1', 'AGUA', 2, 1, 1, 'PT', 1);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1) VALUES (57, 1, 0, 1000);
        )");
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.gusuario = "77";
        g.gnomusuario = "PEDRO";
        g.gsucursal = 1;
        QDir(folder.path()).mkpath("programa");
        g.gRutaPrograma = folder.file("programa");
    }
    void TearDown() override { Screens::clear(); }

    TArticulos& detalle(const QString& codigo) { return articuloEnFicha(codigo); }
    data::Dataset& ds = DatosI().TMaterial;
};

}  // namespace

TEST_F(ItemLookupsScreenTest, SpaceSearchesTheVatTypeOfTheCodeTypedAndBrowsingTypesNothing)
{
    TArticulos& f = detalle("A1");
    // browsing: the space bar types nothing and a search that needs editing opens nothing
    f.EdUnidad->setFocus();
    tecla(f.EdUnidad, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(f.EdUnidad->text(), "");

    f.DBNavigator->press(NavButton::Edit);
    f.EdIva->setText("19");
    f.EdIva->setFocus();
    int filas = -1;
    alAparecerModal([&filas](QWidget* w) {
        EXPECT_EQ(w->objectName(), "TTipoIva");
        filas = DatosI().TTIva.recordCount();
        tecla(static_cast<TfrmMaestra*>(w)->DBGdDatos, Qt::Key_Tab);
    });
    tecla(f.EdIva, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_EQ(filas, 1);  // the screen opened on that one type
    EXPECT_EQ(f.EdIva->text(), "19");
    EXPECT_EQ(f.LbIva->text(), "19 %");
    // a code of no type shows only the sign
    f.EdIva->setText("77");
    f.nombreCodigo(f.EdIva);
    EXPECT_EQ(f.LbIva->text(), " %");
}

TEST_F(ItemLookupsScreenTest, TheBoxesClearAndDisableTheirFieldsAndTheBenefitListEmptiesTheSubHeading)
{
    TArticulos& f = detalle("A1");
    f.DBNavigator->press(NavButton::Edit);
    f.ChkSoloINC->click();
    ASSERT_TRUE(f.ChkSoloINC->isChecked());
    f.ChkINCAsumido->click();
    EXPECT_TRUE(f.ChkINCAsumido->isChecked());
    EXPECT_FALSE(f.ChkSoloINC->isChecked());

    f.ChkICUI->click();
    f.ChkImpBaseExent->click();
    EXPECT_TRUE(f.EdImpBaseExenta->isEnabled());
    f.EdImpBaseExenta->setText("5");
    f.ChkICUI->click();  // unticked: both disabled, the value kept
    EXPECT_FALSE(f.ChkImpBaseExent->isEnabled());
    EXPECT_FALSE(f.EdImpBaseExenta->isEnabled());
    EXPECT_EQ(f.EdImpBaseExenta->text(), "5");

    f.ChkExcIva->setChecked(true);
    f.ChkExcIvaClick();
    EXPECT_EQ(ds.field("EXCLUIDO").asString(), "S");

    f.CmbConBen->setCurrentIndex(1);
    EXPECT_TRUE(f.EdSubAran->isEnabled());
    f.EdSubAran->setText("8471");
    f.LbSubAran->setText("COMPUTADORES");
    f.CmbConBen->setCurrentIndex(0);  // "Sin Beneficio"
    EXPECT_FALSE(f.EdSubAran->isEnabled());
    EXPECT_EQ(f.EdSubAran->text(), "");
    EXPECT_EQ(f.LbSubAran->text(), "");
}

TEST_F(ItemLookupsScreenTest, EnterFollowsTheChainsOfTheFields)
{
    TArticulos& f = detalle("A1");
    f.DBNavigator->press(NavButton::Edit);
    // a hidden wholesale price: from the retail price to its discount
    f.PaginaDatos->setCurrentWidget(f.TabPreciosCostos);
    f.EdPrecioM[2]->setHidden(true);
    f.EdPrecio[2]->setFocus();
    tecla(f.EdPrecio[2], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.EdDescuento[2]);
    f.EdPrecioM[2]->setHidden(false);
    f.EdPrecio[2]->setFocus();
    tecla(f.EdPrecio[2], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.EdPrecioM[2]);

    // the observations: a new line inside the text, the photo's path from its very start
    f.EdObservaciones->setPlainText("abc");
    f.EdObservaciones->setFocus();
    f.EdObservaciones->moveCursor(QTextCursor::End);
    tecla(f.EdObservaciones, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(QApplication::focusWidget(), f.EdObservaciones);
    EXPECT_EQ(f.EdObservaciones->toPlainText(), "abc\n");
    f.EdObservaciones->moveCursor(QTextCursor::Start);
    tecla(f.EdObservaciones, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(QApplication::focusWidget(), f.DBRutaFoto);
    EXPECT_EQ(f.PaginaDatos->currentWidget(), f.TabCaracteristicas);

    // from the last field of "Información" to the bar code on "Características"
    f.PaginaDatos->setCurrentWidget(f.TabInformacion);
    f.CmbResMinAg->setFocus();
    tecla(f.CmbResMinAg, Qt::Key_Return);
    EXPECT_EQ(f.PaginaDatos->currentWidget(), f.TabCaracteristicas);
    EXPECT_EQ(QApplication::focusWidget(), f.EdCodBarras);
}

TEST_F(ItemLookupsScreenTest, AServiceItemIsRefusedByBothWarehouseEntries)
{
    db::runSqlScript(DatosCAux().IBCBDActual,
                     "INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)"
                     " VALUES (58, 'S1', 'SERVICIO', 1, 1, 1, 'PT', 1);"
                     "INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (58, 1, 0);");
    TArticulos& f = detalle("S1");
    ASSERT_EQ(f.EdGrupo->text(), "00.");
    f.mnuExistenciaBodegaClick();
    EXPECT_EQ(dialogs->lastText(), "Opción no válida. El Articulo es de Servicios.");
    f.BtnExistenciaBodega->click();
    EXPECT_EQ(dialogs->lastText(), "El Artículo no tiene Existencia por Bodega porque pertenece al Grupo de Servicios");
}

TEST_F(ItemLookupsScreenTest, PicturesShowAndAnEmptyOrMissingPathShowsThePlaceholder)
{
    TArticulos& f = detalle("A1");
    QImage imagen(8, 8, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    ASSERT_TRUE(imagen.save(folder.file("foto.JPG"), "JPEG"));
    ASSERT_TRUE(imagen.save(folder.file("foto.png"), "PNG"));
    for (const QString& ruta : {folder.file("foto.JPG"), folder.file("foto.png")}) {
        f.DBRutaFoto->setText(ruta);
        f.DBRutaFotoExit();
        EXPECT_FALSE(f.imgfoto->pixmap().isNull()) << ruta.toStdString();
        EXPECT_TRUE(f.lfoto->isHidden()) << ruta.toStdString();
    }
    for (const QString& ruta : {QString(), folder.file("no_existe.png")}) {
        f.DBRutaFoto->setText(ruta);
        f.DBRutaFotoExit();
        EXPECT_TRUE(f.imgfoto->pixmap().isNull());
        EXPECT_FALSE(f.lfoto->isHidden());
    }
}

TEST_F(ItemLookupsScreenTest, TheDataSheetIsCopiedKeptAndOpenedAndAFailedCopyLeavesTheFieldAsItWas)
{
    QFile manual(folder.file("manual.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write("%PDF");
    manual.close();
    TArticulos& f = detalle("A1");
    QString elegido = folder.file("manual.pdf");
    f.elegirArchivo = [&elegido](const QString&, const QString&, const QString&) -> std::optional<QString> {
        return elegido;
    };
    f.btnBtnopen->click();  // browsing with no sheet: nothing
    EXPECT_EQ(ds.field("RUTAFICHA").asString(), "");

    f.DBNavigator->press(NavButton::Edit);
    f.btnBtnopen->click();
    const QString copia = QDir(folder.file("programa/Archivos")).filePath("FT57.pdf");
    EXPECT_EQ(ds.field("RUTAFICHA").asString(), copia);
    EXPECT_TRUE(QFile::exists(copia));

    // a copy that fails keeps what the field held
    ds.field("RUTAFICHA").setValue(QString());
    f.DBRutaFicha->setText(QString());
    elegido = folder.file("no_existe.pdf");
    f.btnBtnopen->click();
    EXPECT_EQ(ds.field("RUTAFICHA").asString(), "");
    EXPECT_TRUE(dialogs->lastText().startsWith("No se pudo copiar el archivo "));

    ds.field("RUTAFICHA").setValue(copia);
    f.DBRutaFicha->setText(copia);
    ScopedRecordingLauncher abridor;
    f.btnBtnopen->click();
    EXPECT_EQ(abridor.opened(), QStringList{copia});
}

TEST_F(ItemLookupsScreenTest, TheLocationsScreenListsTheItemsLocationsAndInsertsOneForIt)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (2, '01', 'PRINCIPAL', 1);
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (3, '02', 'PATIO', 1);
        INSERT INTO UBICACIONXBOD (MATID, BODID, UBICACION) VALUES (57, 2, 'E1');
        INSERT INTO UBICACIONXBOD (MATID, BODID, UBICACION) VALUES (1, 2, 'OTRO');
    )");
    TArticulos& f = detalle("A1");
    alAparecerModal([this](QWidget* w) {
        auto& u = *static_cast<TUbicacionxBod*>(w);
        EXPECT_EQ(DatosI().TUbicacionxBod.recordCount(), 1);
        u.DBNavigator->press(NavButton::Insert);
        u.EdBodega->setText("02");
        u.EdUbicacion->setText("PASILLO 3");
        DatosI().TUbicacionxBod.field("UBICACION").setValue("PASILLO 3");
        u.DBNavigator->press(NavButton::Post);
        EXPECT_EQ(dialogs->lastText(), "");
        w->close();
    });
    f.UbicacinporBodega1Click();
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT UBICACION FROM UBICACIONXBOD WHERE MATID = 57 AND BODID = 3"),
              "PASILLO 3");
}
