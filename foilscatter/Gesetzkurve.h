#pragma once
/// The single-scattering law drawn over an angle diagram: the expected particles
/// of every whole degree as a curve through the middles of the columns, in all four
/// modes of the diagram's y axis.

#include "foilscatter/Streugesetz.h"
#include "foilscatter/Winkelverteilung.h"
#include "platform/Canvas.h"

/// Colour of the curve and of its legend.
inline constexpr plat::Color Gesetzfarbe{0, 0, 255};
/// The first whole degree the curve starts at (below it the counts of the undeflected
/// and barely deflected particles swamp the scale).
inline constexpr int GesetzAbGrad = 1;

/// Draws onto the diagram as last drawn with Zeichne(Art): the expected count of
/// every whole degree from AbGrad to 180, joined by lines two pixels wide and cut
/// at the edges of the plotting area, and a short legend above the plot's right end.
void ZeichneGesetzkurve(TWinkelverteilung& Diagramm, const TDiagrammart& Art, const TStreugesetz& Gesetz,
                        int AbGrad = GesetzAbGrad);

/// The curve's points before cutting: x the middle of the degree's column, y the
/// row Diagramm.Zeile gives the expected count.
struct TKurvenpunkt {
    double x, y;
};
std::vector<TKurvenpunkt> Gesetzpunkte(const TWinkelverteilung& Diagramm, const TDiagrammart& Art,
                                       const TStreugesetz& Gesetz, int AbGrad = GesetzAbGrad);

/// Legend of the curve.
inline constexpr const char* Gesetzlegende = "Einzelstreuung: N·n·t·d / (2 sin²(ϑ/2))";
