#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The colour-map picture: every pixel of the plane through the z axis coloured by
/// the tenth of the density maximum it falls into, and the colours of the legend.
/// Two versions with the same bitmap bit for bit: the straightforward one pixel by
/// pixel; the fast one leaves the pixels black whose squared distance lies where a
/// bound of the radial factor already fails the radial test, computes the bands of
/// the others on all cores and writes every pixel, on all cores, with the band the
/// straightforward order leaves there.
/// No Qt type here.

#include "orbitview/Bildgrundlagen.h"

#include <array>

namespace orbitview {

/// Colours by band index 0..13: black, navy, blue, teal, green, olive, lime, yellow,
/// red, maroon (×3 for 9..11), white (12, 13).
const std::array<plat::Color, 14>& Farbtabelle();

/// One legend label of `Panel1`.
struct TFarbLegende {
    const char* Name; ///< "Label1" …
    int Left, Width;
    const char* Text;
    plat::Color Hintergrund, Schrift;
    const char* Hint;
};
/// The ten legend labels, band 0 first.
const std::array<TFarbLegende, 10>& Farblegende();

/// Height of the legend panel at the bottom of the window.
inline constexpr int LegendenHoehe = 27;

/// Black background (the window's FormLeer).
void FarbenLeer(plat::Bitmap& bild);

/// Straightforward colour picture; the bitmap is the drawing area (client width ×
/// `Bildhoehe`).
void ZeichneFarbenEinfach(plat::Bitmap& bild, const TBildParameter& p);
/// Fast colour picture; the same result as ZeichneFarbenEinfach.
void ZeichneFarben(plat::Bitmap& bild, const TBildParameter& p);
/// The same with scratch memory kept by the caller.
void ZeichneFarben(plat::Bitmap& bild, const TBildParameter& p, TRechenpuffer& puffer);

/// The radial maximum the bands refer to and D (1.001 × radial × angular maximum).
struct TFarbNormierung {
    double RadialMax = 0;
    double D = 0;
};
TFarbNormierung FarbNormierung(const TBildParameter& p);

} // namespace orbitview
