#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

namespace plat {

namespace {

// 2^63: the first value above the long long range; exact in long double.
constexpr long double kTwoTo63 = 9223372036854775808.0L;

/// A whole-numbered value as long long, saturated at the range's ends; NaN gives 0.
long long Saturate(long double whole)
{
    if (std::isnan(whole))
        return 0;
    if (whole >= kTwoTo63)
        return LLONG_MAX;
    if (whole < -kTwoTo63)
        return LLONG_MIN;
    return static_cast<long long>(whole);
}

/// Right-aligns `text` to at least `width` characters with leading blanks.
std::string PadLeft(std::string_view text, int width)
{
    std::string out;
    if (width > 0 && static_cast<std::size_t>(width) > text.size())
        out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    out.append(text);
    return out;
}

} // namespace

long long Round(long double x)
{
    // nearbyint rounds in the default mode: to nearest, ties to even.
    return Saturate(std::nearbyint(x));
}

long long Trunc(long double x) { return Saturate(std::trunc(x)); }

long long Ceil(long double x) { return Saturate(std::ceil(x)); }

// std::to_chars never looks at the C library's locale, which Qt sets from the desktop
// at start-up: these texts keep their '.' under any locale.
std::string FormatFixed(double x, int decimals, int width)
{
    // The longest fixed text of a double has 309 digits before the point.
    char buf[400 + 64];
    const int precision = std::clamp(decimals, 0, 64);
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, precision);
    if (ec != std::errc())
        return PadLeft("?", width);
    return PadLeft(std::string_view(buf, static_cast<std::size_t>(end - buf)), width);
}

std::string FormatExponent(double x, int digits)
{
    char buf[128];
    const int precision = std::clamp(digits - 1, 0, 64);
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, precision);
    if (ec != std::errc())
        return "?";
    std::string s(buf, end);
    // "1.23e-02" -> "1.23E-02" (and "INF", "NAN" as printf's %E writes them).
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string CommaDecimal(std::string s)
{
    if (auto pos = s.find('.'); pos != std::string::npos)
        s[pos] = ',';
    return s;
}

std::string IntText(long long n)
{
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, end);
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

/// The power of ten of the first significant digit of a decimal number ("123e5" 7,
/// "0.05" -2), saturated far beyond any double's range; 0 for a number without one.
long long DecimalExponent(std::string_view number)
{
    const auto e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return 0;
    long long exponent =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    if (e != std::string_view::npos) {
        std::string_view rest = number.substr(e + 1);
        const bool negative = !rest.empty() && rest.front() == '-';
        if (!rest.empty() && (rest.front() == '-' || rest.front() == '+'))
            rest.remove_prefix(1);
        long long written = 0;
        for (const char c : rest)
            written = std::min(written * 10 + (c - '0'), 1'000'000'000LL);
        exponent += negative ? -written : written;
    }
    return exponent;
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
        value = DecimalExponent(std::string_view(p, static_cast<std::size_t>(end - p))) < 0 ? 0.0 : HUGE_VAL;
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
