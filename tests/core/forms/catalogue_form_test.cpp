// The catalogue base form driven through its widgets: a small catalogue of cost centres
// declared on it (the real screen belongs to the accounting screens), its list and record
// views, its keys, its search, its navigator with rights and confirmation, the picker's
// answer and the export of its grid.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/forms/catalogue_form.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "platform/ui/desktop_service.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/sheet_rows.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

// "Centros de Costos" as a screen declares it.
class TCentrosPrueba : public TfrmMaestra {
public:
    TCentrosPrueba()
    {
        setWindowTitle(QStringLiteral("Centros de Costos"));
        EdDescrip = new ui::DBEdit(pnFicha);
        EdDescrip->setObjectName(QStringLiteral("EdDescrip"));
        agregarCampo(QStringLiteral("Descripción"), EdDescrip);
        TCentros.beforePost = [](data::Dataset& d) {
            if (d.field("NRO").asString().trimmed().isEmpty()) {
                ui::dialogs().warning(QStringLiteral("Debe asignar un Código al Centro de Costo"));
                data::silentAbort();
            }
        };
        TCentros.beforeDelete = [](data::Dataset&) {
            if (!ui::dialogs().confirm(QStringLiteral("Eliminar Centro de Costo"))) data::silentAbort();
        };
        declarar({.dataset = &TCentros,
                  .campoClave = "NRO",
                  .consultaBase = "SELECT * FROM CENTROS",
                  .busquedas = {{"Código", "NRO"}, {"Descripción", "DESCRIP"}},
                  .columnas = {{"NRO", "Código", 90}, {"DESCRIP", "Descripción", 300}},
                  .permisos = {"051", "052", "054"},
                  .campoRespuesta = "NRO"});
        EdDescrip->setField(&TCentros, "DESCRIP");
    }

    data::QueryDataset TCentros{DatosCAux().IBCBDActual, QString(), QStringLiteral("TCentros")};
    ui::DBEdit* EdDescrip;
};

class CatalogueFormTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            UPDATE CENTROS SET NRO = '1' WHERE CENID = 1;
            INSERT INTO CENTROS (NRO, DESCRIP) VALUES ('10', 'PRODUCCION');
            INSERT INTO CENTROS (NRO, DESCRIP) VALUES ('02', 'VENTAS');
            INSERT INTO CENTROS (NRO, DESCRIP) VALUES ('01', 'ADMINISTRACION');
        )");
        GlobalC().gadmin = true;
    }
    void TearDown() override { Screens::clear(); }

    TCentrosPrueba& abrir()
    {
        TCentrosPrueba& f = Screens::get<TCentrosPrueba>();
        mostrar(f);
        return f;
    }
    QString centro(const QString& nro)
    {
        return scalar(DatosCAux().IBCBDActual, "SELECT DESCRIP FROM CENTROS WHERE NRO = '" + nro + "'");
    }
    static QString filas(data::Dataset& ds)
    {
        QStringList l;
        const int actual = ds.recNo();
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("NRO").asString();
        ds.moveTo(actual);
        return l.join(',');
    }
};

}  // namespace

TEST_F(CatalogueFormTest, ListAndRecordViewsFollowTheKeysOfTheMap)
{
    TCentrosPrueba& f = abrir();
    EXPECT_TRUE(f.modoLista());
    EXPECT_EQ(f.tag(), 1);
    EXPECT_EQ(filas(f.TCentros), "01,02,1,10");  // ordered by the first search choice
    EXPECT_EQ(f.DBGdDatos->datasetModel()->columnTitle(1), "Descripción");
    EXPECT_EQ(f.btnLista->toolTip(), "Detalle");
    EXPECT_EQ(f.findChild<QLineEdit*>("EdBuscar"), f.EdBuscar);
    EXPECT_EQ(f.findChild<ui::DBNavigator*>("DBNavigator"), f.DBNavigator);

    tecla(f.DBGdDatos, Qt::Key_Return);
    EXPECT_FALSE(f.modoLista());
    EXPECT_EQ(f.tag(), 0);
    EXPECT_EQ(f.btnLista->toolTip(), "Listado");
    EXPECT_EQ(QApplication::focusWidget(), f.EdBuscar);
    tecla(f.EdBuscar, Qt::Key_Right);  // the arrows move through the records
    EXPECT_EQ(f.EdCampo1->text(), "02");
    EXPECT_EQ(f.actionDBNavigator, "TECLASCOMUNES");
    tecla(f.EdBuscar, Qt::Key_Down);
    EXPECT_EQ(f.EdCampo1->text(), "10");
    tecla(f.EdBuscar, Qt::Key_Escape);  // an empty search box goes back to the list
    EXPECT_TRUE(f.modoLista());
    EXPECT_EQ(f.btnLista->toolTip(), "Detalle");

    // a typed character starts a search; characters outside "0".."z" do not
    tecla(f.DBGdDatos, Qt::Key_Exclam, Qt::NoModifier, "!");
    tecla(f.DBGdDatos, Qt::Key_AsciiTilde, Qt::NoModifier, "~");
    EXPECT_EQ(f.EdBuscar->text(), "");
    tecla(f.DBGdDatos, Qt::Key_Percent, Qt::NoModifier, "%");
    EXPECT_EQ(f.EdBuscar->text(), "%");
    EXPECT_EQ(QApplication::focusWidget(), f.EdBuscar);
    escribir("abc");
    EXPECT_EQ(f.EdBuscar->text(), "%ABC");
    tecla(f.EdBuscar, Qt::Key_F9);  // with text in the box the common keys belong to it
    tecla(f.EdBuscar, Qt::Key_Insert);
    EXPECT_EQ(f.TCentros.state(), DatasetState::Browse);
    tecla(f.EdBuscar, Qt::Key_Escape);
    EXPECT_EQ(f.EdBuscar->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f.DBGdDatos);

    // F4 moves through the periods; F6 takes the second search choice, F7 is none
    tecla(f.DBGdDatos, Qt::Key_F4);
    EXPECT_EQ(f.cboxPeriodo->currentText(), "Periodo Actual");
    tecla(f.DBGdDatos, Qt::Key_F4);
    EXPECT_EQ(f.cboxPeriodo->currentText(), "Todos los Periodos");
    tecla(f.DBGdDatos, Qt::Key_F6);
    EXPECT_EQ(f.cboxBuscar->currentText(), "Descripción");
    EXPECT_EQ(filas(f.TCentros), "01,1,10,02");
    f.EdBuscar->setFocus();
    tecla(f.EdBuscar, Qt::Key_F7);
    EXPECT_EQ(f.cboxBuscar->currentText(), "Descripción");
    EXPECT_EQ(QApplication::focusWidget(), f.DBGdDatos);

    tecla(f.DBGdDatos, Qt::Key_Escape);  // Escape in the list closes the catalogue
    EXPECT_FALSE(f.isVisible());
}

TEST_F(CatalogueFormTest, InsertEditAndDeleteWithTheNavigatorsRules)
{
    TCentrosPrueba& f = abrir();
    tecla(f.DBGdDatos, Qt::Key_Insert);  // from the list: the record view on a fresh record
    EXPECT_FALSE(f.modoLista());
    EXPECT_EQ(f.TCentros.state(), DatasetState::Insert);
    EXPECT_EQ(f.tag(), 1);
    EXPECT_FALSE(f.EdBuscar->isEnabled());
    EXPECT_FALSE(f.btnLista->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.EdCampo1);
    escribir("2'0,");  // the key field takes no apostrophe nor comma
    EXPECT_EQ(f.EdCampo1->text(), "20");
    tecla(f.EdCampo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.EdDescrip);
    escribir("BODEGA");
    tecla(f.EdDescrip, Qt::Key_Return);  // Return on the last field saves
    EXPECT_EQ(centro("20"), "BODEGA");
    EXPECT_EQ(f.TCentros.state(), DatasetState::Browse);
    EXPECT_EQ(f.tag(), 0);
    EXPECT_TRUE(f.EdBuscar->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.EdBuscar);

    // a save the rules refuse keeps the record and the view as they were
    tecla(f.EdBuscar, Qt::Key_Insert);
    EXPECT_EQ(f.TCentros.state(), DatasetState::Insert);
    tecla(f.EdCampo1, Qt::Key_F11);
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Código al Centro de Costo");
    EXPECT_EQ(f.TCentros.state(), DatasetState::Insert);
    EXPECT_EQ(f.tag(), 1);
    EXPECT_FALSE(f.EdBuscar->isEnabled());
    tecla(f.EdCampo1, Qt::Key_Escape);  // Escape cancels
    EXPECT_EQ(f.TCentros.state(), DatasetState::Browse);
    EXPECT_TRUE(f.EdBuscar->isEnabled());

    f.TCentros.locate("NRO", QString("02"));
    tecla(f.EdBuscar, Qt::Key_F9);
    EXPECT_EQ(f.TCentros.state(), DatasetState::Edit);
    f.EdDescrip->setFocus();
    f.EdDescrip->selectAll();
    escribir("COMERCIAL");
    tecla(f.EdDescrip, Qt::Key_F11);
    EXPECT_EQ(centro("02"), "COMERCIAL");

    dialogs->answerNo();
    tecla(f.EdBuscar, Qt::Key_Delete);  // the catalogue's rule asks; No keeps the row
    EXPECT_EQ(centro("02"), "COMERCIAL");
    dialogs->answerYes();
    tecla(f.EdBuscar, Qt::Key_Delete);
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT COUNT(*) FROM CENTROS WHERE NRO = '02'"), "0");
    EXPECT_FALSE(dialogs->pendingAnswers());

    // without a key there is nothing to edit or delete, and nothing is asked
    f.TCentros.close();
    f.TCentros.setSql("SELECT * FROM CENTROS WHERE 1 = 0");
    f.TCentros.open();
    tecla(f.EdBuscar, Qt::Key_Delete);
    tecla(f.EdBuscar, Qt::Key_F9);
    EXPECT_EQ(f.TCentros.state(), DatasetState::Browse);
}

TEST_F(CatalogueFormTest, TheSearchNarrowsTheListByTheChosenColumn)
{
    TCentrosPrueba& f = abrir();
    tecla(f.DBGdDatos, Qt::Key_0, Qt::NoModifier, "0");
    escribir("1");
    tecla(f.EdBuscar, Qt::Key_Return);  // Return in the box runs the search
    EXPECT_EQ(filas(f.TCentros), "01");
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: NRO=01");
    EXPECT_EQ(f.EdBuscar->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), f.DBGdDatos);

    tecla(f.DBGdDatos, Qt::Key_9, Qt::NoModifier, "9");
    escribir("' OR '1'='1");  // typed text is a value, never part of the statement
    f.bbtnBuscar->click();
    EXPECT_EQ(dialogs->lastText(), "Dato no Encontrado!!!");
    EXPECT_EQ(filas(f.TCentros), "01");  // the previous list returns

    tecla(f.DBGdDatos, Qt::Key_F6);
    tecla(f.DBGdDatos, Qt::Key_V, Qt::NoModifier, "v");
    escribir("%S");  // "%" is a wildcard
    tecla(f.EdBuscar, Qt::Key_Return);
    EXPECT_EQ(filas(f.TCentros), "02");
    tecla(f.DBGdDatos, Qt::Key_Asterisk, Qt::NoModifier, "*");
    tecla(f.EdBuscar, Qt::Key_Return);
    EXPECT_EQ(filas(f.TCentros), "01,1,10,02");

    // Return in an empty box edits the current record
    f.EdBuscar->setFocus();
    tecla(f.EdBuscar, Qt::Key_Return);
    EXPECT_EQ(f.TCentros.state(), DatasetState::Edit);
    EXPECT_FALSE(f.modoLista());
}

TEST_F(CatalogueFormTest, ASearchTextTheDatabaseCannotHoldIsNamedInSpanish)
{
    TCentrosPrueba& f = abrir();
    tecla(f.DBGdDatos, Qt::Key_F6);
    tecla(f.DBGdDatos, Qt::Key_V, Qt::NoModifier, "v");
    escribir(QString::fromUtf8("ENTAS 日本"));  // letters of no Western code page
    tecla(f.EdBuscar, Qt::Key_Return);
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Error);
    EXPECT_TRUE(dialogs->lastText().startsWith("El texto tiene un carácter que la base de datos no admite"))
        << dialogs->lastText().toStdString();
}

TEST_F(CatalogueFormTest, AScreenChangesItsKeysByDataAndTheRightsAreAsked)
{
    TCentrosPrueba& f = abrir();
    int llamadas = 0;
    f.teclasComunes.set(Qt::Key_F2, "BuscarCuenta");
    f.agregarAccion("BuscarCuenta", [&] { ++llamadas; });
    f.teclasComunes.remove(Qt::Key_Insert);
    tecla(f.DBGdDatos, Qt::Key_F2);
    EXPECT_EQ(llamadas, 1);
    tecla(f.DBGdDatos, Qt::Key_Insert);
    EXPECT_EQ(f.TCentros.state(), DatasetState::Browse);
    EXPECT_EQ(Screens::find<TCentrosPrueba>(), &f);
    EXPECT_EQ(TCentrosPrueba().teclasComunes.action(Qt::Key_Insert), "Insertar");  // other screens keep theirs

    GlobalC().gadmin = false;  // a user without the insert right
    GlobalC().gusuario = "5";
    f.DBNavigator->press(NavButton::Insert);
    EXPECT_EQ(f.TCentros.state(), DatasetState::Browse);
    EXPECT_TRUE(dialogs->lastText().endsWith("No Válida para el Usuario"));
    EXPECT_TRUE(f.modoLista());
}

TEST_F(CatalogueFormTest, AsAPickerTabAnswersTheCurrentCode)
{
    alAparecerModal([](QWidget* w) {
        auto& f = *static_cast<TCentrosPrueba*>(w);
        tecla(f.DBGdDatos, Qt::Key_Down);
        tecla(f.DBGdDatos, Qt::Key_Tab);
    });
    EXPECT_EQ(pick<TCentrosPrueba>(), std::optional<QString>("02"));
    EXPECT_EQ(GlobalC().gexporta, "");

    alAparecerModal([](QWidget* w) { tecla(static_cast<TCentrosPrueba*>(w)->DBGdDatos, Qt::Key_Escape); });
    EXPECT_EQ(pick<TCentrosPrueba>(), std::nullopt);
    // each showing starts in the list with an empty search box
    alAparecerModal([](QWidget* w) {
        auto& f = *static_cast<TCentrosPrueba*>(w);
        EXPECT_TRUE(f.modoLista());
        tecla(f.DBGdDatos, Qt::Key_Return);
        f.close();  // closed in the record view
    });
    EXPECT_EQ(pick<TCentrosPrueba>(), std::nullopt);
    EXPECT_TRUE(Screens::get<TCentrosPrueba>().modoLista());
}

TEST_F(CatalogueFormTest, TheGridExportAnswersToTheExportRight)
{
    auto desk = std::make_shared<ui::HeadlessDesktopService>();
    ui::ScopedDesktopService deskScope{desk};
    TGlobalC& g = GlobalC();
    SettingsStore::GrabaVar("GSINEXCEL", "S");
    g.gusuario = "5";
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (5, 'CAJERO'); "
                             "INSERT INTO DEUSUARIOS (DEUSUID, CODIGO, USUID) VALUES (9001, 'XI1', 5);");
    TCentrosPrueba& f = abrir();

    g.gadmin = false;  // holding "XI1" takes the export away
    f.GridExcel->click();
    EXPECT_EQ(dialogs->lastText(), "Este Usuario No tiene Permiso para Exportar a Excel");
    EXPECT_TRUE(desk->asked().empty());

    g.gadmin = true;  // an administrator exports all the same
    desk->chooseFile(folder.file("centros.xls"));
    f.GridExcel->click();
    auto libro = sheet::readWorkbook(folder.file("centros.xls"));
    EXPECT_EQ(sheetRows(libro->worksheets(1)),
              QStringList({QString::fromUtf8("CÓDIGO|DESCRIPCIÓN"), "01|ADMINISTRACION", "02|VENTAS", "1|GENERAL",
                           "10|PRODUCCION"}));

    desk->cancelChoice();
    f.GridExcel->click();
    EXPECT_EQ(dialogs->lastText(), "Proceso cancelado.");
}
