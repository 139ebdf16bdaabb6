#pragma once
/// Model unit (foilscatter_draw): plain C++, no Qt header.
/// A frame of the flight over the scene as last drawn: the scene's picture is copied
/// (never redrawn), then the flying particles are drawn as small discs, each particle
/// that has just landed as a flash on the screen, and, while the apparatus is shown,
/// the hits so far glowing in the screen ring with the share of each sector in percent.

#include <cstdint>
#include <string>
#include <vector>

#include "foilscatter/Ausgabe.h"
#include "foilscatter/Flug.h"
#include "platform/Canvas.h"

inline constexpr plat::Color Teilchenfarbe{0, 0, 230};
/// The one-pixel rim around each flying particle.
inline constexpr plat::Color Teilchenrand{255, 255, 255};
inline constexpr plat::Color Blitzfarbe{255, 255, 170};
inline constexpr plat::Color Leuchtfarbe{90, 255, 90};
inline constexpr plat::Color Anteilfarbe{0, 90, 0};

/// Where the scene's beam flies: from the slot's back wall to the screen's inner edge.
inline TFlugraum Flugraum(const TAusgabe& Szene)
{
    return TFlugraum{Szene.Eintrittspunkt(TPunkt{}).x, Szene.Schirm()};
}

/// A share in percent as the hit map writes it: one decimal with a comma, "<0,1 %"
/// below 0.05 and above 0 ("12,5 %", "100,0 %", "0,0 %" for none).
std::string Anteiltext(double Prozent);

/// Sets the pixels of a filled disc of radius r (0: one pixel) about (x, y), clipped
/// to the bitmap.
void ZeichneScheibe(plat::Bitmap& Bild, long long x, long long y, int r, plat::Color Farbe);

/// Draws the frames of one flight; it keeps what the ring shows between frames.
class TFlugbild {
public:
    /// Seconds of real time a flash lasts.
    static constexpr double Aufleuchtdauer = 0.6;

    /// Ziel becomes a copy of the scene's bitmap with the flight at its time over it.
    /// Ziel keeps its storage from frame to frame. Sekunden: real time since the last
    /// frame, by which the flashes fade (0 while the flight is paused: they stand
    /// still with it; after the end they go on fading). A frame draws one flight: for
    /// another one use a new TFlugbild.
    void Zeichne(const TAusgabe& Szene, const TFlug& Flug, plat::Bitmap& Ziel, double Sekunden = 0);
    /// The same over whatever Ziel holds (the scene copied by the caller).
    void ZeichneUeber(const TAusgabe& Szene, const TFlug& Flug, plat::Bitmap& Ziel, double Sekunden = 0);
    /// Whether the last frame showed a flash.
    bool Blitzt() const { return !blitze_.empty(); }

    /// Particles drawn inside the picture by the last frame.
    int Sichtbar() const { return sichtbar_; }

    /// Bins of half a degree around the ring, counted from +x counter-clockwise.
    static constexpr int Ringfaecher = 720;

private:
    void Leuchten(const TAusgabe& Szene, const TFlug& Flug, plat::Bitmap& Ziel);
    void Altern(const TAusgabe& Szene, const TFlug& Flug, double Sekunden);
    struct Blitz {
        int Teilchen;
        double Alter; // s of real time
    };
    std::vector<Blitz> blitze_;
    std::size_t gesehen_ = 0; // landings the flashes have taken
    std::vector<std::uint8_t> maske_; // per pixel: 1 + the radius of the disc centred there
    std::vector<std::uint32_t> benutzt_; // the pixels set in maske_
    const TFlug* flug_ = nullptr;
    std::size_t gezaehlt_ = 0;
    std::vector<int> faecher_ = std::vector<int>(Ringfaecher, 0);
    int sichtbar_ = 0;
};
