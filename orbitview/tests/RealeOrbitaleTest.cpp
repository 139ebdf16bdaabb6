// The real orbitals, the cutting planes and the sign of ψ, checked against closed
// forms: normalisation integrals, the combinations of the complex states, the
// Cartesian polynomials behind the chemists' names and known sign patterns.
#include "orbitview/D3darBild.h"
#include "orbitview/Ebenenbilder.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/Formelbilder.h"
#include "orbitview/Formeln.h"
#include "orbitview/KugelBild.h"
#include "orbitview/Orbitalansicht.h"
#include "orbitview/PktdiBild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <vector>

using namespace orbitview;

namespace {

constexpr double Pi = std::numbers::pi;

struct Zustand {
    int n, l, m;
};

std::vector<Zustand> BisVier()
{
    std::vector<Zustand> z;
    for (int n = 1; n <= 4; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m)
                z.push_back({n, l, m});
    return z;
}

// Gauss–Legendre nodes and weights on [−1, 1].
struct Gauss {
    std::vector<double> x, w;
    explicit Gauss(int n)
    {
        for (int i = 0; i < n; ++i) {
            double t = std::cos(Pi * (i + 0.75) / (n + 0.5));
            double ableitung = 0;
            for (int schritt = 0; schritt < 100; ++schritt) {
                double p0 = 1, p1 = t;
                for (int k = 2; k <= n; ++k) {
                    const double p2 = ((2 * k - 1) * t * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                ableitung = n * (t * p1 - p0) / (t * t - 1);
                const double neu = t - p1 / ableitung;
                if (std::abs(neu - t) < 1e-16) {
                    t = neu;
                    break;
                }
                t = neu;
            }
            x.push_back(t);
            w.push_back(2 / ((1 - t * t) * ableitung * ableitung));
        }
    }
};

// ∫∫∫ f(r, ϑ, φ) r² sin ϑ dr dϑ dφ over all space for functions that have decayed by
// r = 200: r in 80 panels of 12 Gauss points, cos ϑ with 12 Gauss points (exact for
// the polynomials of l ≤ 3), φ with 32 equal steps (exact for trigonometric
// polynomials of degree < 32).
double Raumintegral(const std::function<double(double, double, double)>& f)
{
    static const Gauss g12(12);
    double summe = 0;
    const int panele = 80;
    const double breite = 200.0 / panele;
    for (int pa = 0; pa < panele; ++pa)
        for (std::size_t i = 0; i < g12.x.size(); ++i) {
            const double r = breite * (pa + 0.5 + 0.5 * g12.x[i]);
            const double wr = 0.5 * breite * g12.w[i];
            for (std::size_t j = 0; j < g12.x.size(); ++j) {
                const double theta = std::acos(g12.x[j]);
                for (int k = 0; k < 32; ++k) {
                    const double phi = 2 * Pi * k / 32;
                    summe += wr * g12.w[j] * (2 * Pi / 32) * r * r * f(r, theta, phi);
                }
            }
        }
    return summe;
}

TRaumpunkt Kartesisch(double r, double theta, double phi)
{
    return {r * std::sin(theta) * std::cos(phi), r * std::sin(theta) * std::sin(phi), r * std::cos(theta)};
}

// A few points off every symmetry plane.
const double Proben[][3] = {
    {0.7, 0.4, 0.3}, {2.1, 1.2, 2.0}, {5.3, 2.5, 4.1}, {9.0, 0.9, 5.5}, {3.3, 2.9, 1.1}};

// ---- formulas of the real orbitals ---------------------------------------------------

TEST(ReelleFormeln, EveryOneIntegratesToOne)
{
    for (const Zustand& z : BisVier()) {
        const TReelleFormel f = ReelleFormelFuer(z.n, z.l, z.m);
        ASSERT_NE(f.Zeile, nullptr) << z.n << z.l << z.m;
        const double integral = Raumintegral([&](double r, double t, double p) {
            const double psi = ReelleFormelWert(f, r, t, p);
            return psi * psi;
        });
        EXPECT_NEAR(integral, 1.0, 1e-9) << z.n << " " << z.l << " " << z.m;
    }
}

TEST(ReelleFormeln, AreTheCombinationsOfTheComplexStates)
{
    // ψ(+μ) = (ψ₋μ + ψμ)/√2 and ψ(−μ) = i(ψ₋μ − ψμ)/√2 with ψ±μ = formula · e^(±iμφ).
    for (const Zustand& z : BisVier()) {
        const TReelleFormel reell = ReelleFormelFuer(z.n, z.l, z.m);
        const TFormel* komplex = FormelFuer(z.n, z.l, z.m);
        ASSERT_NE(komplex, nullptr);
        const int mu = std::abs(z.m);
        for (const auto& p : Proben) {
            const double r = p[0], t = p[1], phi = p[2];
            const double betrag = FormelWert(*komplex, r, t);
            const std::complex<double> plus = betrag * std::polar(1.0, mu * phi);
            const std::complex<double> minus = betrag * std::polar(1.0, -mu * phi);
            std::complex<double> erwartet = plus;
            if (z.m > 0)
                erwartet = (minus + plus) / std::sqrt(2.0);
            else if (z.m < 0)
                erwartet = std::complex<double>(0, 1) * (minus - plus) / std::sqrt(2.0);
            EXPECT_NEAR(erwartet.imag(), 0.0, 1e-14);
            EXPECT_NEAR(ReelleFormelWert(reell, r, t, phi), erwartet.real(),
                        1e-12 * std::abs(betrag) + 1e-300)
                << z.n << z.l << z.m;
        }
    }
}

TEST(ReelleFormeln, ConstantsInLowestTerms)
{
    // Textbook forms: 2px = r e^(−r/2) sin ϑ cos φ / (4√(2π)), 3dxy with 1/(81√(2π)),
    // 3px with √2/(81√π), 4px with 1/(512√(5π)).
    struct Fall {
        Zustand z;
        int P, S, Q, T;
    };
    const Fall faelle[] = {
        {{2, 1, 1}, 1, 1, 4, 2},  {{2, 1, -1}, 1, 1, 4, 2},  {{3, 2, -2}, 1, 1, 81, 2},
        {{3, 1, 1}, 1, 2, 81, 1}, {{4, 1, 1}, 1, 1, 512, 5}, {{2, 1, 0}, 1, 1, 4, 2},
        {{1, 0, 0}, 1, 1, 1, 1},
    };
    for (const Fall& f : faelle) {
        const TReelleFormel r = ReelleFormelFuer(f.z.n, f.z.l, f.z.m);
        EXPECT_EQ(r.P, f.P) << f.z.n << f.z.l << f.z.m;
        EXPECT_EQ(r.S, f.S) << f.z.n << f.z.l << f.z.m;
        EXPECT_EQ(r.Q, f.Q) << f.z.n << f.z.l << f.z.m;
        EXPECT_EQ(r.T, f.T) << f.z.n << f.z.l << f.z.m;
    }
}

TEST(ReelleFormeln, PicturesExistUpToFourOnly)
{
    for (const Zustand& z : BisVier()) {
        plat::Bitmap b;
        EXPECT_TRUE(ReellesFormelBild(z.n, z.l, z.m, b));
        EXPECT_GE(b.Width(), 200);
        EXPECT_EQ(b.Height(), 54);
    }
    plat::Bitmap b;
    EXPECT_FALSE(ReellesFormelBild(5, 0, 0, b));
    EXPECT_EQ(b.Width(), 0);
    EXPECT_FALSE(ReellesFormelBild(2, 1, 2, b));
}

// ---- the wave function of the pictures -------------------------------------------------

TEST(Wellenwert, FollowsTheFormulasInSignAndShape)
{
    // The pictures' ψ (recurrences, no constants) is a fixed positive multiple of the
    // typeset formula at every point, in both bases.
    for (const Zustand& z : BisVier())
        for (const TBasis b : {TBasis::Reell, TBasis::Komplex}) {
            const TReelleFormel reell = ReelleFormelFuer(z.n, z.l, z.m);
            const TFormel* komplex = FormelFuer(z.n, z.l, z.m);
            double faktor = 0;
            for (const auto& p : Proben) {
                const double r = p[0], t = p[1], phi = p[2];
                const TKomplex w = Wellenwert(z.n, z.l, z.m, b, Kartesisch(r, t, phi));
                std::complex<double> formel = ReelleFormelWert(reell, r, t, phi);
                if (b == TBasis::Komplex)
                    formel = FormelWert(*komplex, r, t) * std::polar(1.0, z.m * phi);
                const std::complex<double> q = std::complex<double>(w.Re, w.Im) / formel;
                EXPECT_NEAR(q.imag(), 0.0, 1e-9 * std::abs(q)) << z.n << z.l << z.m;
                EXPECT_GT(q.real(), 0.0) << z.n << z.l << z.m;
                if (faktor == 0)
                    faktor = q.real();
                EXPECT_NEAR(q.real() / faktor, 1.0, 1e-9) << z.n << z.l << z.m;
            }
        }
}

TEST(Wellenwert, NamesAreTheCartesianPolynomials)
{
    // Real angular function × r^l ∝ the polynomial the name gives.
    struct Fall {
        int l, m;
        const char* index;
        double (*polynom)(double, double, double);
    };
    const Fall faelle[] = {
        {1, 1, "x", [](double x, double, double) { return x; }},
        {1, -1, "y", [](double, double y, double) { return y; }},
        {1, 0, "z", [](double, double, double z) { return z; }},
        {2, -2, "xy", [](double x, double y, double) { return x * y; }},
        {2, -1, "yz", [](double, double y, double z) { return y * z; }},
        {2, 0, "z²", [](double x, double y, double z) { return 2 * z * z - x * x - y * y; }},
        {2, 1, "xz", [](double x, double, double z) { return x * z; }},
        {2, 2, "x²−y²", [](double x, double y, double) { return x * x - y * y; }},
        {3, -3, "y(3x²−y²)", [](double x, double y, double) { return y * (3 * x * x - y * y); }},
        {3, -2, "xyz", [](double x, double y, double z) { return x * y * z; }},
        {3, -1, "yz²", [](double x, double y, double z) { return y * (4 * z * z - x * x - y * y); }},
        {3, 0, "z³", [](double x, double y, double z) { return z * (2 * z * z - 3 * x * x - 3 * y * y); }},
        {3, 1, "xz²", [](double x, double y, double z) { return x * (4 * z * z - x * x - y * y); }},
        {3, 2, "z(x²−y²)", [](double x, double y, double z) { return z * (x * x - y * y); }},
        {3, 3, "x(x²−3y²)", [](double x, double y, double) { return x * (x * x - 3 * y * y); }},
    };
    for (const Fall& f : faelle) {
        const int n = f.l + 1;
        EXPECT_EQ(ReellerName(n, f.l, f.m).Index, f.index);
        double faktor = 0;
        for (const auto& p : Proben) {
            const TRaumpunkt q = Kartesisch(p[0], p[1], p[2]);
            const double r = p[0];
            const double radial = Radialfaktor(n, f.l, r) / std::pow(r, f.l);
            const double wert =
                Wellenwert(n, f.l, f.m, TBasis::Reell, q).Re / (radial * f.polynom(q.x, q.y, q.z));
            if (faktor == 0)
                faktor = wert;
            EXPECT_NEAR(wert / faktor, 1.0, 1e-9) << f.index;
        }
    }
}

TEST(Wellenwert, KnownSignPatterns)
{
    struct Fall {
        const char* was;
        Zustand z;
        TBasis b;
        TRaumpunkt p;
        int vorzeichen;
    };
    const Fall faelle[] = {
        {"2pz upper lobe", {2, 1, 0}, TBasis::Reell, {0, 0, 1.5}, 1},
        {"2pz lower lobe", {2, 1, 0}, TBasis::Reell, {0.2, 0.1, -1.5}, -1},
        {"2pz node plane", {2, 1, 0}, TBasis::Reell, {1, 1, 0}, 0},
        {"2px along +x", {2, 1, 1}, TBasis::Reell, {2, 0, 0}, 1},
        {"2px along -x", {2, 1, 1}, TBasis::Reell, {-2, 0, 0}, -1},
        {"2py along +y", {2, 1, -1}, TBasis::Reell, {0, 2, 0}, 1},
        {"2py in the x-z plane", {2, 1, -1}, TBasis::Reell, {1.3, 0, 0.7}, 0},
        {"3dxy quadrant I", {3, 2, -2}, TBasis::Reell, {1, 1, 0}, 1},
        {"3dxy quadrant II", {3, 2, -2}, TBasis::Reell, {-1, 1, 0}, -1},
        {"3dxy quadrant III", {3, 2, -2}, TBasis::Reell, {-1, -1, 0}, 1},
        {"3dxy quadrant IV", {3, 2, -2}, TBasis::Reell, {1, -1, 0}, -1},
        {"3dxy on the x axis", {3, 2, -2}, TBasis::Reell, {1, 0, 0}, 0},
        {"3dxy on the y axis", {3, 2, -2}, TBasis::Reell, {0, -1, 0}, 0},
        {"2s inside r = 2", {2, 0, 0}, TBasis::Reell, {0, 0, 1.99}, 1},
        {"2s at r = 2", {2, 0, 0}, TBasis::Reell, {0, 2, 0}, 0},
        {"2s outside r = 2", {2, 0, 0}, TBasis::Reell, {2.01, 0, 0}, -1},
        {"2s far out", {2, 0, 0}, TBasis::Komplex, {0, 0, -7}, -1},
        {"2p m=1 at +x", {2, 1, 1}, TBasis::Komplex, {2, 0, 0}, 1},
        {"2p m=1 at -x (phase pi)", {2, 1, 1}, TBasis::Komplex, {-2, 0, 0}, -1},
        {"2p m=1 at +y (phase pi/2)", {2, 1, 1}, TBasis::Komplex, {0, 2, 0}, 1},
        {"2p m=1 at -y (phase -pi/2)", {2, 1, 1}, TBasis::Komplex, {0, -2, 0}, -1},
        {"2p m=-1 at +y (phase -pi/2)", {2, 1, -1}, TBasis::Komplex, {0, 2, 0}, -1},
        {"1s at the nucleus", {1, 0, 0}, TBasis::Reell, {0, 0, 0}, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Vorzeichen(Wellenwert(f.z.n, f.z.l, f.z.m, f.b, f.p)), f.vorzeichen) << f.was;
}

TEST(Wellenwert, ComplexStatesAreRingsInTheXYPlane)
{
    // |e^(imφ)| = 1: the density of a complex state is the same all around the z axis.
    for (const Zustand z : {Zustand{2, 1, 1}, Zustand{3, 2, -2}, Zustand{4, 3, 3}, Zustand{4, 3, -1}}) {
        const double bezug = Betragsquadrat(Wellenwert(z.n, z.l, z.m, TBasis::Komplex, {3, 0, 0.5}));
        ASSERT_GT(bezug, 0);
        for (int k = 1; k < 12; ++k) {
            const double a = 2 * Pi * k / 12;
            const double v = Betragsquadrat(
                Wellenwert(z.n, z.l, z.m, TBasis::Komplex, {3 * std::cos(a), 3 * std::sin(a), 0.5}));
            EXPECT_NEAR(v / bezug, 1.0, 1e-12) << z.n << z.l << z.m << " " << k;
        }
    }
}

TEST(Wellenwert, MirrorImagesByTheParities)
{
    // ψ at the mirror images of a point of each plane, from the parities, is ψ
    // computed there: the same number, so the same sign family.
    for (int l = 0; l <= 4; ++l)
        for (int m = -l; m <= l; ++m)
            for (const TBasis b : {TBasis::Reell, TBasis::Komplex})
                for (const TEbene e : {TEbene::XZ, TEbene::YZ, TEbene::XY})
                    for (const double abstand : {0.0, 1.5})
                        for (int k = 0; k < 5; ++k) {
                            const double u = 0.3 + 0.9 * k, v = 1.7 - 0.8 * k;
                            const TKomplex w = Wellenwert(l + 1, l, m, b, PunktDerEbene(e, abstand, u, v));
                            for (const bool su : {false, true})
                                for (const bool sv : {false, true}) {
                                    const TKomplex direkt = Wellenwert(
                                        l + 1, l, m, b, PunktDerEbene(e, abstand, su ? -u : u, sv ? -v : v));
                                    const TKomplex g = Gespiegelt(w, e, su, sv, b, l, m);
                                    EXPECT_NEAR(g.Re, direkt.Re, 1e-12 * (std::abs(direkt.Re) + 1e-300))
                                        << l << m << int(b) << int(e) << su << sv;
                                    EXPECT_NEAR(g.Im, direkt.Im, 1e-12 * (std::abs(direkt.Im) + 1e-300))
                                        << l << m << int(b) << int(e) << su << sv;
                                    EXPECT_EQ(Vorzeichen(g), Vorzeichen(direkt));
                                }
                        }
}

TEST(Ansicht, NamesOfTheRealOrbitals)
{
    struct Fall {
        Zustand z;
        const char* name;
    };
    const Fall faelle[] = {
        {{1, 0, 0}, "1s"},    {{2, 1, 1}, "2px"},  {{2, 1, -1}, "2py"},       {{2, 1, 0}, "2pz"},
        {{3, 2, -2}, "3dxy"}, {{3, 2, 1}, "3dxz"}, {{3, 2, -1}, "3dyz"},      {{3, 2, 2}, "3dx²−y²"},
        {{3, 2, 0}, "3dz²"},  {{4, 3, 0}, "4fz³"}, {{4, 3, -2}, "4fxyz"},     {{5, 4, 3}, "5g3c"},
        {{5, 4, -3}, "5g3s"}, {{5, 4, 0}, "5g0"},  {{20, 19, -19}, "20x19s"}, {{7, 6, 6}, "7i6c"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ReellerName(f.z.n, f.z.l, f.z.m).Text(), f.name);
}

TEST(Ansicht, DefaultViewAndDistanceSteps)
{
    TAnsicht a;
    EXPECT_TRUE(a.Vorgabe());
    EXPECT_TRUE(WieVorgabe(a, -1));
    a.Basis = TBasis::Reell;
    EXPECT_FALSE(a.Vorgabe());
    EXPECT_TRUE(WieVorgabe(a, 2)); // cos 2φ² = 1 on the x–z plane
    EXPECT_TRUE(WieVorgabe(a, 0));
    EXPECT_FALSE(WieVorgabe(a, -1)); // sin φ = 0 there
    a.Basis = TBasis::Komplex;
    a.Phase = true;
    EXPECT_FALSE(WieVorgabe(a, 0));
    a.Phase = false;
    a.Abstand = 0.5;
    EXPECT_FALSE(WieVorgabe(a, 0));
    a.Abstand = 0;
    a.Ebene = TEbene::XY;
    EXPECT_FALSE(WieVorgabe(a, 0));

    struct Fall {
        double abstand;
        int schritte, groesse;
        double ergebnis;
    };
    const Fall faelle[] = {
        {0, 1, 10, 1.0}, {0, -1, 10, -1.0},  {0, 3, 3, 0.9},  {9.5, 1, 10, 10.0},
        {10, 5, 10, 10}, {-10, -1, 10, -10}, {0, 1, 400, 40}, {0.35, 0, 3, 0.3},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(AbstandVerschoben(f.abstand, f.schritte, f.groesse), f.ergebnis, 1e-12)
            << f.abstand << " " << f.schritte << " " << f.groesse;
    EXPECT_EQ(EbenenText(TAnsicht{}, "a0"), "Ebene x–z");
    EXPECT_EQ(EbenenText(TAnsicht{TBasis::Reell, TEbene::XY, 1.5, false}, "a0"), "Ebene x–y, z = 1.5 a0");
    EXPECT_EQ(EbenenText(TAnsicht{TBasis::Reell, TEbene::YZ, -2, false}, "r0"), "Ebene y–z, x = -2.0 r0");
}

// ---- pictures --------------------------------------------------------------------------

std::uint32_t Px(const plat::Bitmap& b, int x, int y) { return b.ScanLine(y)[x]; }

bool InFamilie(std::uint32_t px, const std::array<plat::Color, 14>& familie)
{
    for (std::size_t k = 1; k < 12; ++k)
        if (familie[k].Rgb32() == px)
            return true;
    return false;
}

// Share of equal pixels of two bitmaps of the same size, in the plane right of the
// left ruler and clear of the rulers' red axis names.
double Gleichanteil(const plat::Bitmap& a, const plat::Bitmap& b)
{
    long gleich = 0, alle = 0;
    for (int y = 12; y < a.Height() - 34; ++y)
        for (int x = 24; x < a.Width(); ++x) {
            gleich += Px(a, x, y) == Px(b, x, y);
            ++alle;
        }
    return double(gleich) / double(alle);
}

TEST(EbenenBilder, ColourMapMatchesTheSpecifiedPictureWhereTheyAgree)
{
    // Cosine orbitals in the x–z plane and complex states in the y–z plane have the
    // density of the specified picture; the bands differ at most by rounding on a
    // few band edges (θ from arctan there, from z/r here).
    struct Fall {
        Zustand z;
        TAnsicht a;
    };
    const Fall faelle[] = {
        {{2, 1, 1}, {TBasis::Reell, TEbene::XZ, 0, false}},
        {{3, 2, 2}, {TBasis::Reell, TEbene::XZ, 0, false}},
        {{3, 2, -1}, {TBasis::Komplex, TEbene::YZ, 0, false}},
        {{4, 3, 0}, {TBasis::Komplex, TEbene::YZ, 0, false}},
    };
    for (const Fall& f : faelle) {
        const TBildParameter p{f.z.n, f.z.l, f.z.m, 3 * f.z.n * f.z.n - f.z.l * (f.z.l + 1), "a0"};
        // Odd and even sizes: both take the specified mirror images W − x, H − y.
        for (const auto& [w, h] : {std::pair{200, 150}, std::pair{201, 151}}) {
            plat::Bitmap vorgabe(w, h), eben(w, h);
            ZeichneFarbenEinfach(vorgabe, p);
            ZeichneFarbenEbene(eben, p, f.a);
            EXPECT_GT(Gleichanteil(vorgabe, eben), 0.995) << f.z.n << f.z.l << f.z.m << " " << w;
        }
    }
}

TEST(EbenenBilder, SurfaceMatchesTheSpecifiedOneWhereTheyAgree)
{
    // The same profiles where the density is the specified one; the axis names differ
    // ("x" for "xy" at the right end of the horizontal axis), nothing else.
    const Zustand faelle[] = {{2, 1, 1}, {3, 2, 2}, {4, 3, 3}};
    for (const Zustand& z : faelle) {
        const TBildParameter p{z.n, z.l, z.m, 3 * z.n * z.n - z.l * (z.l + 1), "a0"};
        plat::Bitmap vorgabe(240, 180), eben(240, 180);
        Zeichne3DEinfach(vorgabe, p);
        Zeichne3DEbene(eben, p, {TBasis::Reell, TEbene::XZ, 0, false});
        long anders = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 240; ++x)
                if (!(x >= 240 - 16 && y >= 90 && y < 90 + 16))
                    anders += Px(vorgabe, x, y) != Px(eben, x, y);
        EXPECT_LT(anders, 40) << z.n << z.l << z.m;
    }
}

TEST(EbenenBilder, DotCloudKeepsTheSpecifiedGeneratorAndOrder)
{
    // Where the density equals the specified one, the dots are the specified ones: the
    // same trials in the same order from the same generator state. (States without a
    // nodal plane z = 0: on the centre row the specified picture takes θ = π/2, whose
    // cosine is not exactly 0, and so makes trials of densities near 10⁻³⁴ there.)
    struct Fall {
        Zustand z;
        TAnsicht a;
    };
    const Fall faelle[] = {
        {{2, 1, 1}, {TBasis::Reell, TEbene::XZ, 0, false}},
        {{3, 2, -2}, {TBasis::Komplex, TEbene::YZ, 0, false}},
        {{4, 3, 3}, {TBasis::Reell, TEbene::XZ, 0, false}},
        {{1, 0, 0}, {TBasis::Komplex, TEbene::XY, 0, false}},
    };
    for (const Fall& f : faelle) {
        const TBildParameter p{f.z.n, f.z.l, f.z.m, 3 * f.z.n * f.z.n - f.z.l * (f.z.l + 1), "a0"};
        plat::Bitmap vorgabe(161, 141), eben(161, 141);
        TZufall z1, z2;
        z1.Springe(12345);
        z2 = z1;
        ZeichnePunktdichteEinfach(vorgabe, p, z1);
        ZeichnePunktdichteEbene(eben, p, f.a, z2);
        EXPECT_EQ(z1, z2) << f.z.n << f.z.l << f.z.m;
        EXPECT_GT(Gleichanteil(vorgabe, eben), 0.999) << f.z.n << f.z.l << f.z.m;
    }
}

TEST(EbenenBilder, TwoPyVanishesInTheXZPlaneAndFillsTheXYPlane)
{
    const TBildParameter p{2, 1, -1, 10, "a0"};
    auto farbig = [](const plat::Bitmap& b) {
        long n = 0;
        for (int y = 12; y < b.Height() - 34; ++y)
            for (int x = 24; x < b.Width(); ++x)
                n += InFamilie(Px(b, x, y), Farbtabelle());
        return n;
    };
    plat::Bitmap xz(200, 200), xy(200, 200), yz(200, 200);
    ZeichneFarbenEbene(xz, p, {TBasis::Reell, TEbene::XZ, 0, false});
    ZeichneFarbenEbene(xy, p, {TBasis::Reell, TEbene::XY, 0, false});
    ZeichneFarbenEbene(yz, p, {TBasis::Reell, TEbene::YZ, 0, false});
    EXPECT_EQ(farbig(xz), 0);
    EXPECT_GT(farbig(xy), 1000);
    EXPECT_GT(farbig(yz), 1000);
    // In the x–y plane the lobes lie along the vertical (y) axis, none along x.
    EXPECT_NE(Px(xy, 100, 100 - 30), 0xFF000000u);
    EXPECT_EQ(Px(xy, 100 + 30, 100), 0xFF000000u);
    // Off the nucleus by two length units along y, the x–z plane cuts the positive lobe.
    plat::Bitmap versetzt(200, 200);
    ZeichneFarbenEbene(versetzt, p, {TBasis::Reell, TEbene::XZ, 2, true});
    EXPECT_TRUE(InFamilie(Px(versetzt, 100, 100), WarmeFarben()));
    ZeichneFarbenEbene(versetzt, p, {TBasis::Reell, TEbene::XZ, -2, true});
    EXPECT_TRUE(InFamilie(Px(versetzt, 100, 100), KalteFarben()));
}

TEST(EbenenBilder, ThreeDxyFourAlternatingLobesInTheXYPlane)
{
    const TBildParameter p{3, 2, -2, 21, "a0"};
    plat::Bitmap b(300, 300);
    ZeichneFarbenEbene(b, p, {TBasis::Reell, TEbene::XY, 0, true});
    // Lobe maxima on the diagonals where r⁴ e^(−2r/3) peaks, r = 6 a0; s = 150/21 px
    // per a0.
    const int d = int(6 / std::sqrt(2.0) * 150 / 21);
    EXPECT_TRUE(InFamilie(Px(b, 150 + d, 150 - d), WarmeFarben())); // x > 0, y > 0
    EXPECT_TRUE(InFamilie(Px(b, 150 - d, 150 - d), KalteFarben())); // x < 0, y > 0
    EXPECT_TRUE(InFamilie(Px(b, 150 - d, 150 + d), WarmeFarben())); // x < 0, y < 0
    EXPECT_TRUE(InFamilie(Px(b, 150 + d, 150 + d), KalteFarben())); // x > 0, y < 0
    // The nodal axes stay black.
    EXPECT_EQ(Px(b, 150 + d, 150), 0xFF000000u);
    EXPECT_EQ(Px(b, 150, 150 - d), 0xFF000000u);
}

TEST(EbenenBilder, DotCloudTwoColoursByTheSignOfTwoPz)
{
    const TBildParameter p{2, 1, 0, 10, "a0"};
    plat::Bitmap b(200, 200);
    TZufall zufall;
    ZeichnePunktdichteEbene(b, p, {TBasis::Reell, TEbene::YZ, 0, true}, zufall);
    long oben[2] = {0, 0}, unten[2] = {0, 0};
    for (int y = 30; y < 170; ++y)
        for (int x = 30; x < 170; ++x) {
            const std::uint32_t px = Px(b, x, y);
            long* ziel = y < 100 ? oben : unten;
            ziel[0] += px == PunktPositiv.Rgb32();
            ziel[1] += px == PunktNegativ.Rgb32();
        }
    EXPECT_GT(oben[0], 200);
    EXPECT_EQ(oben[1], 0);
    EXPECT_GT(unten[1], 200);
    EXPECT_EQ(unten[0], 0);
}

TEST(EbenenBilder, TwoSChangesSignAtTwoLengthUnits)
{
    // Dot cloud of 2s in the x–y plane, size 10: 10 px per a0, the node r = 2 at 20 px.
    // Inside every dot is warm, outside (the outer shell near r = 3 + √5) every dot cold.
    const TBildParameter p{2, 0, 0, 10, "a0"};
    plat::Bitmap b(200, 200);
    TZufall zufall;
    ZeichnePunktdichteEbene(b, p, {TBasis::Reell, TEbene::XY, 0, true}, zufall);
    long innen[2] = {0, 0}, aussen[2] = {0, 0};
    for (int y = 20; y < 170; ++y)
        for (int x = 30; x < 190; ++x) {
            const double r = std::hypot(x - 100, y - 100);
            const std::uint32_t px = Px(b, x, y);
            if (r < 19) {
                innen[0] += px == PunktPositiv.Rgb32();
                innen[1] += px == PunktNegativ.Rgb32();
            } else if (r > 21) {
                aussen[0] += px == PunktPositiv.Rgb32();
                aussen[1] += px == PunktNegativ.Rgb32();
            }
        }
    EXPECT_GT(innen[0], 20);
    EXPECT_EQ(innen[1], 0);
    EXPECT_GT(aussen[1], 20);
    EXPECT_EQ(aussen[0], 0);
    // The colour map: the inner part warm where it has a band.
    ZeichneFarbenEbene(b, p, {TBasis::Reell, TEbene::XY, 0, true});
    EXPECT_TRUE(InFamilie(Px(b, 100 + 5, 100), WarmeFarben()));
    EXPECT_TRUE(InFamilie(Px(b, 100, 100 - 8), WarmeFarben()));
}

TEST(EbenenBilder, PolarDiagramFollowsBasisAndPlane)
{
    const TBildParameter p{2, 1, -1, 10, "a0"};
    auto schwarze = [](const plat::Bitmap& b, int x0, int x1, int y0, int y1) {
        long n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += Px(b, x, y) == 0xFF000000u;
        return n;
    };
    plat::Bitmap xz(161, 161), yz(161, 161), xy(161, 161);
    ASSERT_TRUE(ZeichneKugelEbene(xz, p, {TBasis::Reell, TEbene::XZ, 0, false}));
    ASSERT_TRUE(ZeichneKugelEbene(yz, p, {TBasis::Reell, TEbene::YZ, 0, false}));
    ASSERT_TRUE(ZeichneKugelEbene(xy, p, {TBasis::Reell, TEbene::XY, 0, false}));
    // 2py: nothing in x–z (only the note); two lobes along the horizontal y axis in y–z
    // and along the vertical y axis in x–y. The regions keep clear of the axis names.
    EXPECT_EQ(schwarze(xz, 100, 161, 60, 80), 0);
    EXPECT_GT(schwarze(xz, 0, 60, 0, 14), 0); // "ψ = 0 in dieser Ebene"
    EXPECT_GT(schwarze(yz, 100, 161, 60, 80), 0);
    EXPECT_EQ(schwarze(yz, 72, 88, 152, 161), 0);
    EXPECT_GT(schwarze(xy, 72, 88, 152, 161), 0);
    EXPECT_EQ(schwarze(yz, 0, 60, 0, 14), 0);
    // With the phase the +y lobe is drawn in the positive colour.
    plat::Bitmap phase(161, 161);
    ZeichneKugelEbene(phase, p, {TBasis::Reell, TEbene::YZ, 0, true});
    long plus = 0, minus = 0;
    for (int y = 60; y < 100; ++y)
        for (int x = 110; x < 161; ++x) {
            plus += Px(phase, x, y) == LiniePositiv.Rgb32();
            minus += Px(phase, x, y) == LinieNegativ.Rgb32();
        }
    EXPECT_GT(plus, 20);
    EXPECT_EQ(minus, 0);
}

TEST(EbenenBilder, SurfaceLinesInTwoColours)
{
    // 2pz in the y–z plane: v points to the viewer, so the front peak (z > 0) is positive.
    const TBildParameter p{2, 1, 0, 10, "a0"};
    plat::Bitmap b(300, 300);
    Zeichne3DEbene(b, p, {TBasis::Reell, TEbene::YZ, 0, true});
    // Every profile starts at its baseline (cy + j)/2 and rises from it: the rows in
    // front of the centre (z > 0) have baselines below y = 150, those behind above it.
    long plusUnten = 0, minusUnten = 0, minusOben = 0;
    for (int y = 40; y < 300; ++y)
        for (int x = 0; x < 300; ++x) {
            const std::uint32_t px = Px(b, x, y);
            plusUnten += y > 160 && px == LiniePositiv.Rgb32();
            minusUnten += y > 155 && px == LinieNegativ.Rgb32();
            minusOben += y < 150 && px == LinieNegativ.Rgb32();
        }
    EXPECT_GT(plusUnten, 50);
    EXPECT_GT(minusOben, 50);
    EXPECT_EQ(minusUnten, 0);
}

} // namespace
