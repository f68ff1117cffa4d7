// The tab "Datos Cartera" of the screen of third parties driven offscreen: the coded lists'
// positions, the prompt-payment filter, the guarantors' picker, the territorial type of a
// new record and the Enter chain to the marketing tab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "parties/screens/third_party_tab_fixture.h"
#include "platform/widgets/db_navigator.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

// Keeps the NITs each selection list showed, choosing nothing.
class ListasVistas : public SelectionForms {
public:
    void mostrarSeleccion(const ListaSeleccion& l) override
    {
        titulo = l.titulo;
        nits.clear();
        for (l.tabla->first(); !l.tabla->eof(); l.tabla->next()) nits << l.tabla->field("NIT").asString().trimmed();
    }
    void mostrarCuentasTercero(const ListaSeleccion&) override {}
    QString titulo;
    QStringList nits;
};

class ThirdPartyReceivablesTabTest : public ThirdPartyTabTest {
protected:
    void SetUp() override
    {
        abrirBase(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, FIADOR) VALUES (10, '10', '8001', 'ANA', 'N');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, FIADOR) VALUES (20, '20', '8002', 'LUIS', 'S');
        )");
    }
    TTerceros& editar()
    {
        TTerceros& f = abrir();
        f.PgTerceros->setCurrentIndex(TTerceros::DatosCartera);
        f.DBNavigator->press(NavButton::Edit);
        EXPECT_EQ(ds.state(), DatasetState::Edit);
        return f;
    }
    // Types the text into the list and leaves it.
    static void escribirYDejar(TTerceros& f, const char* lista, const QString& texto)
    {
        auto* c = de<QComboBox>(f, lista);
        c->setFocus();
        c->setEditText(texto);
        de<QLineEdit>(f, "DBMaxCrCom")->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(ThirdPartyReceivablesTabTest, EachCodedListWritesItsPositionAsItsPartSays)
{
    TTerceros& f = editar();
    ds.field("TIPOCONTRATO").setValue(2);
    escribirYDejar(f, "CmbDeudores", "NADA");
    EXPECT_EQ(ds.field("CONCDEUDO").asInteger(), -1);
    escribirYDejar(f, "CmbDeudores", "SOAT y ARL");
    EXPECT_EQ(ds.field("CONCDEUDO").asInteger(), 5);
    escribirYDejar(f, "cmbTipoContrato", "NADA");
    EXPECT_EQ(ds.field("TIPOCONTRATO").asInteger(), 2);
    escribirYDejar(f, "cmbSectorEco", "NADA");
    EXPECT_EQ(ds.field("SECTORECO").asInteger(), -1);
    auto* ingreso = de<QComboBox>(f, "cmbNivelIngreso");
    ingreso->setCurrentIndex(12);
    emit ingreso->activated(12);
    EXPECT_EQ(ds.field("NIVELINGRESO").asString().trimmed(), "12");
    de<QComboBox>(f, "cmbNivelEscolaridad")->setCurrentIndex(9);
    EXPECT_EQ(de<QComboBox>(f, "cmbNivelEscolaridad")->currentText(), "Postdoctorado");
    EXPECT_EQ(ds.field("NIVELESCOLAR").asString(), "9");
    escribirYDejar(f, "CmbTipEnti", "Distrito");
    EXPECT_EQ(ds.field("ETERRITORIAL").asString().trimmed(), "DI");
    f.DBNavigator->press(NavButton::Cancel);
    f.DBNavigator->press(NavButton::Insert);
    EXPECT_EQ(de<QComboBox>(f, "CmbTipEnti")->currentText(), "NIT");
    EXPECT_EQ(de<QComboBox>(f, "CmbDeudores")->currentIndex(), -1);
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyReceivablesTabTest, PromptPaymentFieldsTakeDigitsAndOnePoint)
{
    SettingsStore::GrabaVar("GMANPRONPAGO", "S");
    TTerceros& f = editar();
    auto* porc = de<QLineEdit>(f, "EdPorcPP1");
    ASSERT_TRUE(porc->isEnabled());
    porc->setFocus();
    escribir("12.5.a-");
    EXPECT_EQ(porc->text(), "12.5");
    tecla(porc, Qt::Key_Backspace);
    EXPECT_EQ(porc->text(), "12.");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyReceivablesTabTest, TheGuarantorsPickerListsOnlyGuarantors)
{
    auto listas = std::make_shared<ListasVistas>();
    const auto antes = setSelectionForms(listas);
    TTerceros& f = editar();
    de<QToolButton>(f, "btnfiador1")->click();
    EXPECT_EQ(listas->titulo, " Fiadores ");
    EXPECT_EQ(listas->nits, QStringList{"20"});
    de<QToolButton>(f, "btncobrador")->click();
    EXPECT_TRUE(listas->nits.contains("10") && listas->nits.contains("20"));
    f.DBNavigator->press(NavButton::Cancel);
    setSelectionForms(antes);
}

TEST_F(ThirdPartyReceivablesTabTest, TheLastFieldGoesToMarketingWhenInternetAndTransportAreHidden)
{
    TTerceros& f = editar();
    f.PgTerceros->setTabVisible(TTerceros::Internet, false);
    f.PgTerceros->setTabVisible(TTerceros::Transporte, false);
    tecla(de<QLineEdit>(f, "DBEActivos"), Qt::Key_Return);
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::Mercadeo);
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyReceivablesTabTest, MoneyBoxesDropTheThousandsSeparatorsWhileFocused)
{
    db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE TERCEROS SET MAXCREDCXC = 1234567.5, TACTIVOS = 25000 WHERE TERID = 10;");
    TTerceros& f = editar();
    auto* ventas = de<QLineEdit>(f, "DBMaxCrVen");
    auto* activos = de<QLineEdit>(f, "DBEActivos");
    auto* compras = de<QLineEdit>(f, "DBMaxCrCom");
    ventas->setFocus();
    EXPECT_EQ(ventas->text(), "1234567.50");
    activos->setFocus();
    EXPECT_EQ(ventas->text(), "1,234,567.50");
    EXPECT_EQ(activos->text(), "25000.00");
    EXPECT_EQ(ds.field("MAXCREDCXC").displayText(), "1,234,567.50");

    // a value typed is written first, then shown with its separators
    compras->setFocus();
    compras->selectAll();
    escribir("2500000");
    de<QLineEdit>(f, "DBEPasivos")->setFocus();
    EXPECT_DOUBLE_EQ(ds.field("MAXCREDCXP").asFloat(), 2500000);
    EXPECT_EQ(compras->text(), "2,500,000.00");
    EXPECT_EQ(activos->text(), "25,000.00");
    f.DBNavigator->press(NavButton::Cancel);
}
