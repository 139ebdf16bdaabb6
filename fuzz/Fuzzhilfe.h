#pragma once
// What every fuzz target shares: a check that ends the run with a message (libFuzzer
// then keeps the input as a crash), and tests on the texts the windows would show.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_PRUEFE(bedingung)                                                                               \
    do {                                                                                                     \
        if (!(bedingung)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: does not hold: %s\n", __FILE__, __LINE__, #bedingung);              \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

namespace fuzzhilfe {

/// A text a label or field would show: no "nan" or "inf" in any spelling.
inline bool Anzeigbar(const std::string& text)
{
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const auto klein = [&](std::size_t k) {
            return static_cast<char>(text[i + k] >= 'A' && text[i + k] <= 'Z' ? text[i + k] + 32
                                                                              : text[i + k]);
        };
        const std::string drei{klein(0), klein(1), klein(2)};
        if (drei == "nan" || drei == "inf")
            return false;
    }
    return true;
}

inline bool Endlich(long double x) { return std::isfinite(x); }

/// Starts the offscreen Qt platform once, so that the canvas can draw text.
void QtStarten();

} // namespace fuzzhilfe
