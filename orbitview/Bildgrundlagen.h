#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// What every computed orbital picture shares: the values it reads from the state, the
/// dot picture's random generator, tick tables, the searches for the density maximum, a
/// safe conversion of real pixel offsets; and the owner of what the fast pictures share
/// (helper threads and tables).

#include "platform/Canvas.h"
#include "platform/Check.h"
#include "platform/Parallel.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace orbitview {

class TRechenwerk;

/// The part of the program-wide state a picture depends on. N, L, M may hold typed
/// values outside their ranges; the pictures then show what the formulas give (0).
struct TBildParameter {
    int N = 1;
    int L = 0;
    int M = 0;
    int Groesse = 3; ///< coordinate size in length units, 1..400
    std::string EinheitName = "a0"; ///< "a0" or "r0"
};

/// The parameters with `Groesse` held to 1..400, the range of the size scroll bar:
/// every picture loop is bounded by it.
TBildParameter Gesichert(const TBildParameter& p);

/// True when evaluating the formulas for these quantum numbers is affordable and
/// meaningful: 1 ≤ N ≤ 20 and 0 ≤ L ≤ 19. Pictures of other typed values show an
/// empty plane (density 0) instead of running loops of billions of steps.
bool Berechenbar(int N, int L);

/// The dot picture's linear congruential generator x ← 134775813·x + 1 mod 2³²,
/// u = x / 2³². Starts at 0 and is never reseeded.
struct TZufall {
    std::uint32_t x = 0;
    double Naechste()
    {
        x = x * 134775813u + 1u;
        return x / 4294967296.0;
    }
    /// The state that n calls of Naechste reach, in O(log n) steps.
    void Springe(std::uint64_t n);
    bool operator==(const TZufall&) const = default;
};

/// R(r)² by the integer squared distance d2 of a pixel from the centre (r =
/// sqrt(d2) / s), each value computed once however many pixels share its d2: the
/// picture marks the d2 it will ask for, `Rechne` evaluates them on all cores, and
/// `Wert` reads them. Marking is safe from several threads at once.
class TRadialTabelle {
public:
    /// Largest d2 the table takes; a picture with farther pixels evaluates them itself.
    static constexpr std::int64_t Grenze = 1 << 23;
    /// Recurrences shorter than this (N − L − 1 steps) are evaluated per pixel.
    static constexpr int KurzeRekursion = 3;
    /// Clears the marks for d2 = 0..d2max (d2max ≤ Grenze).
    void Beginne(std::int64_t d2max);
    /// Marks d2, 0 ≤ d2 ≤ the d2max of Beginne.
    void Markiere(std::int64_t d2)
    {
        PLAT_CHECK(d2 >= 0 && std::size_t(d2) < marken_.size());
        std::atomic_ref<std::uint8_t>(marken_[std::size_t(d2)]).store(1, std::memory_order_relaxed);
    }
    /// R² for every marked d2, bit for bit RadialQuadrat(d2, s, N, L), on werk's threads.
    void Rechne(double s, int N, int L, TRechenwerk& werk);
    /// R² of a d2 that was marked before Rechne.
    double Wert(std::int64_t d2) const
    {
        PLAT_CHECK(d2 >= 0 && std::size_t(d2) < werte_.size());
        return werte_[std::size_t(d2)];
    }
    /// Asks the memory for the value of d2 ahead of its use (a hint only).
    void Vorab(std::int64_t d2) const
    {
        if (d2 >= 0 && std::size_t(d2) < werte_.size())
            __builtin_prefetch(werte_.data() + d2);
    }

private:
    std::vector<std::uint8_t> marken_;
    std::vector<double> werte_;
};

class TKosinustabelle;

/// What the fast pictures of a program share: helper threads kept from picture to
/// picture, the table of cosines of the pixel offsets and the sums of two squares, each
/// built when a picture first needs it and grown when a larger one does. The main
/// window owns one and hands it to its pictures' TRechenpuffer; any number of pictures
/// may use it from several threads at once.
class TRechenwerk {
public:
    /// Loops run on `kerne` helper threads (0: one per CPU the process may run on) while
    /// the caller waits.
    explicit TRechenwerk(int kerne = 0);
    ~TRechenwerk();
    TRechenwerk(const TRechenwerk&) = delete;
    TRechenwerk& operator=(const TRechenwerk&) = delete;

    /// Threads a loop runs on (at least 1).
    int Kerne() const;
    /// Runs body(i) for i in [0, anzahl) on the helper threads; each index exactly once.
    /// A loop started while another runs (from inside it, or from a second thread) runs
    /// on its caller alone.
    void Parallel(int anzahl, const std::function<void(int)>& body);

    /// The cosine table covering 0 ≤ a < spalten and 0 ≤ b < zeilen (with the half
    /// "gegen" when asked for), or null when that is more than TKosinustabelle::Grenze
    /// entries. A table once handed out never changes; a larger request gets a new one.
    std::shared_ptr<const TKosinustabelle> Kosinus(int spalten, int zeilen, bool gegen);
    /// The numbers a² + b² ≤ bis, ascending (grown, at least doubling, when asked for more).
    std::shared_ptr<const std::vector<std::uint32_t>> Quadratsummen(std::int64_t bis);
    /// Bytes the cosine table takes now.
    std::size_t Kosinusspeicher();
    /// Lets the tables go (pictures still drawing keep theirs), so the next pictures
    /// build them anew as the first ones do. Returns the bytes they took.
    std::size_t Vergessen();

private:
    plat::WorkerPool helfer_;
    std::mutex kosinusSperre_, summenSperre_;
    std::shared_ptr<const TKosinustabelle> kosinus_;
    std::shared_ptr<const std::vector<std::uint32_t>> summen_;
    std::int64_t summenBis_ = -1;
};

/// Scratch memory of the fast pictures. A window keeps one between pictures, so the
/// large buffers are not requested from the system (and faulted in) every time.
struct TRechenpuffer {
    /// With helper threads and tables of its own.
    TRechenpuffer();
    /// Sharing werk's threads and tables; werk must outlive it.
    explicit TRechenpuffer(TRechenwerk& werk);
    ~TRechenpuffer();
    TRechenwerk& Werk() const { return *werk_; }

    std::vector<double> Zahlen;
    std::vector<double> Abstaende;
    std::vector<std::uint8_t> Baender;
    std::vector<std::uint64_t> Schwellen;
    std::vector<std::int64_t> Zaehler;
    std::vector<std::uint8_t> Marken;
    TRadialTabelle Radial;

private:
    std::unique_ptr<TRechenwerk> eigenes_;
    TRechenwerk* werk_;
};

/// The plane of a density picture on its bitmap: W × H pixels, the centre (W div 2,
/// H div 2) and s pixels per length unit, so the shorter half-extent spans `Groesse`.
struct TBildMasse {
    int W = 0, H = 0, cx = 0, cy = 0;
    double s = 0;
};
TBildMasse BildMasse(const plat::Bitmap& bild, const TBildParameter& p);

/// Tick spacing d and tick indices kmin..kmax of an axis.
struct TTeilung {
    int d = 1;
    int kmin = 0;
    int kmax = 0;
    bool operator==(const TTeilung&) const = default;
};
/// Ticks of the radial window's r axis (from 0).
TTeilung RadialTeilung(int Groesse);
/// Ticks of the rulers of the dot and colour windows (both sides of the centre).
TTeilung LinealTeilung(int Groesse);

/// Largest R² for r = start, start + 0.01, … while r ≤ ende.
double RadialMaximum(int N, int L, double start, double ende);
/// Largest P² for θ = 0, 0.03, … while θ ≤ 3.5.
double WinkelMaximum(int L, int M);

/// A real pixel offset as an int, clamped to ±1 000 000 (NaN gives 0), so
/// densities far above the estimated maximum never overflow a conversion nor send a
/// line on a journey of billions of pixels.
int SicherInt(double v);

/// R(r)² at r = sqrt(d2) / s, the radial half of every density picture.
double RadialQuadrat(double d2, double s, int N, int L);
/// P(cos θ)² at θ = arctan(dx / dy), or θ = π/2 when dy = 0.
double WinkelQuadrat(double dx, double dy, int L, int M);

/// RadialQuadrat for the pixels (dx0 + k·ddx, dy0 + k·ddy), k < anzahl, into
/// ergebnis[k]: the same values, the recurrences of neighbouring pixels side by side.
void RadialQuadrateLinie(int dx0, int ddx, int dy0, int ddy, int anzahl, double s, int N, int L,
                         double* ergebnis);
/// WinkelQuadrat with the degree 0 answered at once: P = sin⁰θ = 1 for M = 0 and 0
/// otherwise, whatever the angle, so no angle is computed.
double WinkelQuadratSchnell(double dx, double dy, int L, int M);

/// cos θ with θ = arctan(dx / dy), or π/2 when dy = 0: the angle's part of every
/// density picture, a function of the pixel offset alone.
double WinkelKosinus(double dx, double dy);

/// WinkelKosinus of the pixel offsets, computed once and shared by the pictures of
/// a TRechenwerk: row b holds the offsets (dx, dy) = (−a, −b) for
/// a = 0 … Spalten() − 1 ("gleich": dx and dy of the same sign, or zero) and, when
/// asked for, (a, −b) ("gegen": opposite signs). Each entry is WinkelKosinus of
/// exactly those two numbers. The table grows when a larger plane asks for it and is
/// never changed once handed out, so any number of threads may read it.
class TKosinustabelle {
public:
    /// Most entries per half (8 bytes each, 32 MB): larger planes compute their own.
    static constexpr std::int64_t Grenze = std::int64_t(1) << 22;
    /// A table covering 0 ≤ a < spalten and 0 ≤ b < zeilen (with the half "gegen" when
    /// asked for) and at least alt's plane, alt's entries copied (alt may be null), the
    /// rows computed on werk's threads.
    static std::shared_ptr<const TKosinustabelle> Erweitert(const TKosinustabelle* alt, int spalten,
                                                            int zeilen, bool gegen, TRechenwerk& werk);
    int Spalten() const { return spalten_; }
    int Zeilen() const { return zeilen_; }
    bool HatGegen() const { return !gegen_.empty(); }
    const double* Gleich(int b) const { return gleich_.data() + std::size_t(b) * std::size_t(spalten_); }
    const double* Gegen(int b) const { return gegen_.data() + std::size_t(b) * std::size_t(spalten_); }
    /// Bytes the table takes.
    std::size_t Speicher() const { return (gleich_.size() + gegen_.size()) * sizeof(double); }

private:
    int spalten_ = 0, zeilen_ = 0;
    std::vector<double> gleich_, gegen_;
};

/// WinkelKosinus(dx, dy) of the row of pixels dx = dx0 + k·ddx, k < anzahl, at one
/// dy, into ergebnis[k]: read from the table where it covers the offset (t may be
/// null), the others computed.
void KosinusZeile(const TKosinustabelle* t, int dx0, int ddx, int anzahl, int dy, double* ergebnis);
/// P² = Winkelfaktor(L, M, kosinus[k])², with the degree 0 answered at once as in
/// WinkelQuadratSchnell, into ergebnis[k] (which may be kosinus).
void WinkelQuadrateAusKosinus(const double* kosinus, int anzahl, int L, int M, double* ergebnis);
/// P² = WinkelQuadratSchnell(dx, dy, L, M) of the row of pixels dx = dx0 + k·ddx,
/// k < anzahl, at one dy, into ergebnis[k]: the cosines read from the table where it
/// covers the offset (t may be null), the others computed.
void WinkelQuadrateZeile(const TKosinustabelle* t, int dx0, int ddx, int anzahl, int dy, int L, int M,
                         double* ergebnis);

/// Prepares puffer.Radial for the pixels (dx, dy) with dxmin ≤ dx ≤ dxmax and dy one
/// of `dys`, so that R² of such a pixel is puffer.Radial.Wert(dx² + dy²). False when
/// the plane is too large for the table or the radial factor is cheap enough to
/// evaluate per pixel; the caller then evaluates its pixels itself.
bool RadialZeilen(TRechenpuffer& puffer, int dxmin, int dxmax, const std::vector<int>& dys, double s, int N,
                  int L);

/// R² of every pixel of a quarter plane: the pixel (i, j) at the offset (dx0 − i,
/// dy0 − j), dx0 and dy0 being 0 or 1, into ziel[j·spalten + i], bit for bit
/// RadialQuadrat(dx² + dy², s, N, L). Each sum of two squares d2 is evaluated once,
/// window by window of d2 (ring after ring of the plane), and its value handed to
/// the window's pixels while it is in the cache. False, with nothing written, when
/// the recurrence is short enough to evaluate per pixel or the plane too large. Runs on
/// werk's threads with its sums of two squares.
bool RadialViertel(int spalten, int zeilen, int dx0, int dy0, double s, int N, int L, double* ziel,
                   TRechenwerk& werk);

/// Text in the legacy "Symbol" face as the Unicode letters it shows there: "a" α,
/// "J" ϑ, "y" ψ; other characters unchanged.
std::string SymbolText(const std::string& text);

/// Fills the whole bitmap with one colour (pen and brush of that colour, rectangle
/// over the full width and height).
void FuelleBitmap(plat::Bitmap& bild, plat::Color farbe);
/// The same pixels and canvas settings, the rows written on werk's threads.
void FuelleBitmapParallel(plat::Bitmap& bild, plat::Color farbe, TRechenwerk& werk);

} // namespace orbitview
