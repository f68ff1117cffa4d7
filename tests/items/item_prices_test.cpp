// The price lists of the item page as texts: the base list, the factor steps with their
// rounding, the retail price a wholesale price gives, the exit step of the number fields and
// the warnings that stop a recomputation.

#include <gtest/gtest.h>

#include "items/item_prices.h"

using namespace qor;

namespace {

ListasPrecios tresListas(const QString& f1, const QString& f2, const QString& f3)
{
    ListasPrecios l;
    l.detal = {"1,000.00", "0.00", "700.00", "0.00", "0.00"};
    l.mayor = {"900.00", "0.00", "600.00", "0.00", "0.00"};
    l.factor = {f1, f2, f3, "", ""};
    return l;
}

}  // namespace

TEST(ItemPricesTest, AListWithAFactorFollowsTheBaseListAndAListWithoutOneKeepsItsPrice)
{
    ListasPrecios l = tresListas("1", "1.1", "");
    EXPECT_EQ(recalcularListas(l, "2"), "");
    EXPECT_EQ(l.detal[0], "1,000.00");  // the base list rewritten at factor 1
    EXPECT_EQ(l.detal[1], "1,100.00");
    EXPECT_EQ(l.mayor[1], "990.00");
    EXPECT_EQ(l.detal[2], "700.00");
    EXPECT_EQ(l.mayor[2], "600.00");

    // only the exact text "1" marks the base list
    for (const char* uno : {"1.0", " 1", "1.00"}) {
        ListasPrecios sinBase = tresListas(uno, "1.1", "");
        EXPECT_EQ(recalcularListas(sinBase, "2"), "");
        EXPECT_EQ(sinBase.detal[1], "0.00") << uno;
        EXPECT_EQ(listaBase(sinBase).lista, -1);
    }

    // two lists with "1": the first is the base, the second takes its prices
    ListasPrecios dos = tresListas("1", "1.1", "1");
    recalcularListas(dos, "2");
    EXPECT_EQ(dos.detal[2], "1,000.00");
    EXPECT_EQ(listaBase(dos).lista, 0);
}

TEST(ItemPricesTest, FactorPricesAreRoundedToThePriceDecimals)
{
    const struct {
        const char* decimales;
        const char* factor;
        const char* detal;
    } casos[] = {{"2", "1.25", "1,250.00"}, {"0", "1.25", "1,250.00"}, {"-2", "1.25", "1,300.00"},
                 {"-2", "1.249", "1,200.00"}, {"2", "0.3333", "333.30"}};
    for (const auto& c : casos) {
        ListasPrecios l = tresListas("1", c.factor, "");
        EXPECT_EQ(pasoFactor(l, 1, c.decimales), "");
        EXPECT_EQ(l.detal[1], c.detal) << c.decimales << " " << c.factor;
    }
}

TEST(ItemPricesTest, ABaseWithoutRetailPriceChangesNothingAndAZeroWholesaleBaseGivesZeroWholesalePrices)
{
    ListasPrecios l = tresListas("1", "2", "");
    l.detal[0] = "0.00";
    l.mayor[0] = "500.00";
    recalcularListas(l, "2");
    EXPECT_EQ(l.detal[1], "0.00");
    EXPECT_EQ(l.mayor[1], "0.00");

    ListasPrecios m = tresListas("1", "2", "");
    m.mayor[0] = "0.00";
    m.mayor[1] = "77.00";
    recalcularListas(m, "2");
    EXPECT_EQ(m.detal[1], "2,000.00");
    EXPECT_EQ(m.mayor[1], "0.00");
}

TEST(ItemPricesTest, AFactorOrABasePriceThatIsNoNumberStopsAtThatListWithAWarning)
{
    ListasPrecios l = tresListas("1", "1.1", "X");
    l.factor[3] = "2";
    EXPECT_EQ(recalcularListas(l, "2"), "Factor de la Lista 3 Inválido.");
    EXPECT_EQ(l.detal[1], "1,100.00");  // the lists before it were recomputed
    EXPECT_EQ(l.detal[3], "0.00");      // the ones after it were not

    ListasPrecios b = tresListas("1", "1.1", "");
    b.detal[0] = "MIL";
    EXPECT_EQ(recalcularListas(b, "2"), "Precio de la Lista base 1 Inválido.");
    EXPECT_EQ(b.detal[1], "0.00");
}

TEST(ItemPricesTest, AWholesalePriceGivesTheMissingRetailPriceHalfToEven)
{
    const struct {
        const char* mayor;
        const char* factor;
        const char* detal;
    } casos[] = {{"1000", "8", "125.00"},   {"1004", "8", "126.00"}, {"1012", "8", "126.00"},
                 {"12,000", "12", "1,000.00"}, {"1000", "0", "0.00"}, {"1000", "", "0.00"}, {"1000", "X", "0.00"}};
    for (const auto& c : casos) {
        ListasPrecios l;
        l.detal[0] = "0.00";
        l.mayor[0] = c.mayor;
        detalDesdeMayor(l, 0, c.factor);
        EXPECT_EQ(l.detal[0], c.detal) << c.mayor << "/" << c.factor;
    }
    ListasPrecios dado;
    dado.detal[0] = "950.00";
    dado.mayor[0] = "12000";
    EXPECT_FALSE(detalDesdeMayor(dado, 0, "12"));
    EXPECT_EQ(dado.detal[0], "950.00");
}

TEST(ItemPricesTest, NumberFieldsLoseTheirSeparatorsOnEntryAndAreFormattedOnExit)
{
    EXPECT_EQ(sinSeparadores("1,234,567.50"), "1234567.50");
    EXPECT_EQ(salidaNumero("1234567.5"), std::optional<QString>("1,234,567.50"));
    EXPECT_EQ(salidaNumero(""), std::optional<QString>("0.00"));
    EXPECT_EQ(salidaNumero("12.5", "###0.00"), std::optional<QString>("12.50"));
    EXPECT_EQ(salidaNumero("12a"), std::nullopt);
    EXPECT_EQ(numeroDeCampo("1,250.50"), std::optional<double>(1250.5));
    EXPECT_EQ(numeroDeCampo("inf"), std::nullopt);
}
