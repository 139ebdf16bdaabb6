#pragma once
/// The density pictures and the polar diagram in any view (TAnsicht): the real
/// orbitals, the planes x–z, y–z and x–y at any distance from the nucleus, and the
/// sign or phase of ψ in two colour families with a legend. The specified pictures
/// (default view) are drawn by their own units; these draw every other view with the
/// same normalisations, band limits and layout, computing each pixel from the wave
/// function at its point of space (rows on the threads of a TRechenwerk).
///
/// Picture coordinates: u to the right, v up in the dot and colour pictures; in the
/// 3-D picture v points towards the viewer (the front rows), as its oblique axis.
/// No Qt type here.

#include "orbitview/Bildgrundlagen.h"
#include "orbitview/D3darBlick.h"
#include "orbitview/Orbitalansicht.h"

#include <array>

namespace orbitview {

/// Colour families of the sign: warm for the positive, cold for the negative family,
/// by band index 0..13 like Farbtabelle (0 black, 10 and 11 as 9, 12 and 13 white).
const std::array<plat::Color, 14>& WarmeFarben();
const std::array<plat::Color, 14>& KalteFarben();
/// Dot colours of the two families on black, line colours on white.
inline constexpr plat::Color PunktPositiv{255, 96, 64};
inline constexpr plat::Color PunktNegativ{64, 160, 255};
inline constexpr plat::Color LiniePositiv{208, 0, 0};
inline constexpr plat::Color LinieNegativ{0, 0, 208};

/// Legend texts of the positive and negative family in a basis.
const char* LegendePositiv(TBasis b);
const char* LegendeNegativ(TBasis b);
/// Draws the legend into the top right corner: a swatch and the text per family.
void PhasenLegende(plat::Bitmap& bild, TBasis b, plat::Color positiv, plat::Color negativ,
                   plat::Color schrift);

/// ψ at the pixel (x, y) of a dot or colour picture with centre (cx, cy), s pixels per
/// length unit (v up).
TKomplex WellenwertAmPixel(int x, int y, const TBildMasse& g, const TBildParameter& p, const TAnsicht& a);

/// The dot picture: black, one trial per pixel with density, row after row from the
/// top left, each with the next number of `zufall`: lit when 2u < |ψ|²/D, white, or
/// in the colour of its family with the phase. Rulers named by the plane's axes.
/// `werk`: the threads the rows are computed on (null: threads of this picture's own).
void ZeichnePunktdichteEbene(plat::Bitmap& bild, const TBildParameter& p, const TAnsicht& a, TZufall& zufall,
                             TRechenwerk* werk = nullptr);
/// The colour picture: bands of the specified limits, in the two families with the phase.
void ZeichneFarbenEbene(plat::Bitmap& bild, const TBildParameter& p, const TAnsicht& a,
                        TRechenwerk* werk = nullptr);
/// The 3-D surface with the floating horizon, its lines in two colours with the phase,
/// turned and tilted as `blick` says.
void Zeichne3DEbene(plat::Bitmap& bild, const TBildParameter& p, const TAnsicht& a,
                    TRechenwerk* werk = nullptr, const TFlaechenblick& blick = {});
/// The polar diagram |Y|² in the plane (directions from the centre), lobes in two
/// colours with the phase. False, with the note drawn, when |M| > L; a state whose
/// angular function vanishes in the whole plane shows "ψ = 0 in dieser Ebene".
bool ZeichneKugelEbene(plat::Bitmap& bild, const TBildParameter& p, const TAnsicht& a);

/// Band index 0..13 of a pixel as the colour map computes it.
int FarbBand(double R2, double v, double radialMax, double D);

} // namespace orbitview
