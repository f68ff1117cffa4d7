// The trial-balance screen driven offscreen: its defaults and option interplay, the range
// boxes and the keys, the print-mode dialog, the layouts it previews, the spreadsheet it
// hands over and the filters it refuses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "accounting/trial_balances/screens/trial_balance_screen.h"
#include "accounting/screens/report_screen_fixture.h"
#include "core/services/settings_store.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "support/sheet_rows.h"

using namespace qor;
using namespace qor::test;

namespace {

class TrialBalanceScreenTest : public ReportScreenTest {
protected:
    TfrmRepbalcoFec& abrir(const QString& modo)
    {
        TfrmRepbalcoFec& f = Screens::get<TfrmRepbalcoFec>();
        f.vtipocomprobante = modo;
        mostrar(f);
        return f;
    }
    void imprimir(TfrmRepbalcoFec& f, int modo) { ReportScreenTest::imprimir(f.Btnimprimir, modo); }
};

}  // namespace

TEST_F(TrialBalanceScreenTest, DefaultsRangesOptionsAndKeys)
{
    TfrmRepbalcoFec& f = abrir("FECHAS");
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Balance de Comprobación entre Fechas"));
    EXPECT_EQ(f.cuentas.fin->text(), "ZZ");
    EXPECT_EQ(f.Eddigitos->text(), "16");
    EXPECT_EQ(f.Edfechaini->text(), "01/05/2024");
    EXPECT_EQ(f.Edfechafin->text(), "31/05/2024");
    EXPECT_FALSE(f.GbPeriodos->isVisible());
    EXPECT_EQ(f.Cmbperiodoini->currentText(), "MAYO");
    EXPECT_EQ(QApplication::focusWidget(), f.cuentas.ini);
    EXPECT_EQ(f.width(), 260);
    EXPECT_FALSE(f.GbFiltrar->isVisible());

    // the title of the text output is stored with its default when the screen is created
    EXPECT_EQ(SettingsStore::LeeVar("GTITUREPBALCO"), "BALANCE DE COMPROBACION");
    EXPECT_EQ(f.gtiturepbalco, "BALANCE DE COMPROBACION");
    // an unchecked "Con Terceros" leads to "Imprimir" while the screen is narrow
    tecla(f.terceros.check, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Btnimprimir);

    f.btnFiltros->click();  // ">>": the advanced filters, focus on their first box
    EXPECT_EQ(f.width(), 501);
    EXPECT_EQ(f.btnFiltros->text(), "<<");
    EXPECT_EQ(QApplication::focusWidget(), f.sucursales.check);
    tecla(f.terceros.check, Qt::Key_Return);  // and to "Sucursales" while it is wide
    EXPECT_EQ(QApplication::focusWidget(), f.sucursales.check);
    f.terceros.check->click();  // checked: its range
    tecla(f.terceros.check, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.terceros.ini);
    f.terceros.check->click();

    // a range box: checking enables, leaving the first edit copies it, unchecking resets
    EXPECT_FALSE(f.sucursales.ini->isEnabled());
    f.sucursales.check->click();
    EXPECT_EQ(QApplication::focusWidget(), f.sucursales.ini);
    escribir("02");
    tecla(f.sucursales.ini, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.sucursales.fin);
    EXPECT_EQ(f.sucursales.fin->text(), "02");
    f.sucursales.check->click();
    EXPECT_EQ(f.sucursales.ini->text(), "");
    EXPECT_EQ(f.sucursales.fin->text(), "ZZ");
    // Return skips the disabled edits of an unchecked range
    tecla(f.sucursales.check, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.areas.check);

    // the detail by cost centre needs the centre range; the three kinds exclude each other
    EXPECT_FALSE(f.chkCentros->isEnabled());
    f.centros.check->click();
    EXPECT_TRUE(f.chkCentros->isEnabled());
    f.chkCentros->click();
    f.terceros.check->click();
    EXPECT_FALSE(f.chkCentros->isChecked());
    f.Chksaldosdif->click();
    EXPECT_FALSE(f.terceros.check->isChecked());
    f.centros.check->click();
    EXPECT_FALSE(f.chkCentros->isEnabled());

    f.close();  // kept with its filters for the next opening
    f.Eddigitos->setText("4");
    abrir("PERIODOS");
    EXPECT_EQ(f.Eddigitos->text(), "4");
    EXPECT_TRUE(f.GbPeriodos->isVisible());
    EXPECT_FALSE(f.Edfechaini->isVisible());
}

TEST_F(TrialBalanceScreenTest, PrintsTheLayoutChosenInThePrintModeDialog)
{
    TfrmRepbalcoFec& f = abrir("PERIODOS");
    f.Cmbperiodoini->setCurrentIndex(1);
    f.Cmbperiodofinal->setCurrentIndex(3);
    imprimir(f, 1);
    ASSERT_EQ(renderer->outputs().size(), 1u);
    EXPECT_EQ(renderer->outputs().back().report.title, "Balance de comprobacion - RepC_balcografFec.fr3");
    const QString todo = textos().join('\n');
    EXPECT_TRUE(todo.contains("ENERO - MARZO DE 2024")) << todo.toStdString();
    EXPECT_TRUE(todo.contains("BALANCE DE COMPROBACION"));
    EXPECT_TRUE(todo.contains("CAJA GENERAL"));
    EXPECT_TRUE(todo.contains("1,080.00"));  // the totals of the auxiliary rows
    EXPECT_FALSE(f.vsentenciatxt.isEmpty());

    imprimir(f, 2);  // the character printer: the print source, handed to the print program
    EXPECT_EQ(renderer->outputs().size(), 1u);
    QFile fuente(folder.path() + "/FteRep.txt");
    ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(fuente.readAll());
    EXPECT_TRUE(texto.contains("4,53,'BALANCE DE COMPROBACION'"));
    EXPECT_TRUE(texto.contains("'CAJA GENERAL'"));
    EXPECT_TRUE(texto.contains("48,'TOTALES'"));
    EXPECT_TRUE(dialogs->lastText().contains("TOLPEX"));  // none in the program folder
    imprimir(f, 0);
    EXPECT_EQ(renderer->outputs().size(), 1u);

    f.terceros.check->click();  // the detail by third party takes the second layout
    f.cuentas.ini->setText("1305");
    f.cuentas.fin->setText("1305.01");
    imprimir(f, 1);
    ASSERT_EQ(renderer->outputs().size(), 2u);
    EXPECT_TRUE(textos().join('\n').contains("CLIENTE UNO"));

    paths::setProgramFolder(folder.path());  // no layout anywhere
    imprimir(f, 1);
    EXPECT_EQ(dialogs->lastText(), "No se encuentra el Archivo RepC_balcografFecTer.fr3");
    EXPECT_EQ(renderer->outputs().size(), 2u);
}

TEST_F(TrialBalanceScreenTest, TheSpreadsheetButtonHandsOverTheWorkbook)
{
    TfrmRepbalcoFec& f = abrir("FECHAS");
    f.Edfechaini->setText("01/01/2024");
    f.Edfechafin->setText("31/03/2024");
    f.BtnGridExcel1->click();
    ASSERT_EQ(desk->opened().size(), 1u);
    auto libro = sheet::readWorkbook(desk->opened()[0]);
    const QStringList filas = sheetRows(libro->worksheets(1));
    EXPECT_EQ(filas[4].section('|', 0, 0), "PERIODO: FECHA INICIAL 01/01/2024 -  FECHA FINAL 31/03/2024");
    EXPECT_TRUE(filas.contains("1105.01|CAJA GENERAL|1000|D|70|10|1060|D"));
    EXPECT_EQ(filas.last(), "|TOTALES |0||1080|1080|0|");
}

TEST_F(TrialBalanceScreenTest, RefusedFiltersPrintNothing)
{
    TfrmRepbalcoFec& f = abrir("FECHAS");
    f.Eddigitos->setText("x");
    f.Btnimprimir->click();
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("'x' no es un valor entero válido"));
    EXPECT_EQ(QApplication::focusWidget(), f.Eddigitos);
    f.Eddigitos->setText("16");

    f.Edfechaini->clear();
    f.Btnimprimir->click();
    EXPECT_EQ(dialogs->lastText(), " Debe Digitar la Fecha Inicial ");
    f.Edfechaini->setText("31/02/2024");
    f.Btnimprimir->click();
    EXPECT_EQ(QApplication::focusWidget(), f.Edfechaini);
    f.Edfechaini->setText("01/02/2024");

    f.terceros.check->click();  // third parties with no range of accounts or third parties
    f.Btnimprimir->click();
    EXPECT_EQ(dialogs->lastText(), "Debe Filtrar un Rango de Cuentas o Terceros");
    EXPECT_EQ(QApplication::focusWidget(), f.cuentas.ini);
    f.terceros.check->click();

    GlobalC().gperiodo = "13";  // date mode in the closing period: No prints nothing
    dialogs->answerNo();
    f.Btnimprimir->click();
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("Se Encuentra en Periodo 13 Solo se imprimirá el movimiento de este periodo"));
    EXPECT_TRUE(renderer->outputs().empty());
    EXPECT_TRUE(desk->opened().empty());
}
