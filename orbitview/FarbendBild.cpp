#include "orbitview/FarbendBild.h"

#include "orbitview/Formeln.h"
#include "orbitview/PktdiBild.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace orbitview {

namespace {
constexpr plat::Color Schwarz{0, 0, 0}, Navy{0, 0, 128}, Blau{0, 0, 255}, Teal{0, 128, 128}, Gruen{0, 128, 0},
    Oliv{128, 128, 0}, Limone{0, 255, 0}, Gelb{255, 255, 0}, Rot{255, 0, 0}, Kastanie{128, 0, 0},
    Weiss{255, 255, 255};

// Band index of a pixel at offset (dx, dy) from the centre whose R² is R2: 0 black
// (no colour), 1..13.
template <double (*Winkel)(double, double, int, int)>
int Band(double R2, int dx, int dy, const TBildParameter& p, const TFarbNormierung& n)
{
    if (!(10 * R2 > n.RadialMax))
        return 0;
    const double v = Winkel(dx, dy, p.L, p.M) * R2;
    const double k = std::trunc(10 * v / n.D);
    if (!(k > 0))
        return 0;
    return k >= 13 ? 13 : int(k);
}

// The band of a pixel from its R² and P², as Band computes it.
std::uint8_t BandAus(double R2, double P2, const TFarbNormierung& n)
{
    if (!(10 * R2 > n.RadialMax))
        return 0;
    const double v = P2 * R2;
    // trunc(t) > 0 exactly when t ≥ 1, and below 13 the truncation is the conversion.
    const double t = 10 * v / n.D;
    if (!(t >= 1))
        return 0;
    return t >= 13 ? 13 : std::uint8_t(int(t));
}

// An upper bound of |R(r)| for r0 ≤ r ≤ r1: r1^L · e^(−r0/N) · Σ C(k+α, k−i)·ρ1^i/i!
// with ρ1 = 2·r1/N, the Laguerre polynomial with every term taken by its magnitude.
double RadialSchranke(int N, int L, double r0, double r1)
{
    const int k = N - L - 1, alpha = 2 * L + 1;
    const double rho = 2.0 * r1 / N;
    double term = 1.0; // C(k + α, k)
    for (int j = 1; j <= k; ++j)
        term = term * (alpha + j) / j;
    double summe = 0.0;
    for (int i = 0; i <= k; ++i) {
        summe += term;
        term = term * rho * (k - i) / ((i + 1.0) * (alpha + i + 1.0));
    }
    return Potenz(r1, L) * std::exp(-r0 / N) * summe;
}

// Squared distances d2 are taken in blocks of 512.
constexpr int BlockBits = 9;

// Per block of d2: true when no pixel of it can pass the radial test 10·R² >
// radial maximum, so the block stays black without evaluating a formula. The bound
// is doubled, which covers the rounding of bound and value many times over.
void SchwarzeBloecke(std::vector<std::uint8_t>& schwarz, std::int64_t d2max, double s,
                     const TBildParameter& p, double radialMax)
{
    const std::int64_t bloecke = (d2max >> BlockBits) + 1;
    schwarz.resize(std::size_t(bloecke));
    for (std::int64_t q = 0; q < bloecke; ++q) {
        const double r0 = std::sqrt(double(q << BlockBits)) / s;
        const double r1 = std::sqrt(double(((q + 1) << BlockBits) - 1)) / s;
        const double grenze = 2 * RadialSchranke(p.N, p.L, r0, r1);
        schwarz[std::size_t(q)] = 10 * grenze * grenze <= radialMax;
    }
}

} // namespace

const std::array<plat::Color, 14>& Farbtabelle()
{
    static const std::array<plat::Color, 14> tabelle{Schwarz,  Navy,     Blau,  Teal, Gruen,
                                                     Oliv,     Limone,   Gelb,  Rot,  Kastanie,
                                                     Kastanie, Kastanie, Weiss, Weiss};
    return tabelle;
}

const std::array<TFarbLegende, 10>& Farblegende()
{
    static const std::array<TFarbLegende, 10> legende{{
        {"Label1", 90, 24, "0-10", Schwarz, Weiss, "0-10% des Maximalwertes"},
        {"Label2", 114, 16, "20", Navy, Weiss, "11-20% des Maximalwertes"},
        {"Label3", 130, 16, "30", Blau, Weiss, "21-30% des Maximalwertes"},
        {"Label4", 146, 16, "40", Teal, Weiss, "31-40% des Maximalwertes"},
        {"Label5", 162, 16, "50", Gruen, Schwarz, "41-50% des Maximalwertes"},
        {"Label6", 178, 16, "60", Oliv, Schwarz, "51-60% des Maximalwertes"},
        {"Label7", 194, 16, "70", Limone, Schwarz, "61-70% des Maximalwertes"},
        {"Label8", 210, 16, "80", Gelb, Schwarz, "71-80% des Maximalwertes"},
        {"Label9", 226, 16, "90", Rot, Schwarz, "81-90% des Maximalwertes"},
        {"Label10", 242, 18, "100", Kastanie, Schwarz, "91-100% des Maximalwertes"},
    }};
    return legende;
}

void FarbenLeer(plat::Bitmap& bild) { FuelleBitmap(bild, plat::clBlack); }

TFarbNormierung FarbNormierung(const TBildParameter& eingabe)
{
    const TBildParameter p = Gesichert(eingabe);
    TFarbNormierung n;
    if (!Berechenbar(p.N, p.L))
        return n;
    const long long l1 = p.L + 1;
    const double rMax = double(std::min<long long>(l1 * l1 + 1, 400));
    const double start = p.L > 1 ? double((p.L - 1) * (p.L - 1) - 1) : 0.0;
    n.RadialMax = RadialMaximum(p.N, p.L, start, rMax);
    n.D = n.RadialMax * WinkelMaximum(p.L, p.M) * 1.001;
    if (!std::isfinite(n.D))
        n.D = 0;
    return n;
}

void ZeichneFarbenEinfach(plat::Bitmap& bild, const TBildParameter& eingabe)
{
    const TBildParameter p = Gesichert(eingabe);
    FarbenLeer(bild);
    const TBildMasse g = BildMasse(bild, p);
    const TFarbNormierung n = FarbNormierung(p);
    if (n.D > 0.0 && g.s > 0.0) {
        auto& c = bild.Canvas();
        for (int x = g.cx + 1; x >= 0; --x)
            for (int y = g.cy + 1; y >= 0; --y) {
                const double dx = x - g.cx, dy = y - g.cy;
                const int k = Band<WinkelQuadrat>(RadialQuadrat(dx * dx + dy * dy, g.s, p.N, p.L), x - g.cx,
                                                  y - g.cy, p, n);
                if (k == 0)
                    continue;
                const plat::Color f = Farbtabelle()[k];
                c.SetPixel(x, y, f);
                c.SetPixel(g.W - x, y, f);
                c.SetPixel(g.W - x, g.H - y, f);
                c.SetPixel(x, g.H - y, f);
            }
    }
    Lineale(bild, p, g.H);
}

void ZeichneFarben(plat::Bitmap& bild, const TBildParameter& eingabe)
{
    TRechenpuffer puffer;
    ZeichneFarben(bild, eingabe, puffer);
}

namespace {

// What the stages of a colour picture share: the upper-left quarter of the plane, its
// pixel (x, y) at index i = cx + 1 − x, j = cy + 1 − y of band (row by row), that is at
// the offset (1 − i, 1 − j).
struct TFarbViertel {
    const TBildParameter& p;
    const TBildMasse& g;
    const TFarbNormierung& n;
    int spalten, zeilen;
    std::vector<std::uint8_t>& band;
    const std::vector<std::uint8_t>& schwarz; // blocks of d2 whose pixels are surely black
    const double* radial; // R² of every pixel of the quarter, or null: computed per run
    const TKosinustabelle* kosinus; // may be null
};

// The bands of the pixels i .. ende − 1 of row j, none in a black block: R² of each, the
// angle only where the radial test passes, side by side.
void BandLauf(const TFarbViertel& v, int j, int i, int ende, double* R2, double* P2, double* C, int* offen)
{
    const std::int64_t dy = 1 - j;
    std::uint8_t* ziel = v.band.data() + std::size_t(j) * v.spalten;
    const int anzahl = ende - i;
    if (v.radial)
        std::copy(v.radial + std::size_t(j) * v.spalten + i, v.radial + std::size_t(j) * v.spalten + ende, R2);
    else
        RadialQuadrateLinie(1 - i, -1, int(dy), 0, anzahl, v.g.s, v.p.N, v.p.L, R2);
    int n2 = 0;
    for (int k = 0; k < anzahl; ++k) {
        ziel[i + k] = 0;
        if (10 * R2[k] > v.n.RadialMax)
            offen[n2++] = k;
    }
    if (v.p.L != 0 && n2 > 0) {
        KosinusZeile(v.kosinus, 1 - i, -1, anzahl, int(dy), C);
        for (int q = 0; q < n2; ++q)
            P2[q] = C[offen[q]];
    }
    WinkelQuadrateAusKosinus(P2, n2, v.p.L, v.p.M, P2);
    for (int q = 0; q < n2; ++q) {
        const int k = offen[q];
        ziel[i + k] = BandAus(R2[k], P2[q], v.n);
    }
}

// Row j of the quarter: black blocks at once, the other pixels run by run.
void BandZeile(const TFarbViertel& v, int j)
{
    const std::int64_t dy = 1 - j;
    auto istSchwarz = [&](int i) {
        const std::int64_t d2 = std::int64_t(1 - i) * (1 - i) + dy * dy;
        return v.schwarz[std::size_t(d2 >> BlockBits)] != 0;
    };
    thread_local std::vector<double> R2, P2, C;
    thread_local std::vector<int> offen;
    R2.resize(std::size_t(v.spalten));
    P2.resize(std::size_t(v.spalten));
    C.resize(std::size_t(v.spalten));
    offen.resize(std::size_t(v.spalten));
    std::uint8_t* ziel = v.band.data() + std::size_t(j) * v.spalten;
    for (int i = 0; i < v.spalten;) {
        if (istSchwarz(i)) {
            ziel[i++] = 0;
            continue;
        }
        int ende = i + 1;
        while (ende < v.spalten && !istSchwarz(ende))
            ++ende;
        BandLauf(v, j, i, ende, R2.data(), P2.data(), C.data(), offen.data());
        i = ende;
    }
}

// Row Y of the bitmap. Every pixel takes the band of the last of its mirror images in
// the straightforward drawing order (x, then y, from the far corner towards the origin)
// whose band is not black: the one with the smallest x, among those the smallest y.
// Away from the centre lines a pixel has one such image.
void FarbZeile(const TFarbViertel& v, const std::uint32_t* farbe, std::uint32_t* ziel, int Y)
{
    const int W = v.g.W, H = v.g.H, cx = v.g.cx, cy = v.g.cy, spalten = v.spalten;
    const std::vector<std::uint8_t>& band = v.band;
    int ys[2] = {0, 0}, nY = 0; // min(Y, H − Y) ≤ cy: ys[0] is always set
    for (int y : {std::min(Y, H - Y), std::max(Y, H - Y)})
        if (y >= 0 && y <= cy + 1 && (nY == 0 || ys[0] != y))
            ys[nY++] = y;
    const std::uint8_t* reihe = band.data() + std::size_t(cy + 1 - ys[0]) * spalten;
    // Columns whose only image is x = X, and those whose only image is x = W − X.
    const int linksEnde = std::min(cx + 1, W - cx - 2), rechtsAnfang = std::max(cx + 2, W - cx - 1);
    int X = 0;
    if (nY == 1) {
        for (; X <= linksEnde; ++X)
            ziel[X] = farbe[reihe[cx + 1 - X]];
    }
    for (; X < std::min(W, rechtsAnfang); ++X) {
        int xs[2], nX = 0;
        for (int x : {std::min(X, W - X), std::max(X, W - X)})
            if (x >= 0 && x <= cx + 1 && (nX == 0 || xs[0] != x))
                xs[nX++] = x;
        std::uint8_t k = 0;
        for (int a = 0; a < nX && k == 0; ++a)
            for (int b = 0; b < nY && k == 0; ++b)
                k = band[std::size_t(cy + 1 - ys[b]) * spalten + std::size_t(cx + 1 - xs[a])];
        ziel[X] = farbe[k];
    }
    if (nY == 1) {
        for (; X < W; ++X)
            ziel[X] = farbe[reihe[cx + 1 - W + X]];
        return;
    }
    for (; X < W; ++X) {
        std::uint8_t k = 0;
        for (int b = 0; b < nY && k == 0; ++b)
            k = band[std::size_t(cy + 1 - ys[b]) * spalten + std::size_t(cx + 1 - W + X)];
        ziel[X] = farbe[k];
    }
}

} // namespace

void ZeichneFarben(plat::Bitmap& bild, const TBildParameter& eingabe, TRechenpuffer& puffer)
{
    const TBildParameter p = Gesichert(eingabe);
    const TBildMasse g = BildMasse(bild, p);
    const TFarbNormierung n = FarbNormierung(p);
    if (!(n.D > 0.0 && g.s > 0.0)) {
        FarbenLeer(bild);
        Lineale(bild, p, g.H);
        return;
    }
    // Every pixel gets its band's colour below, black included, so the background is
    // not filled first; the canvas is left as filling it leaves it.
    auto& c = bild.Canvas();
    c.pen.color = plat::clBlack;
    c.brush.color = plat::clBlack;
    c.brush.style = plat::BrushStyle::Solid;
    TRechenwerk& werk = puffer.Werk();
    const int spalten = g.cx + 2, zeilen = g.cy + 2;
    puffer.Baender.resize(std::size_t(spalten) * zeilen);
    const int amax = std::max(g.cx, 1), bmax = std::max(g.cy, 1);
    SchwarzeBloecke(puffer.Marken, std::int64_t(amax) * amax + std::int64_t(bmax) * bmax, g.s, p, n.RadialMax);
    // R² of the quarter's pixels computed together where that pays, else per run.
    puffer.Abstaende.resize(std::size_t(spalten) * zeilen);
    const bool tabelle = RadialViertel(spalten, zeilen, 1, 1, g.s, p.N, p.L, puffer.Abstaende.data(), werk);
    const auto kosinus = p.L != 0 ? werk.Kosinus(g.cx + 1, g.cy + 1, false) : nullptr;
    const TFarbViertel viertel{p,       g, n, spalten, zeilen, puffer.Baender, puffer.Marken,
                               tabelle ? puffer.Abstaende.data() : nullptr, kosinus.get()};
    werk.Parallel(zeilen, [&](int j) { BandZeile(viertel, j); });

    std::uint32_t farbe[14];
    for (int k = 0; k < 14; ++k)
        farbe[k] = Farbtabelle()[std::size_t(k)].Rgb32();
    // The rows are fetched here, before the threads start: fetching one finishes the
    // canvas's pending drawing, which only one thread may do.
    std::vector<std::uint32_t*> reihen(std::size_t(g.H));
    for (int y = 0; y < g.H; ++y)
        reihen[std::size_t(y)] = bild.ScanLine(y);
    werk.Parallel(g.H, [&](int Y) { FarbZeile(viertel, farbe, reihen[std::size_t(Y)], Y); });
    Lineale(bild, p, g.H);
}

} // namespace orbitview
