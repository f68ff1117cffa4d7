// Filling, cutting, number masks and separated lists of the fixed-width texts.

#include <gtest/gtest.h>

#include "core/lib/conversion_error.h"
#include "core/lib/lib.h"
#include "platform/text/win1252.h"

using namespace qor;

namespace {

TEST(Relleno, FillsToTheWidthCountingOneCharacterPerLetter)
{
    struct Caso {
        QString resultado, esperado;
    };
    const Caso casos[] = {
        {TLib::Padl("12", '0', 5), "00012"},
        {TLib::Padl("123456", '0', 5), "123456"},  // never cut
        {TLib::Padl("José", '*', 6), "**José"},
        {TLib::Padr("ÑANDÚ", ' ', 8), "ÑANDÚ   "},
        {TLib::Padr("Ñ", QChar(u'Ñ'), 3), "ÑÑÑ"},
        {TLib::Padr("", ' ', 3), "   "},
        {TLib::Padl("abc", ' ', 0), "abc"},
        {TLib::Izq("Ñandú", 3), "Ñan"},
        {TLib::Der("Ñandú", 2), "dú"},
        {TLib::Izq("ab", 5), "ab"},
        {TLib::Der("ab", 5), "ab"},
        {TLib::Izq("ab", -1), ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.resultado, c.esperado);
    // In the code page of printers and exchange files the width is the same in bytes.
    EXPECT_EQ(text::toWin1252(TLib::Padr("ÑANDÚ áé", ' ', 12)).size(), 12);
}

TEST(Relleno, ZeroFilledIntegers)
{
    EXPECT_EQ(TLib::Ceros_i(7, 3), "007");
    EXPECT_EQ(TLib::Ceros_i(123, 2), "23");
    EXPECT_EQ(TLib::Ceros_i(0, 2), "00");
    EXPECT_EQ(TLib::Ceros_i(255, 3), "255");
    EXPECT_EQ(TLib::Ceros_i(-5, 3), "-05");
    EXPECT_EQ(TLib::BorrarCeros_i("000"), "");
    EXPECT_EQ(TLib::BorrarCeros_i("00120"), "120");
    EXPECT_EQ(TLib::BorrarCeros_i("A0"), "A0");
    EXPECT_EQ(TLib::retornaCeros("2", true), ".00");
    EXPECT_EQ(TLib::retornaCeros("4", true), ".0000");
    EXPECT_EQ(TLib::retornaCeros("0", true), "");
    EXPECT_EQ(TLib::retornaCeros("3", false), ".00");
    EXPECT_THROW(TLib::retornaCeros("x", true), ConversionError);
}

TEST(Formatotxt, MaskedNumbersInAFieldAsWideAsTheMask)
{
    struct Caso {
        const char* mascara;
        double valor;
        const char* derecha;
        const char* izquierda;
    };
    const Caso casos[] = {
        {"#,##0.00", 1234.5, "1,234.50", "1,234.50"},   // fits exactly
        {"#,##0", 1234567, "4,567", "1,234"},            // too wide: cut on the far side
        {"###,###,##0.00", 1234.5, "      1,234.50", "1,234.50      "},
        {"###,###,##0.00", -1234.567, "     -1,234.57", "-1,234.57     "},
        {"#,##0.00", 2.675, "    2.68", "2.68    "},     // rounded as redondea rounds
        {"0.00", 0.005, "0.01", "0.01"},
        {"0.00", -0.001, "0.00", "0.00"},                // no "-0.00"
        {"#,##0", 0, "    0", "0    "},
        {"$#,##0", 1500, "$1,500", "$1,500"},
        {"0.##", 1.5, " 1.5", "1.5 "},
        {"0.##", 2, "   2", "2   "},
        {"000000", 42, "000042", "000042"},
        {"#,##0.00", 1000000, "0,000.00", "1,000,00"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TLib::Formatotxt(c.mascara, c.valor), QString::fromLatin1(c.derecha)) << c.mascara << " " << c.valor;
        EXPECT_EQ(TLib::Formatotxtizq(c.mascara, c.valor), QString::fromLatin1(c.izquierda)) << c.mascara << " " << c.valor;
    }
}

TEST(Posiciones, OccurrencesAndSubstrings)
{
    EXPECT_EQ(TLib::nChar(',', "a,b,c"), 2);
    EXPECT_EQ(TLib::nPos(',', "a,b,c", 2), 4);
    EXPECT_EQ(TLib::nPos(',', "a,b,c", 1), 2);
    EXPECT_EQ(TLib::nPos(',', "abc", 1), 4);
    EXPECT_EQ(TLib::nPos(',', "a,b", 0), 4);
    EXPECT_EQ(TLib::nPos(',', "", 1), 0);
    EXPECT_EQ(TLib::nUlCar('x', ""), 0);
    EXPECT_EQ(TLib::nUlCar(',', "a,b,c"), 4);
    EXPECT_EQ(TLib::nUlCar('x', "abc"), 4);

    EXPECT_EQ(TLib::PosEx("b", "abcb", 3), 4);
    EXPECT_EQ(TLib::PosEx("b", "abcb"), 2);
    EXPECT_EQ(TLib::PosEx("cb", "abcb", 4), 0);  // fewer characters remain than the text
    EXPECT_EQ(TLib::PosEx("z", "abc", 1), 0);
    EXPECT_EQ(TLib::PosEx("a", "abc", 0), 0);
}

TEST(Listas, FieldsOfSeparatedTexts)
{
    EXPECT_EQ(TLib::SplitCadena("a;b;;d", 0, ';'), "a");
    EXPECT_EQ(TLib::SplitCadena("a;b;;d", 2, ';'), "");
    EXPECT_EQ(TLib::SplitCadena("a;b;;d", 3, ';'), "d");
    EXPECT_EQ(TLib::SplitCadena("a;b;;d", 9, ';'), "");
    EXPECT_EQ(TLib::CharLengthCadena("a;b;c", 0, ';'), 3);
    EXPECT_EQ(TLib::CharLengthCadena("a;b;c", 1, ';'), 2);
    EXPECT_EQ(TLib::CharLengthCadena("a;b;c", 5, ';'), 0);
}

TEST(Listas, SerialListsCountElementsAndThoseLongerThanTheLimit)
{
    const QString de40(40, 'S');
    const QString de41(41, 'S');
    const std::pair<QString, const char*> casos[] = {
        {"ABC,DEF", "2;0"},         // three characters are not longer than three
        {"ABCD", "1;1"},            // nor is a lone element measured short
        {"AB,,CD,", "2;2"},         // empty elements and the trailing comma add nothing
        {"", "0;0"},
        {",", "0;0"},
    };
    for (const auto& [lista, esperado] : casos) {
        const int limite = lista == "AB,,CD," ? 1 : 3;
        EXPECT_EQ(TLib::nelem(lista, limite), QString::fromLatin1(esperado)) << lista.toStdString();
    }
    EXPECT_EQ(TLib::nelem(de40 + "," + de40, 40), "2;0");
    EXPECT_EQ(TLib::nelem(de41, 40), "1;1");
    EXPECT_EQ(TLib::nelem("A1," + de41 + ",B2", 40), "3;1");
}

TEST(Listas, IfThenChoosesOneValue)
{
    EXPECT_EQ(TLib::IfThen(true, QString("S"), QString("N")), "S");
    EXPECT_EQ(TLib::IfThen(false, 1.5, 2.5), 2.5);
}

}  // namespace
