#include "foilscatter/Bahnzeichnung.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <emmintrin.h>
#include <type_traits>

#include "platform/Check.h"
#include "platform/Parallel.h"
#include "platform/RasterLine.h"

// The paths are drawn in one colour over what lies below, so the picture is the union
// of the pixels of all visible segments, in any order. The fast drawing gives the same
// pixels as the plain loop over every step, by skips that cannot change them:
// - a segment whose two end pixels are equal draws nothing;
// - a run of steps whose bounding box lies outside the window (with a margin beyond the
//   tolerance of the visibility test) holds no visible segment, and one whose box maps
//   to a single pixel holds no segment with two different end pixels;
// - drawing a segment twice changes nothing, so repeated ones are dropped, and of the
//   entry lines along one row from the left edge (each a part of every longer one)
//   only the longest is drawn;
// - a segment whose points all lie beyond one edge of the window is not visible: an
//   entry line whose start and entry point lie beyond the same edge, and an exit from
//   an end beyond an edge in a direction away from it;
// - a pixel estimated in double precision is the exact one when it lies clear of a
//   half pixel by more than its error (stage 2);
// - paths are independent: workers turn them into pixel segments and draw them into
//   masks of their own with a line clipped exactly to the bitmap; the masks then
//   colour the bitmap.

namespace {

constexpr double Rundung49 = 1.0 / 562949953421312.0; // 2^-49

float Abwaerts(Extended v)
{
    float f = static_cast<float>(v);
    if (static_cast<Extended>(f) > v)
        f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}

float Aufwaerts(Extended v)
{
    float f = static_cast<float>(v);
    if (static_cast<Extended>(f) < v)
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

void Nimm(TKasten& k, const TKasten& b)
{
    k.x0 = std::min(k.x0, b.x0);
    k.y0 = std::min(k.y0, b.y0);
    k.x1 = std::max(k.x1, b.x1);
    k.y1 = std::max(k.y1, b.y1);
}

std::uint16_t Teil(Extended v, float a, float b)
{
    if (!(b > a))
        return 0;
    const Extended q = (v - a) / (static_cast<Extended>(b) - a) * 65535.0L;
    return static_cast<std::uint16_t>(std::clamp(std::nearbyint(static_cast<double>(q)), 0.0, 65535.0));
}

plat::LinePoint L(TPixel p) { return plat::LinePoint{p.x, p.y}; }

// Asks the memory for element i of an array without reading it; i may lie beyond its
// end (the request is then for nothing the program owns, and harmless).
template <class T> IMMER inline void Voraus(const T* feld, std::size_t i)
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(feld) + i * sizeof(T)));
}

using Bahnindex = TAusgabe::Bahnindex;

// Calls f(Kurzlauf, const Langschritt*, const std::vector<TKasten>&, const std::vector<TPunkt>&)
// for the pieces of a path in order (the first with the piece's box and steps); the
// second argument is null for a run of short steps, the third holds the boxes of a
// run's blocks if it reaches over several (else it is empty), the fourth a run's
// points: its start and the end of every step.
template <class F> void Zerlege(const TBahn& bahn, F&& f)
{
    struct Offen {
        Extended x0, y0, x1, y1;
        std::uint32_t Von = 0, Anzahl = 0;
        void Nimm(TPunkt P)
        {
            x0 = std::min(x0, P.x);
            y0 = std::min(y0, P.y);
            x1 = std::max(x1, P.x);
            y1 = std::max(y1, P.y);
        }
        TKasten Box() const { return TKasten{Abwaerts(x0), Abwaerts(y0), Aufwaerts(x1), Aufwaerts(y1)}; }
        Bahnindex::Kurzlauf Fertig() const
        {
            return Bahnindex::Kurzlauf{Box(), Von, Anzahl, Bahnindex::Kein, Bahnindex::Kein};
        }
    };
    auto Neu = [](TPunkt P, std::uint32_t i) { return Offen{P.x, P.y, P.x, P.y, i, 0}; };
    Offen kurz = Neu(TPunkt{}, 0), block = kurz;
    std::vector<TKasten> teile;
    const std::vector<TKasten> keine;
    std::vector<TPunkt> punkte;
    const std::vector<TPunkt> keinePunkte;
    auto schliesse = [&] {
        if (kurz.Anzahl == 0)
            return;
        if (block.Anzahl > 0 && !teile.empty())
            teile.push_back(block.Box());
        f(kurz.Fertig(), nullptr, teile, punkte);
        kurz.Anzahl = 0;
        teile.clear();
        punkte.clear();
    };
    std::uint32_t i = 0;
    bahn.FuerJedenSchritt([&](const TBahnschritt& s) {
        const TPunkt E = Endpunkt(s);
        const Extended dx = E.x - s.Start.x, dy = E.y - s.Start.y;
        if (dx * dx + dy * dy >= Bahnindex::Lang * Bahnindex::Lang) {
            schliesse();
            Offen lang = Neu(s.Start, i);
            lang.Nimm(E);
            lang.Anzahl = 1;
            const Bahnindex::Langschritt ls{Bahnindex::Gepackt::Aus(s.Start), Bahnindex::Gepackt::Aus(E)};
            f(lang.Fertig(), &ls, keine, keinePunkte);
        } else {
            if (kurz.Anzahl == 0) {
                kurz = Neu(s.Start, i);
                block = kurz;
                punkte.push_back(s.Start);
            } else if (i % Bahnindex::Block == 0) {
                teile.push_back(block.Box()); // the run goes on into the next block
                block = Neu(s.Start, i);
            }
            kurz.Nimm(E);
            ++kurz.Anzahl;
            punkte.push_back(E);
            block.Nimm(E);
            ++block.Anzahl;
        }
        ++i;
    });
    schliesse();
}

} // namespace

TFeinpunkt TFeinpunkt::Aus(TPunkt P, const TKasten& k)
{
    return TFeinpunkt{Teil(P.x, k.x0, k.x1), Teil(P.y, k.y0, k.y1)};
}

Bahnindex::Gepackt Bahnindex::Gepackt::Aus(TPunkt P)
{
    Gepackt g;
    std::memcpy(g.b, &P.x, TBahn::Wertbytes);
    std::memcpy(g.b + TBahn::Wertbytes, &P.y, TBahn::Wertbytes);
    return g;
}

TAusgabe::~TAusgabe() = default;

// ---- preparing a beam ----------------------------------------------------------------------

void Bahnindex::Nimm(int t, int k, const TBahn& bahn, const TAusgabe& szene)
{
    Pfad& P = Pfade[static_cast<std::size_t>(k)];
    Teil& teil = Teile[static_cast<std::size_t>(t)];
    P.Arbeiter = static_cast<std::uint8_t>(t);
    P.Stueck = static_cast<std::uint32_t>(teil.Stuecke.size());
    P.Knoten = static_cast<std::uint32_t>(teil.Knotenpunkte.size());
    teil.Knotenpunkte.push_back(Knoten::Aus(bahn[0].Start));
    Zerlege(bahn, [&](Kurzlauf s, const Langschritt* l, const std::vector<TKasten>& b,
                      const std::vector<TPunkt>& punkte) {
        // The indices stay below LangBit: the records they point to would fill far
        // more memory than there is.
        if (l) {
            teil.Stuecke.push_back(LangBit | static_cast<std::uint32_t>(teil.Lange.size()));
            teil.Lange.push_back(*l);
            teil.Knotenpunkte.push_back(Knoten::Aus(l->Ende.Punkt()));
        } else {
            s.Fein = static_cast<std::uint32_t>(teil.Feinpunkte.size());
            for (const TPunkt& Q : punkte)
                teil.Feinpunkte.push_back(TFeinpunkt::Aus(Q, s.Box));
            teil.Knotenpunkte.push_back(Knoten::Aus(punkte.back()));
            if (!b.empty()) {
                s.Teil = static_cast<std::uint32_t>(teil.Bloecke.size());
                teil.Bloecke.insert(teil.Bloecke.end(), b.begin(), b.end());
            }
            teil.Stuecke.push_back(static_cast<std::uint32_t>(teil.Kurzlaeufe.size()));
            teil.Kurzlaeufe.push_back(s);
        }
        ::Nimm(P.Box, s.Box);
    });
    P.Stuecke = static_cast<std::uint32_t>(teil.Stuecke.size()) - P.Stueck;
    P.Start = Gepackt::Aus(bahn[0].Start);
    const TBahnschritt letzter = bahn.back();
    P.Ende = Gepackt::Aus(Endpunkt(letzter));
    const TPunkt L = Endpunkt(letzter), E = szene.Schirmpunkt(letzter);
    P.Schirm = Gepackt::Aus(E);
    const double dx = static_cast<double>(E.x - L.x), dy = static_cast<double>(E.y - L.y);
    const double betrag = std::sqrt(dx * dx + dy * dy);
    P.Richtung[0] = dx / betrag; // no number if E = L: the exit's end is then found exactly
    P.Richtung[1] = dy / betrag;
    P.Quadrat = static_cast<double>(L.x * L.x + L.y * L.y);
}

void TAusgabe::SetzeSchar(const TAlphateilchenSchar* Schar)
{
    // Without a beam until the new one is ready: if preparing it fails (out of
    // memory), the scene has no paths rather than stale ones.
    schar_ = nullptr;
    index_.reset();
    if (!Schar)
        return;
    auto index = std::make_unique<Bahnindex>();
    const int n = Schar->Anzahl();
    const int T = plat::WorkerCount(threads_);
    index->Pfade.resize(static_cast<std::size_t>(n));
    // Each worker keeps the pieces of its paths in a part of its own.
    index->Teile.resize(static_cast<std::size_t>(T));
    plat::ParallelOptions optionen;
    optionen.Workers = T;
    plat::ParallelFor(
        n, 256,
        [&](long long von, long long bis, int t) {
            for (long long k = von; k < bis; ++k)
                index->Nimm(t, static_cast<int>(k), Schar->Teilchen(static_cast<int>(k)).Bahn(), *this);
        },
        optionen);
    // Growing by doubling left up to half of each part unused.
    for (Bahnindex::Teil& teil : index->Teile) {
        teil.Stuecke.shrink_to_fit();
        teil.Kurzlaeufe.shrink_to_fit();
        teil.Lange.shrink_to_fit();
        teil.Bloecke.shrink_to_fit();
        {
            // Classifying reads a few points beyond the last: they come with the copy
            // that drops the unused room (growing first might double it once more).
            std::vector<TFeinpunkt> fein;
            fein.reserve(teil.Feinpunkte.size() + TFeinGrenzen::Gelesen);
            fein.assign(teil.Feinpunkte.begin(), teil.Feinpunkte.end());
            fein.resize(fein.size() + TFeinGrenzen::Gelesen);
            teil.Feinpunkte.swap(fein);
        }
        teil.Knotenpunkte.shrink_to_fit();
    }
    // The boxes hold every point, rounded outwards to float.
    for (const Bahnindex::Pfad& P : index->Pfade)
        index->Betrag =
            std::max({index->Betrag, std::fabs(static_cast<double>(P.Box.x0)),
                      std::fabs(static_cast<double>(P.Box.x1)), std::fabs(static_cast<double>(P.Box.y0)),
                      std::fabs(static_cast<double>(P.Box.y1))});
    index->Betrag *= 1.001; // and the points rounded to double
    index_ = std::move(index);
    schar_ = Schar;
}

void TAusgabe::ZeichneBahnen(bool MitHintergrund)
{
    if (!index_) {
        if (MitHintergrund)
            ZeichneHintergrund();
        return;
    }
    TBahnzeichnung(*this).Zeichne(MitHintergrund);
}

// ---- the drawing ---------------------------------------------------------------------------

struct TBahnzeichnung::Ziel {
    TZuletzt& Menge;
    std::uint8_t* Maske;
    long long* Eintritte;
};

struct TBahnzeichnung::Knotenschaetzungen {
    static constexpr std::uint32_t N = 32; // pieces at a time
    Paar g[N + 1]; // the pixels, rounded
    Paar Frei[N + 1]; // how far each estimate lies surely clear of a half pixel
    bool Innen[N + 1]; // surely inside the window (not set where the path's box is)
    std::uint8_t Aussen[N + 1]; // beyond the left, top, right, bottom edge: bits 0 to 3 (likewise)
    bool Sicher(std::uint32_t i) const { return Beide(Frei[i] > Paar{0, 0}); }
    // Whether the box of run i, which holds its Knoten i and i + 1, lies on one pixel.
    // Each point of it lies within the box's extent w of either Knoten (in pixels, in
    // error by a few units of its last place: the factor; the corners' exact quotients
    // err from their real values by far less than fehler): a Knoten clear of a half
    // pixel by more than w + fehler in x has every point of the box in its column,
    // likewise in y.
    IMMER bool EinPixel(std::uint32_t i, const TKasten& k, Paar kehr, double fehler) const
    {
        const Paar w = (Paar{k.x1, k.y1} - Paar{k.x0, k.y0}) * kehr * Paar{1.0 + 1e-12, 1.0 + 1e-12} +
                       Paar{fehler, fehler};
        return Beide((w < Frei[i]) | (w < Frei[i + 1]));
    }
};

TBahnzeichnung::TBahnzeichnung(TAusgabe& szene)
    : szene_(szene), index_(*szene.index_), schar_(*szene.schar_), T_(plat::WorkerCount(szene.threads_)),
      W_(szene.bild_.Width()), H_(szene.bild_.Height())
{
    Fenster();
    Schaetzer();
    Masken();
}

void TBahnzeichnung::Zeichne(bool MitHintergrund)
{
    // The paths go into the masks, the background into the bitmap: one worker draws the
    // background while the others start on the paths, and the masks colour the bitmap
    // after both.
    plat::ParallelOptions optionen;
    optionen.Workers = T_;
    if (MitHintergrund)
        optionen.First = [this] { szene_.ZeichneHintergrund(); };
    plat::ParallelFor(
        schar_.Anzahl(), 256,
        [&](long long von, long long bis, int t) {
            for (long long k = von; k < bis; ++k)
                Pfad(t, static_cast<int>(k));
        },
        optionen);
    Faerbe();
}

// ---- 1. Fenster ----------------------------------------------------------------------------

void TBahnzeichnung::Fenster()
{
    V_ = szene_.Sichtbereich();
    const TRechteck& V = V_;
    // Beyond the tolerance of the visibility test (1e-20 m) and any rounding: a segment
    // whose box stays this far from the window is not visible.
    m_ = 1e-18L +
         1e-15L * (std::fabs(V.P1.x) + std::fabs(V.P1.y) + szene_.SichtBreite() + szene_.SichtHoehe());
    Vk_ =
        TKasten{Abwaerts(V.P1.x - m_), Abwaerts(V.P1.y - m_), Aufwaerts(V.P2.x + m_), Aufwaerts(V.P2.y + m_)};
    const Extended md = m_ + 2.3e-16L * index_.Betrag;
    auto ab = [](Extended v) {
        double d = static_cast<double>(v);
        return static_cast<Extended>(d) > v ? std::nextafter(d, -std::numeric_limits<double>::infinity()) : d;
    };
    auto auf = [](Extended v) {
        double d = static_cast<double>(v);
        return static_cast<Extended>(d) < v ? std::nextafter(d, std::numeric_limits<double>::infinity()) : d;
    };
    Vd_[0] = ab(V.P1.x - md);
    Vd_[1] = ab(V.P1.y - md);
    Vd_[2] = auf(V.P2.x + md);
    Vd_[3] = auf(V.P2.y + md);
    // A box inside the window by more than a pixel and a half: every estimate of a point
    // in it (erring by far less than a pixel) lies surely inside.
    const Extended rand = 1.5L * szene_.massstab_ + m_;
    Vinnen_ = TKasten{Aufwaerts(V.P1.x + rand), Aufwaerts(V.P1.y + rand), Abwaerts(V.P2.x - rand),
                      Abwaerts(V.P2.y - rand)};
    kurz_ = RechteckInRechteck(V, Rechteck(-1e-6L, -1e-6L, 1e-6L, 1e-6L));
    eintrittVx_ = static_cast<double>((szene_.eintrittX_ - szene_.ursprung_.x) / szene_.massstab_);
}

IMMER inline bool TBahnzeichnung::ImFenster(const TKasten& k) const
{
    return k.x1 >= Vk_.x0 && k.x0 <= Vk_.x1 && k.y1 >= Vk_.y0 && k.y0 <= Vk_.y1;
}

// The box of a long step's Knoten a and b (its ends rounded to double, by less than
// 2^-53 of their magnitude, which Betrag bounds) against the window grown by that and m_:
// a step whose Knoten miss it has its box more than m_ outside the window.
IMMER inline bool TBahnzeichnung::ImFenster(TAusgabe::Bahnindex::Knoten a,
                                            TAusgabe::Bahnindex::Knoten b) const
{
    return std::max(a.x, b.x) >= Vd_[0] && std::min(a.x, b.x) <= Vd_[2] && std::max(a.y, b.y) >= Vd_[1] &&
           std::min(a.y, b.y) <= Vd_[3];
}

IMMER inline bool TBahnzeichnung::Drinnen(const TKasten& k) const
{
    return k.x0 > Vinnen_.x0 && k.x1 < Vinnen_.x1 && k.y0 > Vinnen_.y0 && k.y1 < Vinnen_.y1;
}

bool TBahnzeichnung::Nahe(TPunkt A, TPunkt B) const
{
    return std::max(A.x, B.x) >= V_.P1.x - m_ && std::min(A.x, B.x) <= V_.P2.x + m_ &&
           std::max(A.y, B.y) >= V_.P1.y - m_ && std::min(A.y, B.y) <= V_.P2.y + m_;
}

// ---- 2. Schaetzer --------------------------------------------------------------------------
//
// Most steps are far shorter than a pixel. A double estimate of a point's pixel decides
// them without the extended division: the estimate lies within 1e-15 of its magnitude
// of the exact quotient, so unless it comes that close to a half pixel it rounds to the
// same pixel. Estimates a pixel beyond one edge of the bitmap place a point beyond the
// window by far more than the tolerance of the visibility test.

void TBahnzeichnung::Schaetzer()
{
    ux_ = szene_.ursprung_.x;
    uy_ = szene_.ursprung_.y;
    massstab_ = szene_.massstab_;
    sichtbreite_ = szene_.SichtBreite();
    flaeche_ = static_cast<double>(sichtbreite_ * szene_.massstab_);
    // Kurzende's bound per |L|^2: 1e-16 / flaeche_, a thousand times the error of the
    // intersection (its rounding here moves it by a part in 1e16 of itself).
    quadratFehler_ = 1e-16 / flaeche_;
    kehrwert_ = 1.0 / static_cast<double>(massstab_);
    breite_ = W_;
    hoehe_ = H_;
    uxd_ = static_cast<double>(ux_);
    uyd_ = static_cast<double>(uy_);
    innenVon_ = Paar{1e-3, 1e-3};
    innenBis_ = Paar{breite_ - 1e-3, hoehe_ - 1e-3};
    // A Knoten's estimate errs by the roundings of the point and the origin to double
    // (each below 2^-53 of its magnitude), of the difference, the reciprocal and the
    // product (within 1e-15 of the quotient, as above). Every estimate of the scene lies
    // within (Betrag + |origin|) / Massstab of 0, so one bound serves them all.
    groesste_ = (index_.Betrag + std::fabs(uxd_) + std::fabs(uyd_)) * kehrwert_;
    knotenFehler_ = (index_.Betrag + std::fabs(uxd_) + std::fabs(uyd_)) * 2.5e-16 * kehrwert_ +
                    1e-15 * groesste_ + 1e-300;
    // Far below the margin of the inside test (1e-3 pixels), or no use.
    knotenBrauchbar_ = knotenFehler_ < 1e-4 && groesste_ < 1e14;
    ursprungPaar_ = Paar{uxd_, uyd_};
    kehrPaar_ = Paar{kehrwert_, kehrwert_};
    knotenFehlerPaar_ = Paar{knotenFehler_, knotenFehler_};
    // A Knoten whose estimate lies beyond an edge of the bitmap (0 or the width, the
    // window's edges) by more than this lies beyond the window by more than 2 m_ (the
    // window's corners are the origin and its sum with the window's size, rounded by
    // far less than m_): a segment between two such beyond one edge has its box more
    // than m_ outside the window, and is not visible (Fenster).
    const double aussenRand =
        knotenFehler_ + 2.0 * static_cast<double>(m_ / massstab_) * (1.0 + 1e-9) + 1e-300;
    aussenRandPaar_ = Paar{aussenRand, aussenRand};
    // The same for the corners of the beam's boxes (EineSpalte), with the bound of the
    // largest of them.
    spaltenFehler_ = (std::fabs(uxd_) + std::fabs(uyd_) + 2.0 * index_.Betrag) * 4.5e-16 * kehrwert_ +
                     2.1e-15 * groesste_ + 1e-300;
    spaltenBrauchbar_ = groesste_ < 1e14;
    spaltenFehlerPaar_ = Paar{spaltenFehler_, spaltenFehler_};
    // For the grid of the runs' boxes (Rahmen): a step, half a step, a rounding.
    const double gitter = kehrwert_ / 65535.0;
    gitterPaar_ = Paar{gitter, gitter};
    gitterFehlerPaar_ = Paar{gitter * 0.5001, gitter * 0.5001};
    rundungPaar_ = Paar{Rundung49 * kehrwert_, Rundung49 * kehrwert_};
}

IMMER inline TSchaetzung TBahnzeichnung::Schaetze(TPunkt P) const
{
    TSchaetzung s;
    s.vx = static_cast<double>(P.x - ux_) * kehrwert_;
    s.vy = static_cast<double>(P.y - uy_) * kehrwert_;
    const double gx = Naechste(s.vx), gy = Naechste(s.vy);
    const double tx = 1e-15 * std::fabs(s.vx) + 1e-300, ty = 1e-15 * std::fabs(s.vy) + 1e-300;
    s.Sicher = std::fabs(std::fabs(s.vx - gx) - 0.5) > tx && std::fabs(std::fabs(s.vy - gy) - 0.5) > ty &&
               std::fabs(s.vx) < 1e15 && std::fabs(s.vy) < 1e15;
    s.x = gx;
    s.y = gy;
    // Surely inside the window (the visibility test then holds at once).
    s.Innen = s.vx > 1e-3 && s.vx < breite_ - 1e-3 && s.vy > 1e-3 && s.vy < hoehe_ - 1e-3;
    return s;
}

// The estimate v of a point's pixel, in error by less than fehler.
IMMER inline TSchaetzung TBahnzeichnung::AusPaar(Paar v, Paar fehler) const
{
    TSchaetzung s;
    const Paar g = Naechste(v);
    s.Sicher = Klar(v, g, fehler);
    s.vx = v[0];
    s.vy = v[1];
    s.x = g[0];
    s.y = g[1];
    s.g = g;
    s.Innen = Beide((v > innenVon_) & (v < innenBis_));
    return s;
}

// A run's points to 1/65535 of its box (TFeinpunkt) estimate pixels with a known error:
// that of the grid (half a grid step, 0.5001 of one covering the roundings of the grid
// step and of the bound), and the roundings of box, origin, differences, products and
// sum, each below 2^-52 of the magnitudes involved (bounded by 2^-49 of their sums).
IMMER inline TFeinRahmen TBahnzeichnung::Rahmen(const TKasten& k) const
{
    TFeinRahmen r;
    const Paar lo = {k.x0, k.y0}, hi = {k.x1, k.y1};
    const Paar breite = hi - lo;
    r.a = (lo - ursprungPaar_) * kehrPaar_;
    r.b = breite * gitterPaar_;
    // Every estimate of the box lies between a and a + 65535 b.
    const Paar v = _mm_max_pd(Betrag(r.a), Betrag(r.a + Paar{65535.0, 65535.0} * r.b));
    const Paar Rundung = {Rundung49, Rundung49};
    r.t = breite * gitterFehlerPaar_ + (Betrag(lo) + Betrag(hi) + Betrag(ursprungPaar_)) * rundungPaar_ +
          Rundung * v + Paar{1e-300, 1e-300};
    // Far below the margin of the inside test (1e-3 pixels), or no use.
    r.Brauchbar = Beide((r.t < Paar{1e-4, 1e-4}) & (v < Paar{1e15, 1e15}));
    return r;
}

// Why comparing grid values gives the exact pixels. Let X be the exact quotient of a
// point of the box with grid value f (0 <= f <= 65535); its pixel is X rounded. The
// estimate a + f b, computed in double, errs from X by less than t, and computing it (a
// product and a sum) errs from the real a + f b by less than 2^-50 of the estimates'
// magnitude, at most t / 2 (t holds 2^-49 of it). So |X - (a + f b)| < 1.5 t in real
// numbers, and with T = 2 t every X lies in (lo, hi), lo = a - T, hi = a + 65535 b + T
// (rounding them errs by less than the t / 2 to spare). For a whole number k (k + 1/2
// the border next below hi), the box is used only if hi < k + 3/2 and k - 1/2 < lo:
// - if also k + 1/2 < lo, every X lies strictly between k + 1/2 and k + 3/2: pixel k + 1;
// - else X lies strictly between k - 1/2 and k + 3/2, and which side of h = k + 1/2 it
//   lies on gives pixel k or k + 1. With q = (h - a) / b and w = T / b (b > 0), a grid
//   value f > q + w gives a + f b > h + T, so X > h; one f < q - w gives X < h. Oben =
//   floor(q + w) and Unten = floor(q - w) + 1, q and w computed with a margin of 1e-3
//   grid steps, far beyond the roundings of them and of the floors (a few 2^-53 of 1e5),
//   are these bounds in whole numbers.
// A point on the border (X = h) lies from Unten to Oben, so how a tie rounds does not
// matter.
namespace {

IMMER inline TFeinGrenzen Grenzen(const TFeinRahmen& r)
{
    TFeinGrenzen g;
    const Paar eins = {1.0, 1.0}, halb = {0.5, 0.5};
    const Paar T = r.t + r.t;
    const Paar lo = r.a - T, hi = r.a + Paar{65535.0, 65535.0} * r.b + T;
    const Paar k = Naechste(hi - eins), h = k + halb;
    // Two borders or more in a direction (boxes larger than about a pixel) end it early.
    if (!Beide((lo > eins) & (hi < Paar{0x1p30, 0x1p30}) & (hi < h + eins) & (h - eins < lo)))
        return g;
    const PaarMaske grenze = h >= lo;
    const Paar kehr = eins / r.b;
    const Paar q = (h - r.a) * kehr, w = T * kehr + Paar{1e-3, 1e-3};
    // Naechste(x - 1/2) is x's floor, up to the roundings above.
    const Paar unten = Naechste(q - w - halb) + eins, oben = Naechste(q + w - halb);
    // h lies between lo and hi, so Unten > 65535 or Oben < 0 only by rounding.
    const PaarMaske band = (w < Paar{1e4, 1e4}) & (q - w > Paar{-1e5, -1e5}) & (q + w < Paar{1e5, 1e5}) &
                           (unten <= Paar{65535.0, 65535.0}) & (oben >= Paar{0.0, 0.0});
    if (!Beide(band | ~grenze))
        return g;
    // Without a border: Unten 0, Oben 65535, and the pixel above k.
    const PaarMaske keine = ~grenze;
    const Paar u = reinterpret_cast<Paar>(reinterpret_cast<PaarMaske>(_mm_max_pd(unten, Paar{})) & grenze);
    const Paar o = reinterpret_cast<Paar>(
        (reinterpret_cast<PaarMaske>(_mm_min_pd(oben, Paar{65535.0, 65535.0})) & grenze) |
        (reinterpret_cast<PaarMaske>(Paar{65535.0, 65535.0}) & keine));
    const Paar basis = k + reinterpret_cast<Paar>(reinterpret_cast<PaarMaske>(eins) & keine);
    auto zwei = [](Paar v) { // two whole numbers below 2^31, x in the low half
        const long long z = _mm_cvtsi128_si64(_mm_cvttpd_epi32(v));
        return std::pair<std::uint32_t, std::uint32_t>(static_cast<std::uint32_t>(z),
                                                       static_cast<std::uint32_t>(z >> 32));
    };
    const auto [ux, uy] = zwei(u);
    const auto [ox, oy] = zwei(o);
    const auto [bx, by] = zwei(basis);
    g.Unten[0] = static_cast<std::uint16_t>(ux);
    g.Unten[1] = static_cast<std::uint16_t>(uy);
    g.Oben[0] = static_cast<std::uint16_t>(ox);
    g.Oben[1] = static_cast<std::uint16_t>(oy);
    g.Basis[0] = static_cast<int>(bx);
    g.Basis[1] = static_cast<int>(by);
    const unsigned m = static_cast<unsigned>(__builtin_ia32_movmskpd(reinterpret_cast<Paar>(grenze)));
    g.Achsen = 0x5555555555555555ull * (m & 1u) | 0xAAAAAAAAAAAAAAAAull * (m >> 1);
    g.Brauchbar = true;
    return g;
}

} // namespace

TFeinGrenzen TFeinGrenzen::Aus(const TFeinRahmen& r) { return Grenzen(r); }

// Four points (x and y of each, in 16-bit lanes) at a time: a lane is not beyond its
// border where f - Oben saturates to 0, not before it where Unten - f does.
namespace {

IMMER inline bool Klassiere(const TFeinGrenzen& g, const TFeinpunkt* fein, unsigned Punkte,
                            std::uint64_t& Jenseits)
{
    static_assert(sizeof(TFeinpunkt) == 4 && TFeinGrenzen::Gelesen == 20);
    const auto paar = [](const std::uint16_t* v) {
        return _mm_set1_epi32(
            static_cast<int>(static_cast<std::uint32_t>(v[0]) | (static_cast<std::uint32_t>(v[1]) << 16)));
    };
    const __m128i unten = paar(g.Unten), oben = paar(g.Oben), null = _mm_setzero_si128();
    __m128i diesseits[6], band[6];
    for (int j = 0; j < 5; ++j) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fein + 4 * j));
        diesseits[j] = _mm_cmpeq_epi16(_mm_subs_epu16(v, oben), null);
        band[j] = _mm_and_si128(diesseits[j], _mm_cmpeq_epi16(_mm_subs_epu16(unten, v), null));
    }
    diesseits[5] = band[5] = null;
    // One bit per lane: x of point i in bit 2 i, y in bit 2 i + 1.
    const auto bits = [](const __m128i* m) {
        std::uint64_t b = 0;
        for (int j = 0; j < 3; ++j)
            b |= static_cast<std::uint64_t>(
                     static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(m[2 * j], m[2 * j + 1]))))
                 << (16 * j);
        return b;
    };
    const std::uint64_t gueltig = (std::uint64_t{1} << (2 * Punkte)) - 1;
    if (bits(band) & gueltig & g.Achsen)
        return false;
    // Directions without a border have Oben = 65535: never beyond.
    Jenseits = ~bits(diesseits) & gueltig;
    return true;
}

} // namespace

bool TFeinGrenzen::Klassiere(const TFeinpunkt* fein, unsigned Punkte, std::uint64_t& Jenseits) const
{
    return ::Klassiere(*this, fein, Punkte, Jenseits);
}

IMMER inline TSchaetzung TBahnzeichnung::SchaetzeFein(const TFeinRahmen& r, TFeinpunkt f) const
{
    return AusPaar(r.a + Paar{static_cast<double>(f.x), static_cast<double>(f.y)} * r.b, r.t);
}

IMMER inline TSchaetzung TBahnzeichnung::SchaetzeKnoten(TAusgabe::Bahnindex::Knoten q) const
{
    return AusPaar((Paar{q.x, q.y} - ursprungPaar_) * kehrPaar_, knotenFehlerPaar_);
}

IMMER inline TPixel TBahnzeichnung::Pixel(const TSchaetzung& s, TPunkt P) const
{
    if (!s.Sicher)
        return szene_.PunktZuPixel(P);
    PLAT_CHECK(std::fabs(s.vx) < 0x1p51 && std::fabs(s.vy) < 0x1p51); // where Naechste is exact
    return TPixel{static_cast<long long>(s.x), static_cast<long long>(s.y)};
}

// A box whose corners fall on one pixel holds only points of that pixel (rounding is
// monotonic). The corners are floats, so double arithmetic estimates their pixels: the
// origin's rounding to double and the subtraction err by at most (|origin| + |corner|)
// 2^-52 m, the product by a few units of its last place. One column (or row) v0..v1 of a
// box: 1 one pixel, 0 more, -1 undecided.
IMMER inline int TBahnzeichnung::EineSpalte(double v0, double v1, double u) const
{
    const double a = (v0 - u) * kehrwert_, b = (v1 - u) * kehrwert_;
    const double ga = Naechste(a), gb = Naechste(b);
    const double tol = (std::fabs(u) + std::fabs(v0) + std::fabs(v1)) * 4.5e-16 * kehrwert_ +
                       1e-15 * (std::fabs(a) + std::fabs(b)) + 1e-300;
    if (!(std::fabs(a) < 1e15 && std::fabs(b) < 1e15))
        return -1;
    if (std::fabs(std::fabs(a - ga) - 0.5) <= tol || std::fabs(std::fabs(b - gb) - 0.5) <= tol)
        return -1; // undecided
    return ga == gb ? 1 : 0;
}

// The same with the bound of the largest box of the beam.
IMMER inline int TBahnzeichnung::EineSpalteSchnell(double v0, double v1, double u) const
{
    const double a = (v0 - u) * kehrwert_, b = (v1 - u) * kehrwert_;
    const double ga = Naechste(a), gb = Naechste(b);
    const bool klar = (std::fabs(std::fabs(a - ga) - 0.5) > spaltenFehler_) &
                      (std::fabs(std::fabs(b - gb) - 0.5) > spaltenFehler_);
    return klar ? static_cast<int>(ga == gb) : -1;
}

// One column at a time, the exact pixels of the corners when neither tells.
template <class Spalte>
IMMER inline bool TBahnzeichnung::NachSpalten(const TKasten& k, const Spalte& spalte) const
{
    const int sx = spalte(k.x0, k.x1, uxd_);
    if (sx == 0)
        return false;
    const int sy = spalte(k.y0, k.y1, uyd_);
    if (sy == 0)
        return false;
    if (sx == 1 && sy == 1)
        return true;
    return szene_.PunktZuPixel(Punkt(k.x0, k.y0)) == szene_.PunktZuPixel(Punkt(k.x1, k.y1));
}

IMMER inline bool TBahnzeichnung::EinPixel(const TKasten& k) const
{
    if (spaltenBrauchbar_) {
        // Both corners, x and y side by side.
        const Paar a = (Paar{k.x0, k.y0} - ursprungPaar_) * kehrPaar_;
        const Paar b = (Paar{k.x1, k.y1} - ursprungPaar_) * kehrPaar_;
        const Paar ga = Naechste(a), gb = Naechste(b);
        const PaarMaske gleich = ga == gb;
        if (Klar(a, ga, spaltenFehlerPaar_) && Klar(b, gb, spaltenFehlerPaar_))
            return Beide(gleich);
        // An undecided corner.
        return NachSpalten(k, [this](double v0, double v1, double u)
                                  IMMER { return EineSpalteSchnell(v0, v1, u); });
    }
    return NachSpalten(k, [this](double v0, double v1, double u) IMMER { return EineSpalte(v0, v1, u); });
}

// The shortened exit ends 2 W from L towards E; that point, L + 2 W (E - L) / |E - L|,
// lies (2 x bitmap width) pixels from L's pixel. The intersection routine that finds it
// exactly errs by less than 1e-19 |L|^2 / (2 W Massstab) pixels (its constant term
// cancels |L|^2 against itself) and a few rounding steps more; an estimate clear of a
// half pixel by far more than that and the error of l (fehler) gives the exact pixel.
// L is the path's end, E where its exit meets the screen.
IMMER inline TPixel TBahnzeichnung::Kurzende(const TSchaetzung& l, double fehler,
                                             const Bahnindex::Pfad& P) const
{
    const double vx = l.vx + 2.0 * breite_ * P.Richtung[0];
    const double vy = l.vy + 2.0 * breite_ * P.Richtung[1];
    const double tol = 1e-6 + P.Quadrat * quadratFehler_ + 1e-13 * (std::fabs(vx) + std::fabs(vy)) + fehler;
    const double gx = Naechste(vx), gy = Naechste(vy);
    if (std::fabs(std::fabs(vx - gx) - 0.5) > tol && std::fabs(std::fabs(vy - gy) - 0.5) > tol &&
        std::fabs(vx) < 1e12 && std::fabs(vy) < 1e12)
        return TPixel{static_cast<long long>(gx), static_cast<long long>(gy)};
    return szene_.PunktZuPixel(szene_.Austrittsende(true, P.Ende.Punkt(), P.Schirm.Punkt()));
}

// Whether the segment between the pixels a and b (each the exact pixel of a point, so
// less than half a pixel from it in x and y) passes through the window (0 to the
// bitmap's width and height in pixels) shrunk by half a pixel and a margin far beyond
// the roundings here: then the segment between the points has a point inside the
// window by that margin, and is visible.
IMMER inline bool TBahnzeichnung::Quer(Paar a, Paar b) const
{
    constexpr double Rand = 0.5 + 1e-3;
    double t0 = 0, t1 = 1;
    const Paar d = b - a;
    // a + t d lies inside where, for each edge, p t <= q.
    const double p[4] = {-d[0], d[0], -d[1], d[1]};
    const double q[4] = {a[0] - Rand, breite_ - Rand - a[0], a[1] - Rand, hoehe_ - Rand - a[1]};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
        } else if (p[k] < 0) {
            t0 = std::max(t0, q[k] / p[k]);
        } else {
            t1 = std::min(t1, q[k] / p[k]);
        }
    }
    return t0 < t1;
}

// Both estimates beyond one edge of the bitmap: by one pixel, and more for estimates so
// large that their error might reach it.
IMMER inline bool TBahnzeichnung::Abseits(const TSchaetzung& p, const TSchaetzung& q) const
{
    auto r = [](double v) { return 1.0 + 1e-12 * std::fabs(v); };
    return (p.vx < -r(p.vx) && q.vx < -r(q.vx)) || (p.vy < -r(p.vy) && q.vy < -r(q.vy)) ||
           (p.vx > breite_ + r(p.vx) && q.vx > breite_ + r(q.vx)) ||
           (p.vy > hoehe_ + r(p.vy) && q.vy > hoehe_ + r(q.vy));
}

// ---- 3. Masken -----------------------------------------------------------------------------
//
// Each worker draws into a mask of its own; the masks then colour the bitmap. Short
// segments inside the bitmap are drawn at once (cheaper than finding out whether they
// came before); longer ones unless the worker drew them lately.

void TBahnzeichnung::Masken()
{
    if (!szene_.puffer_)
        szene_.puffer_ = std::make_unique<TAusgabe::Puffer>();
    auto& mengen = szene_.puffer_->Mengen;
    mengen.resize(static_cast<std::size_t>(T_));
    for (auto& m : mengen)
        m.Leere();
    auto& masken = szene_.puffer_->Masken;
    masken.resize(static_cast<std::size_t>(T_));
    for (auto& maske : masken)
        maske.assign(static_cast<std::size_t>(W_) * static_cast<std::size_t>(H_), 0);
    auto& eintritte = szene_.puffer_->Eintritte;
    eintritte.resize(static_cast<std::size_t>(T_));
    for (auto& e : eintritte)
        e.assign(static_cast<std::size_t>(H_), -1);
}

// ---- 4. Pfade ------------------------------------------------------------------------------

IMMER inline void TBahnzeichnung::Strich(Ziel& z, TPixel a, TPixel b, bool geteilt) const
{
    if (a == b)
        return;
    const long long W = W_, H = H_;
    const long long dx = a.x - b.x, dy = a.y - b.y;
    if (dx <= 1 && dx >= -1 && dy <= 1 && dy >= -1 && a.x >= 0 && a.y >= 0 && a.x < W && a.y < H) {
        z.Maske[a.y * W + a.x] = 1; // a neighbour: the line is its first pixel
        return;
    }
    // Entry and exit lines are often shared; steps between nuclei hardly ever.
    if (geteilt && (dx > 16 || dx < -16 || dy > 16 || dy < -16) && !z.Menge.Neu(TSegment{a, b}))
        return;
    plat::FillLine(z.Maske, W, W, H, L(a), L(b), std::uint8_t{1});
}

void TBahnzeichnung::Melde(Ziel& z, const Pixelpaar& p, bool geteilt) const
{
    if (p)
        Strich(z, p->first, p->second, geteilt);
}

// An inner segment from A to E with the estimates of its ends.
IMMER inline void TBahnzeichnung::Innen(Ziel& z, const TSchaetzung& anfang, const TSchaetzung& ende, TPunkt A,
                                        TPunkt E) const
{
    if (anfang.Sicher && ende.Sicher) {
        if (anfang.x == ende.x && anfang.y == ende.y)
            return; // no pixel
        if (anfang.Innen && ende.Innen) {
            // both ends surely in the window, so the segment is visible
            Strich(z, TPixel{static_cast<long long>(anfang.x), static_cast<long long>(anfang.y)},
                   TPixel{static_cast<long long>(ende.x), static_cast<long long>(ende.y)});
            return;
        }
    }
    if (anfang.Innen || ende.Innen) {
        // one end surely in the window, so the segment is visible: the pixels of its ends
        Strich(z, Pixel(anfang, A), Pixel(ende, E));
        return;
    }
    if (Abseits(anfang, ende))
        return;
    Melde(z, szene_.SegmentpixelIn(V_, kurz_, TSegmentart::Innen, A, E));
}

void TBahnzeichnung::Pfad(int t, int k) const
{
    Ziel z{szene_.puffer_->Mengen[static_cast<std::size_t>(t)],
           szene_.puffer_->Masken[static_cast<std::size_t>(t)].data(),
           szene_.puffer_->Eintritte[static_cast<std::size_t>(t)].data()};
    const Bahnindex::Pfad& P = index_.Pfade[static_cast<std::size_t>(k)];
    Eintritt(z, P);
    // Ganz: the path's box lies inside the window by more than a pixel, so every point
    // of it is surely inside.
    if (ImFenster(P.Box) && !EinPixel(P.Box)) {
        if (Drinnen(P.Box))
            Stuecke<true>(z, k, P);
        else
            Stuecke<false>(z, k, P);
    }
    Austritt(z, P);
}

// Entry and exit: an end surely inside the window makes the segment visible.
// The estimates of a path's first and last Knoten (its start and end) tell most without
// the exact points; they are looked up only for paths whose box meets the window (the
// start and the end lie in it).
void TBahnzeichnung::Eintritt(Ziel& z, const Bahnindex::Pfad& P) const
{
    if (kurz_ && knotenBrauchbar_ && ImFenster(P.Box)) {
        const TSchaetzung s0 = SchaetzeKnoten(index_.Teile[P.Arbeiter].Knotenpunkte[P.Knoten]);
        if (s0.Innen && s0.Sicher) {
            // A line along a row from the left edge: of those of one row only the
            // longest is drawn, after all paths (Faerbe).
            const long long y = static_cast<long long>(s0.y); // at least 0, at most H
            if (y < H_)
                z.Eintritte[y] = std::max(z.Eintritte[y], static_cast<long long>(s0.x));
            return;
        }
        // The entry runs along the start's row from the entry point: with the start
        // beyond one edge of the bitmap and the entry point beyond the same one, it
        // does not meet the window.
        TSchaetzung q = s0;
        q.vx = eintrittVx_;
        if (Abseits(q, s0))
            return;
    }
    const TPunkt Start = P.Start.Punkt();
    const TSchaetzung s0 = Schaetze(Start);
    if (s0.Innen && kurz_) {
        // A line along a row from the left edge: of those of one row only the longest
        // is drawn, after all paths (Faerbe).
        const TPixel b = Pixel(s0, Start);
        if (b.y >= 0 && b.y < H_)
            z.Eintritte[b.y] = std::max(z.Eintritte[b.y], b.x);
        return;
    }
    const TPunkt Q = szene_.Eintrittspunkt(Start);
    if (s0.Innen)
        Strich(z, szene_.PunktZuPixel(Q), Pixel(s0, Start), true);
    else if (Nahe(Q, Start))
        Melde(z, szene_.SegmentpixelIn(V_, kurz_, TSegmentart::Eintritt, Q, Start), true);
}

void TBahnzeichnung::Austritt(Ziel& z, const Bahnindex::Pfad& P) const
{
    if (kurz_ && knotenBrauchbar_ && ImFenster(P.Box)) {
        const TSchaetzung e0 = SchaetzeKnoten(index_.Teile[P.Arbeiter].Knotenpunkte[P.Knoten + P.Stuecke]);
        if (e0.Innen && e0.Sicher) {
            Strich(z, TPixel{static_cast<long long>(e0.x), static_cast<long long>(e0.y)},
                   Kurzende(e0, knotenFehler_, P), true);
            return;
        }
        // The exit goes from the path's end towards the screen, its x and y moving in
        // the signs of Richtung (exact: the sign of a difference survives its rounding):
        // from an end beyond one edge of the bitmap away from it, it does not meet the
        // window. (No number in Richtung, as when end and screen point agree, skips nothing.)
        auto r = [](double v) { return 1.0 + 1e-12 * std::fabs(v); };
        if ((e0.vx < -r(e0.vx) && P.Richtung[0] <= 0) || (e0.vx > breite_ + r(e0.vx) && P.Richtung[0] >= 0) ||
            (e0.vy < -r(e0.vy) && P.Richtung[1] <= 0) || (e0.vy > hoehe_ + r(e0.vy) && P.Richtung[1] >= 0))
            return;
    }
    const TPunkt Ende = P.Ende.Punkt(), Schirm = P.Schirm.Punkt();
    const TSchaetzung e0 = Schaetze(Ende);
    if (e0.Innen)
        Strich(z, Pixel(e0, Ende),
               kurz_ ? Kurzende(e0, 1e-15 * (std::fabs(e0.vx) + std::fabs(e0.vy)), P)
                     : szene_.PunktZuPixel(Schirm),
               true);
    else if (Nahe(Ende, Schirm))
        Melde(z, szene_.SegmentpixelIn(V_, kurz_, TSegmentart::Austritt, Ende, Schirm), true);
}

// The pieces of a path in order, up to Knotenschaetzungen::N at a time: first the
// estimates of all their Knoten (no branch but the loop's), then the pieces.
template <bool Ganz> IMMER inline void TBahnzeichnung::Stuecke(Ziel& z, int k, const Bahnindex::Pfad& P) const
{
    const Bahnindex::Teil& teil = index_.Teile[P.Arbeiter];
    const TBahn& bahn = schar_.Teilchen(k).Bahn();
    const Bahnindex::Knoten* knoten = teil.Knotenpunkte.data() + P.Knoten;
    const Bahnindex::Stueck* stuecke = teil.Stuecke.data() + P.Stueck;
    const Bahnindex::Kurzlauf* laeufe = teil.Kurzlaeufe.data();
    Knotenschaetzungen s;
    for (std::uint32_t a = 0; a < P.Stuecke; a += Knotenschaetzungen::N) {
        const std::uint32_t n = std::min<std::uint32_t>(Knotenschaetzungen::N, P.Stuecke - a);
        // A path wholly inside the window needs every estimate; one that is not, only
        // those of the pieces near the window, each when first asked for (bits of da).
        std::uint64_t da = 0;
        if (Ganz && knotenBrauchbar_)
            Schaetze(s, knoten + a, n);
        auto hole = [&](std::uint32_t i) IMMER {
            if (!Ganz && knotenBrauchbar_) {
                for (std::uint32_t h = i; h <= i + 1; ++h)
                    if (!(da >> h & 1)) {
                        SchaetzeEinen<false>(s, knoten + a, h);
                        da |= std::uint64_t{1} << h;
                    }
            }
        };
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t j = a + i;
            const Bahnindex::Stueck st = stuecke[j];
            // The streams lie in memory in the order they are read, with gaps: fetching
            // ahead hides the memory's latency.
            Voraus(stuecke, j + 16);
            if (st & Bahnindex::LangBit) {
                const std::uint32_t l = st & ~Bahnindex::LangBit;
                if (!Ganz) {
                    Voraus(teil.Lange.data(), l + 6); // for long steps at the window's edges
                    if (!ImFenster(knoten[j], knoten[j + 1]))
                        continue;
                    hole(i);
                }
                Langschritt<Ganz>(z, teil, s, i, l);
                continue;
            }
            const Bahnindex::Kurzlauf& lauf = laeufe[st];
            Voraus(laeufe, st + 4);
            Voraus(teil.Feinpunkte.data(), lauf.Fein + 96);
            if (!Ganz) {
                if (!ImFenster(lauf.Box))
                    continue;
                hole(i);
            }
            if (!(knotenBrauchbar_ && s.EinPixel(i, lauf.Box, kehrPaar_, spaltenFehler_)) &&
                !EinPixel(lauf.Box))
                Lauf<Ganz>(z, bahn, teil, lauf);
        }
    }
}

// The estimates of the n + 1 Knoten q[0..n] of a path wholly inside the window.
IMMER inline void TBahnzeichnung::Schaetze(Knotenschaetzungen& s, const Bahnindex::Knoten* q,
                                           std::uint32_t n) const
{
    for (std::uint32_t i = 0; i <= n; ++i) {
        Voraus(q, i + 8);
        SchaetzeEinen<true>(s, q, i);
    }
}

// The estimate of Knoten q[i]; where the path's box may reach beyond the window (not
// Ganz), also whether it lies surely inside or beyond an edge.
template <bool Ganz>
IMMER inline void TBahnzeichnung::SchaetzeEinen(Knotenschaetzungen& s, const Bahnindex::Knoten* q,
                                                std::uint32_t i) const
{
    const Paar halb = {0.5, 0.5};
    const Paar v = (Paar{q[i].x, q[i].y} - ursprungPaar_) * kehrPaar_;
    const Paar g = Naechste(v);
    s.g[i] = g;
    // |v - g| is at most a half: Sicher (AusPaar) is Frei > 0 in both lanes.
    s.Frei[i] = (halb - Betrag(v - g)) - knotenFehlerPaar_;
    if constexpr (!Ganz) {
        s.Innen[i] = Beide((v > innenVon_) & (v < innenBis_));
        // The edges it lies surely beyond (see Schaetzer).
        const Paar r = aussenRandPaar_;
        const Paar rand = {breite_, hoehe_};
        s.Aussen[i] =
            static_cast<std::uint8_t>(__builtin_ia32_movmskpd(reinterpret_cast<Paar>(v < -r)) |
                                      __builtin_ia32_movmskpd(reinterpret_cast<Paar>(v > rand + r)) << 2);
    }
}

// A long step (piece i of the estimates, its ends Lange[l]) mostly spans pixels; its
// ends' estimates tell at once.
template <bool Ganz>
IMMER inline void TBahnzeichnung::Langschritt(Ziel& z, const Bahnindex::Teil& teil,
                                              const Knotenschaetzungen& s, std::uint32_t i,
                                              std::uint32_t l) const
{
    if (knotenBrauchbar_) {
        const bool sicher = s.Sicher(i) && s.Sicher(i + 1);
        // One end surely inside the window, or (after the steps beyond one edge) a
        // segment through it with both ends outside: the segment is visible, and its
        // pixels run between the exact pixels of its ends (as in Innen).
        auto zeichne = [&] {
            Strich(z, TPixel{static_cast<long long>(s.g[i][0]), static_cast<long long>(s.g[i][1])},
                   TPixel{static_cast<long long>(s.g[i + 1][0]), static_cast<long long>(s.g[i + 1][1])});
        };
        if (sicher) {
            if (Beide(s.g[i] == s.g[i + 1]))
                return; // no pixel
            if (Ganz || s.Innen[i] || s.Innen[i + 1]) {
                zeichne();
                return;
            }
        }
        // Both ends beyond one edge: as a box outside the window, not visible. Inside
        // the window by more than a pixel (Ganz) no end is.
        if (!Ganz && (s.Aussen[i] & s.Aussen[i + 1]))
            return;
        if (!Ganz && sicher && Quer(s.g[i], s.g[i + 1])) {
            zeichne();
            return;
        }
    }
    // Undecided: the exact ends.
    const Bahnindex::Langschritt& ls = teil.Lange[l];
    const TPunkt A = ls.Start.Punkt(), E = ls.Ende.Punkt();
    Innen(z, Schaetze(A), Schaetze(E), A, E);
}

// A run of short steps that does not lie on one pixel: only its blocks that do not
// either are decoded.
template <bool Ganz>
IMMER inline void TBahnzeichnung::Lauf(Ziel& z, const TBahn& bahn, const Bahnindex::Teil& teil,
                                       const Bahnindex::Kurzlauf& st) const
{
    const TFeinRahmen rahmen = Rahmen(st.Box);
    const TFeinpunkt* fein = teil.Feinpunkte.data() + st.Fein - st.Von;
    // drin: the run's box lies inside the window by more than a pixel.
    const bool drin = Ganz || Drinnen(st.Box);
    const TFeinGrenzen grenzen = drin && rahmen.Brauchbar ? Grenzen(rahmen) : TFeinGrenzen{};
    const std::uint32_t ende = st.Von + st.Anzahl;
    if (st.Teil == Bahnindex::Kein) {
        Decodiere(z, bahn, rahmen, grenzen, fein, drin, st.Von, ende);
        return;
    }
    const std::uint32_t B = Bahnindex::Block;
    std::uint32_t block = st.Teil;
    for (std::uint32_t b0 = st.Von - st.Von % B; b0 < ende; b0 += B, ++block) {
        Voraus(teil.Bloecke.data(), block + 4);
        const TKasten& k = teil.Bloecke[block];
        if ((Ganz || ImFenster(k)) && !EinPixel(k))
            Decodiere(z, bahn, rahmen, grenzen, fein, drin, std::max(b0, st.Von), std::min(b0 + B, ende));
    }
}

// The steps von to bis - 1 of a run: from its Feinpunkte where they tell, else from the
// exact points of the path storage.
IMMER inline void TBahnzeichnung::Decodiere(Ziel& z, const TBahn& bahn, const TFeinRahmen& rahmen,
                                            const TFeinGrenzen& grenzen, const TFeinpunkt* fein, bool drin,
                                            std::uint32_t von, std::uint32_t bis) const
{
    if (rahmen.Brauchbar && (drin ? FeinLauf<true>(z, rahmen, grenzen, fein, von, bis)
                                  : FeinLauf<false>(z, rahmen, grenzen, fein, von, bis)))
        return;
    bool ersterSchritt = true;
    TSchaetzung vorige;
    bahn.FuerSchritte(von, bis, [&](const TBahnschritt& s, TPunkt E) {
        if (ersterSchritt)
            vorige = Schaetze(s.Start);
        ersterSchritt = false;
        const TSchaetzung ende = Schaetze(E);
        Innen(z, vorige, ende, s.Start, E);
        vorige = ende;
    });
}

// The estimated pixels of the steps von to bis - 1 from the run's Feinpunkte, or false if
// one of them cannot be told without the exact points (too near a pixel border, or a
// segment at the window's edge). Drin: the run's box lies inside the window by more than
// a pixel.
template <bool Drin>
IMMER inline bool TBahnzeichnung::FeinLauf(Ziel& z, const TFeinRahmen& rahmen, const TFeinGrenzen& grenzen,
                                           const TFeinpunkt* fein, std::uint32_t von, std::uint32_t bis) const
{
    if (Drin && bis - von <= Bahnindex::Block) {
        // Inside the window every segment with two pixels is drawn. Mostly the run's
        // borders tell every point's pixel (TFeinGrenzen); then only the changes of pixel
        // between one point and the next are drawn.
        static_assert(Bahnindex::Block < TFeinGrenzen::Gelesen);
        std::uint64_t jenseits = 0;
        if (grenzen.Brauchbar && ::Klassiere(grenzen, fein + von, bis - von + 1, jenseits)) {
            std::uint64_t wechsel =
                (jenseits ^ (jenseits >> 2)) & ((std::uint64_t{1} << (2 * (bis - von))) - 1);
            while (wechsel) {
                const unsigned i = static_cast<unsigned>(__builtin_ctzll(wechsel)) / 2;
                wechsel &= ~(std::uint64_t{3} << (2 * i));
                Strich(z, grenzen.Pixel(jenseits, i), grenzen.Pixel(jenseits, i + 1));
            }
            return true;
        }
        // Else each point's estimate: first every pixel of the steps (no branch but the
        // loop's), then the few changes of pixel. If one estimate does not tell, nothing
        // is drawn here and the exact points draw them all.
        constexpr std::size_t N = Bahnindex::Block + 1;
        Paar g[N];
        const Paar halb = {0.5, 0.5};
        PaarMaske klar = {-1, -1};
        const std::uint32_t n = bis - von;
        for (std::uint32_t i = 0; i <= n; ++i) {
            const TFeinpunkt f = fein[von + i];
            const Paar v = rahmen.a + Paar{static_cast<double>(f.x), static_cast<double>(f.y)} * rahmen.b;
            const Paar gi = Naechste(v);
            klar &= Betrag(Betrag(v - gi) - halb) > rahmen.t;
            g[i] = gi;
        }
        if (!Beide(klar))
            return false;
        for (std::uint32_t i = 0; i < n; ++i)
            if (!Beide(g[i] == g[i + 1]))
                Strich(z, TPixel{static_cast<long long>(g[i][0]), static_cast<long long>(g[i][1])},
                       TPixel{static_cast<long long>(g[i + 1][0]), static_cast<long long>(g[i + 1][1])});
        return true;
    }
    TSchaetzung vorige = SchaetzeFein(rahmen, fein[von]);
    for (std::uint32_t i = von; i < bis; ++i) {
        const TSchaetzung ende = SchaetzeFein(rahmen, fein[i + 1]);
        if (!(vorige.Sicher && ende.Sicher))
            return false;
        if (!Beide(vorige.g == ende.g)) {
            if (!Drin && !(vorige.Innen && ende.Innen))
                return false;
            Strich(z, TPixel{static_cast<long long>(vorige.x), static_cast<long long>(vorige.y)},
                   TPixel{static_cast<long long>(ende.x), static_cast<long long>(ende.y)});
        }
        vorige = ende;
    }
    return true;
}

// ---- 5. Faerben ----------------------------------------------------------------------------

void TBahnzeichnung::Faerbe() const
{
    const std::uint32_t rgb = szene_.e_.FarbeBahn.Rgb32();
    auto& masken = szene_.puffer_->Masken;
    const auto& eintritte = szene_.puffer_->Eintritte;
    if (!masken.empty()) {
        Ziel z{szene_.puffer_->Mengen[0], masken[0].data(), nullptr};
        for (int y = 0; y < H_; ++y) {
            long long x = -1;
            for (const auto& e : eintritte)
                x = std::max(x, e[static_cast<std::size_t>(y)]);
            if (x >= 0)
                Strich(z, TPixel{-1, y}, TPixel{x, y});
        }
    }
    for (int y = 0; y < H_; ++y) {
        std::uint32_t* zeile = szene_.bild_.ScanLine(y);
        for (const auto& maske : masken) {
            if (maske.empty())
                continue;
            const std::uint8_t* mz = maske.data() + static_cast<std::size_t>(y) * W_;
            for (int x = 0; x < W_; ++x)
                if (mz[x])
                    zeile[x] = rgb;
        }
    }
}
