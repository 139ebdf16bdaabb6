#include "platform/Numbers.h"

#include <gtest/gtest.h>

namespace {

TEST(Numbers, RundenUndAbschneiden)
{
    struct { long double x; long long round, trunc, ceil; } cases[] = {
        {2.5L, 2, 2, 3}, {3.5L, 4, 3, 4}, {-2.5L, -2, -2, -2}, {-2.7L, -3, -2, -2},
        {0.49L, 0, 0, 1}, {7.0L, 7, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plat::Round(c.x), c.round) << double(c.x);
        EXPECT_EQ(plat::Trunc(c.x), c.trunc) << double(c.x);
        EXPECT_EQ(plat::Ceil(c.x), c.ceil) << double(c.x);
    }
}

TEST(Numbers, FormateMitMindestbreite)
{
    EXPECT_EQ(plat::FormatFixed(1.0 / 6, 6, 8), "0.166667");
    EXPECT_EQ(plat::FormatFixed(0.5, 6, 10), "  0.500000");
    EXPECT_EQ(plat::FormatFixed(16.8, 1, 3), "16.8");
    EXPECT_EQ(plat::FormatFixed(0, 1, 3), "0.0");
    EXPECT_EQ(plat::FormatFixed(5, 1, 5), "  5.0");
    EXPECT_EQ(plat::FormatExponent(0.0123, 3), "1.23E-02");
    EXPECT_EQ(plat::CommaDecimal("16.8"), "16,8");
    EXPECT_EQ(plat::CommaDecimal("100"), "100");
}

TEST(Numbers, DezimalzahlParser)
{
    const std::pair<const char*, double> gut[] = {
        {"0.5", 0.5}, {"5E-01", 0.5}, {" 0.5", 0.5}, {"   0.5", 0.5}, {"-0.1", -0.1},
        {"+2", 2}, {"1.23E-02", 0.0123}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000},
    };
    for (const auto& [text, wert] : gut) {
        auto v = plat::ParseReal(text);
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_DOUBLE_EQ(*v, wert) << text;
    }
    const char* schlecht[] = {"", "   ", "0.5 ", "0,5", "abc", "1.5x", "inf", "nan", "0x10", "--1", "E5", "."};
    for (const char* text : schlecht)
        EXPECT_FALSE(plat::ParseReal(text).has_value()) << text;
    EXPECT_EQ(*plat::ParseReal("1e-400"), 0.0);
}

TEST(Numbers, GanzzahlParser)
{
    EXPECT_EQ(plat::ParseInt("500"), 500);
    EXPECT_EQ(plat::ParseInt(" -7"), -7);
    EXPECT_FALSE(plat::ParseInt("12a").has_value());
    EXPECT_FALSE(plat::ParseInt("").has_value());
    EXPECT_FALSE(plat::ParseInt("1.5").has_value());
    EXPECT_EQ(plat::ParseInt("99999999999999999999999"), LLONG_MAX);
}

} // namespace
