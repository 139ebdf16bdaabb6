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

// The generator's step taken k = 1..4 times: x ← Faktor[k]·x + Summand[k].
struct Schritte {
    std::uint32_t Faktor[5], Summand[5];
    Schritte()
    {
        Faktor[0] = 1;
        Summand[0] = 0;
        for (int k = 1; k <= 4; ++k) {
            Faktor[k] = Faktor[k - 1] * 134775813u;
            Summand[k] = Summand[k - 1] * 134775813u + 1u;
        }
    }
};

// A pixel without trial (density 0).
constexpr std::uint64_t KeinVersuch = ~std::uint64_t(0);

// The trial "2u < q" for u = x / 2³² is "x < q·2³¹" (a scaling by a power of two,
// exact), and for a whole number x that is "x < ceil(q·2³¹)". q ≥ 0; the ceiling
// is taken as the truncation, plus one where it cut a fraction off.
std::uint64_t Schwelle(double q)
{
    double t = q * 2147483648.0;
    t = t < 4294967296.0 ? t : 4294967296.0;
    const std::int64_t k = std::int64_t(t);
    return std::uint64_t(k) + (double(k) < t);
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
    const TBildMasse g = BildMasse(bild, p);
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
    FuelleBitmapParallel(bild, plat::clBlack, puffer.Werk()); // PunktdichteLeer on all cores
    const TBildMasse g = BildMasse(bild, p);
    const double D = PunktNormierung(p);
    if (D > 0.0 && g.s > 0.0) {
        // The upper-left quarter, column x at index a = cx − x, row y at index b = cy − y.
        const int spalten = g.cx + 1, zeilen = g.cy + 1;
        const auto kosinus = p.L != 0 ? puffer.Werk().Kosinus(spalten, zeilen, false) : nullptr;
        // The rows fall into strips of 8, computed on any core; the trials of each strip
        // in each column are counted, so the random numbers can be drawn on several
        // cores (see below). Thresholds are kept column by column (a column's rows at
        // stride Z, a multiple of 8), so the 8 values of a strip in one column fill one
        // cache line and the drawing pass streams.
        constexpr int Streifen = 8;
        const int streifen = (zeilen + Streifen - 1) / Streifen;
        const std::size_t Z = std::size_t(streifen) * Streifen;
        std::vector<std::uint64_t>& schwelle = puffer.Schwellen;
        schwelle.resize(std::size_t(spalten) * Z);
        // R² row by row at abstand[b · spalten + a]. With a long recurrence it is
        // computed for all pixels together, once per squared distance.
        std::vector<double>& abstand = puffer.Abstaende;
        abstand.resize(std::size_t(spalten) * zeilen);
        const bool tabelle = RadialViertel(spalten, zeilen, 0, 0, g.s, p.N, p.L, abstand.data(), puffer.Werk());
        // Otherwise R² of the pixel (a, b) is that of (b, a), the same squared distance:
        // each row computes its columns a ≥ b (rows beyond the last column all of
        // them), the others are read from the row a.
        if (!tabelle) {
            puffer.Werk().Parallel(zeilen, [&](int b) {
                const int a0 = b < spalten ? b : 0;
                RadialQuadrateLinie(-a0, -1, -b, 0, spalten - a0, g.s, p.N, p.L,
                                    abstand.data() + std::size_t(b) * spalten + std::size_t(a0));
            });
        }
        // Trials per column and strip, in the drawing order: the strips of column a at
        // proStreifen[a · streifen].
        std::vector<std::int64_t>& proStreifen = puffer.Zaehler;
        proStreifen.assign(std::size_t(streifen) * spalten, 0);
        puffer.Werk().Parallel(streifen, [&](int st) {
            const int b0 = st * Streifen, zeilenHier = std::min(zeilen - b0, Streifen);
            const std::size_t zs = std::size_t(spalten);
            // Per row of the strip: P² into V, R² into Q, then the density v = R²·P² (0
            // where not finite) into V and its quotient v / D into Q, each a plain loop
            // along the row.
            thread_local std::vector<double> V, Q;
            V.resize(std::size_t(Streifen) * zs);
            Q.resize(std::size_t(Streifen) * zs);
            const double* const ab = abstand.data();
            for (int r = 0; r < zeilenHier; ++r) {
                const int b = b0 + r;
                double* const v = V.data() + std::size_t(r) * zs;
                double* const q = Q.data() + std::size_t(r) * zs;
                // The row's cosines are the table's row b as it stands (dx = −a, dy = −b).
                if (kosinus && spalten <= kosinus->Spalten() && b < kosinus->Zeilen())
                    WinkelQuadrateAusKosinus(kosinus->Gleich(b), spalten, p.L, p.M, v);
                else
                    WinkelQuadrateZeile(kosinus.get(), 0, -1, spalten, -b, p.L, p.M, v);
                // Columns a < b (without the table) read the row a, the others this row.
                const int quer = !tabelle && b < spalten ? b : 0;
                for (int a = 0; a < quer; ++a)
                    q[a] = ab[std::size_t(a) * zs + std::size_t(b)];
                std::copy(ab + std::size_t(b) * zs + std::size_t(quer), ab + std::size_t(b + 1) * zs,
                          q + quer);
                const double Dlokal = D;
                for (int a = 0; a < spalten; ++a) {
                    const double d = q[a] * v[a];
                    v[a] = std::isfinite(d) ? d : 0.0;
                }
                for (int a = 0; a < spalten; ++a)
                    q[a] = v[a] / Dlokal;
            }
            std::int64_t* versuche = proStreifen.data() + std::size_t(st);
            std::uint64_t* const sw = schwelle.data();
            const double* const vs = V.data();
            const double* const qs = Q.data();
            for (int a = 0; a < spalten; ++a) {
                std::uint64_t* ziel = sw + std::size_t(a) * Z + std::size_t(b0);
                std::int64_t n = 0;
                for (int r = 0; r < zeilenHier; ++r) {
                    const std::size_t i = std::size_t(r) * zs + std::size_t(a);
                    const bool versuch = vs[i] != 0.0;
                    const std::uint64_t T = Schwelle(qs[i]);
                    ziel[r] = versuch ? T : KeinVersuch;
                    n += versuch;
                }
                versuche[std::size_t(a) * streifen] = n;
            }
        });
        // Trials before each strip of each column, in the drawing order (column by
        // column, each from the centre row outwards).
        std::vector<std::int64_t> zaehler(std::size_t(spalten) * streifen + 1, 0);
        for (int a = 0; a < spalten; ++a)
            for (int st = 0; st < streifen; ++st) {
                const std::size_t k = std::size_t(a) * streifen + std::size_t(st);
                zaehler[k + 1] = zaehler[k] + proStreifen[k];
            }
        std::vector<std::uint32_t*> zeile(std::size_t(g.H));
        for (int y = 0; y < g.H; ++y)
            zeile[std::size_t(y)] = bild.ScanLine(y);
        const std::uint32_t weiss = plat::clWhite.Rgb32();
        const Schritte schritt;
        // The random numbers are drawn in bands of 8 strips, each band on any core: it
        // jumps over the trials of the other bands column by column. A band writes the
        // rows cy − b and H − cy + b of its own b only, so no two cores ever write the
        // same row, and the few rows it writes stay in the nearest cache.
        constexpr int StreifenJeBand = 8;
        const int baender = (streifen + StreifenJeBand - 1) / StreifenJeBand;
        puffer.Werk().Parallel(baender, [&](int band) {
            const int st = band * StreifenJeBand;
            const int bAnfang = st * Streifen, bEnde = std::min(zeilen, (st + StreifenJeBand) * Streifen);
            // Everything the inner loop reads, in locals: its stores into the bitmap could
            // otherwise alias them and force reloads.
            const std::uint32_t F1 = schritt.Faktor[1], F2 = schritt.Faktor[2], F3 = schritt.Faktor[3],
                                F4 = schritt.Faktor[4];
            const std::uint32_t S1 = schritt.Summand[1], S2 = schritt.Summand[2], S3 = schritt.Summand[3],
                                S4 = schritt.Summand[4];
            const int W = g.W, H = g.H, cx = g.cx, cy = g.cy;
            std::uint32_t* const* const reihen = zeile.data();
            TZufall z = zufall;
            std::uint64_t gezogen = 0;
            for (int a = 0; a < spalten; ++a) {
                const std::uint64_t anfang =
                    4 * std::uint64_t(zaehler[std::size_t(a) * streifen + std::size_t(st)]);
                z.Springe(anfang - gezogen);
                const std::uint64_t gezogenVorher = anfang;
                std::uint32_t zx = z.x;
                const int x = cx - a;
                const bool rechtsDrin = x > 0;
                const std::uint64_t* s = schwelle.data() + std::size_t(a) * Z;
                std::int64_t versuche = 0;
                for (int b = bAnfang; b < bEnde; ++b) {
                    const std::uint64_t T = s[b];
                    if (T == KeinVersuch)
                        continue;
                    const std::uint32_t u1 = F1 * zx + S1, u2 = F2 * zx + S2, u3 = F3 * zx + S3,
                                        u4 = F4 * zx + S4;
                    zx = u4;
                    ++versuche;
                    // Most trials fail, as most densities are small: one test for all four.
                    if (!((u1 < T) | (u2 < T) | (u3 < T) | (u4 < T)))
                        continue;
                    const int y = cy - b;
                    const bool untenDrin = y > 0;
                    std::uint32_t* oben = reihen[y];
                    std::uint32_t* unten = untenDrin ? reihen[H - y] : oben;
                    if (u1 < T)
                        oben[x] = weiss;
                    if (u2 < T && rechtsDrin)
                        oben[W - x] = weiss;
                    if (u3 < T && rechtsDrin && untenDrin)
                        unten[W - x] = weiss;
                    if (u4 < T && untenDrin)
                        unten[x] = weiss;
                }
                z.x = zx;
                gezogen = gezogenVorher + 4 * std::uint64_t(versuche);
            }
        });
        zufall.Springe(4 * std::uint64_t(zaehler.back()));
    }
    Lineale(bild, p, g.H);
}

} // namespace orbitview
