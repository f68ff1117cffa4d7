// The item catalogue screens driven offscreen: the searches of the colours, the answer of
// the discounts-by-days picker, the range captions of the lines, and a warehouse saved with
// a branch picked from the branch screen or typed.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "accounting/datos_c.h"
#include "accounting/screens/branch_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/screens/colours_screen.h"
#include "items/screens/day_discounts_screen.h"
#include "items/screens/item_lines_screen.h"
#include "items/screens/warehouses_screen.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class ItemCatalogueScreensTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (5, 'RJ', 'ROJO');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (6, 'VR', 'VINO ROJO');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (7, 'RS', 'ROSADO');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (8, 'AZ', 'AZUL');
            INSERT INTO DESCDIAS (DIAS, PORC) VALUES (30, 5);
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (5, '05', 'NORTE');
        )");
        GlobalC().gadmin = true;
    }
    void TearDown() override { Screens::clear(); }

    template <typename F>
    F& abrir()
    {
        F& f = Screens::get<F>();
        mostrar(f);
        return f;
    }
    static QString columna(data::Dataset& ds, const QString& campo)
    {
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field(campo).asString();
        return l.join(',');
    }
    static void buscar(TfrmMaestra& f, int columna, const QString& texto)
    {
        f.cboxBuscar->setCurrentIndex(columna);
        f.EdBuscar->setText(texto);
        f.bbtnBuscar->click();
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
};

}  // namespace

TEST_F(ItemCatalogueScreensTest, ColoursAreFoundByCodeFromTheStartAndByDescriptionAnywhere)
{
    auto& f = abrir<TColoresFac>();
    data::Dataset& ds = DatosI().TColor;
    EXPECT_EQ(columna(ds, "CODCOLOR"), "00,AZ,RJ,RS,VR");
    buscar(f, 1, "ROJ");
    EXPECT_EQ(columna(ds, "DESCOLOR"), "ROJO,VINO ROJO");
    buscar(f, 0, "R");
    EXPECT_EQ(columna(ds, "CODCOLOR"), "RJ,RS");
    const QString titulo = f.lbltitulo->text();
    buscar(f, 1, "NEGRO");
    EXPECT_EQ(dialogs->lastText(), "Dato no Encontrado!!!");
    EXPECT_EQ(columna(ds, "CODCOLOR"), "RJ,RS");  // the rows and title shown before stay
    EXPECT_EQ(f.lbltitulo->text(), titulo);
    buscar(f, 0, "*");
    EXPECT_EQ(columna(ds, "CODCOLOR"), "00,AZ,RJ,RS,VR");
}

TEST_F(ItemCatalogueScreensTest, TheDiscountPickerAnswersDaysAndPercentageAndLinesCaptionTheirRanges)
{
    alAparecerModal([](QWidget* w) { static_cast<TDescDias*>(w)->btnExporta->click(); });
    EXPECT_EQ(pick<TDescDias>(), std::optional<QString>("30 - 5"));

    SettingsStore::GrabaVar("GCarComLineaRan2", "45");
    auto& lineas = abrir<TLineaMat>();
    QStringList captions;
    for (QLabel* l : lineas.lblRango) captions << l->text();
    EXPECT_EQ(captions.join(','), "0 dias,45 dias,60 dias,90 dias,120 dias");
}

TEST_F(ItemCatalogueScreensTest, AWarehouseTakesABranchPickedOrTypedAndRefusesAnUnknownOne)
{
    auto& f = abrir<TBodegas>();
    data::Dataset& ds = DatosI().TBodega;
    tecla(f.DBGdDatos, Qt::Key_Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    escribir("02");
    tecla(f.EdCampo1, Qt::Key_Return);
    tecla(f.dbChkBODTEMP, Qt::Key_Return);
    escribir("norte");
    alAparecerModal([](QWidget* w) {
        ASSERT_TRUE(DatosC().TSucursal.locate("SUCID", 5));
        static_cast<TSucursal*>(w)->btnExporta->click();
    });
    f.BtnSuc->click();
    mostrar(f);
    EXPECT_EQ(f.EdSuc->text(), "05");
    EXPECT_EQ(f.Lblnomsucursal->text(), "NORTE");  // at once, before any save
    tecla(f.EdSuc, Qt::Key_Return);  // the route is hidden: Return saves
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT NOMBRE || '/' || SUCID FROM BODEGA WHERE CODIGO = '02'"), "NORTE/5");

    f.DBNavigator->press(data::NavButton::Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_TRUE(f.EdSuc->text().isEmpty());  // a new warehouse starts without a branch
    escribir("03");
    f.EdSuc->setText("99");
    f.EdSuc->setFocus();
    QApplication::processEvents();
    f.DBDescripcion->setFocus();  // leaving the branch edit shows no name and refuses nothing yet
    QApplication::processEvents();
    EXPECT_TRUE(f.Lblnomsucursal->text().isEmpty());
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    tecla(f.EdSuc, Qt::Key_F11);
    EXPECT_EQ(dialogs->lastText(), "Sucursal NO EXISTE!!!");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(QApplication::focusWidget(), f.EdSuc);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM BODEGA WHERE CODIGO = '03'"), "0");
}
