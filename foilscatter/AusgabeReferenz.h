#pragma once
/// Model unit (foilscatter_draw): plain C++, no Qt header.
/// The straightforward scene drawing that the renderer's fast path drawing replaces:
/// kept to measure against and to prove that both give the same bitmaps.

#include "foilscatter/Ausgabe.h"

/// The line as the canvas draws it, walked pixel by pixel from a towards b (b left
/// out) in 64-bit arithmetic; every pixel that lies in the bitmap is set.
void ZeichneLinieEinfach(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe);

/// TAusgabe::Zeichne with the paths drawn by the plain loop: every segment of every
/// path in order, each tested for visibility and drawn with ZeichneLinieEinfach.
void ZeichneEinfach(TAusgabe& Ausgabe, bool MitBahnen, bool MitMassstab);
