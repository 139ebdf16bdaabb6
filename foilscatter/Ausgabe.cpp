#include "foilscatter/Ausgabe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

namespace {

constexpr plat::Color Dunkelgrau{51, 51, 51};
constexpr plat::Color Gehaeusefarbe{166, 202, 240};
constexpr plat::Color Grau{128, 128, 128};
constexpr plat::Color Beschriftungsfarbe{128, 0, 0};
constexpr plat::Color Blau{0, 0, 255};

// Canvas calls take int; every coordinate the scene passes them stays within int by
// the foil clipping and the atom window test, and saturating keeps a stray one sane.
int I(long long v)
{
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

plat::Pen Stift(plat::Color c, int Breite = 1, plat::PenStyle Art = plat::PenStyle::Solid)
{
    return plat::Pen{c, Breite, Art, plat::PenMode::Copy};
}

plat::Brush Pinsel(plat::Color c) { return plat::Brush{c, plat::BrushStyle::Solid}; }

plat::Font Schrift(const char* Name, int Punkte, bool Fett, plat::Color c)
{
    return plat::Font{Name, plat::PointsToPixels(Punkte), Fett, false, c};
}

}  // namespace

TAusgabeEinstellungen StandardAusgabe(const TAtomgitter& Gitter, const TElement& Element)
{
    TAusgabeEinstellungen e;
    e.FarbeFolie = Element.Folienfarbe;
    e.FarbeAtom = Element.Atomfarbe;
    e.MinimaleSichtbreite = 20.0L * Gitter.Kernradius();
    e.Schirmradius = 0.1L;
    e.Schirmdicke = 0.007L;
    const Extended Rand = 0.03L;
    e.Gesamtbereich = Rechteck(-(e.Schirmradius + Rand), -(e.Schirmradius + Rand),
                               e.Schirmradius + Rand, e.Schirmradius + Rand);
    e.Folienbreite = Breite(Gitter.Gitterbereich());
    e.Folienhoehe = 0.01L;
    return e;
}

// ---- view state ----------------------------------------------------------------------------

TAusgabe::TAusgabe(const TAusgabeEinstellungen& Einstellungen, const TAtomgitter& Gitter,
                   const TAlphateilchenSchar* Schar, plat::Bitmap& Bild)
    : e_(Einstellungen), gitter_(Gitter), bild_(Bild)
{
    const Extended w = bild_.Width();
    const Extended h = bild_.Height();
    gesamtbereich_ = e_.Gesamtbereich;
    ursprung_ = gesamtbereich_.P1;
    massstab_ = massstabMax_ = std::max(Breite(gesamtbereich_) / w, Hoehe(gesamtbereich_) / h);
    massstabMin_ = e_.MinimaleSichtbreite / w;
    const TPunkt M = Mittelpunkt(gesamtbereich_);
    schirm_ = Kreis(M, e_.Schirmradius);
    schirmdicke_ = e_.Schirmdicke;
    folie_ = Rechteck(Punkt(M.x - e_.Folienbreite / 2.0L, M.y - e_.Folienhoehe / 2.0L),
                      e_.Folienbreite, e_.Folienhoehe);
    grenzeApparatur_ = e_.Schirmradius * 0.2L / w;
    grenzeAtome_ = 2.0L * gitter_.Atomradius() / e_.PixelProDurchmesser;
    grenzeGitter_ = Hoehe(gitter_.Gitterbereich()) / h;
    SetzeSchar(Schar);
}

TRechteck TAusgabe::Sichtbereich() const
{
    return Rechteck(ursprung_.x, ursprung_.y, ursprung_.x + SichtBreite(),
                    ursprung_.y + SichtHoehe());
}

Extended TAusgabe::SichtBreite() const { return bild_.Width() * massstab_; }
Extended TAusgabe::SichtHoehe() const { return bild_.Height() * massstab_; }

TPixel TAusgabe::PunktZuPixel(TPunkt P) const
{
    return TPixel{plat::Round((P.x - ursprung_.x) / massstab_),
                  plat::Round((P.y - ursprung_.y) / massstab_)};
}

TPunkt TAusgabe::PixelZuPunkt(long long px, long long py) const
{
    return Punkt(ursprung_.x + px * massstab_, ursprung_.y + py * massstab_);
}

void TAusgabe::VerschiebeSicht(Extended dx, Extended dy)
{
    const TRechteck& G = gitter_.Gitterbereich();
    const Extended W = SichtBreite();
    const Extended H = SichtHoehe();
    if (dx < 0.0L && ursprung_.x > G.P1.x)
        ursprung_.x = std::max(ursprung_.x + dx, G.P1.x);
    if (dx > 0.0L && ursprung_.x + W < G.P2.x)
        ursprung_.x = std::min(ursprung_.x + dx, G.P2.x - W);
    if (dy < 0.0L && ursprung_.y > G.P1.y)
        ursprung_.y = std::max(ursprung_.y + dy, G.P1.y);
    if (dy > 0.0L && ursprung_.y + H < G.P2.y)
        ursprung_.y = std::min(ursprung_.y + dy, G.P2.y - H);
}

void TAusgabe::NachLinks() { VerschiebeSicht(-e_.Verschiebeanteil * SichtBreite(), 0.0L); }
void TAusgabe::NachRechts() { VerschiebeSicht(e_.Verschiebeanteil * SichtBreite(), 0.0L); }
void TAusgabe::NachOben() { VerschiebeSicht(0.0L, -e_.Verschiebeanteil * SichtHoehe()); }
void TAusgabe::NachUnten() { VerschiebeSicht(0.0L, e_.Verschiebeanteil * SichtHoehe()); }

void TAusgabe::Zoomschritt(Extended Faktor)
{
    // At a limit the scale is pinned, so the last step before it is a partial one.
    massstab_ = massstab_ * Faktor;
    if (massstab_ < massstabMin_) massstab_ = massstabMin_;
    if (massstab_ > massstabMax_) massstab_ = massstabMax_;
}

void TAusgabe::Hineinzoomen()
{
    if (!(massstab_ > massstabMin_)) return;
    const TPunkt C = Mittelpunkt(Sichtbereich());
    Zoomschritt(e_.FaktorHinein);
    Zentriere(C);
}

void TAusgabe::HineinzoomenAn(long long px, long long py)
{
    if (!(massstab_ > massstabMin_)) return;
    const TPunkt C = PixelZuPunkt(px, py);
    Zoomschritt(e_.FaktorHinein);
    Zentriere(C);
}

void TAusgabe::Herauszoomen()
{
    if (!(massstab_ < massstabMax_)) return;
    // Zoomed out beyond the lattice, the view returns to the foil.
    const TPunkt C = massstab_ <= grenzeGitter_ ? Mittelpunkt(Sichtbereich()) : Punkt(0.0L, 0.0L);
    Zoomschritt(e_.FaktorHeraus);
    Zentriere(C);
}

void TAusgabe::HerauszoomenAn(long long px, long long py)
{
    if (!(massstab_ < massstabMax_)) return;
    const TPunkt C = PixelZuPunkt(px, py);
    Zoomschritt(e_.FaktorHeraus);
    Zentriere(C);
}

void TAusgabe::Zentriere(TPunkt C)
{
    const Extended W = SichtBreite();
    const Extended H = SichtHoehe();
    TPunkt N = Punkt(C.x - W / 2.0L, C.y - H / 2.0L);
    const TRechteck& A = gesamtbereich_;
    if (N.x < A.P1.x) N.x = A.P1.x;
    if (N.y < A.P1.y) N.y = A.P1.y;
    if (N.x + W > A.P2.x) N.x = A.P2.x - W;
    if (N.y + H > A.P2.y) N.y = A.P2.y - H;
    const TRechteck& G = gitter_.Gitterbereich();
    if (W > Breite(G)) {
        N.x = -W / 2.0L;
    } else {
        if (N.x < G.P1.x) N.x = G.P1.x;
        if (N.x + W > G.P2.x) N.x = G.P2.x - W;
    }
    if (H > Hoehe(G)) {
        N.y = -H / 2.0L;
    } else {
        if (N.y < G.P1.y) N.y = G.P1.y;
        if (N.y + H > G.P2.y) N.y = G.P2.y - H;
    }
    ursprung_ = N;
}

// ---- drawing -------------------------------------------------------------------------------

TPunkt TAusgabe::Relativ(Extended dx, Extended dy) const
{
    const TPunkt M = Mittelpunkt(gesamtbereich_);
    return Punkt(M.x + dx, M.y + dy);
}

void TAusgabe::Zeichne(bool MitBahnen, bool MitMassstab)
{
    ZeichneHintergrund();
    if (MitBahnen && schar_) ZeichneBahnen();
    ZeichneBeschriftung(MitMassstab);
}

void TAusgabe::ZeichneHintergrund()
{
    plat::Canvas& c = bild_.Canvas();
    c.pen = Stift(plat::clBlack);
    c.brush = Pinsel(e_.FarbeHintergrund);
    c.Rectangle(0, 0, bild_.Width(), bild_.Height());
    if (massstab_ > grenzeApparatur_) ZeichneApparatur();
    ZeichneFolie();
    if (massstab_ <= grenzeAtome_) ZeichneAtome();
}

void TAusgabe::ZeichneApparatur()
{
    plat::Canvas& c = bild_.Canvas();
    const Extended R = schirm_.Radius;
    const Extended d = schirmdicke_;
    auto Kreisflaeche = [&](Extended r) {
        const TPixel a = PunktZuPixel(Relativ(-r, -r));
        const TPixel b = PunktZuPixel(Relativ(r, r));
        c.Ellipse(I(a.x), I(a.y), I(b.x), I(b.y));
    };
    c.pen = Stift(plat::clBlack);
    c.brush = Pinsel(Dunkelgrau);
    Kreisflaeche(R + d);
    c.brush = Pinsel(e_.FarbeHintergrund);
    Kreisflaeche(R);

    // The source housing: a block with a slot open towards the foil.
    c.brush = Pinsel(Gehaeusefarbe);
    const Extended x = -0.5L * R;
    const TPunkt Ecken[8] = {Relativ(x, -0.003L),         Relativ(x + 0.01L, -0.003L),
                             Relativ(x + 0.01L, -0.006L), Relativ(x - 0.01L, -0.006L),
                             Relativ(x - 0.01L, 0.006L),  Relativ(x + 0.01L, 0.006L),
                             Relativ(x + 0.01L, 0.003L),  Relativ(x, 0.003L)};
    std::vector<plat::Point> Polygon;
    for (const TPunkt& P : Ecken) {
        const TPixel p = PunktZuPixel(P);
        Polygon.push_back(plat::Point{I(p.x), I(p.y)});
    }
    c.Polygon(Polygon);
}

void TAusgabe::ZeichneFolie()
{
    plat::Canvas& c = bild_.Canvas();
    if (Breite(folie_) / massstab_ < 4.0L) {
        c.pen = Stift(plat::clBlack);
        c.brush = Pinsel(plat::clBlack);
        const TPixel p1 = PunktZuPixel(folie_.P1);
        const TPixel p2 = PunktZuPixel(folie_.P2);
        const long long cx = PunktZuPixel(Mittelpunkt(folie_)).x;
        c.Rectangle(I(cx - 1), I(p1.y), I(cx + 1), I(p2.y));
        return;
    }
    const TRechteck V = Sichtbereich();
    if (!RechteckeUeberlappen(folie_, V)) return;
    // Clipping to the window first keeps the pixel coordinates small at deep zoom.
    const TRechteck S = Schnittrechteck(folie_, V);
    const TPixel a = PunktZuPixel(S.P1);
    const TPixel b = PunktZuPixel(S.P2);
    c.pen = Stift(plat::clBlack);
    c.brush = Pinsel(e_.FarbeFolie);
    c.Rectangle(I(a.x), I(a.y), I(b.x), I(b.y));
}

void TAusgabe::ZeichneAtome()
{
    plat::Canvas& c = bild_.Canvas();
    const TRechteck V = Sichtbereich();
    const Extended ra = gitter_.Atomradius();
    const long long r = plat::Round(ra / massstab_);
    auto Atom = [&](TPunkt A, bool MitKern) {
        const TRechteck Q = Rechteck(A.x - ra, A.y - ra, A.x + ra, A.y + ra);
        if (!RechteckeUeberlappen(Q, V)) return;
        const TPixel p = PunktZuPixel(A);
        const int px = I(p.x), py = I(p.y), ri = I(r);
        if (r > 7) {
            c.pen = Stift(Grau, 1, plat::PenStyle::Dot);
            c.brush = Pinsel(e_.FarbeAtom);
            c.Ellipse(px - ri, py - ri, px + ri, py + ri);
            if (MitKern && r > 50) ZeichneKern(px, py);
        } else if (r >= 2) {
            c.pen = Stift(e_.FarbeAtom);
            c.brush = Pinsel(e_.FarbeAtom);
            c.Ellipse(px - ri, py - ri, px + ri, py + ri);
        } else {
            c.SetPixel(px, py, e_.FarbeAtom);
        }
    };
    for (const TPunkt& A : gitter_.Gitteratome()) Atom(A, true);
    // Atoms outside the computed region never show a nucleus.
    for (const TPunkt& A : gitter_.Randatome()) Atom(A, false);
}

void TAusgabe::ZeichneKern(int px, int py)
{
    plat::Canvas& c = bild_.Canvas();
    const Extended k = gitter_.Kernradius() / massstab_;
    if (k < 0.1L) {
        c.SetPixel(px, py, plat::clBlack);
    } else if (k < 2.0L) {
        c.pen = Stift(plat::clBlack);
        c.brush = Pinsel(plat::clBlack);
        c.Ellipse(px - 1, py - 1, px + 1, py + 1);
    } else {
        c.pen = Stift(plat::clBlack);
        c.brush = Pinsel(e_.FarbeKern);
        const int n = I(plat::Round(k));
        c.Ellipse(px - n, py - n, px + n, py + n);
        if (k > 8.0L) {
            // The scale bar's font, set here so that the sign does not depend on what
            // an earlier drawing left.
            c.font = Schrift("Tahoma", 8, false, plat::clBlack);
            const int w = c.TextWidth("+");
            const int h = c.TextHeight("+");
            c.TextOut(px - w / 2, py - h / 2 - 1, "+");
        }
    }
}

TPunkt TAusgabe::Eintrittspunkt(TPunkt S) const
{
    return Punkt(Mittelpunkt(gesamtbereich_).x - 0.5L * schirm_.Radius, S.y);
}

TPunkt TAusgabe::Schirmpunkt(const TBahnschritt& Letzter) const
{
    return Auftreffpunkt(Strahl(Endpunkt(Letzter), Letzter.Geschwindigkeit), schirm_);
}

std::optional<std::pair<TPixel, TPixel>> TAusgabe::Segmentpixel(TSegmentart Art, TPunkt A,
                                                                TPunkt B) const
{
    const TRechteck V = Sichtbereich();
    return SegmentpixelIn(V, RechteckInRechteck(V, Rechteck(-1e-6L, -1e-6L, 1e-6L, 1e-6L)), Art,
                          A, B);
}

std::optional<std::pair<TPixel, TPixel>> TAusgabe::SegmentpixelIn(const TRechteck& V, bool kurz,
                                                                  TSegmentart Art, TPunkt A,
                                                                  TPunkt B) const
{
    const TStrecke S = Strecke(A, B);
    if (!(StreckeInRechteck(S, V) || StreckeSchneidetRechteck(S, V))) return std::nullopt;
    // Deep in the foil the entry and exit segments reach far outside the window; they
    // are shortened so that every pixel coordinate stays within 32 bits.
    if (kurz && Art == TSegmentart::Austritt)
        B = ErsterSchnittpunktStrahlKreis(Strahl(A, B), Kreis(A, 2.0L * SichtBreite()));
    TPixel a = PunktZuPixel(A);
    const TPixel b = PunktZuPixel(B);
    if (kurz && Art == TSegmentart::Eintritt) a.x = -1;
    return std::make_pair(a, b);
}

void TAusgabe::ZeichneBeschriftung(bool MitMassstab)
{
    if (massstab_ > grenzeApparatur_) {
        plat::Canvas& c = bild_.Canvas();
        const Extended R = schirm_.Radius;
        const Extended d = schirmdicke_;
        auto Anker = [&](TPunkt P, int nachUnten) {
            TPixel p = PunktZuPixel(P);
            p.y += nachUnten;
            return p;
        };
        auto Zentriert = [&](TPixel p, const std::string& Text) {
            const int w = c.TextWidth(Text);
            const int h = c.TextHeight(Text);
            c.TextOut(I(p.x) - w / 2, I(p.y) - h / 2, Text);
        };
        const TPixel Folienanker = Anker(Relativ(0.0L, -e_.Folienhoehe / 2.0L), -16);
        const TPixel Oben = Anker(Relativ(-0.5L * R, -0.006L), -14);
        const TPixel Unten = Anker(Relativ(-0.5L * R, 0.006L), 14);
        const TPixel Alpha = Anker(Relativ(-0.5L * R - 0.005L, 0.0L), -2);
        const TPixel Schirmanker = Anker(
            Punkt(schirm_.Mittelpunkt.x + 0.62L * R, schirm_.Mittelpunkt.y - 0.62L * R), 0);

        c.brush = plat::Brush{e_.FarbeHintergrund, plat::BrushStyle::Clear};
        c.font = Schrift("Symbol", 14, true, Blau);
        Zentriert(Alpha, "a");  // the Greek alpha of the Symbol face

        c.font = Schrift("Tahoma", 10, true, Beschriftungsfarbe);
        c.brush = Pinsel(e_.FarbeHintergrund);
        Zentriert(Folienanker, gitter_.Elementname() + "folie");
        Zentriert(Oben, "radioaktives");
        Zentriert(Unten, "Präparat");
        Zentriert(Schirmanker, "Schirm");

        // The degree scale: ticks on the outer 40 % of the ring every 10 degrees,
        // labels every 30 degrees outside it, both halves.
        c.pen = Stift(plat::clWhite, 2);
        c.brush = plat::Brush{e_.FarbeHintergrund, plat::BrushStyle::Clear};
        const Extended a = R + 0.6L * d, b = R + d, cc = 1.15L * R;
        for (int k = 0; k <= 18; ++k) {
            const Extended theta = 10 * k * Pi / 180.0L;
            const Extended co = std::cos(theta), si = std::sin(theta);
            for (int Seite : {-1, 1}) {
                if (Seite == 1 && (k == 0 || k == 18)) continue;
                const TPixel p = PunktZuPixel(Relativ(a * co, Seite * a * si));
                const TPixel q = PunktZuPixel(Relativ(b * co, Seite * b * si));
                c.MoveTo(I(p.x), I(p.y));
                c.LineTo(I(q.x), I(q.y));
                if (k % 3 == 0)
                    Zentriert(PunktZuPixel(Relativ(cc * co, Seite * cc * si)),
                              plat::IntText(10 * k) + "°");
            }
        }
    }
    if (MitMassstab) ZeichneMassstab(115, 35, 100);
}

void TAusgabe::ZeichneMassstab(int rechts, int unten, int L)
{
    plat::Canvas& c = bild_.Canvas();
    // Two significant digits with a decimal comma whatever the locale: 3,9*10^-02 m.
    std::string Text = plat::CommaDecimal(plat::FormatExponent(
                           static_cast<double>(L * massstab_), 2)) +
                       " m";
    if (const auto e = Text.find("E+"); e != std::string::npos)
        Text.replace(e, 2, "*10^");
    else if (const auto e2 = Text.find('E'); e2 != std::string::npos)
        Text.replace(e2, 1, "*10^");
    const int x0 = bild_.Width() - rechts;
    const int y0 = bild_.Height() - unten;
    c.font = Schrift("Tahoma", 8, false, plat::clBlack);
    const int tw = c.TextWidth(Text);
    const int th = c.TextHeight(Text);
    c.pen = Stift(plat::clBlack);
    c.brush = Pinsel(plat::clWhite);
    c.Rectangle(std::min(x0 + L / 2 - 6 - tw / 2, x0 - 6), y0 - 6,
                std::max(x0 + L / 2 + tw / 2 + 6, x0 + L + 6), y0 + 14 + th);
    c.pen = Stift(plat::clBlack, 2);
    c.MoveTo(x0, y0);
    c.LineTo(x0, y0 + 14);
    c.MoveTo(x0, y0 + 7);
    c.LineTo(x0 + L, y0 + 7);
    c.MoveTo(x0 + L, y0);
    c.LineTo(x0 + L, y0 + 14);
    c.TextOut(x0 + L / 2 - tw / 2, y0 + 10, Text);
}

// ---- paths ---------------------------------------------------------------------------------
//
// The paths are drawn in one colour over what lies below, so the picture is the union
// of the pixels of all visible segments, in any order. The fast drawing below gives the
// same pixels as the plain loop over every step, by skips that cannot change them:
// - a segment whose two end pixels are equal draws nothing;
// - a run of steps whose bounding box lies outside the window (with a margin beyond the
//   tolerance of the visibility test) holds no visible segment, and one whose box maps
//   to a single pixel holds no segment with two different end pixels;
// - drawing a segment twice changes nothing, so repeated ones are dropped;
// - paths are independent: workers turn them into pixel segments, which are then drawn
//   one after another with a line clipped exactly to the bitmap.

namespace {

__extension__ typedef __int128 Gross;

// Boxes of path runs in floats, rounded outwards so that they still contain every point.
struct Kasten {
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = std::numeric_limits<float>::infinity();
    float x1 = -std::numeric_limits<float>::infinity();
    float y1 = -std::numeric_limits<float>::infinity();
};

float Abwaerts(Extended v)
{
    float f = static_cast<float>(v);
    if (static_cast<Extended>(f) > v) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}

float Aufwaerts(Extended v)
{
    float f = static_cast<float>(v);
    if (static_cast<Extended>(f) < v) f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

void Nimm(Kasten& k, TPunkt P)
{
    k.x0 = std::min(k.x0, Abwaerts(P.x));
    k.y0 = std::min(k.y0, Abwaerts(P.y));
    k.x1 = std::max(k.x1, Aufwaerts(P.x));
    k.y1 = std::max(k.y1, Aufwaerts(P.y));
}

void Nimm(Kasten& k, const Kasten& b)
{
    k.x0 = std::min(k.x0, b.x0);
    k.y0 = std::min(k.y0, b.y0);
    k.x1 = std::max(k.x1, b.x1);
    k.y1 = std::max(k.y1, b.y1);
}

struct Segment {
    TPixel a, b;
    bool operator==(const Segment&) const = default;
};

int Arbeiter(int gewuenscht)
{
    if (gewuenscht > 0) return gewuenscht;
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

// Runs f(k) for k = 0..n-1 on several threads, in portions taken in turn.
template <class F>
void Parallel(int n, int Threads, F&& f)
{
    constexpr int Portion = 256;
    std::atomic<int> naechster{0};
    auto arbeite = [&](int t) {
        for (;;) {
            const int von = naechster.fetch_add(Portion);
            if (von >= n) return;
            const int bis = std::min(n, von + Portion);
            for (int k = von; k < bis; ++k) f(t, k);
        }
    };
    const int T = std::max(1, std::min(Threads, (n + Portion - 1) / Portion));
    std::vector<std::thread> helfer;
    for (int t = 1; t < T; ++t) {
        try {
            helfer.emplace_back(arbeite, t);
        } catch (const std::system_error&) {
            break;  // the threads that did start share the work
        }
    }
    arbeite(0);
    for (auto& h : helfer) h.join();
}

}  // namespace

struct TAusgabe::Bahnindex {
    static constexpr std::size_t Lauflaenge = TBahn::Stuetzabstand;
    struct Pfad {
        TPunkt Start;   // of the first step
        TPunkt Ende;    // of the last step
        TPunkt Schirm;  // where the exit segment meets the screen
        Kasten Box;     // of every step
        std::uint32_t Lauf = 0;  // first run in Laeufe
    };
    std::vector<Pfad> Pfade;
    std::vector<Kasten> Laeufe;
};

TAusgabe::~TAusgabe() = default;

void TAusgabe::SetzeSchar(const TAlphateilchenSchar* Schar)
{
    schar_ = Schar;
    index_.reset();
    if (!schar_) return;
    auto index = std::make_unique<Bahnindex>();
    const int n = schar_->Anzahl();
    index->Pfade.resize(static_cast<std::size_t>(n));
    std::size_t laeufe = 0;
    for (int k = 0; k < n; ++k) {
        index->Pfade[static_cast<std::size_t>(k)].Lauf = static_cast<std::uint32_t>(laeufe);
        const std::size_t s = schar_->Teilchen(k).Bahn().size();
        laeufe += (s + Bahnindex::Lauflaenge - 1) / Bahnindex::Lauflaenge;
    }
    index->Laeufe.resize(laeufe);
    Parallel(n, Arbeiter(threads_), [&](int, int k) {
        Bahnindex::Pfad& P = index->Pfade[static_cast<std::size_t>(k)];
        const TBahn& bahn = schar_->Teilchen(k).Bahn();
        std::size_t i = 0;
        TBahnschritt letzter;
        bahn.FuerJedenSchritt([&](const TBahnschritt& s) {
            if (i == 0) P.Start = s.Start;
            Kasten& L = index->Laeufe[P.Lauf + i / Bahnindex::Lauflaenge];
            Nimm(L, s.Start);
            Nimm(L, Endpunkt(s));
            letzter = s;
            ++i;
        });
        const std::size_t r = (i + Bahnindex::Lauflaenge - 1) / Bahnindex::Lauflaenge;
        for (std::size_t j = 0; j < r; ++j) Nimm(P.Box, index->Laeufe[P.Lauf + j]);
        P.Ende = Endpunkt(letzter);
        P.Schirm = Schirmpunkt(letzter);
    });
    index_ = std::move(index);
}

void TAusgabe::ZeichneBahnen()
{
    if (!index_) return;
    const TRechteck V = Sichtbereich();
    // Beyond the tolerance of the visibility test (1e-20 m) and any rounding: a
    // segment whose box stays this far from the window is not visible.
    const Extended m = 1e-18L + 1e-15L * (std::fabs(V.P1.x) + std::fabs(V.P1.y) +
                                          SichtBreite() + SichtHoehe());
    const Kasten Vk{Abwaerts(V.P1.x - m), Abwaerts(V.P1.y - m), Aufwaerts(V.P2.x + m),
                    Aufwaerts(V.P2.y + m)};
    auto imFenster = [&](const Kasten& k) {
        return k.x1 >= Vk.x0 && k.x0 <= Vk.x1 && k.y1 >= Vk.y0 && k.y0 <= Vk.y1;
    };
    auto einPixel = [&](const Kasten& k) {
        return PunktZuPixel(Punkt(k.x0, k.y0)) == PunktZuPixel(Punkt(k.x1, k.y1));
    };
    auto nahe = [&](TPunkt A, TPunkt B) {
        return std::max(A.x, B.x) >= V.P1.x - m && std::min(A.x, B.x) <= V.P2.x + m &&
               std::max(A.y, B.y) >= V.P1.y - m && std::min(A.y, B.y) <= V.P2.y + m;
    };
    const bool kurz = RechteckInRechteck(V, Rechteck(-1e-6L, -1e-6L, 1e-6L, 1e-6L));

    const int T = Arbeiter(threads_);
    struct Ausbeute {
        std::vector<Segment> Segmente;
        std::vector<Segment> Zuletzt;  // a small cache of recent segments against repeats
    };
    std::vector<Ausbeute> aus(static_cast<std::size_t>(T));
    constexpr std::size_t Cache = 1024;
    for (auto& a : aus) a.Zuletzt.assign(Cache, Segment{TPixel{-1, -1}, TPixel{-1, -1}});
    auto melde = [&](Ausbeute& a, const std::optional<std::pair<TPixel, TPixel>>& p) {
        if (!p || p->first == p->second) return;
        const Segment s{p->first, p->second};
        const std::uint64_t h =
            (static_cast<std::uint64_t>(s.a.x) * 0x9E3779B97F4A7C15ull) ^
            (static_cast<std::uint64_t>(s.a.y) * 0xC2B2AE3D27D4EB4Full) ^
            (static_cast<std::uint64_t>(s.b.x) * 0x165667B19E3779F9ull) ^
            (static_cast<std::uint64_t>(s.b.y) * 0x27D4EB2F165667C5ull);
        Segment& z = a.Zuletzt[(h >> 32) % Cache];
        if (z == s) return;
        z = s;
        a.Segmente.push_back(s);
    };

    Parallel(schar_->Anzahl(), T, [&](int t, int k) {
        Ausbeute& a = aus[static_cast<std::size_t>(t)];
        const Bahnindex::Pfad& P = index_->Pfade[static_cast<std::size_t>(k)];
        const TPunkt Q = Eintrittspunkt(P.Start);
        if (nahe(Q, P.Start)) melde(a, SegmentpixelIn(V, kurz, TSegmentart::Eintritt, Q, P.Start));
        if (imFenster(P.Box) && !einPixel(P.Box)) {
            const TBahn& bahn = schar_->Teilchen(k).Bahn();
            const std::size_t laeufe =
                (bahn.size() + Bahnindex::Lauflaenge - 1) / Bahnindex::Lauflaenge;
            for (std::size_t j = 0; j < laeufe; ++j) {
                const Kasten& L = index_->Laeufe[P.Lauf + j];
                if (!imFenster(L) || einPixel(L)) continue;
                bahn.FuerSchritte(j * Bahnindex::Lauflaenge, (j + 1) * Bahnindex::Lauflaenge,
                                  [&](const TBahnschritt& s) {
                                      const TPunkt E = Endpunkt(s);
                                      if (nahe(s.Start, E))
                                          melde(a, SegmentpixelIn(V, kurz, TSegmentart::Innen,
                                                                  s.Start, E));
                                  });
            }
        }
        if (nahe(P.Ende, P.Schirm))
            melde(a, SegmentpixelIn(V, kurz, TSegmentart::Austritt, P.Ende, P.Schirm));
    });

    for (const Ausbeute& a : aus)
        for (const Segment& s : a.Segmente) ZeichneLinie(bild_, s.a, s.b, e_.FarbeBahn);
}

// ---- the exactly clipped line --------------------------------------------------------------
//
// The canvas's line steps from a towards b and leaves b out: along the longer axis
// (length L) pixel n, n = 0 .. L - 1, moves n pixels, along the shorter one (length l)
// floor((2 l n + L) / (2 L)) pixels. That closed form lets the line start and stop at
// the bitmap's edges without walking the pixels outside.

namespace {

Gross AbgerundetGeteilt(Gross z, Gross n)  // n > 0
{
    Gross q = z / n;
    if (z % n != 0 && z < 0) --q;
    return q;
}

Gross AufgerundetGeteilt(Gross z, Gross n)  // n > 0
{
    return -AbgerundetGeteilt(-z, n);
}

}  // namespace

void ZeichneLinie(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe)
{
    const long long W = Bild.Width(), H = Bild.Height();
    if (W <= 0 || H <= 0) return;
    const Gross dx = b.x >= a.x ? Gross(b.x) - a.x : Gross(a.x) - b.x;
    const Gross dy = b.y >= a.y ? Gross(b.y) - a.y : Gross(a.y) - b.y;
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    const bool xLang = dx >= dy;
    const Gross L = xLang ? dx : dy;  // pixels drawn: n = 0 .. L - 1
    const Gross l = xLang ? dy : dx;
    if (L == 0) return;
    const Gross a0 = xLang ? a.x : a.y, b0 = xLang ? a.y : a.x;  // start on the long and short axis
    const int s0 = xLang ? sx : sy, s1 = xLang ? sy : sx;
    const Gross lim0 = xLang ? W : H, lim1 = xLang ? H : W;

    // Long axis: 0 <= a0 + s0 n <= lim0 - 1.
    Gross n0 = 0, n1 = L - 1;
    if (s0 > 0) {
        n0 = std::max(n0, -a0);
        n1 = std::min(n1, lim0 - 1 - a0);
    } else {
        n0 = std::max(n0, a0 - (lim0 - 1));
        n1 = std::min(n1, a0);
    }
    if (n0 > n1) return;
    // Short axis: the offset o(n) = floor((2 l n + L) / (2 L)) must lie in lo..hi.
    const Gross lo = s1 > 0 ? -b0 : b0 - (lim1 - 1);
    const Gross hi = s1 > 0 ? lim1 - 1 - b0 : b0;
    if (l == 0) {
        if (lo > 0 || hi < 0) return;
    } else {
        // o(n) >= lo  <=>  n >= (2 L lo - L) / (2 l); o(n) <= hi <=> n < (2 L (hi + 1) - L) / (2 l)
        n0 = std::max(n0, AufgerundetGeteilt(2 * L * lo - L, 2 * l));
        n1 = std::min(n1, AufgerundetGeteilt(2 * L * (hi + 1) - L, 2 * l) - 1);
    }
    if (n0 > n1) return;

    const Gross z = 2 * l * n0 + L;
    long long o = static_cast<long long>(AbgerundetGeteilt(z, 2 * L));
    long long rest = static_cast<long long>(z - Gross(o) * 2 * L);  // 0 <= rest < 2 L
    const long long zweiL = static_cast<long long>(2 * L), zweil = static_cast<long long>(2 * l);
    const std::uint32_t rgb = Farbe.Rgb32();
    std::uint32_t* zeile0 = Bild.ScanLine(0);
    const std::ptrdiff_t abstand = H > 1 ? Bild.ScanLine(1) - zeile0 : 0;
    long long lang = static_cast<long long>(a0 + s0 * n0);
    const long long kurz0 = static_cast<long long>(b0);
    for (Gross n = n0; n <= n1; ++n) {
        const long long k = kurz0 + s1 * o;
        const long long x = xLang ? lang : k;
        const long long y = xLang ? k : lang;
        zeile0[y * abstand + x] = rgb;
        lang += s0;
        rest += zweil;
        if (rest >= zweiL) {
            rest -= zweiL;
            ++o;
        }
    }
}
