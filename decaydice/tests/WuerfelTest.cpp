/*
 * Exercises TWuerfler by writing die codes straight into Wuerfel or by throwing with a fixed seed,
 * then reading back the codes and the three group counts. Codes 6 and 8 are new hits, 9 and 10 are
 * decayed dice, and 1 to 5 and 7 remain. Laplace throws yield 1 to 6, abstract throws 7 or 8.
 * Marking hits as decayed moves them to 9 or 10, which a later throw of the rest leaves in place.
 */
#include "decaydice/WuerfelKlassen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

std::uint64_t FesteSaat() { return 12345; }

TWuerfler Mit(std::vector<std::uint8_t> codes)
{
    TWuerfler w(FesteSaat);
    w.Wuerfel = std::move(codes);
    return w;
}

TEST(Wuerfler, ZaehlungenDerDreiGruppen)
{
    struct {
        std::vector<std::uint8_t> codes;
        int uebrig, treffer, zerfallen;
    } cases[] = {
        {{}, 0, 0, 0},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6, 2, 2},
        {{6, 6, 8}, 0, 3, 0},
        {{9, 10, 7}, 1, 0, 2},
    };
    for (const auto& c : cases) {
        const TWuerfler w = Mit(c.codes);
        EXPECT_EQ(w.AnzahlUebrig(), c.uebrig);
        EXPECT_EQ(w.AnzahlTreffer(), c.treffer);
        EXPECT_EQ(w.AnzahlZerfallen(), c.zerfallen);
        // The groups partition the set: no die is missed or counted twice.
        EXPECT_EQ(w.AnzahlUebrig() + w.AnzahlTreffer() + w.AnzahlZerfallen(), int(c.codes.size()));
    }
}

TEST(Wuerfler, TrefferEntfernenIstStabil)
{
    struct {
        std::vector<std::uint8_t> vorher, nachher;
    } cases[] = {
        {{}, {}},
        {{6, 2, 8, 7, 6, 3}, {2, 7, 3}},
        {{1, 2, 7, 9, 10}, {1, 2, 7, 9, 10}},
        {{6, 8, 6}, {}},
    };
    for (const auto& c : cases) {
        TWuerfler w = Mit(c.vorher);
        w.TrefferEntfernen();
        EXPECT_EQ(w.Wuerfel, c.nachher);
    }
}

TEST(Wuerfler, TrefferAlsZerfallenMarkieren)
{
    TWuerfler w = Mit({1, 6, 7, 8, 9, 10, 5});
    w.TrefferAlsZerfallenMarkieren();
    // 6 turns into 9 and 8 into 10, so a decayed die still tells which face it showed.
    EXPECT_EQ(w.Wuerfel, (std::vector<std::uint8_t>{1, 9, 7, 10, 9, 10, 5}));
    EXPECT_EQ(w.AnzahlTreffer(), 0);
    EXPECT_EQ(w.AnzahlZerfallen(), 4);
    TWuerfler leer = Mit({});
    leer.TrefferAlsZerfallenMarkieren();
    EXPECT_TRUE(leer.Wuerfel.empty());
}

TEST(Wuerfler, RestWuerfelnLaesstZerfalleneUndLaengeUnveraendert)
{
    std::vector<std::uint8_t> start;
    // Indices 0, 1, 2 give codes 9, 10, 1, so 333 of the 1000 dice are free to be thrown, plenty
    // for every code to turn up.
    for (int i = 0; i < 1000; ++i)
        start.push_back(static_cast<std::uint8_t>(i % 3 == 0 ? 9 : (i % 3 == 1 ? 10 : 1)));
    for (int art = 0; art < 2; ++art) {
        TWuerfler w = Mit(start);
        if (art == 0)
            w.RestWuerfelnLaplace();
        else
            w.RestWuerfelnAbstrakt(0.5);
        ASSERT_EQ(w.Wuerfel.size(), start.size());
        std::set<int> neueCodes;
        for (std::size_t i = 0; i < start.size(); ++i) {
            if (start[i] >= 9)
                EXPECT_EQ(w.Wuerfel[i], start[i]) << i;
            else
                neueCodes.insert(w.Wuerfel[i]);
        }
        if (art == 0)
            EXPECT_EQ(neueCodes, (std::set<int>{1, 2, 3, 4, 5, 6}));
        else
            EXPECT_EQ(neueCodes, (std::set<int>{7, 8}));
    }
}

TEST(Wuerfler, HaeufigkeitenDerWuerfe)
{
    TWuerfler w(FesteSaat);
    w.NeuWuerfelnLaplace(600000);
    ASSERT_EQ(w.Wuerfel.size(), 600000u);
    std::array<int, 11> anzahl{};
    for (auto c : w.Wuerfel)
        ++anzahl[c];
    // The tolerance is five binomial standard deviations, about 1443 dice either way.
    for (int f = 1; f <= 6; ++f)
        EXPECT_NEAR(anzahl[f], 100000, 5 * std::sqrt(600000 * (1.0 / 6) * (5.0 / 6))) << f;
    EXPECT_EQ(anzahl[0] + anzahl[7] + anzahl[8] + anzahl[9] + anzahl[10], 0);

    w.NeuWuerfelnAbstrakt(600000, 0.012024);
    const double erwartet = 600000 * 0.012024;
    // About 7214 hits are expected, give or take 425. The root of the mean slightly exceeds the
    // binomial deviation because the factor 1 - p is left out.
    EXPECT_NEAR(w.AnzahlTreffer(), erwartet, 5 * std::sqrt(erwartet));
    EXPECT_EQ(w.AnzahlTreffer() + w.AnzahlUebrig(), 600000);

    w.NeuWuerfelnAbstrakt(100000, 0.0);
    EXPECT_EQ(w.AnzahlTreffer(), 0); // a hit needs a draw of exactly 0
    w.NeuWuerfelnAbstrakt(0, 0.5);
    EXPECT_TRUE(w.Wuerfel.empty());
}

TEST(Wuerfler, JederWurfHoltEineNeueSaat)
{
    int saaten = 0;
    // Captured by reference, so every seed fetched inside the object shows in the counter.
    TWuerfler w([&] { return static_cast<std::uint64_t>(++saaten); });
    w.NeuWuerfelnLaplace(10);
    w.RestWuerfelnLaplace();
    w.NeuWuerfelnAbstrakt(10, 0.5);
    w.RestWuerfelnAbstrakt(0.5);
    EXPECT_EQ(saaten, 4);
    w.NeuWuerfelnAbstrakt(0, 0.5); // nothing to throw, no seed needed
    EXPECT_EQ(saaten, 4);

    // The same seed gives the same throw.
    TWuerfler a(FesteSaat), b(FesteSaat);
    a.NeuWuerfelnLaplace(1000);
    b.NeuWuerfelnLaplace(1000);
    EXPECT_EQ(a.Wuerfel, b.Wuerfel);
}

} // namespace
