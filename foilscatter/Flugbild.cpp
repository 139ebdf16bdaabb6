#include "foilscatter/Flugbild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/Numbers.h"

std::string Anteiltext(double Prozent)
{
    if (Prozent > 0 && Prozent < 0.05)
        return "<0,1 %";
    return plat::CommaDecimal(plat::FormatFixed(Prozent, 1)) + " %";
}

namespace {

// Draws filled discs into one bitmap: straight into its rows at device scale 1 (the
// rows' address and spacing taken once), through the canvas otherwise.
class TScheiben {
public:
    explicit TScheiben(plat::Bitmap& b) : b_(b), W_(b.Width()), H_(b.Height())
    {
        if (b.DeviceScale() == 1.0 && H_ > 0) {
            zeilen_ = b.ScanLine(0);
            abstand_ = H_ > 1 ? b.ScanLine(1) - zeilen_ : 0;
        }
    }
    static constexpr int Groesster = 8;
    // The pixels whose centres lie within r + 0.5 of (x, y).
    void Male(long long x, long long y, int r, plat::Color farbe)
    {
        r = std::clamp(r, 0, Groesster);
        if (x < -r || y < -r || x >= W_ + r || y >= H_ + r)
            return;
        const std::uint32_t c = farbe.Rgb32();
        for (int dy = -r; dy <= r; ++dy) {
            const long long py = y + dy;
            if (py < 0 || py >= H_)
                continue;
            const int hw = Halbbreite(r, dy < 0 ? -dy : dy);
            const long long x0 = std::max<long long>(x - hw, 0), x1 = std::min<long long>(x + hw, W_ - 1);
            if (x0 > x1)
                continue;
            if (zeilen_) {
                std::uint32_t* zeile = zeilen_ + py * abstand_;
                std::fill(zeile + x0, zeile + x1 + 1, c);
            } else {
                for (long long px = x0; px <= x1; ++px)
                    b_.Canvas().SetPixel(static_cast<int>(px), static_cast<int>(py), farbe);
            }
        }
    }

private:
    static int Halbbreite(int r, int dy)
    {
        static const auto tafel = [] {
            std::array<std::array<int, Groesster + 1>, Groesster + 1> t{};
            for (int rr = 0; rr <= Groesster; ++rr)
                for (int d = 0; d <= rr; ++d)
                    t[static_cast<std::size_t>(rr)][static_cast<std::size_t>(d)] =
                        static_cast<int>(std::sqrt((rr + 0.5) * (rr + 0.5) - d * d));
            return t;
        }();
        return tafel[static_cast<std::size_t>(r)][static_cast<std::size_t>(dy)];
    }
    plat::Bitmap& b_;
    int W_, H_;
    std::uint32_t* zeilen_ = nullptr;
    std::ptrdiff_t abstand_ = 0;
};

} // namespace

void ZeichneScheibe(plat::Bitmap& b, long long x, long long y, int r, plat::Color farbe)
{
    TScheiben(b).Male(x, y, r, farbe);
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

    TScheiben scheiben(Ziel);
    const int W = Ziel.Width(), H = Ziel.Height();
    // Many particles share a pixel (a beam is far narrower than a pixel until deep in
    // the lattice): each disc is drawn once per centre, the largest of those there.
    maske_.assign(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
    benutzt_.clear();
    auto merke = [&](TPixel p, int r) {
        if (p.x < 0 || p.y < 0 || p.x >= W || p.y >= H) {
            scheiben.Male(p.x, p.y, r, Blitzfarbe); // outside, the disc may still reach in
            return;
        }
        const std::size_t k =
            static_cast<std::size_t>(p.y) * static_cast<std::size_t>(W) + static_cast<std::size_t>(p.x);
        if (maske_[k] == 0)
            benutzt_.push_back(static_cast<std::uint32_t>(k));
        maske_[k] = std::max<std::uint8_t>(maske_[k], static_cast<std::uint8_t>(r + 1));
    };
    auto male = [&](plat::Color farbe) {
        for (const std::uint32_t k : benutzt_) {
            scheiben.Male(k % static_cast<std::uint32_t>(W), k / static_cast<std::uint32_t>(W), maske_[k] - 1,
                          farbe);
            maske_[k] = 0;
        }
        benutzt_.clear();
    };

    // Flashes: a disc that shrinks while it fades into the ring.
    for (const Blitz& b : blitze_) {
        const int r =
            1 + static_cast<int>(std::lround(6 * (1 - std::clamp(b.Alter / Aufleuchtdauer, 0.0, 1.0))));
        merke(Szene.PunktZuPixel(Flug.Schirmpunkt(b.Teilchen)), r);
    }
    male(Blitzfarbe);

    // The particles' pixels with one multiplication each instead of the scene's
    // division: a disc may sit half a pixel from where the scene would round it.
    int sichtbar = 0;
    const TPunkt U = Szene.Ursprung();
    const double kehrwert = 1.0 / static_cast<double>(Szene.Massstab());
    auto pixel = [&](TPunkt P) {
        const double x = static_cast<double>(P.x - U.x) * kehrwert,
                     y = static_cast<double>(P.y - U.y) * kehrwert;
        // Far outside the picture every pixel is as good as another.
        constexpr double weit = 1e15;
        return TPixel{std::llround(std::clamp(x, -weit, weit)), std::llround(std::clamp(y, -weit, weit))};
    };
    for (int i = 0; i < Flug.Anzahl(); ++i) {
        if (Flug.Phase(i) == TFlugphase::Gelandet)
            continue;
        const TPixel p = pixel(Flug.Ort(i));
        if (p.x >= 0 && p.y >= 0 && p.x < W && p.y < H) {
            ++sichtbar;
            merke(p, 2);
        } else {
            scheiben.Male(p.x, p.y, 3, Teilchenrand);
            scheiben.Male(p.x, p.y, 2, Teilchenfarbe);
        }
    }
    // A light rim first, under every particle's disc, so that the particles stand out
    // on the dark bands of dense paths as well as on the light background.
    for (const std::uint32_t k : benutzt_)
        scheiben.Male(k % static_cast<std::uint32_t>(W), k / static_cast<std::uint32_t>(W), maske_[k], Teilchenrand);
    male(Teilchenfarbe);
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
    TScheiben scheiben(Ziel);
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
            scheiben.Male(p.x, p.y, 0, farbe);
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
