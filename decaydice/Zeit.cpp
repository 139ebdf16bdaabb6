#include "decaydice/Zeit.h"

#include "platform/Numbers.h"

#include <array>
#include <cstdio>

namespace {

// Length of each unit in microseconds; every pair is related by a whole factor.
constexpr std::array<long double, 7> kLaenge{1.0L,          1000.0L,        1000000.0L,       60000000.0L,
                                             3600000000.0L, 86400000000.0L, 31557600000000.0L};

constexpr std::array<const char*, 7> kSymbol{"µs", "ms", "s", "min", "h", "d", "a"};

} // namespace

void TZeitraum::Setze(std::uint8_t einheit, double wert)
{
    Einheit = einheit;
    Wert = wert;
}

void TZeitraum::SetzeVielfaches(const TZeitraum& quelle, double faktor)
{
    Einheit = quelle.Einheit;
    Wert = quelle.Wert * faktor;
}

double TZeitraum::WertIn(std::uint8_t ziel) const
{
    if (ziel == Einheit || ziel > 6 || Einheit > 6)
        return Wert;
    const Extended wert = Wert;
    if (kLaenge[ziel] < kLaenge[Einheit])
        return static_cast<double>(wert * (kLaenge[Einheit] / kLaenge[ziel]));
    return static_cast<double>(wert / (kLaenge[ziel] / kLaenge[Einheit]));
}

void TZeitraum::Normalisieren()
{
    std::uint8_t neu = 0;
    for (std::uint8_t u = 6; u >= 1; --u) {
        if (WertIn(u) >= 1.0) {
            neu = u;
            break;
        }
    }
    Wert = WertIn(neu);
    Einheit = neu;
}

std::string TZeitraum::WertText() const
{
    const double v = Wert;
    if (v <= 0)
        return Einheit == 0 ? "0,00" : "0,0";
    // The bounds are the exact decimals 0.95 and 9.95: the doubles nearest to them
    // lie just below and still take the finer format.
    const Extended x = v;
    if (x < 0.95L)
        return plat::CommaDecimal(plat::FormatFixed(v, 2));
    if (x < 9.95L)
        return plat::CommaDecimal(plat::FormatFixed(v, 1));
    // Whole number, a tie to the even one, written in full however large.
    return plat::FormatFixed(v, 0);
}

std::string TZeitraum::EinheitText() const { return Einheit <= 6 ? kSymbol[Einheit] : ""; }

std::string TZeitraum::ZeitText() const { return WertText() + " " + EinheitText(); }
