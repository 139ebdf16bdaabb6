#include "foilscatter/Flugbild.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Numbers.h"

std::string Anteiltext(double Prozent)
{
    if (Prozent > 0 && Prozent < 0.05)
        return "<0,1 %";
    return plat::CommaDecimal(plat::FormatFixed(Prozent, 1)) + " %";
}

void ZeichneScheibe(plat::Bitmap& b, long long x, long long y, int r, plat::Color farbe)
{
    const int W = b.Width(), H = b.Height();
    if (x < -r || y < -r || x >= W + r || y >= H + r)
        return;
    const std::uint32_t c = farbe.Rgb32();
    const bool direkt = b.DeviceScale() == 1.0;
    for (int dy = -r; dy <= r; ++dy) {
        const long long py = y + dy;
        if (py < 0 || py >= H)
            continue;
        // Half-width of the row: the pixels whose centres lie within r + 0.5.
        const int hw = static_cast<int>(std::sqrt((r + 0.5) * (r + 0.5) - dy * dy));
        const long long x0 = std::max<long long>(x - hw, 0), x1 = std::min<long long>(x + hw, W - 1);
        if (x0 > x1)
            continue;
        if (direkt) {
            std::uint32_t* zeile = b.ScanLine(static_cast<int>(py));
            std::fill(zeile + x0, zeile + x1 + 1, c);
        } else {
            for (long long px = x0; px <= x1; ++px)
                b.Canvas().SetPixel(static_cast<int>(px), static_cast<int>(py), farbe);
        }
    }
}

void TFlugbild::Zeichne(const TAusgabe& Szene, const TFlug& Flug, plat::Bitmap& Ziel, double Sekunden)
{
    Ziel = Szene.Bild();
    ZeichneUeber(Szene, Flug, Ziel, Sekunden);
}

void TFlugbild::Altern(const TAusgabe& Szene, const TFlug& Flug, double Sekunden)
{
    const std::size_t gelandet = static_cast<std::size_t>(Flug.Gelandet());
    if (flug_ != &Flug || gelandet < gesehen_) {
        // Another flight, or back in time: the ring starts again.
        flug_ = &Flug;
        blitze_.clear();
        gesehen_ = 0;
        gezaehlt_ = 0;
        std::fill(faecher_.begin(), faecher_.end(), 0);
    }
    if (Sekunden > 0)
        for (Blitz& b : blitze_)
            b.Alter += Sekunden;
    // New landings flash as long ago as they landed, in the picture's time.
    const Extended rate = Flug.Rate(Szene.Massstab());
    for (; gesehen_ < gelandet; ++gesehen_) {
        const TFlug::Treffer& t = Flug.Landungen()[gesehen_];
        const double alter = rate > 0 ? static_cast<double>((Flug.Zeit() - t.Zeit) / rate) : Aufleuchtdauer;
        if (alter < Aufleuchtdauer)
            blitze_.push_back(Blitz{t.Teilchen, std::max(alter, 0.0)});
    }
    std::erase_if(blitze_, [](const Blitz& b) { return b.Alter >= Aufleuchtdauer; });
}

void TFlugbild::ZeichneUeber(const TAusgabe& Szene, const TFlug& Flug, plat::Bitmap& Ziel, double Sekunden)
{
    Altern(Szene, Flug, Sekunden);
    if (Szene.Massstab() > Szene.GrenzeApparatur())
        Leuchten(Szene, Flug, Ziel);

    // Flashes: a disc that shrinks while it fades into the ring.
    for (const Blitz& b : blitze_) {
        const int r =
            1 + static_cast<int>(std::lround(6 * (1 - std::clamp(b.Alter / Aufleuchtdauer, 0.0, 1.0))));
        const TPixel p = Szene.PunktZuPixel(Flug.Schirmpunkt(b.Teilchen));
        ZeichneScheibe(Ziel, p.x, p.y, r, Blitzfarbe);
    }

    int sichtbar = 0;
    const int W = Ziel.Width(), H = Ziel.Height();
    for (int i = 0; i < Flug.Anzahl(); ++i) {
        if (Flug.Phase(i) == TFlugphase::Gelandet)
            continue;
        const TPixel p = Szene.PunktZuPixel(Flug.Ort(i));
        if (p.x >= 0 && p.y >= 0 && p.x < W && p.y < H)
            ++sichtbar;
        ZeichneScheibe(Ziel, p.x, p.y, 2, Teilchenfarbe);
    }
    sichtbar_ = sichtbar;
}

void TFlugbild::Leuchten(const TAusgabe& Szene, const TFlug& Flug, plat::Bitmap& Ziel)
{
    // The hits so far, binned by their angle on the ring; counted on from the last
    // frame (Altern starts them again when the time went back).
    const TPunkt C = Szene.Schirm().Mittelpunkt;
    for (; gezaehlt_ < static_cast<std::size_t>(Flug.Gelandet()); ++gezaehlt_) {
        const TPunkt E = Flug.Schirmpunkt(Flug.Landungen()[gezaehlt_].Teilchen);
        double w = std::atan2(-static_cast<double>(E.y - C.y), static_cast<double>(E.x - C.x));
        if (w < 0)
            w += 2 * std::numbers::pi;
        const int f = static_cast<int>(w / (2 * std::numbers::pi) * Ringfaecher) % Ringfaecher;
        ++faecher_[static_cast<std::size_t>(f)];
    }
    if (gezaehlt_ == 0)
        return;

    // Each bin that was hit glows across the inner part of the ring, the brighter the
    // more hits it has (logarithmically: one hit is seen beside thousands).
    const int most = *std::max_element(faecher_.begin(), faecher_.end());
    const Extended R = Szene.Schirm().Radius, d = Szene.Einstellungen().Schirmdicke;
    const int schritte =
        std::max(2, static_cast<int>(std::lround(static_cast<double>(0.5L * d / Szene.Massstab()))));
    for (int f = 0; f < Ringfaecher; ++f) {
        const int n = faecher_[static_cast<std::size_t>(f)];
        if (n == 0)
            continue;
        const double s = 0.35 + 0.65 * std::log1p(n) / std::log1p(most);
        const plat::Color farbe{static_cast<std::uint8_t>(Leuchtfarbe.r * s),
                                static_cast<std::uint8_t>(Leuchtfarbe.g * s),
                                static_cast<std::uint8_t>(Leuchtfarbe.b * s)};
        const double w = (f + 0.5) * 2 * std::numbers::pi / Ringfaecher;
        for (int k = 0; k <= schritte; ++k) {
            const Extended r = R + 0.1L * d + 0.5L * d * k / schritte;
            const TPixel p = Szene.PunktZuPixel(Punkt(C.x + r * static_cast<Extended>(std::cos(w)),
                                                      C.y - r * static_cast<Extended>(std::sin(w))));
            ZeichneScheibe(Ziel, p.x, p.y, 0, farbe);
        }
    }

    // The share of each sector that has hits, inside the ring at its centre angle.
    const TTrefferkarte& karte = Flug.Karte();
    plat::Canvas& c = Ziel.Canvas();
    const plat::Font alt = c.font;
    const plat::Brush altPinsel = c.brush;
    c.font = plat::Font{"Tahoma", plat::PointsToPixels(8), true, false, Anteilfarbe};
    c.brush = plat::Brush{Szene.Einstellungen().FarbeHintergrund, plat::BrushStyle::Solid};
    for (int j = 0; j < karte.Sektoren(); ++j) {
        if (karte.Anzahl(j) == 0)
            continue;
        const double w = karte.Mitte(j) * std::numbers::pi / 180;
        const Extended r = 0.88L * R;
        const TPixel p = Szene.PunktZuPixel(Punkt(C.x + r * static_cast<Extended>(std::cos(w)),
                                                  C.y - r * static_cast<Extended>(std::sin(w))));
        const std::string text = Anteiltext(karte.Anteil(j));
        c.TextOut(static_cast<int>(p.x) - c.TextWidth(text) / 2,
                  static_cast<int>(p.y) - c.TextHeight(text) / 2, text);
    }
    c.font = alt;
    c.brush = altPinsel;
}
