// The 3-D surface turned about its vertical axis and tilted: the view's rules, the
// fast picture against the straightforward one, symmetries of the states, the
// projection against the elevation's sine and cosine, and hidden lines against a
// brute-force depth test.
#include "orbitview/D3darBild.h"
#include "orbitview/D3darBlick.h"
#include "orbitview/Ebenenbilder.h"
#include "orbitview/Flaechenpunkt.h"
#include "orbitview/Orbitalansicht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using namespace orbitview;

namespace {

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Unendlich = std::numeric_limits<double>::infinity();

TRechenpuffer& Puffer()
{
    static TRechenpuffer puffer;
    return puffer;
}

long long ErsterUnterschied(const plat::Bitmap& a, const plat::Bitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -2;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ScanLine(y)[x] != b.ScanLine(y)[x])
                return (long long)y * a.Width() + x;
    return -1;
}

bool Schwarz(const plat::Bitmap& b, int x, int y) { return b.ScanLine(y)[x] == plat::clBlack.Rgb32(); }

// The surface's pixels: black pixels that the axes alone (a state without density,
// N = 0) leave white, so that pictures with differently turned axes compare.
std::vector<char> Flaeche(const plat::Bitmap& bild, const TFlaechenblick& blick, const TAnsicht* a = nullptr)
{
    plat::Bitmap achsen(bild.Width(), bild.Height());
    if (a)
        Zeichne3DEbene(achsen, {0, 0, 0, 3, "a0"}, *a, nullptr, blick);
    else
        Zeichne3D(achsen, {0, 0, 0, 3, "a0"}, Puffer(), blick);
    std::vector<char> f(std::size_t(bild.Width() * bild.Height()));
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < bild.Width(); ++x)
            f[std::size_t(y * bild.Width() + x)] =
                Schwarz(bild, x, y) && achsen.ScanLine(y)[x] == plat::clWhite.Rgb32();
    return f;
}

int Flaechenpunkte(const plat::Bitmap& bild, const TFlaechenblick& blick, const TAnsicht* a = nullptr)
{
    const std::vector<char> f = Flaeche(bild, blick, a);
    return int(std::count(f.begin(), f.end(), 1));
}

// Pixels where one surface is drawn and the other not, outside both axes.
int Unterschiede(const plat::Bitmap& a, const TFlaechenblick& ba, const plat::Bitmap& b,
                 const TFlaechenblick& bb, const TAnsicht* ansicht = nullptr)
{
    const std::vector<char> fa = Flaeche(a, ba, ansicht), fb = Flaeche(b, bb, ansicht);
    plat::Bitmap leerA(a.Width(), a.Height()), leerB(b.Width(), b.Height());
    if (ansicht) {
        Zeichne3DEbene(leerA, {0, 0, 0, 3, "a0"}, *ansicht, nullptr, ba);
        Zeichne3DEbene(leerB, {0, 0, 0, 3, "a0"}, *ansicht, nullptr, bb);
    } else {
        Zeichne3D(leerA, {0, 0, 0, 3, "a0"}, Puffer(), ba);
        Zeichne3D(leerB, {0, 0, 0, 3, "a0"}, Puffer(), bb);
    }
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const bool frei = leerA.ScanLine(y)[x] == plat::clWhite.Rgb32() &&
                              leerB.ScanLine(y)[x] == plat::clWhite.Rgb32();
            n += frei && fa[std::size_t(y * a.Width() + x)] != fb[std::size_t(y * a.Width() + x)];
        }
    return n;
}

// The topmost black surface pixel, scanning rows from the top (x, y), or (−1, −1).
std::pair<int, int> Gipfel(const plat::Bitmap& b, const TFlaechenblick& blick)
{
    const std::vector<char> f = Flaeche(b, blick);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (f[std::size_t(y * b.Width() + x)])
                return {x, y};
    return {-1, -1};
}
int UntersteZeile(const plat::Bitmap& b, const TFlaechenblick& blick)
{
    const std::vector<char> f = Flaeche(b, blick);
    for (int y = b.Height() - 1; y >= 0; --y)
        for (int x = 0; x < b.Width(); ++x)
            if (f[std::size_t(y * b.Width() + x)])
                return y;
    return -1;
}

double Grad(double g) { return g * std::numbers::pi / 180.0; }

} // namespace

TEST(Flaechenblick, TurnsWrapsAndClamps)
{
    struct Fall {
        TFlaechenblick von;
        double da, dn;
        TFlaechenblick erwartet;
    };
    const Fall faelle[] = {
        {{0, 30}, 5, 0, {5, 30}},
        {{350, 30}, 20, 0, {10, 30}},
        {{10, 30}, -20, 0, {350, 30}},
        {{0, 30}, -360, 0, {0, 30}},
        {{0, 30}, 720 + 90, 0, {90, 30}},
        {{0, 30}, -1e-300, 0, {0, 30}}, // would round to 360
        {{0, 30}, 0, 100, {0, kNeigungMax}},
        {{0, 30}, 0, -100, {0, kNeigungMin}},
        {{40, 50}, Nan, Unendlich, {40, 50}},
        {{40, 50}, -Unendlich, Nan, {40, 50}},
        {{0, 30}, 1e300, 0, {std::fmod(1e300, 360.0), 30}},
    };
    for (const Fall& f : faelle) {
        const TFlaechenblick b = Gedreht(f.von, f.da, f.dn);
        EXPECT_EQ(b, f.erwartet) << f.von.Azimut << " + " << f.da << ", " << f.von.Neigung << " + " << f.dn;
        EXPECT_GE(b.Azimut, 0.0);
        EXPECT_LT(b.Azimut, 360.0);
    }
    EXPECT_TRUE(TFlaechenblick{}.Vorgabe());
    EXPECT_FALSE((TFlaechenblick{0, 31}).Vorgabe());
    EXPECT_FALSE((TFlaechenblick{1, 30}).Vorgabe());
}

TEST(Flaechenblick, ViewsThatCannotBeAreMadeValidAndNamed)
{
    struct Fall {
        TFlaechenblick roh, gesichert;
        const char* text;
    };
    const Fall faelle[] = {
        {{}, {}, ""},
        {{360, 30}, {}, ""},
        {{-90, 30}, {270, 30}, " – Drehung 270°, Neigung 30°"},
        {{35.4, 40.2}, {35.4, 40.2}, " – Drehung 35°, Neigung 40°"},
        {{359.7, 30}, {359.7, 30}, " – Drehung 0°, Neigung 30°"},
        {{Nan, Nan}, {}, ""},
        {{Unendlich, -Unendlich}, {0, 30}, ""},
        {{10, 1e9}, {10, kNeigungMax}, " – Drehung 10°, Neigung 85°"},
        {{10, -3}, {10, kNeigungMin}, " – Drehung 10°, Neigung 5°"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Gesichert(f.roh), f.gesichert) << f.roh.Azimut << "/" << f.roh.Neigung;
        EXPECT_EQ(BlickZusatz(f.roh), f.text) << f.roh.Azimut << "/" << f.roh.Neigung;
    }
    // A view that is not finite draws as the default one.
    plat::Bitmap a(120, 90), b(120, 90);
    Zeichne3D(a, {2, 1, 1, 8, "a0"}, Puffer(), TFlaechenblick{Nan, Unendlich});
    Zeichne3D(b, {2, 1, 1, 8, "a0"}, Puffer());
    EXPECT_EQ(ErsterUnterschied(a, b), -1);
}

TEST(Flaechenblick, DragAcrossThePictureTurnsHalfAndTiltsAQuarter)
{
    EXPECT_EQ(Gezogen({}, 400, 0, 400, 300), (TFlaechenblick{180, 30}));
    EXPECT_EQ(Gezogen({}, -100, 0, 400, 300), (TFlaechenblick{315, 30}));
    EXPECT_EQ(Gezogen({}, 0, 30, 400, 300), (TFlaechenblick{0, 39}));
    EXPECT_EQ(Gezogen({}, 0, -300, 400, 300), (TFlaechenblick{0, kNeigungMin}));
    // An empty picture does not divide by zero.
    EXPECT_EQ(Gezogen({}, 1, 0, 0, 0), (TFlaechenblick{180, 30}));
}

TEST(Flaechenblick, MeasuresAreExactAtTheDefaultAndQuarterTurns)
{
    const TBlickMasse v = BlickMasse({});
    EXPECT_EQ(v.Tiefe, 0.5);
    EXPECT_EQ(v.Schraege, 0.5);
    EXPECT_EQ(v.Hoehe, 1.0);
    EXPECT_FALSE(v.Gedreht);
    const double quartal[][3] = {{90, 0, 1}, {180, -1, 0}, {270, 0, -1}};
    for (const auto& q : quartal) {
        const TBlickMasse m = BlickMasse({q[0], 30});
        EXPECT_EQ(m.Cos, q[1]) << q[0];
        EXPECT_EQ(m.Sin, q[2]) << q[0];
        EXPECT_TRUE(m.Gedreht);
    }
    const TBlickMasse m = BlickMasse({30, 60});
    EXPECT_NEAR(m.Cos, std::sqrt(3.0) / 2, 1e-15);
    EXPECT_NEAR(m.Sin, 0.5, 1e-15);
    EXPECT_NEAR(m.Tiefe, std::sqrt(3.0) / 2, 1e-15);
    EXPECT_NEAR(m.Hoehe, 0.5 / (std::sqrt(3.0) / 2), 1e-15);
    EXPECT_NEAR(m.Schraege, 0.25 / (std::sqrt(3.0) / 2), 1e-15);
}

// The fast picture gives the straightforward one bit for bit in every view, also
// tilted far (the horizon's columns then start left of the picture).
TEST(Flaechenblick, FastEqualsStraightforwardInTurnedViews)
{
    struct Fall {
        int N, L, M, G;
        TFlaechenblick blick;
    };
    const Fall faelle[] = {
        {1, 0, 0, 3, {37, 30}},     {2, 1, 1, 10, {90, 30}},   {2, 1, 0, 10, {123.5, 55}},
        {3, 2, 0, 21, {200, 12}},   {4, 3, 3, 36, {300, 85}},  {4, 3, -2, 36, {0, 5}},
        {20, 10, 5, 400, {45, 40}}, {20, 0, 0, 400, {10, 70}}, {3, 1, 2, 9, {60, 30}},
    };
    for (const Fall& f : faelle)
        for (auto [w, h] : {std::pair{333, 217}, std::pair{160, 400}, std::pair{1500, 300}}) {
            const TBildParameter p{f.N, f.L, f.M, f.G, "a0"};
            plat::Bitmap einfach(w, h), schnell(w, h);
            Zeichne3DEinfach(einfach, p, f.blick);
            Zeichne3D(schnell, p, Puffer(), f.blick);
            EXPECT_EQ(ErsterUnterschied(einfach, schnell), -1)
                << f.N << f.L << f.M << " " << f.blick.Azimut << "/" << f.blick.Neigung << " " << w << "x"
                << h;
        }
}

// |ψ|² is the same at −r as at r: half a turn shows the same surface. States without
// an angle look the same from every side.
TEST(Flaechenblick, SymmetricStatesLookTheSameTurned)
{
    struct Fall {
        int N, L, M, G;
        double von, nach, neigung;
    };
    const Fall faelle[] = {
        {1, 0, 0, 3, 0, 90, 30},    {2, 0, 0, 10, 0, 270, 30}, {20, 0, 0, 400, 0, 90, 30},
        {2, 1, 1, 10, 0, 180, 30},  {3, 2, 0, 21, 0, 180, 30}, {4, 3, 3, 36, 90, 270, 30},
        {4, 3, -1, 36, 0, 180, 60}, {3, 2, 1, 21, 0, 180, 10}, {1, 0, 0, 3, 90, 180, 45},
    };
    for (const Fall& f : faelle) {
        const TBildParameter p{f.N, f.L, f.M, f.G, "a0"};
        plat::Bitmap a(301, 201), b(301, 201);
        const TFlaechenblick ba{f.von, f.neigung}, bb{f.nach, f.neigung};
        Zeichne3D(a, p, Puffer(), ba);
        Zeichne3D(b, p, Puffer(), bb);
        ASSERT_GT(Flaechenpunkte(a, ba), 100) << f.N << f.L << f.M;
        EXPECT_EQ(Unterschiede(a, ba, b, bb), 0) << f.N << f.L << f.M << " " << f.von << " -> " << f.nach;
    }
}

// In the x–y plane a quarter turn carries x into y: 2p_x turned shows 2p_y, 3d_xy
// turned by half a quarter 3d_x²−y².
TEST(Flaechenblick, QuarterTurnCarriesXIntoY)
{
    const TAnsicht xy{TBasis::Reell, TEbene::XY, 0, false};
    plat::Bitmap gedreht(301, 201), gerade(301, 201);
    const TFlaechenblick viertel{90, 30}, neu{0, 30.5}, neuViertel{90, 30.5};
    Zeichne3DEbene(gedreht, {2, 1, 1, 10, "a0"}, xy, nullptr, viertel);
    Zeichne3DEbene(gerade, {2, 1, -1, 10, "a0"}, xy, nullptr, TFlaechenblick{});
    EXPECT_GT(Flaechenpunkte(gerade, {}, &xy), 100);
    EXPECT_EQ(Unterschiede(gedreht, viertel, gerade, {}, &xy), 0);
    // The same tilted; and the turn the other way.
    Zeichne3DEbene(gedreht, {2, 1, 1, 10, "a0"}, xy, nullptr, neuViertel);
    Zeichne3DEbene(gerade, {2, 1, -1, 10, "a0"}, xy, nullptr, neu);
    EXPECT_EQ(Unterschiede(gedreht, neuViertel, gerade, neu, &xy), 0);
    Zeichne3DEbene(gedreht, {2, 1, 1, 10, "a0"}, xy, nullptr, {270, 30});
    Zeichne3DEbene(gerade, {2, 1, -1, 10, "a0"}, xy, nullptr, TFlaechenblick{});
    EXPECT_EQ(Unterschiede(gedreht, {270, 30}, gerade, {}, &xy), 0);
    // Not turned, 2p_x and 2p_y differ.
    Zeichne3DEbene(gedreht, {2, 1, 1, 10, "a0"}, xy, nullptr, TFlaechenblick{});
    EXPECT_GT(Unterschiede(gedreht, {}, gerade, {}, &xy), 100);
    // 3d_xy (m = −2) turned by 45° is 3d_x²−y² (m = 2), up to the last bits of sin 45°.
    Zeichne3DEbene(gedreht, {3, 2, -2, 21, "a0"}, xy, nullptr, {45, 30});
    Zeichne3DEbene(gerade, {3, 2, 2, 21, "a0"}, xy, nullptr, TFlaechenblick{});
    // A few pixels at the edges of the lines, against a thousand half a degree off.
    const int flaeche = Flaechenpunkte(gerade, {}, &xy);
    EXPECT_LT(Unterschiede(gedreht, {45, 30}, gerade, {}, &xy), flaeche / 50);
    Zeichne3DEbene(gedreht, {3, 2, -2, 21, "a0"}, xy, nullptr, {44.5, 30});
    EXPECT_GT(Unterschiede(gedreht, {44.5, 30}, gerade, {}, &xy), flaeche / 20);
    Zeichne3DEbene(gedreht, {3, 2, -2, 21, "a0"}, xy, nullptr, TFlaechenblick{});
    EXPECT_GT(Unterschiede(gedreht, {}, gerade, {}, &xy), 100);
}

// The turn's sense, from the closed form: 2p (m = ±1) in the x–z plane peaks at
// x = ±2 a0 (R₂₁² ∝ r²e^(−r), sin²θ). Turned by α counter-clockwise seen from above,
// the peak at x = +2 a0 stands at the view's offset 2s·(cos α, −sin α); the peak
// further back (the higher one on the screen) is the highest pixel, at
// (cx + qx − qy/2, cy + qy/2 − H/3) for the view's offset (qx, qy).
TEST(Flaechenblick, PeaksTurnCounterClockwiseSeenFromAbove)
{
    const int W = 400, H = 300, G = 6;
    const double s = 150.0 / G, hoehe = H / 3.0 / 1.001;
    for (double alpha : {30.0, 45.0, 60.0, 90.0, 135.0, 225.0, 315.0}) {
        const double c = std::cos(Grad(alpha)), sn = std::sin(Grad(alpha));
        // The two peaks at ±2s(cos α, −sin α); the back one has the smaller qy.
        double qx = 2 * s * c, qy = -2 * s * sn;
        if (qy > 0) {
            qx = -qx;
            qy = -qy;
        }
        plat::Bitmap b(W, H);
        const TFlaechenblick blick{alpha, 30};
        Zeichne3D(b, {2, 1, 1, G, "a0"}, Puffer(), blick);
        const auto [x, y] = Gipfel(b, blick);
        EXPECT_NEAR(x, W / 2 + qx - qy / 2, 6) << alpha;
        EXPECT_NEAR(y, H / 2 + qy / 2 - hoehe, 4) << alpha;
    }
}

// Tilting: the plane's front edge lies (H − cy)·sin ε below the centre and, like the
// heights, its slant to the left shrinks with cos ε / cos 30°; over it the front
// profile of 1s rises, where it is 1 a0 from the nucleus, by
// (H/3)·(cos ε / cos 30°)·e^(−2)/1.001 (|ψ|² ∝ e^(−2r), its maximum D/1.001 at r = 0).
TEST(Flaechenblick, TiltFollowsTheElevation)
{
    const int W = 400, H = 300, cy = H / 2;
    for (double neigung : {5.0, 15.0, 30.0, 45.0, 60.0, 85.0}) {
        const double e = Grad(neigung);
        plat::Bitmap b(W, H);
        const TFlaechenblick blick{20, neigung};
        // Groesse 10: the front edge is 15 a0 from the nucleus, its profile flat.
        Zeichne3D(b, {1, 0, 0, 10, "a0"}, Puffer(), blick);
        EXPECT_NEAR(UntersteZeile(b, blick), cy + (H - cy) * std::sin(e) - 1, 1.5) << neigung;
        // Groesse 1: the front row is 1 a0 in front of the nucleus, its middle drawn in
        // the column (H − cy)·(cos ε / cos 30°)/2 left of the centre.
        Zeichne3D(b, {1, 0, 0, 1, "a0"}, Puffer(), blick);
        const double flach = std::cos(e) / std::cos(Grad(30));
        const int x = int(std::lround(W / 2 - (H - cy) * flach / 2));
        int unten = -1;
        for (int y = H - 1; y >= 0 && unten < 0; --y)
            if (Schwarz(b, x, y))
                unten = y;
        const double hoehe = H / 3.0 * flach * std::exp(-2.0) / 1.001;
        EXPECT_NEAR(unten, cy + (H - cy) * std::sin(e) - hoehe, 2) << neigung;
    }
}

// Hidden lines: a slow rendering that decides each point's visibility by comparing
// it with the points of every nearer row in its column (a depth test, no running
// horizon), joining each visible point to the point before it with the canvas's
// line, draws the same pixels as the picture.
TEST(Flaechenblick, HiddenLinesAsABruteForceDepthTest)
{
    struct Fall {
        int N, L, M, G;
        TFlaechenblick blick;
        bool eben; // the picture of any plane (real orbitals), else the default unit
    };
    const Fall faelle[] = {
        {2, 1, 1, 8, {30, 30}, false},  {3, 2, 0, 21, {75, 50}, false}, {4, 3, 3, 36, {160, 15}, false},
        {1, 0, 0, 4, {0, 80}, false},   {2, 1, 1, 10, {20, 30}, true},  {3, 2, -2, 21, {250, 65}, true},
        {4, 3, -2, 36, {110, 8}, true}, {3, 1, 0, 12, {0, 30}, false},
    };
    const TAnsicht xy{TBasis::Reell, TEbene::XY, 0, false};
    for (const Fall& f : faelle) {
        const TBildParameter p{f.N, f.L, f.M, f.G, "a0"};
        const int W = 150, H = 110;
        plat::Bitmap bild(W, H), probe(W, H);
        if (f.eben) {
            Zeichne3DEbene(bild, p, xy, nullptr, f.blick);
            Zeichne3DEbene(probe, {0, 0, 0, f.G, "a0"}, xy, nullptr, f.blick);
        } else {
            Zeichne3D(bild, p, Puffer(), f.blick);
            Zeichne3D(probe, {0, 0, 0, f.G, "a0"}, Puffer(), f.blick);
        }
        const TFlaechenGeometrie g = FlaechenGeometrie(bild, p, f.blick);
        const std::vector<TFlaechenZeile> zeilen = FlaechenZeilen(g);
        const double h = H / D3Normierung(p) / 3 * g.Blick.Hoehe;
        // Screen point of every plane point of every row (y = INT_MAX: no density).
        const int punkte = g.Wp - 9;
        std::vector<int> ys(zeilen.size() * std::size_t(punkte), std::numeric_limits<int>::max());
        for (std::size_t z = 0; z < zeilen.size(); ++z)
            for (int k = 0; k < punkte; ++k) {
                const double dx = 5 + k - g.cx, dy = zeilen[z].j - g.cy;
                // The plane point under this one, turned back by the azimuth.
                const double wx = dx * g.Blick.Cos - dy * g.Blick.Sin,
                             wy = dx * g.Blick.Sin + dy * g.Blick.Cos;
                double v = 0;
                if (f.eben)
                    v = Betragsquadrat(
                        Wellenwert(p.N, p.L, p.M, xy.Basis, PunktDerEbene(xy.Ebene, 0, wx / g.s, wy / g.s)));
                else
                    v = RadialQuadrat(dx * dx + dy * dy, g.s, p.N, p.L) *
                        (g.Blick.Gedreht ? WinkelQuadrat(wx, wy, p.L, p.M) : WinkelQuadrat(dx, dy, p.L, p.M));
                if (v != 0.0 && std::isfinite(v))
                    ys[z * std::size_t(punkte) + std::size_t(k)] = int(std::trunc(zeilen[z].basis - v * h));
            }
        auto& c = probe.Canvas();
        c.pen = plat::Pen{};
        c.pen.color = plat::clBlack;
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            c.MoveTo(zeilen[z].versatz, zeilen[z].basis - 1);
            for (int k = 0; k < punkte; ++k) {
                const int y = ys[z * std::size_t(punkte) + std::size_t(k)];
                if (y == std::numeric_limits<int>::max())
                    continue;
                const int x = 5 + k + zeilen[z].versatz;
                bool sichtbar = y < H;
                for (std::size_t n = 0; n < z && sichtbar; ++n) {
                    const int kn = x - 5 - zeilen[n].versatz;
                    if (kn >= 0 && kn < punkte && ys[n * std::size_t(punkte) + std::size_t(kn)] <= y)
                        sichtbar = false;
                }
                if (sichtbar)
                    c.LineTo(x, y);
                else
                    c.MoveTo(x, y);
            }
        }
        EXPECT_EQ(ErsterUnterschied(bild, probe), -1) << f.N << f.L << f.M << " " << f.blick.Azimut << "/"
                                                      << f.blick.Neigung << (f.eben ? " eben" : "");
    }
}

// Turned surfaces for people to look at: build/gallery/orbitview-surface-turned-*.png.
TEST(Flaechenblick, GalleryOfTurnedSurfaces)
{
    struct Fall {
        const char* name;
        int N, L, M, G;
        TFlaechenblick blick;
        bool reell;
    };
    const Fall faelle[] = {
        {"1s", 1, 0, 0, 3, {30, 45}, false},           {"2px", 2, 1, 1, 10, {45, 40}, false},
        {"3dz2", 3, 2, 0, 21, {35, 20}, false},        {"4f3", 4, 3, 3, 36, {60, 30}, false},
        {"n20l10m5", 20, 10, 5, 400, {24, 44}, false}, {"3dxy-xy", 3, 2, -2, 21, {30, 60}, true},
    };
    std::filesystem::create_directories(GALLERY_DIR);
    for (const Fall& f : faelle) {
        plat::Bitmap b(530, 600);
        const TBildParameter p{f.N, f.L, f.M, f.G, "a0"};
        const TAnsicht xy{TBasis::Reell, TEbene::XY, 0, true};
        if (f.reell)
            Zeichne3DEbene(b, p, xy, nullptr, f.blick);
        else
            Zeichne3D(b, p, Puffer(), f.blick);
        int linien = 0; // black, or red and blue with the sign
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                const std::uint32_t c = b.ScanLine(y)[x];
                linien += f.reell ? c == LiniePositiv.Rgb32() || c == LinieNegativ.Rgb32()
                                  : c == plat::clBlack.Rgb32();
            }
        EXPECT_GT(linien, 1000) << f.name;
        EXPECT_TRUE(b.SavePng(std::string(GALLERY_DIR) + "/orbitview-surface-turned-" + f.name + ".png"))
            << f.name;
    }
}

// The pointer's mapping follows the turned picture: under every drawn profile pixel (or
// at most two pixels below it, a pixel to the side: heights are truncated and rows
// placed on whole pixels) the probe finds the surface, in the view it was drawn in;
// well above the highest profile of a column it finds none. A plane point put on the
// screen and picked there again is itself where the surface is not seen edge-on.
TEST(Flaechenblick, ProbeFindsTheTurnedSurfaceWhereItIsDrawn)
{
    struct Fall {
        TBildParameter p;
        TFlaechenblick blick;
        bool reell;
    };
    const Fall faelle[] = {
        {{2, 1, 1, 10, "a0"}, {35, 30}, false}, {{3, 2, 0, 20, "a0"}, {120, 55}, false},
        {{1, 0, 0, 3, "a0"}, {0, 15}, false},   {{4, 3, 3, 36, "a0"}, {250, 40}, false},
        {{3, 2, -2, 21, "a0"}, {60, 45}, true}, {{2, 1, 1, 10, "a0"}, {90, 30}, true},
    };
    const TAnsicht xy{TBasis::Reell, TEbene::XY, 0, false};
    for (const Fall& f : faelle) {
        const TAnsicht a = f.reell ? xy : TAnsicht{};
        plat::Bitmap bild(320, 240);
        if (f.reell)
            Zeichne3DEbene(bild, f.p, a, nullptr, f.blick);
        else
            Zeichne3D(bild, f.p, Puffer(), f.blick);
        const std::vector<char> flaeche = Flaeche(bild, f.blick, f.reell ? &a : nullptr);
        const TFlaechenMasse g = FlaechenMasse(320, 240, f.p, f.blick);
        int profil = 0, himmel = 0, fehlt = 0;
        for (int x = 0; x < g.W; ++x) {
            int oben = -1;
            for (int y = 0; y < g.H; ++y) {
                if (!flaeche[std::size_t(y * g.W + x)])
                    continue;
                if (oben < 0)
                    oben = y;
                bool getroffen = false;
                for (int dx = -1; dx <= 1 && !getroffen; ++dx)
                    for (int dy = 0; dy <= 2 && !getroffen; ++dy)
                        getroffen = BildZuFlaeche(g, f.p, a, x + dx, y + dy).has_value();
                fehlt += !getroffen;
                ++profil;
            }
            if (oben > 20 && !BildZuFlaeche(g, f.p, a, x, oben - 12))
                ++himmel;
        }
        EXPECT_EQ(fehlt, 0) << f.p.N << f.p.L << f.p.M << " " << f.blick.Azimut << "/" << f.blick.Neigung;
        EXPECT_GT(profil, 500) << f.p.N << f.p.L << f.p.M << " " << f.blick.Azimut;
        EXPECT_GT(himmel, 50) << f.p.N << f.p.L << f.p.M << " " << f.blick.Azimut;
        // A visible point projected and picked back lies under the same pixel.
        int zurueck = 0;
        for (double u = -0.8; u <= 0.8; u += 0.4)
            for (double v = -0.8; v <= 0.8; v += 0.4) {
                const TEbenenpunkt e{u * f.p.Groesse, v * f.p.Groesse * 0.7};
                const TFlaechenBildpunkt b = FlaecheZuBild(g, f.p, a, e);
                if (!b.ImBild || !b.Sichtbar)
                    continue;
                const auto q = BildZuFlaeche(g, f.p, a, b.x, b.y);
                ASSERT_TRUE(q) << u << "," << v;
                const TFlaechenBildpunkt c = FlaecheZuBild(g, f.p, a, *q);
                EXPECT_NEAR(c.x, b.x, 1e-6) << u << "," << v;
                EXPECT_NEAR(c.y, b.y, 1.01) << u << "," << v;
                ++zurueck;
            }
        EXPECT_GT(zurueck, 5) << f.p.N << f.p.L << f.p.M << " " << f.blick.Azimut;
    }
}

// The default view keeps the program's rows: baseline (cy + j) div 2, a profile every
// second baseline pixel from the front (the first one 3 pixels above the start), the
// row's point i at column i + cy − (j div 2) − (cy div 2); also for odd centres.
TEST(Flaechenblick, DefaultViewKeepsTheProgramsRows)
{
    for (auto [w, h] : {std::pair{400, 300}, std::pair{401, 301}, std::pair{182, 120}, std::pair{33, 7},
                        std::pair{1500, 1003}}) {
        plat::Bitmap b(w, h);
        const TFlaechenGeometrie g = FlaechenGeometrie(b, {2, 1, 0, 10, "a0"}, {});
        const int cy = h / 2;
        std::vector<TFlaechenZeile> erwartet;
        int last = ((cy + h) / 2) + 3;
        for (int j = h; j >= 0; --j) {
            const int basis = (cy + j) / 2;
            if (basis + 1 >= last)
                continue;
            last = basis;
            erwartet.push_back({j, basis, cy - (j / 2) - (cy / 2)});
        }
        const std::vector<TFlaechenZeile> zeilen = FlaechenZeilen(g);
        ASSERT_EQ(zeilen.size(), erwartet.size()) << w << "x" << h;
        for (std::size_t z = 0; z < zeilen.size(); ++z) {
            EXPECT_EQ(zeilen[z].j, erwartet[z].j) << w << "x" << h << " " << z;
            EXPECT_EQ(zeilen[z].basis, erwartet[z].basis) << w << "x" << h << " " << z;
            EXPECT_EQ(zeilen[z].versatz, erwartet[z].versatz) << w << "x" << h << " " << z;
        }
        EXPECT_EQ(g.Wp, std::min(w, 1400));
    }
}
