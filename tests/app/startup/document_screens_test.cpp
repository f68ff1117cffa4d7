// The change of module over the document screens: the first screen the user may open,
// the screens enabled by right, the remembered one brought to the front, the flag that
// empties the listings meanwhile; and the reloading of the open screens.

#include "app/menu/menu_fixture.h"
#include "app/startup/document_screens.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"

namespace qor {
namespace {

using ModuleScreensTest = test::MenuDbTest;

// The screens the test has "created", what was done to them, and the flag seen meanwhile.
struct Ventanas {
    QSet<QString> creadas;
    QStringList hechos;
    bool banderaVista = false;
    VentanasDocumento ventanas()
    {
        return {[this](const QString& c, bool a) {
                    banderaVista = banderaVista || GlobalC().gActivaModuloSQL;
                    if (!creadas.contains(c)) return false;
                    hechos << c + (a ? "+" : "-");
                    return true;
                },
                [this](const QString& c) {
                    if (!creadas.contains(c)) return false;
                    hechos << c + "^";
                    return true;
                }};
    }
};

TEST_F(ModuleScreensTest, TheFirstScreenOfAModuleIsTheFirstTheUserMayOpen)
{
    struct Caso {
        int id;
        const char* modulo;
        std::initializer_list<const char*> codigos;
        const char* item;
    } casos[] = {
        {60, "FACTURACION", {"F34", "F36"}, "DevolucionesenVenta1"},
        {61, "FACTURACION", {"E13"}, "Giros1"},
        {62, "CARTERA", {"A20"}, "Recibos1"},
        {63, "CONTABILIDAD", {"D59"}, "ProyeccindeGastos1"},
        {64, "CONTABILIDAD", {"C21", "D59"}, "Comprobantes1"},
        {65, "TESORERIA", {"C02"}, ""},
    };
    for (const Caso& c : casos) {
        usuario(c.id, QStringLiteral("U%1").arg(c.id), "", c.codigos);
        entrar(c.id, QStringLiteral("U%1").arg(c.id));
        EXPECT_EQ(CambioModulo::primeraPantalla(c.modulo), c.item) << c.id;
    }
}

TEST_F(ModuleScreensTest, TheSwitchEnablesByRightBringsTheRememberedScreenAndEmptiesListingsMeanwhile)
{
    usuario(70, "ROSA", "", {"F31", "I27"});
    entrar(70, "ROSA");
    TGlobalC& g = GlobalC();
    g.gmoduloactivo = "FACTURACION";
    g.gcambiomodulo = true;
    g.gformactivaFacturacion = "VENTAS";
    Ventanas v;
    v.creadas = {"TVentas", "TDevVentas", "TCompras"};
    CambioModulo cambio(v.ventanas());
    cambio.activarModulo();
    EXPECT_EQ(v.hechos, (QStringList{"TVentas+", "TDevVentas-", "TVentas^", "TCompras-"}));
    EXPECT_TRUE(v.banderaVista);
    EXPECT_FALSE(g.gActivaModuloSQL);

    // no stored module: the user's stored one, else accounting
    g.gmoduloactivo.clear();
    CambioModulo::moduloInicial();
    EXPECT_EQ(g.gmoduloactivo, "CONTABILIDAD");
    EXPECT_FALSE(g.gcambiomodulo);
    g.gmoduloactivo.clear();
    SettingsStore::GrabaVar("GMODULOACTIVOROSA", "INVENTARIO");
    CambioModulo::moduloInicial();
    EXPECT_EQ(g.gmoduloactivo, "INVENTARIO");
}

TEST_F(ModuleScreensTest, ReloadingGoesOnPastAFailingScreenAndEndsOnTheRememberedOne)
{
    QStringList recargadas;
    ReaperturaDocumentos::registrar("TVentas", [] { throw std::runtime_error("listado rechazado"); });
    ReaperturaDocumentos::registrar("TCompras", [&] { recargadas << "TCompras"; });
    ReaperturaDocumentos::registrar("TfrmComprobante", [&] { recargadas << "TfrmComprobante"; });
    TGlobalC& g = GlobalC();
    g.gmoduloactivo = "INVENTARIO";
    g.gformactivaInventario = "COMPRAS";
    Ventanas v;
    v.creadas = {"TCompras"};
    CambioModulo cambio(v.ventanas());
    ReaperturaDocumentos::ReactivarMovimientos(cambio);
    EXPECT_EQ(recargadas, (QStringList{"TfrmComprobante", "TCompras"}));
    EXPECT_EQ(v.hechos, QStringList{"TCompras^"});
    for (const char* c : {"TVentas", "TCompras", "TfrmComprobante"}) ReaperturaDocumentos::quitar(c);
}

TEST_F(ModuleScreensTest, PayableDocumentsOfAUserWithoutOfficeListNothing)
{
    usuario(80, "CAJERO", "", {"T21"});
    entrar(80, "CAJERO");
    EXPECT_EQ(ReaperturaDocumentos::ciudadDocumentosTesoreria(), std::nullopt);
    SettingsStore::GrabaVar("DOCXCIUDAD", "S");
    EXPECT_EQ(ReaperturaDocumentos::ciudadDocumentosTesoreria(), 0);
    EXPECT_EQ(dialogs->lastText(), "Debe Configurar la Oficina en Parametros de Usuario!!!");
    db::Query(company(), "INSERT INTO OFICINA (OFICINAID, CODIGO, CIUDANEID) VALUES (1, 'OF1', 11001)").exec();
    SettingsStore::GrabaVar("GOFIORIGENCAJERO", "OF1");
    EXPECT_EQ(ReaperturaDocumentos::ciudadDocumentosTesoreria(), 11001);
    // an administrator sees every city
    usuario(81, "JEFE", "", {"ADM"});
    entrar(81, "JEFE");
    EXPECT_EQ(ReaperturaDocumentos::ciudadDocumentosTesoreria(), std::nullopt);
}

}  // namespace
}  // namespace qor
