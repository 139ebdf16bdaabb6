#include "platform/Canvas.h"

#include <gtest/gtest.h>

namespace {

using plat::Bitmap;
using plat::Color;

constexpr Color kRot{255, 0, 0};
constexpr Color kBlau{0, 0, 255};

bool IstWeiss(const Bitmap& b, int x, int y) { return const_cast<Bitmap&>(b).Canvas().Pixel(x, y) == plat::clWhite; }

TEST(Canvas, RechteckRandUndFuellungMitExklusivemRechtemUnteremRand)
{
    Bitmap b(20, 20);
    auto& c = b.Canvas();
    c.pen.color = kRot;
    c.brush.color = kBlau;
    c.Rectangle(2, 3, 8, 10);
    EXPECT_EQ(c.Pixel(2, 3), kRot);   // top-left corner
    EXPECT_EQ(c.Pixel(7, 9), kRot);   // bottom-right corner is r-1, b-1
    EXPECT_EQ(c.Pixel(7, 5), kRot);
    EXPECT_TRUE(IstWeiss(b, 8, 5));
    EXPECT_TRUE(IstWeiss(b, 5, 10));
    EXPECT_TRUE(IstWeiss(b, 1, 3));
    EXPECT_EQ(c.Pixel(3, 4), kBlau);  // inside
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
                minX = std::min(minX, x); maxX = std::max(maxX, x);
                minY = std::min(minY, y); maxY = std::max(maxY, y);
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
    EXPECT_EQ(c.Pixel(70, 12), kBlau);   // upper right quadrant filled
    EXPECT_TRUE(IstWeiss(b, 30, 12));    // upper left empty
    EXPECT_TRUE(IstWeiss(b, 70, 28));    // lower right empty
    // The ray through a point at 45° on the box diagonal reaches the box corner
    // direction; with the radii scaled, (100,0) lies at 45°: an eighth.
    Bitmap e(100, 40);
    auto& d = e.Canvas();
    d.brush.color = kBlau;
    d.pen.color = kBlau;
    d.Pie(0, 0, 100, 40, 100, 20, 100, 0);
    EXPECT_EQ(d.Pixel(85, 16), kBlau);   // just above the horizontal ray
    EXPECT_TRUE(IstWeiss(e, 55, 5));     // well above the 45° ray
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
                minX = std::min(minX, x); minY = std::min(minY, y); maxY = std::max(maxY, y);
            }
    EXPECT_GE(minX, 30);
    EXPECT_LE(minX, 33);
    EXPECT_GE(minY, 10);
    EXPECT_LE(minY, 16);      // cap height sits a few pixels below the top
    EXPECT_LT(maxY, 10 + c.TextHeight("Hg"));
    EXPECT_GT(c.TextWidth("Hg"), 15);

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
