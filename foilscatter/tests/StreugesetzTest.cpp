#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"
#include "foilscatter/Streugesetz.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Grad = Pi / 180.0;

// A column of M gold-like nuclei of charge Z at x = 0, one atom diameter apart,
// in a region one diameter wide and M diameters high.
TAtomgitter Saeule(int M, int Z = 79)
{
    const TElement& e = Elementtabelle[0];
    const Extended r = e.Atomradius;
    std::vector<TPunkt> kerne;
    for (int k = 0; k < M; ++k)
        kerne.push_back(Punkt(0, (2 * k + 1 - M) * r));
    return TAtomgitter(e.Elementname, Z, e.Atommasse, r, Kernradius(e.Atommasse),
                       Rechteck(-r, -M * r, r, M * r), kerne);
}

TEST(Streugesetz, ZaehlungenAusDemStossparameter)
{
    // N = 1000 particles over 1 um across one nucleus (n t = 1e6 per m) at 4 MeV on
    // gold: d = 5.687e-14 m, so N n t d = 5.687e-5. Particles beyond theta are those
    // within b(theta) = d / (2 tan(theta / 2)) on either side: N n t 2 b.
    const TStreugesetz g(79, 4, 1e6, 1000);
    const double d = static_cast<double>(g.Minimalabstand());
    EXPECT_NEAR(d, 5.6879e-14, 0.0001e-14);
    struct Fall {
        double grad;
        double b_durch_d; // 1 / (2 tan(theta / 2))
    };
    for (const Fall f : {Fall{90, 0.5}, Fall{60, 0.8660254}, Fall{10, 5.7150262}, Fall{180, 0.0}}) {
        EXPECT_NEAR(static_cast<double>(g.Stossparameter(f.grad * Grad)) / d, f.b_durch_d, 1e-6) << f.grad;
        EXPECT_NEAR(static_cast<double>(g.AnzahlUeber(f.grad * Grad)) / (1000 * 1e6 * d), 2 * f.b_durch_d,
                    1e-6)
            << f.grad;
    }
    // The density is the derivative of the count beyond theta: its integral over
    // 20..40 degrees (Simpson) is the difference of the counts.
    const int n = 200;
    const double a = 20 * Grad, b = 40 * Grad, h = (b - a) / n;
    double s = 0;
    for (int i = 0; i <= n; ++i)
        s += (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * static_cast<double>(g.Dichte(a + i * h));
    EXPECT_NEAR(s * h / 3, static_cast<double>(g.AnzahlUeber(a) - g.AnzahlUeber(b)), 1e-9);
    // Whole degrees i count deflections from i - 1/2 to i + 1/2; the ranges add up
    // to everything beyond 1/2 degree, and the last ends at 180.
    Extended summe = 0;
    for (int i = 1; i <= 180; ++i)
        summe += g.AnzahlImWinkelbereich(i, i);
    EXPECT_NEAR(static_cast<double>(summe), static_cast<double>(g.AnzahlUeber(0.5 * Grad)), 1e-12);
    EXPECT_NEAR(static_cast<double>(g.AnzahlImWinkelbereich(180, 180)),
                1000 * 1e6 * d / std::tan(179.5 * Grad / 2), 1e-15);
    EXPECT_EQ(g.AnzahlImWinkelbereich(5, 4), 0.0L);
}

TEST(Streugesetz, KerneProMeterDesStandardstrahls)
{
    // The standard beam spans the lattice region less 5e-19 m at either edge.
    const TAtomgitter s = Saeule(20);
    EXPECT_NEAR(static_cast<double>(KerneProMeterStandard(s)), 20 / (40 * 1.4e-10 - 1e-18), 1e-3);
    const auto G = ErzeugeGitter(Elementtabelle[0], 20, 40, 11);
    const TRechteck& R = G->Gitterbereich();
    EXPECT_NEAR(static_cast<double>(KerneProMeterStandard(*G)),
                static_cast<double>(G->Gitteratome().size() / (R.P2.y - R.P1.y - 1e-18L)), 1e-3);
}

TEST(Streugesetz, EinKernFolgtDemGesetz)
{
    // 200,000 particles at equal distances across one nucleus: the counts per range
    // of angles follow N (n t) d (cot(theta1 / 2) - cot(theta2 / 2)). Equal distances
    // leave no statistical error, only the spacing of the particles (a few per range
    // boundary) and what the force's cut-off at 50 d takes: inside the circle the
    // particle moves on the Coulomb orbit of an energy raised by d / R = 2 %, which
    // lowers tan(theta / 2) by about 1 %, and the far part of the orbit is missing,
    // which removes a share 1 - sqrt(1 - b^2 / R^2) of the deflection: some 3 % at
    // 5 degrees (b = 11 d), 0.7 % at 10 degrees.
    const TAtomgitter G = Saeule(1);
    for (const int E : {2, 5}) {
        const auto schar = ErzeugeStandardschar(G, 200000, E, false);
        std::array<int, 181> h{};
        for (int i = 0; i <= 180; ++i)
            h[static_cast<std::size_t>(i)] = schar->Haeufigkeit(i);
        const TStreugesetz g(79, E, KerneProMeterStandard(G), 200000);
        for (const TGesetzvergleich& v : VergleicheMitGesetz(h, g, Vergleichsbereiche())) {
            if (v.Von < 5)
                continue;
            const double abstand = 4 / static_cast<double>(v.Erwartet);
            const double kappung = v.Von < 10 ? 0.08 : 0.03;
            EXPECT_NEAR(static_cast<double>(v.Verhaeltnis), 1.0, kappung + abstand)
                << E << " MeV, " << v.Von << ".." << v.Bis << ": " << v.Gemessen << " of "
                << static_cast<double>(v.Erwartet);
            if (v.Von < 10) { // the cut-off lowers the small deflections
                EXPECT_LT(v.Verhaeltnis, 0.98L);
            }
        }
    }
}

TEST(Streugesetz, KernladungDerGoldsaeule)
{
    // Rutherford's inference: one column of gold nuclei, 200,000 particles at random
    // heights at several energies; the charge from the counts beyond 10 degrees is 79
    // within three standard deviations, the deviation no larger than the error
    // allows (about 4 % with some 500 counted particles).
    const TAtomgitter G = Saeule(20);
    for (const int E : {1, 3, 6}) {
        TScharOptionen o;
        o.Saat = 1000 + E;
        const auto schar = ErzeugeStandardschar(G, 200000, E, true, o);
        std::array<int, 181> h{};
        for (int i = 0; i <= 180; ++i)
            h[static_cast<std::size_t>(i)] = schar->Haeufigkeit(i);
        const TKernladung k = SchaetzeKernladung(h, 200000, E, KerneProMeterStandard(G), 10);
        EXPECT_GT(k.Gezaehlt, 300) << E;
        EXPECT_NEAR(static_cast<double>(k.Fehler / k.Z), 1 / std::sqrt(k.Gezaehlt), 1e-9);
        EXPECT_NEAR(static_cast<double>(k.Z), 79.0, 3 * static_cast<double>(k.Fehler))
            << E << " MeV: Z = " << static_cast<double>(k.Z) << " +- " << static_cast<double>(k.Fehler);
    }
    // Silver's column gives 47 the same way.
    const TAtomgitter S = Saeule(20, 47);
    TScharOptionen o;
    o.Saat = 77;
    const auto schar = ErzeugeStandardschar(S, 200000, 4, true, o);
    std::array<int, 181> h{};
    for (int i = 0; i <= 180; ++i)
        h[static_cast<std::size_t>(i)] = schar->Haeufigkeit(i);
    const TKernladung k = SchaetzeKernladung(h, 200000, 4, KerneProMeterStandard(S), 10);
    EXPECT_NEAR(static_cast<double>(k.Z), 47.0, 3 * static_cast<double>(k.Fehler))
        << static_cast<double>(k.Z);
}

TEST(Streugesetz, AbschattungInWaagerechtenReihen)
{
    // With the angle 0 the lattice has rows of nuclei exactly along the beam, sqrt(3)
    // diameters apart. A particle close to a row's first nucleus is deflected by it
    // and leaves the row; those behind it stay in its shadow. The counts then show
    // one nucleus per row, and the charge comes out as Z times rows / nuclei.
    const auto G = ErzeugeGitter(Elementtabelle[0], 10, 100, 0);
    std::vector<Extended> reihen;
    for (const TPunkt& P : G->Gitteratome())
        reihen.push_back(P.y);
    std::sort(reihen.begin(), reihen.end());
    reihen.erase(std::unique(reihen.begin(), reihen.end(),
                             [](Extended a, Extended b) { return std::fabs(a - b) < 1e-15L; }),
                 reihen.end());
    const double anteil = double(reihen.size()) / double(G->Gitteratome().size());
    EXPECT_NEAR(anteil, 1 / 5.77, 0.02); // 10 diameters / sqrt(3) per row
    TScharOptionen o;
    o.Saat = 11;
    const auto schar = ErzeugeStandardschar(*G, 200000, 4, true, o);
    std::array<int, 181> h{};
    for (int i = 0; i <= 180; ++i)
        h[static_cast<std::size_t>(i)] = schar->Haeufigkeit(i);
    const TKernladung k = SchaetzeKernladung(h, 200000, 4, KerneProMeterStandard(*G), 10);
    EXPECT_NEAR(static_cast<double>(k.Z), 79 * anteil, 3 * static_cast<double>(k.Fehler) + 0.03 * 79 * anteil)
        << static_cast<double>(k.Z) << " +- " << static_cast<double>(k.Fehler);
}

TEST(Streugesetz, NichtsGezaehlt)
{
    std::array<int, 181> h{};
    h[0] = 1000;
    const TKernladung k = SchaetzeKernladung(h, 1000, 4, 1e9, 10);
    EXPECT_EQ(k.Gezaehlt, 0);
    EXPECT_EQ(k.Z, 0.0L);
    EXPECT_GT(k.Fehler, 0.0L);
    EXPECT_NEAR(static_cast<double>(k.Fehler * k.ProLadung), 1.0, 1e-12);
}

} // namespace
