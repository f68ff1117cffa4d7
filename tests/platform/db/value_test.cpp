#include <gtest/gtest.h>

#include "platform/db/value.h"

using qor::db::Numeric;
using qor::db::Value;

TEST(Value, ReadsAsTheBusinessCodeExpects)
{
    EXPECT_EQ(Value(12.5).asString(), "12.5");
    EXPECT_EQ(Value(100.0).asString(), "100");
    EXPECT_EQ(Value(0.1 + 0.2).asString(), "0.3");
    EXPECT_EQ(Value(-1234567.891).asString(), "-1234567.891");
    EXPECT_EQ(Value(Numeric{123450, 2}).asString(), "1234.5");
    EXPECT_EQ(Value(Numeric{-5, 2}).asNumeric().toString(), "-0.05");
    EXPECT_EQ(Value(QDate(2026, 3, 4)).asString(), "04/03/2026");
    EXPECT_EQ(Value(QDateTime(QDate(2026, 3, 4), QTime(0, 0))).asString(), "04/03/2026");
    EXPECT_EQ(Value(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))).asString(), "04/03/2026 05:06:07");
    EXPECT_EQ(Value("04/03/2026").asDate(), QDate(2026, 3, 4));
    EXPECT_EQ(Value(" 42 ").asInteger(), 42);
    EXPECT_EQ(Value("abc").asFloat(), 0.0);
    EXPECT_EQ(Value(2.5).asInteger(), 3);
    EXPECT_TRUE(Value("S").asBoolean());
    EXPECT_FALSE(Value("N").asBoolean());
    EXPECT_TRUE(Value(Numeric{150, 2}) == Value(Numeric{150, 2}));
    EXPECT_TRUE(Numeric({150, 2}) == Numeric({15, 1}));
    EXPECT_FALSE(Value(1) == Value(1.0));
    EXPECT_TRUE(Value() == Value());
}
