// The menus filtered by the codes of the user's role: a module code granted takes that
// module away, items without their code disappear and so do submenus left empty, an
// administrator sees everything but what is designed hidden.

#include <gtest/gtest.h>

#include "app/menu/menu_fixture.h"
#include "app/menu/module_menus.h"
#include "app/startup/login_rules.h"
#include "core/session/global_c.h"

namespace qor {
namespace {

class MenuFilterTest : public test::MenuDbTest {};

struct Caso {
    const char* nombre;
    std::initializer_list<const char*> codigos;  // of the role
    const char* modulo;
    std::initializer_list<const char*> ven;
    std::initializer_list<const char*> noVen;
};

TEST_F(MenuFilterTest, WhatEachRoleSees)
{
    const Caso casos[] = {
        {"a cashier: one invoicing code",
         {"F31"},
         "FACTURACION",
         {"Modulos2", "Contabilidad1", "Facturacion1", "Ventas1", "Archivo2", "Salir2", "Especiales2", "ActValoresFV1",
          "ResumenesdeVentas1", "ResumenICUI1"},
         {"VentaRpida1", "Mercadeo1", "Comisiones1", "MZonas", "CalcularPrecios1", "Inmobiliaria1"}},
        {"the inventory module taken away",
         {"F31", "XD5"},
         "FACTURACION",
         {"Modulos2", "Contabilidad1", "Cartera2", "Tesoreria1"},
         {"Inventario2"}},
        {"every other module taken away: the submenu goes",
         {"F31", "XD3", "XD5", "XD6", "XD7"},
         "FACTURACION",
         {"Ventas1"},
         {"Modulos2", "Contabilidad1"}},
        {"a coded menu-bar entry without its code",
         {"C01", "C21"},
         "CONTABILIDAD",
         {"Modulos1"},
         {"Archivo1", "PlandeCuentas1", "Movimientos1", "Salir1"}},
        {"with the menu-bar entry's code",
         {"C99", "C01"},
         "CONTABILIDAD",
         {"Archivo1", "PlandeCuentas1", "Salir1"},
         {"Terceros1", "Tablas1"}},
        {"an item designed hidden stays hidden",
         {"I36", "J29"},
         "INVENTARIO",
         {"MenuItem96"},
         {"ImportarArticulosconsaldo0paraReportes1"}},
    };
    int id = 100;
    for (const Caso& c : casos) {
        ++id;
        const QString rol = QStringLiteral("ROL%1").arg(id);
        usuario(id, rol, {}, c.codigos);
        usuario(id + 500, QStringLiteral("USU%1").arg(id), rol, {"F34", "XD4"});  // own codes: not counted
        entrar(id + 500, QStringLiteral("USU%1").arg(id));
        const QSet<QString> vistos = filtrado(QString::fromLatin1(c.modulo));
        for (const char* n : c.ven) EXPECT_TRUE(vistos.contains(QString::fromLatin1(n))) << c.nombre << ": " << n;
        for (const char* n : c.noVen) EXPECT_FALSE(vistos.contains(QString::fromLatin1(n))) << c.nombre << ": " << n;
        EXPECT_FALSE(vistos.contains(QStringLiteral("DevolucionesenVenta1"))) << c.nombre;
    }
}

// Granting a module code hides that module's item in every menu that lists it, and the
// login does not enter that module.
TEST_F(MenuFilterTest, AModuleCodeTakesItsModuleAwayEverywhere)
{
    const std::pair<const char*, const char*> modulos[] = {
        {"XD3", "CONTABILIDAD"}, {"XD4", "FACTURACION"}, {"XD5", "INVENTARIO"}, {"XD6", "CARTERA"}, {"XD7", "TESORERIA"}};
    const QStringList codigos = {"XD3", "XD4", "XD5", "XD6", "XD7"};
    int id = 200;
    for (auto [codigo, negado] : modulos) {
        ++id;
        usuario(id, QStringLiteral("R%1").arg(id), {}, {codigo});
        usuario(id + 500, QStringLiteral("U%1").arg(id), QStringLiteral("R%1").arg(id), {});
        entrar(id + 500, QStringLiteral("U%1").arg(id));
        for (const menu::ModuleMenu& m : menu::moduleMenus()) {
            const QString modulo = QString::fromLatin1(m.module);
            GlobalM().DesactivarMenus(modulo);
            for (const MenuItem& item : GlobalM().menuDelModulo(modulo).front().children)
                EXPECT_EQ(item.visible, item.helpKeyword != QLatin1String(codigo))
                    << codigo << " in " << m.name << ": " << qPrintable(item.name);
        }
        GlobalC().gmoduloactivo = QString::fromLatin1(negado);
        ASSERT_TRUE(LoginRules::ValidaModulo());
        EXPECT_NE(GlobalC().gmoduloactivo, QLatin1String(negado));
    }
}

TEST_F(MenuFilterTest, AnAdministratorSeesAllButTheItemsDesignedHidden)
{
    entrar(1, QStringLiteral("ADMIN"));
    ASSERT_TRUE(GlobalC().gadmin);
    for (const menu::ModuleMenu& m : menu::moduleMenus()) {
        const QSet<QString> vistos = filtrado(QString::fromLatin1(m.module));
        for (const menu::MenuEntry& e : m.entries())
            EXPECT_EQ(vistos.contains(QString::fromUtf8(e.name)), !e.hidden) << e.name;
    }
}

}  // namespace
}  // namespace qor
