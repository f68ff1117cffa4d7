// The five module menus as data: one name per item, parents before their items, every item
// doing something, the module items of each menu, the permission codes against the
// catalogue of codes of a new company, and what each item resolves to.

#include <QSet>
#include <gtest/gtest.h>

#include "app/menu/global_m.h"
#include "app/menu/module_menus.h"
#include "app/startup/global_objects.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"
#include "support/test_env.h"

namespace qor {
namespace {

using menu::MenuEntry;
using menu::Opening;

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(MenuData, NamesAreUniqueParentsComeFirstAndEveryItemDoesSomething)
{
    QSet<QString> names;
    QSet<QString> codes;
    int items = 0;
    for (const menu::ModuleMenu& m : menu::moduleMenus()) {
        QSet<QString> parents;
        for (const MenuEntry& e : m.entries()) {
            ++items;
            EXPECT_FALSE(names.contains(s(e.name))) << e.name;
            names.insert(s(e.name));
            EXPECT_TRUE(!*e.parent || parents.contains(s(e.parent))) << e.name << " in " << m.name;
            if (e.action.opening == Opening::Submenu) {
                parents.insert(s(e.name));
            } else {
                EXPECT_TRUE(*e.action.id) << e.name;
            }
            if (e.action.opening == Opening::Document) {
                EXPECT_TRUE(*e.action.document) << e.name;
            }
            if (*e.code) codes.insert(s(e.code));
        }
        // a submenu has items
        for (const MenuEntry& e : m.entries()) {
            if (e.action.opening == Opening::Submenu && std::string_view(e.caption) != "-") {
                EXPECT_TRUE(std::any_of(m.entries().begin(), m.entries().end(),
                                        [&](const MenuEntry& c) { return s(c.parent) == s(e.name); }))
                    << e.name;
            }
        }
    }
    EXPECT_EQ(codes.size(), 773);
    EXPECT_GT(items, 990);
}

TEST(MenuData, EachMenuSwitchesToTheOtherFourModulesFirst)
{
    const std::pair<const char*, const char*> modulos[] = {
        {"CONTABILIDAD", "XD3"}, {"FACTURACION", "XD4"}, {"INVENTARIO", "XD5"}, {"CARTERA", "XD6"}, {"TESORERIA", "XD7"}};
    for (const menu::ModuleMenu& m : menu::moduleMenus()) {
        const std::vector<MenuItem> model = menu::buildMenuModel(m.entries());
        ASSERT_FALSE(model.empty());
        const MenuItem& modulos_ = model.front();
        EXPECT_TRUE(modulos_.caption == "Módulos" || modulos_.caption == "Modulos") << m.name;
        QStringList esperados;
        for (auto [modulo, codigo] : modulos)
            if (std::string_view(modulo) != m.module) esperados << codigo;
        QStringList codigos;
        for (const MenuItem& item : modulos_.children) codigos << item.helpKeyword;
        EXPECT_EQ(codigos, esperados) << m.name;
    }
}

TEST(MenuData, TheItemsTheMainWindowWorksOnExist)
{
    for (const char* name :
         {"Inmobiliaria1", "ServiciosPblicos1", "ServiciosPublicos1", "MRemEntrada", "CastigodeDocumentos1", "Glosas1",
          "EstadosGlosas1", "RelacindeCobroSalud1", "FijarEntregadeDocumentos1", "EstadosDocumento", "EstadosdeDocumento1",
          "ReportesServiciosPublicos1", "ReportesServiciosPublicos2", "N53", "EnviarFacturacionElectronica1", "Informe1",
          "menrepdiftc", "VenArTallaColor", "mendiftc", "Giros1", "ConceptosParaCertificadosProveedor1",
          "CertificadodelProveedor1", "ReporteSaldodeDevoluciones1", "MCentros", "CentrosdeCosto1", "MenuItem73", "MAreas",
          "AreasAdministrativas1", "MenuItem74", "FuentesdeRecursos1", "CGNs1", "N9", "Recalcular1", "ipodeCREE1",
          "ipodeCREE2", "VentaTouchScreen1", "Zonas1", "MZonas", "MenuItem56", "MenuItem216", "MenuItem147",
          "ClasificacindeTerceros1", "MCTerceros", "MenuItem57", "MenuItem217", "MenuItem148", "MenuItem170", "Ventas1",
          "VentaRpida1", "RemisionesdeSalida1", "DevolucionesenVenta1", "PedidosenVenta1", "Cotizaciones1", "MCompras",
          "MDevCompras", "MPedidos", "EntradasdeAlmacen1", "MNotasInv", "Consumos1", "rasladoentreBodegas1",
          "InventarioFsico1", "CotizacionesdeCompra1", "Recibos1", "Documentos1", "MenuItem242", "MenuItem244",
          "ProyeccindeGastos1"})
        EXPECT_NE(TGlobalM::entrada(s(name)), nullptr) << name;
}

// The codes of the items are the catalogue's: each one is a row of OPERACION of a new
// company, and each code of a module there stands on some item.
class MenuCodesTest : public test::DbTest {};

TEST_F(MenuCodesTest, TheItemsCarryTheCodesOfTheCatalogue)
{
    openStandardDatabases();
    QSet<QString> catalogo;
    QSet<QString> deModulos;
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT CODIGO, MODULO FROM OPERACION"));
    q.forEach([&](const db::Row& r) {
        catalogo.insert(r[0].asString().trimmed());
        const QString modulo = r[1].asString().trimmed();
        if (QStringList{"CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA", "TESORERIA"}.contains(modulo))
            deModulos.insert(r[0].asString().trimmed());
        return true;
    });
    QSet<QString> enMenus;
    for (const menu::ModuleMenu& m : menu::moduleMenus())
        for (const MenuEntry& e : m.entries())
            if (*e.code) enMenus.insert(s(e.code));
    for (const QString& code : enMenus) EXPECT_TRUE(catalogo.contains(code)) << qPrintable(code);
    for (const QString& code : deModulos) EXPECT_TRUE(enMenus.contains(code)) << qPrintable(code);
}

// Every item opens a registered screen, runs a handler, or is disabled with its reason.
class MenuResolutionTest : public test::DbTest {};

TEST_F(MenuResolutionTest, EveryItemResolvesOrSaysWhyNot)
{
    TGlobalM& m = GlobalM();
    const QSet<QString> razones = {QString::fromUtf16(menu::kPantallaNoDisponible),
                                   QString::fromUtf16(menu::kOpcionNoDisponible),
                                   QString::fromUtf16(menu::kEventosNoDisponibles)};
    QSet<QString> pantallas;
    for (const menu::ModuleMenu& mm : menu::moduleMenus())
        for (const MenuEntry& e : mm.entries()) {
            const QString why = m.acciones.reason(e.action);
            EXPECT_TRUE(why.isEmpty() || razones.contains(why)) << e.name << ": " << qPrintable(why);
            if (e.action.opening != Opening::Submenu && e.action.opening != Opening::Handler) {
                EXPECT_EQ(why, QString::fromUtf16(menu::kPantallaNoDisponible)) << e.name;
                pantallas.insert(s(e.action.id));
            }
        }

    // what the menus run by themselves needs no screen
    for (const char* name : {"Facturacin2", "Contabilidad1", "RecalcularApartados1", "ReiniciarConsecutivosdemesas1",
                             "Bancos2", "Conceptos2", "mniDocumentosVencidos1", "CuentasPorPagar1", "ValidarNits1",
                             "CPporVencer1", "ActualizarEstadodeFacturacionElectronica1"})
        EXPECT_EQ(m.razon(s(name)), QString()) << name;
    EXPECT_EQ(m.razon("EjecutarEventodesdeArchivo1"), QString::fromUtf16(menu::kEventosNoDisponibles));
    EXPECT_EQ(m.razon("PlandeCuentas1"), QString::fromUtf16(menu::kOpcionNoDisponible));  // the main window's

    // once every screen is registered, the items that open one, or guard one, are available
    for (const QString& p : pantallas) m.acciones.registerScreen(p, {[](Opening, const QString&) {}, {}, {}});
    for (const char* p : {"TBloqueoper", "TBloqueoperI", "TBloqueoperCar", "TBloqueoperT", "TBloqueoperF",
                             "TConfiguracionUsuC", "TConfiguracionUsuFac", "TConfiguracionUsuF", "TConfiguracionUsuCar",
                             "TConfiguracionUsuT", "TConsecutivos", "TPresupuesto", "TEjecutarScriptarchivo", "TvehiculosF",
                             "TRegMinuta", "TListaPre", "TVtaRapida", "TRecalcularGrupmat"})
        m.acciones.registerScreen(p, {[](Opening, const QString&) {}, {}, {}});
    for (const menu::ModuleMenu& mm : menu::moduleMenus())
        for (const MenuEntry& e : mm.entries()) {
            if (e.action.opening != Opening::Handler) {
                EXPECT_EQ(m.acciones.reason(e.action), QString()) << e.name;
            }
        }
    for (const char* name : {"ParmtetrosdeUsuario1", "ParmetrosdeUsuario1", "BloqueodePeriodos1", "Bloqueodeperiodos",
                             "ConsecutivodeDocumentos1", "Presupuesto1", "EjecutarEventodesdeArchivo1", "MinutadeDespacho1",
                             "ListadePreciosInventario1", "VentaRpida1", "MenuItem21", "MenuItem97"})
        EXPECT_EQ(m.razon(s(name)), QString()) << name;
}

}  // namespace
}  // namespace qor
