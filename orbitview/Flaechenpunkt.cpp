#include "orbitview/Flaechenpunkt.h"

#include "orbitview/D3darBild.h"

#include <algorithm>
#include <cmath>

namespace orbitview {

namespace {

// Height in pixels of the surface over the pixel offsets (du, dv) of the plane.
double Hoehe(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a, double du, double dv)
{
    const TRaumpunkt pt = PunktDerEbene(a.Ebene, a.Abstand, du / g.s, dv / g.s);
    const double v = Betragsquadrat(Wellenwert(p.N, p.L, p.M, a.Basis, pt));
    return v * g.Hoehe;
}

// The plotted part of the plane: columns 0 … W′ − 5 (each row starts at column 0), rows 0 … H
// of the picture's rows, which a turned view lays over the plane turned back: the row
// offset of the plane offset (du, dv) is (bt·du − at·dv, at·du + bt·dv).
bool ImPlan(const TFlaechenProjektion& k, const TFlaechenMasse& g, double du, double dv)
{
    const double i = g.cx + k.bt * du - k.at * dv, j = g.cy + k.at * du + k.bt * dv;
    return i >= -1e-9 && i <= g.Wp - 5 + 1e-9 && j >= -1e-9 && j <= g.H + 1e-9;
}

struct Versatz {
    double du = 0, dv = 0;
};

// The plane offsets on the screen column x at depth t; false when the view sees the
// plane edge-on.
bool AufStrahl(const TFlaechenProjektion& k, const TFlaechenMasse& g, double x, double t, Versatz& v)
{
    const double det = k.ax * k.bt - k.bx * k.at;
    if (!(std::abs(det) > 1e-12))
        return false;
    const double X = x - g.cx - k.x0;
    v.du = (X * k.bt - k.bx * t) / det;
    v.dv = (k.ax * t - k.at * X) / det;
    return true;
}

double SchirmY(const TFlaechenProjektion& k, const TFlaechenMasse& g, const TBildParameter& p,
               const TAnsicht& a, const Versatz& v)
{
    return g.cy + k.ay * v.du + k.by * v.dv - k.kh * Hoehe(g, p, a, v.du, v.dv);
}

} // namespace

TFlaechenProjektion FlaechenProjektion(const TFlaechenSicht& sicht, int cy)
{
    TFlaechenProjektion k;
    // Row j of the specified picture starts at x = cy − j div 2 − cy div 2 with i = 0:
    // for the row through the centre that is half a pixel left of cx − cy/2 when cy is odd.
    k.x0 = cy / 2.0 - double(cy / 2);
    // The picture shows the plane offset (du, dv) at the offset of its rows
    // q = (c·du + s·dv, −s·du + c·dv) (it samples the plane turned back under them), and
    // q on the screen at (qx − w·qy, t·qy) with t = sin(Neigung), heights scaled by
    // h = cos(Neigung)/cos 30° and the slant w = h/2 (D3darBild). The default view gives
    // 1, −1/2, 0, 1/2, 1 exactly.
    const TBlickMasse b = BlickMasse(sicht);
    const double c = b.Cos, s = b.Sin, t = b.Tiefe, w = b.Schraege;
    k.ax = c + w * s;
    k.bx = s - w * c;
    k.ay = -t * s;
    k.by = t * c;
    k.kh = b.Hoehe;
    k.at = -s;
    k.bt = c;
    return k;
}

TFlaechenMasse FlaechenMasse(int breite, int hoehe, const TBildParameter& eingabe)
{
    const TBildParameter p = Gesichert(eingabe);
    TFlaechenMasse g;
    g.W = std::max(0, breite);
    g.H = std::max(0, hoehe);
    g.cx = g.W / 2;
    g.cy = g.H / 2;
    g.s = double(std::min(g.cx, g.cy)) / p.Groesse;
    g.Wp = std::min(g.W, 1400);
    const double D = D3Normierung(p);
    g.Hoehe = D > 0 ? g.H / D / 3 : 0.0;
    return g;
}

namespace {

// The walk of BildZuFlaeche; the surface counts as reached `toleranz` pixels below the
// pixel's row.
std::optional<TEbenenpunkt> Treffer(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a,
                                    double x, double y, const TFlaechenSicht& sicht, double toleranz)
{
    if (!(g.s > 0) || g.W <= 0 || g.H <= 0 || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    const TFlaechenProjektion k = FlaechenProjektion(sicht, g.cy);
    // The depth is the row offset: the plotted rows bound the walk.
    const double tmin = -g.cy, tmax = g.H - g.cy;
    // From the front, half a pixel of depth at a time, until the surface reaches the
    // pixel's row on the screen (the picture draws a height h at row trunc(h), up to a
    // pixel above it; a ray grazing a ridge meets it within that pixel too).
    const double genau = y;
    y += toleranz;
    const double schritt = 0.5;
    bool drin = false;
    double tvor = tmax, yvor = 0;
    Versatz vvor;
    // Where the ray leaves the plane, a pixel above the surface's edge still counts.
    auto amRand = [&]() -> std::optional<TEbenenpunkt> {
        if (drin && yvor - y <= 0.5)
            return TEbenenpunkt{vvor.du / g.s, vvor.dv / g.s};
        return std::nullopt;
    };
    const int schritte = int(std::ceil((tmax - tmin) / schritt));
    for (int n = 0; n <= schritte; ++n) {
        const double t = tmax - n * schritt;
        Versatz v;
        if (!AufStrahl(k, g, x, t, v))
            return std::nullopt;
        if (!ImPlan(k, g, v.du, v.dv)) {
            if (drin)
                return amRand(); // the ray has left the plane without meeting the surface
            continue;
        }
        const double ys = SchirmY(k, g, p, a, v);
        if (!drin) {
            drin = true;
            // Where the ray enters the plane the surface must not already lie above the
            // pixel: then the pixel is below the plane's edge (one pixel of tolerance).
            if (ys <= y) {
                if (y - ys > 2.5)
                    return std::nullopt;
                return TEbenenpunkt{v.du / g.s, v.dv / g.s};
            }
            tvor = t;
            yvor = ys;
            vvor = v;
            continue;
        }
        if (ys <= y) {
            // Between the previous depth (surface below the pixel) and this one, where the
            // surface crosses the pixel's own height when it does, else the tolerated one.
            const double ziel = ys <= genau ? genau : y;
            double lo = t, hi = tvor;
            for (int i = 0; i < 40; ++i) {
                const double m = 0.5 * (lo + hi);
                Versatz w;
                AufStrahl(k, g, x, m, w);
                if (SchirmY(k, g, p, a, w) <= ziel)
                    lo = m;
                else
                    hi = m;
            }
            Versatz w;
            AufStrahl(k, g, x, lo, w);
            return TEbenenpunkt{w.du / g.s, w.dv / g.s};
        }
        tvor = t;
        yvor = ys;
        vvor = v;
    }
    return amRand();
}

} // namespace

std::optional<TEbenenpunkt> BildZuFlaeche(const TFlaechenMasse& g, const TBildParameter& eingabe,
                                          const TAnsicht& a, double x, double y, const TFlaechenSicht& sicht)
{
    return Treffer(g, Gesichert(eingabe), a, x, y, sicht, 1.0);
}

TFlaechenBildpunkt FlaecheZuBild(const TFlaechenMasse& g, const TBildParameter& eingabe, const TAnsicht& a,
                                 const TEbenenpunkt& e, const TFlaechenSicht& sicht)
{
    const TBildParameter p = Gesichert(eingabe);
    TFlaechenBildpunkt b;
    if (!(g.s > 0) || !std::isfinite(e.u) || !std::isfinite(e.v))
        return b;
    const TFlaechenProjektion k = FlaechenProjektion(sicht, g.cy);
    const Versatz v{e.u * g.s, e.v * g.s};
    b.ImBild = ImPlan(k, g, v.du, v.dv);
    b.x = g.cx + k.ax * v.du + k.bx * v.dv + k.x0;
    b.y = SchirmY(k, g, p, a, v);
    if (!b.ImBild)
        return b;
    // In sight when the surface met first under its pixel is the point itself (a pixel
    // of depth of tolerance), not a part in front of it.
    const std::optional<TEbenenpunkt> vorn = Treffer(g, p, a, b.x, b.y, sicht, 0.25);
    const double t = k.at * v.du + k.bt * v.dv;
    b.Sichtbar = vorn && (k.at * vorn->u * g.s + k.bt * vorn->v * g.s) <= t + 1.5;
    return b;
}

} // namespace orbitview
