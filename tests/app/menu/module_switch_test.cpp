// The change of module from the "Módulos" items: the module entered, the audit line, the
// main window's reload, and the entry work of invoicing.

#include <gtest/gtest.h>

#include "app/menu/menu_fixture.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "support/db_helpers.h"

namespace qor {
namespace {

class ModuleSwitchTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        entrar(1, QStringLiteral("ADMIN"));
        GlobalC().gmoduloactivo = QStringLiteral("CONTABILIDAD");
        scriptEventRunner() = [this](const QString& e, const QString&, const QString&, const QString&) {
            eventos << e;
            return std::optional<QString>();
        };
    }
    void TearDown() override { scriptEventRunner() = nullptr; }
    // Enters invoicing from the accounting menu, with a full load of the settings.
    void aFacturacion()
    {
        GlobalC().gmoduloactivo = QStringLiteral("CONTABILIDAD");
        GlobalC().gasvcontador = 0;
        eventos.clear();
        dialogs->clear();
        GlobalM().ejecutar(QStringLiteral("Facturacin2"));
    }
    bool girosVisible() { return visibles(GlobalM().MainMenuFacturacion).contains(QStringLiteral("Giros1")); }
    QStringList eventos;
};

TEST_F(ModuleSwitchTest, TheModuleEnteredWithItsAuditLineAndTheMainWindowReload)
{
    TGlobalM& m = GlobalM();
    QStringList pasos;
    m.ganchos.activarPeriodo = [&] { pasos << QStringLiteral("periodo"); };
    m.ganchos.activarSegunVariables = [&] { pasos << QStringLiteral("variables ") + GlobalC().gmoduloactivo; };
    m.ganchos.menuActualizado = [&] { pasos << QStringLiteral("menu"); };

    m.ejecutar(QStringLiteral("Tesorera1"));
    EXPECT_EQ(m.gmoduloant, "CONTABILIDAD");
    EXPECT_EQ(GlobalC().gmoduloactivo, "TESORERIA");
    EXPECT_TRUE(GlobalC().gcambiomodulo);
    EXPECT_EQ(pasos, QStringList({"periodo", "variables TESORERIA", "menu"}));
    EXPECT_EQ(test::auditLines().last(), "Cambia de Módulo CONTABILIDAD al  módulo de TESORERIA Suc.: 01");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(ModuleSwitchTest, InvoicingShowsGirosByItsSettingAndWarnsOfTheValueAdjustments)
{
    TGlobalC& g = GlobalC();
    aFacturacion();
    EXPECT_EQ(g.gmoduloactivo, "FACTURACION");
    EXPECT_EQ(GlobalF().gCodigo, "00");
    EXPECT_FALSE(girosVisible());
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(eventos, QStringList({"INI_FAC", "INIFACTURACION"}));

    SettingsStore::GrabaVar(QStringLiteral("GMANEJAGIROS"), QStringLiteral("S"));
    SettingsStore::GrabaVar(QStringLiteral("GAJUSTARNETO"), QStringLiteral("S"));
    SettingsStore::GrabaVar(QStringLiteral("GAJUSTARIVASOBREBASE"), QStringLiteral("N"));
    aFacturacion();
    EXPECT_TRUE(girosVisible());
    EXPECT_TRUE(dialogs->shown().empty());

    SettingsStore::GrabaVar(QStringLiteral("GAJUSTARIVASOBREBASE"), QStringLiteral("S"));
    for (int vez = 0; vez < 2; ++vez) {
        aFacturacion();
        EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Por favor verificar en Configuración las opciones de Ajuste a "
                                                         "Valores seleccionados. Pueden causar inconsistencias!!!"});
    }
}

// The setting shows "Giros" only to a user whose role holds its code.
TEST_F(ModuleSwitchTest, GirosStaysHiddenWithoutItsCode)
{
    SettingsStore::GrabaVar(QStringLiteral("GMANEJAGIROS"), QStringLiteral("S"));
    usuario(300, QStringLiteral("CAJA"), {}, {"F31"});
    usuario(301, QStringLiteral("ANA"), QStringLiteral("CAJA"), {"E13"});
    entrar(301, QStringLiteral("ANA"));
    aFacturacion();
    EXPECT_FALSE(girosVisible());
    EXPECT_TRUE(visibles(GlobalM().MainMenuFacturacion).contains(QStringLiteral("Ventas1")));
}

}  // namespace
}  // namespace qor
