// The code hierarchy of the chart of accounts without a database: lengths, parents,
// suggested codes and the defaults a new account takes from its code.

#include <gtest/gtest.h>

#include <QSet>

#include "accounting/account_codes.h"
#include "core/lib/conversion_error.h"

using namespace qor;

TEST(AccountCodes, MajorCodesTakeLengthsOneTwoFourSixAndSevenToFourteen)
{
    for (int n = 1; n <= 16; ++n) {
        const bool valida = n == 1 || n == 2 || n == 4 || n == 6 || (n >= 7 && n <= 14);
        EXPECT_EQ(cuentas::longitudValida(QString(n, QLatin1Char('1'))), valida) << n;
    }
}

TEST(AccountCodes, TheParentOfACode)
{
    const QSet<QString> existen{"1105051", "110505"};
    auto existe = [&](const QString& c) { return existen.contains(c); };
    const std::pair<const char*, const char*> casos[] = {
        {"1", ""},               {"11", "1"},           {"1105", "11"},         {"110505", "1105"},
        {"1105051", "110505"},   {"11050512", "1105051"},  // its first 7 digits exist
        {"11050699", "110506"},  // they do not: its first 6
        {"110505.01", "110505"}, {"1105051.3", "1105051"}};
    for (const auto& [codigo, padre] : casos) EXPECT_EQ(cuentas::cuentaMayor(codigo, existe), padre) << codigo;
}

TEST(AccountCodes, TheSuggestedCodeFollowsTheLastAccountUnderTheAnchor)
{
    QStringList plan{"1105", "110505", "110505.07", "110505.12", "110510", "110515", "110515.99", "1110", "111005",
                     "11100501"};
    auto ultimo = [&](const QString& prefijo) {
        QString u;
        for (const QString& c : plan)
            if (c.startsWith(prefijo) && c > u) u = c;
        return u;
    };
    EXPECT_EQ(cuentas::sugerirCodigo("110505.07", ultimo), "110505.13");
    EXPECT_EQ(cuentas::sugerirCodigo("110515.99", ultimo), "110515.00");  // the width is kept
    EXPECT_EQ(cuentas::sugerirCodigo("1105", ultimo), "1105");
    EXPECT_EQ(cuentas::sugerirCodigo("110510", ultimo), "110510.01");  // no auxiliary yet
    EXPECT_EQ(cuentas::sugerirCodigo("110505", ultimo), "110505.13");
    EXPECT_EQ(cuentas::sugerirCodigo("111005", ultimo), "11100501.01");  // its last account has no point
    plan << "110520.AB";
    EXPECT_THROW(cuentas::sugerirCodigo("110520.AB", ultimo), ConversionError);
}

TEST(AccountCodes, NewAccountsOfCashReceivablesAndShortDebtsAreCurrent)
{
    for (const char* c : {"110505", "1524", "2105", "2505.01"}) EXPECT_EQ(cuentas::tipoSaldoInicial(c), "C") << c;
    for (const char* c : {"14", "1305", "2205", "5"}) EXPECT_EQ(cuentas::tipoSaldoInicial(c), "N") << c;
    EXPECT_EQ(cuentas::textoTipo("F"), "2649");
    EXPECT_EQ(cuentas::textoCorriente("T"), "NO APLICA");
    EXPECT_EQ(cuentas::textoCorriente("X"), "");
}
