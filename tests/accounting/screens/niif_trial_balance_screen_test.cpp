// The NIIF trial-balance screen driven offscreen: the kind each menu entry sets, the
// relabelled columns of the adjustments balance, the NIIF sheet, and the refusals.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>
#include <QLineEdit>

#include "accounting/screens/report_screen_fixture.h"
#include "accounting/trial_balances/screens/niif_trial_balance_screen.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "support/sheet_rows.h"

using namespace qor;
using namespace qor::test;

namespace {

class NiifTrialBalanceScreenTest : public ReportScreenTest {
protected:
    TRepbalcoFecNIIF& abrir(const QString& modo, const QString& titulo)
    {
        TRepbalcoFecNIIF& f = Screens::get<TRepbalcoFecNIIF>();
        f.vtipocomprobante = modo;
        f.vtitulo = titulo;
        mostrar(f);
        return f;
    }
};

}  // namespace

TEST_F(NiifTrialBalanceScreenTest, AdjustmentsBalancePrintsItsOwnColumnTitles)
{
    TRepbalcoFecNIIF& f = abrir("FECHAS", "Balance de Ajustes entre Fechas NIIF");
    EXPECT_EQ(f.windowTitle(), "Balance de Ajustes entre Fechas NIIF");
    EXPECT_FALSE(f.Edfechaini->isEnabled());
    EXPECT_EQ(f.Edfechaini->text(), "01/01/2024");
    imprimir(f.Btnimprimir, 1);
    ASSERT_EQ(renderer->outputs().size(), 1u);
    EXPECT_EQ(renderer->outputs().back().report.title, "Balance de Ajustes entre Fechas NIIF - RepC_balcografFecNIIF.fr3");
    const QStringList t = textos();
    EXPECT_TRUE(t.contains("Total Local"));
    EXPECT_TRUE(t.contains("Debito NIIF"));
    EXPECT_TRUE(t.contains("BALANCE DE AJUSTES ENTRE FECHAS NIIF"));

    f.BtnGridExcel1->click();  // the NIIF sheet: concept columns, totals of the auxiliaries
    ASSERT_EQ(desk->opened().size(), 1u);
    const QStringList filas = sheetRows(sheet::readWorkbook(desk->opened()[0])->worksheets(1));
    EXPECT_EQ(filas[6], "CUENTA|NOMBRE|CONCEPTO NIIF|NOMBRE NIIF|SALDO ANTERIOR||DEBITO|CREDITO|TOTAL|");
    EXPECT_EQ(filas.last(), "|||TOTALES|0||0|0|0|");
}

TEST_F(NiifTrialBalanceScreenTest, TheAdvancedButtonWalksThreeWidths)
{
    TRepbalcoFecNIIF& f = abrir("FECHAS", QString::fromUtf8("Balance de Comprobación NIIF"));
    EXPECT_EQ(f.width(), 260);
    const QStringList pasos{"501|>>|1|0", "742|<<|1|1", "501|<<|1|0", "260|>>|0|0"};
    for (const QString& esperado : pasos) {
        f.btnFiltros->click();
        EXPECT_EQ(QStringLiteral("%1|%2|%3|%4")
                      .arg(f.width())
                      .arg(f.btnFiltros->text())
                      .arg(f.GbFiltrar->isVisible())
                      .arg(f.GbOpciones->isVisible()),
                  esperado);
    }
    // from an unchecked "Con Terceros" to "Sucursales" only while the button reads "<<"
    f.btnFiltros->click();
    tecla(f.terceros.check, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Btnimprimir);
    f.btnFiltros->click();
    tecla(f.terceros.check, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.sucursales.check);
}

TEST_F(NiifTrialBalanceScreenTest, RefusalsPrintNothing)
{
    TRepbalcoFecNIIF& f = abrir("FECHAS", "Balance de Apertura NIIF");  // working period "05"
    f.Btnimprimir->click();
    EXPECT_EQ(dialogs->lastText(), "Debe Ubicarse en el Periodo Inicial o Diciembre");

    abrir("PERIODOS", QString::fromUtf8("Balance de Comprobación NIIF"));
    f.cuentas.ini->setText("9999");
    f.cuentas.fin->setText("9999");
    f.Btnimprimir->click();
    EXPECT_EQ(dialogs->lastText(), "No se encontraron datos para el reporte con los filtros aplicados.");

    abrir("FECHAS", QString::fromUtf8("Balance de Comprobación NIIF"));
    f.Edfechafin->setText("31/13/2024");
    f.Btnimprimir->click();
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("Formato de fecha inválido"));
    EXPECT_TRUE(renderer->outputs().empty());
}
