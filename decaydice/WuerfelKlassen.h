#pragma once
/// The dice of one experiment: throws, counts and the bookkeeping that turns new
/// hits into decayed dice.

#include "platform/Random.h"

#include <cstdint>
#include <vector>

/// Die codes: 1..5 Laplace faces, 6 a new six; 7 miss and 8 new hit of the abstract
/// die; 9 and 10 a decayed six or hit kept on the field.
class TWuerfler {
public:
    /// Seeds come from the clock unless a test injects its own source.
    explicit TWuerfler(plat::SeedSource seeds = plat::ClockSeed);

    /// One code per die; the index is the die's place in the field (row by row).
    std::vector<std::uint8_t> Wuerfel;

    void NeuWuerfelnLaplace(int Anzahl);
    void NeuWuerfelnAbstrakt(int Anzahl, double p);
    /// Re-throws every die in place except the decayed ones (9, 10).
    void RestWuerfelnLaplace();
    void RestWuerfelnAbstrakt(double p);

    int AnzahlUebrig() const;    ///< codes 1..5 and 7
    int AnzahlTreffer() const;   ///< codes 6 and 8
    int AnzahlZerfallen() const; ///< codes 9 and 10

    /// Stable removal of the new hits (6, 8).
    void TrefferEntfernen();
    /// 6 becomes 9, 8 becomes 10, in place.
    void TrefferAlsZerfallenMarkieren();

private:
    std::uint8_t WurfAbstrakt(double p) { return zufall_.NextReal() > p ? 7 : 8; }
    std::uint8_t WurfLaplace() { return static_cast<std::uint8_t>(zufall_.NextInt(6) + 1); }

    plat::SeedSource seeds_;
    plat::Random zufall_;
};
