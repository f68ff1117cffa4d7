// The auxiliary-unit dialog driven offscreen: it shows the line's item and stored quantity,
// stores a typed one, keeps the stored one on cancel, stays open on an empty quantity or a
// line another user holds, and refuses any table but the two line tables before a statement.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/session/datos_c_aux.h"
#include "items/api/auxiliary_unit.h"
#include "items/screens/auxiliary_unit_dialog.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/other_attachment.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class AuxiliaryUnitDialogTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, NOMARTICULO, CHKUNIDADAUX) VALUES (12, 'A2', 'CABLE', 'CABLE', 'S');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO) VALUES (1, 1, 'RQ', '00', '1');
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, UNIDADAUX) VALUES (7, 1, 12, 4);
        )");
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString guardado() { return scalar(c(), "SELECT UNIDADAUX FROM DEKARDEX WHERE DEKARDEXID = 7"); }
    // The dialog shown for the line (the caller's modal loop is left out: the buttons are
    // clicked while it is shown).
    void mostrar(const QString& tabla = "dekardex")
    {
        f.vtabla = tabla;
        f.vid = "7";
        f.show();
    }

    TUnidadAuxiliar f;
};

}  // namespace

TEST_F(AuxiliaryUnitDialogTest, ShowsStoresAndCancelsTheLinesQuantity)
{
    mostrar();
    EXPECT_EQ(f.windowTitle(), "Unidad Auxiliar");
    EXPECT_EQ(f.LblArticulo->text(), "CABLE");
    EXPECT_EQ(f.EdCantidad->text(), "4");
    EXPECT_EQ(f.EdCantidad->maxLength(), 6);

    f.EdCantidad->setText(" ");
    f.BtnAceptar->click();
    EXPECT_EQ(dialogs->lastText(), "Debe Digitar Una Cantidad");
    EXPECT_TRUE(f.isVisible());

    f.EdCantidad->setText("12");
    f.BtnAceptar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(guardado(), "12");

    mostrar();
    EXPECT_EQ(f.EdCantidad->text(), "12");  // reopened: the quantity stored last
    f.EdCantidad->setText("99");
    f.BtnCancelar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(guardado(), "12");
    mostrar();
    EXPECT_EQ(f.EdCantidad->text(), "12");

    // a quantity the column refuses: told, and the dialog stays
    f.EdCantidad->setText("abc");
    f.BtnAceptar->click();
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Error);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(guardado(), "12");
}

TEST_F(AuxiliaryUnitDialogTest, ALineHeldByAnotherUserIsToldAndTheDialogStays)
{
    OtraConexion otra{c()};
    db::Query(otra.c, "UPDATE DEKARDEX SET UNIDADAUX = 5 WHERE DEKARDEXID = 7", &otra.tr).exec();

    mostrar();
    f.EdCantidad->setText("8");
    f.BtnAceptar->click();
    EXPECT_EQ(dialogs->lastText(),
              "La línea está bloqueada por otro usuario; la Unidad Auxiliar no se guardó. Intente de nuevo.");
    EXPECT_TRUE(f.isVisible());
    otra.tr.rollback();
    f.BtnAceptar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(guardado(), "8");
}

TEST_F(AuxiliaryUnitDialogTest, OnlyTheTwoLineTablesAreAccepted)
{
    EXPECT_TRUE(UnidadAuxiliar::tablaPermitida("dekardex"));
    EXPECT_TRUE(UnidadAuxiliar::tablaPermitida("DETRASLA"));
    for (const char* tabla : {"kardex", "dekardex L; DELETE FROM DEKARDEX --", "material", ""}) {
        SCOPED_TRACE(tabla);
        EXPECT_FALSE(UnidadAuxiliar::tablaPermitida(tabla));
        EXPECT_THROW(UnidadAuxiliar::leer(tabla, "7"), db::DbError);
        EXPECT_THROW(UnidadAuxiliar::guardar(tabla, "7", "3"), db::DbError);
    }
    EXPECT_THROW(UnidadAuxiliar::guardar("dekardex", "7 OR 1=1", "3"), db::DbError);

    mostrar("kardex");
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Error);
    EXPECT_EQ(f.LblArticulo->text(), "");
    f.EdCantidad->setText("3");
    f.BtnAceptar->click();
    EXPECT_TRUE(dialogs->lastText().startsWith("Tabla no permitida para la Unidad Auxiliar"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(guardado(), "4");
    EXPECT_EQ(scalar(c(), "SELECT COUNT(*) FROM DEKARDEX"), "1");
}
