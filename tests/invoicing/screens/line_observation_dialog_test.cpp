// The line observation dialog driven offscreen: it shows the line's data, a period after a
// shortcut code expands it in the memo, and Accept stores or keeps the dialog open.

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QCoreApplication>

#include "core/session/datos_c_aux.h"
#include "invoicing/screens/line_observation_dialog.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class LineObservationDialogTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'A1', 'UNO');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (1, 1, 'FV', 'FV', '10', 9);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID) VALUES (1, 1, 7, 1);
            INSERT INTO DEKARDEXSELF (DEKARDEXID, OBSMAT, TERID) VALUES (1, 'ANTES', 9);
            INSERT INTO OBSART (OBSARTID, CODIGO, OBSERV) VALUES (1, 'AB', 'ENTREGA A DOMICILIO');
        )");
    }
};

}  // namespace

TEST_F(LineObservationDialogTest, ShowsTheLineExpandsAShortcutAndStoresOnAccept)
{
    TObsDetFac d;
    d.gdekardexid = "1";
    d.gdocumento = "Factura";
    d.show();
    EXPECT_EQ(d.EdObserva->toPlainText(), "ANTES");
    EXPECT_EQ(d.EdNitTer->text(), "900");

    d.EdObserva->setPlainText("ENVIO .AB");
    d.EdObserva->moveCursor(QTextCursor::End);
    QKeyEvent punto(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    QCoreApplication::sendEvent(d.EdObserva, &punto);
    EXPECT_EQ(d.EdObserva->toPlainText(), "ENVIO ENTREGA A DOMICILIO");

    d.EdMandato->setText("Z");
    d.BtnAceptar->click();
    EXPECT_EQ(dialogs->lastText(), "Mandato No Existe!!!");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT OBSMAT FROM DEKARDEXSELF"), "ANTES");

    d.EdMandato->clear();
    d.BtnAceptar->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT OBSMAT FROM DEKARDEXSELF"), "ENVIO ENTREGA A DOMICILIO");
}
