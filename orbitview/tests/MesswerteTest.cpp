// What the pictures let a student measure, against closed forms: the normalised
// hydrogen radial functions, the probability inside a radius, the zeros of the
// Laguerre and Legendre polynomials, and the region holding 90 % of the probability.
#include "orbitview/Messwerte.h"

#include "orbitview/Bildgrundlagen.h"
#include "orbitview/Orbitalansicht.h"
#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace orbitview;

namespace {

constexpr double Pi = std::numbers::pi;

TEST(Messwerte, NormalisedRadialFunctionsAreTheTextbookOnes)
{
    struct Fall {
        int n, l;
        std::function<double(double)> R;
    };
    const Fall faelle[] = {
        {1, 0, [](double r) { return 2 * std::exp(-r); }},
        {2, 0, [](double r) { return (2 - r) * std::exp(-r / 2) / (2 * std::sqrt(2.0)); }},
        {2, 1, [](double r) { return r * std::exp(-r / 2) / (2 * std::sqrt(6.0)); }},
        {3, 0,
         [](double r) { return 2 * (27 - 18 * r + 2 * r * r) * std::exp(-r / 3) / (81 * std::sqrt(3.0)); }},
        {3, 1, [](double r) { return 4 * r * (6 - r) * std::exp(-r / 3) / (81 * std::sqrt(6.0)); }},
        {3, 2, [](double r) { return 4 * r * r * std::exp(-r / 3) / (81 * std::sqrt(30.0)); }},
    };
    for (const Fall& f : faelle)
        for (double r : {0.0, 0.3, 1.0, 2.5, 7.0, 15.0})
            EXPECT_NEAR(RadialNormiert(f.n, f.l, r), f.R(r), 1e-12 * (1 + std::abs(f.R(0))))
                << f.n << f.l << " r=" << r;
    EXPECT_EQ(RadialNormiert(2, 2, 1.0), 0.0);
    EXPECT_EQ(RadialNormiert(0, 0, 1.0), 0.0);
}

TEST(Messwerte, ProbabilityInsideARadius)
{
    // 1s: 1 − e^(−2r)(1 + 2r + 2r²); 2p: r²R² = r⁴e^(−r)/24, a Gamma(5) distribution.
    for (double r : {0.1, 0.5, 1.0, 2.0, 2.661, 5.0}) {
        EXPECT_NEAR(AnteilInnerhalb(1, 0, r), 1 - std::exp(-2 * r) * (1 + 2 * r + 2 * r * r), 1e-9) << r;
        const double p2 = 1 - std::exp(-r) * (1 + r + r * r / 2 + r * r * r / 6 + r * r * r * r / 24);
        EXPECT_NEAR(AnteilInnerhalb(2, 1, r), p2, 1e-9) << r;
    }
    EXPECT_EQ(AnteilInnerhalb(1, 0, 0.0), 0.0);
    EXPECT_EQ(AnteilInnerhalb(1, 0, -1.0), 0.0);
    // The whole probability: 1 also for large n and every l.
    for (int l : {0, 7, 19})
        EXPECT_NEAR(AnteilInnerhalb(20, l, 1e6), 1.0, 1e-8) << l;
}

TEST(Messwerte, TableForSpreadsheets)
{
    const auto t = RadialTabelle(1, 0, 3, "a0", 300);
    ASSERT_EQ(t.size(), 302u);
    EXPECT_EQ(t[0], (std::vector<std::string>{"r [a0]", "R [a0^-3/2]", "R² [a0^-3]", "r²R² [1/a0]"}));
    auto zahl = [](std::string s) {
        for (char& c : s)
            if (c == ',')
                c = '.';
        // Not through the C library's locale, which may read a comma itself.
        double v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    // r = 0: R = 2, r²R² = 0; r = 1: R = 2/e, R² = 4/e², r²R² = 4/e²; decimal comma.
    const double e = std::exp(1.0);
    const double erwartet[2][4] = {{0, 2, 4, 0}, {1, 2 / e, 4 / (e * e), 4 / (e * e)}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(zahl(t[i == 0 ? 1 : 101][std::size_t(k)]), erwartet[i][k], 1e-14) << i << k;
    EXPECT_EQ(t[101][0], "1");
    EXPECT_NE(t[101][3].find(','), std::string::npos);
    EXPECT_EQ(t.back()[0], "3");
}

TEST(Messwerte, RadialNodesAreLaguerreZeros)
{
    struct Fall {
        int n, l;
        std::vector<double> r;
    };
    const double w3 = 3 * std::sqrt(3.0);
    const Fall faelle[] = {
        {1, 0, {}},
        {2, 0, {2}},
        {2, 1, {}},
        {3, 0, {(9 - w3) / 2, (9 + w3) / 2}},
        {3, 1, {6}},
        {4, 2, {12}},
        // Λ(2, 3; ρ) = (ρ² − 10ρ + 20)/2 with r = 2ρ.
        {4, 1, {2 * (5 - std::sqrt(5.0)), 2 * (5 + std::sqrt(5.0))}},
    };
    for (const Fall& f : faelle) {
        const auto z = RadialeKnoten(f.n, f.l);
        ASSERT_EQ(z.size(), f.r.size()) << f.n << f.l;
        for (std::size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(z[i], f.r[i], 1e-9) << f.n << f.l << " #" << i;
    }
    // Many nodes: k = n − l − 1 zeros of Λ(k, 2l+1), whose sum is k(k + 2l + 1), at r = nρ/2.
    for (auto [n, l] : {std::pair{20, 0}, std::pair{20, 5}, std::pair{10, 3}, std::pair{15, 13}}) {
        const auto z = RadialeKnoten(n, l);
        const int k = n - l - 1;
        ASSERT_EQ(int(z.size()), k) << n << l;
        double summe = 0;
        for (double r : z)
            summe += r;
        EXPECT_NEAR(summe, n / 2.0 * k * (k + 2 * l + 1), 1e-7 * summe) << n << l;
        double groesste = 0;
        for (double r = 0; r < 4 * n * n; r += 0.1)
            groesste = std::max(groesste, std::abs(RadialNormiert(n, l, r)));
        for (double r : z)
            EXPECT_NEAR(RadialNormiert(n, l, r), 0.0, 1e-9 * groesste) << n << l << " r=" << r;
    }
}

TEST(Messwerte, AngularNodes)
{
    const double g = 180 / Pi;
    struct Fall {
        int l, m;
        std::vector<double> theta;
    };
    const Fall faelle[] = {
        {0, 0, {}},
        {1, 0, {90}},
        {1, 1, {}},
        {2, 0, {std::acos(1 / std::sqrt(3.0)) * g, 180 - std::acos(1 / std::sqrt(3.0)) * g}},
        {2, -1, {90}},
        {2, 2, {}},
        {3, 0, {std::acos(std::sqrt(0.6)) * g, 90, 180 - std::acos(std::sqrt(0.6)) * g}},
        {3, 1, {std::acos(1 / std::sqrt(5.0)) * g, 180 - std::acos(1 / std::sqrt(5.0)) * g}},
    };
    for (const Fall& f : faelle) {
        const auto z = Kegelwinkel(f.l, f.m);
        ASSERT_EQ(z.size(), f.theta.size()) << f.l << f.m << " first " << (z.empty() ? -1 : z[0]);
        for (std::size_t i = 0; i < z.size(); ++i)
            EXPECT_NEAR(z[i], f.theta[i], 1e-9) << f.l << f.m;
    }
    EXPECT_EQ(Kegelwinkel(19, 4).size(), 15u);
    EXPECT_EQ(Ebenenwinkel(TBasis::Reell, 1), std::vector<double>{90});
    EXPECT_EQ(Ebenenwinkel(TBasis::Reell, -1), std::vector<double>{0});
    EXPECT_EQ(Ebenenwinkel(TBasis::Reell, 2), (std::vector<double>{45, 135}));
    EXPECT_EQ(Ebenenwinkel(TBasis::Reell, -2), (std::vector<double>{0, 90}));
    EXPECT_TRUE(Ebenenwinkel(TBasis::Reell, 0).empty());
    EXPECT_TRUE(Ebenenwinkel(TBasis::Komplex, 2).empty());
    // A real orbital vanishes on its planes: 3d_xy (m = −2) on the x and y axes' planes.
    for (double phi : Ebenenwinkel(TBasis::Reell, -2)) {
        const double p = phi / g;
        EXPECT_NEAR(Betragsquadrat(Wellenwert(3, 2, -2, TBasis::Reell, {std::cos(p), std::sin(p), 0.3})), 0,
                    1e-20);
    }
}

TEST(Messwerte, NodeReadout)
{
    EXPECT_EQ(KnotenText(1, 0), "0 radiale, 0 Winkelknoten");
    EXPECT_EQ(KnotenText(3, 1), "1 radialer, 1 Winkelknoten");
    EXPECT_EQ(KnotenText(4, 1), "2 radiale, 1 Winkelknoten");
    EXPECT_EQ(KnotenText(20, 19), "0 radiale, 19 Winkelknoten");
    EXPECT_EQ(KnotenText(2, 2), "");
}

// ∫ |ψ|² over the region |ψ|² > c, by the midpoint rule in r, θ, φ (closed-form ψ).
double Eingeschlossen(const std::function<double(double, double, double)>& dichte, double c, double rmax,
                      int nr, int nt, int np)
{
    double summe = 0;
    const double dr = rmax / nr, dt = Pi / nt, dp = 2 * Pi / np;
    for (int i = 0; i < nr; ++i) {
        const double r = (i + 0.5) * dr;
        for (int j = 0; j < nt; ++j) {
            const double t = (j + 0.5) * dt;
            for (int k = 0; k < np; ++k) {
                const double d = dichte(r, t, (k + 0.5) * dp);
                if (d > c)
                    summe += d * r * r * std::sin(t) * dr * dt * dp;
            }
        }
    }
    return summe;
}

TEST(Messwerte, NinetyPercentBoundary)
{
    // 1s: |ψ|² = e^(−2r)/π falls with r, so the region is the sphere of radius 2.661.
    const TDichteGrenze g = DichteGrenze(1, 0, 0, TBasis::Komplex);
    ASSERT_GT(g.c, 0);
    EXPECT_NEAR(-std::log(Pi * g.c) / 2, 2.6612, 0.002);
    EXPECT_NEAR(g.K * Betragsquadrat(Wellenwert(1, 0, 0, TBasis::Komplex, {0.5, 0, 0})), std::exp(-1.0) / Pi,
                1e-4);

    struct Fall {
        int n, l, m;
        TBasis b;
        std::function<double(double, double, double)> dichte;
        double rmax;
        int np;
    };
    const Fall faelle[] = {
        {2, 1, 0, TBasis::Komplex,
         [](double r, double t, double) {
             return r * r * std::exp(-r) * std::pow(std::cos(t), 2) / (32 * Pi);
         },
         40, 1},
        {3, 2, 0, TBasis::Komplex,
         [](double r, double t, double) {
             const double c = std::cos(t);
             return std::pow(r * r * std::exp(-r / 3) * (3 * c * c - 1), 2) / (6 * Pi * 81 * 81);
         },
         60, 1},
        {3, 2, -2, TBasis::Reell,
         [](double r, double t, double p) {
             return std::pow(r * r * std::exp(-r / 3) * std::pow(std::sin(t), 2) * std::sin(2 * p), 2) /
                    (2 * Pi * 81 * 81);
         },
         60, 96},
    };
    for (const Fall& f : faelle) {
        const TDichteGrenze d = DichteGrenze(f.n, f.l, f.m, f.b, 0.9);
        ASSERT_GT(d.c, 0) << f.n << f.l << f.m;
        EXPECT_NEAR(Eingeschlossen(f.dichte, d.c, f.rmax, 600, 240, f.np), 0.9, 0.004) << f.n << f.l << f.m;
        // K turns the pictures' values into the same density.
        EXPECT_NEAR(
            d.K * Betragsquadrat(Wellenwert(f.n, f.l, f.m, f.b, {1.2, 0.7, 2.1})),
            f.dichte(std::sqrt(1.44 + 0.49 + 4.41), std::acos(2.1 / std::sqrt(6.34)), std::atan2(0.7, 1.2)),
            2e-3 * f.dichte(std::sqrt(6.34), std::acos(2.1 / std::sqrt(6.34)), std::atan2(0.7, 1.2)))
            << f.n << f.l << f.m;
    }
    // Other shares: half of the 1s probability lies within 1.3370 r0.
    EXPECT_NEAR(-std::log(Pi * DichteGrenze(1, 0, 0, TBasis::Komplex, 0.5).c) / 2, 1.3370, 0.002);
    EXPECT_EQ(DichteGrenze(2, 2, 0, TBasis::Komplex).c, 0.0);
}

} // namespace

namespace {

// A typed m of any int (the fields take every int until they are left) draws no marks
// and lists no nodes for a state it does not belong to, without overflowing on −m.
TEST(Messwerte, TypedQuantumNumbersAtTheIntLimits)
{
    const int grenzen[] = {INT_MIN, INT_MIN + 1, -3, 3, INT_MAX};
    for (const int m : grenzen) {
        SCOPED_TRACE(m);
        const TBildParameter p{3, 2, m, 9, "a0"};
        for (const TBasis b : {TBasis::Komplex, TBasis::Reell}) {
            TAnsicht a;
            a.Basis = b;
            plat::Bitmap bild(40, 30);
            bild.Canvas().brush = plat::Brush{plat::clBlack, plat::BrushStyle::Solid};
            bild.Canvas().FillRect(0, 0, 40, 30);
            ZeichneMessungen(bild, p, a, TMessAnzeige{true, true, 0.9});
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(bild.Canvas().Pixel(x, y), plat::clBlack) << x << "," << y;
            EXPECT_TRUE(KnotenZeilen(p, b).empty());
            EXPECT_TRUE(Kegelwinkel(2, m).empty());
            EXPECT_EQ(DichteGrenze(3, 2, m, b).c, 0.0);
        }
        EXPECT_EQ(Ebenenwinkel(TBasis::Reell, m).size(), m == 3 || m == -3 ? 3u : 0u);
    }
}

} // namespace
