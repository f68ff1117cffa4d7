// "Enviar Correo Masivos", driven through its widgets.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/mail/screens/enviar_correo.h"
#include "core/services/settings_store.h"
#include "support/mail_fakes.h"
#include "support/mail_fixture.h"

using namespace qor;

namespace {

class EnviarCorreoTest : public test::MailTest {
protected:
    EnviarCorreoTest()
        : datos({"NITTRI", "NOMBRE", "EMAIL"},
                {{"800100", "Alfa S.A.", "alfa@x.co"}, {"800100", "Alfa S.A.", "alfa@x.co"},
                 {"800200", "Beta Ltda", ""}, {"800300", "Gama", "gama@x.co"}})
    {
        SettingsStore::GrabaVar("GRUTAUSUMARIA", folder.path());
    }
    test::RowsSource datos;
    test::FakeReportes reportes;
};

TEST_F(EnviarCorreoTest, ListsEachThirdPartyOnceAndTicksOnlyThoseWithAnAddress)
{
    TEnviarCorreo d;
    d.vInfGen = 2;
    d.vDatos = &datos;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Enviar Correo Masivos");
    EXPECT_EQ(d.GrupoTerceros->title(), "Certificado de Retención I.V.A");
    EXPECT_EQ(d.EdAsunto->text(), "Certificado de Retención I.V.A");
    ASSERT_EQ(d.ChkList->count(), 3);
    EXPECT_EQ(d.vindex, 3);
    EXPECT_TRUE(d.ChkList->item(0)->text().startsWith("800100          Alfa S.A."));
    EXPECT_FALSE(d.ChkList->item(1)->flags().testFlag(Qt::ItemIsEnabled));  // no address

    d.ChkTodo->click();
    EXPECT_EQ(d.ChkList->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(d.ChkList->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.ChkList->item(2)->checkState(), Qt::Checked);
    d.ChkTodo->setChecked(false);
    d.ChkGuardar->click();  // runs the same handler
    EXPECT_EQ(d.ChkList->item(0)->checkState(), Qt::Unchecked);

    d.ChkGuardar->setChecked(false);
    d.btnEnviar->click();
    EXPECT_EQ(dialogs->lastText(), "No selecciono ningun Tercero para enviar correo");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(EnviarCorreoTest, SavingMakesEveryPdfInTheWorkFolderAndCloses)
{
    TEnviarCorreo d;
    d.vInfGen = 6;
    d.vDatos = &datos;
    d.show();
    d.ChkGuardar->setChecked(true);
    d.btnEnviar->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(reportes.estado.vInfGen, 6);
    EXPECT_TRUE(QFile::exists(folder.file("800100.PDF")));
    EXPECT_TRUE(QFile::exists(folder.file("800200.PDF")));
    EXPECT_TRUE(QFile::exists(folder.file("800300.PDF")));
    EXPECT_EQ(dialogs->lastText(), "Documentos generados 3 Documentos no generados 0");
}

}  // namespace
