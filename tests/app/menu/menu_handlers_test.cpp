// The items that do more than open a screen: the screens kept for administrators or
// guarded by a supervisor, the values set before a screen opens, the remembered document
// screens, the exit and the layouts' folder.

#include <QDir>
#include <gtest/gtest.h>

#include "app/menu/menu_fixture.h"
#include "app/menu/module_menus.h"
#include "core/services/selection_lists.h"
#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/report/layout_lookup.h"
#include "support/db_helpers.h"
#include "support/recording_launcher.h"

namespace qor {
namespace {

using menu::Opening;

// Screens that record how they were opened.
class Pantallas {
public:
    void registrar(std::initializer_list<const char*> clases)
    {
        for (const char* c : clases) {
            const QString clase = QString::fromLatin1(c);
            GlobalM().acciones.registerScreen(
                clase, {[this, clase](Opening o, const QString& arg) {
                            vivas.insert(clase);
                            abiertas << clase + QLatin1Char(':') + QString::number(int(o)) + QLatin1Char(':') + arg;
                        },
                        [this, clase] { return vivas.contains(clase); }, [this, clase] { vivas.insert(clase); }});
        }
    }
    static QString como(const char* clase, Opening o, const QString& arg = {})
    {
        return QString::fromLatin1(clase) + QLatin1Char(':') + QString::number(int(o)) + QLatin1Char(':') + arg;
    }
    QStringList abiertas;
    QSet<QString> vivas;
};

class MenuHandlersTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        usuario(300, QStringLiteral("OPERADOR"), {}, {"F31"});
        usuario(301, QStringLiteral("ANA"), QStringLiteral("OPERADOR"), {});
        usuario(302, QStringLiteral("JEFE"), {}, {"XB4"});
        usuario(303, QStringLiteral("LUIS"), QStringLiteral("JEFE"), {});
        usuario(304, QStringLiteral("ADMINISTRA"), {}, {});
        usuario(305, QStringLiteral("SOFIA"), QStringLiteral("ADMIN"), {});
        entrar(301, QStringLiteral("ANA"));
    }
    void ejecutar(const char* item) { GlobalM().ejecutar(QString::fromLatin1(item)); }
    Pantallas pantallas;
};

TEST_F(MenuHandlersTest, DocumentScreensAreRememberedForTheirModule)
{
    pantallas.registrar({"TVentas", "TRecibos", "TEstadosDoc", "TCompras"});
    ejecutar("Ventas1");
    ejecutar("CastigodeDocumentos1");
    ejecutar("MCompras");
    EXPECT_EQ(pantallas.abiertas, QStringList({Pantallas::como("TVentas", Opening::Document),
                                               Pantallas::como("TRecibos", Opening::Document, "CA"),
                                               Pantallas::como("TCompras", Opening::Document)}));
    TGlobalC& g = GlobalC();
    EXPECT_EQ(g.gformactivaFacturacion, "VENTAS");
    EXPECT_EQ(g.gformactivaCartera, "RECIBOS");
    EXPECT_EQ(g.gformactivaInventario, "COMPRAS");
    ejecutar("EstadosDocumento");  // modal, then remembered
    EXPECT_EQ(pantallas.abiertas.last(), Pantallas::como("TEstadosDoc", Opening::Modal));
    EXPECT_EQ(g.gformactivaCartera, "EstadosDoc");
    EXPECT_EQ(g.gformactivaContabilidad, "");
}

// Period locks of accounting, inventory, receivables and treasury: administrators only,
// by the flag or by the role; a user merely named ADMIN is not one.
TEST_F(MenuHandlersTest, PeriodLocksAreForAdministrators)
{
    pantallas.registrar({"TBloqueoper", "TBloqueoperI", "TBloqueoperCar", "TBloqueoperT"});
    db::Query(company(), "DELETE FROM DEUSUARIOS WHERE USUID = 1").exec();  // ADMIN without the flag
    db::Query(company(), "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (304, 'ADM')").exec();
    const std::tuple<int, const char*, bool> quienes[] = {
        {301, "ANA", false}, {1, "ADMIN", false}, {305, "SOFIA", true}, {304, "ADMINISTRA", true}};
    for (auto [id, nombre, puede] : quienes) {
        entrar(id, QString::fromLatin1(nombre));
        pantallas.abiertas.clear();
        dialogs->clear();
        for (const char* item : {"Bloqueodeperiodos", "MenuItem85"}) ejecutar(item);
        if (puede) {
            EXPECT_EQ(pantallas.abiertas, QStringList({Pantallas::como("TBloqueoper", Opening::New),
                                                       Pantallas::como("TBloqueoperI", Opening::New)}))
                << nombre << id;
            EXPECT_TRUE(dialogs->shown().empty());
        } else {
            EXPECT_TRUE(pantallas.abiertas.isEmpty()) << nombre << id;
            EXPECT_EQ(dialogs->texts(), std::vector<QString>(2, "Opción válida solo para Usuario ADMIN")) << nombre << id;
        }
    }
}

// The invoicing lock of invoicing or receivables: a supervisor authorises whoever is not an
// administrator; a refusal is audited.
TEST_F(MenuHandlersTest, InvoicingPeriodLocksAskForASupervisor)
{
    pantallas.registrar({"TBloqueoperF"});
    TGlobalM& m = GlobalM();
    QStringList pedidos;
    bool concede = false;
    GlobalC().ganchoAutorizacion = [&](const QString& form, const QString& box, const QString& modo, const QString&) {
        pedidos << form + "|" + box + "|" + modo;
        return concede;
    };
    ejecutar("BloqueodePeriodos1");
    EXPECT_TRUE(pantallas.abiertas.isEmpty());
    EXPECT_EQ(test::auditLines().last(), "Bloquea Periodo de Fact.  Suc.: 01");
    concede = true;
    ejecutar("BloqueodePeriodoCartera1");
    EXPECT_EQ(m.gmoduloF, QLatin1Char('C'));
    EXPECT_EQ(pedidos, QStringList({"Bloqueo Periodo Facturación|Contraseña|A", "Bloqueo de Periodos Cartera|Contraseña|A"}));
    entrar(1, QStringLiteral("ADMIN"));  // asks nobody
    ejecutar("BloqueodePeriodos1");
    EXPECT_EQ(m.gmoduloF, QLatin1Char('F'));
    EXPECT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pantallas.abiertas, QStringList(2, Pantallas::como("TBloqueoperF", Opening::New)));

    GlobalC().ganchoAutorizacion = {};  // no authorisation service: refused
    entrar(301, QStringLiteral("ANA"));
    ejecutar("BloqueodePeriodos1");
    EXPECT_EQ(pantallas.abiertas.size(), 2);
    EXPECT_EQ(dialogs->lastText(), "La autorización de supervisor no está disponible en esta versión");
}

TEST_F(MenuHandlersTest, UserParametersNeedXB4OrASupervisor)
{
    pantallas.registrar({"TConfiguracionUsuFac", "TConfiguracionUsuF"});
    QStringList pedidos;
    bool concede = false;
    GlobalC().ganchoAutorizacion = [&](const QString& form, const QString& box, const QString& modo,
                                       const QString& mensaje) {
        pedidos << form + "|" + box + "|" + modo + "|" + mensaje;
        return concede;
    };
    ejecutar("ParmetrosdeUsuario1");
    EXPECT_TRUE(pantallas.abiertas.isEmpty());
    EXPECT_EQ(pedidos, QStringList{"Autorizar Configuración|Contraseña|T|Configurar Parámetros de Usuarios"});
    concede = true;
    ejecutar("ParmetrosdeUsuario1");
    ejecutar("MenuItem82");
    EXPECT_EQ(pantallas.abiertas, QStringList({Pantallas::como("TConfiguracionUsuFac", Opening::Modal),
                                               Pantallas::como("TConfiguracionUsuF", Opening::Modal)}));
    const QStringList audit = test::auditLines();
    EXPECT_EQ(audit.filter("Modificar Configuración del Usuario").size(), 1);  // the invoicing one only
    EXPECT_TRUE(audit.contains("Modificar Configuración del Usuario ANA Suc.: 01"));

    entrar(303, QStringLiteral("LUIS"));  // his role holds XB4
    pedidos.clear();
    ejecutar("MenuItem82");
    EXPECT_TRUE(pedidos.isEmpty());
    EXPECT_EQ(pantallas.abiertas.size(), 3);
}

TEST_F(MenuHandlersTest, TheNumberingScreenListsTheDocumentsOfItsMenu)
{
    pantallas.registrar({"TConsecutivos"});
    TGlobalC& g = GlobalC();
    const std::pair<const char*, const char*> casos[] = {{"ConsecutivodeDocumentos1", "FV,DV,RS,PV,CT,NE"},
                                                         {"MenuItem86", "NI,FC,DC,RE,PC,TR,CO"},
                                                         {"Consecutivos1", "CC"}};
    for (auto [item, lista] : casos) {
        ejecutar(item);
        EXPECT_EQ(g.gcompval, QString::fromLatin1(lista)) << item;
    }
    g.gmodicons = true;
    ejecutar("Consecutivos1");
    EXPECT_EQ(g.gcompval, "");
    EXPECT_EQ(pantallas.abiertas.size(), 4);
}

TEST_F(MenuHandlersTest, ScreensGuardedBySettingsAndRights)
{
    pantallas.registrar({"TEjecutarScriptarchivo", "TvehiculosF", "TRegMinuta", "TRepMinuta", "TListaPre"});
    // the script file: administrators only, whatever the menu code
    ejecutar("EjecutarEventodesdeArchivo1");
    EXPECT_EQ(dialogs->lastText(), "El Usuario no Tiene Permiso para Ingresar");
    EXPECT_TRUE(pantallas.abiertas.isEmpty());
    entrar(1, QStringLiteral("ADMIN"));
    ejecutar("EjecutarEventodesdeArchivo1");
    EXPECT_EQ(pantallas.abiertas.last(), Pantallas::como("TEjecutarScriptarchivo", Opening::Modal));

    // vehicles: only where the freight module is not used ("N")
    for (const char* modtrans : {"", "S"}) {
        SettingsStore::GrabaVar(QStringLiteral("GMODTRANS"), QString::fromLatin1(modtrans));
        ejecutar("Vehiculo1");
        EXPECT_EQ(dialogs->lastText(), "Empresa maneja módulo de carga. Utilizar esta opción desde módulo de carga");
    }
    SettingsStore::GrabaVar(QStringLiteral("GMODTRANS"), QStringLiteral("N"));
    ejecutar("Vehiculo1");
    EXPECT_EQ(pantallas.abiertas.last(), Pantallas::como("TvehiculosF", Opening::Modal));

    // the dispatch minute by its type
    ejecutar("MinutadeDespacho1");
    EXPECT_EQ(pantallas.abiertas.last(), Pantallas::como("TRegMinuta", Opening::Modal));
    GlobalF().gTipoMinuta = 2;
    ejecutar("MinutadeDespacho1");
    EXPECT_EQ(pantallas.abiertas.last(), Pantallas::como("TRepMinuta", Opening::Modal));

    // the inventory price lists: with suppliers' price lists in use
    const int antes = int(pantallas.abiertas.size());
    ejecutar("ListadePreciosInventario1");
    EXPECT_EQ(pantallas.abiertas.size(), antes);
    SettingsStore::GrabaVar(QStringLiteral("GPROVLISTPRE"), QStringLiteral("S"));
    ejecutar("ListadePreciosInventario1");
    EXPECT_EQ(pantallas.abiertas.last(), Pantallas::como("TListaPre", Opening::Modal));
}

// The price-list item of the inventory tables shows when its submenu opens, with the
// setting on and the code granted.
TEST_F(MenuHandlersTest, ThePriceListItemShowsWithItsSettingAndItsCode)
{
    usuario(310, QStringLiteral("COMPRAS"), {}, {"J31"});
    usuario(311, QStringLiteral("PABLO"), QStringLiteral("COMPRAS"), {});
    const std::tuple<const char*, int, const char*, bool> casos[] = {
        {"N", 311, "PABLO", false}, {"S", 311, "PABLO", true}, {"S", 301, "ANA", false}, {"", 311, "PABLO", false}};
    TGlobalM& m = GlobalM();
    for (auto [ajuste, id, nombre, visible] : casos) {
        SettingsStore::GrabaVar(QStringLiteral("GPROVLISTPRE"), QString::fromLatin1(ajuste));
        entrar(id, QString::fromLatin1(nombre));
        m.alAbrir.value(QStringLiteral("TablasInventario1"))();
        EXPECT_EQ(menu::findItem(m.MainMenuInventario, QStringLiteral("ListadePreciosInventario1"))->visible, visible)
            << ajuste << nombre;
    }
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(MenuHandlersTest, TheInventoryRecalculationRunsOnceInFull)
{
    pantallas.registrar({"TRecalcularGrupmat"});
    TGlobalF& f = GlobalF();
    f.gRecalCosSal = f.gRecalCosNI = f.gActSoloCon = true;
    ejecutar("MenuItem97");
    EXPECT_TRUE(f.gRecalTodo);
    EXPECT_FALSE(f.gRecalCosSal || f.gRecalCosNI || f.gActSoloCon);
    EXPECT_EQ(test::auditLines().last(), "Recalcular Inventario Suc.: 01");
}

TEST_F(MenuHandlersTest, TheCounterSaleTellsTheOperatingDayOnItsFirstOpening)
{
    pantallas.registrar({"TVtaRapida", "TTerceros", "TArticulos"});
    TGlobalF& f = GlobalF();
    f.galmacenadora = true;
    ejecutar("VentaRpida1");
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Opción No Habilitada para Facturación tipo Almacenadora."});
    EXPECT_TRUE(pantallas.abiertas.isEmpty());

    f.galmacenadora = false;
    f.gDiaOperFac = true;
    f.gFecOper = QDate(2024, 3, 5);
    dialogs->clear();
    ejecutar("VentaRpida1");
    ejecutar("VentaRpida1");
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"EL DIA OPERATIVO ACTUAL ES: 05/03/2024"});
    EXPECT_EQ(pantallas.vivas, QSet<QString>({"TVtaRapida", "TTerceros", "TArticulos"}));
    EXPECT_EQ(pantallas.abiertas, QStringList(2, Pantallas::como("TVtaRapida", Opening::Document)));
    EXPECT_EQ(GlobalC().gformactivaFacturacion, "VTARAPIDA");
}

TEST_F(MenuHandlersTest, ExitKeepsTheModuleAndTheDesignersOpenTheLayoutsFolder)
{
    TGlobalC& g = GlobalC();
    TGlobalM& m = GlobalM();
    EXPECT_FALSE(m.razon(QStringLiteral("Salir2")).isEmpty());  // no main window yet
    int cerrada = 0;
    m.ganchos.cerrarPrincipal = [&] { ++cerrada; };
    g.gmoduloactivo = QStringLiteral("INVENTARIO");
    ejecutar("Salir2");
    EXPECT_EQ(cerrada, 1);
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GMODULOACTIVOANA")), "INVENTARIO");

    test::ScopedRecordingLauncher launcher;
    ejecutar("DisenodeInformesFRF1");
    SettingsStore::GrabaVar(QStringLiteral("GCARPESPUSUANA"), folder.path());
    ejecutar("DisenodeInformesFR31");
    EXPECT_EQ(launcher.opened(), QStringList({report::programLayoutsFolder(), folder.path()}));
}

TEST_F(MenuHandlersTest, TheBudgetOpensOnThePickedCostCentre)
{
    pantallas.registrar({"TPresupuesto"});
    struct Picker : SelectionForms {
        void mostrarSeleccion(const ListaSeleccion& lista) override
        {
            titulos << lista.titulo;
            GlobalC().gexporta = respuesta;
        }
        void mostrarCuentasTercero(const ListaSeleccion&) override {}
        QStringList titulos;
        QString respuesta;
    };
    auto picker = std::make_shared<Picker>();
    auto previous = setSelectionForms(picker);
    ejecutar("Presupuesto1");  // nothing picked
    EXPECT_TRUE(pantallas.abiertas.isEmpty());
    picker->respuesta = QStringLiteral("ADMINISTRACION");
    GlobalC().gtipopresu = 1;
    ejecutar("Presupuesto1");
    setSelectionForms(previous);
    EXPECT_EQ(picker->titulos, QStringList({"Centros", "Areas Administrativas"}));
    EXPECT_EQ(GlobalC().gcentropres, "ADMINISTRACION");
    EXPECT_EQ(GlobalC().gexporta, "");
    EXPECT_EQ(pantallas.abiertas, QStringList{Pantallas::como("TPresupuesto", Opening::Modal)});
}

// The cities item: the catalogue, or with a web-services token the service's list as it
// was downloaded, only looked at (nothing stays picked).
TEST_F(MenuHandlersTest, TheCitiesItemShowsTheServiceListWithAToken)
{
    struct Picker : SelectionForms {
        void mostrarSeleccion(const ListaSeleccion& lista) override
        {
            QStringList columnas;
            for (const ColumnaSeleccion& c : lista.columnas)
                columnas << c.campo + QLatin1Char('/') + c.titulo + QLatin1Char('/') + QString::number(c.ancho);
            vistas << lista.titulo + QLatin1Char(' ') + columnas.join(QLatin1Char(' ')) + QLatin1Char(' ') +
                          QString::number(lista.tabla->recordCount());
            GlobalC().gexporta = lista.tabla->field(QStringLiteral("CODCIUDAD")).asString();
        }
        void mostrarCuentasTercero(const ListaSeleccion&) override {}
        QStringList vistas;
    };
    EXPECT_EQ(GlobalM().razon("Ciudades1"), QString::fromUtf16(menu::kPantallaNoDisponible));
    pantallas.registrar({"TCiudane"});
    ejecutar("Ciudades1");
    EXPECT_EQ(pantallas.abiertas, QStringList{Pantallas::como("TCiudane", Opening::Modal)});

    auto picker = std::make_shared<Picker>();
    auto formas = setSelectionForms(picker);
    GlobalC().gtoken = QStringLiteral("token");
    GlobalC().QCiudane = {{"11001000", "BOGOTA", "COLOMBIA", "CUNDINAMARCA"},
                          {"05001000", "MEDELLIN", "COLOMBIA", "ANTIOQUIA"}};
    ejecutar("Ciudades2");
    ejecutar("Ciudades1");
    setSelectionForms(formas);
    const QString vista = QString::fromUtf8(
        "Ciudades CODCIUDAD/Código/70 NOMCIUDAD/Ciudad/170 NOMDEP/Departamento/170 NOMPAIS/Pais/120 2");
    EXPECT_EQ(picker->vistas, QStringList({vista, vista}));
    EXPECT_EQ(GlobalC().gexporta, "");
    EXPECT_EQ(pantallas.abiertas.size(), 1);
}

}  // namespace
}  // namespace qor
