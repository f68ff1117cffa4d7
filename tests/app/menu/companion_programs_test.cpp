// The items that leave the program: manuals by version, support pages and programs named
// by the installation's settings, and the files handed to the web-shop connector and the
// voucher generator (in the program's and the user's folders, never at a fixed path).

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/menu/companion_programs.h"
#include "app/menu/console_fixture.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "support/recording_launcher.h"

namespace qor {
namespace {

class CompanionProgramsTest : public test::ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        TGlobalC& g = GlobalC();
        g.gRutaPrograma = folder.path();
        g.gVersion = QStringLiteral("2026");
        QDir(folder.path()).mkpath(QStringLiteral("trabajo"));
        g.grutausu = folder.file(QStringLiteral("trabajo"));
    }
    static void instalacion(const char* clave, const QString& valor)
    {
        SettingsStore::GrabaVarAd(QString::fromLatin1(clave), valor);
    }
    static QString leer(const QString& ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("(no existe)");
    }
    void ejecutar(const char* item) { GlobalM().ejecutar(QString::fromLatin1(item)); }
    test::ScopedRecordingLauncher lanzador;
};

TEST_F(CompanionProgramsTest, ManualsOfTheVersionWhenThereAreAny)
{
    QFile(folder.file(QStringLiteral("Manual Cartera Ver 2026.pdf"))).open(QIODevice::WriteOnly);
    ejecutar("ManualdeCartera1");
    ejecutar("ManualdeTesoreria1");  // no manual of the version: the plain one
    ejecutar("ManualdeOperacionesGenerales4");
    ejecutar("ManualConexionRemota4");
    EXPECT_EQ(
        lanzador.opened(),
        QStringList({folder.file("Manual Cartera Ver 2026.pdf"), folder.file("Manual Tesoreria.pdf"),
                     folder.file("Manual Operaciones Generales.pdf"), folder.file("Manual de Asesoria Remota.pdf")}));
}

TEST_F(CompanionProgramsTest, ProgramsAndPagesComeFromTheInstallation)
{
    ejecutar("Calculadora4");
    EXPECT_EQ(dialogs->lastText(),
              "No se ha configurado la calculadora en esta instalación (ajuste GPROGCALCULADORA).");
    EXPECT_TRUE(lanzador.opened().isEmpty());

    instalacion("GPROGCALCULADORA", QStringLiteral("herramientas/calculadora"));
    instalacion("GURLCHATSOPORTE", QStringLiteral("https://soporte.example/chat"));
    instalacion("GPROGSOPORTEREMOTO", folder.file(QStringLiteral("remoto.sh")));
    ejecutar("Calculadora4");
    ejecutar("ChatenLinea1");
    ejecutar("SoporteRemoto4");
    EXPECT_EQ(lanzador.opened(), QStringList({folder.file("herramientas/calculadora"), "https://soporte.example/chat",
                                              folder.file("remoto.sh")}));
}

TEST_F(CompanionProgramsTest, TheWebShopConnectorGetsItsConfiguration)
{
    TGlobalC& g = GlobalC();
    g.gservidor = QStringLiteral("SERVIDOR1");
    g.gnomusuario = QStringLiteral("ANA");
    instalacion("GPROGOPENCART", QStringLiteral("QOR_OpenCart/conector"));
    const QString config = folder.file(QStringLiteral("QOR_OpenCart/ConfigOpenCart.inf"));
    const std::pair<const char*, const char*> rutas[] = {
        {"SERVIDOR1:/datos/EMPRESA.FDB", "/datos/EMPRESA.FDB"},  // without the server
        {"/datos/EMPRESA.FDB", "/datos/EMPRESA.FDB"},            // a local path as it is
    };
    for (const auto& [ruta, escrita] : rutas) {
        g.grutaemp = QString::fromLatin1(ruta);
        ejecutar("ActualizarPreciosOpenCart1");
        EXPECT_EQ(leer(config), QStringLiteral("RUTABD=%1\r\nSERVIDOR=SERVIDOR1\r\nUSERSIS=ANA\r\n").arg(escrita));
    }
    EXPECT_EQ(lanzador.opened(), QStringList(2, folder.file("QOR_OpenCart/conector")));
}

// The voucher generator's file: three lines in the user's work folder, written anew each
// time, its path handed to the program.
TEST_F(CompanionProgramsTest, TheVoucherGeneratorGetsItsExchangeFile)
{
    struct Lanzador : DesktopLauncher {
        bool open(const QString& file, const QStringList& args, const QString&) override
        {
            llamadas << file + " " + args.join(QLatin1Char(' '));
            return true;
        }
        QStringList llamadas;
    };
    auto registro = std::make_shared<Lanzador>();
    const auto antes = setDesktopLauncher(registro);
    TGlobalC& g = GlobalC();
    SettingsStore::GrabaVar(QStringLiteral("GRUTAEMPDOS"), QStringLiteral("/anterior/EMPRESA.DAT"));
    ejecutar("GenerarComprobantesaM3841761");
    EXPECT_EQ(dialogs->lastText(),
              "No se ha configurado el generador de comprobantes en esta instalación (ajuste GPROGGENCOMPROBANTES).");
    instalacion("GPROGGENCOMPROBANTES", QStringLiteral("generador"));
    const QString archivo = folder.file(QStringLiteral("trabajo/rutaBD.txt"));
    for (int vez = 0; vez < 2; ++vez) {
        g.gsucursal = 1 + vez;
        ejecutar("GenerarComprobantesaM3841761");
        EXPECT_EQ(leer(archivo), QStringLiteral("/anterior/EMPRESA.DAT\r\n%1\r\n%2\r\n")
                                     .arg(DatosCAux().IBCBDActual.params().database)
                                     .arg(1 + vez));
    }
    EXPECT_EQ(registro->llamadas, QStringList(2, folder.file("generador") + " " + archivo));
    setDesktopLauncher(antes);
}

}  // namespace
}  // namespace qor
