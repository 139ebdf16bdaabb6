// Closed forms and integrals of the radial and angular factors.
#include "orbitview/Formeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using namespace orbitview;

namespace {

// Tests the numeric building blocks of the wave functions: Potenz, the radial and angular factors,
// and the array versions of both factors. Small quantum numbers are compared with formulas written
// by hand. Higher ones, up to n = 20 and l = 19, are checked through properties of the exact
// functions: norm integrals, orthogonality and the number of sign changes. The array versions must
// match the scalar ones bit for bit, so a change to the arithmetic of one has to be mirrored in
// the other.
struct PotenzFall {
    double basis, exponent, expected;
};

TEST(Potenz, TableOfCases)
{
    // Fixes the conventions that differ from std::pow: base 0 with a negative exponent gives 0
    // instead of infinity, and a negative base with a fractional exponent gives 0 instead of NaN.
    // Exponent 0 gives 1 for base 0 too. The last row uses 1e15 + 1, an odd integer that double
    // holds exactly, so the sign must survive an exponent beyond 32 bits.
    const PotenzFall faelle[] = {
        {0.0, 0.0, 1.0},     {5.0, 0.0, 1.0},        {-3.0, 0.0, 1.0},         {2.0, -2.0, 0.25},
        {0.0, -1.0, 0.0},    {-8.0, 1.0 / 3.0, 0.0}, {0.0, 0.5, 0.0},          {2.0, 10.0, 1024.0},
        {-2.0, 3.0, -8.0},   {-2.0, -3.0, -0.125},   {3.0, 1.0, 3.0},          {1.5, 2.0, 2.25},
        {10.0, -3.0, 0.001}, {0.5, 7.0, 0.0078125},  {-1.0, 1e15 + 1.0, -1.0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(Potenz(f.basis, f.exponent), f.expected) << f.basis << " ^ " << f.exponent;
    EXPECT_NEAR(Potenz(2.0, 0.5), std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(Potenz(27.0, -1.0 / 3.0), 1.0 / 3.0, 1e-15);
}

TEST(Potenz, ExtremeExponentsStayDefined)
{
    // NaN as exponent is mapped to 0 and not passed on.
    EXPECT_EQ(Potenz(2.0, std::numeric_limits<double>::quiet_NaN()), 0.0);
    // 1e300 fits no integer type, so an implementation may not convert the exponent unchecked.
    // Results too small for a double must come out as exactly 0.
    EXPECT_EQ(Potenz(1.0, 1e300), 1.0);
    EXPECT_EQ(Potenz(0.5, 1e300), 0.0);
    EXPECT_EQ(Potenz(2.0, -1e300), 0.0);
    EXPECT_EQ(Potenz(0.0, -1e300), 0.0);
}

// Hydrogen radial functions without their constants, written out by hand.
TEST(Radialfaktor, ClosedFormsUpToN3)
{
    struct Form {
        int n, l;
        std::function<double(double)> f;
    };
    // Each form is r^l · Λ(n−l−1, 2l+1; ρ) · e^(−r/n) with ρ = 2r/n. For n = 3, l = 0 that is Λ(2,
    // 1; ρ) = (ρ² − 6ρ + 6)/2, which is 3 at the nucleus.
    const Form formen[] = {
        {1, 0, [](double r) { return std::exp(-r); }},
        {2, 0, [](double r) { return (2 - r) * std::exp(-r / 2); }},
        {2, 1, [](double r) { return r * std::exp(-r / 2); }},
        {3, 0,
         [](double r) {
             double p = 2 * r / 3;
             return (p * p - 6 * p + 6) / 2 * std::exp(-r / 3);
         }},
        // Λ(1, 3; ρ) = 4 − ρ
        {3, 1, [](double r) { return r * (4 - 2 * r / 3) * std::exp(-r / 3); }},
        {3, 2, [](double r) { return r * r * std::exp(-r / 3); }},
    };
    for (const auto& f : formen)
        for (double r : {0.0, 0.1, 0.5, 1.0, 2.0, 3.7, 7.5, 12.0, 30.0})
            EXPECT_NEAR(Radialfaktor(f.n, f.l, r), f.f(r), 1e-12 * (1 + std::abs(f.f(r))))
                << "n=" << f.n << " l=" << f.l << " r=" << r;
    EXPECT_DOUBLE_EQ(Radialfaktor(3, 0, 0.0), 3.0);
}

TEST(Radialfaktor, AtTheNucleus)
{
    // Λ(k, α; 0) = C(k + α, k)
    for (int n = 1; n <= 20; ++n) {
        // For l = 0 the value is C(n, n−1) = n. For l ≥ 1 the factor r^l makes it exactly 0, hence
        // the comparison without a tolerance.
        EXPECT_NE(Radialfaktor(n, 0, 0.0), 0.0) << n;
        for (int l = 1; l < n; ++l)
            EXPECT_EQ(Radialfaktor(n, l, 0.0), 0.0) << n << "," << l;
    }
    EXPECT_DOUBLE_EQ(Radialfaktor(4, 0, 0.0), 4.0); // C(4, 3)
    EXPECT_DOUBLE_EQ(Radialfaktor(5, 0, 0.0), 5.0);
    EXPECT_DOUBLE_EQ(Radialfaktor(20, 0, 0.0), 20.0);
}

TEST(Radialfaktor, InvalidCombinationsGiveZero)
{
    // Typed values reach the formulas unchecked: negative l and the int limits too.
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // A state needs 0 ≤ l < n, and testing l < n alone would let {1, -1} through. With {kMax,
    // kMin} the difference n − l − 1 overflows int, so the range has to be checked before it is
    // formed.
    const int faelle[][2] = {{2, 2},       {1, 1},       {0, 0},    {-1, 0},       {3, 5},
                             {5, 100},     {1, -1},      {3, -2},   {1, kMin},     {kMax, kMin},
                             {kMax, kMax}, {kMin, kMin}, {kMin, 0}, {20, kMin + 1}};
    for (const auto& f : faelle)
        for (double r : {0.0, 1.0, 4.0}) {
            EXPECT_EQ(Radialfaktor(f[0], f[1], r), 0.0) << f[0] << "," << f[1];
            // Preset to −1, so an array call that returns early without writing the zero is
            // noticed.
            double viele[1] = {-1};
            Radialfaktoren(f[0], f[1], &r, viele, 1);
            EXPECT_EQ(viele[0], 0.0) << f[0] << "," << f[1];
        }
}

// Associated Legendre functions for l ≤ 2 with start value sin^μ θ.
TEST(Winkelfaktor, ClosedFormsUpToL2)
{
    struct Form {
        int l, m;
        std::function<double(double)> f;
    };
    // With x = cos θ this is sin θ, the start value for μ = 1.
    auto sn = [](double x) { return std::sqrt(1 - x * x); };
    // These lack the factor (2μ−1)!! of the usual functions: the entry for l = 2, m = 2 is 1 − x²,
    // not 3·(1 − x²). There is no alternating sign either, and m and −m share one form.
    const Form formen[] = {
        {0, 0, [](double) { return 1.0; }},
        {1, 0, [](double x) { return x; }},
        {1, 1, sn},
        {1, -1, sn},
        {2, 0, [](double x) { return (3 * x * x - 1) / 2; }},
        {2, 1, [&](double x) { return 3 * x * sn(x); }},
        {2, -1, [&](double x) { return 3 * x * sn(x); }},
        {2, 2, [](double x) { return 1 - x * x; }},
        {2, -2, [](double x) { return 1 - x * x; }},
    };
    for (const auto& f : formen)
        for (double x : {-1.0, -0.8, -0.3, 0.0, 0.25, 0.6, 0.99, 1.0})
            EXPECT_NEAR(Winkelfaktor(f.l, f.m, x), f.f(x), 1e-14) << f.l << "," << f.m << " x=" << x;
}

TEST(Winkelfaktor, SymmetricInMAndZeroAtThePoles)
{
    for (int l = 0; l <= 19; ++l)
        for (int m = 1; m <= l; ++m) {
            // Exact equality is asked for, so both signs of m have to take the same arithmetic
            // path.
            for (double x : {-0.9, -0.2, 0.4, 0.7})
                EXPECT_EQ(Winkelfaktor(l, m, x), Winkelfaktor(l, -m, x));
            // For m ≥ 1 the factor sin^m θ vanishes at both poles, and no rounding residue may
            // remain.
            EXPECT_EQ(Winkelfaktor(l, m, 1.0), 0.0);
            EXPECT_EQ(Winkelfaktor(l, m, -1.0), 0.0);
        }
    // |m| > l and negative l give 0. The smallest int is included because its magnitude does not
    // fit in int.
    EXPECT_EQ(Winkelfaktor(1, 2, 0.3), 0.0);
    EXPECT_EQ(Winkelfaktor(0, -1, 0.3), 0.0);
    EXPECT_EQ(Winkelfaktor(-1, 0, 0.3), 0.0);
    EXPECT_EQ(Winkelfaktor(3, std::numeric_limits<int>::min(), 0.3), 0.0);
}

// Simpson's rule over [a, b] with n (even) intervals.
double Simpson(const std::function<double(double)>& f, double a, double b, int n)
{
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += f(a + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

// lgamma(k + 1) is ln k!. Working with logarithms avoids huge intermediate values: for n = 20, l =
// 19 the norm formula contains 39! and 20^42.
double LogFactorial(int k) { return std::lgamma(k + 1.0); }

// ∫ r² R² dr = n^(2l+4) (n+l)! / (2^(2l+2) (n−l−1)!)
TEST(Radialfaktor, NormIntegralForEveryState)
{
    for (int n = 1; n <= 20; ++n)
        for (int l = 0; l < n; ++l) {
            // The range grows with n² like the extent of the state: 48 for n = 1 and 3240 for n =
            // 20. Too short a range would cut off part of the norm.
            const double ende = 8.0 * n * n + 40.0;
            const double integral = Simpson(
                [&](double r) {
                    double R = Radialfaktor(n, l, r);
                    return r * r * R * R;
                },
                0.0, ende, 20000);
            // Check by hand for n = 1, l = 0: the formula gives 1/4, and ∫ r² e^(−2r) dr = 2/8 is
            // the same.
            const double logErwartet = (2 * l + 4) * std::log(double(n)) + LogFactorial(n + l) -
                                       (2 * l + 2) * std::log(2.0) - LogFactorial(n - l - 1);
            // A difference of logarithms is a relative error, so one tolerance serves norms of
            // very different size.
            EXPECT_NEAR(std::log(integral), logErwartet, 1e-7) << "n=" << n << " l=" << l;
        }
}

// Values of r·R on one Simpson grid over [0, 8·20² + 40], one table per state.
class Gitter : public ::testing::Test {
protected:
    // Has to stay even for the Simpson weights. With Ende = 3240 the step is 0.02025, and the
    // range suits the largest state, n = 20, so that all tables share one grid.
    static constexpr int Intervalle = 160000;
    static constexpr double Ende = 8.0 * 400 + 40.0;
    static double Gewicht(int i) { return (i == 0 || i == Intervalle) ? 1.0 : (i % 2 ? 4.0 : 2.0); }
    static std::vector<double> Tabelle(int n, int l)
    {
        std::vector<double> t(Intervalle + 1);
        for (int i = 0; i <= Intervalle; ++i) {
            const double r = Ende * i / Intervalle;
            // Storing r·R puts the volume weight r² into the product of two tables, so
            // Skalarprodukt needs no further factor.
            t[i] = r * Radialfaktor(n, l, r);
        }
        return t;
    }
    // Both tables must come from Tabelle, since the loop reads Intervalle + 1 entries from each
    // and assumes the same grid points.
    static double Skalarprodukt(const std::vector<double>& a, const std::vector<double>& b)
    {
        double sum = 0;
        for (int i = 0; i <= Intervalle; ++i)
            sum += Gewicht(i) * a[i] * b[i];
        return sum * (Ende / Intervalle) / 3;
    }
};

TEST_F(Gitter, OrthogonalAtEqualLForEveryPair)
{
    // Stops at 18 because l = 19 leaves just n = 20 and so no pair. Orthogonality of the radial
    // factors is expected at equal l; for different l it is the angular factors that provide it.
    for (int l = 0; l <= 18; ++l) {
        // Created anew for each l, which releases the previous tables. One table takes about 1.3
        // MB, and l = 0 holds 20 of them.
        std::vector<std::vector<double>> tab;
        std::vector<double> norm;
        for (int n = l + 1; n <= 20; ++n) {
            tab.push_back(Tabelle(n, l));
            norm.push_back(Skalarprodukt(tab.back(), tab.back()));
        }
        // Index a stands for n = l + 1 + a. Dividing by both norms turns the product into a cosine
        // between −1 and 1, so the bound does not depend on the size of the functions.
        for (size_t a = 0; a < tab.size(); ++a)
            for (size_t b = a + 1; b < tab.size(); ++b)
                EXPECT_LT(std::abs(Skalarprodukt(tab[a], tab[b])) / std::sqrt(norm[a] * norm[b]), 1e-7)
                    << "l=" << l << " n=" << l + 1 + a << " n'=" << l + 1 + b;
    }
}

TEST(Radialfaktor, NodesCountNMinusLMinusOne)
{
    for (int n = 1; n <= 20; ++n)
        for (int l = 0; l < n; ++l) {
            int wechsel = 0;
            double vorher = Radialfaktor(n, l, 1e-3);
            const double ende = 4.0 * n * n + 20.0;
            // The step must be finer than the distance between neighbouring nodes, since two sign
            // changes within one step would cancel out and go uncounted.
            for (double r = 0.005; r <= ende; r += 0.005) {
                const double jetzt = Radialfaktor(n, l, r);
                // A sample that is exactly 0 is skipped and vorher keeps the last real sign. For n
                // = 2, l = 0 the node at r = 2 therefore counts once, whether or not a sample hits
                // it.
                if (jetzt != 0.0 && (jetzt < 0) != (vorher < 0))
                    ++wechsel;
                if (jetzt != 0.0)
                    vorher = jetzt;
            }
            EXPECT_EQ(wechsel, n - l - 1) << "n=" << n << " l=" << l;
        }
}

// ∫ P² dx over [−1, 1] = 2 (l+μ)! / ((2l+1) (l−μ)! ((2μ−1)!!)²)
TEST(Winkelfaktor, NormIntegralForEveryOrder)
{
    for (int l = 0; l <= 19; ++l)
        for (int mu = 0; mu <= l; ++mu) {
            // x = cos θ: the integrand is smooth in θ, so integrate over θ.
            const double integral = Simpson(
                [&](double t) {
                    double P = Winkelfaktor(l, mu, std::cos(t));
                    // The sine comes from dx = −sin θ dθ. For l = 1, μ = 1 the integral is ∫ (1 −
                    // x²) dx = 4/3, and the formula gives 2 · 2!/3 = 4/3.
                    return P * P * std::sin(t);
                },
                0.0, M_PI, 4000);
            double logDoppel = 0; // ln (2μ−1)!!
            // For μ = 0 the loop starts at −1 and does not run, leaving ln 1 = 0.
            for (int k = 2 * mu - 1; k > 1; k -= 2)
                logDoppel += std::log(double(k));
            const double logErwartet = std::log(2.0) + LogFactorial(l + mu) - std::log(2.0 * l + 1) -
                                       LogFactorial(l - mu) - 2 * logDoppel;
            EXPECT_NEAR(std::log(integral), logErwartet, 1e-9) << "l=" << l << " mu=" << mu;
        }
}

} // namespace

namespace {

// The radial factors side by side give every bit of the one-at-a-time one.
TEST(Radialfaktor, SideBySideGivesTheSameBits)
{
    // Covers r from 0 to 411 and two extreme values. The length 3003 is odd, so array code working
    // in blocks of 2, 4 or 8 also has to handle a remainder.
    std::vector<double> r;
    for (int i = 0; i < 3001; ++i)
        r.push_back(i * 0.137);
    r.push_back(1e-300);
    r.push_back(1e300);
    std::vector<double> ergebnis(r.size());
    // Goes one step past the valid range on purpose: n = −1 and 0, l = −1 and l = n must agree in
    // the array version as well.
    for (int n = -1; n <= 21; ++n)
        for (int l = -1; l <= n; ++l) {
            Radialfaktoren(n, l, r.data(), ergebnis.data(), int(r.size()));
            for (std::size_t i = 0; i < r.size(); ++i) {
                const double einzeln = Radialfaktor(n, l, r[i]);
                // Comparing bytes also tells −0.0 from 0.0, which == would not. NaN is accepted
                // against NaN whatever its bits, since its payload carries no meaning here.
                ASSERT_TRUE(std::memcmp(&einzeln, &ergebnis[i], sizeof(double)) == 0 ||
                            (std::isnan(einzeln) && std::isnan(ergebnis[i])))
                    << "n=" << n << " l=" << l << " r=" << r[i];
            }
        }
}

} // namespace

namespace {

TEST(Winkelfaktor, SideBySideGivesTheSameBits)
{
    std::vector<double> x;
    // The angle runs to 3.4017, just past π, so the cosines span the whole interval from 1 to −1.
    for (int i = 0; i <= 2001; ++i)
        x.push_back(std::cos(i * 0.0017));
    // The poles and the equator are added as exact values, because the cosine grid need not hit −1
    // or 0 precisely.
    x.push_back(1.0);
    x.push_back(-1.0);
    x.push_back(0.0);
    std::vector<double> ergebnis(x.size());
    // m reaches one beyond l on both sides, so the zero result for |m| > l is compared too.
    for (int l = -1; l <= 20; ++l)
        for (int m = -l - 1; m <= l + 1; ++m) {
            Winkelfaktoren(l, m, x.data(), ergebnis.data(), int(x.size()));
            for (std::size_t i = 0; i < x.size(); ++i) {
                const double einzeln = Winkelfaktor(l, m, x[i]);
                ASSERT_EQ(std::memcmp(&einzeln, &ergebnis[i], sizeof(double)), 0)
                    << "l=" << l << " m=" << m << " x=" << x[i];
            }
        }
}

} // namespace
