#include "decaydice/WuerfelKlassen.h"

#include <algorithm>

TWuerfler::TWuerfler(plat::SeedSource seeds) : seeds_(std::move(seeds)) {}

void TWuerfler::NeuWuerfelnLaplace(int Anzahl)
{
    Wuerfel.assign(static_cast<std::size_t>(std::max(0, Anzahl)), 0);
    zufall_.Reseed(seeds_());
    for (auto& w : Wuerfel)
        w = WurfLaplace();
}

void TWuerfler::NeuWuerfelnAbstrakt(int Anzahl, double p)
{
    Wuerfel.assign(static_cast<std::size_t>(std::max(0, Anzahl)), 0);
    if (Anzahl <= 0)
        return;
    zufall_.Reseed(seeds_());
    for (auto& w : Wuerfel)
        w = WurfAbstrakt(p);
}

void TWuerfler::RestWuerfelnLaplace()
{
    zufall_.Reseed(seeds_());
    for (auto& w : Wuerfel)
        if (w != 9 && w != 10)
            w = WurfLaplace();
}

void TWuerfler::RestWuerfelnAbstrakt(double p)
{
    zufall_.Reseed(seeds_());
    for (auto& w : Wuerfel)
        if (w != 9 && w != 10)
            w = WurfAbstrakt(p);
}

// The counts are branch-free passes that the compiler vectorises.
int TWuerfler::AnzahlUebrig() const
{
    int n = 0;
    for (const std::uint8_t w : Wuerfel)
        n += (w < 6) | (w == 7);
    return n;
}

int TWuerfler::AnzahlTreffer() const
{
    int n = 0;
    for (const std::uint8_t w : Wuerfel)
        n += (w == 6) | (w == 8);
    return n;
}

int TWuerfler::AnzahlZerfallen() const
{
    int n = 0;
    for (const std::uint8_t w : Wuerfel)
        n += (w == 9) | (w == 10);
    return n;
}

void TWuerfler::TrefferEntfernen()
{
    Wuerfel.erase(std::remove_if(Wuerfel.begin(), Wuerfel.end(),
                                 [](std::uint8_t w) { return w == 6 || w == 8; }),
                  Wuerfel.end());
}

void TWuerfler::TrefferAlsZerfallenMarkieren()
{
    for (auto& w : Wuerfel)
        w = static_cast<std::uint8_t>(w + 3 * (w == 6) + 2 * (w == 8));
}
