// The tabs "Internet", "Transporte", "Mercadeo" and "SARLAFT" of the screen of third
// parties driven offscreen: their Enter chains, Space while browsing, the portal city of
// issue, and what the SARLAFT tab stores or refuses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "invoicing/api/global_f.h"
#include "parties/screens/third_party_tab_fixture.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

// Chooses the code given in every selection list.
class EligeCodigo : public SelectionForms {
public:
    explicit EligeCodigo(QString c) : codigo(std::move(c)) {}
    void mostrarSeleccion(const ListaSeleccion&) override
    {
        ++vistas;
        GlobalC().gexporta = codigo;
    }
    void mostrarCuentasTercero(const ListaSeleccion&) override {}
    QString codigo;
    int vistas = 0;
};

class ThirdPartyTransportSarlaftTest : public ThirdPartyTabTest {
protected:
    void SetUp() override
    {
        abrirBase(R"(
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, EMAIL, CIUDANEID, CLIENTE, RESPONSABILIDADES)
                VALUES (10, '10', '8001', 'ANA', 'A@X.CO', 7, 'S', 'R-99-PN');
            INSERT INTO SMERCADO (SMERID, CODIGO, NOMBRE) VALUES (1, 'S1', 'MINORISTA');
        )");
    }
    void TearDown() override
    {
        GlobalC().gtoken.clear();
        GlobalC().QCiudane.clear();
        ThirdPartyTabTest::TearDown();
    }
    TTerceros& editar()
    {
        TTerceros& f = abrir();
        f.DBNavigator->press(NavButton::Edit);
        EXPECT_EQ(ds.state(), DatasetState::Edit);
        return f;
    }
    QString uno(const QString& consulta) { return scalar(DatosCAux().IBCBDActual, consulta); }
    // The zone and classification every save asks for.
    static void completarGenerales(TTerceros& f)
    {
        for (const char* c : {"EdZona1", "EdClasificacion"}) de<QLineEdit>(f, c)->setText("00");
    }
};

}  // namespace

TEST_F(ThirdPartyTransportSarlaftTest, EnterChainsOfTheInternetAndMarketingTabs)
{
    TTerceros& f = editar();
    f.PgTerceros->setTabVisible(TTerceros::Internet, true);
    f.PgTerceros->setTabVisible(TTerceros::Transporte, false);
    f.PgTerceros->setCurrentIndex(TTerceros::Internet);
    tecla(de<QLineEdit>(f, "edantena"), Qt::Key_Return);
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::Mercadeo);
    EXPECT_EQ(QApplication::focusWidget(), de<QWidget>(f, "DBFecNaci"));

    // the third child's birth date saves when utility billing is off
    GlobalC().gServPub = false;
    completarGenerales(f);
    tecla(de<QLineEdit>(f, "DBNacih3"), Qt::Key_Return);
    EXPECT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERMERCADEO WHERE TERID = 10"), "1");
}

TEST_F(ThirdPartyTransportSarlaftTest, SpaceInTheCityOfIssueWhileBrowsingDoesNothing)
{
    auto listas = std::make_shared<EligeCodigo>("05001");
    const auto antes = setSelectionForms(listas);
    TTerceros& f = abrir();
    f.PgTerceros->setTabVisible(TTerceros::Transporte, true);
    f.PgTerceros->setCurrentIndex(TTerceros::Transporte);
    auto* ciudad = de<QLineEdit>(f, "edciudadexp");
    ciudad->setFocus();
    tecla(ciudad, Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(ciudad->text().isEmpty());
    EXPECT_EQ(listas->vistas, 0);
    setSelectionForms(antes);
}

TEST_F(ThirdPartyTransportSarlaftTest, InPortalModeTheCityOfIssueComesFromTheListAndIsStoredAsItsCode)
{
    GlobalC().gtoken = "t";
    GlobalC().QCiudane = {{"05001", "MEDELLIN", "COLOMBIA", "ANTIOQUIA"}, {"00", "SIN CIUDAD", "COLOMBIA", ""}};
    GlobalF().gpedirveh = true;
    SettingsStore::GrabaVar("GMODTRANS", "S");
    auto listas = std::make_shared<EligeCodigo>("05001");
    const auto antes = setSelectionForms(listas);
    TTerceros& f = editar();
    f.PgTerceros->setCurrentIndex(TTerceros::Transporte);
    de<QToolButton>(f, "btnciudadexp")->click();
    EXPECT_EQ(de<QLineEdit>(f, "edciudadexp")->text(), "05001");
    EXPECT_EQ(de<QLabel>(f, "lblciudadexp")->text(), "MEDELLIN");
    for (const char* c : {"edciudad", "EdCiudadLabora"}) de<QLineEdit>(f, c)->setText("05001");
    completarGenerales(f);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT CODCIUEXPAPI FROM TERCEROS WHERE TERID = 10"), "05001");
    // shown again with its own name
    f.Act_TerLookup();
    EXPECT_EQ(de<QLineEdit>(f, "edciudadexp")->text(), "05001");
    EXPECT_EQ(de<QLabel>(f, "lblciudadexp")->text(), "MEDELLIN");
    setSelectionForms(antes);
    GlobalF().gpedirveh = false;
}

TEST_F(ThirdPartyTransportSarlaftTest, SarlaftStoresItsCodesAndRefusesOnItsTab)
{
    TTerceros& f = abrir();
    EXPECT_EQ(de<QComboBox>(f, "cmbViviendaPropio")->currentText(), "NO");
    EXPECT_EQ(de<QComboBox>(f, "cmbMessarlaft")->currentIndex(), QDate::currentDate().month() - 1);
    f.DBNavigator->press(NavButton::Edit);
    completarGenerales(f);
    de<QComboBox>(f, "cmbMoneda")->setCurrentIndex(1);  // "Dolar"
    de<QComboBox>(f, "cmbMessarlaft")->setCurrentIndex(-1);
    f.DBNavigator->press(NavButton::Post);
    ASSERT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT MONEDA || '|' || MESIF FROM TERCEROSSELF WHERE TERID = 10"), "Dolares|01");
    f.Act_TerLookup();
    EXPECT_EQ(de<QComboBox>(f, "cmbMoneda")->currentText(), "Dolar");

    f.DBNavigator->press(NavButton::Edit);
    completarGenerales(f);
    de<QComboBox>(f, "cmbMoneda")->setCurrentIndex(0);
    de<QLineEdit>(f, "EdIngMensual")->setText("ABC");
    f.PgTerceros->setCurrentIndex(TTerceros::DatosGenerales);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("Ingresos Mensuales: \"ABC\" no es un número válido"));
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::Sarlaft);

    de<QLineEdit>(f, "EdIngMensual")->setText("2500000");
    de<QLineEdit>(f, "EdSegmento")->setText("S9");
    f.PgTerceros->setCurrentIndex(TTerceros::DatosGenerales);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "Segmento de Mercado  No. S9 no existe");
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::Sarlaft);

    de<QLineEdit>(f, "EdSegmento")->setText("S1");
    f.DBNavigator->press(NavButton::Post);
    ASSERT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT COALESCE(MONEDA, 'NULO') || '|' || CAST(INGMENSUALES AS INTEGER) || '|' || SMERID "
                  "FROM TERCEROSSELF WHERE TERID = 10"),
              "NULO|2500000|1");
}
