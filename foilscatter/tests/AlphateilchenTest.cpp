/*
 * Checks the path of an alpha particle and the beam built from many of them: step length and angle
 * rules, single scattering against the Coulomb formula, packed storage of paths, and counting by
 * angle. The single-path tests shoot through EinKern, a lattice with one nucleus at the origin, so
 * the y passed to Schuss is the impact parameter. The storage tests compare bit for bit, because
 * replayed steps must equal the computed ones exactly. Several beam tests record the progress
 * display to see when it opens, advances and closes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/tests/Hilfen.h"

namespace {

constexpr Extended Pi = 3.14159265358979323846264338327950288L;

TBahnschritt MitGeschwindigkeit(Extended vx, Extended vy)
{
    return TBahnschritt{Punkt(0, 0), Vektor(vx, vy), 1};
}

// One gold nucleus at the origin in a square region of 2.6e-10 m.
TAtomgitter EinKern()
{
    const TElement& e = Elementtabelle[0];
    return TAtomgitter(e.Elementname, e.Ordnungszahl, e.Atommasse, e.Atomradius, Kernradius(e.Atommasse),
                       Rechteck(-1.3e-10L, -1.3e-10L, 1.3e-10L, 1.3e-10L), {Punkt(0, 0)});
}

// Starts 5e-19 m inside the left edge and flies in +x at height y. The step widths scale with rho:
// 5 rho at the rim of a circle of 50 rho, down to 0.05 rho at the distance rho.
TEinAlphateilchen Schuss(const TAtomgitter& G, Extended y, Extended E)
{
    const Extended rho = Minimalabstand(G.Ordnungszahl(), E);
    return TEinAlphateilchen(Punkt(G.Gitterbereich().P1.x + 5e-19L, y), Vektor(1, 0), E, G.Gitterbereich(), G,
                             TSchrittweiten{50, 5 * rho, 0.05L * rho});
}

// d goes with Z / E: 79 / 4 = 19.75 against 13 / 1 is a ratio of 1.52, which 5.69 / 3.74 repeats.
TEST(Alphateilchen, Minimalabstand)
{
    EXPECT_NEAR(static_cast<double>(Minimalabstand(79, 4)), 5.69e-14, 0.005e-14);
    EXPECT_NEAR(static_cast<double>(Minimalabstand(13, 1)), 3.74e-14, 0.005e-14);
    EXPECT_EQ(EnergieInJoule(2), 2 * 1.6022e-13L);
}

// The length is a straight line through 0.05 rho at x = rho and 5 rho at x = 50 rho. At 25 rho
// that is 0.05 + 4.95 / 49 * 24, about 2.47 rho. The results are divided by rho so that one
// tolerance fits them all.
TEST(Alphateilchen, SchrittlaengeLinear)
{
    const Extended rho = 1e-14L;
    auto L = [&](Extended x) {
        return static_cast<double>(Schrittlaenge(x, rho, 50, 5 * rho, 0.05L * rho) / rho);
    };
    EXPECT_NEAR(L(rho), 0.05, 1e-15);
    EXPECT_NEAR(L(50 * rho), 5.0, 1e-15);
    EXPECT_NEAR(L(25 * rho), 0.05 + 4.95 / 49 * 24, 1e-15);
    // Falls to 0 at 1 - 0.05 * 49 / 4.95 = 0.50505 rho: the reason for the floor.
    EXPECT_NEAR(L(rho * (1 - 0.05L * 49 / 4.95L)), 0.0, 1e-15);
}

TEST(Alphateilchen, Richtungswinkel)
{
    struct Fall {
        Extended vx, vy;
        int winkel;
    };
    // The angle is taken against +x without its sign, so pairs mirrored in vy share a value. The
    // rows with vx = 0 would break a plain vy / vx, and the 1e-30 rows must round to 0 and 180.
    const Fall faelle[] = {{0, 1, 90},
                           {0, -1, 90},
                           {1, 0, 0},
                           {-1, 0, 180},
                           {-1, 1, 135},
                           {-1, -1, 135},
                           {1, -1, 45},
                           {1, 1, 45},
                           {1, 1e-30L, 0},
                           {-1, 1e-30L, 180},
                           {std::cos(Pi / 6), -std::sin(Pi / 6), 30},
                           {-std::cos(Pi / 3), std::sin(Pi / 3), 120}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Richtungswinkel(MitGeschwindigkeit(f.vx, f.vy)), f.winkel) << f.vx << ", " << f.vy;
    // An angle of exactly 0.5 degrees rounds to 0, one of 1.5 to 2.
    for (const auto& [grad, erwartet] : {std::pair{0.5L, 0}, std::pair{1.5L, 2}}) {
        // The tangent is rounded, so the angle computed back from it may miss 0.5 or 1.5 slightly.
        // The loop moves t to neighbouring values until the angle is hit exactly, for only then is
        // there a tie, which goes to the even number, 0 or 2. The ASSERT stops the test if 64
        // moves were not enough.
        Extended t = std::tan(grad * Pi / 180);
        for (int k = 0; k < 64 && std::fabs(std::atan(t)) * 180 / Pi != grad; ++k)
            t = std::nextafter(t, std::fabs(std::atan(t)) * 180 / Pi < grad ? 1.0L : 0.0L);
        ASSERT_EQ(std::fabs(std::atan(t)) * 180 / Pi, grad);
        EXPECT_EQ(Richtungswinkel(MitGeschwindigkeit(1, t)), erwartet);
    }
}

// At 4 MeV the force circle has a radius of 50 * 5.69e-14 = 2.8e-12 m, so a pass at 1e-10 m stays
// clear of it and crosses the region in one straight step. y must come out unchanged to the last
// bit, since vy is 0.
TEST(Alphateilchen, OhneKreisEinSchritt)
{
    const TAtomgitter G = EinKern();
    const TEinAlphateilchen t = Schuss(G, 1e-10L, 4);
    ASSERT_EQ(t.Bahn().size(), 1u);
    EXPECT_EQ(t.Ablenkwinkel(), 0);
    EXPECT_NEAR(static_cast<double>(Endpunkt(t.Bahn()[0]).x), static_cast<double>(G.Gitterbereich().P2.x),
                1e-25);
    EXPECT_EQ(Endpunkt(t.Bahn()[0]).y, 1e-10L);
}

// With b = 0 the force has no sideways part, so vy must stay exactly 0 at each step and the
// particle leaves by the edge it came from.
TEST(Alphateilchen, ZentralerStossKehrtUm)
{
    const TAtomgitter G = EinKern();
    const TEinAlphateilchen t = Schuss(G, 0, 4);
    EXPECT_EQ(t.Ablenkwinkel(), 180);
    EXPECT_GT(t.Bahn().size(), 10u);
    for (std::size_t i = 0; i < t.Bahn().size(); ++i)
        ASSERT_EQ(t.Bahn()[i].Geschwindigkeit.y, 0.0L);
    EXPECT_NEAR(static_cast<double>(Endpunkt(t.Bahn().back()).x), static_cast<double>(G.Gitterbereich().P1.x),
                1e-25);
    // The steps form one polyline.
    for (std::size_t i = 1; i < t.Bahn().size(); ++i) {
        ASSERT_EQ(t.Bahn()[i].Start.x, Endpunkt(t.Bahn()[i - 1]).x);
    }
}

TEST(Alphateilchen, EinzelstreuungNachCoulomb)
{
    // tan(theta / 2) = rho / (2 b) for impact parameter b.
    const TAtomgitter G = EinKern();
    // b = rho gives 2 arctan(0.5) = 53.1 degrees, b = 10 rho gives 5.7. The formula depends just
    // on b / rho, so the expected angle is the same at all three energies.
    for (const Extended E : {1.0L, 4.0L, 6.0L})
        for (const Extended faktor : {1.0L, 1.5L, 2.0L, 3.0L, 5.0L, 10.0L}) {
            const Extended rho = Minimalabstand(79, E);
            const TEinAlphateilchen t = Schuss(G, faktor * rho, E);
            const double theta =
                2 * std::atan(1.0 / (2 * static_cast<double>(faktor))) * 180 / 3.141592653589793;
            // Ablenkwinkel is a whole number, so up to half a degree of the tolerance goes to
            // rounding and the rest to the finite steps.
            EXPECT_NEAR(t.Ablenkwinkel(), theta, 1.0)
                << "E " << static_cast<double>(E) << " b/rho " << static_cast<double>(faktor);
            // Deflected away from the nucleus: down the screen.
            EXPECT_GT(t.Bahn().back().Geschwindigkeit.y, 0.0L);
        }
}

// The sizes sit around the block length of 16: a lone step, one short of a block, a full one, one
// over, and two blocks with a remainder.
TEST(Bahn, GepacktGenauWieBerechnet)
{
    // A chained sequence (each start the end of the step before) with values that
    // use all 64 mantissa bits, and the same sequence with one start moved.
    for (const std::size_t n : {1u, 15u, 16u, 17u, 40u}) {
        std::vector<TBahnschritt> s;
        TPunkt P = Punkt(-1.234567890123456789e-8L, 3.3e-9L / 7);
        for (std::size_t i = 0; i < n; ++i) {
            const TBahnschritt t{P, Vektor(1.1e7L / 3 + i, -2.2e6L / 7 * i), 1e-21L / 9 * (i + 1)};
            s.push_back(t);
            // Endpunkt gives the next start, so the chain holds to the last bit and the start need
            // not be stored for each step.
            P = Endpunkt(t);
        }
        std::vector<TBahnschritt> gestoert = s;
        gestoert[n / 2].Start.x = std::nextafter(gestoert[n / 2].Start.x, 0.0L);
        for (const auto* folge : {&s, &gestoert}) {
            // With n = 1 the moved start is the first one, which has no predecessor, so that
            // sequence still counts as chained.
            const bool verkettet = folge == &s || n / 2 == 0;
            const TBahn b(*folge);
            ASSERT_EQ(b.size(), n);
            // Chained, each step costs 30 bytes and each block of 16 another 20 for its start: n =
            // 17 takes 510 + 40 = 550 bytes. Unchained it takes 50 a step, 850 bytes.
            EXPECT_EQ(b.Speicherbedarf(), verkettet ? 30 * n + 20 * ((n + 15) / 16) : 50 * n) << n;
            std::size_t i = 0;
            b.FuerJedenSchritt([&](const TBahnschritt& t) {
                const TBahnschritt u = b[i], v = (*folge)[i];
                for (const auto& [x, y] :
                     {std::pair{t.Start.x, v.Start.x}, std::pair{t.Start.y, v.Start.y},
                      std::pair{t.Geschwindigkeit.x, v.Geschwindigkeit.x},
                      std::pair{t.Geschwindigkeit.y, v.Geschwindigkeit.y}, std::pair{t.Dauer, v.Dauer},
                      std::pair{u.Start.x, v.Start.x}, std::pair{u.Start.y, v.Start.y}})
                    EXPECT_TRUE(testhilfen::Bitgleich(x, y)) << "n " << n << " step " << i;
                ++i;
            });
            EXPECT_EQ(i, n);
        }
    }
}

TEST(Bahn, BerechneteBahnenWerdenNachgerechnet)
{
    // The beam keeps a few bytes a step and replays the rest; every way of reading a
    // path gives the steps of the straightforward computation, which is stored as
    // computed. Long paths at 1 MeV, with runs inside one circle that reach over
    // several blocks of 16 steps.
    const auto G = ErzeugeGitter(Elementtabelle[0], 20, 40, 11);
    TScharOptionen o;
    o.Saat = 2;
    const auto S = ErzeugeStandardschar(*G, 500, 1, true, o);
    TScharOptionen einfach = o;
    // The reference beam has the same seed, hence the same starts, but runs on one thread and
    // stores its steps as computed.
    einfach.Threads = 1;
    einfach.Bahn.Einfach = true;
    const auto E = ErzeugeStandardschar(*G, 500, 1, true, einfach);
    ASSERT_EQ(S->Anzahl(), E->Anzahl());
    std::size_t laengste = 0, schritte = 0, bytes = 0, gelesen = 0;
    auto gleich = [](const TBahnschritt& a, const TBahnschritt& b) {
        return testhilfen::Bitgleich(a.Start.x, b.Start.x) && testhilfen::Bitgleich(a.Start.y, b.Start.y) &&
               testhilfen::Bitgleich(a.Geschwindigkeit.x, b.Geschwindigkeit.x) &&
               testhilfen::Bitgleich(a.Geschwindigkeit.y, b.Geschwindigkeit.y) &&
               testhilfen::Bitgleich(a.Dauer, b.Dauer);
    };
    for (int k = 0; k < S->Anzahl(); ++k) {
        const TBahn& b = S->Teilchen(k).Bahn();
        const TBahn& e = E->Teilchen(k).Bahn();
        ASSERT_EQ(b.size(), e.size()) << k;
        const std::size_t n = b.size();
        laengste = std::max(laengste, n);
        schritte += n;
        bytes += b.Speicherbedarf();
        std::vector<TBahnschritt> soll;
        e.FuerJedenSchritt([&](const TBahnschritt& s) { soll.push_back(s); });
        std::size_t i = 0;
        b.FuerJedenSchritt([&](const TBahnschritt& s) {
            // A mismatch leaves just the lambda, before ++i; the count check below then fails and
            // ends the test.
            ASSERT_TRUE(gleich(s, soll[i])) << "particle " << k << " step " << i;
            ++i;
        });
        ASSERT_EQ(i, n);
        ASSERT_TRUE(gleich(b.back(), soll.back())) << k;
        // From every start at odd places, with their end points; every step at random.
        for (std::size_t von = 0; von < n; von += 5) {
            // 5 and 16 share no factor, so from 76 steps on the starts reach every position within
            // a block, and a full window of 23 steps crosses a block border.
            std::size_t j = von;
            b.FuerSchritte(von, von + 23, [&](const TBahnschritt& s, TPunkt Ende) {
                ASSERT_TRUE(gleich(s, soll[j])) << "particle " << k << " from " << von << " step " << j;
                ASSERT_TRUE(testhilfen::Bitgleich(Ende.x, Endpunkt(soll[j]).x) &&
                            testhilfen::Bitgleich(Ende.y, Endpunkt(soll[j]).y));
                ++j;
            });
            ASSERT_EQ(j, std::min(n, von + 23)) << k;
            gelesen += j - von;
        }
        // Backwards, so that no access can profit from the step read just before it.
        for (std::size_t j = n; j-- > 0;)
            ASSERT_TRUE(gleich(b[j], soll[j])) << "particle " << k << " step " << j;
    }
    EXPECT_GT(laengste, 100u);
    EXPECT_GT(gelesen, schritte);
    // The chained layout needs 31 bytes a step.
    EXPECT_LT(static_cast<double>(bytes) / static_cast<double>(schritte), 8.0);
}

TEST(AlphateilchenSchar, Startpunkte)
{
    using S = TAlphateilchenSchar;
    // One particle sits on the first limit; from two on both limits are used and the spacing is (6
    // - 2) / (n - 1), which is 1 for five.
    const auto eins = S::Startpunkte(1, 7, 2, 6, false, 0);
    ASSERT_EQ(eins.size(), 1u);
    EXPECT_TRUE(eins[0].x == 7 && eins[0].y == 2);
    const auto zwei = S::Startpunkte(2, 7, 2, 6, false, 0);
    EXPECT_TRUE(zwei[0].y == 2 && zwei[1].y == 6);
    const auto fuenf = S::Startpunkte(5, 7, 2, 6, false, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fuenf[static_cast<std::size_t>(i)].y, 2 + i);
    // a and b share a seed, c does not. Random heights lie in a half-open range, so 6 itself must
    // not occur.
    const auto a = S::Startpunkte(100, 7, 2, 6, true, 11), b = S::Startpunkte(100, 7, 2, 6, true, 11),
               c = S::Startpunkte(100, 7, 2, 6, true, 12);
    int verschieden = 0;
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_TRUE(a[i].y >= 2 && a[i].y < 6 && a[i].x == 7);
        verschieden += a[i].y != c[i].y;
    }
    EXPECT_EQ(verschieden, 100);
    EXPECT_TRUE(S::Startpunkte(0, 7, 2, 6, false, 0).empty());
}

TEST(AlphateilchenSchar, ZaehlungUndGleichstand)
{
    // Two particles: one deflected by about 53 degrees, one missing the nucleus.
    const TAtomgitter G = EinKern();
    const Extended rho = Minimalabstand(79, 4);
    testhilfen::Fortschrittsprotokoll protokoll;
    TScharOptionen o;
    o.Anzeige = &protokoll;
    // The two particles sit on the limits rho and 1e-10 m: the first passes at b = rho, the second
    // outside the force circle.
    const TAlphateilchenSchar S(TStrahlangaben{2, G.Gitterbereich().P1.x + 5e-19L, rho, 1e-10L, false, 4},
                                G.Gitterbereich(), G, TSchrittweiten{50, 5 * rho, 0.05L * rho}, o);
    // The counts below use the angle actually found, since the check allows 52 to 54.
    const int w = S.Teilchen(0).Ablenkwinkel();
    ASSERT_NEAR(w, 53, 1);
    EXPECT_EQ(S.Teilchen(1).Ablenkwinkel(), 0);
    EXPECT_EQ(S.Haeufigkeit(w), 1);
    EXPECT_EQ(S.Haeufigkeit(0), 1);
    EXPECT_EQ(S.HaeufigsterWinkel(), 0); // the tie keeps the smaller angle
    EXPECT_EQ(S.MaxHaeufigkeit(), 1);
    EXPECT_EQ(S.RelativeHaeufigkeit(w), 0.5f);
    EXPECT_EQ(S.RelativeHaeufigkeit(90), 0.0f);
    EXPECT_EQ(S.MaxRelativeHaeufigkeit(), 0.5f);
    EXPECT_EQ(S.AnzahlImWinkelbereich(0, 180), 2);
    EXPECT_EQ(S.AnzahlImWinkelbereich(1, 180), 1);
    EXPECT_EQ(S.AnzahlImWinkelbereich(5, 4), 0);
    EXPECT_EQ(S.ZaehleAblenkwinkel(w, 180), 1);
    EXPECT_EQ(S.ZaehleAblenkwinkel(0, 180), 2);

    EXPECT_EQ(protokoll.titel, " Bitte warten. Bahnen der Alphateilchen werden berechnet ...");
    EXPECT_EQ(protokoll.begonnen, 1);
    EXPECT_EQ(protokoll.beendet, 1);
    ASSERT_GE(protokoll.stand.size(), 2u);
    EXPECT_EQ(protokoll.stand.front(), -2);
    EXPECT_EQ(protokoll.stand.back(), 2);
}

TEST(AlphateilchenSchar, LeereScharZeigtNichts)
{
    const TAtomgitter G = EinKern();
    testhilfen::Fortschrittsprotokoll protokoll;
    TScharOptionen o;
    o.Anzeige = &protokoll;
    const TAlphateilchenSchar S(TStrahlangaben{0, 0, 0, 1e-10L, true, 4}, G.Gitterbereich(), G,
                                TSchrittweiten{50, 1e-13L, 1e-15L}, o);
    EXPECT_EQ(S.Anzahl(), 0);
    EXPECT_EQ(S.AnzahlImWinkelbereich(0, 180), 0);
    EXPECT_EQ(S.ZaehleAblenkwinkel(0, 180), 0);
    EXPECT_EQ(S.HaeufigsterWinkel(), 0);
    // Both are counts, so a sum of 0 means the window was neither opened nor closed.
    EXPECT_EQ(protokoll.begonnen + protokoll.beendet, 0);
    EXPECT_TRUE(protokoll.stand.empty());
}

TEST(AlphateilchenSchar, EnergieOhneWertWirdAbgelehnt)
{
    // No, negative or undefined energy: a clear error before any progress display or
    // worker starts, for the beam and for a single particle.
    const TAtomgitter G = EinKern();
    const TSchrittweiten w{50, 1e-13L, 1e-15L};
    for (const Extended E : {0.0L, -4.0L, std::numeric_limits<Extended>::quiet_NaN()}) {
        SCOPED_TRACE(static_cast<double>(E));
        testhilfen::Fortschrittsprotokoll protokoll;
        TScharOptionen o;
        o.Anzeige = &protokoll;
        EXPECT_THROW(TAlphateilchenSchar(TStrahlangaben{100, -1e-10L, -1e-10L, 1e-10L, false, E},
                                         G.Gitterbereich(), G, w, o),
                     std::invalid_argument);
        EXPECT_EQ(protokoll.begonnen, 0);
        EXPECT_THROW(TEinAlphateilchen(Punkt(-1e-10L, 0), Vektor(1, 0), E, G.Gitterbereich(), G, w),
                     std::invalid_argument);
        // Converting NaN to int is undefined, so the NaN case, the one with E != E, passes 0
        // instead.
        EXPECT_THROW(ErzeugeStandardschar(G, 10, static_cast<int>(E == E ? E : 0), false, o),
                     std::invalid_argument);
    }
    // An empty beam needs no energy.
    EXPECT_EQ(
        TAlphateilchenSchar(TStrahlangaben{0, 0, 0, 1e-10L, false, 0}, G.Gitterbereich(), G, w).Anzahl(), 0);
}

TEST(AlphateilchenSchar, StandardscharUndFortschritt)
{
    const auto G = ErzeugeGitter(Elementtabelle[0], 20, 40, 11);
    testhilfen::Fortschrittsprotokoll protokoll;
    TScharOptionen o;
    o.Anzeige = &protokoll;
    o.Saat = 5;
    const auto S = ErzeugeStandardschar(*G, 3000, 2, true, o);
    ASSERT_EQ(S->Anzahl(), 3000);
    EXPECT_EQ(S->AnzahlImWinkelbereich(0, 180), 3000);
    EXPECT_EQ(S->Teilchen(0).Bahn()[0].Start.x, G->Gitterbereich().P1.x + 5e-19L);
    EXPECT_EQ(S->Teilchen(0).Bahn()[0].Geschwindigkeit.y, 0.0L);
    EXPECT_GT(S->Haeufigkeit(0), S->Haeufigkeit(20)); // small deflections dominate
    // Starts at 2 and so leaves the first entry out of the comparison; repeated values are
    // allowed.
    for (std::size_t i = 2; i < protokoll.stand.size(); ++i)
        EXPECT_LE(protokoll.stand[i - 1], protokoll.stand[i]);
    EXPECT_EQ(protokoll.stand.back(), 3000);
}

TEST(AlphateilchenSchar, FortschrittsfensterSchliesstAuchWennEsWirft)
{
    // A display that fails on an update: the computation stops, the exception comes
    // out of the constructor, and the window is closed exactly once, also when only
    // the very last update (Fertig = Gesamt) fails.
    struct Wirft : testhilfen::Fortschrittsprotokoll {
        bool nurAmEnde = false;
        void Fortschritt(int Fertig, int Gesamt) override
        {
            testhilfen::Fortschrittsprotokoll::Fortschritt(Fertig, Gesamt);
            if (!nurAmEnde || Fertig == Gesamt)
                throw std::runtime_error("Anzeige defekt");
        }
    };
    const auto G = ErzeugeGitter(Elementtabelle[0], 20, 40, 11);
    for (const bool nurAmEnde : {false, true}) {
        SCOPED_TRACE(nurAmEnde ? "last update" : "every update");
        for (const int anzahl : {1, 5000}) {
            SCOPED_TRACE(anzahl);
            Wirft anzeige;
            anzeige.nurAmEnde = nurAmEnde;
            TScharOptionen o;
            o.Anzeige = &anzeige;
            o.Saat = 3;
            EXPECT_THROW(ErzeugeStandardschar(*G, anzahl, 4, false, o), std::runtime_error);
            // The constructor never finishes here, so C++ runs no destructor for the beam itself;
            // the window has to be closed on the way out of the constructor.
            EXPECT_EQ(anzeige.begonnen, 1);
            EXPECT_EQ(anzeige.beendet, 1);
            ASSERT_GE(anzeige.stand.size(), 2u);
        }
    }
}

} // namespace
