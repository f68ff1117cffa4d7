// The one rounding routine: half away from zero on the decimal text of the value, pinned
// on the cases that binary floating point gets wrong, and the comparisons of amounts.

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(Redondea, VerySmallValues)
{
    const Caso casos[] = {
        {"2", 0.000001, 0},
        {"8", 0.0000012345, 0.00000123},
        {"6", 0.0000016, 0.000002},
        {"5", 0.000004, 0},       // its first digit lies beyond the decimals kept
        {"5", 0.000006, 0.00001},  // ... but rounds up into them
        {"6", 0.000004, 0.000004},
        {"2", 0.00005, 0},
        {"5", 0.00005, 0.00005},
        {"2", 0, 0},
    };
    comprobar(casos);
}

// Amounts whose rounding digit lies beyond the 15 significant digits a number is written
// with: every digit the double holds counts, and a large amount never becomes 0.
TEST(Redondea, LargeValuesKeepEveryDigitTheDoubleHolds)
{
    const Caso casos[] = {
        {"2", 1.5e15, 1.5e15},
        {"2", -2e15, -2e15},
        {"0", 999999999999999, 999999999999999},
        {"2", 1234567890123.125, 1234567890123.13},    // an exact binary half, 16th digit onwards
        {"2", 123456789012345.67, 123456789012345.67},  // cents of a 15-digit amount
        {"0", 1e15 + 0.5, 1e15 + 1},
        {"0", 1e15 + 0.375, 1e15},
        {"-2", 123456789012345678.0, 123456789012345700.0},
        {"2", 1e17, 1e17},
        {"2", 1.7976931348623157e308, 1.7976931348623157e308},
        {"-300", 1.5e300, 2e300},
    };
    comprobar(casos);
    // rounding the largest double to its highest digit leaves the range: infinity, not 0
    EXPECT_EQ(TLib::redondea(QStringLiteral("-308"), 1.7976931348623157e308), HUGE_VAL);
}

// From half a cent to 10^17, rounding to cents moves an amount by at most half a cent (plus
// what reading it at 15 digits absorbs), or by the double's own spacing where that is
// coarser, and never takes it to 0.
TEST(Redondea, CentsAreRightAtEveryMagnitude)
{
    for (double m = 0.005; m <= 1e17; m *= 10) {
        for (const double v : {m, m * 1.2345, m * 9.87654321}) {
            const double r = TLib::redondea(v, 2);
            EXPECT_NE(r, 0) << v;
            const double espacio = std::nextafter(v, HUGE_VAL) - v;
            EXPECT_LE(std::fabs(r - v), std::max(0.005 + v * 1e-15, espacio)) << v;
            EXPECT_EQ(TLib::redondea(-v, 2), -r) << v;
        }
    }
}

TEST(Redondea, ZeroResultsAreNeverNegativeZero)
{
    EXPECT_FALSE(std::signbit(TLib::redondea(QStringLiteral("2"), -0.001)));
    EXPECT_FALSE(std::signbit(TLib::redondea(QStringLiteral("-3"), -12.0)));
    EXPECT_FALSE(std::signbit(TLib::redondea(-0.0000001, 2)));
}

TEST(Redondea, DecimalsThatAreNotAnIntegerRaise)
{
    EXPECT_THROW(TLib::redondea(QStringLiteral("2.5"), 1.0), ConversionError);
    EXPECT_THROW(TLib::redondea(QStringLiteral(""), 1.0), ConversionError);
    EXPECT_THROW(TLib::redondea(QStringLiteral("abc"), 1e-7), ConversionError);
    EXPECT_THROW(TLib::redondea(QStringLiteral("abc"), 1e16), ConversionError);
    EXPECT_EQ(TLib::redondea(QStringLiteral("abc"), 0.0), 0);
    EXPECT_EQ(TLib::redondea(QStringLiteral(" 2 "), 2.675), 2.68);
}

TEST(Redondea, NumericDecimalsGiveTheSameResults)
{
    EXPECT_EQ(TLib::redondea(2.675, 2), 2.68);
    EXPECT_EQ(TLib::redondea(-1250.0, -2), -1300);
    EXPECT_EQ(TLib::redondea(0.5, 0), 1);
    // no digits to round: NaN stays NaN, so it never passes for an amount
    EXPECT_TRUE(std::isnan(TLib::redondea(std::nan(""), 2)));
    EXPECT_EQ(TLib::redondea(-HUGE_VAL, 2), -HUGE_VAL);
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
    // large amounts keep their difference; a NaN equals nothing
    EXPECT_FALSE(TLib::montosIguales(2e15, 1e15));
    EXPECT_FALSE(TLib::montosIguales(1e17, std::nextafter(1e17, HUGE_VAL)));
    EXPECT_FALSE(TLib::montosIguales(100000000000000.30, 100000000000000.40));
    EXPECT_FALSE(TLib::esCero(std::nan("")));
    EXPECT_FALSE(TLib::montosIguales(std::nan(""), 0));
    EXPECT_NE(TLib::comparaMontos(std::nan(""), 0), 0);
}

}  // namespace
