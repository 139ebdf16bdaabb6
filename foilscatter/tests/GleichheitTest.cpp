// The fast algorithms against the straightforward ones: identical arrays, paths
// equal in the ten significant bytes of every extended value, equal counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Referenz.h"
#include "foilscatter/tests/Hilfen.h"
#include "platform/Random.h"

namespace {

using testhilfen::Bitgleich;
using testhilfen::GleicheBahn;

::testing::AssertionResult GleichePunkte(const std::vector<TPunkt>& a, const std::vector<TPunkt>& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " and " << b.size() << " points";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Bitgleich(a[i].x, b[i].x) || !Bitgleich(a[i].y, b[i].y))
            return ::testing::AssertionFailure() << "point " << i << " differs";
    return ::testing::AssertionSuccess();
}

TScharOptionen Geradeaus(std::uint64_t saat)
{
    TScharOptionen o;
    o.Threads = 1;
    o.Saat = saat;
    o.Bahn.Einfach = true;
    return o;
}

TScharOptionen Schnell(std::uint64_t saat, int threads)
{
    TScharOptionen o;
    o.Threads = threads;
    o.Saat = saat;
    return o;
}

void VergleicheScharen(const TAlphateilchenSchar& a, const TAlphateilchenSchar& b)
{
    ASSERT_EQ(a.Anzahl(), b.Anzahl());
    for (int k = 0; k < a.Anzahl(); ++k) {
        ASSERT_TRUE(GleicheBahn(a.Teilchen(k), b.Teilchen(k))) << "particle " << k;
        ASSERT_EQ(a.Teilchen(k).Schutzeingriffe(), b.Teilchen(k).Schutzeingriffe());
    }
    const std::array<int, 181> einzeln = HaeufigkeitenEinfach(a);
    for (int w = 0; w <= 180; ++w) {
        ASSERT_EQ(a.Haeufigkeit(w), einzeln[static_cast<std::size_t>(w)]) << w;
        ASSERT_EQ(b.Haeufigkeit(w), einzeln[static_cast<std::size_t>(w)]) << w;
    }
}

TEST(Gleichheit, GitterMitZellenWieEinfach)
{
    struct Fall {
        int B, H;
    };
    for (const TElement& e : Elementtabelle)
        for (const int winkel : {0, 7, 11, 29})
            for (const Fall f : {Fall{20, 40}, Fall{10, 200}}) {
                const TRechteck g = testhilfen::Auswahlbereich(f.B, f.H, e.Atomradius);
                const TRechteck a = testhilfen::Auswahlbereich(f.B, std::max(f.H + 4, 168), e.Atomradius);
                std::vector<TPunkt> g1, r1, g2, r2;
                BerechneAtome(g, a, e.Atomradius, winkel, g1, r1);
                BerechneAtomeEinfach(g, a, e.Atomradius, winkel, g2, r2);
                ASSERT_TRUE(GleichePunkte(g1, g2)) << e.Elementname << " " << winkel;
                ASSERT_TRUE(GleichePunkte(r1, r2)) << e.Elementname << " " << winkel;
            }
}

TEST(Gleichheit, BahnenAllerElementeWinkelUndEnergien)
{
    // Starts over the whole lattice height, and in a band of +-4 circle radii about
    // the row of one nucleus. Over the whole height the circles catch few starts
    // (under one percent for aluminium at 6 MeV), and at angle 0, where the nuclei
    // stand in rows, evenly spaced starts may pass between all of them; the band
    // sends about a quarter of its particles into a circle in every setting.
    for (const TElement& e : Elementtabelle)
        for (const int winkel : {0, 7, 11, 29}) {
            const auto G = ErzeugeGitter(e, 20, 30, winkel);
            const TRechteck& B = G->Gitterbereich();
            const Extended zeile = G->Gitteratome()[G->Gitteratome().size() / 2].y;
            for (int E = 1; E <= 6; ++E) {
                SCOPED_TRACE(std::string(e.Elementname) + " angle " + std::to_string(winkel) + " E " +
                             std::to_string(E));
                const bool zufaellig = (E + winkel) % 2 == 1;
                const std::uint64_t saat = 1000u + static_cast<std::uint64_t>(E * 31 + winkel);
                const Extended rho = Minimalabstand(G->Ordnungszahl(), E);
                const Extended R = StandardRadiusfaktor * rho;
                struct Bereich {
                    Extended von, bis;
                };
                int gestreut = 0;
                for (const Bereich y :
                     {Bereich{B.P1.y + 5e-19L, B.P2.y - 5e-19L}, Bereich{zeile - 4 * R, zeile + 4 * R}}) {
                    const auto schar = [&](const TScharOptionen& o) {
                        return TAlphateilchenSchar(TStrahlangaben{40, B.P1.x + 5e-19L, y.von, y.bis,
                                                                  zufaellig, static_cast<Extended>(E)},
                                                   B, *G,
                                                   TSchrittweiten{StandardRadiusfaktor,
                                                                  StandardSchrittAussen * rho,
                                                                  StandardSchrittInnen * rho},
                                                   o);
                    };
                    const TAlphateilchenSchar a = schar(Geradeaus(saat));
                    const TAlphateilchenSchar b = schar(Schnell(saat, 3));
                    VergleicheScharen(a, b);
                    for (int k = 0; k < a.Anzahl(); ++k)
                        gestreut += a.Teilchen(k).Bahn().size() > 1;
                }
                EXPECT_GE(gestreut, 5);
            }
        }
}

TEST(Gleichheit, BahnenImGrossenGitter)
{
    const auto G = ErzeugeGitter(Elementtabelle[0], 100, 100, 11);
    for (const bool zufaellig : {false, true}) {
        const auto a = ErzeugeStandardschar(*G, 600, 4, zufaellig, Geradeaus(3));
        const auto b = ErzeugeStandardschar(*G, 600, 4, zufaellig, Schnell(3, 2));
        VergleicheScharen(*a, *b);
    }
}

TEST(Gleichheit, JedeThreadzahlGleichesErgebnis)
{
    // 1000 particles make 63 portions: more threads than that, or than the machine
    // has, compute the same beam as one.
    const auto G = ErzeugeGitter(Elementtabelle[2], 20, 30, 7);
    const auto a = ErzeugeStandardschar(*G, 1000, 3, true, Schnell(8, 1));
    for (const int threads : {2, 64, 100000}) {
        const auto b = ErzeugeStandardschar(*G, 1000, 3, true, Schnell(8, threads));
        SCOPED_TRACE(threads);
        VergleicheScharen(*a, *b);
    }
}

TEST(Gleichheit, BahnenInAlleRichtungen)
{
    // Starts all over the lattice, directions all around: the grid is walked by
    // columns and by rows, forwards and backwards.
    const auto G = ErzeugeGitter(Elementtabelle[0], 30, 60, 7);
    const TRechteck& B = G->Gitterbereich();
    plat::Random zufall(99);
    TBahnoptionen voll;
    voll.Einfach = true;
    int gestreut = 0;
    for (int k = 0; k < 360; ++k) {
        const TPunkt P = Punkt(B.P1.x + zufall.NextReal() * Breite(B), B.P1.y + zufall.NextReal() * Hoehe(B));
        const Extended phi = k * 3.14159265358979323846L / 180;
        const TVektor R = Vektor(std::cos(phi), std::sin(phi));
        const Extended E = 1 + k % 6;
        const Extended rho = Minimalabstand(79, E);
        const TEinAlphateilchen a(P, R, E, B, *G, TSchrittweiten{50, 5 * rho, 0.05L * rho}, voll);
        const TEinAlphateilchen b(P, R, E, B, *G, TSchrittweiten{50, 5 * rho, 0.05L * rho});
        ASSERT_TRUE(GleicheBahn(a, b)) << k;
        gestreut += a.Bahn().size() > 1;
    }
    EXPECT_GT(gestreut, 100);
}

TEST(Gleichheit, ZentralerStossImGitter)
{
    // Aimed at the corner atom, the leftmost nucleus: turned straight back.
    const auto G = ErzeugeGitter(Elementtabelle[1], 20, 30, 11);
    const TPunkt ziel = G->Gitteratome().front();
    const Extended rho = Minimalabstand(G->Ordnungszahl(), 3);
    TBahnoptionen voll;
    voll.Einfach = true;
    const TPunkt start = Punkt(G->Gitterbereich().P1.x + 5e-19L, ziel.y);
    const TEinAlphateilchen a(start, Vektor(1, 0), 3, G->Gitterbereich(), *G,
                              TSchrittweiten{50, 5 * rho, 0.05L * rho}, voll);
    const TEinAlphateilchen b(start, Vektor(1, 0), 3, G->Gitterbereich(), *G,
                              TSchrittweiten{50, 5 * rho, 0.05L * rho});
    EXPECT_EQ(a.Ablenkwinkel(), 180);
    EXPECT_TRUE(GleicheBahn(a, b));
}

TEST(Gleichheit, GleichWeiteKreiseWaehltErstesAtom)
{
    // Two nuclei mirrored about the particle's line: both circles are entered at the
    // same point, bit for bit. The first in array order must win; it pushes the
    // particle away from itself. In a region half a cell high both nuclei share a
    // cell; in one a cell high on each side a row border runs along the line, so
    // the walk meets the upper nucleus first whatever its index.
    const TElement& e = Elementtabelle[0];
    const Extended rho = Minimalabstand(e.Ordnungszahl, 4);
    const Extended h = 10 * rho;
    const TPunkt oben = Punkt(0, -h), unten = Punkt(0, h);
    struct Fall {
        Extended halbeHoehe;
        bool getrennt;
    };
    for (const Fall f : {Fall{1.3e-10L, false}, Fall{2 * e.Atomradius, true}})
        for (const bool obenZuerst : {true, false}) {
            SCOPED_TRACE(std::string(f.getrennt ? "two cells" : "one cell") +
                         (obenZuerst ? ", upper first" : ", lower first"));
            const TRechteck bereich = Rechteck(-1.3e-10L, -f.halbeHoehe, 1.3e-10L, f.halbeHoehe);
            const TPunkt start = Punkt(bereich.P1.x + 5e-19L, 0);
            const TStrahl strahl = Strahl(start, Vektor(1, 0));
            ASSERT_TRUE(Bitgleich(Abstand(Auftreffpunkt(strahl, Kreis(oben, 50 * rho)), start),
                                  Abstand(Auftreffpunkt(strahl, Kreis(unten, 50 * rho)), start)));
            std::vector<TPunkt> atome =
                obenZuerst ? std::vector<TPunkt>{oben, unten} : std::vector<TPunkt>{unten, oben};
            const TAtomgitter G(e.Elementname, e.Ordnungszahl, e.Atommasse, e.Atomradius,
                                Kernradius(e.Atommasse), bereich, atome);
            std::vector<int> besucht;
            G.Raster().FuerAtomeLaengsStrahl(start, Vektor(1, 0), 50 * rho,
                                             [&](int i, double, double) { besucht.push_back(i); });
            const int obenIndex = obenZuerst ? 0 : 1;
            ASSERT_EQ(besucht,
                      (f.getrennt ? std::vector<int>{obenIndex, 1 - obenIndex} : std::vector<int>{0, 1}));
            TBahnoptionen voll;
            voll.Einfach = true;
            const TEinAlphateilchen a(start, Vektor(1, 0), 4, bereich, G,
                                      TSchrittweiten{50, 5 * rho, 0.05L * rho}, voll);
            const TEinAlphateilchen b(start, Vektor(1, 0), 4, bereich, G,
                                      TSchrittweiten{50, 5 * rho, 0.05L * rho});
            // The first crossing bends the path away from the chosen nucleus.
            std::size_t k = 0;
            while (a.Bahn()[k].Geschwindigkeit.y == 0.0L)
                ++k;
            EXPECT_EQ(a.Bahn()[k].Geschwindigkeit.y > 0, obenZuerst);
            EXPECT_TRUE(GleicheBahn(a, b));
        }
}

TEST(Gleichheit, NaehererKreisHinterDerSpaltengrenze)
{
    // Two overlapping circles on either side of a border between two columns of
    // cells: the particle grazes the first circle, whose nucleus lies before the
    // border, and meets the second one head on, entering it first although its
    // nucleus lies beyond. The search must not stop at the border. Flying to the
    // right and, mirrored, to the left.
    const TElement& e = Elementtabelle[0];
    const Extended rho = Minimalabstand(e.Ordnungszahl, 1);
    const Extended R = 50 * rho;
    const Extended zelle = 2 * e.Atomradius;
    const TRechteck bereich = Rechteck(0, -1e-10L, 8 * zelle, 1e-10L);
    for (const int richtung : {1, -1}) {
        SCOPED_TRACE(richtung);
        const Extended grenze = 4 * zelle;
        const TPunkt streifend = Punkt(grenze - richtung * 1e-12L, -0.999L * R);
        const TPunkt frontal = Punkt(grenze + richtung * 1e-12L, 0);
        const TAtomgitter G(e.Elementname, e.Ordnungszahl, e.Atommasse, e.Atomradius, Kernradius(e.Atommasse),
                            bereich, {streifend, frontal});
        const TPunkt start = Punkt(richtung > 0 ? 5e-19L : 8 * zelle - 5e-19L, 0);
        TBahnoptionen voll;
        voll.Einfach = true;
        const TSchrittweiten w{50, 5 * rho, 0.05L * rho};
        const TEinAlphateilchen a(start, Vektor(richtung, 0), 1, bereich, G, w, voll);
        const TEinAlphateilchen b(start, Vektor(richtung, 0), 1, bereich, G, w);
        // Turned straight back by the nucleus met head on.
        EXPECT_EQ(a.Ablenkwinkel(), richtung > 0 ? 180 : 0);
        EXPECT_TRUE(GleicheBahn(a, b));
    }
}

// The equidistant 200,000-particle beam at 1 MeV on the 100 x 100 gold lattice
// (angle 11) holds particles that the Euler steps carry below 0.505
// Minimalabstand; there the step length falls to zero and, unguarded, the path
// never ends. These are the particles the floor touches (found by a full run).
const int Geschuetzt1MeV[] = {38523, 44360, 45594, 85823, 85955, 91089, 109185, 152058, 164974};

TEST(Schrittschutz, BeendetJedeBahnUndAendertSonstNichts)
{
    const auto G = ErzeugeGitter(Elementtabelle[0], 100, 100, 11);
    const TRechteck& B = G->Gitterbereich();
    const std::vector<TPunkt> start =
        TAlphateilchenSchar::Startpunkte(200000, B.P1.x + 5e-19L, B.P1.y + 5e-19L, B.P2.y - 5e-19L, false, 0);
    const Extended rho = Minimalabstand(79, 1);
    TBahnoptionen ohne;
    ohne.Schrittschutz = false;
    ohne.MaxSchritte = 20000;
    int haengen = 0;
    for (const int k : Geschuetzt1MeV) {
        const TPunkt P = start[static_cast<std::size_t>(k)];
        const TEinAlphateilchen mit(P, Vektor(1, 0), 1, B, *G, TSchrittweiten{50, 5 * rho, 0.05L * rho});
        EXPECT_GT(mit.Schutzeingriffe(), 0) << k;
        EXPECT_FALSE(mit.Abgebrochen()) << k;
        EXPECT_LT(mit.Bahn().size(), 5000u) << k;
        const TEinAlphateilchen roh(P, Vektor(1, 0), 1, B, *G, TSchrittweiten{50, 5 * rho, 0.05L * rho},
                                    ohne);
        haengen += roh.Abgebrochen();
        // Neighbours that never come that close are untouched by the floor.
        for (int n = k - 20; n <= k + 20; n += 4) {
            const TPunkt Q = start[static_cast<std::size_t>(n)];
            const TEinAlphateilchen a(Q, Vektor(1, 0), 1, B, *G, TSchrittweiten{50, 5 * rho, 0.05L * rho});
            if (a.Schutzeingriffe() > 0)
                continue;
            const TEinAlphateilchen b(Q, Vektor(1, 0), 1, B, *G, TSchrittweiten{50, 5 * rho, 0.05L * rho},
                                      ohne);
            ASSERT_TRUE(GleicheBahn(a, b)) << n;
        }
    }
    // Unguarded, four of them stall in zero-length steps until the step limit.
    EXPECT_EQ(haengen, 4);
}

TEST(Schrittschutz, VolleSchar1MeV)
{
    const auto G = ErzeugeGitter(Elementtabelle[0], 100, 100, 11);
    TScharOptionen o;
    o.Saat = 0;
    const auto S = ErzeugeStandardschar(*G, 200000, 1, false, o);
    std::vector<int> geschuetzt;
    std::size_t laengste = 0;
    for (int k = 0; k < S->Anzahl(); ++k) {
        ASSERT_FALSE(S->Teilchen(k).Abgebrochen()) << k;
        if (S->Teilchen(k).Schutzeingriffe() > 0)
            geschuetzt.push_back(k);
        laengste = std::max(laengste, S->Teilchen(k).Bahn().size());
    }
    EXPECT_EQ(geschuetzt, std::vector<int>(std::begin(Geschuetzt1MeV), std::end(Geschuetzt1MeV)));
    EXPECT_LT(laengste, 5000u);
    EXPECT_EQ(S->AnzahlImWinkelbereich(0, 180), 200000);
}

} // namespace
