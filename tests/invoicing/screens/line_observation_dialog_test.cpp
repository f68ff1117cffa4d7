// The line observation dialog driven offscreen: it shows the line's data with the names of
// its codes, sizes itself and wraps the observation by the seller panel, keeps the centre and
// area under GMANTERSUCRSFV, opens the pickers on the space bar, moves on with Return, a
// period after a shortcut code expands it in the memo, and Accept stores or keeps it open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "core/forms/form_driver.h"
#include "core/services/screen_openers.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/screens/line_observation_dialog.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

// The list of mandates as the selection form would answer it when the user chooses "M".
class ListaMandatos : public SelectionForms {
public:
    void mostrarSeleccion(const ListaSeleccion& l) override
    {
        titulo = l.titulo;
        if (l.tabla->locate("CODIGO", db::Value(QStringLiteral("M"))))
            GlobalC().gexporta = l.tabla->field(l.columnas.front().campo).asString();
    }
    void mostrarCuentasTercero(const ListaSeleccion&) override {}
    QString titulo;
};

class LineObservationDialogTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '800', '800', 'MANDANTE');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (5, '500', 'VENTAS');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (7, '70', 'BODEGA');
            INSERT INTO MANDATO (MANDATOID, CODIGO, DESCRIPCION) VALUES (3, 'M', 'MANDATO UNO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'A1', 'UNO');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (1, 1, 'FV', 'FV', '10', 9);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID) VALUES (1, 1, 7, 1);
            INSERT INTO DEKARDEXSELF (DEKARDEXID, OBSMAT, TERID, MANDANTEID) VALUES (1, 'ANTES', 9, 10);
            INSERT INTO OBSART (OBSARTID, CODIGO, OBSERV) VALUES (1, 'AB', 'ENTREGA A DOMICILIO');
        )");
        d.gdekardexid = "1";
        d.gdocumento = "Factura";
    }
    void TearDown() override
    {
        d.close();
        menu::registrarPantalla(QStringLiteral("TCentros"), {});
    }
    QString foco() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    TObsDetFac d;
};

}  // namespace

TEST_F(LineObservationDialogTest, ShowsTheLineExpandsAShortcutAndStoresOnAccept)
{
    mostrar(d);
    EXPECT_EQ(d.EdObserva->toPlainText(), "ANTES");
    EXPECT_EQ(d.EdNitTer->text(), "900");
    EXPECT_EQ(d.lblNomTer->text(), "CLIENTE");
    EXPECT_EQ(d.lblMandante->text(), "MANDANTE");  // the principal whatever the seller panel

    d.EdObserva->setPlainText("ENVIO .AB");
    d.EdObserva->moveCursor(QTextCursor::End);
    tecla(d.EdObserva, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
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

TEST_F(LineObservationDialogTest, TheSellerPanelSetsTheSizeAndTheWrapColumn)
{
    SettingsStore::GrabaVar("GNUMCAROBS", "60");
    mostrar(d);
    EXPECT_EQ(d.height(), 440);
    EXPECT_EQ(d.EdObserva->lineWrapMode(), QTextEdit::FixedColumnWidth);
    EXPECT_EQ(d.EdObserva->lineWrapColumnOrWidth(), 60);
    EXPECT_LE(d.BtnAceptar->mapTo(&d, QPoint(0, d.BtnAceptar->height())).y(), d.height());
    d.close();

    d.pnvendedor->hide();
    mostrar(d);
    EXPECT_EQ(d.height(), 398);
    EXPECT_EQ(d.EdObserva->lineWrapColumnOrWidth(), 50);
    EXPECT_LE(d.BtnAceptar->mapTo(&d, QPoint(0, d.BtnAceptar->height())).y(), d.height());
    EXPECT_GE(d.EdObserva->height(), 40);  // the observation keeps room to be written
}

TEST_F(LineObservationDialogTest, ReturnMovesOnAndGmantersucrsfvKeepsTheCentreAndArea)
{
    mostrar(d);
    const auto enter = [&](QLineEdit* desde) {
        desde->setFocus();
        tecla(desde, Qt::Key_Return);
        return foco();
    };
    EXPECT_EQ(enter(d.EdNitTer), "EdCentro");
    EXPECT_EQ(enter(d.EdCentro), "EdArea");
    EXPECT_EQ(enter(d.EdArea), "EdMandante");
    EXPECT_EQ(enter(d.EdMandante), "Edvendedor");
    EXPECT_EQ(enter(d.Edvendedor), "EdMandato");
    EXPECT_EQ(enter(d.EdMandato), "BtnAceptar");
    d.close();

    SettingsStore::GrabaVar("GMANTERSUCRSFV", "S");
    d.pnvendedor->hide();
    mostrar(d);
    EXPECT_FALSE(d.EdCentro->isEnabled());
    EXPECT_FALSE(d.EdArea->isEnabled());
    EXPECT_EQ(enter(d.EdNitTer), "BtnAceptar");
    EXPECT_EQ(enter(d.EdMandante), "BtnAceptar");
}

TEST_F(LineObservationDialogTest, TheSpaceBarOpensTheBoxsPickerAndShowsTheChosenName)
{
    QDialog centros;
    menu::ScreenOpener abre;
    abre.instance = [&centros]() -> QWidget* { return &centros; };
    menu::registrarPantalla(QStringLiteral("TCentros"), abre);
    auto listas = std::make_shared<ListaMandatos>();
    const auto antes = setSelectionForms(listas);
    mostrar(d);

    alAparecerModal([](QWidget* w) {
        GlobalC().gexporta = "500";
        static_cast<QDialog*>(w)->accept();
    });
    d.EdCentro->setFocus();
    tecla(d.EdCentro, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(d.EdCentro->text(), "500");
    EXPECT_EQ(d.LbNomCentro->text(), "VENTAS");

    tecla(d.EdMandato, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(listas->titulo, "Mandatos ");
    EXPECT_EQ(d.EdMandato->text(), "M");
    EXPECT_EQ(d.LbMandato->text(), "MANDATO UNO");

    tecla(d.EdArea, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));  // no area screen in this program
    EXPECT_EQ(dialogs->lastText(), "Ventana no disponible en esta versión");
    EXPECT_EQ(d.EdArea->text(), "");

    QApplication::setActiveWindow(&d);  // back from the pickers
    d.EdArea->setFocus();
    d.EdArea->setText("70");  // leaving a typed box shows its name
    d.EdNitTer->setFocus();
    EXPECT_EQ(d.LblArea->text(), "BODEGA");
    setSelectionForms(antes);

    d.BtnAceptar->click();
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT CENID || '/' || AREADID || '/' || MANDATOID FROM DEKARDEXSELF"),
              "5/7/3");
}
