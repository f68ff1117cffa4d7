// Base64, message digests, the JSON check, large-object fields and the file helpers.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <sys/file.h>

#include "core/lib/desktop_launcher.h"
#include "core/lib/file_error.h"
#include "core/lib/hashes.h"
#include "core/lib/lib.h"
#include "core/services/global_encoders.h"
#include "core/session/global_c.h"
#include "platform/db/value.h"
#include "support/test_env.h"

using namespace qor;

namespace {

void escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
}

TEST(Base64, StandardAlphabetWithPadding)
{
    const std::pair<QByteArray, const char*> casos[] = {
        {"abc", "YWJj"}, {"a", "YQ=="}, {"ab", "YWI="}, {"", ""}, {QByteArray("\xfb\xff", 2), "+/8="},
    };
    for (const auto& [bytes, texto] : casos) {
        EXPECT_EQ(TLib::EncodeBase64(bytes), QString::fromLatin1(texto));
        EXPECT_EQ(TLib::EncodeBase64(bytes.constData(), bytes.size()), QString::fromLatin1(texto));
    }
    EXPECT_EQ(GlobalEncoders::encode64("ñ"), "w7E=");  // UTF-8 bytes
}

TEST(Resumenes, PublishedDigestsOfAbc)
{
    EXPECT_EQ(CryptSHA1::SHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(CryptSHA1::HashString("abc").size(), 20);
    EXPECT_EQ(CryptSHA1::SHA1DigestToString(CryptSHA1::HashString("abc")), CryptSHA1::SHA1("abc"));
    EXPECT_EQ(Hashes::CalcHash2("abc", Hashes::haMD5), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hashes::CalcHash2("abc", Hashes::haSHA1), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(GlobalEncoders::SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(GlobalEncoders::SHA256(""), "");
    // Texts are hashed in the Windows Latin code page.
    EXPECT_EQ(GlobalEncoders::SHA256("ñ"), "d4f09e5c5af99a24c7e304ca7997d26cb00901697de08a49be0d46ab5839b614");
    EXPECT_EQ(CryptSHA1::SHA1("Ñandú"), "4968e16d1526a3ba77db34382f04cac191344c84");
}

TEST(Resumenes, StreamsAreHashedFromTheirCurrentPosition)
{
    QByteArray datos("xxabc");
    QBuffer b(&datos);
    b.open(QIODevice::ReadOnly);
    b.seek(2);
    EXPECT_EQ(Hashes::CalcHash(b, Hashes::haMD5), "900150983cd24fb0d6963f7d28e17f72");
    QBuffer cerrado(&datos);
    EXPECT_EQ(Hashes::CalcHash(cerrado, Hashes::haSHA1), "");
}

TEST(ValidarJSON, ValidityAndSimpleValues)
{
    struct Caso {
        const char* texto;
        bool valido;
        bool simple;
    };
    const Caso casos[] = {
        {"12", true, true},       {"\"texto\"", true, true}, {"true", true, true},
        {"[1,2]", true, false},   {"{\"a\":1}", true, false}, {"\"a\":1", true, false},  // tried between braces
        {"   ", false, false},    {"", false, false},         {"null", false, false},
        {"{mal", false, false},   {"1,2", false, false},
    };
    for (const Caso& c : casos) {
        const QJsonObject r = TLib::ValidarJSON(c.texto);
        EXPECT_EQ(r["isValid"].toBool(), c.valido) << c.texto;
        EXPECT_EQ(r["simpleValuesOnly"].toBool(), c.simple) << c.texto;
    }
    EXPECT_EQ(TLib::ValidarJSON("12")["response"].toDouble(), 12);
    EXPECT_EQ(TLib::ValidarJSON("\"a\":1")["response"].toObject()["a"].toInt(), 1);
    EXPECT_EQ(TLib::ValidarJSON("[1,2]")["response"].toArray().size(), 2);
    EXPECT_EQ(TLib::ValidarJSON("  ")["response"].toString(), "");
}

TEST(BlobToString, WholeContentByteForByte)
{
    EXPECT_EQ(TLib::BlobToString(db::Value()), "");
    EXPECT_EQ(TLib::BlobToString(db::Value(QByteArray("\xd1" "and\xfa", 5))), "Ñandú");
    EXPECT_EQ(TLib::BlobToString(db::Value(QString("línea 1\nlínea 2"))), "línea 1\nlínea 2");
}

TEST(Archivos, Base64OfAFile)
{
    QTemporaryDir dir;
    escribir(dir.filePath("f.pdf"), "%PDF");
    EXPECT_EQ(TLib::PDFToBase64(dir.filePath("f.pdf")), "JVBERg==");
    EXPECT_THROW(TLib::PDFToBase64(dir.filePath("falta.pdf")), FileError);
}

TEST(Archivos, AFileIsOpenWhileAnotherHolderLocksIt)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath("bloqueado.txt");
    EXPECT_FALSE(TLib::IsFileOpen(ruta));  // does not exist
    escribir(ruta, "datos");
    EXPECT_FALSE(TLib::IsFileOpen(ruta));
    QFile otro(ruta);
    ASSERT_TRUE(otro.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(otro.handle(), LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(TLib::IsFileOpen(ruta));
    ::flock(otro.handle(), LOCK_UN);
    EXPECT_FALSE(TLib::IsFileOpen(ruta));
}

TEST(Archivos, WaitingForAFileToStopGrowing)
{
    QTemporaryDir dir;
    QElapsedTimer reloj;
    reloj.start();
    TLib::EsperarArchivoCompleto(dir.filePath("falta.txt"));
    EXPECT_LT(reloj.elapsed(), 100);

    escribir(dir.filePath("listo.txt"), "completo");
    reloj.restart();
    TLib::EsperarArchivoCompleto(dir.filePath("listo.txt"));
    EXPECT_GE(reloj.elapsed(), 100);
    EXPECT_LT(reloj.elapsed(), 1000);
}

class LanzadorGrabado : public DesktopLauncher {
public:
    bool open(const QString& file, const QStringList& args, const QString& folder) override
    {
        archivo = file;
        argumentos = args;
        carpeta = folder;
        return true;
    }
    QString archivo, carpeta;
    QStringList argumentos;
};

TEST(Archivos, ProgramsGetTheirArgumentsOneByOne)
{
    auto lanzador = std::make_shared<LanzadorGrabado>();
    auto anterior = setDesktopLauncher(lanzador);
    QTemporaryDir dir;
    const QString conEspacios = dir.filePath("mi archivo; rm -rf x.txt");
    escribir(conEspacios, "texto");

    EXPECT_TRUE(TLib::ExecuteFile("/usr/bin/editor", conEspacios, dir.path()));
    EXPECT_EQ(lanzador->archivo, "/usr/bin/editor");
    EXPECT_EQ(lanzador->argumentos, QStringList{conEspacios});  // an existing file is one argument
    EXPECT_EQ(lanzador->carpeta, dir.path());

    EXPECT_TRUE(TLib::ExecuteFile("/usr/bin/visor", "-p \"dos palabras\" $HOME;x", ""));
    EXPECT_EQ(lanzador->argumentos, (QStringList{"-p", "dos palabras", "$HOME;x"}));  // no shell
    setDesktopLauncher(anterior);
}

class CarpetasTest : public test::DbTest {};

TEST_F(CarpetasTest, FoldersAreCreatedOneLevelDeep)
{
    const QString nueva = folder.file("nueva");
    EXPECT_TRUE(Lib().CrearNuevaCarpeta(nueva));
    EXPECT_TRUE(QDir(nueva).exists());
    EXPECT_TRUE(Lib().CrearNuevaCarpeta(nueva));
    EXPECT_TRUE(dialogs->shown().empty());

    const QString honda = folder.file("a/b");
    EXPECT_FALSE(Lib().CrearNuevaCarpeta(honda));
    EXPECT_EQ(dialogs->lastText(), "No se pudo crear la Carpeta " + honda + ". Posiblemente la carpeta " + honda +
                                       " no esté compartida Totalmente");
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Warning);
}

TEST_F(CarpetasTest, FileToBase64RetriesOnceThenWarns)
{
    GlobalC().pausaReintentoPdf = std::chrono::milliseconds(0);
    escribir(folder.file("factura.pdf"), "%PDF");
    EXPECT_EQ(GlobalEncoders::PDFToBase64(folder.file("factura.pdf")), "JVBERg==");
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(GlobalEncoders::PDFToBase64(folder.file("falta.pdf")), "");
    EXPECT_EQ(dialogs->lastText(), "No Fue Posible Convertir el PDF en BASE64");
}

}  // namespace
