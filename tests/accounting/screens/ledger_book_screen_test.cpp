// The ledger-and-balances screen driven offscreen: the layout with its totals and the rows
// of the chosen level, the detail form, the text mode refused and the spreadsheet.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "accounting/screens/report_screen_fixture.h"
#include "accounting/trial_balances/screens/ledger_book_screen.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "support/sheet_rows.h"

using namespace qor;
using namespace qor::test;

namespace {

class LedgerBookScreenTest : public ReportScreenTest {
protected:
    TfrmRepmaybal& abrir()
    {
        TfrmRepmaybal& f = Screens::get<TfrmRepmaybal>();
        mostrar(f);
        f.Cmbperiodoini->setCurrentIndex(3);
        return f;
    }
};

}  // namespace

TEST_F(LedgerBookScreenTest, PrintsTheLevelChosenWithTotalsOfEveryAuxiliary)
{
    TfrmRepmaybal& f = abrir();
    EXPECT_EQ(f.cmbdigitos->currentText(), "4");
    EXPECT_EQ(f.cuentas.fin->text(), "ZZ");
    f.chkSinCueMay->setChecked(true);
    imprimir(f.Btnimprimir, 1);
    ASSERT_EQ(renderer->outputs().size(), 1u);
    EXPECT_EQ(renderer->outputs().back().report.title, "Mayor y Balance.RepC_maybal.fr3");
    const QString todo = textos().join('\n');
    EXPECT_TRUE(todo.contains("MARZO DE 2024"));
    EXPECT_TRUE(todo.contains("Sucursal: TODAS"));
    EXPECT_TRUE(todo.contains("1105"));
    EXPECT_FALSE(textos().contains("11"));                  // only 4-character codes print
    EXPECT_EQ(textos().count("380.00"), 2) << todo.toStdString();  // the totals: every auxiliary, whatever prints
    EXPECT_TRUE(todo.contains("EMPRESA DE PRUEBA"));

    f.Chkliboficial->setChecked(true);  // the official book leaves the company block out
    f.chkDetallesS->setChecked(true);
    imprimir(f.Btnimprimir, 1);
    EXPECT_EQ(renderer->outputs().back().report.title, "Mayor y Balance.RepC_maybalDe.fr3");
    EXPECT_FALSE(textos().join('\n').contains("EMPRESA DE PRUEBA"));

    imprimir(f.Btnimprimir, 2);
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("Informe en Modo Texto con Detalle Debito/Crédito en Saldos NO disponible"));
    EXPECT_EQ(renderer->outputs().size(), 2u);
}

TEST_F(LedgerBookScreenTest, TheSpreadsheetButton)
{
    TfrmRepmaybal& f = abrir();
    f.sucursales.check->click();
    f.sucursales.ini->setText("01");
    f.sucursales.fin->setText("01");
    f.BtnGridExcel1->click();
    ASSERT_EQ(desk->opened().size(), 1u);
    auto libro = sheet::readWorkbook(desk->opened()[0]);
    const QStringList filas = sheetRows(libro->worksheets(1));
    EXPECT_EQ(filas[4].section('|', 3, 3), "SUCURSAL: PRINCIPAL");  // both codes equal: the branch's name
    EXPECT_EQ(filas[7], "1|ACTIVO|1300|380|80|1600|D");
    EXPECT_TRUE(renderer->outputs().empty());
}
