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

namespace {

// The rows of the quarter fall into strips of 8, the strips into bands of 8.
constexpr int Streifen = 8;
constexpr int StreifenJeBand = 8;

// What the stages of a dot picture share: the upper-left quarter of the plane, column x
// at index a = cx − x, row y at index b = cy − y.
struct TPunktViertel {
    const TBildParameter& p;
    const TBildMasse& g;
    double D;
    int spalten, zeilen, streifen;
    std::size_t Z; // stride of a column's thresholds: the rows rounded up to whole strips
    const double* abstand; // R² row by row at abstand[b · spalten + a]
    bool tabelle; // all of abstand computed; else only the columns a ≥ b of each row
    const TKosinustabelle* kosinus; // may be null
    std::uint64_t* schwelle; // thresholds column by column, a column's rows at stride Z
    std::int64_t* proStreifen; // trials per column and strip: those of column a from a · streifen
};

// Row r = b − b0 of a strip: the density v = R²·P² (0 where not finite) into v and its
// quotient v / D into q, each a plain loop along the row.
void DichteZeile(const TPunktViertel& v, int b, double* dichte, double* quotient)
{
    const std::size_t zs = std::size_t(v.spalten);
    // P² first: the row's cosines are the table's row b as it stands (dx = −a, dy = −b).
    if (v.kosinus && v.spalten <= v.kosinus->Spalten() && b < v.kosinus->Zeilen())
        WinkelQuadrateAusKosinus(v.kosinus->Gleich(b), v.spalten, v.p.L, v.p.M, dichte);
    else
        WinkelQuadrateZeile(v.kosinus, 0, -1, v.spalten, -b, v.p.L, v.p.M, dichte);
    // R²: columns a < b (without the table) read the row a, the others this row.
    const int quer = !v.tabelle && b < v.spalten ? b : 0;
    for (int a = 0; a < quer; ++a)
        quotient[a] = v.abstand[std::size_t(a) * zs + std::size_t(b)];
    std::copy(v.abstand + std::size_t(b) * zs + std::size_t(quer), v.abstand + std::size_t(b + 1) * zs,
              quotient + quer);
    const double D = v.D;
    for (int a = 0; a < v.spalten; ++a) {
        const double d = quotient[a] * dichte[a];
        dichte[a] = std::isfinite(d) ? d : 0.0;
    }
    for (int a = 0; a < v.spalten; ++a)
        quotient[a] = dichte[a] / D;
}

// The thresholds of strip st, column by column, and its trials per column.
void SchwellenStreifen(const TPunktViertel& v, int st)
{
    const int b0 = st * Streifen, zeilenHier = std::min(v.zeilen - b0, Streifen);
    const std::size_t zs = std::size_t(v.spalten);
    thread_local std::vector<double> V, Q;
    V.resize(std::size_t(Streifen) * zs);
    Q.resize(std::size_t(Streifen) * zs);
    for (int r = 0; r < zeilenHier; ++r)
        DichteZeile(v, b0 + r, V.data() + std::size_t(r) * zs, Q.data() + std::size_t(r) * zs);
    std::int64_t* versuche = v.proStreifen + std::size_t(st);
    const double* const vs = V.data();
    const double* const qs = Q.data();
    for (int a = 0; a < v.spalten; ++a) {
        std::uint64_t* ziel = v.schwelle + std::size_t(a) * v.Z + std::size_t(b0);
        std::int64_t n = 0;
        for (int r = 0; r < zeilenHier; ++r) {
            const std::size_t i = std::size_t(r) * zs + std::size_t(a);
            const bool versuch = vs[i] != 0.0;
            const std::uint64_t T = Schwelle(qs[i]);
            ziel[r] = versuch ? T : KeinVersuch;
            n += versuch;
        }
        versuche[std::size_t(a) * v.streifen] = n;
    }
}

// The trials of column a in the rows bAnfang .. bEnde − 1, from the generator's state zx
// on: four random numbers per trial, a white dot in each of the four mirror images
// whose number lies below the threshold. Returns the trials.
std::int64_t WuerfleSpalte(const TPunktViertel& v, std::uint32_t* const* reihen, int a, int bAnfang, int bEnde,
                           std::uint32_t& zustand)
{
    static const Schritte schritt;
    // Everything the inner loop reads, in locals: its stores into the bitmap could
    // otherwise alias them and force reloads.
    const std::uint32_t F1 = schritt.Faktor[1], F2 = schritt.Faktor[2], F3 = schritt.Faktor[3],
                        F4 = schritt.Faktor[4];
    const std::uint32_t S1 = schritt.Summand[1], S2 = schritt.Summand[2], S3 = schritt.Summand[3],
                        S4 = schritt.Summand[4];
    const std::uint32_t weiss = plat::clWhite.Rgb32();
    const int W = v.g.W, H = v.g.H, cy = v.g.cy;
    const int x = v.g.cx - a;
    const bool rechtsDrin = x > 0;
    const std::uint64_t* s = v.schwelle + std::size_t(a) * v.Z;
    std::uint32_t zx = zustand;
    std::int64_t versuche = 0;
    for (int b = bAnfang; b < bEnde; ++b) {
        const std::uint64_t T = s[b];
        if (T == KeinVersuch)
            continue;
        const std::uint32_t u1 = F1 * zx + S1, u2 = F2 * zx + S2, u3 = F3 * zx + S3, u4 = F4 * zx + S4;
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
    zustand = zx;
    return versuche;
}

// The dots of one band of strips: it jumps over the trials of the other bands column
// by column (zaehler: the trials before each strip of each column in the drawing
// order). A band writes the rows cy − b and H − cy + b of its own b only, so no two
// cores ever write the same row, and the few rows it writes stay in the nearest cache.
void WuerfleBand(const TPunktViertel& v, std::uint32_t* const* reihen, const std::vector<std::int64_t>& zaehler,
                 TZufall z, int band)
{
    const int st = band * StreifenJeBand;
    const int bAnfang = st * Streifen, bEnde = std::min(v.zeilen, (st + StreifenJeBand) * Streifen);
    std::uint64_t gezogen = 0;
    for (int a = 0; a < v.spalten; ++a) {
        const std::uint64_t anfang = 4 * std::uint64_t(zaehler[std::size_t(a) * v.streifen + std::size_t(st)]);
        z.Springe(anfang - gezogen);
        const std::int64_t versuche = WuerfleSpalte(v, reihen, a, bAnfang, bEnde, z.x);
        gezogen = anfang + 4 * std::uint64_t(versuche);
    }
}

} // namespace

void ZeichnePunktdichte(plat::Bitmap& bild, const TBildParameter& eingabe, TZufall& zufall,
                        TRechenpuffer& puffer)
{
    const TBildParameter p = Gesichert(eingabe);
    TRechenwerk& werk = puffer.Werk();
    FuelleBitmapParallel(bild, plat::clBlack, werk); // PunktdichteLeer on all cores
    const TBildMasse g = BildMasse(bild, p);
    const double D = PunktNormierung(p);
    if (!(D > 0.0 && g.s > 0.0)) {
        Lineale(bild, p, g.H);
        return;
    }
    const int spalten = g.cx + 1, zeilen = g.cy + 1;
    const auto kosinus = p.L != 0 ? werk.Kosinus(spalten, zeilen, false) : nullptr;
    // The strips are computed on any core; the trials of each strip in each column are
    // counted, so the random numbers can be drawn on several cores. Thresholds are kept
    // column by column, so the 8 values of a strip in one column fill one cache line and
    // the drawing pass streams.
    const int streifen = (zeilen + Streifen - 1) / Streifen;
    const std::size_t Z = std::size_t(streifen) * Streifen;
    puffer.Schwellen.resize(std::size_t(spalten) * Z);
    // R² of every pixel; with a long recurrence computed for all pixels together, once
    // per squared distance. Otherwise R² of the pixel (a, b) is that of (b, a), the same
    // squared distance: each row computes its columns a ≥ b (rows beyond the last column
    // all of them), the others are read from the row a.
    std::vector<double>& abstand = puffer.Abstaende;
    abstand.resize(std::size_t(spalten) * zeilen);
    const bool tabelle = RadialViertel(spalten, zeilen, 0, 0, g.s, p.N, p.L, abstand.data(), werk);
    if (!tabelle) {
        werk.Parallel(zeilen, [&](int b) {
            const int a0 = b < spalten ? b : 0;
            RadialQuadrateLinie(-a0, -1, -b, 0, spalten - a0, g.s, p.N, p.L,
                                abstand.data() + std::size_t(b) * spalten + std::size_t(a0));
        });
    }
    puffer.Zaehler.assign(std::size_t(streifen) * spalten, 0);
    const TPunktViertel v{p,       g,       D,      spalten,          zeilen,
                          streifen, Z,      abstand.data(), tabelle, kosinus.get(),
                          puffer.Schwellen.data(), puffer.Zaehler.data()};
    werk.Parallel(streifen, [&](int st) { SchwellenStreifen(v, st); });
    // Trials before each strip of each column, in the drawing order (column by column,
    // each from the centre row outwards).
    std::vector<std::int64_t> zaehler(std::size_t(spalten) * streifen + 1, 0);
    for (std::size_t k = 0; k + 1 < zaehler.size(); ++k)
        zaehler[k + 1] = zaehler[k] + puffer.Zaehler[k];
    std::vector<std::uint32_t*> zeile(std::size_t(g.H));
    for (int y = 0; y < g.H; ++y)
        zeile[std::size_t(y)] = bild.ScanLine(y);
    const int baender = (streifen + StreifenJeBand - 1) / StreifenJeBand;
    werk.Parallel(baender, [&](int band) { WuerfleBand(v, zeile.data(), zaehler, zufall, band); });
    zufall.Springe(4 * std::uint64_t(zaehler.back()));
    Lineale(bild, p, g.H);
}

} // namespace orbitview
