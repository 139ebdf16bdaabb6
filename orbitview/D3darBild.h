#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The 3-D picture: |ψ|² over the plane through the z axis as a surface seen
/// obliquely from the front, drawn as black profile lines from front to back with
/// a floating horizon; turned about its vertical axis and tilted as a TFlaechenblick
/// says (the default view by default). A turned surface samples the density on the
/// plane turned back under the fixed grid of rows, so the rows stay ordered by their
/// depth on the screen and the horizon removes hidden lines as in the default view. Two versions with the same bitmap bit for bit: the
/// straightforward one point by point; the fast one computes the densities of the
/// drawn rows on all cores (a row together with its mirror row, the angles' cosines
/// read from the process-wide table) while one core runs
/// the horizon pass over the rows in order as they become ready. The horizon is
/// sized per drawing for the bitmap's width and height. No Qt type here.

#include "orbitview/Bildgrundlagen.h"
#include "orbitview/D3darBlick.h"

#include <string>
#include <vector>

namespace orbitview {

/// The plane of the surface on its bitmap as seen in a view: the density plane's
/// measures, W′ = min(W, 1400) (the plotted width), the view's measures, and the
/// screen columns xmin .. xmin + Spalten − 1 the profiles can reach (the horizon's).
/// Plane pixel (i, j), i = 5 … W′ − 5, j = 0 … H, lies at the offset (i − cx, j − cy)
/// from the centre of the view (x to the right, y towards the viewer) and is drawn at
/// screen column i + versatz(j) over the baseline basis(j):
///   basis(j) = cy + ⌊(j − cy)·t⌋, versatz(j) = (cy mod 2) + ⌊cy·q⌋ − ⌊j·q⌋,
/// t the depth scale and q the slant (TBlickMasse), which are the program's
/// (cy + j) div 2 and cy − (j div 2) − (cy div 2) for t = q = 1/2.
struct TFlaechenGeometrie : TBildMasse {
    int Wp = 0;
    TBlickMasse Blick;
    int xmin = 0, Spalten = 0;
    int Basis(int j) const;
    int Versatz(int j) const;
};
TFlaechenGeometrie FlaechenGeometrie(const plat::Bitmap& bild, const TBildParameter& p,
                                     const TFlaechenblick& blick);

/// A plane row that gets a profile: front to back, one every second baseline pixel.
struct TFlaechenZeile {
    int j, basis, versatz;
};
std::vector<TFlaechenZeile> FlaechenZeilen(const TFlaechenGeometrie& g);

/// The offset in the plane (wx, wy) that the view shows at its offset (dx, dy): (dx, dy)
/// itself when the view is not turned.
inline void Ebenenversatz(const TBlickMasse& b, double dx, double dy, double& wx, double& wy)
{
    if (!b.Gedreht) {
        wx = dx;
        wy = dy;
        return;
    }
    wx = dx * b.Cos - dy * b.Sin;
    wy = dx * b.Sin + dy * b.Cos;
}

/// White background (the window's FormLeer).
void D3Leer(plat::Bitmap& bild);
/// The silver axes, |ψ|², xy, z, r and the blue angle ϑ.
void D3Achsen(plat::Bitmap& bild);
/// The axes of a turned or tilted view: the vertical |ψ|² axis as in D3Achsen, and the
/// plane's two half-axes from the centre (to the right and towards the viewer in the
/// default view) turned with the plane, named `waagrecht` and `tief` at their ends.
void D3AchsenGedreht(plat::Bitmap& bild, const TFlaechenblick& blick, const std::string& waagrecht,
                     const std::string& tief);

/// Straightforward surface over the whole bitmap, in view `blick`.
void Zeichne3DEinfach(plat::Bitmap& bild, const TBildParameter& p, const TFlaechenblick& blick = {});
/// Fast surface; the same result as Zeichne3DEinfach.
void Zeichne3D(plat::Bitmap& bild, const TBildParameter& p, const TFlaechenblick& blick = {});
/// The same with scratch memory kept by the caller.
void Zeichne3D(plat::Bitmap& bild, const TBildParameter& p, TRechenpuffer& puffer,
               const TFlaechenblick& blick = {});

/// D of the surface (1.001 × radial × angular maximum); 0 when there is no density.
double D3Normierung(const TBildParameter& p);

} // namespace orbitview
