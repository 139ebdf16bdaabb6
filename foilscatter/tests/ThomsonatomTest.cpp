#include <gtest/gtest.h>

#include <cmath>

#include "foilscatter/Thomsonatom.h"

namespace {

const TElement& Gold = Elementtabelle[0];

// One gold atom at the origin in a region 4 atom radii wide.
TAtomgitter EinAtom()
{
    const Extended a = Gold.Atomradius;
    return TAtomgitter(Gold.Elementname, 79, Gold.Atommasse, a, Kernradius(Gold.Atommasse),
                       Rechteck(-2 * a, -2 * a, 2 * a, 2 * a), {Punkt(0, 0)});
}

TBahnoptionen Thomson()
{
    TBahnoptionen o;
    o.Atommodell = TAtommodell::Thomson;
    return o;
}

// The direction of the last step against +x, in radians, signed (y down).
Extended Richtung(const TEinAlphateilchen& t)
{
    const TVektor v = t.Bahn().back().Geschwindigkeit;
    return std::atan2(v.y, v.x);
}

TEST(Thomsonatom, EinzelnesAtomWieDerImpuls)
{
    // Small-angle impulse of the force K r / a^3 along the chord at height b:
    // theta = d b sqrt(a^2 - b^2) / a^3; largest at b = a / sqrt 2 with d / (2 a).
    const TAtomgitter G = EinAtom();
    const Extended a = Gold.Atomradius;
    for (const Extended E : {1.0L, 4.0L})
        for (const Extended f : {0.1L, 0.3L, 0.5L, 0.70710678L, 0.9L, 0.99L}) {
            const Extended d = Minimalabstand(79, E);
            const Extended b = f * a;
            const TEinAlphateilchen t(Punkt(-2 * a + 5e-19L, -b), Vektor(1, 0), E, G.Gitterbereich(), G, {},
                                      Thomson());
            const double theta = -static_cast<double>(Richtung(t)); // away from the atom: up
            const double formel = static_cast<double>(d * b * std::sqrt(a * a - b * b) / (a * a * a));
            EXPECT_NEAR(theta / formel, 1.0, 2e-3)
                << static_cast<double>(E) << " MeV, b = " << static_cast<double>(f) << " a";
            EXPECT_NEAR(static_cast<double>(ThomsonAblenkung(d, a, b)), formel, 1e-18);
            // The energy is the one it came with.
            const Extended u = std::sqrt(2 * EnergieInJoule(E) / 6.6446616e-27L);
            EXPECT_NEAR(static_cast<double>(Betrag(t.Bahn().back().Geschwindigkeit) / u), 1.0, 1e-15);
            EXPECT_EQ(t.Ablenkwinkel(), 0);
        }
    // Gold at 4 MeV: at most d / (2 a) = 0.0116 degrees.
    EXPECT_NEAR(static_cast<double>(Minimalabstand(79, 4) / (2 * a)) * 180 / 3.141592653589793, 0.01164,
                1e-5);
    // Outside the sphere nothing acts; through its centre nothing turns.
    for (const Extended f : {0.0L, 1.01L}) {
        const TEinAlphateilchen t(Punkt(-2 * a + 5e-19L, -f * a), Vektor(1, 0), 4, G.Gitterbereich(), G, {},
                                  Thomson());
        EXPECT_EQ(t.Bahn().back().Geschwindigkeit.y, 0.0L);
    }
}

TEST(Thomsonatom, DurchgangExakt)
{
    // The passage solves r'' = w^2 r exactly: the exit lies on the sphere and the
    // speed there equals the entry speed (the potential is the same at the rim).
    const Extended a = Gold.Atomradius;
    const Extended w = ThomsonKreisfrequenz(79, a);
    EXPECT_NEAR(static_cast<double>(w), 1.41e15, 0.01e15); // sqrt(K / (m a^3))
    const Extended u = 1.389e7L;
    for (const Extended f : {0.0L, 0.4L, 0.95L}) {
        const Extended y = f * a;
        const TPunkt P = Punkt(-std::sqrt(a * a - y * y), y);
        const TThomsonDurchgang d = DurchquereThomsonatom(P, Vektor(u, 0), Punkt(0, 0), a, w);
        EXPECT_NEAR(static_cast<double>(Betrag(Differenzvektor(d.Austritt, Punkt(0, 0))) / a), 1.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(Betrag(d.Geschwindigkeit) / u), 1.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(d.Dauer * u / (2 * std::sqrt(a * a - y * y))), 1.0, 1e-3);
    }
}

TEST(Thomsonatom, StrahlDurchsGitterBleibtUnterDerSchranke)
{
    // 200,000 particles through the default lattice (gold, 20 x 40, angle 11) at the
    // lowest energy, where deflections are largest: not one beyond the bound
    // d L / (2 a^2) (L the region's width), and their spread is that of a random walk
    // over the atoms crossed: theta_rms = (d / a) sqrt(2 L / (15 sqrt(3) a)) (1 / (sqrt 3 a)
    // atoms per metre, mean square d^2 / a^2 * 2 / 15 each).
    const auto G = ErzeugeGitter(Gold, 20, 40, 11);
    TScharOptionen o;
    o.Saat = 21;
    o.Bahn.Atommodell = TAtommodell::Thomson;
    const auto schar = ErzeugeStandardschar(*G, 200000, 1, true, o);
    const Extended a = G->Atomradius();
    const Extended d = Minimalabstand(79, 1);
    const Extended L = G->Gitterbereich().P2.x - G->Gitterbereich().P1.x;
    const double schranke = static_cast<double>(ThomsonSchranke(d, a, L));
    double groesste = 0, quadrate = 0;
    for (int k = 0; k < schar->Anzahl(); ++k) {
        const double t = std::fabs(static_cast<double>(Richtung(schar->Teilchen(k))));
        groesste = std::max(groesste, t);
        quadrate += t * t;
    }
    EXPECT_EQ(schar->Haeufigkeit(0), 200000);
    EXPECT_LT(groesste, schranke);
    const double rms = std::sqrt(quadrate / 200000);
    const double zufall =
        static_cast<double>(d / a) * std::sqrt(2 * static_cast<double>(L / a) / (15 * std::sqrt(3.0)));
    EXPECT_NEAR(rms / zufall, 1.0, 0.25)
        << "rms " << rms * 180 / 3.14159 << " deg, walk " << zufall * 180 / 3.14159 << " deg, largest "
        << groesste * 180 / 3.14159 << " deg, bound " << schranke * 180 / 3.14159;
}

} // namespace
