#pragma once
// The item screen shown offscreen on the item of a code, in its record view, and a fixture
// for its tools: a fresh company with the rows given, the administrator in branch 1.

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/screens/item_screen.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

namespace qor::test {

inline TArticulos& articuloEnFicha(const QString& codigo)
{
    TArticulos& f = Screens::get<TArticulos>();
    mostrar(f);
    f.EdBuscar->setText(codigo);
    f.bbtnBuscar->click();
    if (f.modoLista()) f.btnLista->click();
    return f;
}

class ItemScreenDbTest : public DbTest {
protected:
    void abrirEmpresa(const QString& filas)
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, filas);
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.gusuario = QStringLiteral("1");
        g.gsucursal = 1;
    }
    void TearDown() override { Screens::clear(); }
};

}  // namespace qor::test
