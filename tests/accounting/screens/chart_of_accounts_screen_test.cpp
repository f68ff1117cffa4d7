// The chart-of-accounts screen driven offscreen through its widgets: how it opens (alone
// and as the account picker), its search, a new account from the list with its extension
// fields, the code field's point, the rules of its check boxes and combos, the propagation
// of a major account's DIAN concept, its pop-up menu and the balance viewer it opens.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "accounting/datos_c.h"
#include "accounting/screens/account_balance_viewer.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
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

class ChartOfAccountsScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '1', 'ACTIVO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (2, '11', 'DISPONIBLE');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (3, '1105', 'CAJA');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, RETTIPO) VALUES (4, '110505', 'CAJA GENERAL', 'N');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE, RETTIPO, TIPOC, TIPOSAL) VALUES (5, '110505.01', 'Caja principal', 'N', 'A', 'C');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (6, '1110', 'BANCOS');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (7, '13', 'DEUDORES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (8, '1305', 'CLIENTES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (9, '130505', 'NACIONALES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (10, '130505.01', 'Clientes nacionales');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (11, '2', 'PASIVO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (12, '23', 'CUENTAS POR PAGAR');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (13, '2365', 'RETENCION EN LA FUENTE');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (14, '236505', 'SALARIOS');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (15, '236505.01', 'Salarios por pagar');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (16, '2370', 'APORTES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (17, '110505.02', 'Caja menor');
            INSERT INTO PLANCUENTASSELF (PUCID, DEPDB, VIDAUTIL) VALUES (5, 10, 5);
            INSERT INTO CONCDIAN (CONCDIANID, CODIGO, NOMBRE) VALUES (1, '1001', 'SALARIOS');
            ALTER SEQUENCE PUCID_GEN RESTART WITH 100;
        )");
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.ganofis = "2024";
        g.gsucursal = 1;
    }
    void TearDown() override { Screens::clear(); }

    TPlanCuentas& abrir()
    {
        TPlanCuentas& f = Screens::get<TPlanCuentas>();
        mostrar(f);
        return f;
    }
    static QString codigos()
    {
        data::Dataset& ds = DatosC().TPlanCuentas;
        QStringList l;
        const int actual = ds.recNo();
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("CODIGO").asString();
        ds.moveTo(actual);
        return l.join(',');
    }
    static void buscar(TPlanCuentas& f, const QString& texto)
    {
        f.EdBuscar->setText(texto);
        f.bbtnBuscar->click();
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
};

}  // namespace

TEST_F(ChartOfAccountsScreenTest, OpensOnTheFirstClassOrOnThePickersPrefixAndAnswersTheCode)
{
    TPlanCuentas& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Plan Unico de Cuentas");
    EXPECT_EQ(codigos(), "1");
    f.close();

    GlobalC().gCodIndice = "1105";
    alAparecerModal([](QWidget* w) {
        auto& p = *static_cast<TPlanCuentas*>(w);
        EXPECT_EQ(codigos(), "1105,110505,110505.01,110505.02");
        tecla(p.DBGdDatos, Qt::Key_Down);
        tecla(p.DBGdDatos, Qt::Key_Down);
        tecla(p.DBGdDatos, Qt::Key_Tab);
    });
    EXPECT_EQ(pick<TPlanCuentas>(), std::optional<QString>("110505.01"));
    EXPECT_EQ(GlobalC().gCodIndice, "");  // used once
}

TEST_F(ChartOfAccountsScreenTest, TheSearchListsByCodeOrNameAndKeepsTheListWhenNothingIsFound)
{
    TPlanCuentas& f = abrir();
    buscar(f, "*");
    EXPECT_EQ(DatosC().TPlanCuentas.recordCount(), 17);
    buscar(f, "13");
    EXPECT_EQ(codigos(), "13,1305,130505,130505.01");
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: CODIGO=13");
    buscar(f, "99");
    EXPECT_EQ(dialogs->lastText(), "Cuenta no Encontrada!!!");
    EXPECT_EQ(codigos(), "13,1305,130505,130505.01");  // the previous list
    f.cboxBuscar->setCurrentIndex(1);  // by name; "%" matches any run of characters
    buscar(f, "caja%pal");
    EXPECT_EQ(codigos(), "110505.01");
    buscar(f, "' OR 1=1 --");  // typed text is a value
    EXPECT_EQ(codigos(), "110505.01");
    // a text longer than the column finds nothing, it does not fail
    f.cboxBuscar->setCurrentIndex(0);
    buscar(f, QString(40, QLatin1Char('1')));
    EXPECT_EQ(dialogs->lastText(), "Cuenta no Encontrada!!!");
    EXPECT_EQ(codigos(), "110505.01");
}

TEST_F(ChartOfAccountsScreenTest, ANewAccountFromTheListStartsFromEmptyFieldsAndSavesItsExtension)
{
    TPlanCuentas& f = abrir();
    buscar(f, "1105");
    data::Dataset& ds = DatosC().TPlanCuentas;
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.01")));
    tecla(f.DBGdDatos, Qt::Key_Return);  // the record view shows its extension
    EXPECT_EQ(f.EdDepDB->text(), "130505.01");
    EXPECT_EQ(f.lbDepDB->text(), "Clientes nacionales");
    EXPECT_EQ(f.EdVidaUtil->text(), "5");
    EXPECT_FALSE(f.pnAux->isHidden());
    EXPECT_EQ(f.lbCtaMayor->text(), "CAJA GENERAL");
    f.btnListaClick();
    ASSERT_TRUE(f.modoLista());

    tecla(f.DBGdDatos, Qt::Key_Insert);  // from the list: the record view on a new account
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_FALSE(f.modoLista());
    EXPECT_EQ(f.EdCampo1->text(), "110505.03");  // after the last auxiliary of 110505
    EXPECT_EQ(f.EdDepDB->text(), "");  // nothing of the account it started on
    EXPECT_EQ(f.EdVidaUtil->text(), "");
    EXPECT_EQ(f.lbDepDB->text(), "");
    // an account without a name is refused, with the focus on the name
    f.DBNombre->setFocus();
    tecla(f.DBNombre, Qt::Key_F11);
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Nombre a la Cuenta");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(QApplication::focusWidget(), f.DBNombre);
    escribir("Caja auxiliar");
    EXPECT_EQ(f.DBNombre->text(), "Caja auxiliar");  // an auxiliary's name keeps its case
    f.EdtSalvaLocal->setText("250");
    tecla(f.DBNombre, Qt::Key_F11);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT NOMBRE FROM PLANCUENTAS WHERE CODIGO = '110505.03'"), "Caja auxiliar");
    EXPECT_EQ(uno("SELECT S.SALVLOCAL || '/' || COALESCE(S.DEPDB, 'nulo') FROM PLANCUENTASSELF S "
                  "JOIN PLANCUENTAS P ON P.PUCID = S.PUCID WHERE P.CODIGO = '110505.03'"),
              "250.0000000000000/nulo");
    EXPECT_EQ(ds.field("CODIGO").asString(), "110505.03");
    EXPECT_EQ(f.EdtSalvaLocal->text(), "250");
}

TEST_F(ChartOfAccountsScreenTest, TheCodeFieldTakesOnePointAfterSixCharactersAndKeepsItsKind)
{
    TPlanCuentas& f = abrir();
    buscar(f, "1105");
    data::Dataset& ds = DatosC().TPlanCuentas;
    tecla(f.DBGdDatos, Qt::Key_Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    f.EdCampo1->setFocus();
    f.EdCampo1->clear();
    escribir("11050.");
    EXPECT_EQ(f.EdCampo1->text(), "11050");
    escribir("5..7");
    EXPECT_EQ(f.EdCampo1->text(), "110505.7");
    tecla(f.EdCampo1, Qt::Key_Escape);
    EXPECT_EQ(ds.state(), DatasetState::Browse);

    // a major account cannot become an auxiliary one, nor the other way round
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.01")));
    f.DBNavigator->press(NavButton::Edit);
    f.EdCampo1->setText("11050599");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "No puede cambiar el código de una Cuenta Mayor a una Auxiliar o viceversa");
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    f.DBNavigator->press(NavButton::Cancel);
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505")));
    f.DBNavigator->press(NavButton::Edit);
    f.EdCampo1->setText("110505.01");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "No puede cambiar el código de una Cuenta Mayor a una Auxiliar o viceversa");
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM PLANCUENTAS WHERE CODIGO = '110505'"), "1");
}

TEST_F(ChartOfAccountsScreenTest, CheckBoxesAndCombosFollowTheirRules)
{
    TPlanCuentas& f = abrir();
    buscar(f, "*");
    data::Dataset& ds = DatosC().TPlanCuentas;
    f.btnListaClick();

    // subdividing by third party asks, except for accounts of 13, 22, 23 and 31
    ASSERT_TRUE(ds.locate("CODIGO", QString("130505.01")));
    f.DBNavigator->press(NavButton::Edit);
    const std::size_t mostrados = dialogs->shown().size();
    f.chkManTer->click();
    EXPECT_TRUE(f.chkManTer->isChecked());
    EXPECT_EQ(dialogs->shown().size(), mostrados);  // nothing asked
    f.DBNavigator->press(NavButton::Cancel);
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.01")));
    f.DBNavigator->press(NavButton::Edit);
    dialogs->answerNo();
    f.chkManTer->click();
    EXPECT_EQ(dialogs->lastText(), "Esta seguro de Marcar esta Cuenta para que se Subdivida en Terceros?");
    EXPECT_FALSE(f.chkManTer->isChecked());
    EXPECT_EQ(ds.field("MANEJATERC").asString(), "N");

    // a VAT withholding cannot be assumed
    f.cmbRetTipo->setCurrentIndex(1);
    emit f.cmbRetTipo->activated(1);
    EXPECT_TRUE(f.chkASUMIDA->isEnabled());
    f.chkASUMIDA->click();
    EXPECT_EQ(ds.field("ASUMIDA").asString(), "S");
    f.cmbRetTipo->setCurrentIndex(2);
    emit f.cmbRetTipo->activated(2);
    EXPECT_EQ(f.cmbRetTipo->currentText(), "Retención de IVA");
    EXPECT_FALSE(f.chkASUMIDA->isEnabled());
    EXPECT_FALSE(f.chkASUMIDA->isChecked());
    EXPECT_EQ(ds.field("ASUMIDA").asString(), "N");

    // a tax-return line stores the code that begins its item
    const int iva = f.cmbDeclaracionImpuestos->findText("39-Por operaciones no gravadas");
    ASSERT_GT(iva, 0);
    f.cmbDeclaracionImpuestos->setCurrentIndex(iva);
    emit f.cmbDeclaracionImpuestos->activated(iva);
    const int ica = f.CmbRetFteICA->findText("22. Mas Sanción por Presentación Extemporánea");
    f.CmbRetFteICA->setCurrentIndex(ica);
    emit f.CmbRetFteICA->activated(ica);
    f.CmbRegcon->setCurrentIndex(f.CmbRegcon->findData("H"));
    emit f.CmbRegcon->activated(f.CmbRegcon->currentIndex());
    EXPECT_EQ(f.CmbRegcon->toolTip(), "H- Pagos por Honorarios");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT RETTIPO || ASUMIDA || CODIVA || CODRETFTEICA || REGCON FROM PLANCUENTAS WHERE CODIGO = '110505.01'"),
              "IN3922H");

    // a stored "80" of the withholding return shows as its line 81
    db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE PLANCUENTAS SET CODRETFTE = '80' WHERE PUCID = 5;");
    f.DBNavigator->press(NavButton::Refresh);
    EXPECT_EQ(f.CmbDeclaRetFuente->currentText(), "81-Retenciones impuesto de timbre nacional");
    EXPECT_EQ(f.cmbDeclaracionImpuestos->currentText(), "39-Por operaciones no gravadas");
    EXPECT_FALSE(dialogs->pendingAnswers());
}

TEST_F(ChartOfAccountsScreenTest, AMajorAccountsDianConceptReachesItsSubAccountsWhenAsked)
{
    TPlanCuentas& f = abrir();
    buscar(f, "2365");
    data::Dataset& ds = DatosC().TPlanCuentas;
    f.btnListaClick();
    EXPECT_TRUE(f.pnAux->isHidden());  // a major account
    EXPECT_FALSE(f.pnMayor->isHidden());
    f.DBNavigator->press(NavButton::Edit);
    // Return moves through the major account's fields and saves after its DIAN concept
    f.EdCampo1->setFocus();
    tecla(f.EdCampo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.DBNombre);
    tecla(f.DBNombre, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.DBNomniifM);
    tecla(f.DBNomniifM, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.eddian);
    f.eddian->setText("1001");
    dialogs->answerYes();
    tecla(f.eddian, Qt::Key_Return);
    EXPECT_EQ(dialogs->lastText(), "Actualizar el Concepto Dian en Cuentas Auxiliares?");
    EXPECT_EQ(uno("SELECT LIST(CODIGO || '=' || COALESCE(CONCDIANID, 0), ',') FROM "
                  "(SELECT CODIGO, CONCDIANID FROM PLANCUENTAS WHERE CODIGO STARTING WITH '23' ORDER BY CODIGO)").toStdString(),
              "23=0,2365=1,236505=1,236505.01=1,2370=0");
    EXPECT_EQ(f.lbdian->text(), "SALARIOS");
    EXPECT_EQ(ds.field("CODIGO").asString(), "2365");

    // the same concept again asks nothing
    f.DBNavigator->press(NavButton::Edit);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_FALSE(dialogs->pendingAnswers());
}

TEST_F(ChartOfAccountsScreenTest, ThePopUpMenuGuardsItsItems)
{
    GlobalC().gmancen = true;
    TPlanCuentas& f = abrir();
    buscar(f, "1105");
    data::Dataset& ds = DatosC().TPlanCuentas;
    EXPECT_TRUE(f.M02->isVisible());
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.01")));
    QString cierres;
    pantallasDelPlan().cierresPorCentro = [&](const QString& pucid) { cierres = pucid; };
    f.M02->trigger();
    EXPECT_EQ(dialogs->lastText(), "Esta Opción aplica solo para cuentas que manejan centros de costos (4,5,6,7)");
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505")));
    f.M02->trigger();
    EXPECT_EQ(dialogs->lastText(), "Se debe parametrizar solo cuentas auxiliares");
    QString concepto;
    pantallasDelPlan().asignarConceptoNiif = [&](const QString& codigo) { concepto = codigo; };
    f.M03->trigger();
    EXPECT_EQ(concepto, "110505");  // a major account of 6 digits takes a concept
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.01")));
    f.M03->trigger();
    EXPECT_EQ(dialogs->lastText(), "No se permite en cuentas auxiliares y las de 1 digito");
    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (30, '5', 'GASTOS');"
                                              "INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (31, '51', 'OPER');"
                                              "INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (32, '5105', 'PERSONAL');"
                                              "INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (33, '510506', 'SUELDOS');"
                                              "INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (34, '510506.01', 'Sueldos');");
    buscar(f, "5105");
    ASSERT_TRUE(ds.locate("CODIGO", QString("510506.01")));
    f.M02->trigger();
    EXPECT_EQ(cierres, "34");
    EXPECT_EQ(f.gcen, "34");
    pantallasDelPlan().cierresPorCentro = nullptr;
    pantallasDelPlan().asignarConceptoNiif = nullptr;

    GlobalC().gadmin = false;  // a user without the menu's right
    GlobalC().gusuario = "5";
    f.M01->trigger();
    EXPECT_TRUE(dialogs->lastText().endsWith("No Válida para el Usuario"));
}

TEST_F(ChartOfAccountsScreenTest, TheBalanceViewerShowsTheMonthTotalsAndExportsThePeriods)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (1, '1', '2024-01-01', '00', '2024-01-01', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (2, '2', '2024-01-20', '01', '2024-01-20', 2);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (3, '3', '2024-12-31', '13', '2024-12-31', 1);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (1, 1, 5, 'D', 1500);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (2, 2, 17, 'D', 200);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (3, 3, 5, 'C', 1500);
    )");
    auto desk = std::make_shared<ui::HeadlessDesktopService>();
    ui::ScopedDesktopService deskScope{desk};
    SettingsStore::GrabaVar("GSINEXCEL", "S");
    TPlanCuentas& f = abrir();
    buscar(f, "1105");
    ASSERT_TRUE(DatosC().TPlanCuentas.locate("CODIGO", QString("110505")));
    int vistas = 0;
    alAparecerModal([&](QWidget* w) {
        auto& s = *qobject_cast<TSaldoCta*>(w);
        ++vistas;
        EXPECT_EQ(s.Paginas->currentWidget(), s.Pagina1);
        EXPECT_EQ(s.DBCodigo->text(), "110505");
        EXPECT_EQ(s.pucid, "4");
        auto celda = [](QTableView* t, int fila, int col) { return t->model()->index(fila, col).data().toString(); };
        EXPECT_EQ(s.DBGrSucursal->model()->headerData(0, Qt::Horizontal).toString(), " PERIODO");
        EXPECT_EQ(celda(s.DBGrSucursal, 0, 0), "00 - Inicial");
        EXPECT_EQ(celda(s.DBGrSucursal, 0, 1), "1,500.00");
        EXPECT_EQ(celda(s.DBGrSucursal, 1, 1), "0.00");  // branch 2's January voucher is not here
        EXPECT_EQ(celda(s.DBGrTotal, 1, 1), "200.00");
        EXPECT_EQ(celda(s.DBGrSucursal, 12, 3), "1,500.00");
        EXPECT_EQ(celda(s.DBGrSucursal, 13, 0), "13 - Cierres");
        EXPECT_EQ(celda(s.DBGrSucursal, 13, 2), "1,500.00");
        EXPECT_EQ(celda(s.DBGrSucursal, 13, 3), "0.00");
        // the export of every branch, by period
        s.Paginas->setCurrentWidget(s.Pagina2);
        desk->chooseFile(folder.file("saldo.xls"));
        s.btnGridExcel->click();
        tecla(s.DBGrTotal, Qt::Key_Escape);
    });
    f.M01->trigger();
    EXPECT_EQ(vistas, 1);
    EXPECT_FALSE(DatosC().QSalCtaSuc.active());  // closing the viewer closes both
    auto libro = sheet::readWorkbook(folder.file("saldo.xls"));
    ASSERT_TRUE(libro);
    const QStringList filas = sheetRows(libro->worksheets(1));
    ASSERT_GE(filas.size(), 16);
    EXPECT_EQ(filas.at(0), "CUENTA: 110505    CAJA GENERAL|||");  // the title row
    EXPECT_EQ(filas.at(2), "00-Inicial|1500|0|1500");
    EXPECT_EQ(filas.at(3), "01-Enero|200|0|1700");  // every branch
    EXPECT_EQ(filas.at(15), "13-Cierres|0|1500|200");
}

namespace {
// Answers every selection list with the code of its row found by a text.
class ListaQueElige : public SelectionForms {
public:
    void mostrarSeleccion(const ListaSeleccion& lista) override
    {
        titulos << lista.titulo;
        if (lista.tabla->locate(lista.columnas.at(0).campo, elegido)) GlobalC().gexporta = elegido;
    }
    void mostrarCuentasTercero(const ListaSeleccion&) override {}
    QString elegido;
    QStringList titulos;
};
}  // namespace

TEST_F(ChartOfAccountsScreenTest, TheFieldPickersWorkOnlyWhileTheAccountIsEdited)
{
    auto lista = std::make_shared<ListaQueElige>();
    auto antes = setSelectionForms(lista);
    TPlanCuentas& f = abrir();
    buscar(f, "1105");
    data::Dataset& ds = DatosC().TPlanCuentas;
    ASSERT_TRUE(ds.locate("CODIGO", QString("110505.02")));
    f.btnListaClick();
    f.findChild<QToolButton*>("btnEdDepDBCC")->click();  // a master's picker while browsing
    EXPECT_EQ(dialogs->lastText(), "El registro debe estar en modo edición");
    f.EdDepDB->setFocus();
    tecla(f.EdDepDB, Qt::Key_Space);  // the chart list while browsing: nothing
    EXPECT_TRUE(lista->titulos.isEmpty());

    f.DBNavigator->press(NavButton::Edit);
    lista->elegido = "130505.01";
    f.EdDepDB->setFocus();
    tecla(f.EdDepDB, Qt::Key_Space);
    EXPECT_EQ(lista->titulos.value(0), "Plan de Cuentas ");
    EXPECT_EQ(f.EdDepDB->text(), "130505.01");
    EXPECT_EQ(f.lbDepDB->text(), "Clientes nacionales");
    EXPECT_EQ(QApplication::focusWidget(), f.EdDepDB);
    lista->elegido = "00";
    f.findChild<QToolButton*>("btnEdDepDBCC")->click();
    EXPECT_EQ(f.EdDepDBCC->text(), "00");
    EXPECT_EQ(f.lbDepDBCC->text(), "GENERAL");
    tecla(f.EdDepDB, Qt::Key_F11);
    EXPECT_EQ(uno("SELECT DEPDB || '/' || DEPDBCC FROM PLANCUENTASSELF WHERE PUCID = 17"), "10/1");
    EXPECT_EQ(GlobalC().gexporta, "");
    setSelectionForms(antes);
}
