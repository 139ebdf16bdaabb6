/*
 * Turns a point of the picture plane into the numbers a student reads and draws them over the
 * pictures. SondeMessen carries the point into space, evaluates the state's density there and
 * scales it by DichteFaktor and DichteMaximum; SondenZeilen then formats the result, and the
 * Zeichne functions paint mark, box and radius. PixelZuEbene and EbeneZuPixel convert between
 * bitmap and plane, so one stored point can be shown in pictures of different sizes. The functions
 * keep no state between calls, and the drawing ones put back the canvas settings they change.
 */
#include "orbitview/Sonde.h"

#include "orbitview/Ebenenbilder.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/Formeln.h"
#include "orbitview/Messwerte.h"
#include "orbitview/Orbitalzustand.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbitview {

namespace {

constexpr double Pi = std::numbers::pi;

// The density functions and SondeMessen test this first, so typed numbers such as n=3, l=1, m=2
// end as 0 or an invalid reading and do not reach the factorials below.
bool HatZustand(int N, int L, int M) { return Berechenbar(N, L) && L < N && M >= -L && M <= L; }

// The largest value of f on [a, b]: a grid of `schritte` intervals, then a golden-section
// search in the two intervals around the best grid point.
template <class F> double GroessterWert(F f, double a, double b, int schritte)
{
    // Needs schritte > 0, and a grid fine enough that the highest peak holds the best grid point;
    // the refinement looks no further than its two neighbours.
    const double h = (b - a) / schritte;
    int beste = 0;
    double max = f(a);
    for (int i = 1; i <= schritte; ++i) {
        const double v = f(a + i * h);
        if (v > max) {
            max = v;
            beste = i;
        }
    }
    // At an end of the range the bracket is clipped to one interval: beste = 0 gives [a, a + h].
    double lo = a + std::max(0, beste - 1) * h, hi = a + std::min(schritte, beste + 1) * h;
    // With g ≈ 0.618, g² = 1 − g, so one inner point of the old bracket is also an inner point of
    // the new one and each step needs a single new call of f. Eighty steps shrink the bracket by
    // about 2e-17.
    const double g = (std::sqrt(5.0) - 1) / 2;
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo), f1 = f(x1), f2 = f(x2);
    for (int k = 0; k < 80; ++k) {
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
        }
    }
    // The grid maximum stays in the comparison, so the refinement can never return less than the
    // grid found.
    return std::max({max, f1, f2});
}

// ln((2μ − 1)!!) = ln((2μ)! / (2^μ μ!)).
double LnDoppelfakultaet(int mu)
{
    // For μ = 2 this is ln(4!/(4·2)) = ln 3, and for μ = 0 it is 0. It stays a logarithm because
    // DichteFaktor adds it to other logarithms before one exp.
    return std::lgamma(2.0 * mu + 1) - mu * std::log(2.0) - std::lgamma(mu + 1.0);
}

std::string Prozent(double anteil)
{
    // Below 0.05 one decimal would show 0.0, so 0.0004 becomes "< 0.1 %", while an exact zero is
    // still printed as a number.
    const double p = 100 * anteil;
    if (p > 0 && p < 0.05)
        return "< 0.1 %";
    return PunktZahl(p, 1) + " %";
}

} // namespace

TEbenenpunkt PixelZuEbene(const TBildMasse& g, double x, double y)
{
    // Written as a negation so that a NaN scale is caught too; the result is then the plane's
    // origin.
    if (!(g.s > 0))
        return {};
    // Pixel rows count downwards and v upwards, hence the swapped difference. With cx = 100 and s
    // = 10, x = 150 gives u = 5.
    return {(x - g.cx) / g.s, (g.cy - y) / g.s};
}

plat::Point EbeneZuPixel(const TBildMasse& g, const TEbenenpunkt& e)
{
    return {SicherInt(std::round(g.cx + e.u * g.s)), SicherInt(std::round(g.cy - e.v * g.s))};
}

double DichteFaktor(int N, int L, int M, TBasis b)
{
    if (!HatZustand(N, L, M))
        return 0;
    const int mu = std::abs(M);
    // R = C·(2/n)^l·Radialfaktor (RadialNormiert), |Y|² = (2l+1)/(4π)·(l−μ)!/(l+μ)!·P², with
    // P = (2μ−1)!!·Winkelfaktor; a real orbital √2·cos μφ or √2·sin μφ instead of e^(imφ).
    const double radial = RadialNormierung(N, L);
    // For l = m = 0 this leaves 1/(4π); for l = 1, |m| = 1 it leaves 3/(8π), the known factor of
    // sin²θ.
    const double lnY = std::log(2.0 * L + 1) - std::log(4 * Pi) + std::lgamma(double(L - mu + 1)) -
                       std::lgamma(double(L + mu + 1)) + 2 * LnDoppelfakultaet(mu);
    // cos² μφ averages to one half over a turn, so the real form needs the factor 2 to stay
    // normalised; m = 0 has no φ part and keeps 1.
    const double reell = (b == TBasis::Reell && mu > 0) ? 2.0 : 1.0;
    return radial * radial * std::exp(lnY) * reell;
}

double Dichte(int N, int L, int M, TBasis b, const TRaumpunkt& pt)
{
    if (!HatZustand(N, L, M))
        return 0;
    return DichteFaktor(N, L, M, b) * Betragsquadrat(Wellenwert(N, L, M, b, pt));
}

double DichteMaximum(int N, int L, int M, TBasis b)
{
    if (!HatZustand(N, L, M))
        return 0;
    // The density is a product of non-negative factors in r, in the angle and in φ, so its maximum
    // is the product of their separate maxima. The r range grows with n: 32 for n = 1, 1400 for n
    // = 20.
    const double radial = GroessterWert(
        [&](double r) {
            const double R = Radialfaktor(N, L, r);
            return R * R;
        },
        0.0, N * (2.0 * N + 30.0), 20000);
    // P² is the same at x and −x, so half of the range −1..1 is enough.
    const double winkel = GroessterWert(
        [&](double x) {
            const double P = Winkelfaktor(L, M, x);
            return P * P;
        },
        0.0, 1.0, 4000);
    // cos² μφ and sin² μφ reach 1, |e^(imφ)|² is 1.
    return DichteFaktor(N, L, M, b) * radial * winkel;
}

TSondenwert SondeMessen(const TBildParameter& eingabe, const TAnsicht& a, const TEbenenpunkt& e)
{
    // The state is tested on the values from Gesichert, which the rest of the function also uses.
    // A non-finite point leaves w at its defaults with Gueltig false.
    const TBildParameter p = Gesichert(eingabe);
    TSondenwert w;
    if (!HatZustand(p.N, p.L, p.M) || !std::isfinite(e.u) || !std::isfinite(e.v))
        return w;
    w.Gueltig = true;
    const TRaumpunkt pt = PunktDerEbene(a.Ebene, a.Abstand, e.u, e.v);
    const double rho = std::hypot(pt.x, pt.y);
    w.r = std::hypot(rho, pt.z);
    // Rounding can push z/r just past ±1, where acos gives NaN, hence the clamp. At the origin θ
    // is set to 0.
    w.Theta = w.r > 0 ? std::acos(std::clamp(pt.z / w.r, -1.0, 1.0)) * 180 / Pi : 0.0;
    w.PhiBestimmt = rho > 0;
    if (w.PhiBestimmt) {
        w.Phi = std::atan2(pt.y, pt.x) * 180 / Pi;
        // atan2 yields −180..180, so −90 becomes 270. A tiny negative angle plus 360 can round to
        // exactly 360, which the next test turns into 0 to keep φ < 360.
        if (w.Phi < 0)
            w.Phi += 360;
        if (w.Phi >= 360)
            w.Phi = 0;
    }
    // R is evaluated once and serves both the wave value and the colour band.
    const double R = Radialfaktor(p.N, p.L, w.r);
    const double u = Betragsquadrat(WellenwertMitRadial(R, p.L, p.M, a.Basis, pt));
    w.Dichte = DichteFaktor(p.N, p.L, p.M, a.Basis) * u;
    const double max = DichteMaximum(p.N, p.L, p.M, a.Basis);
    // The maximum comes from a numerical search and may lie a rounding error below the density at
    // the peak, so the ratio is capped at 1.
    w.Relativ = max > 0 ? std::min(1.0, w.Dichte / max) : 0.0;
    const TFarbNormierung n = FarbNormierung(p);
    w.Band = n.D > 0 ? FarbBand(R * R, u, n.RadialMax, n.D) : 0;
    w.Anteil = AnteilInnerhalb(p.N, p.L, w.r);
    return w;
}

std::string BandText(int band)
{
    // Band 0 starts at 0 and the next ones at 10·band + 1, so band 3 reads "31-40 %". Bands from
    // 10 up share one text.
    if (band <= 0)
        return "0-10 %";
    if (band >= 10)
        return "über 100 %";
    return std::to_string(10 * band + 1) + "-" + std::to_string(10 * band + 10) + " %";
}

namespace {

// "= 12.5 %", or "< 0.1 %" for a share too small to show (not "= < 0.1 %").
std::string MitZeichen(const std::string& prozent)
{
    return prozent.rfind("<", 0) == 0 ? prozent : "= " + prozent;
}

} // namespace

std::vector<std::string> SondenZeilen(const TSondenwert& w, const std::string& einheit)
{
    // The empty list carries the invalid state on: ZeichneSondenKasten draws nothing for it.
    if (!w.Gueltig)
        return {};
    std::vector<std::string> z;
    z.push_back("r = " + PunktZahl(w.r, 2) + " " + einheit);
    z.push_back("ϑ = " + PunktZahl(w.Theta, 1) +
                "°, φ = " + (w.PhiBestimmt ? PunktZahl(w.Phi, 1) + "°" : "–"));
    z.push_back("|ψ|² " + MitZeichen(Prozent(w.Relativ)) + " vom Maximum");
    z.push_back("|ψ|² = " + (w.Dichte > 0 ? plat::FormatExponent(w.Dichte, 3) : std::string("0")) + " " +
                einheit + "⁻³");
    z.push_back("Farbstufe " + BandText(w.Band));
    z.push_back("P(r′ < r) " + MitZeichen(Prozent(w.Anteil)));
    return z;
}

std::string SondenBeschreibung(const std::vector<std::string>& zeilen)
{
    std::string t = "Messpunkt: ";
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        t += (i > 0 ? "; " : "") + zeilen[i];
    return t;
}

void ZeichneSondenMarke(plat::Bitmap& bild, int x, int y, bool sichtbar)
{
    auto& c = bild.Canvas();
    // Pen and brush belong to the bitmap's canvas and are restored at the end. The clear brush
    // keeps the rings from covering the picture inside them.
    const plat::Pen pen = c.pen;
    const plat::Brush brush = c.brush;
    c.brush.style = plat::BrushStyle::Clear;
    if (sichtbar) {
        // A dark edge under the orange lines keeps them visible on every background.
        c.pen = plat::Pen{plat::clBlack, 3, plat::PenStyle::Solid, plat::PenMode::Copy};
        c.Ellipse(x - 6, y - 6, x + 7, y + 7);
        c.MoveTo(x - 10, y);
        c.LineTo(x + 10, y);
        c.MoveTo(x, y - 10);
        c.LineTo(x, y + 10);
        c.pen = plat::Pen{SondenFarbe, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
        c.Ellipse(x - 6, y - 6, x + 7, y + 7);
        c.MoveTo(x - 10, y);
        c.LineTo(x + 11, y);
        c.MoveTo(x, y - 10);
        c.LineTo(x, y + 11);
    } else {
        // Behind the surface: a ring without the cross, larger, so it shows between the lines.
        c.pen = plat::Pen{plat::clBlack, 3, plat::PenStyle::Solid, plat::PenMode::Copy};
        c.Ellipse(x - 8, y - 8, x + 9, y + 9);
        c.pen = plat::Pen{SondenFarbe, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
        c.Ellipse(x - 8, y - 8, x + 9, y + 9);
    }
    c.pen = pen;
    c.brush = brush;
}

void ZeichneSondenKasten(plat::Bitmap& bild, int x, int y, const std::vector<std::string>& zeilen)
{
    if (zeilen.empty())
        return;
    auto& c = bild.Canvas();
    const plat::Pen pen = c.pen;
    const plat::Brush brush = c.brush;
    const plat::Font font = c.font;
    // The font must be set before measuring, since the box size comes from the text widths and
    // heights in this font.
    c.font = plat::Font{"Arial", 14, true, false, plat::clBlack};
    int breite = 0, hoehe = 0;
    for (const std::string& z : zeilen) {
        breite = std::max(breite, c.TextWidth(z));
        hoehe += c.TextHeight(z);
    }
    // Room for the margins used below: 5 pixels left and right, 4 above and below.
    breite += 10;
    hoehe += 8;
    const int W = bild.Width(), H = bild.Height();
    // Above right of the point (a tooltip shows below the pointer), or on the other
    // side where the picture ends.
    int l = x + 14, t = y - 14 - hoehe;
    if (l + breite > W)
        l = x - 14 - breite;
    if (t < 0)
        t = y + 40;
    // The lower bound is applied last, so a box larger than the bitmap starts at 0 and loses its
    // right or bottom part, not the start of the lines.
    l = std::max(0, std::min(l, W - breite));
    t = std::max(0, std::min(t, H - hoehe));
    c.pen = plat::Pen{plat::clBlack, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    c.brush = plat::Brush{plat::Color{255, 255, 225}, plat::BrushStyle::Solid};
    c.Rectangle(l, t, l + breite, t + hoehe);
    c.brush.style = plat::BrushStyle::Clear;
    int zy = t + 4;
    for (const std::string& z : zeilen) {
        c.TextOut(l + 5, zy, z);
        zy += c.TextHeight(z);
    }
    c.pen = pen;
    c.brush = brush;
    c.font = font;
}

void ZeichneRadialSonde(plat::Bitmap& bild, const TBildParameter& eingabe, TRadialArt art, double r)
{
    const TBildParameter p = Gesichert(eingabe);
    const int W = bild.Width(), H = bild.Height();
    // The negated test also rejects a NaN radius.
    if (!(r >= 0) || W <= 0 || H <= 0)
        return;
    const double s = double(W) / p.Groesse;
    // Compared with W while still a double, so a huge radius never reaches the conversion to int.
    // The scale uses the full width but the origin sits at 15: with W = 415 and Groesse = 20, r =
    // 10 lands at 222, while r = 20 gives 430 and draws nothing.
    const double xr = 15 + std::trunc(r * s);
    if (xr > W)
        return;
    const int x = int(xr);
    const int achse = art == TRadialArt::Funktion ? H / 2 : H - 18;
    auto& c = bild.Canvas();
    const plat::Pen pen = c.pen;
    const plat::Brush brush = c.brush;
    c.pen = plat::Pen{SondenFarbe, 1, plat::PenStyle::Dot, plat::PenMode::Copy};
    c.MoveTo(x, achse);
    c.LineTo(x, 0);
    c.pen = plat::Pen{plat::clBlack, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    c.brush = plat::Brush{SondenFarbe, plat::BrushStyle::Solid};
    c.Polygon({{x, achse}, {x - 5, achse + 8}, {x + 5, achse + 8}});
    c.pen = pen;
    c.brush = brush;
}

TEbenenpunkt SondeVerschoben(const TEbenenpunkt& e, double du, double dv, bool gross, int groesse,
                             double breitU, double breitV)
{
    // For a size of 50 a key moves 0.5, or 5 with gross. A breitU of 1.6 lets u run to ±80;
    // factors below 1 count as 1, so the plane never gets narrower than ±groesse.
    const double g = std::clamp(groesse, kGroesseMin, kGroesseMax);
    const double schritt = g / (gross ? 10.0 : 100.0);
    const double bu = g * std::max(1.0, breitU), bv = g * std::max(1.0, breitV);
    return {std::clamp(e.u + du * schritt, -bu, bu), std::clamp(e.v + dv * schritt, -bv, bv)};
}

} // namespace orbitview
