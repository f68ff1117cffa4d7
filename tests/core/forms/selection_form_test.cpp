// The selection forms driven through their widgets: the general picker shown by the
// selection lists, the list of a third party's accounts with its balance form, the
// table dialog of the scripts and the table-edit form with its memo editor.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/datos_c.h"
#include "accounting/screens/account_balance_viewer.h"
#include "accounting/screens/account_selection_form.h"
#include "app/main_window/screens/selection_forms_service.h"
#include "core/forms/form_driver.h"
#include "core/forms/memo_edit_form.h"
#include "core/forms/screen_registry.h"
#include "core/forms/script_table_dialog.h"
#include "core/forms/selection_form.h"
#include "core/forms/table_edit_form.h"
#include "core/services/script_events.h"
#include "core/services/selection_lists.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::FieldType;

namespace {

class SelectionFormTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        antes = setSelectionForms(std::make_shared<QtSelectionForms>());
    }
    void TearDown() override
    {
        Screens::clear();
        setSelectionForms(antes);
        scriptEventRunner() = nullptr;
    }

    // A list of third parties with seven columns.
    void llenarTerceros()
    {
        terceros.addField({.name = "NIT", .type = FieldType::String, .size = 15});
        terceros.addField({.name = "NOMBRE", .type = FieldType::String, .size = 60});
        terceros.addField({.name = "SALDO", .type = FieldType::Float});
        for (const char* n : {"C4", "C5", "C6", "C7"}) terceros.addField({.name = n, .type = FieldType::String, .size = 5});
        terceros.open();
        const std::pair<const char*, const char*> filas[] = {
            {"800", "José Pérez"}, {"801", "MARIA JOSEFA"}, {"802", "PEÑA LTDA"}, {"803", "Pena Ruiz"}, {"804", "Andrés"}};
        for (const auto& [nit, nombre] : filas) {
            terceros.append();
            terceros.field("NIT").setValue(nit);
            terceros.field("NOMBRE").setValue(QString::fromUtf8(nombre));
            terceros.field("SALDO").setValue(1234.5);
            terceros.post();
        }
        terceros.first();
    }
    static QStringList nombres(data::Dataset& ds)
    {
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("NOMBRE").asString();
        ds.first();
        return l;
    }

    std::shared_ptr<SelectionForms> antes;
    data::MemTable terceros{QStringLiteral("QTerceros")};
};

const std::vector<ColumnaSeleccion> kSiete = {{"NIT", "Nit", 90},   {"NOMBRE", "Nombre", 220}, {"SALDO", "Saldo", 0},
                                              {"C4", "Cuatro", 0},  {"C5", "Cinco", 0},       {"C6", "Seis", 0},
                                              {"C7", "Siete", 0}};

}  // namespace

TEST_F(SelectionFormTest, ThePickerSearchesWithoutAccentsAndAnswersTheRowChosen)
{
    llenarTerceros();
    QString elegido;
    alAparecerModal([&](QWidget* w) {
        auto& f = *qobject_cast<TfrmMaestraSel*>(w);
        EXPECT_EQ(f.lbltitulo->text(), "Terceros");
        EXPECT_EQ(f.cboxBuscar->count(), 5);  // seven titles, five search choices
        EXPECT_EQ(f.DBGdDatos->datasetModel()->columnCount(), 7);
        EXPECT_EQ(f.DBGdDatos->horizontalHeader()->sectionSize(1), 220);
        EXPECT_EQ(f.DBGdDatos->model()->index(0, 2).data().toString(), "1,234.50");
        EXPECT_EQ(QApplication::focusWidget(), f.DBGdDatos);

        tecla(f.DBGdDatos, Qt::Key_F6);  // search by name
        tecla(f.DBGdDatos, Qt::Key_J, Qt::NoModifier, "j");
        escribir("ose");
        tecla(f.EdBuscar, Qt::Key_Return);  // with text, Return searches
        EXPECT_EQ(nombres(terceros), QStringList({QString::fromUtf8("José Pérez"), "MARIA JOSEFA"}));
        tecla(f.DBGdDatos, Qt::Key_P, Qt::NoModifier, "p");
        escribir("ena");
        tecla(f.EdBuscar, Qt::Key_Return);
        EXPECT_EQ(nombres(terceros), QStringList({"Pena Ruiz"}));  // the ñ is not an accented n
        tecla(f.DBGdDatos, Qt::Key_Asterisk, Qt::NoModifier, "*");  // "*" is not typed into the search here
        f.EdBuscar->setFocus();
        escribir("*");
        tecla(f.EdBuscar, Qt::Key_Return);
        EXPECT_EQ(nombres(terceros).size(), 5);
        tecla(f.DBGdDatos, Qt::Key_Down);
        elegido = terceros.field("NIT").asString();
        tecla(f.DBGdDatos, Qt::Key_Return);  // in the grid, Return answers
    });
    const std::optional<QString> respuesta = SelectionLists::SeleccionarCodigo(terceros, "Terceros", kSiete);
    EXPECT_EQ(respuesta, std::optional<QString>(elegido));
    EXPECT_EQ(elegido, "800");
    EXPECT_FALSE(terceros.filtered());  // closing takes the filter off
}

TEST_F(SelectionFormTest, EscapeAnswersNothingAndTheFontOfOneUseDoesNotStay)
{
    llenarTerceros();
    GlobalC().gexporta = "como estaba";
    alAparecerModal([](QWidget* w) {
        auto& f = *qobject_cast<TfrmMaestraSel*>(w);
        EXPECT_EQ(f.DBGdDatos->font().pixelSize(), 20);
        EXPECT_EQ(f.cboxBuscar->count(), 2);
        tecla(f.DBGdDatos, Qt::Key_N, Qt::NoModifier, "n");
        tecla(f.EdBuscar, Qt::Key_Escape);  // in the search box Escape only empties it
        EXPECT_TRUE(f.isVisible());
        tecla(f.DBGdDatos, Qt::Key_Escape);
    });
    SelectionLists::Seleccionar(terceros, "Terceros", "NIT", "NOMBRE", "", "Nit", "Nombre", "", 20);
    EXPECT_EQ(GlobalC().gexporta, "como estaba");
    EXPECT_NE(Screens::get<TfrmMaestraSel>().DBGdDatos->font().pixelSize(), 20);
}

TEST_F(SelectionFormTest, TheAccountsOfAThirdPartyOpenTheBalanceAndStayOpen)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, MANEJATERC) VALUES (10, '130505', 'CLIENTES', 'S');
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (1, '1', '2024-02-10', '02', '2024-02-10', 1);
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (7, '7', '7', 'TERCERO 7');
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (1, 1, 10, 7, 'D', 40);
    )");
    GlobalC().ganofis = "2024";
    GlobalC().gsucursal = 1;
    data::MemTable cuentas;
    cuentas.addField({.name = "CODIGO", .type = FieldType::String, .size = 16});
    cuentas.addField({.name = "NOMBRE", .type = FieldType::String, .size = 40});
    cuentas.open();
    for (const char* c : {"", "130505"}) {
        cuentas.append();
        cuentas.field("CODIGO").setValue(c);
        cuentas.post();
    }
    cuentas.first();

    int saldos = 0;
    alAparecerModal([&](QWidget* w) {
        auto& f = *qobject_cast<TfrmMaestraSelTer*>(w);
        EXPECT_EQ(f.cboxBuscar->count(), 2);
        EXPECT_TRUE(f.GridExcel->isHidden());
        tecla(f.DBGdDatos, Qt::Key_Tab);  // an account without code: nothing
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
        tecla(f.DBGdDatos, Qt::Key_1, Qt::NoModifier, "1");
        escribir("30");
        tecla(f.EdBuscar, Qt::Key_Return);  // moves to the first code that begins so
        EXPECT_EQ(cuentas.field("CODIGO").asString(), "130505");
        alAparecerModal([&](QWidget* s) {
            auto& saldo = *qobject_cast<TSaldoCta*>(s);
            ++saldos;
            EXPECT_EQ(saldo.lblCodCta->text(), "130505");
            EXPECT_EQ(saldo.lbNomCta->text(), "CLIENTES");
            EXPECT_TRUE(saldo.DBCodigo->isHidden());
            EXPECT_FALSE(saldo.Paginas->isTabVisible(1));
            EXPECT_EQ(saldo.pucid, "10");
            EXPECT_DOUBLE_EQ(DatosC().QSalCtaSuc.field("SALDO02").asFloat(), 40);
            saldo.close();
        });
        tecla(f.DBGdDatos, Qt::Key_Tab);
        EXPECT_EQ(saldos, 1);
        EXPECT_TRUE(f.isVisible());  // the list stays open behind the balance
        EXPECT_TRUE(Screens::get<TSaldoCta>().Paginas->isTabVisible(1));
        tecla(f.DBGdDatos, Qt::Key_Escape);
    });
    SelectionLists::SeleccionarTer(cuentas, "Cuentas", {{"CODIGO", "Código"}, {"NOMBRE", "Nombre"}}, 7);
    EXPECT_EQ(GlobalC().gexporta, "130505");
}

TEST_F(SelectionFormTest, TheScriptTableDialogHandsItsButtonsToTheEvent)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::runSqlScript(c, R"(
        UPDATE CENTROS SET NRO = '1' WHERE CENID = 1;
        INSERT INTO CENTROS (NRO, DESCRIP) VALUES ('01', 'ADMINISTRACION');
        INSERT INTO CENTROS (NRO, DESCRIP) VALUES ('02', 'VENTAS');
    )");
    data::QueryDataset centros(c, "SELECT NRO, DESCRIP FROM CENTROS ORDER BY NRO");
    centros.open();
    QStringList llamadas;
    QString respuesta = "N";
    scriptEventRunner() = [&](const QString& evento, const QString& p1, const QString& p2, const QString& r) {
        llamadas << evento + ":" + p1 + ":" + p2 + ":" + r;
        return p1 == "DELETE" ? respuesta : r;
    };
    TFSMaestra& f = Screens::get<TFSMaestra>();
    f.vtabla = &centros;
    f.vcampo = {"", "NRO", "DESCRIP"};
    f.vnombre = {"", "Código", "Descripción"};
    f.vnomtabla = "CENTROS";
    f.vnomevento = "EVT_CENTROS";
    alAparecerModal([&](QWidget*) {
        EXPECT_EQ(f.lbltitulo->text(), "Nombre de la Tabla ");
        tecla(f.DBGdDatos, Qt::Key_Insert);
        tecla(f.DBGdDatos, Qt::Key_Down);
        tecla(f.DBGdDatos, Qt::Key_Return);  // Return edits here
        EXPECT_EQ(centros.state(), data::DatasetState::Browse);
        tecla(f.DBGdDatos, Qt::Key_Delete);  // the event answers "N": nothing asked, nothing gone
        respuesta = "S";
        dialogs->answerNo();
        tecla(f.DBGdDatos, Qt::Key_Delete);
        dialogs->answerYes();
        tecla(f.DBGdDatos, Qt::Key_Delete);
        EXPECT_EQ(centros.recordCount(), 2);  // refreshed: "1" and "01" stay
        tecla(f.DBGdDatos, Qt::Key_0, Qt::NoModifier, "0");
        tecla(f.EdBuscar, Qt::Key_Return);  // the codes that begin with "0"
        EXPECT_EQ(centros.recordCount(), 1);
        tecla(f.DBGdDatos, Qt::Key_Tab);
    });
    f.exec();
    EXPECT_EQ(llamadas, QStringList({"EVT_CENTROS:INSERT::", "EVT_CENTROS:EDIT:02:", "EVT_CENTROS:DELETE:02:S",
                                     "EVT_CENTROS:DELETE:02:S", "EVT_CENTROS:DELETE:02:S"}));
    EXPECT_EQ(scalar(c, "SELECT COUNT(*) FROM CENTROS WHERE NRO = '02'"), "0");
    EXPECT_EQ(GlobalC().gexporta, "01");
    EXPECT_FALSE(centros.filtered());
    EXPECT_FALSE(dialogs->pendingAnswers());
}

TEST_F(SelectionFormTest, TheTableEditFormExpandsAbbreviationsAndAsksBeforeLeaving)
{
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO OBSART (OBSARTID, CODIGO, OBSERV) VALUES (1, 'IVA', 'valor incluido');");
    data::MemTable t;
    t.addField({.name = "CODIGO", .type = FieldType::String, .size = 5});
    t.addField({.name = "OBS", .type = FieldType::String, .size = 200});
    t.addField({.name = "NOTA", .type = FieldType::Memo});
    t.open();
    t.append();
    t.field("CODIGO").setValue("A1");
    t.field("OBS").setValue("antes");
    t.post();
    QStringList eventos;
    scriptEventRunner() = [&](const QString& e, const QString& p1, const QString&, const QString& r) {
        eventos << e + ":" + p1;
        return r;
    };
    TfrmMaestraEdit& f = Screens::get<TfrmMaestraEdit>();
    f.vtabla = &t;
    f.vcampo = {"", "CODIGO", "OBS", "NOTA"};
    f.vnombre = {"", "Código", "Observación", "Nota"};
    f.vedita = {false, false, true, true};
    f.vblob = {false, false, false, true};
    f.vnomevento = "EVT_ACEPTA";
    alAparecerModal([&](QWidget*) {
        QAbstractItemModel* m = f.DBGdDatos->model();
        EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);  // column 1 never
        auto escribirCelda = [&](int columna, const QString& texto) {
            f.DBGdDatos->setCurrentIndex(m->index(0, columna));
            f.DBGdDatos->edit(m->index(0, columna));
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(editor, nullptr);
            editor->setText(texto);
            tecla(editor, Qt::Key_Return);
        };
        escribirCelda(1, "");  // an empty text keeps the value
        EXPECT_EQ(t.field("OBS").asString(), "antes");
        escribirCelda(1, "Precio .IVA. pagado");
        EXPECT_EQ(t.field("OBS").asString(), "Precio valor incluido pagado");

        f.DBGdDatos->setCurrentIndex(m->index(0, 2));
        alAparecerModal([](QWidget* w) {
            auto& memo = *qobject_cast<TfrmMemoEdit*>(w);
            memo.Memo1->setFocus();
            escribir("Nota .IVA.");
            EXPECT_EQ(memo.Memo1->toPlainText(), "Nota valor incluido.");
            tecla(memo.Memo1, Qt::Key_Escape);
        });
        tecla(f.DBGdDatos, Qt::Key_Return);  // a long-text column opens the memo editor
        EXPECT_EQ(t.field("NOTA").asString(), "Nota valor incluido.");

        dialogs->answerNo();
        tecla(f.DBGdDatos, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());  // No keeps the form and its edits
        EXPECT_EQ(dialogs->lastText(), "Esta seguro/a de salir?");
        f.btnAceptar->click();
    });
    f.exec();
    EXPECT_EQ(eventos, QStringList({"EVT_ACEPTA:ACEPTAR"}));
    EXPECT_FALSE(dialogs->pendingAnswers());
}
