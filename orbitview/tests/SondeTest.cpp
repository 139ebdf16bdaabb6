// What the probe reads off the pictures, against closed forms: the point of a pixel
// in each plane, |ψ|² of the normalised complex and real states, the probability
// inside the radius, the colour band as the colour map draws it, and the point of the
// visible 3-D surface under a pixel.
#include "orbitview/Sonde.h"
#include "orbitview/D3darBild.h"
#include "orbitview/D3darBlick.h"
#include "orbitview/Ebenenbilder.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/Flaechenpunkt.h"
#include "orbitview/Messwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace orbitview;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Grad = 180 / Pi;

TEST(Sonde, PixelsArePointsOfTheViewsPlane)
{
    // 200 × 200 picture of size 4: centre (100, 100), 25 pixels per length unit.
    plat::Bitmap bild(200, 200);
    const TBildMasse g = BildMasse(bild, TBildParameter{2, 1, 0, 4, "a0"});
    ASSERT_EQ(g.s, 25.0);
    struct Fall {
        TEbene ebene;
        double abstand;
        int x, y;
        double r, theta, phi; // phi < 0: on the z axis, no φ
    };
    const double w = std::sqrt(2.0);
    const Fall faelle[] = {
        {TEbene::XZ, 0, 100, 100, 0, 0, -1}, // the nucleus
        {TEbene::XZ, 0, 150, 100, 2, 90, 0}, // x = 2
        {TEbene::XZ, 0, 50, 100, 2, 90, 180}, // x = −2
        {TEbene::XZ, 0, 100, 50, 2, 0, -1}, // z = 2, on the axis
        {TEbene::XZ, 0, 125, 75, w, 45, 0}, // x = z = 1
        {TEbene::XZ, 0, 100, 150, 2, 180, -1}, // z = −2
        {TEbene::YZ, 0, 150, 100, 2, 90, 90}, // y = 2
        {TEbene::XY, 0, 125, 75, w, 90, 45}, // x = y = 1
        {TEbene::XY, 0, 75, 125, w, 90, 225}, // x = y = −1
        {TEbene::XY, 1, 100, 100, 1, 0, -1}, // z = 1 above the nucleus
        {TEbene::XY, 1, 150, 100, std::sqrt(5.0), std::acos(1 / std::sqrt(5.0)) * Grad, 0},
        {TEbene::XZ, 1, 100, 100, 1, 90, 90}, // y = 1
    };
    for (const Fall& f : faelle) {
        TAnsicht a;
        a.Ebene = f.ebene;
        a.Abstand = f.abstand;
        const TEbenenpunkt e = PixelZuEbene(g, f.x, f.y);
        EXPECT_EQ(EbeneZuPixel(g, e), (plat::Point{f.x, f.y}));
        const TSondenwert m = SondeMessen(TBildParameter{2, 1, 0, 4, "a0"}, a, e);
        SCOPED_TRACE(testing::Message() << int(f.ebene) << " " << f.x << "," << f.y);
        ASSERT_TRUE(m.Gueltig);
        EXPECT_NEAR(m.r, f.r, 1e-12);
        EXPECT_NEAR(m.Theta, f.theta, 1e-9);
        EXPECT_EQ(m.PhiBestimmt, f.phi >= 0);
        if (f.phi >= 0) {
            EXPECT_NEAR(m.Phi, f.phi, 1e-9);
        }
    }
}

// |ψ|² of normalised hydrogen states (r0 = 1), worked out from the textbook R and Y.
struct DichteFall {
    int n, l, m;
    TBasis b;
    std::function<double(double, double, double)> dichte; // r, θ, φ
};
std::vector<DichteFall> DichteFaelle()
{
    const double k81 = 81.0 * 81.0;
    return {
        {1, 0, 0, TBasis::Komplex, [](double r, double, double) { return std::exp(-2 * r) / Pi; }},
        {2, 1, 0, TBasis::Komplex,
         [](double r, double t, double) {
             return r * r * std::exp(-r) * std::pow(std::cos(t), 2) / (32 * Pi);
         }},
        {2, 1, 1, TBasis::Komplex,
         [](double r, double t, double) {
             return r * r * std::exp(-r) * std::pow(std::sin(t), 2) / (64 * Pi);
         }},
        {2, 1, 1, TBasis::Reell,
         [](double r, double t, double p) {
             return r * r * std::exp(-r) * std::pow(std::sin(t) * std::cos(p), 2) / (32 * Pi);
         }},
        {2, 1, -1, TBasis::Reell,
         [](double r, double t, double p) {
             return r * r * std::exp(-r) * std::pow(std::sin(t) * std::sin(p), 2) / (32 * Pi);
         }},
        {3, 2, 0, TBasis::Komplex,
         [k81](double r, double t, double) {
             const double c = std::cos(t);
             return std::pow(r * r * std::exp(-r / 3) * (3 * c * c - 1), 2) / (6 * Pi * k81);
         }},
        {3, 2, -2, TBasis::Reell,
         [k81](double r, double t, double p) {
             return std::pow(r * r * std::exp(-r / 3) * std::pow(std::sin(t), 2) * std::sin(2 * p), 2) /
                    (2 * Pi * k81);
         }},
        {4, 3, 3, TBasis::Komplex,
         [](double r, double t, double) {
             return std::pow(r, 6) * std::exp(-r / 2) * std::pow(std::sin(t), 6) / (768.0 * 768.0 * 64 * Pi);
         }},
        {4, 3, -3, TBasis::Komplex,
         [](double r, double t, double) {
             return std::pow(r, 6) * std::exp(-r / 2) * std::pow(std::sin(t), 6) / (768.0 * 768.0 * 64 * Pi);
         }},
    };
}

TEST(Sonde, DensityOfNormalisedStatesIsTheClosedForm)
{
    const TRaumpunkt punkte[] = {{0.5, 0, 0}, {1.2, 0.7, 2.1}, {-3, 1.5, -0.8}, {0.2, -4, 6}, {5, 5, 1}};
    for (const DichteFall& f : DichteFaelle())
        for (const TRaumpunkt& pt : punkte) {
            const double r = std::sqrt(pt.x * pt.x + pt.y * pt.y + pt.z * pt.z);
            const double erwartet = f.dichte(r, std::acos(pt.z / r), std::atan2(pt.y, pt.x));
            EXPECT_NEAR(Dichte(f.n, f.l, f.m, f.b, pt), erwartet, 1e-12 * erwartet + 1e-30)
                << f.n << f.l << f.m << " " << pt.x << "," << pt.y << "," << pt.z;
        }
    // No state: nothing.
    EXPECT_EQ(Dichte(2, 2, 0, TBasis::Komplex, {1, 0, 0}), 0.0);
    EXPECT_EQ(Dichte(2, 1, 2, TBasis::Reell, {1, 0, 0}), 0.0);
}

TEST(Sonde, LargestDensity)
{
    // 1s at the nucleus: 1/π; 2p_z on the z axis at r = 2: 4e^(−2)/(32π); 4f (m = 3) in the
    // x–y plane at r = 12: 12⁶e^(−6)/(768²·64π); 3d_xy at r = 6, θ = 90°, φ = 45°.
    EXPECT_NEAR(DichteMaximum(1, 0, 0, TBasis::Komplex), 1 / Pi, 1e-12);
    const struct {
        int n, l, m;
        TBasis b;
        double max;
    } faelle[] = {
        {2, 1, 0, TBasis::Komplex, 4 * std::exp(-2.0) / (32 * Pi)},
        {2, 1, 1, TBasis::Reell, 4 * std::exp(-2.0) / (32 * Pi)},
        {4, 3, 3, TBasis::Komplex, std::pow(12.0, 6) * std::exp(-6.0) / (768.0 * 768.0 * 64 * Pi)},
        {3, 2, -2, TBasis::Reell, std::pow(36 * std::exp(-2.0), 2) / (2 * Pi * 81 * 81)},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(DichteMaximum(f.n, f.l, f.m, f.b), f.max, 1e-9 * f.max) << f.n << f.l << f.m;
    EXPECT_EQ(DichteMaximum(3, 3, 0, TBasis::Komplex), 0.0);
}

// P(r′ < r) by Simpson's rule over r′²R(r′)² of the textbook 3d function.
double Innen3d(double r)
{
    const int n = 20000;
    const double h = r / n;
    auto f = [](double x) {
        const double R = 4 * x * x * std::exp(-x / 3) / (81 * std::sqrt(30.0));
        return x * x * R * R;
    };
    double s = f(0) + f(r);
    for (int i = 1; i < n; ++i)
        s += (i % 2 ? 4 : 2) * f(i * h);
    return s * h / 3;
}

TEST(Sonde, ReadsDensityAndProbabilityInsideAtThePixel)
{
    plat::Bitmap bild(300, 300);
    struct Fall {
        TBildParameter p;
        TBasis b;
        TEbene e;
        int x, y;
    };
    const Fall faelle[] = {
        {{1, 0, 0, 3, "a0"}, TBasis::Komplex, TEbene::XZ, 200, 150},
        {{1, 0, 0, 3, "a0"}, TBasis::Komplex, TEbene::XZ, 170, 60},
        {{2, 1, 1, 10, "a0"}, TBasis::Reell, TEbene::XY, 210, 110},
        {{2, 1, -1, 10, "a0"}, TBasis::Reell, TEbene::XY, 210, 110},
        {{3, 2, -2, 12, "a0"}, TBasis::Reell, TEbene::XY, 190, 90},
        {{3, 2, 0, 12, "a0"}, TBasis::Komplex, TEbene::YZ, 40, 20},
        {{4, 3, 3, 20, "r0"}, TBasis::Komplex, TEbene::XZ, 260, 170},
    };
    for (const Fall& f : faelle) {
        TAnsicht a;
        a.Basis = f.b;
        a.Ebene = f.e;
        const TBildMasse g = BildMasse(bild, f.p);
        const TEbenenpunkt e = PixelZuEbene(g, f.x, f.y);
        const TSondenwert w = SondeMessen(f.p, a, e);
        const TRaumpunkt pt = PunktDerEbene(f.e, 0, e.u, e.v);
        const double r = std::sqrt(pt.x * pt.x + pt.y * pt.y + pt.z * pt.z);
        for (const DichteFall& d : DichteFaelle()) {
            if (d.n != f.p.N || d.l != f.p.L || d.m != f.p.M || d.b != f.b)
                continue;
            const double erwartet = d.dichte(r, std::acos(pt.z / r), std::atan2(pt.y, pt.x));
            EXPECT_NEAR(w.Dichte, erwartet, 1e-12 * erwartet) << f.p.N << f.p.L << f.p.M;
            EXPECT_NEAR(w.Relativ, erwartet / DichteMaximum(d.n, d.l, d.m, d.b), 1e-9);
        }
        if (f.p.N == 1) {
            EXPECT_NEAR(w.Anteil, 1 - std::exp(-2 * r) * (1 + 2 * r + 2 * r * r), 1e-9);
            EXPECT_NEAR(w.Relativ, std::exp(-2 * r), 1e-9);
        }
        if (f.p.N == 3) {
            EXPECT_NEAR(w.Anteil, Innen3d(r), 1e-8) << r;
        }
    }
}

TEST(Sonde, ReadoutLines)
{
    TAnsicht a;
    const TSondenwert w = SondeMessen(TBildParameter{1, 0, 0, 3, "a0"}, a, TEbenenpunkt{1, 0});
    // e^(−2) = 13.5 % of the maximum 1/π, e^(−2)/π = 0.0431, band 1, 1 − 5e^(−2) = 32.3 %.
    const std::vector<std::string> erwartet = {
        "r = 1.00 a0",          "ϑ = 90.0°, φ = 0.0°", "|ψ|² = 13.5 % vom Maximum",
        "|ψ|² = 4.31E-02 a0⁻³", "Farbstufe 11-20 %",   "P(r′ < r) = 32.3 %"};
    EXPECT_EQ(SondenZeilen(w, "a0"), erwartet);
    EXPECT_EQ(SondenBeschreibung({"r = 1.00 a0", "x"}), "Messpunkt: r = 1.00 a0; x");
    // On the z axis φ has no value; far out the share is written without a misleading 0.
    const TSondenwert achse = SondeMessen(TBildParameter{2, 1, 0, 10, "r0"}, a, TEbenenpunkt{0, 0.001});
    EXPECT_EQ(SondenZeilen(achse, "r0")[1], "ϑ = 0.0°, φ = –");
    EXPECT_EQ(SondenZeilen(achse, "r0")[5], "P(r′ < r) < 0.1 %");
    // Typed quantum numbers without a state read nothing.
    EXPECT_FALSE(SondeMessen(TBildParameter{2, 2, 0, 3, "a0"}, a, TEbenenpunkt{1, 0}).Gueltig);
    EXPECT_TRUE(SondenZeilen(SondeMessen(TBildParameter{0, 0, 0, 3, "a0"}, a, {}), "a0").empty());
    const struct {
        int band;
        const char* text;
    } baender[] = {{0, "0-10 %"}, {1, "11-20 %"}, {9, "91-100 %"}, {10, "über 100 %"}, {13, "über 100 %"}};
    for (const auto& b : baender)
        EXPECT_EQ(BandText(b.band), b.text);
}

TEST(Sonde, BandIsTheColourTheColourMapDraws)
{
    struct Fall {
        TBildParameter p;
        TAnsicht a;
    };
    TAnsicht reellXY;
    reellXY.Basis = TBasis::Reell;
    reellXY.Ebene = TEbene::XY;
    const Fall faelle[] = {
        {{1, 0, 0, 3, "a0"}, {}},  {{2, 1, 0, 10, "a0"}, {}},       {{3, 2, 0, 20, "a0"}, {}},
        {{4, 3, 1, 30, "a0"}, {}}, {{3, 2, -2, 15, "a0"}, reellXY},
    };
    for (const Fall& f : faelle) {
        // Even sizes: the mirror images of the quarter fall on the mirrored pixels.
        plat::Bitmap bild(240, 180);
        if (f.a.Vorgabe())
            ZeichneFarben(bild, f.p);
        else
            ZeichneFarbenEbene(bild, f.p, f.a);
        const TBildMasse g = BildMasse(bild, f.p);
        int bunt = 0;
        // Away from the rulers, their labels and the centre lines.
        for (int y = 16; y < g.H - 36; y += 3)
            for (int x = 30; x < g.W - 40; x += 3) {
                if (std::abs(x - g.cx) < 2 || std::abs(y - g.cy) < 2)
                    continue;
                const TSondenwert w = SondeMessen(f.p, f.a, PixelZuEbene(g, x, y));
                const plat::Color farbe = Farbtabelle()[std::size_t(w.Band)];
                ASSERT_EQ(bild.Canvas().Pixel(x, y), farbe)
                    << f.p.N << f.p.L << f.p.M << " at " << x << "," << y << " band " << w.Band;
                bunt += w.Band > 0;
            }
        EXPECT_GT(bunt, 100) << f.p.N << f.p.L << f.p.M;
    }
}

TEST(Sonde, KeysMoveThePointInsideThePlane)
{
    const TEbenenpunkt e{1, -1};
    EXPECT_EQ(SondeVerschoben(e, 1, 0, false, 10, 1, 1), (TEbenenpunkt{1.1, -1}));
    EXPECT_EQ(SondeVerschoben(e, 0, -1, true, 10, 1, 1), (TEbenenpunkt{1, -2}));
    EXPECT_EQ(SondeVerschoben(TEbenenpunkt{9.95, 0}, 1, 0, true, 10, 1, 1), (TEbenenpunkt{10, 0}));
    EXPECT_EQ(SondeVerschoben(TEbenenpunkt{9.95, 0}, 1, 0, true, 10, 1.5, 1), (TEbenenpunkt{10.95, 0}));
    // A size outside 1..400 moves as its clamp would.
    EXPECT_EQ(SondeVerschoben(TEbenenpunkt{}, 1, 0, false, 0, 1, 1), (TEbenenpunkt{0.01, 0}));
}

TEST(Knoten, ReadoutAgreesWithTheDrawnNodes)
{
    struct Fall {
        int n, l, m;
        TBasis b;
        const char* text;
    };
    const Fall faelle[] = {
        {2, 1, 0, TBasis::Komplex, "0 radiale, 1 Winkelknoten"},
        {2, 1, 0, TBasis::Reell, "0 radiale, 1 Winkelknoten"},
        {2, 1, 1, TBasis::Reell, "0 radiale, 1 Winkelknoten: 1 Ebene"},
        {3, 2, 1, TBasis::Reell, "0 radiale, 2 Winkelknoten: 1 Kegel + 1 Ebene"},
        {4, 3, -2, TBasis::Reell, "0 radiale, 3 Winkelknoten: 1 Kegel + 2 Ebenen"},
        {5, 3, 3, TBasis::Reell, "1 radialer, 3 Winkelknoten: 3 Ebenen"},
        {2, 1, 1, TBasis::Komplex, "0 radiale, 0 Winkelknoten (Kegel), Knotenlinie: z-Achse"},
        {4, 2, -1, TBasis::Komplex, "1 radialer, 1 Winkelknoten (Kegel), Knotenlinie: z-Achse"},
        {2, 1, 2, TBasis::Komplex, ""},
        {2, 2, 0, TBasis::Reell, ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(KnotenText(f.n, f.l, f.m, f.b), f.text) << f.n << f.l << f.m;
        const TBildParameter p{f.n, f.l, f.m, 10, "a0"};
        if (*f.text) {
            EXPECT_EQ(KnotenZeilen(p, f.b).at(0), f.text);
        }
    }
    // True of the complex states: |ψ|² does not change with φ (no planes), vanishes on
    // the z axis, and the cones are the l − |m| listed.
    for (int m : {1, -2, 3}) {
        const double d0 = Dichte(4, 3, m, TBasis::Komplex, {1.0, 0, 0.7});
        for (double phi : {0.4, 1.3, 2.9, 4.4})
            EXPECT_NEAR(Dichte(4, 3, m, TBasis::Komplex, {std::cos(phi), std::sin(phi), 0.7}), d0, 1e-15)
                << m;
        EXPECT_EQ(Dichte(4, 3, m, TBasis::Komplex, {0, 0, 2.5}), 0.0) << m;
        EXPECT_EQ(int(Kegelwinkel(3, m).size()), 3 - std::abs(m));
    }
}

TEST(Knoten, NodalLineOfTheComplexStatesIsInThePictures)
{
    struct Fall {
        int m;
        TBasis b;
        TEbene e;
        double abstand;
        int mindestens, hoechstens; // node pixels in the two columns at the centre
    };
    const Fall faelle[] = {
        {1, TBasis::Komplex, TEbene::XZ, 0, 150, 320}, // the z axis
        {-1, TBasis::Komplex, TEbene::YZ, 0, 150, 320},
        {0, TBasis::Komplex, TEbene::XZ, 0, 0, 4}, // 2p_z: only where the x–y plane crosses
        {1, TBasis::Komplex, TEbene::XZ, 1.5, 0, 0}, // the plane y = 1.5 misses the z axis
        {1, TBasis::Reell, TEbene::XZ, 0, 150, 400}, // 2p_x: the plane x = 0, solid
    };
    for (const Fall& f : faelle) {
        plat::Bitmap bild(200, 160);
        bild.Canvas().brush = plat::Brush{plat::clBlack, plat::BrushStyle::Solid};
        bild.Canvas().FillRect(0, 0, 200, 160);
        TAnsicht a;
        a.Basis = f.b;
        a.Ebene = f.e;
        a.Abstand = f.abstand;
        ZeichneMessungen(bild, TBildParameter{2, 1, f.m, 10, "a0"}, a, TMessAnzeige{true, false, 0.9});
        int n = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 99; x <= 100; ++x)
                n += bild.Canvas().Pixel(x, y) == WinkelKnotenFarbe;
        EXPECT_GE(n, f.mindestens) << f.m << " " << int(f.e) << " " << f.abstand;
        EXPECT_LE(n, f.hoechstens) << f.m << " " << int(f.e) << " " << f.abstand;
    }
    // A plane z = 2 is pierced by the z axis at its centre, and only there.
    plat::Bitmap bild(200, 160);
    TAnsicht xy;
    xy.Ebene = TEbene::XY;
    xy.Abstand = 2;
    ZeichneMessungen(bild, TBildParameter{3, 2, 2, 10, "a0"}, xy, TMessAnzeige{true, false, 0.9});
    int mitte = 0, sonst = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 200; ++x)
            (std::abs(x - 100) <= 1 && std::abs(y - 80) <= 1 ? mitte : sonst) +=
                bild.Canvas().Pixel(x, y) == WinkelKnotenFarbe;
    EXPECT_GT(mitte, 0);
    EXPECT_EQ(sonst, 0);
}

// ---- the 3-D picture ---------------------------------------------------------------

TEST(Flaechenpunkt, DefaultViewIsTheSpecifiedGeometry)
{
    // Plane pixel (i, j) of row j appears at x = i + cy − j div 2 − cy div 2, its height
    // trunc((cy + j) div 2 − v·h) above; even j and cy make the divisions exact.
    const TBildParameter p{2, 1, 0, 10, "a0"};
    const TFlaechenMasse g = FlaechenMasse(400, 300, p);
    ASSERT_EQ(g.cy, 150);
    EXPECT_NEAR(g.Hoehe, 300 / D3Normierung(p) / 3, 1e-12);
    TAnsicht a;
    for (int j : {40, 100, 150, 220, 300})
        for (int i : {5, 120, 200, 333}) {
            const TEbenenpunkt e{(i - g.cx) / g.s, (j - g.cy) / g.s};
            const TFlaechenBildpunkt b = FlaecheZuBild(g, p, a, e);
            EXPECT_TRUE(b.ImBild);
            EXPECT_NEAR(b.x, i + g.cy - j / 2 - g.cy / 2, 1e-9) << i << "," << j;
            const double dx = i - g.cx, dy = j - g.cy;
            const double v =
                RadialQuadrat(dx * dx + dy * dy, g.s, p.N, p.L) * WinkelQuadrat(dx, dy, p.L, p.M);
            EXPECT_NEAR(b.y, (g.cy + j) / 2 - v * g.Hoehe, 1e-6) << i << "," << j;
        }
    EXPECT_FALSE(FlaecheZuBild(g, p, a, TEbenenpunkt{100, 0}).ImBild);
}

TEST(Flaechenpunkt, TurnedViewsAreThePicturesGeometry)
{
    // The grid pixel (i, j) of a turned and tilted picture shows the turned plane point at
    // column i + Versatz(j) over Basis(j), heights scaled with the view (floors: a pixel).
    const TBildParameter p{3, 2, 1, 20, "a0"};
    TAnsicht a;
    for (const TFlaechenblick& blick : {TFlaechenblick{}, TFlaechenblick{35, 30}, TFlaechenblick{90, 45},
                                        TFlaechenblick{200, 20}, TFlaechenblick{310, 70}})
        for (int hoehe : {300, 301}) {
            plat::Bitmap bild(400, hoehe);
            const TFlaechenGeometrie bg = FlaechenGeometrie(bild, p, blick);
            const TFlaechenMasse g = FlaechenMasse(400, hoehe, p, blick);
            for (int j : {0, 41, 100, 150, 222, hoehe})
                for (int i : {5, 120, 201, 333, 395}) {
                    double wx = 0, wy = 0;
                    Ebenenversatz(bg.Blick, i - bg.cx, j - bg.cy, wx, wy);
                    const TEbenenpunkt e{wx / g.s, wy / g.s};
                    const TFlaechenBildpunkt b = FlaecheZuBild(g, p, a, e);
                    SCOPED_TRACE(testing::Message()
                                 << blick.Azimut << "/" << blick.Neigung << " " << i << "," << j);
                    EXPECT_TRUE(b.ImBild);
                    EXPECT_NEAR(b.x, i + bg.Versatz(j), 1.0);
                    const double v = Betragsquadrat(Wellenwert(3, 2, 1, TBasis::Komplex, {e.u, 0, e.v}));
                    const double h = hoehe / D3Normierung(p) / 3 * bg.Blick.Hoehe;
                    EXPECT_NEAR(b.y, bg.Basis(j) - v * h, 1.0);
                }
        }
}

TEST(Flaechenpunkt, PointerFindsTheVisibleSurfaceAndBack)
{
    TAnsicht a;
    const TFlaechenblick blicke[] = {{}, {35, 30}, {90, 45}, {200, 20}};
    for (const TBildParameter& p : {TBildParameter{1, 0, 0, 3, "a0"}, TBildParameter{2, 1, 1, 10, "a0"},
                                    TBildParameter{3, 2, 0, 20, "a0"}})
        for (const TFlaechenblick& blick : blicke) {
            const TFlaechenMasse g = FlaechenMasse(360, 280, p, blick);
            int gefunden = 0;
            for (double u = -2.0; u <= 2.0; u += 0.5)
                for (double v = -1.5; v <= 1.5; v += 0.5) {
                    const TEbenenpunkt e{u * p.Groesse / 3, v * p.Groesse / 3};
                    const TFlaechenBildpunkt b = FlaecheZuBild(g, p, a, e);
                    if (!b.ImBild || !b.Sichtbar)
                        continue;
                    const auto q = BildZuFlaeche(g, p, a, b.x, b.y);
                    ASSERT_TRUE(q) << p.N << p.L << p.M << " " << blick.Azimut << ": " << u << "," << v;
                    // On the screen the point found lies under the pointer (a pixel of
                    // tolerance). In the plane it may lie elsewhere where the surface is seen
                    // edge-on (a ridge, a peak's top, a silhouette).
                    const TFlaechenBildpunkt c = FlaecheZuBild(g, p, a, *q);
                    EXPECT_NEAR(c.x, b.x, 1e-6)
                        << p.N << p.L << p.M << " " << blick.Azimut << ": " << u << "," << v;
                    EXPECT_NEAR(c.y, b.y, 1.01)
                        << p.N << p.L << p.M << " " << blick.Azimut << ": " << u << "," << v;
                    ++gefunden;
                }
            EXPECT_GT(gefunden, 20) << p.N << p.L << p.M << " " << blick.Azimut;
        }
}

TEST(Flaechenpunkt, PartsBehindThePeakAreHidden)
{
    const TBildParameter p{1, 0, 0, 3, "a0"};
    const TFlaechenMasse g = FlaechenMasse(400, 300, p);
    TAnsicht a;
    // Just behind the 1s peak the plane is hidden; the pointer there finds the peak's
    // front side instead.
    const TEbenenpunkt hinten{0.2, -0.8};
    const TFlaechenBildpunkt b = FlaecheZuBild(g, p, a, hinten);
    ASSERT_TRUE(b.ImBild);
    EXPECT_FALSE(b.Sichtbar);
    const auto vorn = BildZuFlaeche(g, p, a, b.x, b.y);
    ASSERT_TRUE(vorn);
    EXPECT_GT(vorn->v, hinten.v + 0.3);
    EXPECT_TRUE(FlaecheZuBild(g, p, a, TEbenenpunkt{0.2, 0.8}).Sichtbar);
    // Above the peak (the sky) and below the plane's front edge there is no surface.
    EXPECT_FALSE(BildZuFlaeche(g, p, a, g.cx, 3));
    EXPECT_FALSE(BildZuFlaeche(g, p, a, g.cx, g.H - 2));
    EXPECT_FALSE(BildZuFlaeche(g, p, a, g.W - 2, g.cy));
}

TEST(Flaechenpunkt, EveryDrawnProfilePixelIsOnTheSurface)
{
    struct Fall {
        TBildParameter p;
        TFlaechenblick blick;
    };
    const Fall faelle[] = {
        {{1, 0, 0, 3, "a0"}, {}},        {{2, 1, 0, 10, "a0"}, {}},        {{3, 2, 1, 20, "a0"}, {}},
        {{2, 1, 0, 10, "a0"}, {35, 30}}, {{3, 2, 0, 20, "a0"}, {120, 50}}, {{2, 1, 1, 10, "a0"}, {250, 15}},
    };
    for (const auto& [p, blick] : faelle) {
        plat::Bitmap bild(320, 240);
        Zeichne3D(bild, p, blick);
        const TFlaechenMasse g = FlaechenMasse(320, 240, p, blick);
        const TAnsicht ansicht;
        const int W2 = g.W / 2, H2 = g.H / 2, H4 = g.H / 4;
        // The black labels of the axes are no profile.
        auto beschriftung = [&](int x, int y) {
            const int orte[][2] = {
                {W2 + 1, 5}, {W2 + 15, 0}, {g.W - 14, H2 + 1}, {g.W / 4 - 10, H2 + H4 + 10}};
            for (const auto& o : orte)
                if (x >= o[0] - 2 && x < o[0] + 24 && y >= o[1] - 2 && y < o[1] + 16)
                    return true;
            return false;
        };
        int profil = 0, himmel = 0;
        for (int x = 0; x < g.W; ++x) {
            int oben = -1;
            for (int y = 0; y < g.H; ++y) {
                if (bild.Canvas().Pixel(x, y) != plat::clBlack || beschriftung(x, y))
                    continue;
                if (oben < 0)
                    oben = y;
                // The picture puts a profile up to about two pixels above the surface it
                // samples (heights truncated, rows shifted by j div 2, a steep line's pixels
                // split between two columns).
                bool getroffen = false;
                for (int dx = -1; dx <= 1 && !getroffen; ++dx)
                    for (int dy = 0; dy <= 2 && !getroffen; ++dy)
                        getroffen = BildZuFlaeche(g, p, ansicht, x + dx, y + dy).has_value();
                ASSERT_TRUE(getroffen) << p.N << p.L << p.M << " " << blick.Azimut << " at " << x << "," << y;
                ++profil;
            }
            // Well above the highest drawn profile of a column lies the sky.
            if (oben > 20 && !BildZuFlaeche(g, p, ansicht, x, oben - 12))
                ++himmel;
        }
        EXPECT_GT(profil, 500) << p.N << p.L << p.M << " " << blick.Azimut;
        EXPECT_GT(himmel, 100) << p.N << p.L << p.M << " " << blick.Azimut;
    }
}

} // namespace
