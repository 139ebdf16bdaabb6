#pragma once
/// Platform unit for model code (platform_base): plain C++, no Qt.
/// Number helpers with the legacy semantics: rounding half to even, truncation toward
/// zero, fixed and exponent formatting with a minimum width, decimal parsing.
/// No Qt type in this header.

#include <optional>
#include <string>

#include <limits>

// The programs run on x86-64 only: the scattering model needs the 80-bit extended
// type of its x87 unit, and the fast paths use its SSE2 instructions.
#if !defined(__x86_64__) || !defined(__SSE2__)
#error "x86-64 only: the models need the 80-bit extended type and SSE2"
#endif

/// 80-bit extended precision on x86-64.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "Extended is the 80-bit x87 type");

namespace plat {

// Round, Trunc and Ceil saturate: results beyond the long long range give LLONG_MAX
// or LLONG_MIN (infinities too), and NaN gives 0.

/// Rounds to the nearest whole number, a tie to the even one (2.5 -> 2, 3.5 -> 4).
long long Round(long double x);
/// Round's value (half to even, saturated, NaN as 0) inlined, without the library call
/// that keeps the floating-point flags: for code that rounds millions of points.
inline long long RoundInline(long double v)
{
    constexpr long double TwoTo63 = 9223372036854775808.0L;
    const long double r = __builtin_rintl(v);
    if (r != r)
        return 0;
    if (r >= TwoTo63)
        return std::numeric_limits<long long>::max();
    if (r < -TwoTo63)
        return std::numeric_limits<long long>::min();
    // r is whole, so storing it in the current rounding mode (to nearest) is exact; a
    // cast would switch the x87 unit to truncation and back, which stalls it for dozens
    // of cycles.
    long long n;
    asm("fistpll %0" : "=m"(n) : "t"(r) : "st");
    return n;
}
/// Cuts the fraction toward zero (-2.7 -> -2).
long long Trunc(long double x);
/// Smallest whole number >= x.
long long Ceil(long double x);

// The texts below never depend on the C library's locale: the same under any LANG.

/// Fixed-point text with `decimals` decimals, right-aligned to at least `width`
/// characters with blanks, decimal point '.' (like "%*.*f").
std::string FormatFixed(double x, int decimals, int width = 0);
/// Exponent text ("1.23E-02" style with `digits` significant digits).
std::string FormatExponent(double x, int digits);
/// Replaces the first '.' by ','.
std::string CommaDecimal(std::string s);
/// Fixed-point text with the decimal separator of the user's locale (QLocale(); the
/// "%8.6f" texts of the programs). Defined in platform_core, as it needs Qt.
std::string FormatFixedLocale(double x, int decimals, int width = 0);
/// Text of a whole number.
std::string IntText(long long n);

/// Parses a decimal real: leading blanks and a sign allowed, an exponent allowed,
/// nothing may follow, empty or blank fails. The decimal separator is '.'.
std::optional<double> ParseReal(const std::string& text);
/// Parses a whole number: leading blanks and a sign allowed, nothing may follow,
/// empty or blank fails. Too many digits saturate at LLONG_MAX / LLONG_MIN, so a
/// huge entry still reads as too large.
std::optional<long long> ParseInt(const std::string& text);

} // namespace plat
