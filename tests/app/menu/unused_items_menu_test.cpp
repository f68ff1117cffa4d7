// "Borrar Artículos Sin Movimiento": the question first; the deletion only on Yes.

#include <gtest/gtest.h>

#include "app/menu/menu_fixture.h"
#include "support/db_helpers.h"

namespace qor {
namespace {

class UnusedItemsMenuTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        db::Query(company(), "INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (40, 'X1', 'SUELTO', 1)")
            .exec();
    }
    static QString articulos() { return test::scalar(company(), "SELECT COUNT(*) FROM MATERIAL WHERE MATID = 40"); }
};

TEST_F(UnusedItemsMenuTest, TheDeletionRunsOnlyWhenTheQuestionIsAnsweredYes)
{
    dialogs->answerNo();
    GlobalM().ejecutar(QStringLiteral("BorrarArticulosSinMovimiento1"));
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Esta seguro de eliminar articulos sin movimiento"});
    EXPECT_EQ(articulos(), "1");

    dialogs->clear();
    dialogs->answerYes();
    GlobalM().ejecutar(QStringLiteral("BorrarArticulosSinMovimiento1"));
    EXPECT_EQ(articulos(), "0");
    EXPECT_EQ(dialogs->lastText(), "El proceso ha finalizado con Exito !!!, Se han eliminado 1 Articulos");
}

}  // namespace
}  // namespace qor
