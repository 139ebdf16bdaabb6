#pragma once
/// Model unit (foilscatter_draw): plain C++, no Qt header.
/// Two doubles side by side in one SSE2 register (x and y of a point), and
/// the few operations the scene's path drawing needs of them, each one or two
/// instructions. Beside each, its plain twin lane by lane (…Einfach), the fallback the
/// tests hold the packed ones to. No Qt.

#include <cmath>

// The small helpers of the path drawing run millions of times: their calls are inlined.
#define IMMER __attribute__((always_inline))

/// x and y side by side (GCC's vector extension: lane-wise + - * and comparisons).
typedef double Paar __attribute__((vector_size(16)));
/// What a comparison of two Paare gives: all bits set in a lane where it holds.
typedef long long PaarMaske __attribute__((vector_size(16)));

/// The whole number nearest to v, a tie to the even one. Meaningful for |v| < 2^51 only
/// (callers use the result only where that holds): adding and taking away 2^52 + 2^51
/// leaves no fraction, in the default rounding mode.
IMMER inline double Naechste(double v)
{
    constexpr double K = 6755399441055744.0; // without -ffast-math the sum is not folded away
    return (v + K) - K;
}

IMMER inline Paar Naechste(Paar v)
{
    constexpr double K = 6755399441055744.0;
    const Paar k = {K, K};
    return (v + k) - k;
}

/// |v| in each lane: the sign bits cleared.
IMMER inline Paar Betrag(Paar v)
{
    const PaarMaske ohneVorzeichen = {0x7FFFFFFFFFFFFFFFLL, 0x7FFFFFFFFFFFFFFFLL};
    return reinterpret_cast<Paar>(reinterpret_cast<PaarMaske>(v) & ohneVorzeichen);
}

/// Whether both lanes of a comparison's mask are set: one instruction (movmskpd).
IMMER inline bool Beide(PaarMaske m) { return __builtin_ia32_movmskpd(reinterpret_cast<Paar>(m)) == 3; }

/// Whether v lies farther than t from the middle between two whole numbers, g being v
/// rounded (so that rounding surely gives g), in both lanes.
IMMER inline bool Klar(Paar v, Paar g, Paar t)
{
    const Paar halb = {0.5, 0.5};
    return Beide(Betrag(Betrag(v - g) - halb) > t);
}

// ---- the plain twins, lane by lane ---------------------------------------------------------

inline double NaechsteEinfach(double v) { return std::nearbyint(v); }

inline bool BeideEinfach(PaarMaske m) { return m[0] != 0 && m[1] != 0; }

inline bool KlarEinfach(Paar v, Paar g, Paar t)
{
    auto klar = [](double v, double g, double t) { return std::fabs(std::fabs(v - g) - 0.5) > t; };
    return klar(v[0], g[0], t[0]) && klar(v[1], g[1], t[1]);
}
