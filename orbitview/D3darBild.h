#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The 3-D picture: |ψ|² over the plane through the z axis as a surface seen
/// obliquely from the front, drawn as black profile lines from front to back with
/// a floating horizon. Two versions with the same bitmap bit for bit: the
/// straightforward one point by point; the fast one computes the densities of the
/// drawn rows on all cores (a row together with its mirror row, the angles' cosines
/// read from the process-wide table) while one core runs
/// the horizon pass over the rows in order as they become ready. The horizon is
/// sized per drawing for the bitmap's width and height. No Qt type here.

#include "orbitview/Bildgrundlagen.h"

namespace orbitview {

/// White background (the window's FormLeer).
void D3Leer(plat::Bitmap& bild);
/// The silver axes, |ψ|², xy, z, r and the blue angle ϑ.
void D3Achsen(plat::Bitmap& bild);

/// Straightforward surface over the whole bitmap.
void Zeichne3DEinfach(plat::Bitmap& bild, const TBildParameter& p);
/// Fast surface; the same result as Zeichne3DEinfach.
void Zeichne3D(plat::Bitmap& bild, const TBildParameter& p);
/// The same with scratch memory kept by the caller.
void Zeichne3D(plat::Bitmap& bild, const TBildParameter& p, TRechenpuffer& puffer);

/// D of the surface (1.001 × radial × angular maximum); 0 when there is no density.
double D3Normierung(const TBildParameter& p);

} // namespace orbitview
