#include <gtest/gtest.h>

#include <cmath>

#include "foilscatter/Zielschuss.h"

namespace {

const TRechteck Bereich = Rechteck(-1.3e-10L, -1.3e-10L, 1.3e-10L, 1.3e-10L);

TEST(Zielschuss, FormelwerteUndMessung)
{
    // The closed forms: tan(theta / 2) = d / (2 b) and r_min = d / 2 + sqrt(d^2 / 4 + b^2),
    // worked out for b = d / 2 (90 degrees, r_min = d (1 + sqrt 2) / 2) and b = d
    // (53.13 degrees, r_min = d (1 + sqrt 5) / 2).
    const TElement& gold = Elementtabelle[0];
    const Extended d = Minimalabstand(79, 4);
    struct Fall {
        double b_durch_d, grad, rmin_durch_d;
    };
    for (const Fall f : {Fall{0.5, 90.0, 1.2071068}, Fall{1.0, 53.130102, 1.6180340}}) {
        const TZielschuss z = Zielschuss(gold, 4, f.b_durch_d * d, Punkt(0, 0), Bereich);
        EXPECT_NEAR(static_cast<double>(z.AblenkwinkelFormel), f.grad, 1e-5);
        EXPECT_NEAR(static_cast<double>(z.NaechsterFormel / d), f.rmin_durch_d, 1e-6);
        EXPECT_EQ(z.Minimalabstand, d);
        // The path runs from the left edge to the border of the region.
        EXPECT_NEAR(static_cast<double>(z.Bahn.front().Start.x), -1.3e-10, 1e-18);
        EXPECT_NEAR(static_cast<double>(z.Bahn.front().Start.y), -f.b_durch_d * static_cast<double>(d),
                    1e-25);
    }
    // Passing below the nucleus deflects by the same angle, the other way.
    const TZielschuss oben = Zielschuss(gold, 4, d, Punkt(0, 0), Bereich);
    const TZielschuss unten = Zielschuss(gold, 4, -d, Punkt(0, 0), Bereich);
    EXPECT_NEAR(static_cast<double>(oben.Ablenkwinkel - unten.Ablenkwinkel), 0.0, 1e-9);
    EXPECT_LT(oben.Bahn.back().Geschwindigkeit.y, 0.0L); // up the screen, away from the nucleus
    EXPECT_GT(unten.Bahn.back().Geschwindigkeit.y, 0.0L);
    EXPECT_THROW(Zielschuss(gold, 0, d, Punkt(0, 0), Bereich), std::invalid_argument);
}

TEST(Zielschuss, ProgrammverfahrenGegenDieFormeln)
{
    // Far out, the force's cut-off at R = 50 d removes the part of the deflection
    // that the Coulomb force gives outside R: on a nearly straight path a share
    // 1 - sqrt(1 - b^2 / R^2). Close in, the program's Euler steps gain energy: the
    // particle comes closer than the formula allows (even closer than d at b = 0.1 d)
    // and is deflected by up to 2 degrees more.
    for (const int element : {0, 3})
        for (const Extended E : {1.0L, 6.0L}) {
            const TElement& e = Elementtabelle[static_cast<std::size_t>(element)];
            const Extended d = Minimalabstand(e.Ordnungszahl, E);
            for (const Extended f : {5.0L, 10.0L, 20.0L, 30.0L}) {
                const TZielschuss z = Zielschuss(e, E, f * d, Punkt(0, 0), Bereich);
                const double kappung = std::sqrt(1 - static_cast<double>(f * f) / 2500);
                EXPECT_NEAR(static_cast<double>(z.Ablenkwinkel),
                            static_cast<double>(z.AblenkwinkelFormel) * kappung, 0.05)
                    << e.Elementname << " " << static_cast<double>(E)
                    << " MeV, b = " << static_cast<double>(f) << " d";
                EXPECT_NEAR(static_cast<double>(z.Naechster / z.NaechsterFormel), 1.0, 0.03);
            }
            for (const Extended f : {0.1L, 0.5L, 1.0L, 2.0L}) {
                const TZielschuss z = Zielschuss(e, E, f * d, Punkt(0, 0), Bereich);
                EXPECT_GT(z.Ablenkwinkel, z.AblenkwinkelFormel);
                EXPECT_LT(z.Ablenkwinkel, z.AblenkwinkelFormel + 2.1L);
                EXPECT_LT(z.Naechster, z.NaechsterFormel);
                EXPECT_GT(z.Naechster, 0.85L * z.NaechsterFormel);
            }
        }
}

TEST(Zielschuss, ExakteBahnTrifftDieGekappteFormel)
{
    // With the exact method the aimed particle is deflected as the closed form of the
    // cut-off force says, and comes as close as that orbit's periapsis,
    // 1 / (c (e - 1)) with c = d / (2 b^2) and e = sqrt(1 + 4 (1 + d / R) b^2 / d^2),
    // which is one of the path's points.
    const TElement& gold = Elementtabelle[0];
    const Extended d = Minimalabstand(79, 4);
    for (const Extended f : {0.1L, 0.5L, 1.0L, 2.0L}) {
        const Extended b = f * d;
        const TZielschuss z = Zielschuss(gold, 4, b, Punkt(0, 0), Bereich, TBahnverfahren::Exakt);
        EXPECT_EQ(z.Verfahren, TBahnverfahren::Exakt);
        EXPECT_NEAR(static_cast<double>(z.Ablenkwinkel), static_cast<double>(z.AblenkwinkelGekappt), 1e-9);
        EXPECT_LT(z.AblenkwinkelGekappt, z.AblenkwinkelFormel);
        const Extended c = d / (2 * b * b);
        const Extended e = std::sqrt(1 + 4 * (1 + 1 / 50.0L) * b * b / (d * d));
        const Extended periapsis = 1 / (c * (e - 1));
        EXPECT_NEAR(static_cast<double>(z.Naechster / periapsis), 1.0, 1e-9) << static_cast<double>(f);
    }
}

TEST(Zielschuss, ZielkernIstDerErsteInSeinerHoehe)
{
    const auto G = ErzeugeGitter(Elementtabelle[0], 20, 40, 11);
    for (const Extended y : {0.0L, 2e-9L, -4.1e-9L}) {
        const TPunkt K = Zielkern(*G, y);
        EXPECT_LE(std::fabs(K.y - y), G->Atomradius());
        for (const TPunkt& P : G->Gitteratome())
            if (std::fabs(P.y - y) <= G->Atomradius()) {
                EXPECT_GE(P.x, K.x);
            }
        // Within a row of the lattice, nearer the left edge than one column spacing.
        EXPECT_LT(K.x - G->Gitterbereich().P1.x, 4 * G->Atomradius());
    }
}

} // namespace
