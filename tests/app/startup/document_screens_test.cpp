// The change of module over the document screens: the first screen the user may open,
// the screens enabled by right, the remembered one brought to the front, the flag that
// empties the listings meanwhile; and the reloading of the open screens.

#include "app/menu/menu_fixture.h"
#include "app/startup/document_screens.h"
#include "core/services/document_listings.h"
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

// Each open screen gets its filter rebuilt for the current branch and period and reloads
// its listing with it: 50 rows unless the screen reads them all, the user's prefixes only
// where the screen limits them; a failing screen is passed over.
TEST_F(ModuleScreensTest, ReloadingRebuildsEachScreensFilterAndEndsOnTheRememberedOne)
{
    db::Query alta(company(), "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, PERIODO) "
                              "VALUES (:I, 'FC', '01', :N, 1, '03')");
    for (int i = 1; i <= 55; ++i) alta.bind("I", i).bind("N", QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'))).exec();
    const char* otros[] = {"(101, 'FC', '00', '0001', 1, '03')", "(102, 'FC', '01', '9001', 1, '04')",
                           "(103, 'FC', '01', '9002', 2, '03')", "(104, 'FV', '01', '9003', 1, '03')"};
    for (const char* valores : otros)
        db::Query(company(), QStringLiteral("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, "
                                            "PERIODO) VALUES %1").arg(QString::fromLatin1(valores)))
            .exec();
    TGlobalC& g = GlobalC();
    g.gperiodo = "03";
    g.gPrefPerSist = "01";

    QStringList recargadas;
    const auto listado = [&](const char* clase, std::function<FiltroDocumentos()> filtro, int primeras = 50) {
        ListadoDocumentos l;
        l.titulo = QString::fromLatin1(clase);
        l.filtro = std::move(filtro);
        l.columnas = QStringLiteral("k.CODPREFIJO || '-' || k.NUMERO");
        l.origen = QStringLiteral("FROM KARDEX k WHERE ");
        l.orden = QStringLiteral(" ORDER BY k.CODPREFIJO, k.NUMERO");
        l.primeras = primeras;
        l.recargar = [&recargadas, clase](const FiltroDocumentos& f, const db::SqlCondition& sql) {
            db::Query q(company(), sql.text);
            sql.bindTo(q);
            QStringList filas;
            for (q.open(); !q.eof(); q.next()) filas << q.field(0).asString();
            recargadas << QStringLiteral("%1 %2 %3..%4 %5")
                              .arg(QString::fromLatin1(clase))
                              .arg(filas.size())
                              .arg(filas.value(0), filas.value(filas.size() - 1))
                              .arg(f.gfilperp.isEmpty() ? "un filtro" : "periodo aparte");
        };
        ListadosDocumentos::registrar(QString::fromLatin1(clase), l);
    };
    listado("TVentas", []() -> FiltroDocumentos { throw std::runtime_error("listado rechazado"); });
    listado("TCompras", [] { return ListadosDocumentos::porDocumento("FC", true, "k"); });
    listado("TNotasInv", [] { return ListadosDocumentos::porDocumento("FC", false, "k"); });
    listado("TEntAlmacen", [] { return ListadosDocumentos::porDocumento("FC", false, "k", false); }, 0);
    listado("TfrmComprobante", [] { return ListadosDocumentos::porDocumento("FV", true, "k"); });
    g.gmoduloactivo = "INVENTARIO";
    g.gformactivaInventario = "COMPRAS";
    Ventanas v;
    v.creadas = {"TCompras"};
    CambioModulo cambio(v.ventanas());
    ReaperturaDocumentos::ReactivarMovimientos(cambio);
    EXPECT_EQ(recargadas, (QStringList{"TfrmComprobante 1 01-9003..01-9003 periodo aparte",
                                       "TCompras 50 01-0001..01-0050 periodo aparte",
                                       "TEntAlmacen 56 00-0001..01-0055 un filtro",
                                       "TNotasInv 50 01-0001..01-0050 un filtro"}));
    EXPECT_EQ(v.hechos, QStringList{"TCompras^"});
    for (const char* c : {"TVentas", "TCompras", "TNotasInv", "TEntAlmacen", "TfrmComprobante"})
        ListadosDocumentos::quitar(c);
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
