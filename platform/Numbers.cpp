#include "platform/Numbers.h"

#include <QLocale>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace plat {

long long Round(long double x)
{
    // The default rounding mode is to nearest, ties to even.
    return std::llrint(x);
}

long long Trunc(long double x)
{
    return static_cast<long long>(std::trunc(x));
}

long long Ceil(long double x)
{
    return static_cast<long long>(std::ceil(x));
}

std::string FormatFixed(double x, int decimals, int width)
{
    char buf[400];
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, x);
    return buf;
}

std::string FormatExponent(double x, int digits)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", digits > 0 ? digits - 1 : 0, x);
    return buf;
}

std::string CommaDecimal(std::string s)
{
    if (auto pos = s.find('.'); pos != std::string::npos)
        s[pos] = ',';
    return s;
}

std::string FormatFixedLocale(double x, int decimals, int width)
{
    std::string s = FormatFixed(x, decimals, width);
    const std::string sep = QLocale().decimalPoint().toStdString();
    if (auto pos = s.find('.'); pos != std::string::npos && sep != ".")
        s.replace(pos, 1, sep);
    return s;
}

std::string IntText(long long n)
{
    return std::to_string(n);
}

namespace {

// Skips leading blanks and an optional sign; returns the start of the digits.
const char* SkipBlanksAndSign(const char* p, const char* end, bool& negative)
{
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    return p;
}

} // namespace

std::optional<double> ParseReal(const std::string& text)
{
    const char* end = text.data() + text.size();
    bool negative = false;
    const char* p = SkipBlanksAndSign(text.data(), end, negative);
    // Only plain decimal numbers: no "inf", "nan" or hexadecimal forms.
    if (p == end || !((*p >= '0' && *p <= '9') || *p == '.'))
        return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(p, end, value, std::chars_format::general);
    if (ptr != end)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: tiny magnitudes read as 0, huge ones as infinity.
        const std::string_view digits(p, static_cast<std::size_t>(end - p));
        const auto e = digits.find_first_of("eE");
        const bool negativeExponent = e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        const bool wholePartZero = digits.find_first_not_of("0") == digits.find_first_of(".eE");
        value = (negativeExponent || wholePartZero) ? 0.0 : HUGE_VAL;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<long long> ParseInt(const std::string& text)
{
    const char* end = text.data() + text.size();
    bool negative = false;
    const char* p = SkipBlanksAndSign(text.data(), end, negative);
    if (p == end || *p < '0' || *p > '9')
        return std::nullopt;
    unsigned long long value = 0;
    auto [ptr, ec] = std::from_chars(p, end, value, 10);
    if (ptr != end)
        return std::nullopt;
    // Too many digits saturate, so a huge entry still counts as "too large".
    if (ec == std::errc::result_out_of_range || value > static_cast<unsigned long long>(LLONG_MAX))
        return negative ? LLONG_MIN : LLONG_MAX;
    return negative ? -static_cast<long long>(value) : static_cast<long long>(value);
}

} // namespace plat
