// Number parsing and formatting of the platform, as every field of the programs uses
// it: ParseReal and ParseInt on any text, and the texts of what they read.
// Holds: no crash and no undefined behaviour; a leading blank changes nothing; an
// accepted real is the value the C library's strtod reads in the "C" locale (tiny
// magnitudes may read as 0); a whole number reads back from its own text; the
// roundings saturate and stay within half (Round) or one (Trunc, Ceil) of the value.
#include "Fuzzhilfe.h"
#include "platform/Numbers.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char*>(daten), groesse);

    const auto i = plat::ParseInt(text);
    FUZZ_PRUEFE(plat::ParseInt(" " + text) == i);
    if (i) {
        FUZZ_PRUEFE(plat::ParseInt(plat::IntText(*i)) == i);
        FUZZ_PRUEFE(plat::ParseReal(text).has_value());
    }

    const auto r = plat::ParseReal(text);
    FUZZ_PRUEFE(plat::ParseReal(" " + text).has_value() == r.has_value());
    if (!r)
        return 0;
    FUZZ_PRUEFE(!std::isnan(*r));
    if (text.find('\0') == std::string::npos) {
        // The reference: strtod reads the same text (the fuzz process keeps the "C" locale).
        const double ref = std::strtod(text.c_str(), nullptr);
        if (std::fabs(ref) >= DBL_MIN)
            FUZZ_PRUEFE(*r == ref);
        else
            FUZZ_PRUEFE(*r == ref || *r == 0);
    }
    for (const int stellen : {0, 2, 6})
        FUZZ_PRUEFE(std::isinf(*r) || fuzzhilfe::Anzeigbar(plat::FormatFixed(*r, stellen)));
    FUZZ_PRUEFE(std::isinf(*r) || fuzzhilfe::Anzeigbar(plat::FormatExponent(*r, 5)));

    const long long gerundet = plat::Round(*r), abgeschnitten = plat::Trunc(*r), auf = plat::Ceil(*r);
    if (std::fabs(*r) < 0x1p52) {
        FUZZ_PRUEFE(std::fabs(static_cast<long double>(gerundet) - *r) <= 0.5L);
        FUZZ_PRUEFE(std::fabs(static_cast<long double>(abgeschnitten) - *r) < 1.0L);
        FUZZ_PRUEFE(auf >= *r && auf - 1 < *r);
    } else {
        const long long ende = *r > 0 ? LLONG_MAX : LLONG_MIN;
        FUZZ_PRUEFE(std::fabs(*r) < 0x1p63 || (gerundet == ende && abgeschnitten == ende && auf == ende));
    }
    return 0;
}
