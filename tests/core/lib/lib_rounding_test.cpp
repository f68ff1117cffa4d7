// The one rounding routine: half away from zero on the decimal text of the value, pinned
// on the cases that binary floating point gets wrong, and the comparisons of amounts.

#include <gtest/gtest.h>

#include <cmath>

#include "core/lib/conversion_error.h"
#include "core/lib/lib.h"

using namespace qor;

namespace {

struct Caso {
    const char* decimales;
    double valor;
    double esperado;
};

template <size_t N>
void comprobar(const Caso (&casos)[N])
{
    for (const Caso& c : casos)
        EXPECT_EQ(TLib::redondea(QString::fromLatin1(c.decimales), c.valor), c.esperado)
            << c.decimales << " " << c.valor;
}

TEST(Redondea, HalfAwayFromZeroOnTheDecimalText)
{
    const Caso casos[] = {
        {"2", 2.675, 2.68},      // binary 2.67499999...
        {"2", -2.675, -2.68},
        {"2", 1.005, 1.01},      // binary 1.00499999...
        {"2", 0.285, 0.29},
        {"2", 0.125, 0.13},      // an exact binary half still goes away from zero
        {"0", 0.5, 1},
        {"0", -0.5, -1},
        {"0", 2.5, 3},
        {"1", 0.05, 0.1},
        {"3", 0.1 + 0.2, 0.3},
        {"2", 99.995, 100},      // the carry crosses the point
        {"2", 999999.995, 1000000},
        {"2", 123456789.125, 123456789.13},
        {"4", 1.23456789, 1.2346},
        {"2", 1.0, 1},
        {"2", 1234.4, 1234.4},
        {"20", 1.1, 1.1},        // more decimals than the value has
    };
    comprobar(casos);
}

TEST(Redondea, NegativeDecimalsRoundTensHundredsAndBeyond)
{
    const Caso casos[] = {
        {"-2", 1250, 1300},
        {"-2", 1249.99, 1200},
        {"-1", 15, 20},
        {"-1", -15, -20},
        {"-3", 499, 0},
        {"-3", 500, 1000},
        {"-4", 5000, 10000},     // the carry reaches the leading zero
        {"-5", 1234.5, 0},       // the rounding position is the leading zero
        {"-6", 1234.5, 0},       // the rounding position lies before the text
    };
    comprobar(casos);
}

TEST(Redondea, VerySmallAndVeryLargeValues)
{
    const Caso casos[] = {
        {"2", 0.000001, 0},
        {"8", 0.0000012345, 0.00000123},
        {"6", 0.0000016, 0.000002},
        {"5", 0.000004, 0},       // its first digit lies beyond the decimals kept
        {"6", 0.000004, 0.000004},
        {"2", 0.00005, 0},
        {"5", 0.00005, 0.00005},
        {"2", 1.5e15, 0},         // written in scientific notation: nothing to round
        {"0", 999999999999999, 999999999999999},
        {"2", 0, 0},
    };
    comprobar(casos);
}

TEST(Redondea, ZeroResultsAreNeverNegativeZero)
{
    EXPECT_FALSE(std::signbit(TLib::redondea(QStringLiteral("2"), -0.001)));
    EXPECT_FALSE(std::signbit(TLib::redondea(QStringLiteral("-3"), -12.0)));
    EXPECT_FALSE(std::signbit(TLib::redondea(-0.0000001, 2)));
}

TEST(Redondea, DecimalsThatAreNotAnIntegerRaiseExceptOnTheScientificRoad)
{
    EXPECT_THROW(TLib::redondea(QStringLiteral("2.5"), 1.0), ConversionError);
    EXPECT_THROW(TLib::redondea(QStringLiteral(""), 1.0), ConversionError);
    EXPECT_EQ(TLib::redondea(QStringLiteral("abc"), 0.0), 0);
    EXPECT_EQ(TLib::redondea(QStringLiteral("abc"), 1e-7), 0);
    EXPECT_EQ(TLib::redondea(QStringLiteral("abc"), 1e16), 0);
    EXPECT_EQ(TLib::redondea(QStringLiteral(" 2 "), 2.675), 2.68);
}

TEST(Redondea, NumericDecimalsGiveTheSameResults)
{
    EXPECT_EQ(TLib::redondea(2.675, 2), 2.68);
    EXPECT_EQ(TLib::redondea(-1250.0, -2), -1300);
    EXPECT_EQ(TLib::redondea(0.5, 0), 1);
    EXPECT_EQ(TLib::redondea(std::nan(""), 2), 0);
}

TEST(ComparacionMontos, AmountsAreComparedAfterRounding)
{
    EXPECT_TRUE(TLib::montosIguales(0.1 + 0.2, 0.3));
    EXPECT_TRUE(TLib::montosIguales(100.004, 100.0));
    EXPECT_FALSE(TLib::montosIguales(100.005, 100.0));
    EXPECT_TRUE(TLib::montosIguales(1249.0, 1200.0, -2));
    EXPECT_TRUE(TLib::esCero(0.004));
    EXPECT_TRUE(TLib::esCero(-0.004));
    EXPECT_FALSE(TLib::esCero(0.005));
    EXPECT_TRUE(TLib::esCero(0.4, 0));
    EXPECT_EQ(TLib::comparaMontos(10.004, 10.001), 0);
    EXPECT_EQ(TLib::comparaMontos(1.005, 1.0), 1);
    EXPECT_EQ(TLib::comparaMontos(-1.005, -1.0), -1);
}

}  // namespace
