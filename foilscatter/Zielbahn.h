#pragma once
/// The aimed particle's path drawn over the scene as last drawn, in a colour of its
/// own and two pixels wide, at every zoom step: from the source's slot to its start,
/// its steps, and on to the screen, each segment as the scene maps its own paths.

#include <vector>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Ausgabe.h"
#include "platform/Canvas.h"

inline constexpr plat::Color Zielfarbe{210, 0, 210};

/// Draws Bahn (not empty) into Szene's bitmap.
void ZeichneZielbahn(const TAusgabe& Szene, const std::vector<TBahnschritt>& Bahn,
                     plat::Color Farbe = Zielfarbe);
