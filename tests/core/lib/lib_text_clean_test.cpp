// Cleaning and classifying texts: blanks, capitals with and without accents, the number
// test, regular expressions and the weight in a scale's answer.

#include <gtest/gtest.h>

#include "core/lib/lib.h"

using namespace qor;

namespace {

TEST(LimpiaCadena, LineBreaksAndRunsOfBlanksBecomeOneBlank)
{
    EXPECT_EQ(TLib::LimpiaCadena("uno\r\ndos"), "uno dos");
    EXPECT_EQ(TLib::LimpiaCadena("  uno   dos\n\ntres  "), "uno dos tres");
    EXPECT_EQ(TLib::LimpiaCadena("\r\n"), "");
}

TEST(Mayusculas, WithAndWithoutAccents)
{
    struct Caso {
        QString resultado, esperado;
    };
    const Caso casos[] = {
        {TLib::UpperCaseWithAccents("árbol ñandú éxito"), "ÁRBOL ÑANDÚ ÉXITO"},
        {TLib::UpperCaseWithAccents("çà ÿ"), "ÇÀ Ÿ"},
        {TLib::UpperCaseWithAccents("straße µ"), "STRAßE µ"},  // no capital in the code page: kept
        {TLib::UpperCaseWithoutAccents("Ñandú Ärger crème", true), "ÑANDU ARGER CREME"},
        {TLib::UpperCaseWithoutAccents("Ñandú Ärger crème", false), "Ñandu Arger creme"},
        {TLib::UpperCaseWithoutAccents("ñ", true), "Ñ"},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.resultado, c.esperado);
}

TEST(EsNumero, LettersAndTheSignsBetweenThemFail)
{
    const std::pair<const char*, bool> casos[] = {
        {"12-34", true}, {"12_34", false}, {"", true},      {"1.234,5 $", true}, {"12A", false},
        {"x", false},    {"[", false},     {"~", true},     {"ñ", true},          {"1 kg", false},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(TLib::EsNumero(QString::fromUtf8(texto)), esperado) << texto;
}

TEST(Expresiones, MatchesAnywhereAndTheScaleWeight)
{
    EXPECT_TRUE(TLib::IsValidExpr("clave123", "\\d+"));
    EXPECT_FALSE(TLib::IsValidExpr("clave", "^\\d+$"));
    EXPECT_FALSE(TLib::IsValidExpr("clave", "("));  // a broken expression matches nothing

    const std::pair<const char*, const char*> pesos[] = {
        {"ST,GS,+001.250kg", "001.250"},
        {"   12345", "12345"},
        {"P 1.2 5.500 8.750", "8.750"},
        {"sin peso", ""},
        {"12", ""},
    };
    for (const auto& [respuesta, peso] : pesos) EXPECT_EQ(TLib::ExtractPeso(respuesta), QString::fromLatin1(peso)) << respuesta;
}

}  // namespace
