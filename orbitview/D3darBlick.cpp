/*
 * Turns an azimuth and an elevation into a normalised view and into the factors the surface
 * projection multiplies by. A drag runs through Gezogen into Gedreht, and Gedreht, BlickZusatz and
 * BlickMasse each pass their view through Gesichert first, so angles out of range or not finite
 * may come in. No state is kept between calls.
 */
#include "orbitview/D3darBlick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbitview {

namespace {

double Bogen(double grad) { return grad * std::numbers::pi / 180.0; }

// The azimuth in [0, 360); −0, values that round up to 360 and values that are not
// finite become 0.
double Umlauf(double grad)
{
    if (!std::isfinite(grad))
        return 0.0;
    // fmod keeps the sign of the dividend: −390 gives −30, which the next step lifts to 330.
    double a = std::fmod(grad, 360.0);
    if (a < 0)
        a += 360.0;
    return a >= 360.0 || a == 0.0 ? 0.0 : a;
}

} // namespace

TFlaechenblick Gesichert(const TFlaechenblick& b)
{
    return {Umlauf(b.Azimut),
            std::isfinite(b.Neigung) ? std::clamp(b.Neigung, kNeigungMin, kNeigungMax) : kNeigungVorgabe};
}

TFlaechenblick Gedreht(const TFlaechenblick& eingabe, double dAzimut, double dNeigung)
{
    const TFlaechenblick b = Gesichert(eingabe);
    TFlaechenblick n = b;
    if (std::isfinite(dAzimut))
        n.Azimut = Umlauf(b.Azimut + dAzimut);
    if (std::isfinite(dNeigung))
        n.Neigung = std::clamp(b.Neigung + dNeigung, kNeigungMin, kNeigungMax);
    return n;
}

TFlaechenblick Gezogen(const TFlaechenblick& start, int dx, int dy, int breite, int hoehe)
{
    // A drag of 100 pixels in a picture 400 wide turns by 100 · 180 / 400 = 45°. The max avoids a
    // division by zero for an empty picture.
    const double a = double(dx) * kDrehungProBreite / std::max(1, breite);
    const double e = double(dy) * kNeigungProHoehe / std::max(1, hoehe);
    return Gedreht(start, a, e);
}

std::string BlickZusatz(const TFlaechenblick& eingabe)
{
    const TFlaechenblick b = Gesichert(eingabe);
    if (b.Vorgabe())
        return "";
    // 359.7° reads as 0°, not 360°.
    const long a = std::lround(b.Azimut) % 360, e = std::lround(b.Neigung);
    return " – Drehung " + std::to_string(a) + "°, Neigung " + std::to_string(e) + "°";
}

TBlickMasse BlickMasse(const TFlaechenblick& eingabe)
{
    const TFlaechenblick b = Gesichert(eingabe);
    TBlickMasse m;
    const double a = b.Azimut;
    m.Gedreht = a != 0.0;
    // Quarter turns exactly, so that turning by 90° only swaps and negates coordinates.
    if (a == 90.0)
        m.Cos = 0.0, m.Sin = 1.0;
    else if (a == 180.0)
        m.Cos = -1.0, m.Sin = 0.0;
    else if (a == 270.0)
        m.Cos = 0.0, m.Sin = -1.0;
    else if (a != 0.0)
        m.Cos = std::cos(Bogen(a)), m.Sin = std::sin(Bogen(a));
    const double e = b.Neigung;
    // The default elevation keeps the initial values of TBlickMasse, which stay exact where a
    // computed sine might not. At 60°, Tiefe is about 0.866, Hoehe 0.5 / 0.866 ≈ 0.577 and
    // Schraege 0.289.
    if (e != kNeigungVorgabe) {
        m.Tiefe = std::sin(Bogen(e));
        m.Hoehe = std::cos(Bogen(e)) / std::cos(Bogen(kNeigungVorgabe));
        m.Schraege = 0.5 * m.Hoehe;
    }
    return m;
}

} // namespace orbitview
