#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// Points of the 3-D picture: the point of the visible surface under a screen pixel
/// (hidden parts excluded: the screen ray is followed from the front until it meets
/// the surface) and the screen pixel of a point of the plane on the surface, with
/// whether the surface in front hides it. Both take the direction the surface is seen
/// from; its default is the specified oblique view, whose geometry (baseline of row j
/// at (cy + j)/2, shifted right by cy/2 − j/2, heights |ψ|²·H/(3D)) they follow.

#include "orbitview/Bildgrundlagen.h"
#include "orbitview/D3darBlick.h"
#include "orbitview/Orbitalansicht.h"
#include "orbitview/Sonde.h"

#include <optional>

namespace orbitview {

/// The direction of view: the 3-D picture's view (D3darBlick), Azimut turning the
/// plane about the vertical (|ψ|²) axis, counter-clockwise seen from above, Neigung the
/// elevation of the line of sight above the plane (30°: rows further back rise by half
/// their depth, as in the specified picture).
using TFlaechenSicht = TFlaechenblick;

/// The linear map of the view from pixel offsets (du, dv) of the plane (dv towards
/// the viewer in the default view) and a height in pixels to the screen, the picture's
/// own projection without its whole-pixel rounding: X = cx + ax·du + bx·dv + x0,
/// Y = cy + ay·du + by·dv − kh·height; the depth at·du + bt·dv is larger in front.
struct TFlaechenProjektion {
    double ax = 1, bx = -0.5, x0 = 0;
    double ay = 0, by = 0.5, kh = 1;
    double at = 0, bt = 1;
};
/// The projection of a view into a picture with centre row cy (the default view gives
/// exactly the specified coefficients).
TFlaechenProjektion FlaechenProjektion(const TFlaechenSicht& sicht, int cy);

/// The 3-D picture on a bitmap: the plane (centre, pixels per length unit), the plotted
/// width W′ = min(W, 1400) and the height scale H/(3D), 0 when there is no density.
struct TFlaechenMasse : TBildMasse {
    int Wp = 0;
    double Hoehe = 0;
};
TFlaechenMasse FlaechenMasse(int breite, int hoehe, const TBildParameter& p);

/// Where a plane point appears: its pixel on the surface, whether it lies in the
/// plotted part of the plane, and whether it is in sight (not behind the surface).
struct TFlaechenBildpunkt {
    double x = 0, y = 0;
    bool ImBild = false;
    bool Sichtbar = false;
};
TFlaechenBildpunkt FlaecheZuBild(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a,
                                 const TEbenenpunkt& e, const TFlaechenSicht& sicht = {});
/// The plane point of the visible surface under the screen pixel (x, y); none above
/// the surface or off the plotted plane.
std::optional<TEbenenpunkt> BildZuFlaeche(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a,
                                          double x, double y, const TFlaechenSicht& sicht = {});

} // namespace orbitview
