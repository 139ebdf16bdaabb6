#include "orbitview/PktdiBild.h"

#include "orbitview/Formeln.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orbitview {

namespace {
constexpr plat::Color Gelb{255, 255, 0};
constexpr plat::Color Rot{255, 0, 0};

struct Geometrie {
    int W, H, cx, cy;
    double s;
};

// P² of the quarter's pixels (dx, dy) = (−a, −b), column a at winkel + a·zeilen.
// The angle depends on the quotient dx/dy alone, and (−a)/(−b) is the same double as
// (−a/p)/(−b/p) for every common factor p. So with the columns done in order of a
// (in doubling batches, each batch on all cores), every pixel whose a and b share a
// prime p takes the value of (a/p, b/p), already computed, and only pixels with
// coprime a and b evaluate the angle.
void WinkelViertel(double* winkel, int spalten, int zeilen, int L, int M)
{
    auto spalte = [&](int a) {
        double* w = winkel + std::size_t(a) * zeilen;
        std::vector<char> fertig(static_cast<std::size_t>(zeilen), 0);
        auto uebernimm = [&](int prim) {
            const double* quelle = winkel + std::size_t(a / prim) * zeilen;
            for (int b = 0; b < zeilen; b += prim) {
                w[b] = quelle[b / prim];
                fertig[std::size_t(b)] = 1;
            }
        };
        int rest = a;
        for (int prim = 2; prim * prim <= rest; ++prim)
            if (rest % prim == 0) {
                while (rest % prim == 0)
                    rest /= prim;
                uebernimm(prim);
            }
        if (rest > 1)
            uebernimm(rest); // the last prime factor (a itself when a is prime)
        if (L == 0) {
            for (int b = 0; b < zeilen; ++b)
                if (!fertig[std::size_t(b)])
                    w[b] = WinkelQuadratSchnell(-a, -b, L, M);
            return;
        }
        // The remaining angles, their recurrences four at a time.
        std::vector<int> offen;
        std::vector<double> cosinus;
        for (int b = 0; b < zeilen; ++b)
            if (!fertig[std::size_t(b)]) {
                const double dx = -a, dy = -b;
                const double theta = dy != 0.0 ? std::atan(dx / dy) : std::numbers::pi / 2;
                offen.push_back(b);
                cosinus.push_back(std::cos(theta));
            }
        std::vector<double> P(cosinus.size());
        Winkelfaktoren(L, M, cosinus.data(), P.data(), int(cosinus.size()));
        for (std::size_t k = 0; k < offen.size(); ++k)
            w[offen[k]] = P[k] * P[k];
    };
    for (int start = 0; start < spalten;) {
        const int ende = std::min(spalten, start < 2 ? 2 : 2 * start);
        Parallel(ende - start, [&](int k) { spalte(start + k); });
        start = ende;
    }
}

Geometrie Masse(const plat::Bitmap& bild, const TBildParameter& p)
{
    Geometrie g;
    g.W = bild.Width();
    g.H = bild.Height();
    g.cx = g.W / 2;
    g.cy = g.H / 2;
    g.s = double(std::min(g.cx, g.cy)) / std::max(1, p.Groesse);
    return g;
}
} // namespace

void Lineale(plat::Bitmap& bild, const TBildParameter& eingabe, int H)
{
    const TBildParameter p = Gesichert(eingabe);
    auto& c = bild.Canvas();
    const int W = bild.Width();
    const double s = double(std::min(W / 2, H / 2)) / std::max(1, p.Groesse);
    c.pen = plat::Pen{};
    c.pen.color = Gelb;
    c.font.color = Gelb;
    c.font.face = "Arial";
    c.font.bold = false;
    c.font.pixelSize = plat::PointsToPixels(8);
    c.MoveTo(0, H - 18);
    c.LineTo(W, H - 18);
    c.MoveTo(22, H);
    c.LineTo(22, 0);
    const TTeilung t = LinealTeilung(p.Groesse);
    if (t.d >= 50)
        c.font.pixelSize = plat::PointsToPixels(7);
    for (int k = t.kmin; k <= t.kmax; ++k) {
        const int v = k * t.d;
        const int versatz = SicherInt(std::trunc(v * s));
        const int x = W / 2 + versatz;
        c.MoveTo(x, H - 18);
        c.LineTo(x, H - 13);
        c.TextOut(x - 3, H - 15, plat::IntText(v));
        const int y = H / 2 - versatz;
        c.MoveTo(22, y);
        c.LineTo(17, y);
        c.TextOut(t.d >= 50 ? 0 : 1, y - 8, plat::IntText(v));
    }
    c.font.pixelSize = plat::PointsToPixels(7);
    c.font.color = Rot;
    const std::string name = "r [" + p.EinheitName + "]";
    c.TextOut(W - 30, H - 32, name);
    c.TextOut(20, 0, name);
}

void PunktdichteLeer(plat::Bitmap& bild) { FuelleBitmap(bild, plat::clBlack); }

double PunktNormierung(const TBildParameter& eingabe)
{
    const TBildParameter p = Gesichert(eingabe);
    if (!Berechenbar(p.N, p.L))
        return 0.0;
    const long long n2 = p.N + 2;
    double rMax = double(std::min<long long>(n2 * n2 + 1, 400));
    if (p.Groesse > rMax)
        rMax = p.Groesse;
    const double start = p.N > 1 ? double((p.N - 1) * (p.N - 1) - 1) : 0.0;
    const double D = RadialMaximum(p.N, p.L, start, rMax) * WinkelMaximum(p.L, p.M) * 1.001;
    return std::isfinite(D) ? D : 0.0;
}

double PunktDichte(int x, int y, int cx, int cy, double s, const TBildParameter& p)
{
    const double dx = x - cx, dy = y - cy;
    const double v = RadialQuadrat(dx * dx + dy * dy, s, p.N, p.L) * WinkelQuadrat(dx, dy, p.L, p.M);
    return std::isfinite(v) ? v : 0.0;
}

void ZeichnePunktdichteEinfach(plat::Bitmap& bild, const TBildParameter& eingabe, TZufall& zufall)
{
    const TBildParameter p = Gesichert(eingabe);
    PunktdichteLeer(bild);
    const Geometrie g = Masse(bild, p);
    const double D = PunktNormierung(p);
    // No density, or a plane without extent: no dot and no random number.
    if (D > 0.0 && g.s > 0.0) {
        auto& c = bild.Canvas();
        for (int x = g.cx; x >= 0; --x)
            for (int y = g.cy; y >= 0; --y) {
                const double v = PunktDichte(x, y, g.cx, g.cy, g.s, p);
                if (v == 0.0)
                    continue;
                const double q = v / D;
                if (2 * zufall.Naechste() < q)
                    c.SetPixel(x, y, plat::clWhite);
                if (2 * zufall.Naechste() < q)
                    c.SetPixel(g.W - x, y, plat::clWhite);
                if (2 * zufall.Naechste() < q)
                    c.SetPixel(g.W - x, g.H - y, plat::clWhite);
                if (2 * zufall.Naechste() < q)
                    c.SetPixel(x, g.H - y, plat::clWhite);
            }
    }
    Lineale(bild, p, g.H);
}

void ZeichnePunktdichte(plat::Bitmap& bild, const TBildParameter& eingabe, TZufall& zufall)
{
    TRechenpuffer puffer;
    ZeichnePunktdichte(bild, eingabe, zufall, puffer);
}

void ZeichnePunktdichte(plat::Bitmap& bild, const TBildParameter& eingabe, TZufall& zufall,
                        TRechenpuffer& puffer)
{
    const TBildParameter p = Gesichert(eingabe);
    PunktdichteLeer(bild);
    const Geometrie g = Masse(bild, p);
    const double D = PunktNormierung(p);
    if (D > 0.0 && g.s > 0.0) {
        // Densities of the upper-left quarter on all cores, column x at index a = cx − x,
        // row y at index b = cy − y: the angular part first, then the radial part.
        const int spalten = g.cx + 1, zeilen = g.cy + 1;
        std::vector<double>& dichte = puffer.Zahlen;
        dichte.resize(std::size_t(spalten) * zeilen);
        WinkelViertel(dichte.data(), spalten, zeilen, p.L, p.M);
        Parallel(spalten, [&](int a) {
            double* ziel = dichte.data() + std::size_t(a) * zeilen;
            std::vector<double> R2(static_cast<std::size_t>(zeilen));
            RadialQuadrateLinie(-a, 0, 0, -1, zeilen, g.s, p.N, p.L, R2.data());
            for (int b = 0; b < zeilen; ++b) {
                const double v = R2[std::size_t(b)] * ziel[b];
                ziel[b] = std::isfinite(v) ? v : 0.0;
            }
        });
        // Random numbers in the same order, one pass, straight into the rows. A trial
        // that fails or lands outside the bitmap writes into a sink instead of
        // branching, as the outcomes are random.
        std::vector<std::uint32_t*> zeile(std::size_t(g.H));
        for (int y = 0; y < g.H; ++y)
            zeile[std::size_t(y)] = bild.ScanLine(y);
        const std::uint32_t weiss = plat::clWhite.Rgb32();
        std::uint32_t senke = 0;
        const double* quelle = dichte.data();
        for (int i = 0; i < spalten; ++i) {
            const int x = g.cx - i;
            const bool rechtsDrin = g.W - x < g.W;
            for (int j = 0; j < zeilen; ++j) {
                const double v = *quelle++;
                if (v == 0.0)
                    continue;
                const int y = g.cy - j;
                const bool untenDrin = g.H - y < g.H;
                std::uint32_t* oben = zeile[std::size_t(y)];
                std::uint32_t* unten = untenDrin ? zeile[std::size_t(g.H - y)] : oben;
                const double q = v / D;
                std::uint32_t* ziel = 2 * zufall.Naechste() < q ? &oben[x] : &senke;
                *ziel = weiss;
                ziel = (2 * zufall.Naechste() < q) & rechtsDrin ? &oben[g.W - x] : &senke;
                *ziel = weiss;
                ziel = (2 * zufall.Naechste() < q) & rechtsDrin & untenDrin ? &unten[g.W - x] : &senke;
                *ziel = weiss;
                ziel = (2 * zufall.Naechste() < q) & untenDrin ? &unten[x] : &senke;
                *ziel = weiss;
            }
        }
    }
    Lineale(bild, p, g.H);
}

} // namespace orbitview
