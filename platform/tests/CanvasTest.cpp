#include "platform/Canvas.h"
#include "platform/RasterLine.h"
#include "platform/CanvasQt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using plat::Bitmap;
using plat::Color;

constexpr Color kRot{255, 0, 0};
constexpr Color kBlau{0, 0, 255};

bool IstWeiss(const Bitmap& b, int x, int y)
{
    return const_cast<Bitmap&>(b).Canvas().Pixel(x, y) == plat::clWhite;
}

TEST(Canvas, RechteckRandUndFuellungMitExklusivemRechtemUnteremRand)
{
    Bitmap b(20, 20);
    auto& c = b.Canvas();
    c.pen.color = kRot;
    c.brush.color = kBlau;
    c.Rectangle(2, 3, 8, 10);
    EXPECT_EQ(c.Pixel(2, 3), kRot); // top-left corner
    EXPECT_EQ(c.Pixel(7, 9), kRot); // bottom-right corner is r-1, b-1
    EXPECT_EQ(c.Pixel(7, 5), kRot);
    EXPECT_TRUE(IstWeiss(b, 8, 5));
    EXPECT_TRUE(IstWeiss(b, 5, 10));
    EXPECT_TRUE(IstWeiss(b, 1, 3));
    EXPECT_EQ(c.Pixel(3, 4), kBlau); // inside
    EXPECT_EQ(c.Pixel(6, 8), kBlau);

    // A box one pixel wide is a line.
    c.Rectangle(12, 2, 13, 6);
    for (int y = 2; y < 6; ++y)
        EXPECT_EQ(c.Pixel(12, y), kRot) << y;
    EXPECT_TRUE(IstWeiss(b, 12, 6));
    EXPECT_TRUE(IstWeiss(b, 13, 3));
}

TEST(Canvas, FillRectFuelltGenauDieBox)
{
    Bitmap b(10, 10);
    auto& c = b.Canvas();
    c.brush.color = kBlau;
    c.FillRect(2, 2, 5, 4);
    int gefuellt = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            gefuellt += c.Pixel(x, y) == kBlau;
    EXPECT_EQ(gefuellt, 3 * 2);
    EXPECT_EQ(c.Pixel(4, 3), kBlau);
}

TEST(Canvas, EllipseBleibtInDerBox)
{
    Bitmap b(30, 30);
    auto& c = b.Canvas();
    c.pen.color = kRot;
    c.brush.color = kBlau;
    c.Ellipse(5, 5, 25, 15);
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (!IstWeiss(b, x, y)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_EQ(minX, 5);
    EXPECT_EQ(maxX, 24);
    EXPECT_EQ(minY, 5);
    EXPECT_EQ(maxY, 14);
    EXPECT_EQ(c.Pixel(15, 10), kBlau);
}

TEST(Canvas, TortenstueckAufFlacherEllipse)
{
    // A quarter from the ray to the right (3 o'clock) counter-clockwise to the ray
    // upwards: on a flat ellipse the rays must be scaled by the radii.
    Bitmap b(100, 40);
    auto& c = b.Canvas();
    c.pen.color = kRot;
    c.brush.color = kBlau;
    c.Pie(0, 0, 100, 40, 100, 20, 50, 0);
    EXPECT_EQ(c.Pixel(70, 12), kBlau); // upper right quadrant filled
    EXPECT_TRUE(IstWeiss(b, 30, 12)); // upper left empty
    EXPECT_TRUE(IstWeiss(b, 70, 28)); // lower right empty
    // The ray through a point at 45° on the box diagonal reaches the box corner
    // direction; with the radii scaled, (100,0) lies at 45°: an eighth.
    Bitmap e(100, 40);
    auto& d = e.Canvas();
    d.brush.color = kBlau;
    d.pen.color = kBlau;
    d.Pie(0, 0, 100, 40, 100, 20, 100, 0);
    EXPECT_EQ(d.Pixel(85, 16), kBlau); // just above the horizontal ray
    EXPECT_TRUE(IstWeiss(e, 55, 5)); // well above the 45° ray
}

TEST(Canvas, LinieLaesstEndpunktAus)
{
    const plat::Point ziele[] = {{15, 5}, {5, 15}, {-5, 5}, {5, -5}, {14, 12}, {-3, -8}};
    for (const auto& z : ziele) {
        Bitmap b(40, 40);
        auto& c = b.Canvas();
        c.pen.color = kRot;
        c.MoveTo(15, 15);
        c.LineTo(15 + z.x, 15 + z.y);
        EXPECT_EQ(c.Pixel(15, 15), kRot) << z.x << "," << z.y;
        EXPECT_TRUE(IstWeiss(b, 15 + z.x, 15 + z.y)) << z.x << "," << z.y;
        EXPECT_EQ(c.PenPos(), (plat::Point{15 + z.x, 15 + z.y}));
    }
}

TEST(Canvas, NotXorZweimalGezeichnetStelltBildWiederHer)
{
    Bitmap b(60, 60);
    auto& c = b.Canvas();
    c.brush.color = Color{0, 153, 17};
    c.FillRect(0, 0, 30, 60);
    Bitmap vorher = b;
    c.pen.mode = plat::PenMode::NotXor;
    c.pen.style = plat::PenStyle::DashDot;
    for (int i = 0; i < 2; ++i)
        c.Polyline({{2, 3}, {50, 40}, {10, 55}, {2, 3}});
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(c.Pixel(x, y), vorher.Canvas().Pixel(x, y)) << x << "," << y;
    // Once drawn, the line is visible: white inverts to black.
    c.pen.style = plat::PenStyle::Solid;
    c.Polyline({{40, 10}, {55, 10}});
    EXPECT_EQ(c.Pixel(45, 10), plat::clBlack);
    // A black pen in not-xor mode inverts what lies below.
    c.Polyline({{5, 20}, {20, 20}});
    EXPECT_EQ(c.Pixel(10, 20), (Color{255, 102, 238}));
}

TEST(Canvas, TextSitztMitLinkerObererEckeAufDemPunkt)
{
    Bitmap b(200, 60);
    auto& c = b.Canvas();
    c.font.face = "Tahoma";
    c.font.pixelSize = 20;
    c.font.bold = true;
    c.brush.style = plat::BrushStyle::Clear;
    c.TextOut(30, 10, "Hg");
    int minX = 999, minY = 999, maxY = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (!IstWeiss(b, x, y)) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    EXPECT_GE(minX, 30);
    EXPECT_LE(minX, 33);
    EXPECT_GE(minY, 10);
    EXPECT_LE(minY, 16); // cap height sits a few pixels below the top
    EXPECT_LT(maxY, 10 + c.TextHeight("Hg"));
    EXPECT_GT(c.TextWidth("Hg"), 15);
    // The baseline lies TextAscent below the top: a letter without descender ends on it.
    Bitmap h(60, 60);
    h.Canvas().font = c.font;
    h.Canvas().brush.style = plat::BrushStyle::Clear;
    h.Canvas().TextOut(5, 10, "H");
    int unten = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (!IstWeiss(h, x, y))
                unten = std::max(unten, y);
    EXPECT_EQ(unten, 10 + h.Canvas().TextAscent() - 1);
    EXPECT_LT(c.TextAscent(), c.TextHeight("Hg"));

    // An opaque brush fills the text box first.
    c.brush.style = plat::BrushStyle::Solid;
    c.brush.color = kBlau;
    c.TextOut(100, 30, "i");
    EXPECT_EQ(c.Pixel(100, 30), kBlau);
}

TEST(Canvas, DrawUndStretchDrawKopierenBloecke)
{
    Bitmap quelle(2, 2);
    quelle.Canvas().SetPixel(0, 0, kRot);
    quelle.Canvas().SetPixel(1, 1, kBlau);
    Bitmap ziel(10, 10);
    ziel.Canvas().Draw(3, 4, quelle);
    EXPECT_EQ(ziel.Canvas().Pixel(3, 4), kRot);
    EXPECT_EQ(ziel.Canvas().Pixel(4, 5), kBlau);
    ziel.Canvas().StretchDraw(0, 0, 4, 4, quelle);
    EXPECT_EQ(ziel.Canvas().Pixel(1, 1), kRot);
    EXPECT_EQ(ziel.Canvas().Pixel(3, 3), kBlau);
}

TEST(Canvas, SchriftartenWerdenErsetzt)
{
    EXPECT_EQ(plat::SubstituteFace("Tahoma"), "DejaVu Sans Condensed");
    EXPECT_EQ(plat::SubstituteFace("Verdana"), "DejaVu Sans");
    EXPECT_EQ(plat::SubstituteFace("Arial"), "Liberation Sans");
    EXPECT_EQ(plat::PointsToPixels(14), 19);
    EXPECT_EQ(plat::PointsToPixels(8), 11);
}

} // namespace

// --- the width-1 line against the plain Bresenham loop ---------------------------------

/// The line as drawn before it was clipped: every pixel from a to b (b left out) is
/// walked, those inside are set. Only widened to 64 bits so that long segments work.
struct ReferenceLines {
    int width, height;
    std::vector<std::uint32_t> pixels;

    static bool PatternOn(plat::PenStyle s, long long pos)
    {
        // On/off runs of the cosmetic styles, in pixels; a solid pen has none.
        static const std::vector<int> solid{}, dash{18, 6}, dot{3, 3}, dashDot{9, 6, 3, 6};
        const std::vector<int>& p = s == plat::PenStyle::Dash      ? dash
                                    : s == plat::PenStyle::Dot     ? dot
                                    : s == plat::PenStyle::DashDot ? dashDot
                                                                   : solid;
        if (p.empty())
            return true;
        int total = 0;
        for (int v : p)
            total += v;
        long long rest = pos % total;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (rest < p[i])
                return i % 2 == 0;
            rest -= p[i];
        }
        return true;
    }

    void Line(plat::Point a, plat::Point b, long long& pos, const plat::Pen& pen)
    {
        const std::uint32_t rgb = pen.color.Rgb32();
        // The plain walker, one pixel at a time. Its loop repeats itself after a period;
        // whole periods beyond one edge of the bitmap are skipped, which keeps segments
        // of 10^9 pixels with a short period testable.
        plat::LineWalkerEinfach w(plat::LinePoint{a.x, a.y}, plat::LinePoint{b.x, b.y});
        const std::int64_t period = w.Period(), px = w.PeriodX(), py = w.PeriodY();
        auto beyondOneEdge = [&](std::int64_t x1, std::int64_t y1) {
            const std::int64_t x = w.X(), y = w.Y();
            return (x < 0 && x1 < 0) || (y < 0 && y1 < 0) || (x >= width && x1 >= width) ||
                   (y >= height && y1 >= height);
        };
        for (; !w.Done(); w.Step()) {
            for (std::int64_t n = std::int64_t(1) << 32; period > 0 && n >= 1; n /= 2) {
                while (beyondOneEdge(w.X() + n * px, w.Y() + n * py) &&
                       std::max(std::llabs(b.x - w.X()), std::llabs(b.y - w.Y())) >= n * period) {
                    w.SkipPeriods(n);
                    pos += n * period;
                }
            }
            if (w.Done())
                break;
            const std::int64_t x = w.X(), y = w.Y();
            if (PatternOn(pen.style, pos) && x >= 0 && y >= 0 && x < width && y < height) {
                std::uint32_t& px0 = pixels[static_cast<std::size_t>(y * width + x)];
                px0 = pen.mode == plat::PenMode::NotXor ? 0xFF000000u | (~(rgb ^ px0) & 0x00FFFFFFu) : rgb;
            }
            ++pos;
        }
    }

    void Polyline(const std::vector<plat::Point>& points, const plat::Pen& pen)
    {
        long long pos = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            Line(points[i - 1], points[i], pos, pen);
    }
};

/// A bitmap with a coloured background (so that not-xor shows) and its reference twin.
struct LineFixture {
    Bitmap bitmap;
    ReferenceLines reference;

    LineFixture(int w, int h) : bitmap(w, h), reference{w, h, {}}
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bitmap.ScanLine(y)[x] = 0xFF000000u | std::uint32_t(x * 37 + y * 11) * 2654435761u >> 8;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reference.pixels.push_back(bitmap.ScanLine(y)[x]);
    }

    void Draw(const std::vector<plat::Point>& points, const plat::Pen& pen)
    {
        auto& c = bitmap.Canvas();
        c.pen = pen;
        if (points.size() == 2) {
            c.MoveTo(points[0].x, points[0].y);
            c.LineTo(points[1].x, points[1].y);
        } else {
            c.Polyline(points);
        }
        reference.Polyline(points, pen);
    }

    /// Number of pixels that differ from the reference (0 when identical).
    int Differences() const
    {
        int n = 0;
        for (int y = 0; y < reference.height; ++y)
            for (int x = 0; x < reference.width; ++x)
                n += bitmap.ScanLine(y)[x] !=
                     reference.pixels[static_cast<std::size_t>(y * reference.width + x)];
        return n;
    }
};

std::string Describe(const std::vector<plat::Point>& pts, const plat::Pen& pen)
{
    std::string s =
        "style " + std::to_string(int(pen.style)) + " mode " + std::to_string(int(pen.mode)) + ":";
    for (const auto& p : pts)
        s += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return s;
}

const plat::PenStyle kStyles[] = {plat::PenStyle::Solid, plat::PenStyle::Dash, plat::PenStyle::Dot,
                                  plat::PenStyle::DashDot};

TEST(CanvasLinie, GleicheBildpunkteWieDieUngeschnitteneSchleife)
{
    // Edges, corners, single pixels and segments that only touch the bitmap, of a
    // 40 x 30 bitmap, in every direction.
    const std::vector<std::vector<plat::Point>> fixed = {
        {{0, 0}, {39, 0}},
        {{39, 0}, {0, 0}},
        {{0, 29}, {39, 29}},
        {{39, 29}, {39, 0}},
        {{0, 0}, {0, 29}},
        {{-5, 0}, {45, 0}},
        {{-5, -1}, {45, -1}},
        {{40, -3}, {40, 33}},
        {{-1, -1}, {40, 30}},
        {{40, 30}, {-1, -1}},
        {{-10, 39}, {39, -10}},
        {{5, 5}, {5, 5}},
        {{5, 5}, {6, 5}},
        {{5, 5}, {5, 4}},
        {{-100, 15}, {100, 16}},
        {{20, -100}, {21, 100}},
        {{-50, -50}, {-10, -60}},
        {{100, 100}, {200, 50}},
        {{39, 29}, {40, 30}},
        {{-1, 30}, {40, -1}},
        {{0, 0}, {39, 29}, {0, 29}, {39, 0}, {0, 0}}, // joints in not-xor are inverted once
    };
    for (const auto& pts : fixed) {
        for (plat::PenStyle style : kStyles) {
            for (plat::PenMode mode : {plat::PenMode::Copy, plat::PenMode::NotXor}) {
                LineFixture f(40, 30);
                const plat::Pen pen{Color{200, 30, 90}, 1, style, mode};
                f.Draw(pts, pen);
                EXPECT_EQ(f.Differences(), 0) << Describe(pts, pen);
            }
        }
    }
}

TEST(CanvasLinie, ZufaelligeStreckenInAllenOktanten)
{
    std::mt19937_64 rng(20261215);
    // Ranges: around the bitmap, far beyond it, and long thin segments crossing it.
    const int spans[] = {60, 1000, 30000, 300000};
    for (int span : spans) {
        std::uniform_int_distribution<int> coord(-span, span + 50);
        for (int i = 0; i < 100; ++i) {
            std::vector<plat::Point> pts;
            const int n = 2 + static_cast<int>(rng() % 3);
            for (int j = 0; j < n; ++j)
                pts.push_back({coord(rng), coord(rng)});
            const plat::Pen pen{Color{10, 200, 40}, 1, kStyles[rng() % 4],
                                rng() % 2 ? plat::PenMode::NotXor : plat::PenMode::Copy};
            LineFixture f(50, 35);
            f.Draw(pts, pen);
            ASSERT_EQ(f.Differences(), 0) << Describe(pts, pen);
        }
    }
}

TEST(CanvasLinie, RiesigeStreckenBis2Milliarden)
{
    // Segments of up to 4·10^9 pixels through or past the bitmap, in every direction:
    // a = p - t d, b = p + s d for a small direction d, so the reference can skip
    // whole periods outside the bitmap.
    std::mt19937_64 rng(4000000000ull);
    std::uniform_int_distribution<int> dir(-3000, 3000), near(-40, 100);
    for (int i = 0; i < 200; ++i) {
        const int u = dir(rng), v = dir(rng);
        if (u == 0 && v == 0)
            continue;
        const long long m = std::max(std::abs(u), std::abs(v));
        const long long t = 2000000000LL / m - static_cast<long long>(rng() % 3),
                        s = 2000000000LL / m - static_cast<long long>(rng() % 1000);
        const long long px = near(rng), py = near(rng);
        std::vector<plat::Point> pts{{int(px - t * u), int(py - t * v)}, {int(px + s * u), int(py + s * v)}};
        if (i % 3 == 0)
            std::swap(pts[0], pts[1]);
        if (i % 5 == 0) // on along the same line: the pattern continues across the joint
            pts.push_back({int(px + (s + 7) * u), int(py + (s + 7) * v)});
        const plat::Pen pen{Color{0, 0, 0}, 1, kStyles[i % 4],
                            i % 2 ? plat::PenMode::NotXor : plat::PenMode::Copy};
        LineFixture f(64, 48);
        f.Draw(pts, pen);
        ASSERT_EQ(f.Differences(), 0) << Describe(pts, pen);
    }
}

TEST(Canvas, SymbolSchriftZeigtGriechischeBuchstaben)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a", "α"},     {"J", "ϑ"},  {"y", "ψ"}, {"W", "Ω"}, {"abgd", "αβγδ"}, {"p r", "π ρ"},
        {"j", "ϕ"},     {"V", "ς"},  {"v", "ϖ"}, {"Q", "Θ"}, {"C", "Χ"},       {"x-1", "ξ−1"},
        {"2.5", "2.5"}, {"\"", "∀"}, {"$", "∃"}, {"ä", "ä"}, {"", ""},
    };
    for (const auto& [text, greek] : cases)
        EXPECT_EQ(plat::SymbolText(text), greek) << text;

    // Drawn and measured like the Greek letter in DejaVu Sans ("Verdana" stands in for it).
    for (const char* letter : {"a", "J", "y"}) {
        Bitmap symbol(40, 30), unicode(40, 30);
        symbol.Canvas().font = plat::Font{"Symbol", 20, false, false, plat::clBlack};
        unicode.Canvas().font = plat::Font{"Verdana", 20, false, false, plat::clBlack};
        symbol.Canvas().TextOut(5, 2, letter);
        unicode.Canvas().TextOut(5, 2, plat::SymbolText(letter));
        EXPECT_EQ(symbol.Canvas().TextWidth(letter), unicode.Canvas().TextWidth(plat::SymbolText(letter)))
            << letter;
        int dark = 0, differing = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                dark += symbol.ScanLine(y)[x] != 0xFFFFFFFFu;
                differing += symbol.ScanLine(y)[x] != unicode.ScanLine(y)[x];
            }
        EXPECT_GT(dark, 10) << letter;
        EXPECT_EQ(differing, 0) << letter;
    }
}

// --- device scale: a picture kept at the resolution of a scaled window ---------------

namespace geraet {

QImage Geraetebild(Bitmap& b) { return plat::QtImage(b); }
Color Geraetepunkt(Bitmap& b, int x, int y) { return Color::FromRgb32(plat::QtImage(b).pixel(x, y)); }

TEST(CanvasGeraeteskala, PunkteUndDuenneLinienFuellenBloecke)
{
    Bitmap b(10, 8);
    b.SetDeviceScale(2);
    EXPECT_EQ(b.Width(), 10);
    EXPECT_EQ(b.Height(), 8);
    EXPECT_EQ(Geraetebild(b).size(), QSize(20, 16));
    EXPECT_EQ(Geraetebild(b).devicePixelRatio(), 2.0);

    auto& c = b.Canvas();
    c.SetPixel(3, 4, kRot);
    // The block of (3,4) is device columns 6..7, rows 8..9; nothing around it.
    for (int y = 7; y <= 10; ++y)
        for (int x = 5; x <= 8; ++x)
            EXPECT_EQ(Geraetepunkt(b, x, y), (x >= 6 && x <= 7 && y >= 8 && y <= 9) ? kRot : plat::clWhite)
                << x << "," << y;
    EXPECT_EQ(c.Pixel(3, 4), kRot);
    EXPECT_EQ(c.Pixel(4, 4), plat::clWhite);

    // A one-pixel line from (0,0) to (5,0) leaves out its end: device columns 0..9.
    c.pen.color = kBlau;
    c.MoveTo(0, 0);
    c.LineTo(5, 0);
    for (int x = 0; x <= 11; ++x) {
        const Color soll = x < 10 ? kBlau : plat::clWhite;
        EXPECT_EQ(Geraetepunkt(b, x, 0), soll) << x;
        EXPECT_EQ(Geraetepunkt(b, x, 1), soll) << x;
        EXPECT_EQ(Geraetepunkt(b, x, 2), plat::clWhite) << x;
    }
}

TEST(CanvasGeraeteskala, GebrocheneSkalaKachelnOhneLueckeUndUeberlappung)
{
    // Scale 1.5 on 4 columns: 6 device columns; edges at round(1.5 i) = 0, 2, 3, 5, 6.
    Bitmap b(4, 1);
    b.SetDeviceScale(1.5);
    ASSERT_EQ(Geraetebild(b).size(), QSize(6, 2));
    const Color farben[4] = {kRot, kBlau, Color{0, 128, 0}, Color{10, 20, 30}};
    for (int x = 0; x < 4; ++x)
        b.Canvas().SetPixel(x, 0, farben[x]);
    const int spalte[6] = {0, 0, 1, 2, 2, 3};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(Geraetepunkt(b, x, 0), farben[spalte[x]]) << x;
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(b.Canvas().Pixel(x, 0), farben[x]) << x;
}

TEST(CanvasGeraeteskala, NotXorZweimalStelltWiederHer)
{
    Bitmap b(40, 30);
    b.SetDeviceScale(1.40625);
    auto& c = b.Canvas();
    c.brush.color = kBlau;
    c.Rectangle(5, 5, 25, 20);
    const QImage vorher = Geraetebild(b).copy();
    c.pen.mode = plat::PenMode::NotXor;
    for (int mal = 0; mal < 2; ++mal)
        c.Polyline({{0, 0}, {39, 17}, {3, 29}, {20, 1}});
    EXPECT_EQ(Geraetebild(b), vorher);
}

TEST(CanvasGeraeteskala, TextWirdInGeraeteaufloesungGezeichnet)
{
    // A picture drawn at scale 1 and enlarged would consist of uniform 2x2 blocks; text
    // drawn at device resolution does not.
    Bitmap b(60, 20);
    b.SetDeviceScale(2);
    b.Canvas().font = plat::Font{"Arial", 14, false, false, plat::clBlack};
    b.Canvas().TextOut(2, 2, "Ag");
    const QImage img = Geraetebild(b);
    int ungleich = 0, tinte = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb p = img.pixel(x, y);
            tinte += p != qRgb(255, 255, 255);
            ungleich += img.pixel(x + 1, y) != p || img.pixel(x, y + 1) != p || img.pixel(x + 1, y + 1) != p;
        }
    EXPECT_GT(tinte, 10);
    EXPECT_GT(ungleich, 10);
    // Measured in picture pixels, as at scale 1.
    Bitmap einfach(60, 20);
    einfach.Canvas().font = b.Canvas().font;
    EXPECT_EQ(b.Canvas().TextWidth("Ag"), einfach.Canvas().TextWidth("Ag"));
    EXPECT_EQ(b.Canvas().PenPos(), (plat::Point{2 + einfach.Canvas().TextWidth("Ag"), 2}));
}

TEST(CanvasGeraeteskala, KopieBehaeltSkalaUndBild)
{
    Bitmap b(10, 10);
    b.SetDeviceScale(2);
    b.Canvas().SetPixel(7, 2, kRot);
    const Bitmap kopie = b;
    Bitmap zugewiesen;
    zugewiesen = b;
    for (const Bitmap* k : std::initializer_list<const Bitmap*>{&kopie, &zugewiesen}) {
        EXPECT_EQ(k->DeviceScale(), 2.0);
        EXPECT_EQ(k->Width(), 10);
        EXPECT_EQ(const_cast<Bitmap*>(k)->Canvas().Pixel(7, 2), kRot);
        EXPECT_EQ(plat::QtImage(*k).size(), QSize(20, 20));
    }
}

} // namespace geraet
