/*
 * Lays the counts expected from the scattering law as a curve over an angle diagram that is
 * already drawn. Gesetzpunkte turns degrees into points in the diagram's own coordinates,
 * ZeichneGesetzkurve joins neighbouring points, and Schneide trims each piece to the plotting
 * rows.
 */
#include "foilscatter/Gesetzkurve.h"

#include <cmath>

namespace {

constexpr double Oben = 27.0; // top of the plotting area

// Cuts the segment a-b to the rows oben..unten; false if nothing of it is left.
bool Schneide(TKurvenpunkt& a, TKurvenpunkt& b, double oben, double unten)
{
    if (!std::isfinite(a.y) || !std::isfinite(b.y))
        return false;
    // Rows grow downwards, so a smaller y is higher up. A segment wholly above or below the area
    // is dropped here, which leaves only pieces that touch it.
    if ((a.y < oben && b.y < oben) || (a.y > unten && b.y > unten))
        return false;
    auto auf = [&](TKurvenpunkt& p, const TKurvenpunkt& q, double zeile) {
        // p lies outside the row and q does not, so the divisor is never zero. From y = 20 to y =
        // 40, cut at 27, t is 7/20 = 0.35.
        const double t = (zeile - p.y) / (q.y - p.y);
        p = TKurvenpunkt{p.x + t * (q.x - p.x), zeile};
    };
    if (a.y < oben)
        auf(a, b, oben);
    else if (a.y > unten)
        auf(a, b, unten);
    if (b.y < oben)
        auf(b, a, oben);
    else if (b.y > unten)
        auf(b, a, unten);
    return true;
}

int Pixel(double v) { return static_cast<int>(std::lround(v)); }

} // namespace

std::vector<TKurvenpunkt> Gesetzpunkte(const TWinkelverteilung& Diagramm, const TDiagrammart& Art,
                                       const TStreugesetz& Gesetz, int AbGrad)
{
    std::vector<TKurvenpunkt> p;
    const double halb = Diagramm.PixelProGrad / 2.0;
    // The law has no finite count at 0°, so the curve starts at 1° at the earliest. A start above
    // 180 gives no points.
    for (int i = AbGrad < 1 ? 1 : AbGrad; i <= 180; ++i) {
        const double n = static_cast<double>(Gesetz.AnzahlImWinkelbereich(i, i));
        p.push_back(
            {i * Diagramm.PixelProGrad + 50 + halb, Diagramm.Zeile(n, Art.Absolut, Art.Logarithmisch)});
    }
    return p;
}

void ZeichneGesetzkurve(TWinkelverteilung& Diagramm, const TDiagrammart& Art, const TStreugesetz& Gesetz,
                        int AbGrad)
{
    plat::Canvas& c = Diagramm.Bild().Canvas();
    c.pen = plat::Pen{Gesetzfarbe, 2, plat::PenStyle::Solid, plat::PenMode::Copy};
    const std::vector<TKurvenpunkt> p = Gesetzpunkte(Diagramm, Art, Gesetz, AbGrad);
    // One pixel inside the frame of the plot: the axis is two pixels wide.
    const double unten = Diagramm.Y0() - 1.0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        // Copies, because cutting one segment must not move the point it shares with the next.
        TKurvenpunkt a = p[i - 1], b = p[i];
        if (!Schneide(a, b, Oben, unten))
            continue;
        c.MoveTo(Pixel(a.x), Pixel(a.y));
        c.LineTo(Pixel(b.x), Pixel(b.y));
    }
    const plat::Font alt = c.font;
    c.font.color = Gesetzfarbe;
    c.brush.style = plat::BrushStyle::Clear;
    c.TextOut(Diagramm.XE() - c.TextWidth(Gesetzlegende), 5, Gesetzlegende);
    c.font = alt;
    c.brush.style = plat::BrushStyle::Solid;
}
