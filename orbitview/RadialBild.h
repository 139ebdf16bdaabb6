#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The radial window's picture: R², r²·R² or R over 0 ≤ r ≤ Groesse, normalised to
/// its own maximum, with the r axis at the bottom (or in the middle for R) and, for
/// r²·R², the place of the expectation value of r. No Qt type here.

#include "orbitview/Bildgrundlagen.h"

#include <string>

namespace orbitview {

/// The three modes of the radio group "Radial", in its item order.
enum class TRadialArt { Quadrat = 0, Dichte = 1, Funktion = 2 };

/// Caption of the window for a mode ("R(n,l)^2 : Radialfunktion^2", …).
std::string RadialCaption(TRadialArt art);

/// Where the thin blue expectation-value bar (`Shape1`) goes.
struct TRadialMarke {
    bool Sichtbar = false;
    int Left = 0, Top = 0, Width = 2, Height = 0;
    double Erwartungswert = 0; ///< ⟨r⟩ in length units
    std::string Hint; ///< "radialer Erwartungswert :1.5 [a0]"
};

/// Draws the picture for `art` into the whole bitmap (white background, red curve,
/// black axes). Returns the marker; it is visible only in the r²·R² mode and for a
/// state (1 <= N <= 20, 0 <= L < N).
TRadialMarke ZeichneRadial(plat::Bitmap& bild, const TBildParameter& p, TRadialArt art);

/// The white background alone (the window's FormLeer / FormLeer2).
void RadialLeer(plat::Bitmap& bild);

} // namespace orbitview
