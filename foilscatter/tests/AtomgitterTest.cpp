#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foilscatter/Atomgitter.h"
#include "platform/Random.h"

namespace {

TEST(Atomgitter, Elementtabelle)
{
    EXPECT_STREQ(Elementtabelle[0].Elementname, "Gold");
    EXPECT_STREQ(Elementtabelle[3].Elementname, "Aluminium");
    EXPECT_EQ(Elementtabelle[1].Ordnungszahl, 47);
    EXPECT_EQ(Elementtabelle[2].Folienfarbe, (plat::Color{255, 81, 27}));
    // 1.4e-15 m * 196.97^(1/3) = 1.4e-15 m * 5.8184 = 8.1457e-15 m.
    EXPECT_NEAR(static_cast<double>(Kernradius(196.97L)), 8.1457e-15, 0.0001e-15);
    // Width and height count diameters: with radius 0.5 the rectangle is 3 by 5 around (1, 2), so
    // x runs from 1 - 1.5 to 1 + 1.5 and y from 2 - 2.5 to 2 + 2.5.
    const TRechteck R = ZentriertesRechteck(Punkt(1, 2), 3, 5, 0.5L);
    EXPECT_EQ(R.P1.x, -0.5L);
    EXPECT_EQ(R.P1.y, -0.5L);
    EXPECT_EQ(R.P2.x, 2.5L);
    EXPECT_EQ(R.P2.y, 4.5L);
}

TEST(Atomgitter, BereicheUndEckatom)
{
    const Extended r = 1.4e-10L;
    const auto G = ErzeugeGitter(Elementtabelle[0], 20, 40, 11);
    // The margin on each side: the 1e-19 m used when selecting atoms plus 0.9 of an atom radius.
    const Extended rand = 1e-19L + 0.9L * r;
    EXPECT_NEAR(static_cast<double>(Breite(G->Gitterbereich())), static_cast<double>(40 * r + 2 * rand),
                1e-24);
    EXPECT_NEAR(static_cast<double>(Hoehe(G->Gitterbereich())), static_cast<double>(80 * r + 2 * rand),
                1e-24);
    // The drawn foil: max(H + 4, 672 div 4) = 172 diameters high for H = 40.
    EXPECT_NEAR(static_cast<double>(Hoehe(G->Anzeigebereich())), static_cast<double>(344 * r + 2 * rand),
                1e-24);
    // For H = 200 the drawn foil is 200 + 4 = 204 diameters high, which is 408 r.
    const auto hoch = ErzeugeGitter(Elementtabelle[0], 10, 200, 0);
    EXPECT_NEAR(static_cast<double>(Hoehe(hoch->Anzeigebereich())), static_cast<double>(408 * r + 2 * rand),
                1e-24);
    // The corner of the 1e-19-widened region is the first atom, exactly.
    const TPunkt S = G->Gitteratome().front();
    EXPECT_EQ(S.x, -20 * r - 1e-19L);
    EXPECT_EQ(S.y, -40 * r - 1e-19L);
    EXPECT_EQ(G->Winkel(), 11);
    EXPECT_EQ(G->Ordnungszahl(), 79);
    EXPECT_EQ(G->Elementname(), "Gold");
}

TEST(Atomgitter, SenkrechteSaeulenBeiWinkelNull)
{
    const Extended d = 2 * Elementtabelle[2].Atomradius;
    const auto G = ErzeugeGitter(Elementtabelle[2], 10, 10, 0);
    const TPunkt S = G->Gitteratome().front();
    for (const TPunkt& A : G->Gitteratome()) {
        // Columns d cos 30 apart; within a column, atoms d apart, alternate columns
        // shifted by d / 2.
        const Extended spalte = (A.x - S.x) / (d * std::cos(3.14159265358979323846L / 6));
        const long k = std::lround(static_cast<double>(spalte));
        ASSERT_NEAR(static_cast<double>(spalte), static_cast<double>(k), 1e-9);
        // Odd columns are shifted by half a diameter; once that is taken off, every atom must lie
        // at a whole number of diameters from the first.
        const Extended zeile = (A.y - S.y) / d - (k % 2 ? 0.5L : 0.0L);
        ASSERT_NEAR(static_cast<double>(zeile), std::round(static_cast<double>(zeile)), 1e-9);
    }
}

TEST(Atomgitter, AtomzahlUndZweiMengen)
{
    struct Fall {
        int element, B, H, winkel;
    };
    for (const Fall f : {Fall{0, 20, 40, 11}, Fall{1, 10, 30, 29}, Fall{3, 15, 15, 7}}) {
        const auto G = ErzeugeGitter(Elementtabelle[static_cast<std::size_t>(f.element)], f.B, f.H, f.winkel);
        // Two atoms per sqrt(3) square diameters.
        const double erwartet = 2.0 / std::sqrt(3.0) * f.B * f.H;
        EXPECT_NEAR(static_cast<double>(G->Gitteratome().size()), erwartet, 0.15 * erwartet);
        // The lattice rectangle widened by 1e-19 only, as the atoms were selected.
        TRechteck innen = ZentriertesRechteck(Punkt(0, 0), f.B, f.H, G->Atomradius());
        innen.P1.x = innen.P1.x - 1e-19L;
        innen.P1.y = innen.P1.y - 1e-19L;
        innen.P2.x = innen.P2.x + 1e-19L;
        innen.P2.y = innen.P2.y + 1e-19L;
        for (const TPunkt& A : G->Gitteratome())
            ASSERT_TRUE(PunktInRechteck(A, innen));
        // An empty set would let the loop below pass without testing anything.
        ASSERT_FALSE(G->Randatome().empty());
        for (const TPunkt& A : G->Randatome()) {
            // The two sets must not overlap: edge atoms lie outside the selection rectangle but
            // still within the drawn area.
            ASSERT_FALSE(G->IstGitteratom(A));
            ASSERT_FALSE(PunktInRechteck(A, innen));
            ASSERT_TRUE(PunktInRechteck(A, G->Anzeigebereich()));
        }
        EXPECT_TRUE(G->IstGitteratom(G->Gitteratome().back()));
    }
}

TEST(Atomraster, StrahlBesuchtJedesAtomNahe)
{
    // Every atom within Breite of the ray, ahead or up to Breite behind its start, is
    // visited, and with a bound every such atom no farther ahead along the main axis
    // of travel than the bound: rays from anywhere in every direction, nearly and
    // exactly along the axes and the diagonals, narrow and wide.
    for (const int winkel : {0, 7}) {
        const auto G = ErzeugeGitter(Elementtabelle[0], 30, 60, winkel);
        const std::vector<TPunkt>& A = G->Gitteratome();
        const TRechteck& B = G->Gitterbereich();
        plat::Random zufall(static_cast<std::uint64_t>(winkel) + 5);
        int gefordert = 0;
        for (int k = 0; k < 1200; ++k) {
            SCOPED_TRACE("angle " + std::to_string(winkel) + " ray " + std::to_string(k));
            const TPunkt S =
                Punkt(B.P1.x + zufall.NextReal() * Breite(B), B.P1.y + zufall.NextReal() * Hoehe(B));
            const Extended ausAchse[] = {0.0L, 1e-13L, -3e-9L, 1e-4L};
            const Extended phi = (k % 8) * 3.14159265358979323846L / 4 +
                                 (k % 16 < 8 ? ausAchse[(k / 16) % 4] : zufall.NextReal() * 6.3L);
            const TVektor R = Vektor(std::cos(phi), std::sin(phi));
            const Extended breite = (k % 3 == 0 ? 1e-12L : k % 3 == 1 ? 1.1e-11L : 3e-10L);
            const bool begrenzt = k % 2 == 1;
            const double grenze = begrenzt ? zufall.NextReal() * 4e-9 : INFINITY;
            std::vector<char> besucht(A.size(), 0);
            G->Raster().FuerAtomeLaengsStrahl(
                S, R, breite, [&](int i, double, double) { besucht[static_cast<std::size_t>(i)] = 1; },
                [&] { return grenze; });
            // The main axis as the raster chooses it, in double.
            const bool entlangX = std::fabs(static_cast<double>(R.x)) >= std::fabs(static_cast<double>(R.y));
            for (std::size_t i = 0; i < A.size(); ++i) {
                const TVektor D = Differenzvektor(A[i], S);
                const Extended t = D.x * R.x + D.y * R.y, h = D.x * R.y - D.y * R.x;
                const Extended vorn = entlangX ? (R.x > 0 ? D.x : -D.x) : (R.y > 0 ? D.y : -D.y);
                if (std::fabs(h) > breite || t < -breite || vorn > grenze)
                    continue;
                ++gefordert;
                ASSERT_TRUE(besucht[i]) << "atom " << i;
            }
        }
        EXPECT_GT(gefordert, 2000);
    }
}

} // namespace
