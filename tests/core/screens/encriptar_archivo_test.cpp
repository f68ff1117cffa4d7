// The "Encriptar Archivo" dialog, driven through its widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/screens/encriptar_archivo.h"
#include "core/services/settings_store.h"
#include "core/services/text_scrambler.h"
#include "core/session/global_c.h"
#include "support/test_env.h"

using namespace qor;

namespace {

void tecla(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(w, &press);
}

class EncriptarArchivoDialogTest : public test::DbTest {
protected:
    void SetUp() override
    {
        GlobalC().ganofis = "2024";
        openStandardDatabases();
        SettingsStore::GrabaVarAd(TextScrambler::kClavePrefijo, "ZZ9Z");
        QFile f(folder.file("ADMINBD.inf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RUTABD=/x");
    }
};

TEST_F(EncriptarArchivoDialogTest, AcceptScramblesTheFileAfterTheAccessCode)
{
    TEncriptarArchivo d;
    EXPECT_EQ(d.windowTitle(), "Encriptar Archivo");
    EXPECT_EQ(d.EdPassWord->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d.RadioButton1->isChecked());

    d.EdPlano->setText(folder.file("ADMINBD.inf"));
    d.EdPassWord->setText("clave");
    d.btnEjecutar->click();
    EXPECT_EQ(dialogs->lastText(), "La contaseña no es valida");
    EXPECT_FALSE(QFile::exists(folder.file("ADMINBDencrip.inf")));

    d.EdPassWord->setText("ZZ9Z2024");
    d.btnEjecutar->click();
    EXPECT_EQ(dialogs->lastText(), "Proceso Finalizado");
    QFile salida(folder.file("ADMINBDencrip.inf"));
    ASSERT_TRUE(salida.open(QIODevice::ReadOnly));
    EXPECT_EQ(salida.readAll().size(), 27);

    d.EdPlano->setText(folder.file("ADMINBDencrip.inf"));
    d.RadioButton2->setChecked(true);
    d.btnEjecutar->click();
    QFile vuelta(folder.file("ADMINBDencripdesencrip.inf"));
    ASSERT_TRUE(vuelta.open(QIODevice::ReadOnly));
    EXPECT_EQ(vuelta.readAll(), "RUTABD=/x");
}

TEST_F(EncriptarArchivoDialogTest, SpaceBrowsesAndEnterMovesOn)
{
    TEncriptarArchivo d;
    int abiertos = 0;
    d.ODAbrir = [&](QWidget*) {
        ++abiertos;
        return folder.file("ADMINBD.inf");
    };
    d.show();
    QApplication::setActiveWindow(&d);

    tecla(d.EdPlano, Qt::Key_Space);
    EXPECT_EQ(abiertos, 1);
    EXPECT_EQ(d.EdPlano->text(), folder.file("ADMINBD.inf"));  // no blank typed

    tecla(d.EdPlano, Qt::Key_Return);
    EXPECT_TRUE(d.EdPassWord->hasFocus());
    tecla(d.EdPassWord, Qt::Key_Space);
    EXPECT_EQ(abiertos, 2);
    EXPECT_EQ(d.EdPassWord->text(), "");
    d.EdPassWord->setFocus();
    tecla(d.EdPassWord, Qt::Key_Enter);
    EXPECT_TRUE(d.btnEjecutar->hasFocus());

    d.btnCancelar->click();
    EXPECT_FALSE(d.isVisible());
}

}  // namespace
