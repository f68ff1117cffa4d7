// Reading the files users supply: .csv by hand, the bare worksheet stream, and the
// errors of files that are missing or are not workbooks.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/spreadsheet/biff_writer.h"
#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "support/sheet_rows.h"

using namespace qor;
using namespace qor::sheet;

namespace {

class ReaderTest : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    static QString errorOf(const QString& path)
    {
        try {
            readWorkbook(path);
        } catch (const SpreadsheetError& e) {
            return e.text();
        }
        return {};
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ReaderTest, CsvFieldsQuotesSeparatorsAndEncodings)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList expected;
    };
    const Case cases[] = {
        {"punto_y_coma.csv", "CODIGO;NOMBRE;VALOR\r\n00123;\"Pérez; Ana\";1234.50\r\n\r\n",
         {"CODIGO|NOMBRE|VALOR", QString::fromUtf8("00123|Pérez; Ana|1234.50")}},
        {"comas.csv", "a,\"dijo \"\"hola\"\"\",c\n\"dos\nlíneas\",,\n,,fin",
         {"a|dijo \"hola\"|c", QString::fromUtf8("dos\nlíneas||"), "||fin"}},
        {"tab.txt", "x\ty\tz\n1\t2\t3\n", {"x|y|z", "1|2|3"}},
        {"bom.csv", "\xEF\xBB\xBF\xC3\x91" "ame;b\n", {QString::fromUtf8("Ñame|b")}},
        {"ansi.csv", "A\xF1o;Pe\xF1" "a\n", {QString::fromUtf8("Año|Peña")}},  // not UTF-8: code page 1252
        {"vacio.csv", "", {}},
        {"solo_separadores.csv", ";;;\n;;\n", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(test::sheetRows(readWorkbook(file(c.name, c.bytes))->worksheets(1)), c.expected) << c.name;
}

TEST_F(ReaderTest, TheSmallWorksheetFile)
{
    const QString path = dir.filePath("hoja.xls");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    XlsBeginStream(f);
    XlsWriteCellLabel(f, 0, 0, QString::fromUtf8("CÓDIGO"));
    XlsWriteCellLabel(f, 2, 0, "VALOR");
    XlsWriteCellLabel(f, 0, 1, "00123");
    XlsWriteCellNumber(f, 2, 1, 1234.5);
    XlsWriteCellNumber(f, 2, 2, 0);
    XlsEndStream(f);
    f.close();
    EXPECT_EQ(test::sheetRows(readWorkbook(path)->worksheets(1)), QStringList({QString::fromUtf8("CÓDIGO||VALOR"), "00123||1234.5", "||0"}));

    // cut short: no EOF, or a record running past the end
    QFile::copy(path, dir.filePath("corto.xls"));
    QFile::resize(dir.filePath("corto.xls"), QFileInfo(path).size() - 4);
    EXPECT_TRUE(errorOf(dir.filePath("corto.xls")).endsWith("está incompleto o dañado"));
    QFile::copy(path, dir.filePath("roto.xls"));
    QFile::resize(dir.filePath("roto.xls"), QFileInfo(path).size() - 7);
    EXPECT_TRUE(errorOf(dir.filePath("roto.xls")).endsWith("está incompleto o dañado"));
}

TEST_F(ReaderTest, TheBinaryWorkbookWithFormulaResults)
{
    // saved by LibreOffice as the program's 97-2003 workbook
    const QString path = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("data/formulas.xls");
    const auto book = readWorkbook(path);
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_EQ(book->worksheets(1).name(), "Precios");
    EXPECT_EQ(test::sheetRows(book->worksheets(1)),
              QStringList({"CODIGO|COSTO|PRECIO|NOTA", QString::fromUtf8("0001|1000|1300|Año 0001"),
                           "0002|15/03/2024|True|#DIV/0!"}));
    EXPECT_EQ(book->worksheets(1).value({3, 2}), db::Value(QDate(2024, 3, 15)));
    EXPECT_EQ(test::sheetRows(book->worksheets(2)), QStringList({"|", QString::fromUtf8("|Ñandú")}));

    // damaged: cut short, or with its sector tables overwritten
    QFile src(path);
    ASSERT_TRUE(src.open(QIODevice::ReadOnly));
    const QByteArray bytes = src.readAll();
    const QString cut = file("cortado.xls", bytes.left(bytes.size() / 2));
    EXPECT_TRUE(errorOf(cut).startsWith("El archivo " + cut + " ")) << errorOf(cut).toStdString();
    QByteArray scrambled = bytes;
    for (int i = 512; i < scrambled.size(); i += 7) scrambled[i] = char(0xFF);
    const QString bad = file("revuelto.xls", scrambled);
    EXPECT_TRUE(errorOf(bad).startsWith("El archivo " + bad + " ")) << errorOf(bad).toStdString();
}

TEST_F(ReaderTest, FilesThatCannotBeReadSaySoInSpanish)
{
    const QString missing = dir.filePath("no_existe.xlsx");
    EXPECT_EQ(errorOf(missing), "No se encuentra el archivo " + missing);
    EXPECT_EQ(errorOf(dir.path()), "No se encuentra el archivo " + dir.path());

    const QString text = file("notas.xlsx", "esto no es un libro");
    EXPECT_EQ(errorOf(text), "El archivo " + text + " no es un libro de Excel (.xlsx, .xls) ni un archivo .csv");

    const QString badZip = file("roto.xlsx", QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
    EXPECT_EQ(errorOf(badZip), "El archivo " + badZip + " no es un libro de Excel válido");

    const QString badOle = file("roto.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, '\0'));
    EXPECT_TRUE(errorOf(badOle).startsWith("El archivo " + badOle + " ")) << errorOf(badOle).toStdString();
}
