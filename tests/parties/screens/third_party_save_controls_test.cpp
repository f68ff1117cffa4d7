// The screen of third parties hands its unbound controls to the save checks by name and
// shows their answer: a refusal's message with its tab in front and its control focused,
// and the company's city the checks proposed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/third_party_save_controls.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartySaveControlsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gadmin = true;
    }
    void TearDown() override { Screens::clear(); }

    template <class W>
    static W* en(QWidget* pagina, const char* nombre)
    {
        auto* w = new W(pagina);
        w->setObjectName(nombre);
        return w;
    }
};

}  // namespace

TEST_F(ThirdPartySaveControlsTest, TheControlsGoInByNameAndARefusalComesBackOnItsTabAndControl)
{
    TTerceros& f = Screens::get<TTerceros>();
    QWidget* contabilidad = f.paginas[TTerceros::Contabilidad];
    QLineEdit* cuenta = en<QLineEdit>(contabilidad, "Edctacli");
    QCheckBox* exento = en<QCheckBox>(contabilidad, "ChkTerExento");
    auto* naturaleza = en<QComboBox>(f.paginas[TTerceros::DatosGenerales], "CBoxNaturaleza");
    naturaleza->addItems({"NATURAL", "JURÍDICA"});
    naturaleza->setEditable(true);  // its inner edit is not a control of its own
    QLineEdit* ciudad = en<QLineEdit>(f.paginas[TTerceros::DatosGenerales], "edciudad");
    QLabel* nombreCiudad = en<QLabel>(f.paginas[TTerceros::DatosGenerales], "lbnomciudad");
    mostrar(f);

    cuenta->setText("999 ");
    exento->setChecked(true);
    naturaleza->setCurrentIndex(1);
    const ControlesTercero c = leerControlesTercero(f);
    EXPECT_EQ(c.texto("Edctacli"), "999 ");
    EXPECT_TRUE(c.marcado("ChkTerExento"));
    EXPECT_EQ(c.posicion("CBoxNaturaleza"), 1);
    EXPECT_EQ(c.posicion("EdNoHay"), -1);
    for (const auto& [nombre, texto] : c.textos) EXPECT_FALSE(nombre.startsWith("qt_")) << nombre.toStdString();

    // a refusal of the checks, from the controls the screen handed over
    data::Dataset& ds = DatosF().TTerceros;
    ds.setSql("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T WHERE T.NIT = '00'");
    ds.open();
    ASSERT_TRUE(ds.edit());
    ControlesTercero conCiudad = c;
    for (const char* codigo : {"edciudad", "EdZona1", "EdClasificacion"}) conCiudad.textos[codigo] = "00";
    const ResultadoGuardadoTercero r = ThirdPartySaveChecks::revisar({ds, conCiudad});
    ASSERT_TRUE(r.rechazo);
    EXPECT_EQ(r.rechazo->mensaje, "La Cuenta 999  no Existe!!");
    ds.cancel();

    f.PgTerceros->setCurrentIndex(TTerceros::DatosGenerales);
    aplicarRechazoTercero(f, *r.rechazo);
    EXPECT_EQ(dialogs->lastText(), "La Cuenta 999  no Existe!!");
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Warning);
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::Contabilidad);
    EXPECT_EQ(QApplication::focusWidget(), cuenta);

    aplicarRechazoTercero(f, {"El Nro. de Identificación debe ser sin puntos y numérico !!",
                              ui::MessageKind::Information, "", "DBNitTri"});
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Information);
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::Contabilidad);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f.DBNitTri));

    mostrarPropuestasTercero(f, {{"edciudad", "05001"}, {"lbnomciudad", "MEDELLIN"}});
    EXPECT_EQ(ciudad->text(), "05001");
    EXPECT_EQ(nombreCiudad->text(), "MEDELLIN");
}
