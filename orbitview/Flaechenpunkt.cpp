#include "orbitview/Flaechenpunkt.h"

#include "orbitview/D3darBild.h"

#include <algorithm>
#include <cmath>

namespace orbitview {

namespace {

// An offset of the picture's grid (dy towards the viewer), in pixels.
struct Gitter {
    double dx = 0, dy = 0;
};

// The plane offsets (pixels) the grid offset shows, and back.
void Ebene(const TFlaechenMasse& g, const Gitter& q, double& wx, double& wy)
{
    Ebenenversatz(g.Blick, q.dx, q.dy, wx, wy);
}
Gitter AusEbene(const TFlaechenMasse& g, double wx, double wy)
{
    if (!g.Blick.Gedreht)
        return {wx, wy};
    return {wx * g.Blick.Cos + wy * g.Blick.Sin, -wx * g.Blick.Sin + wy * g.Blick.Cos};
}

// Height in pixels of the surface over the grid offset q.
double Hoehe(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a, const Gitter& q)
{
    double wx = 0, wy = 0;
    Ebene(g, q, wx, wy);
    const TRaumpunkt pt = PunktDerEbene(a.Ebene, a.Abstand, wx / g.s, wy / g.s);
    return Betragsquadrat(Wellenwert(p.N, p.L, p.M, a.Basis, pt)) * g.Hoehe;
}

// The plotted part of the grid: columns 0 … W′ − 5 (each row starts at column 0), rows 0 … H.
bool ImPlan(const TFlaechenMasse& g, const Gitter& q)
{
    const double i = g.cx + q.dx, j = g.cy + q.dy;
    return i >= -1e-9 && i <= g.Wp - 5 + 1e-9 && j >= -1e-9 && j <= g.H + 1e-9;
}

double SchirmX(const TFlaechenMasse& g, const Gitter& q)
{
    return g.cx + q.dx + g.x0 - g.Blick.Schraege * q.dy;
}

double SchirmY(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a, const Gitter& q)
{
    return g.cy + g.Blick.Tiefe * q.dy - Hoehe(g, p, a, q);
}

// The grid offset on the screen column x at the depth dy.
Gitter AufStrahl(const TFlaechenMasse& g, double x, double dy)
{
    return {x - g.cx - g.x0 + g.Blick.Schraege * dy, dy};
}

TEbenenpunkt Punkt(const TFlaechenMasse& g, const Gitter& q)
{
    double wx = 0, wy = 0;
    Ebene(g, q, wx, wy);
    return {wx / g.s, wy / g.s};
}

// The walk of BildZuFlaeche: from the front row back, half a pixel of depth at a time,
// until the surface reaches the pixel's row on the screen; it counts as reached
// `toleranz` pixels below the row (the picture draws a height h at row trunc(h), up to
// a pixel above it; a ray grazing a ridge meets it within that pixel too).
std::optional<TEbenenpunkt> Treffer(const TFlaechenMasse& g, const TBildParameter& p, const TAnsicht& a,
                                    double x, double y, double toleranz)
{
    if (!(g.s > 0) || g.W <= 0 || g.H <= 0 || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    const double genau = y;
    y += toleranz;
    const double schritt = 0.5, vorn = g.H - g.cy, hinten = -g.cy;
    bool drin = false;
    double ytvor = 0, yvor = 0;
    Gitter qvor;
    // Where the ray leaves the plane, a pixel above the surface's edge still counts.
    auto amRand = [&]() -> std::optional<TEbenenpunkt> {
        if (drin && yvor - y <= 0.5)
            return Punkt(g, qvor);
        return std::nullopt;
    };
    const int schritte = int(std::ceil((vorn - hinten) / schritt));
    for (int n = 0; n <= schritte; ++n) {
        const double dy = std::max(hinten, vorn - n * schritt);
        const Gitter q = AufStrahl(g, x, dy);
        if (!ImPlan(g, q)) {
            if (drin)
                return amRand(); // the ray has left the plane without meeting the surface
            continue;
        }
        const double ys = SchirmY(g, p, a, q);
        if (!drin) {
            drin = true;
            // Where the ray enters the plane the surface must not already lie above the
            // pixel: then the pixel is below the plane's edge (a pixel and a half of
            // tolerance).
            if (ys <= y) {
                if (y - ys > 2.5)
                    return std::nullopt;
                return Punkt(g, q);
            }
        } else if (ys <= y) {
            // Between the previous depth (surface below the pixel) and this one, where the
            // surface crosses the pixel's own height when it does, else the tolerated one.
            const double ziel = ys <= genau ? genau : y;
            double lo = dy, hi = ytvor;
            for (int i = 0; i < 40; ++i) {
                const double m = 0.5 * (lo + hi);
                if (SchirmY(g, p, a, AufStrahl(g, x, m)) <= ziel)
                    lo = m;
                else
                    hi = m;
            }
            return Punkt(g, AufStrahl(g, x, lo));
        }
        ytvor = dy;
        yvor = ys;
        qvor = q;
    }
    return amRand();
}

} // namespace

TFlaechenMasse FlaechenMasse(int breite, int hoehe, const TBildParameter& eingabe,
                             const TFlaechenblick& blick)
{
    const TBildParameter p = Gesichert(eingabe);
    TFlaechenMasse g;
    g.W = std::max(0, breite);
    g.H = std::max(0, hoehe);
    g.cx = g.W / 2;
    g.cy = g.H / 2;
    g.s = double(std::min(g.cx, g.cy)) / p.Groesse;
    g.Wp = std::min(g.W, 1400);
    g.Blick = BlickMasse(blick);
    // Row j starts at cy mod 2 + ⌊cy·q⌋ − ⌊j·q⌋ (q the view's slant): half a pixel right
    // of cx − q·dy when cy is odd in the default view.
    g.x0 = g.cy % 2 + std::floor(g.cy * g.Blick.Schraege) - g.cy * g.Blick.Schraege;
    const double D = D3Normierung(p);
    g.Hoehe = D > 0 ? g.H / D / 3 * g.Blick.Hoehe : 0.0;
    return g;
}

std::optional<TEbenenpunkt> BildZuFlaeche(const TFlaechenMasse& g, const TBildParameter& eingabe,
                                          const TAnsicht& a, double x, double y)
{
    return Treffer(g, Gesichert(eingabe), a, x, y, 1.0);
}

TFlaechenBildpunkt FlaecheZuBild(const TFlaechenMasse& g, const TBildParameter& eingabe, const TAnsicht& a,
                                 const TEbenenpunkt& e)
{
    const TBildParameter p = Gesichert(eingabe);
    TFlaechenBildpunkt b;
    if (!(g.s > 0) || !std::isfinite(e.u) || !std::isfinite(e.v))
        return b;
    const Gitter q = AusEbene(g, e.u * g.s, e.v * g.s);
    b.ImBild = ImPlan(g, q);
    b.x = SchirmX(g, q);
    b.y = SchirmY(g, p, a, q);
    if (!b.ImBild)
        return b;
    // In sight when the surface met first under its pixel is the point itself (a pixel
    // of depth of tolerance), not a part in front of it.
    const std::optional<TEbenenpunkt> vorn = Treffer(g, p, a, b.x, b.y, 0.25);
    b.Sichtbar = vorn && AusEbene(g, vorn->u * g.s, vorn->v * g.s).dy <= q.dy + 1.5;
    return b;
}

} // namespace orbitview
