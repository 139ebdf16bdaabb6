#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// How the 3-D surface is seen: turned about its vertical axis (the |ψ|² axis through
/// the centre of the plane) and looked at from a height above the plane. The default
/// is the program's oblique view, in which the plane's depth is drawn at half scale:
/// an elevation of 30° (sin 30° = 1/2). Dragging and keys change the view; the picture
/// reads it (D3darBild). No Qt header.
///
/// Turning by Azimut degrees is counter-clockwise seen from above: the front edge of
/// the plane moves to the right. The picture then shows the plane point
/// p = (q.x cos α − q.y sin α, q.x sin α + q.y cos α) at the place where the default
/// view shows p = q (x to the right, y towards the viewer).

#include <string>

namespace orbitview {

inline constexpr double kNeigungVorgabe = 30.0;
inline constexpr double kNeigungMin = 5.0;
inline constexpr double kNeigungMax = 85.0;
/// Degrees per key press (Ctrl+arrows in the picture, the menu entries).
inline constexpr double kDrehSchritt = 5.0;
/// Degrees of turn for a drag across the whole picture width, of tilt across its height.
inline constexpr double kDrehungProBreite = 180.0;
inline constexpr double kNeigungProHoehe = 90.0;

struct TFlaechenblick {
    double Azimut = 0.0; ///< degrees in [0, 360)
    double Neigung = kNeigungVorgabe; ///< degrees above the plane, kNeigungMin..kNeigungMax
    bool operator==(const TFlaechenblick&) const = default;
    /// The program's oblique view.
    bool Vorgabe() const { return *this == TFlaechenblick{}; }
};

/// `b` as a view can be: the azimuth wrapped into [0, 360) (not finite: 0), the
/// elevation held to its range (not finite: the default).
TFlaechenblick Gesichert(const TFlaechenblick& b);

/// `b` turned by dAzimut and tilted by dNeigung degrees: the azimuth wrapped into
/// [0, 360), the elevation held to its range. A change that is not finite is ignored.
TFlaechenblick Gedreht(const TFlaechenblick& b, double dAzimut, double dNeigung);

/// The view while dragging: `start` (the view when the button went down) after the
/// pointer moved by (dx, dy) pixels in a picture of breite × hoehe pixels; to the right
/// turns counter-clockwise seen from above, down looks more from above.
TFlaechenblick Gezogen(const TFlaechenblick& start, int dx, int dy, int breite, int hoehe);

/// What the 3-D window's caption adds in a turned or tilted view, whole degrees:
/// " – Drehung 35°, Neigung 40°" ("" in the default view).
std::string BlickZusatz(const TFlaechenblick& b);

/// What the picture's projection takes from the view.
struct TBlickMasse {
    double Cos = 1.0, Sin = 0.0; ///< of the azimuth; exact at multiples of 90°
    /// Screen pixels down per plane pixel in depth: sin ε (1/2 exactly by default).
    double Tiefe = 0.5;
    /// Height scale relative to the default view: cos ε / cos 30° (1 exactly by default).
    double Hoehe = 1.0;
    /// Screen pixels to the left per plane pixel in depth: the default view's 1/2 scaled
    /// with the heights, so that a view from above loses the slant (1/2 exactly by default).
    double Schraege = 0.5;
    bool Gedreht = false; ///< the azimuth is not 0
};
TBlickMasse BlickMasse(const TFlaechenblick& b);

} // namespace orbitview
