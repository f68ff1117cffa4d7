#include <gtest/gtest.h>

#include "platform/print/print_source.h"
#include "platform/print/printer_choice.h"
#include "platform/print/raw_conversion.h"

using namespace qor::print;

namespace {

QString raw(const QStringList& lines, bool lf = false)
{
    return rawStream(parseSource(lines), lf);
}

const QString kEnd = QStringLiteral("\\x0D\\x0A");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

}  // namespace

TEST(RawConversion, WorkedExampleByteForByte)
{
    const QStringList source{QStringLiteral("0,0,''"), QStringLiteral("pr_conden()"), QStringLiteral("1,0,'A'"),
                             QStringLiteral("1,10,'B'"), QStringLiteral("4,3,'C'"), QStringLiteral("5,0,'D'"),
                             QStringLiteral("pr_normal()")};
    const QString stream = raw(source);
    EXPECT_EQ(stream, QStringLiteral("\\x0F") + QStringLiteral("A") + blanks(9) + QStringLiteral("B") + kEnd.repeated(3) + blanks(3) +
                          QStringLiteral("C") + kEnd + QStringLiteral("D") + QStringLiteral("\\x12").repeated(5));

    const std::optional<QByteArray> bytes = decodeEscapes(stream);
    ASSERT_TRUE(bytes);
    const QByteArray expected = QByteArray("\x0F" "A         B\r\n\r\n\r\n   C\r\nD") + QByteArray(5, '\x12');
    EXPECT_EQ(*bytes, expected);
    // with the one-shot line feed the condensed command feeds a line too
    EXPECT_TRUE(raw(source, true).startsWith(QStringLiteral("\\x0F\\x0A") + QStringLiteral("A")));
}

TEST(RawConversion, ColumnsCountPrintedCharacters)
{
    EXPECT_EQ(raw({QStringLiteral("1,5,'ABCDEFGH'"), QStringLiteral("1,8,'X'")}), blanks(5) + QStringLiteral("ABCDEFGHX"));
    // the ñ becomes one escaped byte and counts as one character
    EXPECT_EQ(raw({QStringLiteral("1,0,'Año'"), QStringLiteral("1,10,'Z'")}), QStringLiteral("A\\164o") + blanks(7) + QStringLiteral("Z"));
    EXPECT_EQ(*decodeEscapes(QStringLiteral("A\\164o\\165")), QByteArray("A\xA4o\xA5"));
    // texts keep their commas and quotes
    EXPECT_EQ(raw({QStringLiteral("1,0,'O'Neil, Juan'")}), QStringLiteral("O'Neil, Juan"));
}

TEST(RawConversion, PageEndMarkFeedsPaperOnlyAtTheEnd)
{
    // two pages: the mark of the first becomes a single row with a blank
    EXPECT_EQ(raw({QStringLiteral("1,0,'A'"), QStringLiteral("60,0,' '"), QStringLiteral("1,0,'B'")}),
              QStringLiteral("A") + kEnd + QStringLiteral(" ") + kEnd + QStringLiteral("B"));
    // the last page feeds the rest of its rows
    EXPECT_EQ(raw({QStringLiteral("1,0,'A'"), QStringLiteral("60,0,' '"), QStringLiteral("pr_normal()")}),
              QStringLiteral("A") + kEnd.repeated(59) + QStringLiteral("\\x12").repeated(5));
    // a row number lower than the last one starts the rows again
    EXPECT_EQ(raw({QStringLiteral("1,0,'W'"), QStringLiteral("2,0,'X'"), QStringLiteral("1,1,'Y'")}),
              QStringLiteral("W") + kEnd + QStringLiteral("X") + kEnd + QStringLiteral(" Y"));
}

TEST(RawConversion, MalformedLinesStopTheConversion)
{
    EXPECT_THROW(parseSource({QStringLiteral("1,0,'A'"), QStringLiteral("uno,0,'B'")}), PrintSourceError);
    EXPECT_THROW(parseSource({QStringLiteral("pr_subrayado()")}), PrintSourceError);
    EXPECT_EQ(parseSource({QStringLiteral("   "), QStringLiteral("pr_Extend()")}).back().command, SourceCommand::Expanded);
    EXPECT_EQ(positionedText(3, 10, QStringLiteral("TOTAL")), QStringLiteral("3,10,'TOTAL'"));
}

TEST(RawConversion, EscapesDecodeToSingleBytes)
{
    EXPECT_EQ(*decodeEscapes(QStringLiteral("\\x1B")), QByteArray("\x1B"));
    EXPECT_EQ(*decodeEscapes(QStringLiteral("\\027")), QByteArray("\x1B"));
    EXPECT_EQ(*decodeEscapes(QStringLiteral("\\X0d\\x0A")), QByteArray("\r\n"));
    EXPECT_EQ(*decodeEscapes(QStringLiteral("\\300")), QByteArray(1, char(300 & 0xFF)));
    EXPECT_EQ(*decodeEscapes(QStringLiteral("café")), QByteArray("caf\xE9"));
    EXPECT_FALSE(decodeEscapes(QStringLiteral("ok \\9Z9")));
    EXPECT_FALSE(decodeEscapes(QStringLiteral("corto \\x1")));
    EXPECT_FALSE(decodeEscapes(QStringLiteral("\\xZZ")));
}

TEST(RawConversion, PlainCopyKeepsEveryRowAsRealBytes)
{
    const QByteArray copy = plainCopy(parseSource({QStringLiteral("0,0,''"), QStringLiteral("pr_conden()"), QStringLiteral("1,0,'RECIBO'"),
                                                   QStringLiteral("1,10,'Ñ'"), QStringLiteral("pr_Extend()"),
                                                   QStringLiteral("3,2,'TOTAL 5.000'")}));
    // row 0 (empty), row 1, the skipped row 2 as a blank, row 3: every row after a line end
    EXPECT_EQ(copy, QByteArray("\x0F\r\n\r\nRECIBO    \xD1 \r\n\r\n  TOTAL 5.000"));
    const QByteArray end = plainCopy(parseSource({QStringLiteral("1,0,'A'"), QStringLiteral("pr_normal()")}));
    EXPECT_EQ(end, QByteArray("\r\n\r\nA\r\n\r\n\r\n\r\n\x1Bi\x12\r\n"));
    const QByteArray drawer = plainCopy(parseSource({QStringLiteral("1,0,'CHR(27)+CHR(112)+CHR(0)+CHR(100)+CHR(250)'")}));
    EXPECT_EQ(drawer, QByteArray("\x1B\x70\x00\x64\xFA\r\n", 7));
}

TEST(PrinterChoice, PartOfTheNameSelectsTheFirstInstalledPrinter)
{
    const QStringList installed{QStringLiteral("PDF"), QStringLiteral("IMPRESORA CAJA 2"), QStringLiteral("Caja3")};
    EXPECT_EQ(choosePrinter(installed, QStringLiteral("caja")), QStringLiteral("IMPRESORA CAJA 2"));
    EXPECT_EQ(choosePrinter(installed, QStringLiteral("LPT1")), QStringLiteral("LPT1"));
    EXPECT_EQ(choosePrinter(installed, QString()), QString());
}
