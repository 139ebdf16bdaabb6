// What the pictures show, checked against the physics worked out by hand.
#include "orbitview/D3darBild.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/KugelBild.h"
#include "orbitview/PktdiBild.h"
#include "orbitview/RadialBild.h"
#include "platform/testing/Warnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using namespace orbitview;

namespace {

constexpr std::uint32_t Rot = 0xFFFF0000u, Schwarz = 0xFF000000u, Weiss = 0xFFFFFFFFu;

std::uint32_t Px(const plat::Bitmap& b, int x, int y) { return b.ScanLine(y)[x]; }

// ---- tick tables -----------------------------------------------------------------

TEST(Teilung, RadialAxisTable)
{
    struct Fall {
        int groesse;
        TTeilung t;
    };
    const Fall faelle[] = {
        {1, {1, 0, 1}},    {3, {1, 0, 3}},    {6, {1, 0, 6}},     {7, {2, 0, 4}},     {11, {2, 0, 6}},
        {12, {4, 0, 3}},   {21, {4, 0, 6}},   {22, {8, 0, 3}},    {41, {8, 0, 6}},    {42, {10, 0, 5}},
        {61, {10, 0, 7}},  {62, {20, 0, 4}},  {91, {20, 0, 5}},   {92, {40, 0, 3}},   {151, {40, 0, 4}},
        {152, {50, 0, 4}}, {250, {50, 0, 5}}, {251, {100, 0, 3}}, {400, {100, 0, 4}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RadialTeilung(f.groesse), f.t) << f.groesse;
}

TEST(Teilung, RulerTableOfTheDensityWindows)
{
    struct Fall {
        int groesse;
        TTeilung t;
    };
    const Fall faelle[] = {
        {1, {1, -1, 1}},    {3, {1, -3, 3}},     {6, {1, -6, 6}},     {7, {2, -4, 4}},    {12, {4, -3, 3}},
        {21, {4, -6, 6}},   {22, {8, -3, 3}},    {31, {8, -4, 4}},    {32, {10, -4, 4}},  {51, {10, -6, 6}},
        {52, {20, -3, 3}},  {71, {20, -4, 4}},   {72, {40, -2, 2}},   {151, {40, -4, 4}}, {152, {50, -4, 4}},
        {250, {50, -5, 5}}, {251, {100, -3, 3}}, {400, {100, -4, 4}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(LinealTeilung(f.groesse), f.t) << f.groesse;
}

// ---- radial window -----------------------------------------------------------------

TEST(Radial, ExpectationMarkerTable)
{
    struct Fall {
        int N, L, groesse, W;
        double erwartet;
        int left;
        const char* hint;
    };
    const Fall faelle[] = {
        // s = W / Groesse; left = round(s·⟨r⟩ + 14), halves to even
        {1, 0, 3, 300, 1.5, 164, "radialer Erwartungswert :1.5 [a0]"},
        {2, 1, 10, 300, 5.0, 164, "radialer Erwartungswert :5.0 [a0]"},
        {2, 0, 12, 240, 6.0, 134, "radialer Erwartungswert :6.0 [a0]"},
        {3, 2, 27, 270, 10.5, 119, "radialer Erwartungswert :10.5 [a0]"},
        // 0.5 · 5 + 14 = 16.5 goes to 16
        {2, 1, 10, 5, 5.0, 16, "radialer Erwartungswert :5.0 [a0]"},
    };
    for (const auto& f : faelle) {
        plat::Bitmap b(f.W, 120);
        const auto m = ZeichneRadial(b, {f.N, f.L, 0, f.groesse, "a0"}, TRadialArt::Dichte);
        EXPECT_TRUE(m.Sichtbar);
        EXPECT_DOUBLE_EQ(m.Erwartungswert, f.erwartet);
        EXPECT_EQ(m.Left, f.left) << f.N << f.L;
        EXPECT_EQ(m.Top, 0);
        EXPECT_EQ(m.Height, 105);
        EXPECT_EQ(m.Width, 2);
        EXPECT_EQ(m.Hint, f.hint);
    }
    plat::Bitmap b(100, 80);
    EXPECT_FALSE(ZeichneRadial(b, {}, TRadialArt::Quadrat).Sichtbar);
    EXPECT_FALSE(ZeichneRadial(b, {}, TRadialArt::Funktion).Sichtbar);
    EXPECT_EQ(ZeichneRadial(b, {2, 1, 0, 10, "r0"}, TRadialArt::Dichte).Hint,
              "radialer Erwartungswert :5.0 [r0]");
    // Typed values that are no state get no bar (their "expectation value" would be
    // negative or astronomically large).
    for (const auto& [n, l] : {std::pair{788553768, -1979043308}, std::pair{2, 2}, std::pair{3, -1},
                               std::pair{0, 0}, std::pair{21, 0}, std::pair{INT_MAX, INT_MIN}}) {
        const auto m = ZeichneRadial(b, {n, l, 0, 10, "a0"}, TRadialArt::Dichte);
        EXPECT_FALSE(m.Sichtbar) << n << " " << l;
    }
    // A window shrunk below the axis margin: the bar has no height, never a negative one.
    for (const auto& [hoehe, soll] :
         {std::pair{16, 1}, std::pair{15, 0}, std::pair{14, 0}, std::pair{1, 0}}) {
        plat::Bitmap klein(40, hoehe);
        EXPECT_EQ(ZeichneRadial(klein, {2, 1, 0, 10, "a0"}, TRadialArt::Dichte).Height, soll) << hoehe;
    }
}

TEST(Radial, Captions)
{
    EXPECT_EQ(RadialCaption(TRadialArt::Quadrat), "R(n,l)^2 : Radialfunktion^2");
    EXPECT_EQ(RadialCaption(TRadialArt::Dichte), "r^2*R(n,l)^2: r^2*Radialfunktion^2");
    EXPECT_EQ(RadialCaption(TRadialArt::Funktion), "R(n,l): Radialfunktion");
}

std::vector<int> RoteZeilen(const plat::Bitmap& b, int x)
{
    std::vector<int> ys;
    for (int y = 0; y < b.Height(); ++y)
        if (Px(b, x, y) == Rot)
            ys.push_back(y);
    return ys;
}

TEST(Radial, TwoSCrossesTheMiddleAxisAtTwo)
{
    // s = 400 / 8 = 50 px per length unit: r = 2 at x = 15 + 100 = 115.
    plat::Bitmap b(400, 200);
    ZeichneRadial(b, {2, 0, 0, 8, "a0"}, TRadialArt::Funktion);
    // Tick labels at r = 0, 2, 4, 6 (x = 15, 115, 215, 315) cover the curve near the axis.
    for (int x = 25; x <= 105; x += 5)
        for (int y : RoteZeilen(b, x))
            EXPECT_LT(y, 100) << "x=" << x;
    // The red axis name lies right of x = 365.
    for (int x = 125; x <= 355; x += 5) {
        if ((x - 15) % 100 < 10 || (x - 15) % 100 > 90)
            continue;
        const auto ys = RoteZeilen(b, x);
        ASSERT_FALSE(ys.empty()) << x;
        for (int y : ys)
            EXPECT_GT(y, 100) << "x=" << x;
    }
    // R(0) = 2 is the largest |R|: the curve starts 4 px below the top (the axis at
    // x = 15 is drawn over its first pixel).
    EXPECT_LE(RoteZeilen(b, 16).front(), 5);
}

TEST(Radial, OneSStartsAtTheTopAndDecays)
{
    plat::Bitmap b(300, 120);
    ZeichneRadial(b, {1, 0, 0, 3, "a0"}, TRadialArt::Quadrat);
    // y = (H − 18) − (H − 20) = 2 at r = 0; the axis at x = 15 covers the first pixel.
    EXPECT_LE(RoteZeilen(b, 16).front(), 3);
    int vorher = 0;
    for (int x = 16; x <= 200; x += 10) {
        const auto ys = RoteZeilen(b, x);
        ASSERT_FALSE(ys.empty()) << x;
        EXPECT_GE(ys.front(), vorher) << x;
        vorher = ys.front();
    }
}

TEST(Radial, NoStateShowsAxesWithoutCurve)
{
    plat::Bitmap b(200, 100);
    ZeichneRadial(b, {2, 2, 0, 5, "a0"}, TRadialArt::Quadrat);
    int rot = 0, schwarz = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < 150; ++x) {
            rot += Px(b, x, y) == Rot;
            schwarz += Px(b, x, y) == Schwarz;
        }
    EXPECT_EQ(rot, 0);
    EXPECT_GT(schwarz, 200);
}

// ---- spherical harmonic --------------------------------------------------------------

bool SchwarzNahe(const plat::Bitmap& b, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && y + dy >= 0 && x + dx < b.Width() && y + dy < b.Height() &&
                Px(b, x + dx, y + dy) == Schwarz)
                return true;
    return false;
}

TEST(Kugel, LobesWhereTheFunctionPutsThem)
{
    // 200 × 160: W2 = 100, H2 = 80, ρmax = 78.
    struct Fall {
        int L, M;
        double oben, seite;
    }; // reach along z and along xy, in ρmax
    const Fall faelle[] = {
        {0, 0, 1.0, 1.0}, {1, 0, 1.0, 0.0}, {1, 1, 0.0, 1.0}, {1, -1, 0.0, 1.0}, {2, 0, 1.0, 0.25},
    };
    for (const auto& f : faelle) {
        plat::Bitmap b(200, 160);
        ASSERT_TRUE(ZeichneKugel(b, {3, f.L, f.M, 3, "a0"}));
        EXPECT_TRUE(SchwarzNahe(b, 100, 80 - int(std::lround(78 * f.oben)))) << f.L << f.M;
        EXPECT_TRUE(SchwarzNahe(b, 100 + int(std::lround(78 * f.seite)), 80)) << f.L << f.M;
        EXPECT_TRUE(SchwarzNahe(b, 100 - int(std::lround(78 * f.seite)), 80)) << f.L << f.M;
        EXPECT_TRUE(SchwarzNahe(b, 100, 80 + int(std::lround(78 * f.oben)))) << f.L << f.M;
        // Nothing beyond the reach along z.
        if (f.oben < 1.0) {
            EXPECT_FALSE(SchwarzNahe(b, 100, 80 - int(std::lround(78 * f.oben)) - 10));
        }
    }
}

TEST(Kugel, TallWindowKeepsTheCircleInside)
{
    // W = 100 < H = 200: ρmax = 48 around (50, 100).
    plat::Bitmap b(100, 200);
    ASSERT_TRUE(ZeichneKugel(b, {1, 0, 0, 3, "a0"}));
    EXPECT_TRUE(SchwarzNahe(b, 50, 52));
    EXPECT_TRUE(SchwarzNahe(b, 98, 100));
    EXPECT_TRUE(SchwarzNahe(b, 2, 100));
}

TEST(Kugel, NoAngularFunctionShowsTheMessage)
{
    plat::Bitmap b(300, 200);
    EXPECT_FALSE(ZeichneKugel(b, {3, 1, 2, 3, "a0"}));
    int dunkel = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const auto p = Px(b, x, y);
            if (p != Weiss) {
                ++dunkel;
                EXPECT_LT(y, 20) << "only the text line";
            }
        }
    EXPECT_GT(dunkel, 50);
    // No axes: the z axis would run down the middle column, the xy axis along the
    // middle row (text may carry grey edge pixels, so look at the axes' places).
    for (int y = 30; y < 200; y += 10)
        EXPECT_EQ(Px(b, 150, y), Weiss) << y;
    for (int x = 0; x < 300; x += 10)
        EXPECT_EQ(Px(b, x, 100), Weiss) << x;
    EXPECT_EQ(KugelCaption(1, 0), "|Y(1,0)|^2: |Kugelflächenfunktion|^2");
    EXPECT_EQ(KugelCaption(2, -1), "|Y(2,-1)|^2: |zugeordnete Kugelflächenfunktion|^2");
}

// ---- dot density ---------------------------------------------------------------------

TEST(Punktdichte, OneSLitShareFollowsTheDensity)
{
    // 401 × 401, Groesse 3: s = 200 / 3 px per length unit; each pixel of the upper-left
    // quarter is lit only by its own first trial, with probability min(1, e^(−2r)/2.002).
    plat::Bitmap b(401, 401);
    TZufall z;
    ZeichnePunktdichte(b, {1, 0, 0, 3, "a0"}, z);
    const double s = 200.0 / 3.0;
    constexpr int Klassen = 12; // r in steps of 0.25 up to 3
    double erwartet[Klassen] = {}, varianz[Klassen] = {};
    int lit[Klassen] = {}, anzahl[Klassen] = {};
    for (int x = 30; x <= 200; ++x)
        for (int y = 20; y <= 200; ++y) {
            const double r = std::hypot(x - 200.0, y - 200.0) / s;
            const int k = int(r / 0.25);
            if (k >= Klassen)
                continue;
            const double p = std::min(1.0, std::exp(-2 * r) / 2.002);
            erwartet[k] += p;
            varianz[k] += p * (1 - p);
            ++anzahl[k];
            lit[k] += Px(b, x, y) == Weiss;
        }
    for (int k = 0; k < Klassen; ++k) {
        ASSERT_GT(anzahl[k], 30) << k;
        EXPECT_NEAR(lit[k], erwartet[k], 4 * std::sqrt(varianz[k]) + 2) << "r from " << k * 0.25;
    }
}

bool WeissInZeile(const plat::Bitmap& b, int y)
{
    for (int x = 0; x < b.Width(); ++x)
        if (Px(b, x, y) == Weiss)
            return true;
    return false;
}
bool WeissInSpalte(const plat::Bitmap& b, int x)
{
    for (int y = 0; y < b.Height(); ++y)
        if (Px(b, x, y) == Weiss)
            return true;
    return false;
}

TEST(Punktdichte, NodalLinesOfTwoPStayDark)
{
    for (int w : {300, 301}) {
        plat::Bitmap b(w, 300);
        TZufall z;
        ZeichnePunktdichte(b, {2, 1, 0, 8, "a0"}, z);
        EXPECT_FALSE(WeissInZeile(b, 150)) << "2p m=0, width " << w;
        EXPECT_TRUE(WeissInSpalte(b, w / 2));
        for (int m : {1, -1}) {
            ZeichnePunktdichte(b, {2, 1, m, 8, "a0"}, z);
            EXPECT_FALSE(WeissInSpalte(b, w / 2)) << "2p m=" << m << ", width " << w;
            EXPECT_FALSE(WeissInSpalte(b, w - w / 2));
            EXPECT_TRUE(WeissInZeile(b, 150));
        }
    }
}

TEST(Punktdichte, NoDensityNoDotNoRandomNumber)
{
    for (auto p : {TBildParameter{2, 2, 0, 3, "a0"}, TBildParameter{3, 1, 2, 3, "a0"}}) {
        plat::Bitmap b(120, 100);
        TZufall z;
        ZeichnePunktdichte(b, p, z);
        EXPECT_EQ(z.x, 0u);
        for (int y = 0; y < b.Height(); ++y)
            EXPECT_FALSE(WeissInZeile(b, y));
    }
}

TEST(Punktdichte, FirstPictureAlwaysTheSame)
{
    plat::Bitmap a(90, 70), b(90, 70);
    TZufall za, zb;
    ZeichnePunktdichte(a, {1, 0, 0, 3, "a0"}, za);
    ZeichnePunktdichte(b, {1, 0, 0, 3, "a0"}, zb);
    EXPECT_EQ(za.x, zb.x);
    EXPECT_NE(za.x, 0u);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x)
            ASSERT_EQ(Px(a, x, y), Px(b, x, y));
    // The next picture continues the sequence and differs.
    ZeichnePunktdichte(b, {1, 0, 0, 3, "a0"}, zb);
    int verschieden = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x)
            verschieden += Px(a, x, y) != Px(b, x, y);
    EXPECT_GT(verschieden, 0);
}

// ---- colour map -------------------------------------------------------------------------

TEST(Farben, OneSBandsEndWhereTheDensityCrossesEachTenth)
{
    // D = 1.001 (R²(0) = 1, P² = 1): band ≥ j up to r = −ln(0.1001·j)/2.
    plat::Bitmap b(400, 400);
    ZeichneFarben(b, {1, 0, 0, 3, "a0"});
    const double s = 200.0 / 3.0;
    for (int x = 201; x < 380; ++x) {
        const double r = (x - 200) / s;
        int band = 0;
        bool grenzeNahe = false;
        for (int j = 1; j <= 9; ++j) {
            const double rj = -std::log(0.1001 * j) / 2;
            band += r <= rj;
            grenzeNahe |= std::abs(r - rj) < 1e-9;
        }
        if (grenzeNahe)
            continue;
        EXPECT_EQ(Px(b, x, 200), Farbtabelle()[band].Rgb32()) << "r=" << r;
    }
    EXPECT_EQ(Px(b, 200, 200), Farbtabelle()[9].Rgb32()); // 10·1/1.001 → band 9
}

TEST(Farben, TwoPZeroBlackAlongTheCentreRow)
{
    plat::Bitmap b(300, 200);
    ZeichneFarben(b, {2, 1, 0, 8, "a0"});
    for (int x = 30; x < 270; ++x)
        EXPECT_EQ(Px(b, x, 100), Schwarz) << x;
    EXPECT_NE(Px(b, 150, 100 - 25), Schwarz); // r = 2 along z: maximum of the lobe
}

TEST(Farben, TableAndLegend)
{
    const auto& t = Farbtabelle();
    EXPECT_EQ(t[0], (plat::Color{0, 0, 0}));
    EXPECT_EQ(t[3], (plat::Color{0, 128, 128}));
    EXPECT_EQ(t[9], (plat::Color{128, 0, 0}));
    EXPECT_EQ(t[11], (plat::Color{128, 0, 0}));
    EXPECT_EQ(t[13], (plat::Color{255, 255, 255}));
    const auto& l = Farblegende();
    int x = 90;
    for (std::size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].Left, x) << "labels follow without gaps";
        x += l[i].Width;
        EXPECT_EQ(l[i].Hintergrund, t[i]);
    }
    EXPECT_STREQ(l[9].Hint, "91-100% des Maximalwertes");
}

// ---- 3-D surface ----------------------------------------------------------------------

// Topmost black pixel at or below y = 20 (above lie the |ψ|² letters) in columns x ± 2.
int Gipfel(const plat::Bitmap& b, int x)
{
    for (int y = 20; y < b.Height(); ++y)
        for (int dx = -2; dx <= 2; ++dx)
            if (Px(b, x + dx, y) == Schwarz)
                return y;
    return -1;
}

TEST(Flaeche, TwoPPeaksLieAlongTheirAxes)
{
    // 600 × 900, Groesse 6: s = 50, cx = 300, cy = 450; the densest points lie at r = 2
    // (100 px) and rise H/3/1.001 ≈ 300 px above their baselines. The back rows of
    // the plane lie at y ≈ H/4 = 225.
    // m = 0: along z, the front peak at x = cx − s on baseline cy + s (top y ≈ 200),
    // the back one at x = cx + s on baseline cy − s (top y ≈ 100).
    plat::Bitmap b(600, 900);
    Zeichne3D(b, {2, 1, 0, 6, "a0"});
    EXPECT_NEAR(Gipfel(b, 255), 200, 6);
    EXPECT_NEAR(Gipfel(b, 355), 100, 6);
    EXPECT_GT(Gipfel(b, 150), 250);
    // m = ±1: along xy at x = cx ± 2s on baseline cy (top y ≈ 150); nothing rises
    // above the plane over the centre.
    for (int m : {1, -1}) {
        Zeichne3D(b, {2, 1, m, 6, "a0"});
        EXPECT_NEAR(Gipfel(b, 205), 150, 6) << m;
        EXPECT_NEAR(Gipfel(b, 405), 150, 6) << m;
        EXPECT_GE(Gipfel(b, 300), 220) << m;
    }
}

TEST(Flaeche, OneSSinglePeakOverTheCentre)
{
    // 400 × 400, Groesse 3: the peak over the centre, screen x = cx, baseline cy,
    // rises 400/3/1.001 ≈ 133 px; elsewhere only the plane (back edge y ≈ 100).
    plat::Bitmap b(400, 400);
    Zeichne3D(b, {1, 0, 0, 3, "a0"});
    EXPECT_NEAR(Gipfel(b, 200), 200 - 133, 5);
    EXPECT_GE(Gipfel(b, 120), 98);
    EXPECT_GE(Gipfel(b, 280), 98);
}

// ---- any size, any input ---------------------------------------------------------------

TEST(Sicherheit, SafeIntTable)
{
    struct Fall {
        double v;
        int i;
    };
    const Fall faelle[] = {{0.0, 0},
                           {-3.0, -3},
                           {1e300, 1000000},
                           {-1e300, -1000000},
                           {HUGE_VAL, 1000000},
                           {-HUGE_VAL, -1000000},
                           {NAN, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(SicherInt(f.v), f.i) << f.v;
}

TEST(Sicherheit, AnySizeAndTypedValueDrawsWithoutFault)
{
    const plat::Point groessen[] = {{0, 0},   {1, 1}, {0, 50},     {50, 0},   {300, 1},
                                    {1, 300}, {2, 2}, {500, 1500}, {1700, 40}};
    const TBildParameter zustaende[] = {
        {1, 0, 0, 3, "a0"},
        {20, 19, 19, 1, "a0"},
        {3, 1, 2, 400, "r0"},
        {0, 0, 0, 3, "a0"},
        {-5, -3, 7, 3, "a0"},
        {INT_MAX, 0, 0, 3, "a0"},
        {20, INT_MAX, INT_MIN, 3, "a0"},
        {1000000000, 999999999, 0, 400, "a0"},
        {2, 1, 0, 0, "a0"},
        {2, 1, 1, -50, "a0"},
        {2, 1, 1, INT_MAX, "a0"},
    };
    for (auto g : groessen)
        for (const auto& p : zustaende) {
            // Qt's painter refuses an empty picture and says so at every call; those
            // warnings are expected there and nowhere else.
            plat::test::SilencedWarnings maler(
                {"Paint device returned engine == 0", "Painter not active", "Painter must be active"});
            plat::Bitmap b(g.x, g.y);
            TZufall z;
            for (auto art : {TRadialArt::Quadrat, TRadialArt::Dichte, TRadialArt::Funktion})
                ZeichneRadial(b, p, art);
            ZeichneKugel(b, p);
            ZeichnePunktdichte(b, p, z);
            ZeichneFarben(b, p);
            Zeichne3D(b, p);
            EXPECT_LE(b.Width() * b.Height(), g.x * g.y) << "the picture keeps its size";
            if (g.x > 0 && g.y > 0) {
                EXPECT_EQ(maler.Count(), 0) << g.x << " x " << g.y << ": " << maler.First();
            }
        }
}

} // namespace

namespace {
TEST(Symbol, LegacyLettersBecomeGreek)
{
    struct Fall {
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {{"J", "ϑ"}, {"|y|", "|ψ|"}, {"a", "α"}, {"2", "2"}, {"", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(SymbolText(f.ein), f.aus);
}
} // namespace
