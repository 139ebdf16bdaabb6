// The aimed particle's path over the scene: from the source's slot to the screen at
// the deflection the path has, and around its nucleus at the deepest zoom.
#include "foilscatter/Zielbahn.h"
#include "foilscatter/Zielschuss.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

const TElement& Gold = Elementtabelle[0];

int Zielpixel(const plat::Bitmap& b, int x0, int y0, int r)
{
    int n = 0;
    for (int y = y0 - r; y <= y0 + r; ++y)
        for (int x = x0 - r; x <= x0 + r; ++x)
            if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height())
                n += plat::Color::FromRgb32(b.ScanLine(y)[x]) == Zielfarbe;
    return n;
}

struct Szene {
    Szene()
        : Gitter(ErzeugeGitter(Gold, 20, 40, 11)), Bild(672, 672),
          Ausgabe(StandardAusgabe(*Gitter, Gold), *Gitter, nullptr, Bild)
    {
    }
    std::unique_ptr<TAtomgitter> Gitter;
    plat::Bitmap Bild;
    TAusgabe Ausgabe;
};

TEST(Zielbahn, VomSpaltZumSchirm)
{
    // Whole apparatus (0.26 m on 672 pixels, origin at pixel 336): the path leaves
    // the slot at x = -0.05 m (pixel 207) and, deflected by theta up the screen,
    // meets the screen's inner edge (0.1 m) at 336 + 258.5 (cos theta, -sin theta).
    Szene s;
    const Extended d = Minimalabstand(79, 4);
    const TPunkt K = Zielkern(*s.Gitter);
    const TZielschuss z = Zielschuss(Gold, 4, 0.5L * d, K, s.Gitter->Gitterbereich());
    s.Ausgabe.Zeichne(false, true);
    EXPECT_EQ(Zielpixel(s.Bild, 336, 336, 300), 0);
    ZeichneZielbahn(s.Ausgabe, z.Bahn);
    const double t = static_cast<double>(z.Ablenkwinkel) * 3.141592653589793 / 180;
    EXPECT_GT(Zielpixel(s.Bild, 230, 336, 1), 0); // on the way from the slot to the foil
    EXPECT_GT(Zielpixel(s.Bild, 336 + static_cast<int>(std::lround(255 * std::cos(t))),
                        336 - static_cast<int>(std::lround(255 * std::sin(t))), 2),
              0);
    // Nothing below the beam's line, and nothing past the foil on the undeflected way.
    EXPECT_EQ(Zielpixel(s.Bild, 336 + static_cast<int>(std::lround(255 * std::cos(t))),
                        336 + static_cast<int>(std::lround(255 * std::sin(t))), 4),
              0);
    EXPECT_EQ(Zielpixel(s.Bild, 500, 336, 4), 0);
}

TEST(Zielbahn, UmDenKernBeiStaerksterVergroesserung)
{
    // Zoomed in to 20 nuclear radii about the nucleus: the path passes it at its
    // closest approach, r_min / Massstab pixels from the nucleus's pixel, and no nearer.
    Szene s;
    const Extended d = Minimalabstand(79, 4);
    const TPunkt K = Zielkern(*s.Gitter);
    const TZielschuss z = Zielschuss(Gold, 4, 0.5L * d, K, s.Gitter->Gitterbereich());
    while (s.Ausgabe.Massstab() > s.Ausgabe.MassstabMin())
        s.Ausgabe.Hineinzoomen();
    s.Ausgabe.Zentriere(K);
    s.Ausgabe.Zeichne(false, true);
    ZeichneZielbahn(s.Ausgabe, z.Bahn);
    const TPixel k = s.Ausgabe.PunktZuPixel(K);
    double naechster = 1e9;
    int n = 0;
    for (int y = 0; y < 672; ++y)
        for (int x = 0; x < 672; ++x)
            if (plat::Color::FromRgb32(s.Bild.ScanLine(y)[x]) == Zielfarbe) {
                ++n;
                naechster = std::min(naechster, std::hypot(double(x - k.x), double(y - k.y)));
            }
    EXPECT_GT(n, 500);
    EXPECT_NEAR(naechster, static_cast<double>(z.Naechster / s.Ausgabe.Massstab()), 2.0);
    std::filesystem::create_directories(GALLERY_DIR);
    EXPECT_TRUE(s.Bild.SavePng(std::string(GALLERY_DIR) + "/foilscatter-scene-aimed-nucleus.png"));
}

} // namespace
