#pragma once
// The screen of third parties opened offscreen on the third party "ANA" (TERID 10, NIT
// "10"), which each test inserts with what its tab needs, as an administrator.

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/screens/third_parties_screen.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

namespace qor::test {

class ThirdPartyTabTest : public DbTest {
protected:
    // The company database with the rows of the script, an administrator logged in.
    void abrirBase(const char* script)
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, script);
        GlobalC().gadmin = true;
        GlobalC().gusuario = "1";
        GlobalC().gnomusuario = "ADMIN";
    }
    void TearDown() override { Screens::clear(); }

    // The screen on the third party 10, in its record view.
    TTerceros& abrir()
    {
        TTerceros& f = Screens::get<TTerceros>();
        mostrar(f);
        f.EdBuscar->setText("ANA");
        f.bbtnBuscar->click();
        if (f.modoLista()) f.btnListaClick();
        return f;
    }
    template <class W>
    static W* de(TTerceros& f, const char* nombre)
    {
        W* w = f.findChild<W*>(nombre);
        EXPECT_TRUE(w) << nombre;
        return w;
    }
    data::Dataset& ds = DatosF().TTerceros;
};

}  // namespace qor::test
