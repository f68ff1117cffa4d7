// The item screen driven offscreen: the search through the screen (a search that finds
// nothing keeps the list and its title), the branch values of the record view (zeros
// without a branch row, margins, cost decimals), the price page's enter and exit steps,
// the per-user rules of showing (ADMIN, XC8), the system item, the proposed code, the
// deletion of an item and of one that documents name, and the picker's answer.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "items/api/item_picker.h"
#include "items/screens/item_screen.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::NavButton;

namespace {

class ItemScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (77, 'PEDRO');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'BEBIDAS');
            INSERT INTO TIPOIVA (TIPOIVAID, CODIGO, PORCIVA, TIPO) VALUES (4, '19', 19, 'I');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (10, 'A1', 'AGUA', 2, 1, 4, 'PT', 1);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (11, 'A2', 'AREPA', 2, 1, 1, 'MP', 1);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, PRECIO2, PRECULTPROV, COSTO, COSTOUNITARIO,
                                     EXISTMIN, FACTOR1, FACTOR2, DESCUENTO1, INACTIVO)
              VALUES (10, 1, 12, 1000, 1100, 800, 750.456, 12.5, 3, '1', '1.1', 5, 'S');
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, PRECULTPROV) VALUES (11, 1, 0, 0, 100);
            INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID) VALUES (1, 'FV', '00', '1', 1);
            INSERT INTO DEKARDEX (KARDEXID, MATID) VALUES (1, 11);
        )");
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.gusuario = "77";
        g.gnomusuario = "PEDRO";
        g.gsucursal = 1;
    }
    void TearDown() override { Screens::clear(); }

    TArticulos& abrir()
    {
        TArticulos& f = Screens::get<TArticulos>();
        mostrar(f);
        return f;
    }
    static void buscar(TArticulos& f, const QString& texto)
    {
        f.EdBuscar->setText(texto);
        f.bbtnBuscar->click();
    }
    // The record view on the item of the code.
    TArticulos& detalle(const QString& codigo)
    {
        TArticulos& f = abrir();
        buscar(f, codigo);
        if (f.modoLista()) f.btnLista->click();
        return f;
    }
    static void conceder(const char* codigo)
    {
        db::runSqlScript(DatosCAux().IBCBDActual,
                         QString("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES ('77', '%1');").arg(codigo));
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    data::Dataset& ds = DatosI().TMaterial;
};

}  // namespace

TEST_F(ItemScreenTest, ASearchShowsItsFilterAndOneThatFindsNothingKeepsTheListAndTitle)
{
    TArticulos& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Artículos");
    EXPECT_EQ(f.cboxBuscar->count(), 6);
    EXPECT_EQ(f.cboxBuscar->itemText(2), "Grupo:Articulo");
    f.cboxBuscar->setCurrentIndex(1);
    f.cboxBuscarClick();
    EXPECT_EQ(f.gindice, "DESCRIP");
    buscar(f, "A");
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: DESCRIP=A");
    buscar(f, "ZZ");
    EXPECT_EQ(dialogs->lastText(), "Artículo no Encontrado!!!");
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: DESCRIP=A");
    EXPECT_EQ(f.gfiltro, "DESCRIP=A");
}

TEST_F(ItemScreenTest, TheRecordViewShowsTheBranchValuesMarginsAndCosts)
{
    TArticulos& f = detalle("A1");
    EXPECT_EQ(f.EdGrupo->text(), "01.");
    EXPECT_EQ(f.LbNomGrupo->text(), "BEBIDAS");
    EXPECT_EQ(f.LbIva->text(), "19 %");
    EXPECT_EQ(f.existencia->text(), "12.00");
    EXPECT_EQ(f.EdPrecio[0]->text(), "1,000.00");
    EXPECT_EQ(f.EdFactorLista[1]->text(), "1.1");
    EXPECT_EQ(f.lblUtil->text(), "20.00");          // (1000 - 800) / 1000
    EXPECT_EQ(f.Lblutilpromact->text(), "24.95");   // (1000 - 750.456) / 1000
    EXPECT_EQ(f.costopromedio->text(), "750.46");
    EXPECT_TRUE(f.CkInactivo->isChecked());
    EXPECT_EQ(f.CmbTipoMaterial->currentIndex(), 4);
    EXPECT_EQ(DatosI().valoresArticulo.gprecio[0], "1000.00");
    EXPECT_EQ(DatosI().valoresArticulo.gexistmin, "3.00");

    // costs without decimals
    SettingsStore::GrabaVar("GCOSTOARTDEC", "S");
    SettingsStore::GrabaVar("GDECCOSTOART", "0");
    f.Act_ArtLookup();
    EXPECT_EQ(f.costopromedio->text(), "750");
    EXPECT_EQ(f.Edcostounit->text(), "13");

    // a retail price of 0: margins of 0 without a division
    buscar(f, "A2");
    EXPECT_EQ(f.lblUtil->text(), "0.00");
    EXPECT_EQ(f.Lblutilpromact->text(), "0.00");

    // no row in the branch: zeros, empty texts and margins of 0
    GlobalC().gsucursal = 2;
    f.Act_ArtLookup();
    for (QLineEdit* e : {f.EdPrecio[0], f.EdPrecioM[4], f.EdExisMinima, f.edimpuesto, f.Edcosinforma})
        EXPECT_EQ(e->text(), "0.00") << e->objectName().toStdString();
    EXPECT_EQ(f.existencia->text(), "0.00");
    EXPECT_EQ(f.lblUtil->text(), "0.00");
    EXPECT_EQ(f.EdFactorLista[0]->text(), "");
    EXPECT_EQ(f.EdGrupo->text(), "01.");
}

TEST_F(ItemScreenTest, ThePricePageEditsNumbersWithoutSeparatorsAndRecomputesItsLists)
{
    TArticulos& f = detalle("A1");
    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), data::DatasetState::Edit);
    f.EdPrecio[0]->setText("1,234,567.50");
    f.entrarNumero(f.EdPrecio[0]);
    EXPECT_EQ(f.EdPrecio[0]->text(), "1234567.50");
    f.EdPrecio[0]->setText("2000");
    f.EdPrecioExit(0);
    EXPECT_EQ(f.EdPrecio[0]->text(), "2,000.00");
    EXPECT_EQ(f.EdPrecio[1]->text(), "2,200.00");  // list 2 follows at 1.1

    f.EdPrecio[2]->setText("12a");
    dialogs->clear();
    f.EdPrecioExit(2);
    EXPECT_EQ(dialogs->lastText(), "Precio Detal Inválido.");
    EXPECT_EQ(f.EdPrecio[2]->text(), "12a");
    EXPECT_EQ(QApplication::focusWidget(), f.EdPrecio[2]);
    f.EdPrecio[2]->setText("700");

    dialogs->clear();
    f.EdExisMinima->setText("tres");
    f.salirNumero(f.EdExisMinima);
    EXPECT_EQ(f.EdExisMinima->text(), "tres");
    f.edPreciominD->setText("x");
    f.salirNumero(f.edPreciominD);
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Precio Detal Inválido."});
    f.EdDescMax->setText("");
    f.salirNumero(f.EdDescMax);
    EXPECT_EQ(f.EdDescMax->text(), "0");

    // a wholesale price gives the missing retail price over the unit factor
    f.DBFactor->setText("8");
    f.EdFactorLista[3]->clear();
    f.EdPrecio[3]->setText("0.00");
    f.EdPrecioM[3]->setText("1004");
    f.EdPrecioMExit(3);
    EXPECT_EQ(f.EdPrecio[3]->text(), "126.00");
}

TEST_F(ItemScreenTest, PerUserRulesDecideWhatTheScreenShows)
{
    for (int n = 1; n <= 5; ++n) SettingsStore::GrabaVar(QString("GNOVERPREC%1").arg(n), "S");
    GlobalC().gadmin = false;
    conceder("091");
    GlobalC().gnomusuario = "ADMIN";
    TArticulos& f = abrir();
    for (QLineEdit* e : f.EdPrecio) EXPECT_FALSE(e->isHidden()) << e->objectName().toStdString();
    Screens::clear();

    GlobalC().gnomusuario = "PEDRO";
    TArticulos& g = abrir();
    for (QLineEdit* e : g.EdPrecio) EXPECT_TRUE(e->isHidden()) << e->objectName().toStdString();
    EXPECT_EQ(g.PaginaDatos->tabText(g.PaginaDatos->indexOf(g.TabPreciosCostos)), " &Precios");

    // the detail refused under XC8
    conceder("XC8");
    buscar(g, "A1");
    ASSERT_TRUE(g.modoLista());
    g.btnLista->click();
    EXPECT_EQ(dialogs->lastText(), "Este Usuario No tiene Permiso para ver detalle de Articulos");
    EXPECT_TRUE(g.modoLista());
}

TEST_F(ItemScreenTest, TheStockKeysOfTheListAskForTheRightOfThePopUpMenu)
{
    GlobalC().gadmin = false;
    GlobalC().gnomusuario = "PEDRO";
    conceder("091");
    db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE OR INSERT INTO OPERACION (CODIGO, DESCRIPCION) VALUES ('096', 'MENU'); "
                                              "UPDATE OR INSERT INTO OPERACION (CODIGO, DESCRIPCION) VALUES ('X02', 'EXISTENCIAS');");
    TArticulos& f = abrir();
    buscar(f, "A1");
    ASSERT_TRUE(f.modoLista());
    for (const Qt::Key k : {Qt::Key_F2, Qt::Key_F4}) {
        const size_t antes = dialogs->shown().size();
        tecla(f.DBGdDatos, k);
        // refused at once: one message, the view's own right never asked
        ASSERT_EQ(dialogs->shown().size(), antes + 1) << k;
        EXPECT_EQ(dialogs->lastText(), "Operación de MENU No Válida para el Usuario") << k;
    }
    conceder("096");
    const size_t antes = dialogs->shown().size();
    tecla(f.DBGdDatos, Qt::Key_F2);
    ASSERT_EQ(dialogs->shown().size(), antes + 1);  // now the view's own right answers
    EXPECT_EQ(dialogs->lastText(), "Operación de EXISTENCIAS No Válida para el Usuario");
}

TEST_F(ItemScreenTest, TheStockFormatTakesTheGreaterDecimalsAsNumbers)
{
    SettingsStore::GrabaVar("GCANTDECART", "S");
    SettingsStore::GrabaVar("GCANTDECARTITEM", "10");
    SettingsStore::GrabaVar("GCANTDECARTITEMC", "9");
    TArticulos& f = abrir();
    EXPECT_EQ(f.formatoExistencia, "###,###,##0.##########");
}

TEST_F(ItemScreenTest, TheSystemItemStaysAndANewItemIsProposedTheNextCode)
{
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO MATERIALSUC (MATID, SUCID) VALUES (1, 1);");
    TArticulos& f = detalle("00");
    f.DBNavigator->press(NavButton::Delete);
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Borrar");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIAL WHERE CODIGO = '00'"), "1");

    SettingsStore::GrabaVar("GCONSECART", "S");
    SettingsStore::GrabaVar("GVALCONSART", "A0099");
    f.DBNavigator->press(NavButton::Insert);
    ASSERT_EQ(ds.state(), data::DatasetState::Insert);
    EXPECT_EQ(f.EdCampo1->text(), "A0100");
    EXPECT_EQ(ds.field("FACTOR").asFloat(), 1);
    EXPECT_EQ(ds.field("INC").asFloat(), 0);
    EXPECT_TRUE(f.ChkICUI->isEnabled());
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_FALSE(f.ChkICUI->isEnabled());
}

TEST_F(ItemScreenTest, DeletingAnItemIsOneTransactionAndAnItemThatDocumentsNameStays)
{
    TArticulos& f = detalle("A2");
    dialogs->answerYes();
    f.DBNavigator->press(NavButton::Delete);
    EXPECT_EQ(dialogs->lastText(), "Articulo tiene movimiento en la tabla DEKARDEX. No se puede Eliminar!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIAL WHERE MATID = 11"), "1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIALSUC WHERE MATID = 11"), "1");

    buscar(f, "A1");
    dialogs->answerYes();
    f.DBNavigator->press(NavButton::Delete);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIAL WHERE MATID = 10"), "0");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MATERIALSUC WHERE MATID = 10"), "0");
    EXPECT_EQ(scalar(DatosCAux().IBCBDLog, "SELECT COUNT(*) FROM LOGAUDI WHERE DOCUMENTO STARTING WITH 'Borrar Artículo No. A1'"),
              "1");
}

TEST_F(ItemScreenTest, ThePickerOpensOnTheTypedCodeAndAnswersTheChosenItem)
{
    alAparecerModal([](QWidget* w) {
        auto* f = static_cast<TArticulos*>(w);
        EXPECT_EQ(DatosI().TMaterial.field("CODIGO").asString(), "A2");
        EXPECT_EQ(f->vmod, "F");
        tecla(f->DBGdDatos, Qt::Key_Tab);
    });
    EXPECT_EQ(elegirArticulo("A2", "F"), std::optional<QString>("A2"));
    EXPECT_TRUE(GlobalF().gCodigo.isEmpty());
}

TEST_F(ItemScreenTest, PostingTheScreenStoresANewItemAndLogsWhatAnEditChanged)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (5, '01.01.01', 'AGUAS');
        INSERT INTO MARCAART (MARCAARTID, CODIGO, DESCRIP) VALUES (1, 'M1', 'MARCA');
    )");
    TArticulos& f = detalle("A1");
    f.DBNavigator->press(NavButton::Insert);
    ASSERT_EQ(ds.state(), data::DatasetState::Insert);
    ds.field("CODIGO").setValue("N1");
    ds.field("DESCRIP").setValue("NUEVO");
    const std::pair<QLineEdit*, const char*> valores[] = {{f.EdGrupo, "01.01.01"}, {f.EdIva, "19"},   {f.EdLinea, "00"},
                                                         {f.EdGrupoCont, "00"},    {f.EdDptoArt, "00"}, {f.edmarca, "M1"},
                                                         {f.EdPrecio[0], "1,500"}};
    for (const auto& [e, t] : valores) e->setText(t);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(ds.state(), data::DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(ds.field("CODIGO").asString(), "N1");
    EXPECT_EQ(f.EdPrecio[0]->text(), "1,500.00");  // shown again from the database
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SALMATERIAL S JOIN MATERIAL M ON M.MATID = S.MATID WHERE M.CODIGO = 'N1'"), "1");

    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), data::DatasetState::Edit);
    f.EdPrecio[0]->setText("1,800");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(ds.state(), data::DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT S.PRECIO1 FROM MATERIALSUC S JOIN MATERIAL M ON M.MATID = S.MATID WHERE M.CODIGO = 'N1'"), "1800");
    EXPECT_EQ(scalar(DatosCAux().IBCBDLog,
                     "SELECT COUNT(*) FROM LOGAUDI WHERE DOCUMENTO STARTING WITH 'Cambia Precio1  del Articulo: N1 de 1500.00 a 1800'"),
              "1");
}

TEST_F(ItemScreenTest, ARefusedSaveShowsThePageAndTheFieldOfItsValue)
{
    TArticulos& f = detalle("A1");
    f.DBNavigator->press(NavButton::Edit);
    f.PaginaDatos->setCurrentWidget(f.TabDatosGenerales);
    f.chkIPUU->setChecked(true);
    ds.field("PESO").setValue(0.0);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Valor al Peso Del Artículo");
    EXPECT_EQ(f.PaginaDatos->currentWidget(), f.TabCaracteristicas);
    EXPECT_EQ(QApplication::focusWidget(), f.DBPeso);
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);

    // the key field shows the code again when an item with bar-code details was recoded
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO DEMATBARRA (MATID, CODBARRA) VALUES (10, '7701');");
    f.chkIPUU->setChecked(false);
    ds.field("CODIGO").setValue("A9");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "Artículo con Detalle de Códigos de Barra.\nNo puede cambiar el Código.");
    EXPECT_EQ(f.EdCampo1->text(), "A1");
}

TEST_F(ItemScreenTest, TheGroupPickerAndTheMovementRulesOfAnEdit)
{
    TArticulos& f = detalle("A2");
    f.BtnGrupo->click();  // only while inserting or editing
    EXPECT_EQ(f.EdGrupo->text(), "01.");

    f.DBNavigator->press(NavButton::Edit);
    alAparecerModal([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "TGpArticulos");
        tecla(static_cast<TfrmMaestra*>(w)->DBGdDatos, Qt::Key_Tab);  // the first group, "00."
    });
    f.BtnGrupo->click();
    EXPECT_EQ(f.EdGrupo->text(), "00.");
    EXPECT_EQ(f.LbNomGrupo->text(), "SERVICIOS");

    // an item with posted movements keeps its unit factor and does not become a service
    db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE KARDEX SET FECASENTAD = CURRENT_DATE WHERE KARDEXID = 1;");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(),
              "Articulo con Movimiento.\nNo puede cambiar el grupo del Artículo a uno de servicios o viceversa");
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    f.DBNavigator->press(NavButton::Cancel);
    f.DBNavigator->press(NavButton::Edit);
    EXPECT_TRUE(f.DBFactor->isReadOnly());
}
