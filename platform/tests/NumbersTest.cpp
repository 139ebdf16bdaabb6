/*
 * Checks rounding, number formatting and number parsing against tables that pair each input with
 * its expected result. The fixed and exponent tables are shared by two tests through
 * ExpectPeriodTexts, which runs once under the locale the program starts with and once while a
 * CLocale object holds the German one. The parser tests separate two kinds of bad input: text that
 * is no number gives no value, while a number out of range gives the nearest limit, infinity or
 * zero.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Round sends ties to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), Trunc cuts towards zero
// and Ceil goes up, so -2.7 gives -3, -2 and -2. NaN gives 0 in all three.
TEST(Numbers, RundenUndAbschneiden)
{
    struct {
        long double x;
        long long round, trunc, ceil;
    } cases[] = {
        {2.5L, 2, 2, 3},
        {3.5L, 4, 3, 4},
        {-2.5L, -2, -2, -2},
        {-2.7L, -3, -2, -2},
        {0.49L, 0, 0, 1},
        {7.0L, 7, 7, 7},
        {-0.5L, 0, 0, 0},
        // The ends of the long long range are exact in long double.
        {9223372036854775807.0L, LLONG_MAX, LLONG_MAX, LLONG_MAX},
        {-9223372036854775808.0L, LLONG_MIN, LLONG_MIN, LLONG_MIN},
        {9223372036854775806.5L, 9223372036854775806LL, 9223372036854775806LL, LLONG_MAX},
        // Beyond the range the results saturate instead of being undefined.
        {9223372036854775808.0L, LLONG_MAX, LLONG_MAX, LLONG_MAX},
        {3.2e19L, LLONG_MAX, LLONG_MAX, LLONG_MAX},
        {1e300L, LLONG_MAX, LLONG_MAX, LLONG_MAX},
        {-9223372036854775809.0L, LLONG_MIN, LLONG_MIN, LLONG_MIN},
        {-1e300L, LLONG_MIN, LLONG_MIN, LLONG_MIN},
        {std::numeric_limits<long double>::infinity(), LLONG_MAX, LLONG_MAX, LLONG_MAX},
        {-std::numeric_limits<long double>::infinity(), LLONG_MIN, LLONG_MIN, LLONG_MIN},
        {std::numeric_limits<long double>::quiet_NaN(), 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The cast serves the failure message only; near the ends of the range several cases print
        // as the same double there.
        EXPECT_EQ(plat::Round(c.x), c.round) << double(c.x);
        EXPECT_EQ(plat::Trunc(c.x), c.trunc) << double(c.x);
        EXPECT_EQ(plat::Ceil(c.x), c.ceil) << double(c.x);
    }
}

// The width is a minimum that is filled with blanks on the left: 0.5 with 6 decimals has 8
// characters, so width 10 puts two blanks in front.
struct FixedCase {
    double x;
    int decimals, width;
    const char* text;
};
const FixedCase kFixed[] = {
    {1.0 / 6, 6, 8, "0.166667"},
    {0.5, 6, 10, "  0.500000"},
    {16.8, 1, 3, "16.8"},
    {0, 1, 3, "0.0"},
    {5, 1, 5, "  5.0"},
    {-5, 1, 6, "  -5.0"},
    {2.5, 0, 0, "2"}, // the exact tie goes to the even digit
    {0.125, 2, 0, "0.12"}, // 0.125 is exact in binary: a tie
    {2.675, 2, 0, "2.67"}, // 2.675 is 2.67499999... in binary
    {1e20, 1, 0, "100000000000000000000.0"},
    {123.456, 2, 3, "123.46"}, // wider than the minimum width
};

// Here digits counts all digits of the mantissa, not the decimals: 0.0123 with 3 gives 1.23E-02,
// and with a single digit the point is dropped as well (-5E+00). The exponent has at least two
// places.
struct ExponentCase {
    double x;
    int digits;
    const char* text;
};
const ExponentCase kExponent[] = {
    {0.0123, 3, "1.23E-02"}, {123456, 3, "1.23E+05"}, {-5, 1, "-5E+00"},
    {1e-300, 2, "1.0E-300"}, {0, 4, "0.000E+00"},
};

// Everything in here must hold under any C locale. A failed ASSERT leaves this function only, not
// the test that called it.
void ExpectPeriodTexts()
{
    for (const auto& c : kFixed)
        EXPECT_EQ(plat::FormatFixed(c.x, c.decimals, c.width), c.text) << c.x;
    for (const auto& c : kExponent)
        EXPECT_EQ(plat::FormatExponent(c.x, c.digits), c.text) << c.x;
    EXPECT_EQ(plat::IntText(-1234567), "-1234567");
    // The magnitude of LLONG_MIN does not fit into a long long, so negating the number first would
    // overflow.
    EXPECT_EQ(plat::IntText(LLONG_MIN), "-9223372036854775808");
    const auto v = plat::ParseReal("0.25");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, 0.25);
    EXPECT_FALSE(plat::ParseReal("0,25").has_value());
}

TEST(Numbers, FormateMitMindestbreite)
{
    ExpectPeriodTexts();
    // CommaDecimal works on finished text: it turns the point into a comma and leaves a text
    // without a point alone.
    EXPECT_EQ(plat::CommaDecimal("16.8"), "16,8");
    EXPECT_EQ(plat::CommaDecimal("100"), "100");
}

/// Sets the C library's locale for the lifetime of the object, as Qt does at start-up.
class CLocale {
public:
    // The old name has to be read before the body changes the locale. It is kept as a string
    // because a later setlocale call may overwrite the buffer that the returned pointer refers to.
    explicit CLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr))
    {
        // For a locale that is not installed setlocale returns null and changes nothing, so the
        // destructor then merely sets the old one again.
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    // The locale belongs to the whole process; without this step the tests that follow would run
    // in German. It also takes effect when the test leaves early through GTEST_SKIP.
    ~CLocale() { std::setlocale(LC_ALL, before_.c_str()); }
    bool Active() const { return active_; }

private:
    std::string before_;
    bool active_ = false;
};

TEST(Numbers, TexteBehaltenDenPunktUnterDeutscherLocale)
{
    CLocale german("de_DE.UTF-8");
    if (!german.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not generated on this machine";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << "the locale is really German";
    ExpectPeriodTexts();
}

TEST(Numbers, DezimalzahlParser)
{
    const std::pair<const char*, double> gut[] = {
        {"0.5", 0.5}, {"5E-01", 0.5},       {" 0.5", 0.5}, {"   0.5", 0.5}, {"-0.1", -0.1},
        {"+2", 2},    {"1.23E-02", 0.0123}, {".5", 0.5},   {"5.", 5},       {"1e3", 1000},
    };
    for (const auto& [text, wert] : gut) {
        auto v = plat::ParseReal(text);
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_DOUBLE_EQ(*v, wert) << text;
    }
    // Blanks are accepted in front but not behind. Several of these, such as inf, nan and 0x10,
    // would be read by strtod, so ParseReal must be stricter than that.
    const char* schlecht[] = {"",    "   ", "0.5 ", "0,5", "abc", "1.5x",
                              "inf", "nan", "0x10", "--1", "E5",  "."};
    for (const char* text : schlecht)
        EXPECT_FALSE(plat::ParseReal(text).has_value()) << text;
    EXPECT_EQ(*plat::ParseReal("1e-400"), 0.0);
    // Beyond a double's range: the magnitude of the whole number decides, not the
    // digits before the point or the sign of the exponent alone.
    const std::pair<const char*, double> ausserhalb[] = {
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"0.5e400", HUGE_VAL},
        {".55e+15251251251", HUGE_VAL},
        {"000.001e312", HUGE_VAL},
        {"12345e-400", 0.0},
        {"1000e-330", 0.0},
        {"0.0e999", 0.0},
        {"99999999999e-340", 0.0},
        {"1e99999999999999999999", HUGE_VAL},
        {"-0.5e-99999999999999999999", -0.0},
    };
    // For example, 000.001e312 is 1e309, above the largest double of about 1.8e308, and gives
    // infinity; 1000e-330 is 1e-327, below the smallest one of about 4.9e-324, and gives 0. A zero
    // mantissa stays 0 whatever the exponent.
    for (const auto& [text, wert] : ausserhalb) {
        auto v = plat::ParseReal(text);
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_EQ(*v, wert) << text;
    }
}

TEST(Numbers, GanzzahlParser)
{
    const std::pair<const char*, long long> gut[] = {
        {"500", 500},
        {" -7", -7},
        {"+12", 12},
        {"\t3", 3},
        {"007", 7},
        {"9223372036854775807", LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN},
        // Too many digits saturate, so they still read as too large / too small.
        {"9223372036854775808", LLONG_MAX},
        {"99999999999999999999999", LLONG_MAX},
        {"-99999999999999999999999", LLONG_MIN},
    };
    for (const auto& [text, wert] : gut) {
        const auto v = plat::ParseInt(text);
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_EQ(*v, wert) << text;
    }
    // Whole numbers take neither a point nor an exponent, not even 1e3, and digits outside ASCII,
    // like the last entry, are refused.
    const char* schlecht[] = {"", "  ", "-", "+", "12a", "1.5", "1e3", "5 ", "--1", "0x10", "١٢"};
    for (const char* text : schlecht)
        EXPECT_FALSE(plat::ParseInt(text).has_value()) << text;
}

} // namespace
