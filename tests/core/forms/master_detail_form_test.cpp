// The document base form driven through its widgets: a small voucher screen declared on
// it over MOVI and its lines DEMOVI (the real screen belongs to the accounting screens),
// its list and document views, the keys of the header and of the lines, the lines that
// need a header, multiple selection, the search help and the export with the lines.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/master_detail_form.h"
#include "core/forms/screen_registry.h"
#include "core/forms/search_help_dialog.h"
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

class TComprobantesPrueba : public TfrmMaestraMD {
public:
    TComprobantesPrueba()
    {
        setWindowTitle(QStringLiteral("Comprobantes"));
        EdObs = new ui::DBEdit(pnFicha);
        agregarCampo(QStringLiteral("Observación"), EdObs);
        EdValor = new ui::DBEdit(pnFichaDe);
        EdValor->setObjectName(QStringLiteral("EdValor"));
        agregarCampoDe(QStringLiteral("Valor"), EdValor);
        IBCDeMovi.setMasterByParams(IBCMovi, {"MOVID"});
        IBCDeMovi.onNewRecord = [this](data::Dataset& d) {
            d.field("MOVID").setValue(IBCMovi.field("MOVID").value());
            d.field("TIPOCD").setValue("D");
        };
        declarar({.dataset = &IBCMovi,
                  .campoClave = "NUMERO",
                  .etiquetaClave = "Número",
                  .consultaBase = "SELECT * FROM MOVI",
                  .busquedas = {{"Número", "NUMERO"}, {"Observación", "OBS"}},
                  .columnas = {{"NUMERO", "Número"}, {"FECHA", "Fecha"}, {"OBS", "Observación"}}});
        declararDetalle({.dataset = &IBCDeMovi,
                         .campoClave = "NCONCEP",
                         .etiquetaClave = "Concepto",
                         .busquedas = {{"Concepto", "NCONCEP"}},
                         .columnas = {{"NCONCEP", "Concepto"}, {"VALORTRA", "Valor"}}});
        EdObs->setField(&IBCMovi, "OBS");
        EdValor->setField(&IBCDeMovi, "VALORTRA");
        DBGrid = DBGdDatos;
        DBGridDe = DBGdDatosDe;
    }

    data::QueryDataset IBCMovi{DatosCAux().IBCBDActual, QString(), QStringLiteral("IBCMovi")};
    data::QueryDataset IBCDeMovi{DatosCAux().IBCBDActual,
                                 QStringLiteral("SELECT * FROM DEMOVI WHERE MOVID = :MOVID ORDER BY DMVID"),
                                 QStringLiteral("IBCDeMovi")};
    ui::DBEdit* EdObs;
    ui::DBEdit* EdValor;
};

class MasterDetailFormTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, OBS, SUCID) VALUES (1, '1', '2024-03-15 10:30', 'PRIMERO', 1);
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, OBS, SUCID) VALUES (2, '2', '2024-03-16', 'SEGUNDO', 1);
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, OBS, SUCID) VALUES (3, '3', '2024-03-17', 'TERCERO', 1);
            INSERT INTO DEMOVI (DMVID, MOVID, NCONCEP, TIPOCD, VALORTRA) VALUES (1, 1, 'CAJA', 'D', 100);
            INSERT INTO DEMOVI (DMVID, MOVID, NCONCEP, TIPOCD, VALORTRA) VALUES (2, 1, 'BANCO', 'C', 50);
            INSERT INTO DEMOVI (DMVID, MOVID, NCONCEP, TIPOCD, VALORTRA) VALUES (3, 2, 'VENTAS', 'D', 7);
            INSERT INTO DEMOVI (DMVID, MOVID, NCONCEP, TIPOCD, VALORTRA) VALUES (4, 2, 'IVA', 'C', 1.5);
            INSERT INTO DEMOVI (DMVID, MOVID, NCONCEP, TIPOCD, VALORTRA) VALUES (5, 3, 'NOMINA', 'D', 9);
            INSERT INTO DEMOVI (DMVID, MOVID, NCONCEP, TIPOCD, VALORTRA) VALUES (6, 3, 'SALUD', 'C', 3);
            SET GENERATOR MOVID_GEN TO 100;
            SET GENERATOR DMVID_GEN TO 100;
        )");
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.gnomusuario = "ANA";
        SettingsStore::GrabaVar("GAYUDABUSCARANA", "N");  // the search help was seen already
    }
    void TearDown() override { Screens::clear(); }

    TComprobantesPrueba& abrir()
    {
        TComprobantesPrueba& f = Screens::showDocument<TComprobantesPrueba>();
        mostrar(f);
        return f;
    }
    static QString lineas(data::Dataset& ds)
    {
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("NCONCEP").asString();
        ds.first();
        return l.join(',');
    }
};

}  // namespace

TEST_F(MasterDetailFormTest, HeaderAndLinesEachKeepTheirOwnKeys)
{
    TComprobantesPrueba& f = abrir();
    EXPECT_TRUE(f.isMaximized());
    EXPECT_FALSE(f.isModal());
    EXPECT_TRUE(f.modoLista());
    EXPECT_TRUE(f.paginas->isHidden());
    tecla(f.DBGdDatos, Qt::Key_Escape);  // a document screen does not close on Escape
    tecla(f.DBGdDatos, Qt::Key_Tab);     // nor answers a picker
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(GlobalC().gexporta, "");
    tecla(f.DBGdDatos, Qt::Key_F4);  // F4 alternates the two periods
    EXPECT_EQ(f.cboxPeriodo->currentText(), "Periodo Actual");
    tecla(f.DBGdDatos, Qt::Key_F4);
    EXPECT_EQ(f.cboxPeriodo->currentText(), "Todos los Periodos");

    tecla(f.DBGdDatos, Qt::Key_Return);  // the document of the current header
    EXPECT_FALSE(f.modoLista());
    EXPECT_FALSE(f.paginas->isHidden());
    EXPECT_EQ(f.EdCampo1->text(), "1");
    EXPECT_EQ(lineas(f.IBCDeMovi), "CAJA,BANCO");
    tecla(f.EdBuscar, Qt::Key_Right);
    EXPECT_EQ(f.EdCampo1->text(), "2");
    EXPECT_EQ(lineas(f.IBCDeMovi), "VENTAS,IVA");

    // in the lines F9 edits the line, not the header; the header bar waits meanwhile
    f.DBGdDatosDe->setFocus();
    QApplication::processEvents();
    tecla(f.DBGdDatosDe, Qt::Key_F9);
    EXPECT_EQ(f.IBCDeMovi.state(), DatasetState::Edit);
    EXPECT_EQ(f.IBCMovi.state(), DatasetState::Browse);
    EXPECT_FALSE(f.PnBarra->isEnabled());
    EXPECT_FALSE(f.lineasEnGrilla());
    EXPECT_EQ(QApplication::focusWidget(), f.EdCampo1De);
    tecla(f.EdCampo1De, Qt::Key_Escape);  // Escape in a line field cancels the line
    EXPECT_EQ(f.IBCDeMovi.state(), DatasetState::Browse);
    EXPECT_TRUE(f.PnBarra->isEnabled());
    EXPECT_EQ(f.tagDe(), 0);
    tecla(f.EdBuscarDe, Qt::Key_Escape);  // an empty line search box: back to the line grid
    EXPECT_TRUE(f.lineasEnGrilla());

    int siguientes = 0;
    QObject::connect(f.btnSigBusqueda, &QToolButton::clicked, [&] { ++siguientes; });
    tecla(f.DBGdDatosDe, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(siguientes, 1);
    tecla(f.DBGdDatosDe, Qt::Key_I, Qt::NoModifier, "i");  // typing starts a line search
    EXPECT_EQ(f.EdBuscarDe->text(), "I");
    tecla(f.EdBuscarDe, Qt::Key_Escape);
    tecla(f.DBGdDatosDe, Qt::Key_Escape);  // from the lines back to the header's search box
    EXPECT_EQ(QApplication::focusWidget(), f.EdBuscar);
    tecla(f.EdBuscar, Qt::Key_Escape);
    EXPECT_TRUE(f.modoLista());
    EXPECT_TRUE(f.paginas->isHidden());
}

TEST_F(MasterDetailFormTest, LinesWaitForTheirHeader)
{
    TComprobantesPrueba& f = abrir();
    tecla(f.DBGdDatos, Qt::Key_Insert);
    EXPECT_FALSE(f.modoLista());
    EXPECT_EQ(f.IBCMovi.state(), DatasetState::Insert);
    EXPECT_FALSE(f.paginas->isEnabled());
    EXPECT_FALSE(f.btnGridExcel->isEnabled());
    for (NavButton b : {NavButton::Insert, NavButton::First}) {
        dialogs->clear();
        f.DBNavigatorDe->press(b);
        EXPECT_EQ(dialogs->lastText(), "Debe Insertar primero el encabezado del documento");
    }
    EXPECT_EQ(f.IBCDeMovi.state(), DatasetState::Browse);

    EXPECT_EQ(f.IBCMovi.state(), DatasetState::Insert);
    EXPECT_EQ(QApplication::focusWidget(), f.EdCampo1);
    escribir("7");
    tecla(f.EdCampo1, Qt::Key_F11);
    EXPECT_EQ(f.IBCMovi.state(), DatasetState::Browse);
    EXPECT_TRUE(f.paginas->isEnabled());
    const QString movid = scalar(DatosCAux().IBCBDActual, "SELECT MOVID FROM MOVI WHERE NUMERO = '7'");
    ASSERT_FALSE(movid.isEmpty());

    f.DBGdDatosDe->setFocus();
    QApplication::processEvents();
    tecla(f.DBGdDatosDe, Qt::Key_Insert);  // a fresh line in the line record view
    EXPECT_EQ(f.IBCDeMovi.state(), DatasetState::Insert);
    EXPECT_FALSE(f.lineasEnGrilla());
    EXPECT_FALSE(f.pnOpciones->isEnabled());
    escribir("CAJA");
    tecla(f.EdCampo1De, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.EdValor);
    escribir("250");
    tecla(f.EdValor, Qt::Key_Return);  // the last field saves the line
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT NCONCEP || '=' || CAST(VALORTRA AS INTEGER) FROM DEMOVI WHERE MOVID = " + movid),
              "CAJA=250");
    EXPECT_TRUE(f.pnOpciones->isEnabled());
    EXPECT_TRUE(f.PnBarra->isEnabled());
    EXPECT_EQ(f.tagDe(), 0);
}

TEST_F(MasterDetailFormTest, ReadOnlyLinesAndSeveralHeadersChosen)
{
    TComprobantesPrueba& f = abrir();
    f.NavegarDe(false);
    for (NavButton b : {NavButton::First, NavButton::Prior, NavButton::Next, NavButton::Last, NavButton::Refresh})
        EXPECT_TRUE(f.DBNavigatorDe->isButtonVisible(b));
    for (NavButton b : {NavButton::Insert, NavButton::Delete, NavButton::Edit, NavButton::Post, NavButton::Cancel})
        EXPECT_FALSE(f.DBNavigatorDe->isButtonVisible(b));
    f.NavegarDe(true);
    EXPECT_TRUE(f.DBNavigatorDe->isButtonVisible(NavButton::Insert));

    f.SetEnableMultiSelect(true);
    EXPECT_TRUE(f.EnableMultiSelect());
    f.IBCMovi.moveTo(1);
    f.DBGdDatos->clearSelection();
    std::vector<data::Bookmark> marcadas = f.GetSelectedRows();  // none ticked: the current one
    ASSERT_EQ(marcadas.size(), 1u);
    f.IBCMovi.first();
    ASSERT_TRUE(f.IBCMovi.gotoBookmark(marcadas[0]));
    EXPECT_EQ(f.IBCMovi.field("NUMERO").asString(), "2");
    f.DBGdDatos->selectRow(2);
    marcadas = f.GetSelectedRows();
    ASSERT_EQ(marcadas.size(), 2u);
    ASSERT_TRUE(f.IBCMovi.gotoBookmark(marcadas[1]));
    EXPECT_EQ(f.IBCMovi.field("NUMERO").asString(), "3");
    f.SetClearCurrentSelectRow();
    EXPECT_EQ(f.GetSelectedRows().size(), 1u);
}

TEST_F(MasterDetailFormTest, TheSearchHelpShowsUntilTheUserSaysNoMore)
{
    SettingsStore::GrabaVar("GAYUDABUSCARANA", "");
    int vistas = 0;
    alAparecerModal([&](QWidget* w) {
        auto* ayuda = qobject_cast<TAyudaBuscar*>(w);
        ASSERT_NE(ayuda, nullptr);
        ++vistas;
        ayuda->chkNoMostrar->setChecked(true);
        ayuda->btnAceptar->click();
    });
    TComprobantesPrueba& f = abrir();
    for (int i = 0; i < 50 && vistas == 0; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(SettingsStore::LeeVar("GAYUDABUSCARANA"), "N");
    f.close();
    abrir();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MasterDetailFormTest, ExportWithTheLinesOfEachDocument)
{
    auto desk = std::make_shared<ui::HeadlessDesktopService>();
    ui::ScopedDesktopService deskScope{desk};
    SettingsStore::GrabaVar("GRUTAUSUANA", folder.path());
    TComprobantesPrueba& f = abrir();
    f.IBCMovi.moveTo(1);

    dialogs->answerYes();  // "Exportar los Respectivos Detalles"
    f.btnGridExcel->click();
    ASSERT_EQ(desk->opened().size(), 1u);
    auto libro = sheet::readWorkbook(desk->opened()[0]);
    const sheet::Worksheet& hoja = libro->worksheets(1);
    const QStringList filas = sheetRows(hoja);
    ASSERT_EQ(filas.size(), 19);
    EXPECT_EQ(filas.mid(0, 8),
              QStringList({QString::fromUtf8("NÚMERO|FECHA|OBSERVACIÓN"), filas[1], "|CONCEPTO|VALOR", "|CAJA|100",
                           "|BANCO|50", "||", "||", QString::fromUtf8("NÚMERO|FECHA|OBSERVACIÓN")}));
    EXPECT_TRUE(filas[1].startsWith("1|") && filas[1].endsWith("|PRIMERO"));
    EXPECT_EQ(hoja.value({2, 2}).type(), db::Value::Type::Text);  // a date-time goes as text
    EXPECT_EQ(filas[18], "|SALUD|3");
    EXPECT_EQ(f.IBCMovi.recNo(), 1);  // back on the header it stood on
    EXPECT_TRUE(f.modoLista());

    SettingsStore::GrabaVar("GSINEXCEL", "S");  // the file: the same blocks, all from the first column
    desk->chooseFile(folder.file("comprobantes.xls"));
    dialogs->answerYes();
    f.btnGridExcel->click();
    const QStringList archivo = sheetRows(sheet::readWorkbook(folder.file("comprobantes.xls"))->worksheets(1));
    ASSERT_EQ(archivo.size(), 19);
    EXPECT_EQ(archivo.mid(2, 6), QStringList({"CONCEPTO|VALOR|", "CAJA|100|", "BANCO|50|", "||", "||",
                                              QString::fromUtf8("NÚMERO|FECHA|OBSERVACIÓN")}));

    desk->chooseFile(folder.file("solo.xls"));
    dialogs->answerNo();
    f.btnGridExcel->click();
    EXPECT_EQ(sheetRows(sheet::readWorkbook(folder.file("solo.xls"))->worksheets(1)).size(), 4);
    EXPECT_FALSE(dialogs->pendingAnswers());
}
