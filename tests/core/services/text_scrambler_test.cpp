// The text file scrambler: the key in turn over the bytes, three digits a byte, the
// output's name, and the checks of the dialog's run.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/services/settings_store.h"
#include "core/services/text_scrambler.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "support/test_env.h"

using namespace qor;

namespace {

const QByteArray kLlave = "ABCDEFGHIJKLMNOPQRST";

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

void escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

TEST(Encriptado, TheFirstTwelveKeyCharactersTakeTurns)
{
    EXPECT_EQ(TextScrambler::combinar(QByteArray(13, '\0'), kLlave), "ABCDEFGHIJKLA");
    const QByteArray texto("SERVIDOR=localhost\r\nRUTABD=/datos/ADMIN.FDB\r\n");
    const QByteArray mezclado = TextScrambler::combinar(texto, kLlave);
    EXPECT_EQ(mezclado.size(), texto.size());
    EXPECT_NE(mezclado, texto);
    EXPECT_EQ(TextScrambler::combinar(mezclado, kLlave), texto);
    EXPECT_EQ(TextScrambler::combinar("A", kLlave), QByteArray(1, '\0'));  // any byte, zero included
    EXPECT_EQ(TextScrambler::combinar("", kLlave), "");
}

TEST(Encriptado, ThreeDigitsPerByte)
{
    EXPECT_EQ(TextScrambler::aDigitos(QByteArray("\x00\xff A", 4)), "000255032065");
    EXPECT_EQ(TextScrambler::aDigitos(""), "");
    EXPECT_EQ(TextScrambler::deDigitos("000255032065"), QByteArray("\x00\xff A", 4));
    EXPECT_EQ(TextScrambler::deDigitos(""), QByteArray(""));
    EXPECT_EQ(TextScrambler::deDigitos("12"), std::nullopt);
    EXPECT_EQ(TextScrambler::deDigitos("256"), std::nullopt);
    EXPECT_EQ(TextScrambler::deDigitos("1a2"), std::nullopt);
    EXPECT_EQ(TextScrambler::deDigitos("-12"), std::nullopt);
}

TEST(Encriptado, OutputNameChangesOnlyTheFileName)
{
    const std::pair<const char*, const char*> casos[] = {
        {"/datos/ADMINBD.inf", "/datos/ADMINBDencrip.inf"},
        {"/datos.2024/ADMINBD.inf", "/datos.2024/ADMINBDencrip.inf"},  // the folder keeps its name
        {"/datos/a.b.txt", "/datos/aencrip.bencrip.txt"},
        {"/datos/LEEME", "/datos/LEEMEencrip"},                        // never the input itself
        {"ADMINBD.inf", "ADMINBDencrip.inf"},
    };
    for (const auto& [ruta, salida] : casos)
        EXPECT_EQ(TextScrambler::rutaSalida(ruta, false), QString::fromLatin1(salida));
    EXPECT_EQ(TextScrambler::rutaSalida("/datos/ADMINBDencrip.inf", true), "/datos/ADMINBDencripdesencrip.inf");
}

// An installation whose key and prefix are known to the test.
class EncriptarArchivoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        GlobalC().ganofis = "2024";
        openStandardDatabases();
        SettingsStore::GrabaVarAd(TextScrambler::kClaveLlave, QString::fromLatin1(kLlave));
        SettingsStore::GrabaVarAd(TextScrambler::kClavePrefijo, "ZZ9Z");
    }
};

TEST_F(EncriptarArchivoTest, PathAndAccessCodeAreCheckedBeforeAnythingIsWritten)
{
    const QString ruta = folder.file("ADMINBD.inf");
    escribir(ruta, "SERVIDOR=localhost");
    const QString codigo = TextScrambler::codigoAccesoEncriptar().value_or("-");
    EXPECT_EQ(codigo, "ZZ9Z2024");  // the installation's prefix and the fiscal year

    struct Caso {
        QString ruta, codigo, mensaje;
    };
    const Caso casos[] = {
        {"", codigo, "Debe asignar la ruta del Archivo a Encriptar"},
        {folder.file("falta.inf"), codigo, "No Existe el Archivo " + folder.file("falta.inf") + ", no se puede Encriptar"},
        {folder.path(), codigo, "No Existe el Archivo " + folder.path() + ", no se puede Encriptar"},
        {ruta, "", "Debe digitar la contaseña"},
        {ruta, "ZZ9Z2023", "La contaseña no es valida"},
    };
    for (const Caso& c : casos) {
        const auto r = TextScrambler::EncriptarArchivo(c.ruta, c.codigo);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.mensaje, c.mensaje);
    }
    EXPECT_EQ(QDir(folder.path()).entryList({"*.inf"}, QDir::Files), QStringList{"ADMINBD.inf"});
}

TEST_F(EncriptarArchivoTest, ScrambledFileAndItsWayBack)
{
    const QString ruta = folder.file("ADMINBD.inf");
    const QByteArray texto("SERVIDOR=local\r\nRUTABD=/x\r\n\xd1");
    escribir(ruta, texto);
    const auto r = TextScrambler::EncriptarArchivo(ruta, "ZZ9Z2024");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.mensaje, "Proceso Finalizado");
    EXPECT_EQ(r.salida, folder.file("ADMINBDencrip.inf"));
    const QByteArray digitos = leer(r.salida);
    EXPECT_EQ(digitos.size(), texto.size() * 3);
    EXPECT_EQ(digitos, TextScrambler::aDigitos(TextScrambler::combinar(texto, kLlave)));
    EXPECT_EQ(leer(ruta), texto);  // the input stays

    const auto vuelta = TextScrambler::EncriptarArchivo(r.salida, "ZZ9Z2024", true);
    ASSERT_TRUE(vuelta.ok);
    EXPECT_EQ(leer(vuelta.salida), texto);

    const auto noEncriptado = TextScrambler::EncriptarArchivo(ruta, "ZZ9Z2024", true);
    EXPECT_FALSE(noEncriptado.ok);
    EXPECT_EQ(noEncriptado.mensaje, "El Archivo " + ruta + " no es un archivo encriptado");
}

TEST_F(EncriptarArchivoTest, AnEmptyFileGivesAnEmptyFile)
{
    escribir(folder.file("vacio.txt"), "");
    const auto r = TextScrambler::EncriptarArchivo(folder.file("vacio.txt"), "ZZ9Z2024");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(leer(folder.file("vacioencrip.txt")), "");
}

TEST_F(EncriptarArchivoTest, KeyAndPrefixComeFromTheInstallationSettings)
{
    SettingsStore::GrabaVarAd(TextScrambler::kClaveLlave, "OTRALLAVEDEVEINTE123");
    SettingsStore::GrabaVarAd(TextScrambler::kClavePrefijo, "QQ1Q");
    EXPECT_EQ(TextScrambler::codigoAccesoEncriptar(), "QQ1Q2024");
    EXPECT_EQ(TextScrambler::QOR_Encrip(QByteArray(13, '\0')), "OTRALLAVEDEVO");
    EXPECT_EQ(TextScrambler::encriptaCadena("abc"), TextScrambler::combinar("abc", "OTRALLAVEDEV"));
}

TEST_F(EncriptarArchivoTest, WithoutTheInstallationsKeysNothingIsWritten)
{
    const QString ruta = folder.file("datos.txt");
    escribir(ruta, "abc");
    // sealed on another workstation: it does not open here, and nothing stands in for it
    SettingsStore::GrabaVarAd(TextScrambler::kClavePrefijo, "enc:v1:" + QByteArray(40, 'x').toBase64());
    EXPECT_EQ(TextScrambler::EncriptarArchivo(ruta, "ZZ9Z2024").mensaje, TextScrambler::kSinClaves);
    DatosCAux().IBCBDAdmin.close();
    EXPECT_EQ(TextScrambler::EncriptarArchivo(ruta, "ZZ9Z2024").mensaje, TextScrambler::kSinClaves);
    EXPECT_EQ(TextScrambler::QOR_Encrip("abc"), std::nullopt);
    EXPECT_EQ(QDir(folder.path()).entryList({"*.txt"}, QDir::Files), QStringList{"datos.txt"});
}

}  // namespace
