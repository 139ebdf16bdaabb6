#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The spherical-harmonic window's picture: |Y(l,m)|² as a polar diagram in a plane
/// through the z axis, normalised to the inscribed circle, with labelled axes and
/// the angle ϑ. No Qt type here.

#include "orbitview/Bildgrundlagen.h"

#include <string>

namespace orbitview {

/// "|Y(l,m)|^2: |Kugelflächenfunktion|^2" for m = 0, else with "zugeordnete".
std::string KugelCaption(int L, int M);
/// Caption of the state without an angular function.
inline const char* const KugelLeerCaption = "Y(l,m): Kugelflächenfunktion";
/// The text shown for it.
inline const char* const KugelKeineInterpretation = "Keine physikalische Interpretation möglich";

/// Draws the diagram into the whole bitmap. Returns false when the angular factor
/// vanishes everywhere (|M| > L): then the bitmap shows only the message on white
/// and the window takes `KugelLeerCaption`.
bool ZeichneKugel(plat::Bitmap& bild, const TBildParameter& p);

/// White background (the window's FormLeer / FormLeer2).
void KugelLeer(plat::Bitmap& bild);

} // namespace orbitview
