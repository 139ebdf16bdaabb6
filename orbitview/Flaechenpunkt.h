#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// Points of the 3-D picture: the point of the visible surface under a screen pixel
/// (hidden parts excluded: the screen ray is followed from the front until it meets
/// the surface) and the screen pixel of a point of the plane on the surface, with
/// whether the surface in front hides it. Both follow the picture's geometry in the
/// view it is seen in (turned and tilted, or the specified oblique view: baseline of row
/// j at (cy + j)/2, shifted right by cy/2 − j/2, heights |ψ|²·H/(3D)).

#include "orbitview/Bildgrundlagen.h"
#include "orbitview/D3darBlick.h"
#include "orbitview/Orbitalansicht.h"
#include "orbitview/Sonde.h"

#include <optional>

namespace orbitview {

/// The 3-D picture on a bitmap in view `blick` (D3darBlick): the plane (centre, pixels per
/// length unit), the plotted width W′ = min(W, 1400), the view's measures and the height
/// scale H/(3D) times the view's, 0 when there is no density. As the picture draws it,
/// the grid pixel at the offset (dx, dy) from the centre (dy towards the viewer) shows
/// the plane point Ebenenversatz(dx, dy) / s at the screen column cx + dx + x0 − q·dy
/// over the baseline cy + t·dy, t the view's depth scale and q its slant (x0 the half
/// pixel of an odd cy).
struct TFlaechenMasse : TBildMasse {
    int Wp = 0;
    double Hoehe = 0;
    TBlickMasse Blick;
    double x0 = 0;
};
TFlaechenMasse FlaechenMasse(int breite, int hoehe, const TBildParameter& p,
                             const TFlaechenblick& blick = {});

/// Where a plane point appears: its pixel on the surface, whether it lies in the
/// plotted part of the plane, and whether it is in sight (not behind the surface).
struct TFlaechenBildpunkt {
    double x = 0, y = 0;
    bool ImBild = false;
    bool Sichtbar = false;
};
TFlaechenBildpunkt FlaecheZuBild(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a,
                                 const TEbenenpunkt& e);
/// The plane point of the visible surface under the screen pixel (x, y); none above
/// the surface or off the plotted plane.
std::optional<TEbenenpunkt> BildZuFlaeche(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a,
                                          double x, double y);

} // namespace orbitview
