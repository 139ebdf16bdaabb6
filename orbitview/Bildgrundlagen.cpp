/*
 * Computes the geometry, axis ticks and squared radial and angular factors from which the pictures
 * are drawn, pixel by pixel or in bulk. Pixel offsets from the centre become r through the scale
 * s, and cos θ through their quotient. The bulk paths share work: a cosine table for the angle,
 * and for the radius one value per squared pixel distance d2. TRechenwerk holds the helper threads
 * and the tables shared between pictures, each table kind under its own lock; TRechenpuffer adds
 * scratch memory. Bulk routines that return false or a null table leave the caller to compute
 * directly.
 */
#include "orbitview/Bildgrundlagen.h"

#include "orbitview/Formeln.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <numbers>
#include <thread>
#include <vector>

namespace orbitview {

// Limits only the size; N, L and M pass through unchanged and are judged by Berechenbar.
TBildParameter Gesichert(const TBildParameter& p)
{
    TBildParameter q = p;
    q.Groesse = std::clamp(p.Groesse, 1, 400);
    return q;
}

// s is pixels per unit of length, taken from the shorter half axis so that the whole range fits
// both ways. A 401 × 300 bitmap has its centre at (200, 150), and Groesse 30 then gives s = 5. The
// routines below divide by s, so they need a bitmap at least two pixels wide and high.
TBildMasse BildMasse(const plat::Bitmap& bild, const TBildParameter& p)
{
    TBildMasse g;
    g.W = bild.Width();
    g.H = bild.Height();
    g.cx = g.W / 2;
    g.cy = g.H / 2;
    g.s = double(std::min(g.cx, g.cy)) / std::max(1, p.Groesse);
    return g;
}

// Tests the two ranges independently; the relation L < N is not part of the answer.
bool Berechenbar(int N, int L) { return N >= 1 && N <= 20 && L >= 0 && L <= 19; }

namespace {

int Abgeschnitten(double v) { return static_cast<int>(std::trunc(v)); }

} // namespace

namespace {

// One row of a tick table: sizes G = Groesse − 1 up to `bis` take spacing d.
struct TTeilungsStufe {
    int bis, d;
};

// The spacing of the first row whose bound G does not exceed (the last row takes the
// rest), with k_max = trunc(G/d + 1) and, for ticks on both sides of the centre,
// k_min = −(G div d + 1), else 0. G ≤ 5 counts in ones.
TTeilung Teilung(int Groesse, const std::array<TTeilungsStufe, 8>& stufen, bool beideSeiten)
{
    const int G = Groesse - 1;
    // Groesse 6 gives G = 5 and k = 6, one tick beyond the range as in the general case. Groesse 0
    // or less ends at k = 0.
    if (G <= 5) {
        const int k = std::max(G, -1) + 1;
        return TTeilung{1, beideSeiten ? -k : 0, k};
    }
    TTeilungsStufe stufe = stufen.back();
    // The first match wins, so the rows must stand in ascending order of their inclusive bounds.
    for (const TTeilungsStufe& st : stufen)
        if (G <= st.bis) {
            stufe = st;
            break;
        }
    const int d = stufe.d;
    // For Groesse 30 on the ruler G is 29, the row {30, 8} applies, and k runs from −(3 + 1) = −4
    // to trunc(4.625) = 4.
    return TTeilung{d, beideSeiten ? -(G / d + 1) : 0, Abgeschnitten(double(G) / d + 1)};
}

} // namespace

TTeilung RadialTeilung(int Groesse)
{
    // Differs from the ruler's table in the middle rows: G = 35 is divided by 8 here and by 10
    // there, G = 80 by 20 here and by 40 there.
    static constexpr std::array<TTeilungsStufe, 8> stufen{
        {{10, 2}, {20, 4}, {40, 8}, {60, 10}, {90, 20}, {150, 40}, {249, 50}, {INT_MAX, 100}}};
    return Teilung(Groesse, stufen, false);
}

TTeilung LinealTeilung(int Groesse)
{
    static constexpr std::array<TTeilungsStufe, 8> stufen{
        {{10, 2}, {20, 4}, {30, 8}, {50, 10}, {70, 20}, {150, 40}, {249, 50}, {INT_MAX, 100}}};
    return Teilung(Groesse, stufen, true);
}

// The largest R² among samples 0.01 apart, so a narrow peak between two samples comes out slightly
// low. The result is 0 for numbers outside the range and for an empty interval; `ende` must be
// finite, since it alone ends the loop.
double RadialMaximum(int N, int L, double start, double ende)
{
    if (!Berechenbar(N, L))
        return 0.0;
    double maximum = 0.0;
    // r = start + i·0.01: the same values on every call, without drifting sums.
    for (long long i = 0;; ++i) {
        const double r = start + i * 0.01;
        // Written as a negation so that a NaN bound also ends the loop.
        if (!(r <= ende))
            break;
        const double R = Radialfaktor(N, L, r);
        maximum = std::max(maximum, R * R);
    }
    return maximum;
}

double WinkelMaximum(int L, int M)
{
    if (L < 0 || L > 19)
        return 0.0;
    double maximum = 0.0;
    for (int i = 0;; ++i) {
        const double theta = i * 0.03;
        // 3.5 lies beyond π, so the samples (the last at 116 · 0.03 = 3.48) cover the whole range
        // of the polar angle.
        if (!(theta <= 3.5))
            break;
        const double P = Winkelfaktor(L, M, std::cos(theta));
        maximum = std::max(maximum, P * P);
    }
    return maximum;
}

// Takes the squared distance in pixels: d2 = 25 with s = 5 is r = 1.
double RadialQuadrat(double d2, double s, int N, int L)
{
    const double r = std::sqrt(d2) / s;
    const double R = Radialfaktor(N, L, r);
    return R * R;
}

// atan stays within ±π/2, so the cosine is not negative and the sides above and below the centre
// give the same value: (3, 4) and (3, −4) both give 0.8. dy = 0 is split off because the quotient
// would divide by zero.
double WinkelKosinus(double dx, double dy)
{
    const double theta = dy != 0.0 ? std::atan(dx / dy) : std::numbers::pi / 2;
    return std::cos(theta);
}

double WinkelQuadrat(double dx, double dy, int L, int M)
{
    const double P = Winkelfaktor(L, M, WinkelKosinus(dx, dy));
    return P * P;
}

// Squares R along a line of pixels whose offset grows by (ddx, ddy) per pixel. Pieces of 256 keep
// the radii in a fixed stack buffer, and `ergebnis` holds R before it is squared in place. A count
// of zero or less writes nothing.
void RadialQuadrateLinie(int dx0, int ddx, int dy0, int ddy, int anzahl, double s, int N, int L,
                         double* ergebnis)
{
    constexpr int Stueck = 256;
    double r[Stueck];
    for (int start = 0; start < anzahl; start += Stueck) {
        const int n = std::min(Stueck, anzahl - start);
        for (int k = 0; k < n; ++k) {
            // Each offset comes from the index in double, so neither the product nor the squares
            // below can overflow an int.
            const double dx = dx0 + double(start + k) * ddx;
            const double dy = dy0 + double(start + k) * ddy;
            r[k] = std::sqrt(dx * dx + dy * dy) / s;
        }
        double* R = ergebnis + start;
        Radialfaktoren(N, L, r, R, n);
        for (int k = 0; k < n; ++k)
            R[k] = R[k] * R[k];
    }
}

// Builds a new table and leaves the old one unchanged, so pictures still holding that one can go
// on reading it. A null result means the memory was not to be had.
std::shared_ptr<const TKosinustabelle> TKosinustabelle::Erweitert(const TKosinustabelle* alt, int spalten,
                                                                  int zeilen, bool gegen, TRechenwerk& werk)
{
    // Grown to cover the old plane too, unless that would pass the limit.
    if (alt) {
        const int s = std::max(spalten, alt->spalten_), z = std::max(zeilen, alt->zeilen_);
        if (std::int64_t(s) * z <= Grenze) {
            spalten = s;
            zeilen = z;
            gegen = gegen || alt->HatGegen();
        }
    }
    std::shared_ptr<TKosinustabelle> neu;
    try {
        neu = std::make_shared<TKosinustabelle>();
        neu->gleich_.resize(std::size_t(spalten) * std::size_t(zeilen));
        if (gegen)
            neu->gegen_.resize(neu->gleich_.size());
    } catch (const std::bad_alloc&) {
        return nullptr; // the pictures compute their angles themselves
    }
    neu->spalten_ = spalten;
    neu->zeilen_ = zeilen;
    // Entries the old table has are copied, the others computed, row by row on all cores.
    werk.Parallel(zeilen, [&](int b) {
        const int alteSpalten = alt && b < alt->zeilen_ ? alt->spalten_ : 0;
        double* gleich = neu->gleich_.data() + std::size_t(b) * std::size_t(spalten);
        std::copy(alt ? alt->Gleich(b) : nullptr, alt ? alt->Gleich(b) + alteSpalten : nullptr, gleich);
        for (int a = alteSpalten; a < spalten; ++a)
            gleich[a] = WinkelKosinus(-a, -b);
        // The opposite-sign half holds the cosines for a negative quotient dx/dy. Mathematically
        // they equal the first half; kept apart, they match a direct WinkelKosinus call without
        // relying on the library's atan and cos being exactly symmetric.
        if (gegen) {
            double* gegenZeile = neu->gegen_.data() + std::size_t(b) * std::size_t(spalten);
            const int kopiert = alt && alt->HatGegen() ? alteSpalten : 0;
            std::copy(kopiert ? alt->Gegen(b) : nullptr, kopiert ? alt->Gegen(b) + kopiert : nullptr,
                      gegenZeile);
            for (int a = kopiert; a < spalten; ++a)
                gegenZeile[a] = WinkelKosinus(a, -b);
        }
    });
    return neu;
}

// Fills `ergebnis` with the cosines of one picture row, from the table where it reaches and by
// WinkelKosinus elsewhere. A null table, a missing opposite half or a row outside the table only
// costs time.
void KosinusZeile(const TKosinustabelle* t, int dx0, int ddx, int anzahl, int dy, double* ergebnis)
{
    const int b = std::abs(dy);
    const bool zeileDa = t && b < t->Zeilen();
    const double* gleich = zeileDa ? t->Gleich(b) : nullptr;
    const double* gegen = zeileDa && t->HatGegen() ? t->Gegen(b) : nullptr;
    const int spalten = zeileDa ? t->Spalten() : 0;
    // The entry whose two numbers are exactly (dx, dy): same signs (or dy = 0, where
    // θ = π/2 whatever dx, or dx = 0 below the centre) in "gleich", opposite signs in
    // "gegen"; dx = 0 above the centre divides +0 and is computed.
    auto zeileFuer = [&](int dx) -> const double* {
        if (dy == 0 || (dy < 0 && dx <= 0) || (dy > 0 && dx > 0))
            return gleich;
        return dx != 0 ? gegen : nullptr;
    };
    for (int k = 0; k < anzahl;) {
        const int dx = dx0 + k * ddx;
        const double* zeile = zeileFuer(dx);
        // The run of pixels on the same side of the centre column, within the table:
        // they read one row of it, a step of one column per pixel when ddx = ±1.
        int ende = k + 1;
        // With dx0 = −3, ddx = 1, eight pixels, dy = −2 and ten columns, the first run reads a =
        // 3, 2, 1, the centre pixel is taken singly below, and the second run reads a = 1 to 4
        // from the opposite half.
        if (zeile && std::abs(dx) < spalten && (ddx == 1 || ddx == -1) && dx != 0) {
            const int schritt = dx > 0 ? ddx : -ddx; // the step of a = |dx|
            // Number of further steps before a leaves the table outwards or reaches the centre
            // column, where the half to read may change.
            const int bisRand = schritt > 0 ? spalten - 1 - std::abs(dx) : std::abs(dx) - 1;
            const int bisNull = schritt > 0 ? anzahl : std::abs(dx) - 1; // stays on its side
            ende = k + 1 + std::min({bisRand, bisNull, anzahl - k - 1});
            const double* quelle = zeile + std::abs(dx);
            for (int i = 0; i < ende - k; ++i)
                ergebnis[k + i] = quelle[i * schritt];
            k = ende;
            continue;
        }
        // One pixel at a time: the centre column, steps other than ±1, and offsets the table does
        // not cover.
        ergebnis[k] = zeile && std::abs(dx) < spalten ? zeile[std::abs(dx)] : WinkelKosinus(dx, dy);
        k = ende;
    }
}

// `kosinus` and `ergebnis` may be the same array, as in WinkelQuadrateZeile, so Winkelfaktoren has
// to work in place.
void WinkelQuadrateAusKosinus(const double* kosinus, int anzahl, int L, int M, double* ergebnis)
{
    // Returns without reading `kosinus`; WinkelQuadrateZeile relies on this when it leaves the
    // cosines unfilled for L = 0.
    if (L == 0) {
        std::fill(ergebnis, ergebnis + std::max(anzahl, 0), M == 0 ? 1.0 : 0.0);
        return;
    }
    Winkelfaktoren(L, M, kosinus, ergebnis, anzahl);
    for (int k = 0; k < anzahl; ++k)
        ergebnis[k] = ergebnis[k] * ergebnis[k];
}

void WinkelQuadrateZeile(const TKosinustabelle* t, int dx0, int ddx, int anzahl, int dy, int L, int M,
                         double* ergebnis)
{
    if (L != 0)
        KosinusZeile(t, dx0, ddx, anzahl, dy, ergebnis);
    WinkelQuadrateAusKosinus(ergebnis, anzahl, L, M, ergebnis);
}

// Advances the generator by n draws in about log2(n) rounds, with the unsigned arithmetic wrapping
// modulo 2^32. For n = 5, binary 101, it applies the single step and then the fourfold step.
void TZufall::Springe(std::uint64_t n)
{
    // (a, c) is the step x ← a·x + c taken 2^k times; composing two steps multiplies
    // their factors, and the later factor scales the earlier summand.
    std::uint32_t a = 134775813u, c = 1u;
    for (; n > 0; n >>= 1) {
        if (n & 1u)
            x = a * x + c;
        // Must come before a is squared, since the doubled step's summand needs the old factor.
        c = a * c + c;
        a = a * a;
    }
}

// Starts a new set of marks and must precede marking and Rechne. The value array only grows and is
// not cleared, so after Rechne only entries marked since this call are valid.
void TRadialTabelle::Beginne(std::int64_t d2max)
{
    PLAT_CHECK(d2max >= 0 && d2max <= Grenze);
    marken_.assign(std::size_t(d2max + 1), 0);
    if (werte_.size() < marken_.size())
        werte_.resize(marken_.size());
}

void TRadialTabelle::Rechne(double s, int N, int L, TRechenwerk& werk)
{
    // The range of d2 in pieces, each on some core: its marked d2 collected, their
    // recurrences four at a time.
    constexpr int Stueck = 2048;
    const std::int64_t n = std::int64_t(marken_.size());
    // Each piece writes only values of its own d2 range, so the threads need no lock.
    werk.Parallel(int((n + Stueck - 1) / Stueck), [&](int teil) {
        const std::int64_t anfang = std::int64_t(teil) * Stueck, ende = std::min(n, anfang + Stueck);
        std::int64_t d2[Stueck];
        double r[Stueck] = {}, R[Stueck];
        // Collected without a branch, as the marks follow no pattern a predictor could learn.
        int anzahl = 0;
        for (std::int64_t k = anfang; k < ende; ++k) {
            // The candidate is written every time but kept only if the counter moves on; otherwise
            // the next one overwrites it.
            d2[anzahl] = k;
            anzahl += marken_[std::size_t(k)] != 0;
        }
        for (int q = 0; q < anzahl; ++q)
            r[q] = std::sqrt(double(d2[q])) / s;
        Radialfaktoren(N, L, r, R, anzahl);
        for (int k = 0; k < anzahl; ++k)
            werte_[std::size_t(d2[k])] = R[k] * R[k];
    });
}

double WinkelQuadratSchnell(double dx, double dy, int L, int M)
{
    if (L == 0)
        return M == 0 ? 1.0 : 0.0;
    return WinkelQuadrat(dx, dy, L, M);
}

// Converting a NaN or an out-of-range double to int is undefined in C++, so both are caught first.
// The rest is cut towards zero: 2.9 gives 2, and 1e12 gives 1000000.
int SicherInt(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double grenze = 1000000.0;
    return static_cast<int>(std::clamp(v, -grenze, grenze));
}

// Prepares puffer.Radial for the given rows and columns, so that R² can be looked up by dx² + dy².
// On false the table has not been touched and must not be read for this picture.
bool RadialZeilen(TRechenpuffer& puffer, int dxmin, int dxmax, const std::vector<int>& dys, double s, int N,
                  int L)
{
    // A short recurrence costs less than marking and looking up.
    if (N - L - 1 < TRadialTabelle::KurzeRekursion || dxmin > dxmax || dys.empty())
        return false;
    const std::int64_t amax = std::max(std::abs(std::int64_t(dxmin)), std::abs(std::int64_t(dxmax)));
    std::int64_t bmax = 0;
    for (int dy : dys)
        bmax = std::max(bmax, std::abs(std::int64_t(dy)));
    const std::int64_t d2max = amax * amax + bmax * bmax;
    if (d2max > TRadialTabelle::Grenze)
        return false;
    TRadialTabelle& tabelle = puffer.Radial;
    tabelle.Beginne(d2max);
    // Marking has to be finished before Rechne starts, because that computes marked distances
    // only.
    puffer.Werk().Parallel(int(dys.size()), [&](int k) {
        const std::int64_t dy = dys[std::size_t(k)];
        for (std::int64_t dx = dxmin; dx <= dxmax; ++dx)
            tabelle.Markiere(dx * dx + dy * dy);
    });
    tabelle.Rechne(s, N, L, puffer.Werk());
    return true;
}

// Writes R² for a whole picture into `ziel`, row after row, computing each distance once and using
// it on both sides of the centre column. On false `ziel` is untouched. The centre column dx0 must
// lie within 0 to spalten − 1, as each write below checks only the edge on its own side.
bool RadialViertel(int spalten, int zeilen, int dx0, int dy0, double s, int N, int L, double* ziel,
                   TRechenwerk& werk)
{
    // A short recurrence costs less than sharing its values.
    if (spalten <= 0 || zeilen <= 0 || N - L - 1 < TRadialTabelle::KurzeRekursion)
        return false;
    const std::int64_t amax = std::max(dx0, spalten - 1 - dx0), bmax = std::max(dy0, zeilen - 1 - dy0);
    const std::int64_t d2max = amax * amax + bmax * bmax;
    if (d2max > TRadialTabelle::Grenze)
        return false;
    const auto liste = werk.Quadratsummen(d2max);
    // Smallest a ≥ 0 with a² ≥ x.
    auto wurzelAuf = [](std::int64_t x) -> std::int64_t {
        if (x <= 0)
            return 0;
        // The floating-point root is only a first guess, put right in integers: x = 10 starts at 3
        // and moves up to 4, x = 9 stays at 3.
        std::int64_t a = std::int64_t(std::sqrt(double(x)));
        while (a * a < x)
            ++a;
        while (a > 0 && (a - 1) * (a - 1) >= x)
            --a;
        return a;
    };
    constexpr std::int64_t Fenster = 1 << 14; // 128 KB of values
    // Works through d2 in windows rather than through picture rows. A pixel has exactly one d2, so
    // no two windows write the same pixel. A d2max of 130000 makes 8 windows.
    werk.Parallel(int(d2max / Fenster + 1), [&](int f) {
        const std::int64_t D0 = std::int64_t(f) * Fenster, D1 = D0 + Fenster;
        // The window's values: every sum of two squares in it, its recurrences side by side.
        thread_local std::vector<double> wert;
        // Entries that are no sum of two squares may keep values from an earlier window; the
        // lookup below forms a² + b² and so does not reach them.
        wert.resize(std::size_t(Fenster));
        const auto anfang = std::lower_bound(liste->begin(), liste->end(), std::uint64_t(D0));
        // The shared list may go beyond this picture's d2max, so it is cut there as well as at the
        // window's end.
        const auto ende = std::lower_bound(anfang, liste->end(), std::uint64_t(std::min(D1, d2max + 1)));
        constexpr int Stueck = 512;
        double r[Stueck] = {}, R[Stueck];
        for (auto st = anfang; st < ende; st += std::min<std::ptrdiff_t>(Stueck, ende - st)) {
            const int anzahl = int(std::min<std::ptrdiff_t>(Stueck, ende - st));
            for (int k = 0; k < anzahl; ++k)
                r[k] = std::sqrt(double(st[k])) / s;
            Radialfaktoren(N, L, r, R, anzahl);
            for (int k = 0; k < anzahl; ++k)
                wert[std::size_t(st[k] - D0)] = R[k] * R[k];
        }
        for (int j = 0; j < zeilen; ++j) {
            const std::int64_t b = std::abs(dy0 - j), b2 = b * b;
            if (b2 >= D1)
                continue;
            // The columns of this row whose squared distance lies in the window: |dx|
            // from a0 up to, not including, a1.
            const std::int64_t a0 = wurzelAuf(D0 - b2), a1 = std::min(wurzelAuf(D1 - b2), amax + 1);
            double* zeile = ziel + std::size_t(j) * std::size_t(spalten);
            // In the window starting at 16384, a row with b = 100 needs a² from 6384 up to below
            // 22768, so a runs from 80 to 150 if the picture is wide enough.
            for (std::int64_t a = a0; a < a1; ++a) {
                const double w = wert[std::size_t(a * a + b2 - D0)];
                if (dx0 + a < spalten)
                    zeile[dx0 + a] = w; // dx = −a
                if (a > 0 && a <= dx0)
                    zeile[dx0 - a] = w; // dx = +a
            }
        }
    });
    return true;
}

// ---- what the fast pictures share ---------------------------------------------------------

TRechenwerk::TRechenwerk(int kerne) : helfer_(kerne) { }

TRechenwerk::~TRechenwerk() = default;

int TRechenwerk::Kerne() const { return std::max(helfer_.Threads(), 1); }

// Calls body once per index from 0 to anzahl − 1, possibly at the same time on several threads, so
// bodies must write to separate places.
void TRechenwerk::Parallel(int anzahl, const std::function<void(int)>& body)
{
    plat::ParallelOptions o;
    o.Pool = &helfer_;
    plat::ParallelFor(
        anzahl, 1,
        [&](long long von, long long bis, int) {
            for (long long i = von; i < bis; ++i)
                body(int(i));
        },
        o);
}

// The table may be larger than asked for, so rows must be addressed through its own column count.
// The lock is held while it grows, which keeps two windows from building it twice; code run by
// Parallel during that time must not call back into this method.
std::shared_ptr<const TKosinustabelle> TRechenwerk::Kosinus(int spalten, int zeilen, bool gegen)
{
    if (spalten <= 0 || zeilen <= 0 || std::int64_t(spalten) * zeilen > TKosinustabelle::Grenze)
        return nullptr;
    const std::lock_guard<std::mutex> sperre(kosinusSperre_);
    const std::shared_ptr<const TKosinustabelle> alt = kosinus_;
    if (alt && alt->Spalten() >= spalten && alt->Zeilen() >= zeilen && (!gegen || alt->HatGegen()))
        return alt;
    auto neu = TKosinustabelle::Erweitert(alt.get(), spalten, zeilen, gegen, *this);
    // After a failed attempt the old table stays available for smaller requests.
    if (neu)
        kosinus_ = neu;
    return neu;
}

std::size_t TRechenwerk::Kosinusspeicher()
{
    const std::lock_guard<std::mutex> sperre(kosinusSperre_);
    return kosinus_ ? kosinus_->Speicher() : 0;
}

// Ascending list of the numbers that are a sum of two squares; up to 10 these are 0, 1, 2, 4, 5,
// 8, 9, 10. It may reach beyond `bis`, which itself must not exceed TRadialTabelle::Grenze.
std::shared_ptr<const std::vector<std::uint32_t>> TRechenwerk::Quadratsummen(std::int64_t bis)
{
    const std::lock_guard<std::mutex> sperre(summenSperre_);
    if (summen_ && summenBis_ >= bis)
        return summen_;
    // At least doubling the bound keeps slowly growing pictures from rebuilding the list each
    // time.
    const std::int64_t neuBis = std::min(TRadialTabelle::Grenze, std::max(bis, 2 * summenBis_));
    std::vector<std::uint8_t> summe(std::size_t(neuBis) + 1, 0);
    for (std::int64_t a = 0; a * a <= neuBis; ++a)
        for (std::int64_t b = 0; b <= a && a * a + b * b <= neuBis; ++b)
            summe[std::size_t(a * a + b * b)] = 1;
    auto liste = std::make_shared<std::vector<std::uint32_t>>();
    // Walking upwards yields the sorted order that the binary searches in RadialViertel need.
    for (std::int64_t d2 = 0; d2 <= neuBis; ++d2)
        if (summe[std::size_t(d2)])
            liste->push_back(std::uint32_t(d2));
    summen_ = liste;
    summenBis_ = neuBis;
    return summen_;
}

// Drops the shared tables and returns their size in bytes. A picture still holding one keeps it
// alive through its shared pointer, so that memory is released later. The two locks are taken in
// turn, not together.
std::size_t TRechenwerk::Vergessen()
{
    std::size_t bytes = 0;
    {
        const std::lock_guard<std::mutex> sperre(kosinusSperre_);
        if (kosinus_)
            bytes += kosinus_->Speicher();
        kosinus_.reset();
    }
    const std::lock_guard<std::mutex> sperre(summenSperre_);
    if (summen_)
        bytes += summen_->size() * sizeof(std::uint32_t);
    summen_.reset();
    // −1 marks "nothing covered", so that the next request is sized by its own bound.
    summenBis_ = -1;
    return bytes;
}

// Works with a TRechenwerk of its own; eigenes_ has to be declared before werk_, because members
// are initialised in order of declaration.
TRechenpuffer::TRechenpuffer() : eigenes_(std::make_unique<TRechenwerk>()), werk_(eigenes_.get()) { }

// Only borrows the TRechenwerk, which must outlive this buffer.
TRechenpuffer::TRechenpuffer(TRechenwerk& werk) : werk_(&werk) { }

TRechenpuffer::~TRechenpuffer() = default;

// Meant for text written in Symbol font letters only: an ordinary "Ja" would become "ϑα". Other
// bytes are copied as they are, so UTF-8 characters already present survive.
std::string SymbolText(const std::string& text)
{
    std::string u;
    for (char c : text) {
        switch (c) {
        case 'a': u += "α"; break;
        case 'J': u += "ϑ"; break;
        case 'y': u += "ψ"; break;
        default: u += c;
        }
    }
    return u;
}

void FuelleBitmap(plat::Bitmap& bild, plat::Color farbe)
{
    auto& c = bild.Canvas();
    // The pen draws the rectangle's outline, so it needs the fill colour too, or a frame would
    // remain.
    c.pen.color = farbe;
    c.brush.color = farbe;
    c.brush.style = plat::BrushStyle::Solid;
    c.Rectangle(0, 0, bild.Width(), bild.Height());
}

void FuelleBitmapParallel(plat::Bitmap& bild, plat::Color farbe, TRechenwerk& werk)
{
    auto& c = bild.Canvas();
    // The fill below does not use pen and brush; setting them leaves the canvas in the same state
    // as FuelleBitmap does.
    c.pen.color = farbe;
    c.brush.color = farbe;
    c.brush.style = plat::BrushStyle::Solid;
    const int W = bild.Width(), H = bild.Height();
    if (W <= 0 || H <= 0)
        return;
    // Row pointers are fetched here on the calling thread, so the helpers touch only pixel memory
    // and not the bitmap object.
    std::vector<std::uint32_t*> zeile(static_cast<std::size_t>(H));
    for (int y = 0; y < H; ++y)
        zeile[std::size_t(y)] = bild.ScanLine(y);
    const std::uint32_t rgb = farbe.Rgb32();
    constexpr int Zeilen = 16;
    // Blocks of 16 rows, rounded up: 100 rows make 7 parts, the last with 4.
    werk.Parallel((H + Zeilen - 1) / Zeilen, [&](int teil) {
        for (int y = teil * Zeilen; y < std::min(H, (teil + 1) * Zeilen); ++y)
            std::fill(zeile[std::size_t(y)], zeile[std::size_t(y)] + W, rgb);
    });
}

} // namespace orbitview
