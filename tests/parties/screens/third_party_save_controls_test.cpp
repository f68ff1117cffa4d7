// The screen of third parties hands its unbound controls to the save checks by name and
// shows their answer: a refusal's message with its tab in front and its control focused,
// and the company's city the checks proposed; a third party created and edited through
// the screen's navigator end to end.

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
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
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
    // The screen's control of that name, or one made on the page when the screen has none.
    template <class W>
    static W* control(TTerceros& f, int pagina, const char* nombre)
    {
        if (W* w = f.findChild<W*>(nombre)) return w;
        return en<W>(f.paginas[pagina], nombre);
    }
    static QStringList lineas()
    {
        QStringList l;
        for (const QString& s : auditLines()) l << s.left(s.indexOf(" Suc.:"));
        return l;
    }
};

}  // namespace

TEST_F(ThirdPartySaveControlsTest, TheControlsGoInByNameAndARefusalComesBackOnItsTabAndControl)
{
    TTerceros& f = Screens::get<TTerceros>();
    QWidget* contabilidad = f.paginas[TTerceros::Contabilidad];
    QLineEdit* cuenta = en<QLineEdit>(contabilidad, "Edctacli");
    QCheckBox* exento = en<QCheckBox>(contabilidad, "ChkTerExento");
    auto* naturaleza = control<QComboBox>(f, TTerceros::DatosGenerales, "CBoxNaturaleza");
    naturaleza->setEditable(true);  // its inner edit is not a control of its own
    QLineEdit* ciudad = control<QLineEdit>(f, TTerceros::DatosGenerales, "edciudad");
    QLabel* nombreCiudad = control<QLabel>(f, TTerceros::DatosGenerales, "lbnomciudad");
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

TEST_F(ThirdPartySaveControlsTest, AThirdPartyIsCreatedAndEditedThroughTheScreensNavigator)
{
    using data::DatasetState;
    using data::NavButton;
    TTerceros& f = Screens::get<TTerceros>();
    auto* ciudad = control<QLineEdit>(f, TTerceros::DatosGenerales, "edciudad");
    auto* zona = control<QLineEdit>(f, TTerceros::DatosGenerales, "EdZona1");
    auto* clasificacion = control<QLineEdit>(f, TTerceros::DatosGenerales, "EdClasificacion");
    auto* sarlaft = control<QLineEdit>(f, TTerceros::Sarlaft, "EdCiudadSarlaf");
    auto* profesion = control<QLineEdit>(f, TTerceros::Sarlaft, "EdProfesionSarlaft");
    // controls of tabs built elsewhere that the change audit compares
    control<QLineEdit>(f, TTerceros::DatosCartera, "DBMaxCrCom")->setText("0");
    auto* territorial = control<QComboBox>(f, TTerceros::Contabilidad, "CmbTipEnti");
    if (territorial->count() == 0) territorial->addItems({"Municipio", "Departamento", "Distrito", "NIT"});
    territorial->setCurrentIndex(3);
    mostrar(f);
    data::Dataset& ds = DatosF().TTerceros;

    f.DBNavigator->press(NavButton::Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    for (QLineEdit* e : {ciudad, zona, clasificacion}) e->setText("00");
    ds.field("NIT").setValue("900");
    ds.field("NITTRI").setValue("900");
    ds.field("NOMBRE").setValue("NUEVO");
    ds.field("RESPONSABILIDADES").setValue("R-99-PN");
    f.findChild<QCheckBox*>("DBCkCliente")->click();
    f.DBNavigator->press(NavButton::Post);
    ASSERT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(ds.field("NIT").asString(), "900");
    const QString terid = ds.field("TERID").asString();
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT COUNT(*) FROM TERCEROSSELF WHERE TERID = " + terid), "1");
    EXPECT_EQ(lineas(), QStringList{"Insertar Tercero No. 900"});

    // a refused edit: the message on its tab and control, the edit open with the user's values
    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    ds.field("EMAIL").setValue("nuevo@x.co");
    profesion->setText("ABOGADO");
    sarlaft->setText("99999");
    f.PgTerceros->setCurrentIndex(TTerceros::DatosGenerales);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "Ciudad  No. 99999 no existe");
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::Sarlaft);
    EXPECT_EQ(QApplication::focusWidget(), sarlaft);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(ds.field("EMAIL").asString(), "nuevo@x.co");
    EXPECT_EQ(lineas().size(), 1);

    // corrected: stored, audited against what the row held when the edit began
    sarlaft->clear();
    f.DBNavigator->press(NavButton::Post);
    ASSERT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(lineas().join("\n").toStdString(),
              QStringList({"Insertar Tercero No. 900", "Cambia Email Tercero 900 de  a nuevo@x.co",
                           "Cambia de Profesión Tercero 900 de  a ABOGADO", "Editar Tercero No. 900"})
                  .join("\n")
                  .toStdString());
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT T.EMAIL || '|' || S.PROFESION FROM TERCEROS T JOIN TERCEROSSELF S "
                                              "ON S.TERID = T.TERID WHERE T.TERID = " + terid),
              "nuevo@x.co|ABOGADO");
}
