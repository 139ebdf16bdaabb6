/*
 * Checks the packed two-lane operations on doubles against scalar twins and the standard library.
 * One list of delicate and random values feeds both tests: the first rounds each value alone and
 * as a pair with its negative, the second draws random pairs from the list. Fixed seeds make runs
 * repeatable with the same standard library.
 */
#include "foilscatter/Paarweise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Values where rounding is delicate: ties, their neighbours, large magnitudes up to the
// limit 2^51, both signs and zero.
std::vector<double> Werte()
{
    std::vector<double> v = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             -1.5,
                             2.5,
                             -2.5,
                             0x1p50 + 0.5,
                             -(0x1p50 + 0.5),
                             0x1p51 - 1.0,
                             -(0x1p51 - 1.0),
                             1e15 + 0.5,
                             671.5,
                             672.49999999999989};
    for (double t : {0.5, 1.5, 1e6 + 0.5, 1e12 + 0.5}) {
        // The neighbours just below and above a tie must round apart. The one below 0.5 exposes
        // rounding by adding 0.5 and cutting off: that sum rounds to 1.0, though the answer is 0.
        v.push_back(std::nextafter(t, 0.0));
        v.push_back(std::nextafter(t, 1e300));
        v.push_back(-std::nextafter(t, 0.0));
    }
    std::mt19937_64 zufall(5);
    std::uniform_real_distribution<double> gleich(-1e4, 1e4);
    for (int i = 0; i < 2000; ++i)
        v.push_back(gleich(zufall));
    return v;
}

TEST(Paarweise, NearestIsTheLibrarysRoundingToEven)
{
    for (double x : Werte()) {
        EXPECT_EQ(Naechste(x), NaechsteEinfach(x)) << x;
        // Opposite signs in the two lanes reveal swapped lanes or a result copied from one lane.
        const Paar p = Naechste(Paar{x, -x});
        EXPECT_EQ(p[0], NaechsteEinfach(x)) << x;
        EXPECT_EQ(p[1], NaechsteEinfach(-x)) << x;
    }
}

// The packed tests give their plain twins' answer for every pair of lanes.
TEST(Paarweise, LaneTestsAgreeWithTheirPlainTwins)
{
    const std::vector<double> w = Werte();
    std::mt19937_64 zufall(9);
    std::uniform_int_distribution<std::size_t> wahl(0, w.size() - 1);
    std::uniform_real_distribution<double> toleranz(0.0, 0.6);
    int klarGesehen = 0, unklarGesehen = 0;
    for (int i = 0; i < 20000; ++i) {
        const Paar v = {w[wahl(zufall)], w[wahl(zufall)]};
        // Every third round the second lanes are equal while the first seldom are, so a test
        // satisfied by a single lane would fail.
        const Paar u = {w[wahl(zufall)], i % 3 ? w[wahl(zufall)] : v[1]};
        EXPECT_EQ(Beide(v == u), BeideEinfach(v == u));
        EXPECT_EQ(Beide(v < u), BeideEinfach(v < u));
        // No value lies more than 0.5 from its nearest integer, so tolerances up to 0.6 fall on
        // both sides of that distance.
        const Paar g = Naechste(v), t = {toleranz(zufall), toleranz(zufall)};
        const bool klar = Klar(v, g, t);
        EXPECT_EQ(klar, KlarEinfach(v, g, t)) << v[0] << " " << v[1];
        ++(klar ? klarGesehen : unklarGesehen);
        const Paar b = Betrag(v);
        EXPECT_EQ(b[0], std::fabs(v[0]));
        EXPECT_EQ(b[1], std::fabs(v[1]));
    }
    // Both answers must occur often, or agreement could come from a constant result.
    EXPECT_GT(klarGesehen, 1000);
    EXPECT_GT(unklarGesehen, 1000);
}

} // namespace
