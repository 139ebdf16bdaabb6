// A frame of the flight: the scene's picture stays as drawn, the particles, the flashes
// and the glowing ring come on top of a copy.
#include "foilscatter/Flugbild.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace {

const TElement& Gold = Elementtabelle[0];

plat::Color Farbe(const plat::Bitmap& b, long long x, long long y)
{
    return plat::Color::FromRgb32(b.ScanLine(static_cast<int>(y))[x]);
}

struct Flugszene {
    Flugszene()
        : Gitter(ErzeugeGitter(Gold, 20, 40, 11)), Schar([this] {
              TScharOptionen o;
              o.Saat = 1;
              return ErzeugeStandardschar(*Gitter, 2000, 1, false, o);
          }()),
          Bild(672, 672), Ausgabe(StandardAusgabe(*Gitter, Gold), *Gitter, Schar.get(), Bild),
          Flug(*Schar, Flugraum(Ausgabe), Flugauswahl(Schar->Anzahl(), 2000))
    {
    }
    std::unique_ptr<TAtomgitter> Gitter;
    std::unique_ptr<TAlphateilchenSchar> Schar;
    plat::Bitmap Bild;
    TAusgabe Ausgabe;
    TFlug Flug;
};

TEST(Flugbild, Anteiltext)
{
    struct Fall {
        double prozent;
        const char* text;
    };
    for (const Fall f :
         {Fall{12.5, "12,5 %"}, Fall{100.0, "100,0 %"}, Fall{0.0, "0,0 %"}, Fall{0.04, "<0,1 %"},
          Fall{0.06, "0,1 %"}, Fall{99.96, "100,0 %"}, Fall{3.14159, "3,1 %"}})
        EXPECT_EQ(Anteiltext(f.prozent), f.text) << f.prozent;
}

TEST(Flugbild, TeilchenUeberDerKopieDerSzene)
{
    // In a view inside the lattice (no ring), a frame is the scene's picture with a
    // disc of radius 2 in a light rim at every flying particle, and nothing else changed.
    Flugszene s;
    for (int i = 0; i < 90; ++i)
        s.Ausgabe.Hineinzoomen();
    for (const bool bahnen : {true, false}) {
        s.Ausgabe.Zeichne(bahnen, true);
        const plat::Bitmap vorher = s.Bild;
        s.Flug.Zuruecksetzen();
        ASSERT_TRUE(s.Flug.UeberspringeLeere(s.Ausgabe.Sichtbereich()));
        s.Flug.SetzeZeit(s.Flug.Zeit() + s.Flug.Rate(s.Ausgabe.Massstab()) * 1.0); // a second on
        TFlugbild f;
        plat::Bitmap bild;
        f.Zeichne(s.Ausgabe, s.Flug, bild);
        std::vector<std::vector<bool>> nahe(672, std::vector<bool>(672, false));
        int drinnen = 0;
        for (int i = 0; i < s.Flug.Anzahl(); ++i) {
            const TPixel p = s.Ausgabe.PunktZuPixel(s.Flug.Ort(i));
            if (s.Flug.Phase(i) == TFlugphase::Gelandet || p.x < 0 || p.y < 0 || p.x >= 672 || p.y >= 672)
                continue;
            ++drinnen;
            EXPECT_EQ(Farbe(bild, p.x, p.y), Teilchenfarbe);
            for (long long y = p.y - 3; y <= p.y + 3; ++y)
                for (long long x = p.x - 3; x <= p.x + 3; ++x)
                    if (x >= 0 && y >= 0 && x < 672 && y < 672)
                        nahe[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
        }
        EXPECT_GT(drinnen, 10);
        EXPECT_EQ(f.Sichtbar(), drinnen);
        int anders = 0;
        for (int y = 0; y < 672; ++y)
            for (int x = 0; x < 672; ++x) {
                EXPECT_EQ(s.Bild.ScanLine(y)[x], vorher.ScanLine(y)[x]); // the scene stays
                if (bild.ScanLine(y)[x] != vorher.ScanLine(y)[x]) {
                    ++anders;
                    EXPECT_TRUE(nahe[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                        << x << " " << y;
                }
            }
        EXPECT_GT(anders, drinnen);
    }
}

TEST(Flugbild, SchirmLeuchtetWoDieTeilchenLanden)
{
    // The whole apparatus at the end of the flight: the ring glows at 0 degrees, where
    // nearly every particle lands, and stays dark where none lands; the sector about
    // 0 degrees carries its share.
    Flugszene s;
    s.Ausgabe.Zeichne(false, true);
    s.Flug.SetzeZeit(s.Flug.Ende());
    TFlugbild f;
    plat::Bitmap bild;
    f.Zeichne(s.Ausgabe, s.Flug, bild);
    EXPECT_EQ(f.Sichtbar(), 0); // all landed
    const TPunkt C = s.Ausgabe.Schirm().Mittelpunkt;
    // Within the glowing inner part of the ring, beyond the flashes at its inner edge.
    const Extended r = s.Ausgabe.Schirm().Radius + 0.55L * 0.007L;
    auto ring = [&](double grad) {
        const double w = grad * std::acos(-1.0) / 180;
        const TPixel p = s.Ausgabe.PunktZuPixel(Punkt(C.x + r * std::cos(w), C.y - r * std::sin(w)));
        return Farbe(bild, p.x, p.y);
    };
    EXPECT_EQ(ring(0.25), Leuchtfarbe); // the most hit half degree at full brightness
    // Dark where no particle landed within a degree.
    std::vector<bool> getroffen(360, false);
    for (int i = 0; i < s.Flug.Anzahl(); ++i) {
        const TPunkt E = s.Flug.Schirmpunkt(i);
        double w = std::atan2(-static_cast<double>(E.y - C.y), static_cast<double>(E.x - C.x)) * 180 /
                   std::acos(-1.0);
        w = w < 0 ? w + 360 : w;
        for (int d = -1; d <= 1; ++d)
            getroffen[static_cast<std::size_t>((static_cast<int>(w) + d + 360) % 360)] = true;
    }
    int leer = 0;
    for (int g = 0; g < 360; ++g)
        if (!getroffen[static_cast<std::size_t>(g)]) {
            ++leer;
            EXPECT_EQ(ring(g + 0.5), (plat::Color{51, 51, 51})) << g;
        }
    EXPECT_GT(leer, 20);
    // The share's text about 0.88 R at 0 degrees: dark green pixels there.
    const TPixel t = s.Ausgabe.PunktZuPixel(Punkt(C.x + 0.088L, C.y));
    int gruen = 0;
    for (long long y = t.y - 8; y <= t.y + 8; ++y)
        for (long long x = t.x - 30; x <= t.x + 30; ++x)
            gruen += Farbe(bild, x, y) == Anteilfarbe;
    EXPECT_GT(gruen, 10);
    // Flashes: a moment after the first landings, a bright disc at the first one's point.
    s.Flug.SetzeZeit(s.Flug.Landungen()[0].Zeit);
    f.Zeichne(s.Ausgabe, s.Flug, bild);
    const TPixel b = s.Ausgabe.PunktZuPixel(s.Flug.Schirmpunkt(s.Flug.Landungen()[0].Teilchen));
    EXPECT_EQ(Farbe(bild, b.x, b.y), Blitzfarbe);
    // A paused frame keeps it; real time fades it, also at the end of the flight.
    f.Zeichne(s.Ausgabe, s.Flug, bild, 0.0);
    EXPECT_TRUE(f.Blitzt());
    EXPECT_EQ(Farbe(bild, b.x, b.y), Blitzfarbe);
    s.Flug.SetzeZeit(s.Flug.Ende());
    f.Zeichne(s.Ausgabe, s.Flug, bild, 0.0);
    EXPECT_TRUE(f.Blitzt());
    f.Zeichne(s.Ausgabe, s.Flug, bild, TFlugbild::Aufleuchtdauer);
    EXPECT_FALSE(f.Blitzt());
    int blitzpixel = 0;
    for (int y = 0; y < 672; ++y)
        for (int x = 0; x < 672; ++x)
            blitzpixel += Farbe(bild, x, y) == Blitzfarbe;
    EXPECT_EQ(blitzpixel, 0);
}

} // namespace
