#include <gtest/gtest.h>

#include "core/services/permissions.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/query.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

MenuItem item(const QString& caption, const QString& code, std::vector<MenuItem> children = {})
{
    MenuItem m;
    m.name = caption;
    m.caption = caption;
    m.helpKeyword = code;
    m.children = std::move(children);
    return m;
}

const MenuItem* find(const std::vector<MenuItem>& menu, const QString& caption)
{
    for (const MenuItem& m : menu) {
        if (m.caption == caption) return &m;
        if (const MenuItem* c = find(m.children, caption)) return c;
    }
    return nullptr;
}

class PermissionsTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        Connection& c = DatosCAux().IBCBDActual;
        Query(c, "DELETE FROM DEUSUARIOS").exec();
        Query(c, "DELETE FROM USUARIOS").exec();
        for (auto [id, nombre, rol] : std::vector<std::tuple<int, const char*, const char*>>{
                 {10, "CAJEROS", ""}, {11, "ANA", "CAJEROS"}, {12, "LUIS", "FANTASMA"}, {13, "PEDRO", ""}})
            Query(c, "INSERT INTO USUARIOS (USUID, NOMBRE, ROL) VALUES (:ID, :N, :R)")
                .bind("ID", id).bind("N", nombre).bind("R", rol).exec();
        for (auto [id, codigo] : std::vector<std::pair<int, const char*>>{
                 {10, "F01"}, {10, "XD4"}, {11, "C01"}, {12, "C02"}, {13, "ADM"}})
            Query(c, "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (:ID, :C)").bind("ID", id).bind("C", codigo).exec();
        Query(c, "UPDATE OR INSERT INTO OPERACION (CODIGO, DESCRIPCION) VALUES ('C01', 'Comprobantes') MATCHING (CODIGO)").exec();
    }
    void loginAs(const QString& usuid, const QString& nombre, bool admin = false)
    {
        GlobalC().gusuario = usuid;
        GlobalC().gnomusuario = nombre;
        GlobalC().gadmin = admin;
    }
};

TEST_F(PermissionsTest, RoleCodesReplaceTheUsersOwn)
{
    loginAs("11", "ANA");  // role CAJEROS holds F01; her own row holds C01
    EXPECT_TRUE(Permissions::Permiso("F01"));
    EXPECT_FALSE(Permissions::Permiso("C01"));
    EXPECT_EQ(dialogs->lastText(), "Operación de Comprobantes No Válida para el Usuario");
    EXPECT_FALSE(Permissions::Permiso("ZZZ"));
    EXPECT_EQ(dialogs->lastText(), "Operación de  No Válida para el Usuario");
    const auto shown = dialogs->shown().size();
    EXPECT_FALSE(Permissions::Permiso("ZZZ", false));
    EXPECT_EQ(dialogs->shown().size(), shown);

    loginAs("12", "LUIS");  // his role has no row: his own codes count
    EXPECT_TRUE(Permissions::Permiso("C02"));
    loginAs("13", "PEDRO", true);
    EXPECT_TRUE(Permissions::Permiso("CUALQUIERA"));
}

TEST_F(PermissionsTest, MenuFilterHidesMissingCodesAndEmptiedParents)
{
    auto menu = std::vector<MenuItem>{
        item("Archivo", "", {item("Comprobantes", "C01"), item("-", ""), item("Facturas", "F01"),
                             item("Mi evento", "EVENTO1"),
                             item("Informes", "", {item("Balance", "C05"), item("-", "")}),
                             item("Vacío", "", {}),
                             item("Procesos", "", {item("Cierre", "C06"), item("Mi script", "CIERREPROPIO")})}),
        item("Módulos", "", {item("Contabilidad", "XD3"), item("Facturación", "XD4")}),
        item("Cartera", "K01", {item("Recibos", "K02")}),
        item("Tesorería", "", {item("Pagos", "T01"), item("-", "")}),
    };
    loginAs("11", "ANA");
    Permissions::DesactivarMenus(menu, Permissions::usuidDePermisos());  // the role's codes: F01, XD4
    EXPECT_FALSE(find(menu, "Comprobantes")->visible);
    EXPECT_TRUE(find(menu, "Facturas")->visible);
    EXPECT_TRUE(find(menu, "Mi evento")->visible);          // custom items are never filtered
    EXPECT_FALSE(find(menu, "Informes")->visible);          // only a separator left
    EXPECT_TRUE(find(menu, "Vacío")->visible);              // a sub-menu without items stays
    EXPECT_FALSE(find(menu, "Cierre")->visible);
    EXPECT_TRUE(find(menu, "Mi script")->visible);          // a custom item beside a refused one
    EXPECT_TRUE(find(menu, "Procesos")->visible);           // keeps its sub-menu reachable
    EXPECT_TRUE(find(menu, "Contabilidad")->visible);       // inverted code not granted: shown
    EXPECT_FALSE(find(menu, "Facturación")->visible);       // inverted code granted: hidden
    EXPECT_FALSE(find(menu, "Cartera")->visible);           // a top item with a missing code
    EXPECT_FALSE(find(menu, "Tesorería")->visible);
    EXPECT_TRUE(find(menu, "Archivo")->visible);

    loginAs("13", "PEDRO", true);  // the administrator sees everything, inverted items too
    Permissions::DesactivarMenus(menu, "13");
    for (const char* c : {"Comprobantes", "Informes", "Facturación", "Cartera", "Tesorería"})
        EXPECT_TRUE(find(menu, c)->visible) << c;
}

TEST_F(PermissionsTest, AllowedListsCompareEntriesAsStored)
{
    loginAs("11", "ANA");
    struct Case {
        const char* list;
        const char* code;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"", "07", true},    {"01,02", "02", true}, {"01,02", " 02", true}, {"01,02", "2", false},
        {"01, 02", "02", false}, {"01,02", "03", false},
    };
    for (const Case& c : cases) {
        GlobalF().gbodper = c.list;
        EXPECT_EQ(Permissions::bodegaPermitida(c.code), c.allowed) << c.list << " / " << c.code;
    }
    GlobalF().gcadexcprefact = "";
    EXPECT_FALSE(Permissions::ExcPrefijosFact("01"));  // an empty exclusion list excludes nothing
    GlobalF().gcadexcprefact = "01,05";
    EXPECT_TRUE(Permissions::ExcPrefijosFact("05"));

    GlobalC().gmoduloactivo = "INVENTARIO";
    GlobalF().gccostosperi = "10";
    GlobalF().gccostosperf = "20";
    EXPECT_TRUE(Permissions::CCostosPermitidos("10"));
    GlobalC().gmoduloactivo = "FACTURACION";
    EXPECT_FALSE(Permissions::CCostosPermitidos("10"));
}

TEST_F(PermissionsTest, PrefixFilterBindsEachPrefix)
{
    loginAs("11", "ANA");
    SettingsStore::GrabaVar("GAD_PREFPR_ANA", ",01,,0'2 ");
    SettingsStore::GrabaVar("GAD_PREFSI_ANA", "");
    Permissions::ActivarPrefijos();
    SqlCondition f = Permissions::getFiltroPrefPredeter("K");
    EXPECT_EQ(f.text, " AND (K.CODPREFIJO = :PREFPRED_0 OR K.CODPREFIJO = :PREFPRED_1) ");
    ASSERT_EQ(f.params.size(), 2u);
    EXPECT_EQ(f.params[1].second.asString(), "0'2");
    EXPECT_TRUE(Permissions::prefijoPermitidoSistema("0'2"));

    // the condition runs as it is meant to: after a WHERE clause
    Connection& c = DatosCAux().IBCBDActual;
    Query q(c, "SELECT COUNT(*) FROM RDB$DATABASE K CROSS JOIN (SELECT '0''2' AS CODPREFIJO FROM RDB$DATABASE) X "
               "WHERE 1 = 1" + QString(f.text).replace("K.", "X."));
    f.bindTo(q);
    EXPECT_EQ(q.open().field(0).asInteger(), 1);

    SettingsStore::GrabaVar("GAD_PREFPR_ANA", "");
    SettingsStore::GrabaVar("GAD_PREFSI_ANA", "09");
    Permissions::ActivarPrefijos();
    EXPECT_TRUE(Permissions::getFiltroPrefPredeter("").isEmpty());
}

}  // namespace
