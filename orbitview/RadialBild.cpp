/*
 * Draws R², r²·R² or R over r as a red curve on white, with axes, and returns where the
 * expectation-value marker belongs. ZeichneRadial first scans the function for its maximum, then
 * scales the curve to it, and Achse adds the axes last. Both passes take their values from
 * Funktionswert, so scale and curve agree. Curve and ticks share one mapping, x = 15 + r·s.
 */
#include "orbitview/RadialBild.h"

#include "orbitview/Formeln.h"
#include "orbitview/Orbitalzustand.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace orbitview {

namespace {

constexpr plat::Color Rot{255, 0, 0};

double Funktionswert(const TBildParameter& p, TRadialArt art, double r)
{
    const double R = Radialfaktor(p.N, p.L, r);
    switch (art) {
    case TRadialArt::Quadrat: return R * R;
    case TRadialArt::Dichte: return (r * R) * (r * R);
    case TRadialArt::Funktion: return R;
    }
    return 0.0;
}

// The r axis with ticks, arrow head and its red name; y0 is the height of the axis,
// tickOben the labels' top (below the axis).
void Achse(plat::Bitmap& bild, const TBildParameter& p, double s, int y0, int beschriftungY, int pfeilY,
           int namensY)
{
    auto& c = bild.Canvas();
    const int W = bild.Width();
    // Drops the curve's red pen, so the curve has to be drawn before this. Font face, size and
    // weight are still those set by ZeichneRadial.
    c.pen = plat::Pen{};
    c.pen.color = plat::clBlack;
    c.font.color = plat::clBlack;
    c.MoveTo(0, y0);
    c.LineTo(W, y0);
    c.MoveTo(15, y0);
    c.LineTo(15, 0);
    const TTeilung t = RadialTeilung(p.Groesse);
    for (int k = t.kmin; k <= t.kmax; ++k) {
        const int r = k * t.d;
        const int x = 15 + SicherInt(std::trunc(r * s));
        c.MoveTo(x, y0);
        c.LineTo(x, y0 + 3);
        c.TextOut(x - 3, beschriftungY, plat::IntText(r));
    }
    c.MoveTo(W, y0);
    c.LineTo(W - 4, pfeilY - 4);
    c.MoveTo(W, y0);
    c.LineTo(W - 4, pfeilY + 4);
    c.font.color = Rot;
    c.TextOut(W - 35, namensY, "r [" + p.EinheitName + "]");
    c.font.color = plat::clBlack;
}

} // namespace

// The texts equal those of TForm5's caption functions; change both together.
std::string RadialCaption(TRadialArt art)
{
    switch (art) {
    case TRadialArt::Quadrat: return "R(n,l)^2 : Radialfunktion^2";
    case TRadialArt::Dichte: return "r^2*R(n,l)^2: r^2*Radialfunktion^2";
    case TRadialArt::Funktion: return "R(n,l): Radialfunktion";
    }
    return {};
}

void RadialLeer(plat::Bitmap& bild) { FuelleBitmap(bild, plat::clWhite); }

TRadialMarke ZeichneRadial(plat::Bitmap& bild, const TBildParameter& eingabe, TRadialArt art)
{
    const TBildParameter p = Gesichert(eingabe);
    TRadialMarke marke;
    RadialLeer(bild);
    const int W = bild.Width();
    const int H = bild.Height();
    const int groesse = std::max(1, p.Groesse);
    // Pixels per length unit over the full width, although the curve starts at x = 15. With W =
    // 415 and Groesse 20, s is 20.75 and the right edge shows r = 400 / 20.75 ≈ 19.3.
    const double s = double(W) / groesse;
    auto& c = bild.Canvas();
    c.font.face = "Arial";
    c.font.pixelSize = plat::PointsToPixels(8);
    c.font.bold = true;
    c.pen = plat::Pen{};
    c.pen.color = Rot;

    // Search for the maximum: r = i·step up to 2(N+1)², at most 400.
    double maximum = 0.0;
    if (Berechenbar(p.N, p.L)) {
        const long long n1 = p.N + 1;
        // N = 3 searches up to 32; N = 14 would give 450 and is cut to 400.
        const double rMax = double(std::min<long long>(2 * n1 * n1, 400));
        // Size 100 gives steps of 0.05; sizes below 20 stay at 0.01, which bounds the number of
        // steps.
        const double step = std::max(groesse / 2000.0, 0.01);
        for (long long i = 0;; ++i) {
            const double r = i * step;
            if (!(r <= rMax))
                break;
            const double f = Funktionswert(p, art, r);
            // R can be negative, so its largest magnitude sets the scale and both signs fit.
            maximum = std::max(maximum, art == TRadialArt::Funktion ? std::abs(f) : f);
        }
    }

    // A typed n, l that is no state has no expectation value to mark.
    if (art == TRadialArt::Dichte && Berechenbar(p.N, p.L) && p.L < p.N) {
        marke.Erwartungswert = RadialerErwartungswert(p.N, p.L);
        marke.Sichtbar = true;
        marke.Top = 0;
        marke.Height = std::max(0, H - 15);
        const double links = s * marke.Erwartungswert + 14;
        // The direct conversion to int is limited to magnitudes below a million; larger values,
        // and NaN, which fails the comparison, go through SicherInt.
        marke.Left = std::abs(links) < 1.0e6 ? int(plat::Round(links)) : SicherInt(links);
        marke.Hint = ErwartungswertHinweis(p.N, p.L, p.EinheitName);
    }

    // Without a usable maximum the division below has no meaning: the curve is left out, the axes
    // still appear.
    if (maximum > 0.0 && std::isfinite(maximum)) {
        for (int x = 15; x <= W; ++x) {
            const double r = (x - 15) / s;
            const double f = Funktionswert(p, art, r);
            int y;
            // For H = 200, R has its zero at y = 100 and reaches 4 or 196 at the maximum; the
            // squares have zero at 182 and peak at 2.
            if (art == TRadialArt::Funktion)
                y = H / 2 - SicherInt(std::trunc(((H / 2) - 4) * f / maximum));
            else
                y = (H - 18) - SicherInt(std::trunc((H - 20) * f / maximum));
            if (x == 15) {
                c.SetPixel(x, y, Rot);
                c.MoveTo(x, y);
            } else {
                c.LineTo(x, y);
            }
        }
    }

    // The axis height passed here must match the curve's zero line: H / 2 for R, H − 18 for the
    // squares.
    if (art == TRadialArt::Funktion) {
        const int y0 = H / 2;
        Achse(bild, p, s, y0, y0 + 3, y0, y0 - 16);
    } else {
        Achse(bild, p, s, H - 18, H - 15, H - 18, H - 32);
    }
    return marke;
}

} // namespace orbitview
