// The warnings file of a run: created empty in the work folder, numbered when the file is
// held by another run, and opened for the user at the end only when a warning was written.

#include <QFile>
#include <QFileInfo>

#include <sys/file.h>

#include "core/lib/desktop_launcher.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/global_c.h"
#include "support/recording_launcher.h"
#include "support/test_env.h"

namespace qor {
namespace {

// Another run holding a file of the work folder.
class Held {
public:
    explicit Held(const QString& path) : f_(path)
    {
        f_.open(QIODevice::ReadWrite);
        f_.write("de otro proceso");
        f_.flush();
        ::flock(f_.handle(), LOCK_EX | LOCK_NB);
    }

private:
    QFile f_;
};

class WarningsFileTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gnomusuario = QStringLiteral("ANA");
        SettingsStore::GrabaVar(QStringLiteral("GRUTAUSUANA"), folder.path());  // no closing separator
        previous = setDesktopLauncher(launcher);
    }
    void TearDown() override { setDesktopLauncher(previous); }
    QByteArray contents(const QString& name)
    {
        QFile f(folder.file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }

    std::shared_ptr<test::RecordingLauncher> launcher = std::make_shared<test::RecordingLauncher>();
    std::shared_ptr<DesktopLauncher> previous;
};

TEST_F(WarningsFileTest, ARunWritesItsLinesAndOpensTheFileAtTheEnd)
{
    TGlobalC& g = GlobalC();
    {
        QFile old(folder.file("advertencias.log"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("de la corrida anterior\r\n");
    }
    g.gerror = false;
    ASSERT_TRUE(WarningsFile::CrearErroresLog());
    EXPECT_EQ(contents("advertencias.log"), "");
    WarningsFile::EscribirAdvertencia("Factura FV-00-12: sin cuenta de ingresos");
    WarningsFile::EscribirAdvertencia("Año 2024: período cerrado");
    WarningsFile::CerrarErroresLog("Se Produjeron Advertencias al Asentar Pendientes.");
    EXPECT_EQ(contents("advertencias.log"),
              QByteArray("Factura FV-00-12: sin cuenta de ingresos\r\nA\xF1o 2024: per\xEDodo cerrado\r\n"));
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Se Produjeron Advertencias al Asentar Pendientes."});
    EXPECT_EQ(launcher->opened, QStringList{folder.file("advertencias.log")});

    // a run without warnings leaves an empty file and opens nothing
    g.gerror = false;
    ASSERT_TRUE(WarningsFile::CrearErroresLog());
    WarningsFile::CerrarErroresLog("Se Produjeron Advertencias al Asentar Pendientes.");
    EXPECT_EQ(contents("advertencias.log"), "");
    EXPECT_EQ(launcher->opened.size(), 1);
}

TEST_F(WarningsFileTest, AHeldFileMakesTheRunTakeTheNextNumberedName)
{
    TGlobalC& g = GlobalC();
    {
        Held otro(folder.file("advertencias.log"));
        ASSERT_TRUE(WarningsFile::CrearErroresLog());
        EXPECT_EQ(g.gNomErrores, "advertencias0.log");
        WarningsFile::EscribirAdvertencia("x");
        WarningsFile::CerrarErroresLog("Hubo advertencias");
        EXPECT_EQ(contents("advertencias.log"), "de otro proceso");  // left as it was
        EXPECT_EQ(launcher->opened, QStringList{folder.file("advertencias0.log")});
    }
    // until the next login the numbered name stays, even with the first one free again
    ASSERT_TRUE(WarningsFile::CrearErroresLog());
    EXPECT_EQ(g.gNomErrores, "advertencias0.log");
    g.gFlogAdvertencias.close();

    std::vector<std::unique_ptr<Held>> ocupados;
    ocupados.push_back(std::make_unique<Held>(folder.file("advertencias.log")));
    for (int i = 0; i <= 9; ++i)
        ocupados.push_back(std::make_unique<Held>(folder.file(QStringLiteral("advertencias%1.log").arg(i))));
    g.gNomErrores = "advertencias.log";
    ASSERT_TRUE(WarningsFile::CrearErroresLog());
    EXPECT_EQ(g.gNomErrores, "advertencias10.log");
    g.gFlogAdvertencias.close();

    ocupados.push_back(std::make_unique<Held>(folder.file("advertencias10.log")));
    g.gNomErrores = "advertencias.log";
    EXPECT_FALSE(WarningsFile::CrearErroresLog());
    EXPECT_EQ(dialogs->lastText(), "No se puede Crear el Archivo " + folder.path() + "/advertencias10.log\n"
                                   "Verifique que no se esté procesando otro reporte \n"
                                   "o Intente borrar el Archivo de Advertencias.log por Explorador de Windows");
}

}  // namespace
}  // namespace qor
