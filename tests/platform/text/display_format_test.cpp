#include <gtest/gtest.h>

#include "platform/text/display_format.h"

using namespace qor;

TEST(DisplayFormat, NumbersAsLayoutsFieldsAndMasksWriteThem)
{
    struct Case {
        const char* format;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"#,##0.00", 2.675, "2.68"},  // half away from zero on the decimal text
        {"#,##0.00", 0.005, "0.01"},
        {"#,##0", 999.5, "1,000"},
        {"0.##", 3.1, "3.1"},
        {"#.##", 0.5, ".5"},
        {"000", 7, "007"},
        {"$ #,##0", 1500, "$ 1,500"},
        {"$#,##0", -1500, "-$1,500"},  // the sign goes in front of the literals
        {"#,##0.00;(#,##0.00)", -5, "(5.00)"},
        {"#,##0.00;-#,##0.00;'-'", 0, "-"},
        {"0.00", -0.001, "0.00"},      // never "-0.00"
        {"", 2.5, "2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::formatNumber(QString::fromLatin1(c.format), c.value), QString::fromLatin1(c.expected)) << c.format << " " << c.value;
}

TEST(DisplayFormat, DatesWithSpanishNamesAndMinutesAfterTheHour)
{
    const QDateTime dt(QDate(2024, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(text::formatDateTime(QStringLiteral("dd/mm/yyyy"), dt), QStringLiteral("05/03/2024"));
    EXPECT_EQ(text::formatDateTime(QStringLiteral("d/m/yy hh:mm:ss"), dt), QStringLiteral("5/3/24 14:07:09"));
    EXPECT_EQ(text::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), dt), QStringLiteral("05/03/2024 14:07"));
    EXPECT_EQ(text::formatDateTime(QStringLiteral("dd 'de' mmmm 'de' yyyy"), dt), QStringLiteral("05 de marzo de 2024"));
    EXPECT_EQ(text::formatDateTime(QStringLiteral("dddd d-mmm"), dt), QStringLiteral("martes 5-mar"));
    EXPECT_EQ(text::formatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime()), QString());
}
