// Amounts in Spanish words, as invoices, receipts and cheques print them.

#include <gtest/gtest.h>

#include "core/lib/conversion_error.h"
#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "support/test_env.h"

using namespace qor;

namespace {

struct Caso {
    double monto;
    const char* esperado;
};

QString palabras(double monto, const LibAmountWords::Estilo& e = {})
{
    return TLib::montoEnLetras(monto, e);
}

TEST(Cientos, WordsOfZeroToNineHundredNinetyNine)
{
    const std::pair<int, const char*> casos[] = {
        {0, ""},           {1, "UN "},          {10, "DIEZ "},           {16, "DIECISEIS "},
        {20, "VEINTE "},   {21, "VEINTIUN "},   {22, "VEINTIDOS "},      {30, "TREINTA "},
        {31, "TREINTA Y UN "}, {100, "CIEN "},  {101, "CIENTO UN "},     {115, "CIENTO QUINCE "},
        {500, "QUINIENTOS "}, {999, "NOVECIENTOS NOVENTA Y NUEVE "},
    };
    for (const auto& [n, texto] : casos) EXPECT_EQ(TLib::cientos(n), QString::fromLatin1(texto)) << n;
}

TEST(MontoEnLetras, GroupsMillionsAndCents)
{
    const Caso casos[] = {
        {1, "UN PESOS"},
        {21, "VEINTIUN PESOS"},
        {100, "CIEN PESOS"},
        {1000, "UN MIL PESOS"},
        {1500.50, "UN MIL QUINIENTOS PESOS CON 50/100"},
        {21000, "VEINTIUN MIL PESOS"},
        {1000000, "UN MILLON DE PESOS"},
        {2000000.05, "DOS MILLONES DE PESOS CON 05/100"},
        {2021000, "DOS MILLONES VEINTIUN MIL PESOS"},
        {5000001, "CINCO MILLONES UN PESOS"},
        {1000000000, "UN MIL MILLONES DE PESOS"},
        {1001000000, "UN MIL UN MILLON DE PESOS"},
        {2000000000, "DOS MIL MILLONES DE PESOS"},
        {999999999.99, "NOVECIENTOS NOVENTA Y NUEVE MILLONES NOVECIENTOS NOVENTA Y NUEVE MIL "
                       "NOVECIENTOS NOVENTA Y NUEVE PESOS CON 99/100"},
        {1000000000000, "UN BILLON DE PESOS"},
        {2500000000000, "DOS BILLONES QUINIENTOS MIL MILLONES DE PESOS"},
    };
    for (const Caso& c : casos) EXPECT_EQ(palabras(c.monto), QString::fromLatin1(c.esperado)) << c.monto;
}

TEST(MontoEnLetras, CentsAfterBinaryFloatingPoint)
{
    const Caso casos[] = {
        {0.75, ""},                          // below one unit: nothing at all
        {0, ""},
        // The cents are those of the amount rounded as it is printed beside the words.
        {10.125, "DIEZ PESOS CON 13/100"},   // an exact binary half
        {10.135, "DIEZ PESOS CON 14/100"},   // binary 10.13499999...
        {2000000.05, "DOS MILLONES DE PESOS CON 05/100"},
        {1.999, "DOS PESOS"},                // never "CON 100/100"
        {0.996, "UN PESOS"},
        {999999.999, "UN MILLON DE PESOS"},
    };
    for (const Caso& c : casos) EXPECT_EQ(palabras(c.monto), QString::fromLatin1(c.esperado)) << c.monto;
}

TEST(MontoEnLetras, NegativeAmountsReadMenos)
{
    EXPECT_EQ(palabras(-1500.5), "MENOS UN MIL QUINIENTOS PESOS CON 50/100");
    EXPECT_EQ(palabras(-0.5), "");
    LibAmountWords::Estilo sinUn;
    sinUn.sinUnMil = true;
    EXPECT_EQ(palabras(-1000, sinUn), "MENOS MIL PESOS");
}

TEST(MontoEnLetras, StylesOfCurrencyAndCents)
{
    LibAmountWords::Estilo fraccion;
    fraccion.fraccion = "CENTAVOS";
    EXPECT_EQ(palabras(150.25, fraccion), "CIENTO CINCUENTA PESOS CON VEINTICINCO CENTAVOS");
    EXPECT_EQ(palabras(150, fraccion), "CIENTO CINCUENTA PESOS");

    LibAmountWords::Estilo sinUn;
    sinUn.sinUnMil = true;
    EXPECT_EQ(palabras(1000, sinUn), "MIL PESOS");
    EXPECT_EQ(palabras(1500, sinUn), "MIL QUINIENTOS PESOS");
    EXPECT_EQ(palabras(1000000000, sinUn), "MIL MILLONES DE PESOS");
    EXPECT_EQ(palabras(21000, sinUn), "VEINTIUN MIL PESOS");
    EXPECT_EQ(palabras(1, sinUn), "UN PESOS");
}

TEST(MontoEnLetras, CentsInWordsForDollarsAndOthers)
{
    auto dp = [](const char* moneda, double monto) {
        LibAmountWords::Estilo e;
        e.moneda = QString::fromLatin1(moneda);
        e.centavosDP = true;
        return TLib::montoEnLetras(monto, e);
    };
    EXPECT_EQ(dp("DOLAR", 21.50), "VEINTIUN DOLARES CON CINCUENTA  CENTAVOS");
    EXPECT_EQ(dp("DOLAR", 1), "UN DOLAR CON CERO CENTAVOS");
    EXPECT_EQ(dp("DOLAR", 1.01), "UN DOLAR CON UN  CENTAVOS");
    EXPECT_EQ(dp("DOLAR", 2), "DOS DOLARES CON CEROS CENTAVOS");
    EXPECT_EQ(dp("DOLAR", 1000000), "UN MILLON DE DOLARES CON CEROS CENTAVOS");
    EXPECT_EQ(dp("EUROS", 3.05), "TRES EUROS CON CINCO  CENTAVOS");
    EXPECT_EQ(dp("EUROS", 3), "TRES EUROS CON CERO CENTAVOS");
}

TEST(MontoEnLetras, AmountsBeyondWordsAreRefused)
{
    EXPECT_THROW(palabras(1e15), ConversionError);
}

class MontoEscTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }
};

TEST_F(MontoEscTest, SettingsChooseCurrencyCentsAndTheLoneMil)
{
    EXPECT_EQ(Lib().Monto_Esc(1000.10), "UN MIL PESOS CON 10/100");
    EXPECT_EQ(Lib().Monto_Esc_DP("DOLAR", 21.5), "VEINTIUN DOLARES CON CINCUENTA  CENTAVOS");

    SettingsStore::GrabaVar("GMONEDA", " EUROS ");
    SettingsStore::GrabaVar("GFRACCIONMONEDA", " CENTIMOS ");
    SettingsStore::GrabaVar("GVALORLETRASSINUN", "S");
    EXPECT_EQ(Lib().Monto_Esc(1000.10), "MIL EUROS CON DIEZ CENTIMOS");
    // The currency given by the caller is written as given, the cents always as digits.
    EXPECT_EQ(Lib().Monto_Esc("PESOS ", 1000.10), "MIL PESOS  CON 10/100");
    EXPECT_EQ(Lib().Monto_Esc_DP("DOLAR", 1000), "MIL DOLARES CON CEROS CENTAVOS");
}

}  // namespace
