#pragma once
// Users, roles and their codes for the tests of the menus, and what a menu shows.

#include <QSet>
#include <initializer_list>

#include "app/menu/global_m.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/test_env.h"

namespace qor::test {

class MenuDbTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gcodsuc = QStringLiteral("01");
        GlobalC().gsucursal = 1;
    }

    static db::Connection& company() { return DatosCAux().IBCBDActual; }
    // A user (or a role: a row like a user) with its codes.
    static void usuario(int id, const QString& nombre, const QString& rol, std::initializer_list<const char*> codigos,
                        const QString& clave = {})
    {
        db::Query(company(), "INSERT INTO USUARIOS (USUID, NOMBRE, ROL, CLAVE, INACTIVO) VALUES (:I, :N, :R, :C, 'N')")
            .bind("I", id).bind("N", nombre).bind("R", rol).bind("C", clave).exec();
        for (const char* codigo : codigos)
            db::Query(company(), "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (:I, :C)").bind("I", id).bind("C", codigo).exec();
    }
    // Logged in as that user, without the login form.
    static void entrar(int id, const QString& nombre)
    {
        TGlobalC& g = GlobalC();
        g.gusuario = QString::number(id);
        g.gnomusuario = nombre;
        g.gadmin = db::Query(company(), "SELECT COUNT(*) FROM DEUSUARIOS WHERE USUID = :I AND CODIGO = 'ADM'")
                       .bind("I", id).open().field(0).asInteger() > 0;
    }

    // The names of the items of a menu that show: visible, and so are their parents.
    static QSet<QString> visibles(const std::vector<MenuItem>& menu)
    {
        QSet<QString> out;
        for (const MenuItem& item : menu)
            if (item.visible) {
                out.insert(item.name);
                out.unite(visibles(item.children));
            }
        return out;
    }
    // The menu of the module filtered for the logged-in user.
    static QSet<QString> filtrado(const QString& modulo)
    {
        GlobalM().DesactivarMenus(modulo);
        return visibles(GlobalM().menuDelModulo(modulo));
    }
};

}  // namespace qor::test
