// The family members of a third party, driven offscreen: the hook the third parties screen
// opens it through, its caption and labels, the defaults of a new member, the data a
// third party's identification brings, and the boxes and codes shown again.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "items/api/datos_i.h"
#include "parties/api/third_party_windows.h"
#include "parties/screens/family_members_screen.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::NavButton;

namespace {

class FamilyMembersScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (2, 'N', 'NORTE');
            INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (3, 'S', 'SUR');
            INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (4, 'K1', 'PRIMERO');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '500', '500', 'AFILIADO TITULAR');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, ZONA1, ZONA2, CLASIFICAID, FECNACI)
              VALUES (11, '1001', '1001', 'HIJA DEL TITULAR', 2, 3, 4, '2010-04-05');
        )");
        GlobalC().gadmin = true;
    }
    void TearDown() override
    {
        Screens::clear();
        instalarAbrirFamiliares({});
    }
    TFamiliares& abrir(int terid)
    {
        TFamiliares& f = Screens::get<TFamiliares>();
        f.terid = terid;
        mostrar(f);
        return f;
    }
    static QString titulo(TFamiliares& f, QLineEdit* e)
    {
        auto* forma = static_cast<QFormLayout*>(f.pnFicha->layout());
        auto* l = qobject_cast<QLabel*>(forma->labelForField(e->parentWidget()));
        return l ? l->text() : QString();
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
};

}  // namespace

TEST_F(FamilyMembersScreenTest, TheHookSaysSoUntilTheScreenIsInstalled)
{
    instalarAbrirFamiliares({});
    abrirFamiliares(10);
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("La pantalla de Familiares no está disponible en esta versión"));
    int abierto = 0;
    instalarAbrirFamiliares([&](int terid) { abierto = terid; });
    abrirFamiliares(10);
    EXPECT_EQ(abierto, 10);
}

TEST_F(FamilyMembersScreenTest, ANewMemberTakesItsDefaultsAndTheThirdPartysDataAndShowsThemAgain)
{
    TFamiliares& f = abrir(10);
    EXPECT_EQ(f.windowTitle(), "Familiares de: AFILIADO TITULAR");
    EXPECT_EQ(DatosI().TFamiliar.recordCount(), 0);
    EXPECT_EQ(titulo(f, f.EdZona1), "Zona");

    f.DBNavigator->press(NavButton::Insert);
    data::Dataset& ds = DatosI().TFamiliar;
    EXPECT_EQ(f.cmbparentesco->currentText(), "CONYUGUE");
    EXPECT_EQ(f.cmbSexo->currentText(), "MASCULINO");
    EXPECT_EQ(ds.field("FECAFILIACION").asDate(), QDate::currentDate());
    EXPECT_FALSE(f.chkinhabil->isChecked());

    ds.field("NIUP").setValue("1001");
    f.EdCampo1->setText("1001");
    f.EdCampo1Exit();
    EXPECT_EQ(ds.field("NOMBRE").asString(), "HIJA DEL TITULAR");
    EXPECT_EQ(ds.field("FECNACIMIENT").asDate(), QDate(2010, 4, 5));
    EXPECT_EQ(f.EdZona1->text(), "N");  // the zones' codes, not their keys
    EXPECT_EQ(f.EdZona2->text(), "S");
    EXPECT_EQ(f.EdClasificacion->text(), "K1");
    f.cmbparentesco->setCurrentIndex(1);
    emit f.cmbparentesco->activated(1);
    f.chkinhabil->setChecked(true);
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(uno("SELECT TERID || PARENTESCO || SEXO || ZONA1 || ZONA2 || CLASIFICAID || INHABIL FROM FAMILIAR"),
              "1002M234S");
    const QStringList textos = auditLines().filter("Familiar");
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].startsWith("Inserta Familiar 1001 del tercero 500")) << textos[0].toStdString();

    f.chkinhabil->setChecked(false);
    f.Act_FamiliarLookup();
    EXPECT_TRUE(f.chkinhabil->isChecked());
    EXPECT_EQ(f.cmbparentesco->currentText(), "HIJO");
    EXPECT_EQ(f.LbNomZona2->text(), "SUR");

    // an identification of no third party only warns
    f.DBNavigator->press(NavButton::Insert);
    f.EdCampo1->setText("777");
    f.EdCampo1Exit();
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("¡Familiar no existe en terceros!"));
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(FamilyMembersScreenTest, ASearchLooksOnlyAtTheFamilyOfTheThirdParty)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO FAMILIAR (TERID, NIUP, PARENTESCO, NOMBRE) VALUES (10, '1001', '02', 'HIJA DEL TITULAR');
        INSERT INTO FAMILIAR (TERID, NIUP, PARENTESCO, NOMBRE) VALUES (10, '1002', '01', 'ESPOSA');
        INSERT INTO FAMILIAR (TERID, NIUP, PARENTESCO, NOMBRE) VALUES (11, '1003', '02', 'HIJO DE OTRO');
    )");
    TFamiliares& f = abrir(10);
    data::Dataset& ds = DatosI().TFamiliar;
    EXPECT_EQ(ds.recordCount(), 2);
    f.cboxBuscar->setCurrentIndex(1);  // by name
    f.cboxBuscarClick();
    f.EdBuscar->setText("hij");
    f.bbtnBuscar->click();
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("NIUP").asString(), "1001");
    f.EdBuscar->setText("NADIE");
    f.bbtnBuscar->click();
    EXPECT_EQ(dialogs->lastText(), "Familiar no Encontrado!!!");
    EXPECT_EQ(ds.recordCount(), 1);  // the list as it was
    f.EdBuscar->setText("*");
    f.bbtnBuscar->click();
    EXPECT_EQ(ds.recordCount(), 2);

    // Enter in the remarks breaks the line, and saves only with the caret at the beginning
    f.btnListaClick();
    f.DBNavigator->press(NavButton::Edit);
    f.DBObservaciones->setFocus();
    f.DBObservaciones->setPlainText("PRIMERA");
    f.DBObservaciones->moveCursor(QTextCursor::End);
    tecla(f.DBObservaciones, Qt::Key_Return);
    EXPECT_EQ(ds.state(), data::DatasetState::Edit);
    EXPECT_EQ(f.DBObservaciones->toPlainText(), "PRIMERA\n");
    f.DBObservaciones->moveCursor(QTextCursor::Start);
    tecla(f.DBObservaciones, Qt::Key_Return);
    EXPECT_EQ(ds.state(), data::DatasetState::Browse);
    EXPECT_EQ(uno("SELECT OBSERV FROM FAMILIAR WHERE NIUP = '" + ds.field("NIUP").asString() + "'"), "PRIMERA\n");
}

TEST_F(FamilyMembersScreenTest, AClassOfSchoolNamesTheLabelsAsRoomsAndCourse)
{
    SettingsStore::GrabaVar("GCLASDOC", "A");
    TFamiliares& f = abrir(10);
    EXPECT_EQ(titulo(f, f.EdZona1), "Salon");
    EXPECT_EQ(titulo(f, f.EdZona2), "Salon 2");
    EXPECT_EQ(titulo(f, f.EdClasificacion), "Curso");
}
