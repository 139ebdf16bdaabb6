#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The dot-density picture: |ψ|² in a plane through the z axis as white dots on
/// black, every pixel lit with a probability proportional to the density, plus the
/// yellow rulers that the colour map shares. Two versions give the same bitmap bit
/// for bit and leave the generator in the same state: the straightforward one
/// evaluates pixel after pixel; the fast one reads the angles' cosines from the
/// process-wide table, computes each radial value once per squared distance (or per
/// mirror pair), on all cores, then draws the random numbers on all cores, each band
/// of rows starting from the generator state that the pixels before it reach.
/// No Qt type here.

#include "orbitview/Bildgrundlagen.h"

namespace orbitview {

/// The yellow rulers along the bottom and left edges, H being the height of the
/// drawing area (the bitmap may be higher).
void Lineale(plat::Bitmap& bild, const TBildParameter& p, int H);

/// Black background (the window's FormLeer).
void PunktdichteLeer(plat::Bitmap& bild);

/// Straightforward dot picture over the whole bitmap; continues `zufall`.
void ZeichnePunktdichteEinfach(plat::Bitmap& bild, const TBildParameter& p, TZufall& zufall);
/// Fast dot picture; the same result as ZeichnePunktdichteEinfach.
void ZeichnePunktdichte(plat::Bitmap& bild, const TBildParameter& p, TZufall& zufall);
/// The same with scratch memory kept by the caller.
void ZeichnePunktdichte(plat::Bitmap& bild, const TBildParameter& p, TZufall& zufall, TRechenpuffer& puffer);

/// Density |R|²·|P|² of the dot picture at pixel (x, y) for centre (cx, cy) and s
/// pixels per length unit; 0 where it is not a finite number.
double PunktDichte(int x, int y, int cx, int cy, double s, const TBildParameter& p);

/// The dot picture's normalisation D (1.001 × radial × angular maximum); 0 when the
/// state has no density.
double PunktNormierung(const TBildParameter& p);

} // namespace orbitview
