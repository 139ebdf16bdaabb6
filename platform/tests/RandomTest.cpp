/*
 * Checks a seeded generator in two ways: large samples must come out evenly spread within their
 * half-open ranges, and equal seeds must give equal sequences, also after reseeding.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

TEST(Random, GleichverteilteGanzzahlenUndReelle)
{
    plat::Random r(42);
    std::array<int, 6> anzahl{};
    const int n = 600000;
    for (int i = 0; i < n; ++i) {
        const int k = r.NextInt(6);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 6);
        ++anzahl[k];
    }
    // Each face is binomial: with n = 600000 the mean is 100000 and sigma about 289, so five sigma
    // allow about 1443 either way.
    for (int k : anzahl)
        EXPECT_NEAR(k, n / 6, 5 * std::sqrt(n * (1.0 / 6) * (5.0 / 6)));
    double summe = 0;
    for (int i = 0; i < n; ++i) {
        const double u = r.NextReal();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        summe += u;
    }
    EXPECT_NEAR(summe / n, 0.5, 0.005);
}

TEST(Random, GleicheSaatGleicheFolge)
{
    plat::Random a(7), b(7), c(8);
    bool verschieden = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.Next64();
        EXPECT_EQ(x, b.Next64());
        verschieden |= x != c.Next64();
    }
    EXPECT_TRUE(verschieden);
    a.Reseed(7);
    plat::Random d(7);
    EXPECT_EQ(a.Next64(), d.Next64());
}

} // namespace
