#include "foilscatter/Ausgabe.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unordered_map>

// The small helpers of the path drawing run millions of times: their calls are inlined.
#define IMMER __attribute__((always_inline))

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
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// plat::Round's value (half to even, saturated, NaN as 0) without the library call that
// keeps the floating-point flags: rint inlines to one instruction, and this runs for
// nearly every point of a path.
long long Runde(Extended v)
{
    constexpr Extended ZweiHoch63 = 9223372036854775808.0L;
    const Extended r = __builtin_rintl(v);
    if (r != r)
        return 0;
    if (r >= ZweiHoch63)
        return std::numeric_limits<long long>::max();
    if (r < -ZweiHoch63)
        return std::numeric_limits<long long>::min();
#if defined(__x86_64__) || defined(__i386__)
    // r is whole, so storing it in the current rounding mode (to nearest) is exact;
    // the cast would switch the x87 unit to truncation and back, which stalls it for
    // dozens of cycles, twice per pixel of a path's entry and exit.
    long long n;
    asm("fistpll %0" : "=m"(n) : "t"(r) : "st");
    return n;
#else
    return static_cast<long long>(r);
#endif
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

} // namespace

TAusgabeEinstellungen StandardAusgabe(const TAtomgitter& Gitter, const TElement& Element)
{
    TAusgabeEinstellungen e;
    e.FarbeFolie = Element.Folienfarbe;
    e.FarbeAtom = Element.Atomfarbe;
    e.MinimaleSichtbreite = 20.0L * Gitter.Kernradius();
    e.Schirmradius = 0.1L;
    e.Schirmdicke = 0.007L;
    const Extended Rand = 0.03L;
    e.Gesamtbereich = Rechteck(-(e.Schirmradius + Rand), -(e.Schirmradius + Rand), e.Schirmradius + Rand,
                               e.Schirmradius + Rand);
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
    folie_ = Rechteck(Punkt(M.x - e_.Folienbreite / 2.0L, M.y - e_.Folienhoehe / 2.0L), e_.Folienbreite,
                      e_.Folienhoehe);
    grenzeApparatur_ = e_.Schirmradius * 0.2L / w;
    grenzeAtome_ = 2.0L * gitter_.Atomradius() / e_.PixelProDurchmesser;
    grenzeGitter_ = Hoehe(gitter_.Gitterbereich()) / h;
    SetzeSchar(Schar);
}

TRechteck TAusgabe::Sichtbereich() const
{
    return Rechteck(ursprung_.x, ursprung_.y, ursprung_.x + SichtBreite(), ursprung_.y + SichtHoehe());
}

Extended TAusgabe::SichtBreite() const { return bild_.Width() * massstab_; }
Extended TAusgabe::SichtHoehe() const { return bild_.Height() * massstab_; }

TPixel TAusgabe::PunktZuPixel(TPunkt P) const
{
    return TPixel{Runde((P.x - ursprung_.x) / massstab_), Runde((P.y - ursprung_.y) / massstab_)};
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
    if (massstab_ < massstabMin_)
        massstab_ = massstabMin_;
    if (massstab_ > massstabMax_)
        massstab_ = massstabMax_;
}

void TAusgabe::Hineinzoomen()
{
    if (!(massstab_ > massstabMin_))
        return;
    const TPunkt C = Mittelpunkt(Sichtbereich());
    Zoomschritt(e_.FaktorHinein);
    Zentriere(C);
}

void TAusgabe::HineinzoomenAn(long long px, long long py)
{
    if (!(massstab_ > massstabMin_))
        return;
    const TPunkt C = PixelZuPunkt(px, py);
    Zoomschritt(e_.FaktorHinein);
    Zentriere(C);
}

void TAusgabe::Herauszoomen()
{
    if (!(massstab_ < massstabMax_))
        return;
    // Zoomed out beyond the lattice, the view returns to the foil.
    const TPunkt C = massstab_ <= grenzeGitter_ ? Mittelpunkt(Sichtbereich()) : Punkt(0.0L, 0.0L);
    Zoomschritt(e_.FaktorHeraus);
    Zentriere(C);
}

void TAusgabe::HerauszoomenAn(long long px, long long py)
{
    if (!(massstab_ < massstabMax_))
        return;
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
    if (N.x < A.P1.x)
        N.x = A.P1.x;
    if (N.y < A.P1.y)
        N.y = A.P1.y;
    if (N.x + W > A.P2.x)
        N.x = A.P2.x - W;
    if (N.y + H > A.P2.y)
        N.y = A.P2.y - H;
    const TRechteck& G = gitter_.Gitterbereich();
    if (W > Breite(G)) {
        N.x = -W / 2.0L;
    } else {
        if (N.x < G.P1.x)
            N.x = G.P1.x;
        if (N.x + W > G.P2.x)
            N.x = G.P2.x - W;
    }
    if (H > Hoehe(G)) {
        N.y = -H / 2.0L;
    } else {
        if (N.y < G.P1.y)
            N.y = G.P1.y;
        if (N.y + H > G.P2.y)
            N.y = G.P2.y - H;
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
    // Atoms with a dotted outline are drawn one by one, for several milliseconds: the
    // background is then drawn beside the paths. A cheap one goes first (beside the
    // paths it was measured slower).
    const bool teuer = massstab_ <= grenzeAtome_ && plat::Round(gitter_.Atomradius() / massstab_) > 7;
    if (MitBahnen && schar_ && teuer) {
        ZeichneBahnen(true);
    } else {
        ZeichneHintergrund();
        if (MitBahnen && schar_)
            ZeichneBahnen(false);
    }
    ZeichneBeschriftung(MitMassstab);
}

void TAusgabe::ZeichneHintergrund(bool AtomeEinzeln)
{
    plat::Canvas& c = bild_.Canvas();
    c.pen = Stift(plat::clBlack);
    c.brush = Pinsel(e_.FarbeHintergrund);
    c.Rectangle(0, 0, bild_.Width(), bild_.Height());
    if (massstab_ > grenzeApparatur_)
        ZeichneApparatur();
    ZeichneFolie();
    if (massstab_ <= grenzeAtome_)
        ZeichneAtome(AtomeEinzeln);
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
    if (!RechteckeUeberlappen(folie_, V))
        return;
    // Clipping to the window first keeps the pixel coordinates small at deep zoom.
    const TRechteck S = Schnittrechteck(folie_, V);
    const TPixel a = PunktZuPixel(S.P1);
    const TPixel b = PunktZuPixel(S.P2);
    c.pen = Stift(plat::clBlack);
    c.brush = Pinsel(e_.FarbeFolie);
    c.Rectangle(I(a.x), I(a.y), I(b.x), I(b.y));
}

namespace {

// The pixels one shape sets, found by drawing it on two backgrounds of different
// colours, so that they can be set again elsewhere: an atom drawn at another whole
// pixel position sets the same pixels moved by that much.
class Stempel {
public:
    // Draws the shape with Zeichne(canvas, x, y), (x, y) standing for (0, 0) of the
    // stamp, into a square that reaches Rand pixels beyond the box 0..Groesse.
    template <class F> Stempel(int Groesse, int Rand, F&& Zeichne)
    {
        const int n = Groesse + 2 * Rand;
        const plat::Color Hinter[2] = {plat::Color{0, 0, 0}, plat::Color{255, 255, 255}};
        plat::Bitmap bild[2] = {plat::Bitmap(n, n), plat::Bitmap(n, n)};
        for (int k = 0; k < 2; ++k) {
            for (int y = 0; y < n; ++y)
                std::fill_n(bild[k].ScanLine(y), n, Hinter[k].Rgb32());
            Zeichne(bild[k].Canvas(), Rand, Rand);
        }
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const std::uint32_t a = bild[0].ScanLine(y)[x], b = bild[1].ScanLine(y)[x];
                if (a != Hinter[0].Rgb32())
                    punkte_.push_back(Punkt{x - Rand, y - Rand, a});
                else if (b != Hinter[1].Rgb32())
                    punkte_.push_back(Punkt{x - Rand, y - Rand, b});
            }
    }
    // Sets the pixels with (0, 0) of the stamp at (x, y), those outside the bitmap left out.
    void Setze(plat::Bitmap& Bild, long long x, long long y) const
    {
        const long long W = Bild.Width(), H = Bild.Height();
        for (const Punkt& p : punkte_) {
            const long long px = x + p.dx, py = y + p.dy;
            if (px >= 0 && py >= 0 && px < W && py < H)
                Bild.ScanLine(static_cast<int>(py))[px] = p.Farbe;
        }
    }

private:
    struct Punkt {
        int dx, dy;
        std::uint32_t Farbe;
    };
    std::vector<Punkt> punkte_;
};

} // namespace

void TAusgabe::ZeichneAtome(bool Einzeln)
{
    plat::Canvas& c = bild_.Canvas();
    const TRechteck V = Sichtbereich();
    const Extended ra = gitter_.Atomradius();
    const long long r = plat::Round(ra / massstab_);
    const int ri = I(r);
    const bool gross = r > 7;
    auto Stil = [&](plat::Canvas& k) {
        k.pen = gross ? Stift(Grau, 1, plat::PenStyle::Dot) : Stift(e_.FarbeAtom);
        k.brush = Pinsel(e_.FarbeAtom);
    };
    // Thousands of small atoms of one size: drawn once, then set pixel by pixel (not
    // at a device scale). A dotted outline is left to the painter, whose dots do not
    // move with the atom pixel for pixel.
    std::optional<Stempel> stempel;
    if (!Einzeln && r >= 2 && !gross && bild_.DeviceScale() == 1.0)
        stempel.emplace(2 * ri, 2, [&](plat::Canvas& k, int x, int y) {
            Stil(k);
            k.Ellipse(x, y, x + 2 * ri, y + 2 * ri);
        });
    auto Atom = [&](TPunkt A, bool MitKern) {
        const TRechteck Q = Rechteck(A.x - ra, A.y - ra, A.x + ra, A.y + ra);
        if (!RechteckeUeberlappen(Q, V))
            return;
        const TPixel p = PunktZuPixel(A);
        const int px = I(p.x), py = I(p.y);
        if (stempel) {
            stempel->Setze(bild_, static_cast<long long>(px) - ri, static_cast<long long>(py) - ri);
        } else if (r >= 2) {
            Stil(c);
            c.Ellipse(px - ri, py - ri, px + ri, py + ri);
            if (gross && MitKern && e_.Kerne && r > 50)
                ZeichneKern(px, py);
        } else {
            c.SetPixel(px, py, e_.FarbeAtom);
        }
    };
    for (const TPunkt& A : gitter_.Gitteratome())
        Atom(A, true);
    // Atoms outside the computed region never show a nucleus.
    for (const TPunkt& A : gitter_.Randatome())
        Atom(A, false);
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

std::optional<std::pair<TPixel, TPixel>> TAusgabe::Segmentpixel(TSegmentart Art, TPunkt A, TPunkt B) const
{
    const TRechteck V = Sichtbereich();
    return SegmentpixelIn(V, RechteckInRechteck(V, Rechteck(-1e-6L, -1e-6L, 1e-6L, 1e-6L)), Art, A, B);
}

std::optional<std::pair<TPixel, TPixel>> TAusgabe::SegmentpixelIn(const TRechteck& V, bool kurz,
                                                                  TSegmentart Art, TPunkt A, TPunkt B) const
{
    const TStrecke S = Strecke(A, B);
    if (!(StreckeInRechteck(S, V) || StreckeSchneidetRechteck(S, V)))
        return std::nullopt;
    // Deep in the foil the entry and exit segments reach far outside the window; they
    // are shortened so that every pixel coordinate stays within 32 bits.
    if (Art == TSegmentart::Austritt)
        B = Austrittsende(kurz, A, B);
    TPixel a = PunktZuPixel(A);
    const TPixel b = PunktZuPixel(B);
    if (kurz && Art == TSegmentart::Eintritt)
        a.x = -1;
    return std::make_pair(a, b);
}

TPunkt TAusgabe::Austrittsende(bool kurz, TPunkt L, TPunkt E) const
{
    // The point on the way from L towards E at twice the visible width from L.
    return kurz ? ErsterSchnittpunktStrahlKreis(Strahl(L, E), Kreis(L, 2.0L * SichtBreite())) : E;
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
        const TPixel Schirmanker =
            Anker(Punkt(schirm_.Mittelpunkt.x + 0.62L * R, schirm_.Mittelpunkt.y - 0.62L * R), 0);

        c.brush = plat::Brush{e_.FarbeHintergrund, plat::BrushStyle::Clear};
        c.font = Schrift("Symbol", 14, true, Blau);
        Zentriert(Alpha, "a"); // the Symbol face's "a" is the Greek alpha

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
                if (Seite == 1 && (k == 0 || k == 18))
                    continue;
                const TPixel p = PunktZuPixel(Relativ(a * co, Seite * a * si));
                const TPixel q = PunktZuPixel(Relativ(b * co, Seite * b * si));
                c.MoveTo(I(p.x), I(p.y));
                c.LineTo(I(q.x), I(q.y));
                if (k % 3 == 0)
                    Zentriert(PunktZuPixel(Relativ(cc * co, Seite * cc * si)), plat::IntText(10 * k) + "°");
            }
        }
    }
    if (MitMassstab)
        ZeichneMassstab(115, 35, 100);
}

std::string Massstabtext(Extended Meter)
{
    std::string Text = plat::CommaDecimal(plat::FormatExponent(static_cast<double>(Meter), 2)) + " m";
    if (const auto e = Text.find("E+"); e != std::string::npos)
        Text.replace(e, 2, "*10^");
    else if (const auto e2 = Text.find('E'); e2 != std::string::npos)
        Text.replace(e2, 1, "*10^");
    return Text;
}

void TAusgabe::ZeichneMassstab(int rechts, int unten, int L)
{
    plat::Canvas& c = bild_.Canvas();
    const std::string Text = Massstabtext(L * massstab_);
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

// ---- the exactly clipped line --------------------------------------------------------------
//
// The canvas's line steps from a towards b and leaves b out: along the longer axis
// (length L) pixel n, n = 0 .. L - 1, moves n pixels, along the shorter one (length l)
// floor((2 l n + L) / (2 L)) pixels. That closed form lets the line start and stop at
// the bitmap's edges without walking the pixels outside.

namespace {

__extension__ typedef __int128 Breit;

template <class Gross> Gross AbgerundetGeteilt(Gross z, Gross n) // n > 0
{
    Gross q = z / n;
    if (z % n != 0 && z < 0)
        --q;
    return q;
}

template <class Gross> Gross AufgerundetGeteilt(Gross z, Gross n) // n > 0
{
    return -AbgerundetGeteilt(-z, n);
}

// The part of a line inside a W x H bitmap: from pixel (x, y) on, Anzahl pixels, each
// one step along the long axis and, whenever the error term wraps, one along the
// short axis.
struct Linienstueck {
    long long x = 0, y = 0, Anzahl = 0;
    bool xLang = true;
    int sLang = 1, sKurz = 1;
    long long rest = 0, zweiL = 1, zweil = 0;
};

// Gross is wide enough for 2 L times a coordinate: __int128 always, long long while
// every coordinate stays within 2^29.
template <class Gross> bool Schneide(TPixel a, TPixel b, long long W, long long H, Linienstueck& st)
{
    if (W <= 0 || H <= 0)
        return false;
    const Gross dx = b.x >= a.x ? Gross(b.x) - a.x : Gross(a.x) - b.x;
    const Gross dy = b.y >= a.y ? Gross(b.y) - a.y : Gross(a.y) - b.y;
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    const bool xLang = dx >= dy;
    const Gross L = xLang ? dx : dy; // pixels drawn: n = 0 .. L - 1
    const Gross l = xLang ? dy : dx;
    if (L == 0)
        return false;
    const Gross a0 = xLang ? a.x : a.y, b0 = xLang ? a.y : a.x; // start on the long and short axis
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
    if (n0 > n1)
        return false;
    // Short axis: the offset o(n) = floor((2 l n + L) / (2 L)) must lie in lo..hi.
    const Gross lo = s1 > 0 ? -b0 : b0 - (lim1 - 1);
    const Gross hi = s1 > 0 ? lim1 - 1 - b0 : b0;
    if (l == 0) {
        if (lo > 0 || hi < 0)
            return false;
    } else {
        // o(n) >= lo  <=>  n >= (2 L lo - L) / (2 l); o(n) <= hi <=> n < (2 L (hi + 1) - L) / (2 l)
        n0 = std::max(n0, AufgerundetGeteilt(2 * L * lo - L, 2 * l));
        n1 = std::min(n1, AufgerundetGeteilt(2 * L * (hi + 1) - L, 2 * l) - 1);
    }
    if (n0 > n1)
        return false;

    const Gross z = 2 * l * n0 + L;
    const Gross o = AbgerundetGeteilt(z, 2 * L);
    const long long lang = static_cast<long long>(a0 + s0 * n0);
    const long long kurz = static_cast<long long>(b0 + s1 * o);
    st.x = xLang ? lang : kurz;
    st.y = xLang ? kurz : lang;
    st.Anzahl = static_cast<long long>(n1 - n0) + 1; // within the bitmap: at most W or H
    st.xLang = xLang;
    st.sLang = s0;
    st.sKurz = s1;
    st.rest = static_cast<long long>(z - o * 2 * L); // 0 <= rest < 2 L
    st.zweiL = static_cast<long long>(2 * L);
    st.zweil = static_cast<long long>(2 * l);
    return true;
}

// Sets m >= 1 cells from p on. Byte cells take a few overlapping word stores for
// the short runs of flat lines rather than a call of memset.
template <class Zelle> IMMER inline void Fuelle(Zelle* p, long long m, Zelle wert)
{
    if constexpr (sizeof(Zelle) == 1) {
        const auto w = static_cast<std::uint8_t>(wert);
        if (m > 16) {
            std::memset(p, w, static_cast<std::size_t>(m));
        } else if (m >= 8) {
            const std::uint64_t v = 0x0101010101010101ull * w;
            std::memcpy(p, &v, 8);
            std::memcpy(p + m - 8, &v, 8);
        } else if (m >= 4) {
            const std::uint32_t v = 0x01010101u * w;
            std::memcpy(p, &v, 4);
            std::memcpy(p + m - 4, &v, 4);
        } else if (m >= 2) {
            const std::uint16_t v = static_cast<std::uint16_t>(0x0101u * w);
            std::memcpy(p, &v, 2);
            std::memcpy(p + m - 2, &v, 2);
        } else {
            *p = wert;
        }
    } else {
        std::fill(p, p + m, wert);
    }
}

// Sets the line's pixels in a row-major array of W x H cells (stride W).
template <class Zelle>
void Linienpixel(TPixel a, TPixel b, long long W, long long H, Zelle* feld, std::ptrdiff_t stride, Zelle wert,
                 bool immerBreit = false)
{
    Linienstueck st;
    if (a.x >= 0 && a.y >= 0 && a.x < W && a.y < H && b.x >= 0 && b.y >= 0 && b.x < W && b.y < H) {
        // Both ends in the bitmap, so the whole line is: no clipping, no wide numbers.
        const long long dx = b.x >= a.x ? b.x - a.x : a.x - b.x;
        const long long dy = b.y >= a.y ? b.y - a.y : a.y - b.y;
        st.xLang = dx >= dy;
        const long long L = st.xLang ? dx : dy, l = st.xLang ? dy : dx;
        if (L == 0)
            return;
        const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
        st.x = a.x;
        st.y = a.y;
        st.Anzahl = L;
        st.sLang = st.xLang ? sx : sy;
        st.sKurz = st.xLang ? sy : sx;
        st.rest = L; // the error term at n = 0: (2 l 0 + L) mod 2 L
        st.zweiL = 2 * L;
        st.zweil = 2 * l;
    } else {
        // 64 bits suffice while every product 2 L x (a coordinate or a pixel count inside
        // the bitmap) stays below 2^63: for coordinates within 2^29; for a line from a
        // pixel of a bitmap narrower than 2^16 to an end within 2^44 (exit lines); and for
        // a horizontal or vertical line within 2^60 (entry lines), which multiplies nothing.
        auto innerhalb = [](long long v, long long grenze) { return v > -grenze && v < grenze; };
        auto alle = [&](long long grenze) {
            return innerhalb(a.x, grenze) && innerhalb(a.y, grenze) && innerhalb(b.x, grenze) &&
                   innerhalb(b.y, grenze);
        };
        const bool schmalesBild = W < (1LL << 16) && H < (1LL << 16);
        const bool vomBild = a.x >= 0 && a.y >= 0 && a.x < W && a.y < H && innerhalb(b.x, 1LL << 44) &&
                             innerhalb(b.y, 1LL << 44);
        const bool schmal =
            !immerBreit && ((alle(1LL << 29) && W < (1LL << 29) && H < (1LL << 29)) ||
                            (schmalesBild && (vomBild || ((a.x == b.x || a.y == b.y) && alle(1LL << 60)))));
        if (!(schmal ? Schneide<long long>(a, b, W, H, st) : Schneide<Breit>(a, b, W, H, st)))
            return;
    }
    Zelle* p = feld + st.y * stride + st.x;
    const std::ptrdiff_t dLang = st.xLang ? st.sLang : st.sLang * stride;
    const std::ptrdiff_t dKurz = st.xLang ? st.sKurz * stride : st.sKurz;
    long long rest = st.rest;
    // The line's numbers in locals: a byte store may alias anything.
    const long long anzahl = st.Anzahl, zweil = st.zweil, zweiL = st.zweiL;
    if (st.xLang && zweil * 4 < zweiL) {
        // A flat line: a whole run of a row at a time. After k more pixels the error
        // term is rest + k 2l; the row changes once it reaches 2L.
        const int sLang = st.sLang;
        auto reihe = [sLang, wert](Zelle* q, long long m)
                         IMMER { Fuelle(sLang > 0 ? q : q - (m - 1), m, wert); };
        if (zweil == 0) {
            reihe(p, anzahl);
            return;
        }
        // The first row holds the least m pixels with rest + m 2l >= 2L. Every later
        // row starts with 0 <= rest < 2l, so it holds c - 1 or c pixels, c the least
        // with c 2l >= 2L.
        long long m = (zweiL - rest + zweil - 1) / zweil;
        const long long c = (zweiL + zweil - 1) / zweil;
        for (long long n = anzahl;;) {
            if (m >= n) {
                reihe(p, n);
                return;
            }
            reihe(p, m);
            n -= m;
            p += m * dLang + dKurz;
            rest += m * zweil - zweiL;
            m = c - 1 + static_cast<long long>(rest + (c - 1) * zweil < zweiL);
        }
    }
    for (long long n = 0; n < anzahl; ++n) {
        *p = wert;
        p += dLang;
        rest += zweil;
        if (rest >= zweiL) {
            rest -= zweiL;
            p += dKurz;
        }
    }
}

} // namespace

void ZeichneLinie(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe)
{
    const long long W = Bild.Width(), H = Bild.Height();
    if (W <= 0 || H <= 0)
        return;
    const std::uint32_t rgb = Farbe.Rgb32();
    std::uint32_t* zeile0 = Bild.ScanLine(0);
    const std::ptrdiff_t abstand = H > 1 ? Bild.ScanLine(1) - zeile0 : 0;
    Linienpixel(a, b, W, H, zeile0, abstand, rgb);
}

void ZeichneLinieBreit(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe)
{
    const long long W = Bild.Width(), H = Bild.Height();
    if (W <= 0 || H <= 0)
        return;
    std::uint32_t* zeile0 = Bild.ScanLine(0);
    const std::ptrdiff_t abstand = H > 1 ? Bild.ScanLine(1) - zeile0 : 0;
    Linienpixel(a, b, W, H, zeile0, abstand, Farbe.Rgb32(), true);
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
// - drawing a segment twice changes nothing, so repeated ones are dropped, and of the
//   horizontal lines from one pixel in one direction only the longest is drawn;
// - a pixel estimated in double precision is the exact one when it lies clear of a
//   half pixel by more than its error (see ZeichneBahnen);
// - paths are independent: workers turn them into pixel segments and draw them into
//   masks of their own with a line clipped exactly to the bitmap; the masks then
//   colour the bitmap.
// A path is prepared once per beam (Bahnindex): long steps with their ends, runs of
// short steps with their boxes.

namespace {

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

void Nimm(Kasten& k, const Kasten& b)
{
    k.x0 = std::min(k.x0, b.x0);
    k.y0 = std::min(k.y0, b.y0);
    k.x1 = std::max(k.x1, b.x1);
    k.y1 = std::max(k.y1, b.y1);
}

// A point of a run of short steps, to 1/65535 of its run's box in each direction: the
// drawing decides with it which pixel a step end lies in, without decoding the run's
// steps from the path storage (ten-byte values, one step after the other), unless it
// lies too close to a pixel border to tell.
struct Feinpunkt {
    std::uint16_t x = 0, y = 0;
    static std::uint16_t Teil(Extended v, float a, float b)
    {
        if (!(b > a))
            return 0;
        const Extended q = (v - a) / (static_cast<Extended>(b) - a) * 65535.0L;
        return static_cast<std::uint16_t>(std::clamp(std::nearbyint(static_cast<double>(q)), 0.0, 65535.0));
    }
    static Feinpunkt Aus(TPunkt P, const Kasten& k)
    {
        return Feinpunkt{Teil(P.x, k.x0, k.x1), Teil(P.y, k.y0, k.y1)};
    }
};

// The whole number nearest to v, a tie to the even one, for |v| < 2^51 (used only
// where that holds; elsewhere its value is never used): adding and taking away 2^52 +
// 2^51 leaves no fraction, in the default rounding mode.
inline double Naechste(double v)
{
    constexpr double K = 6755399441055744.0; // without -ffast-math the sum is not folded away
    return (v + K) - K;
}

// x and y side by side in one register (SSE2, which every x86-64 has): the estimates
// of a point's two coordinates take one instruction each instead of two.
typedef double Paar __attribute__((vector_size(16)));
typedef long long PaarMaske __attribute__((vector_size(16)));

IMMER inline Paar Naechste(Paar v)
{
    constexpr double K = 6755399441055744.0;
    const Paar k = {K, K};
    return (v + k) - k;
}

IMMER inline Paar Betrag(Paar v)
{
    const PaarMaske ohneVorzeichen = {0x7FFFFFFFFFFFFFFFLL, 0x7FFFFFFFFFFFFFFFLL};
    return reinterpret_cast<Paar>(reinterpret_cast<PaarMaske>(v) & ohneVorzeichen);
}

// Whether both lanes of a comparison's mask are set: one instruction on x86-64.
IMMER inline bool Beide(PaarMaske m)
{
#if defined(__SSE2__)
    return __builtin_ia32_movmskpd(reinterpret_cast<Paar>(m)) == 3;
#else
    return (m[0] & m[1]) != 0;
#endif
}

// Whether v lies farther than t from the middle between two whole numbers g = v
// rounded (so that rounding surely gives g), in both lanes.
IMMER inline bool Klar(Paar v, Paar g, Paar t)
{
    const Paar halb = {0.5, 0.5};
    return Beide(Betrag(Betrag(v - g) - halb) > t);
}

// A pixel estimated in double precision (see ZeichneBahnen).
struct Schaetzung {
    double vx = 0, vy = 0; // the quotients
    double x = 0, y = 0; // rounded
    bool Sicher = false; // rounding them surely gives the exact pixel
    bool Innen = false; // the point surely lies inside the window
    Paar g = {}; // x and y rounded, side by side (set by the estimates that use Paar)
};

// What the pixel estimates of one run's Feinpunkte share.
struct FeinRahmen {
    double ax = 0, ay = 0, bx = 0, by = 0; // pixel estimate a + q b of a grid point q
    double tx = 0, ty = 0; // bound of the estimates' error in pixels
    bool Brauchbar = false;
    Paar a = {}, b = {}, t = {}; // the same, x and y side by side
};

struct Segment {
    TPixel a, b;
    bool operator==(const Segment&) const = default;
};

// The segments one worker drew lately, in a small table indexed by a hash: a segment
// found there was drawn already and is skipped. Many paths share their entry or exit
// line; a segment that slips through is only drawn twice, with the same pixels.
class Zuletzt {
public:
    void Leere() { std::fill(plaetze_.begin(), plaetze_.end(), Segment{TPixel{0, 0}, TPixel{0, 0}}); }
    // Whether s is new (and now noted).
    bool Neu(const Segment& s)
    {
        std::uint64_t h = static_cast<std::uint64_t>(s.a.x) * 0x9E3779B97F4A7C15ull ^
                          static_cast<std::uint64_t>(s.a.y) * 0xC2B2AE3D27D4EB4Full ^
                          static_cast<std::uint64_t>(s.b.x) * 0x165667B19E3779F9ull ^
                          static_cast<std::uint64_t>(s.b.y) * 0xD6E8FEB86659FD93ull;
        h ^= h >> 29;
        Segment& platz = plaetze_[h & (Groesse - 1)];
        if (platz == s)
            return false;
        platz = s;
        return true;
    }

private:
    static constexpr std::size_t Groesse = 1024;
    std::vector<Segment> plaetze_ = std::vector<Segment>(Groesse);
};

// Asks the memory for element i of an array without reading it; i may lie beyond its
// end (the request is then for nothing the program owns, and harmless).
template <class T> IMMER inline void Voraus(const T* feld, std::size_t i)
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(feld) + i * sizeof(T)));
}

int Arbeiter(int gewuenscht)
{
    if (gewuenscht > 0)
        return std::min(gewuenscht, 64);
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(std::min(n, 64u)) : 1;
}

// Runs f(t, k) for k = 0..n-1 on several threads t, in portions taken in turn, and
// vorweg() once, on the last thread before it takes its first portion. If either
// throws (out of memory, say), the others stop and the first exception is rethrown
// here once every thread has ended.
// The calling thread only waits: f reads the caller's locals, and writes of a
// working caller to its stack beside them would take their cache lines away from the
// other threads at every step (the drawing then ran at half its speed, or worse).
template <class F, class G> void Parallel(int n, int Threads, F&& f, G&& vorweg, int Portion = 256)
{
    std::atomic<int> naechster{0};
    std::mutex mutex;
    std::exception_ptr fehler;
    const int T = std::max(1, std::min(Threads, (n + Portion - 1) / Portion));
    auto arbeite = [&](int t, bool mitVorweg) {
        try {
            if (mitVorweg)
                vorweg();
            for (;;) {
                const int von = naechster.fetch_add(Portion);
                if (von >= n)
                    return;
                const int bis = std::min(n, von + Portion);
                for (int k = von; k < bis; ++k)
                    f(t, k);
            }
        } catch (...) {
            naechster = n;
            const std::lock_guard<std::mutex> lock(mutex);
            if (!fehler)
                fehler = std::current_exception();
        }
    };
    std::vector<std::thread> helfer;
    if (T > 1) {
        for (int t = 0; t < T; ++t) {
            try {
                helfer.emplace_back(arbeite, t, t == T - 1);
            } catch (const std::system_error&) {
                break; // the threads that did start share the work
            }
        }
    }
    // Without threads, or without the last one, this thread works too.
    const int gestartet = static_cast<int>(helfer.size());
    if (gestartet < T)
        arbeite(gestartet, true);
    for (auto& h : helfer)
        h.join();
    if (fehler)
        std::rethrow_exception(fehler);
}

template <class F> void Parallel(int n, int Threads, F&& f, int Portion = 256)
{
    Parallel(
        n, Threads, std::forward<F>(f), [] {}, Portion);
}

} // namespace

// A path as the drawing sees it: long steps (straight flights between nuclei) one by
// one, and each run of short steps (the passage through the field of one nucleus, a
// few 1e-12 m across) as one piece, each with its bounding box. A run that reaches
// over more than one block of 16 steps (the blocks the path storage decodes from) also
// keeps the box of each of its blocks, so that a run lying across a pixel border
// decodes only the blocks that do.
struct TAusgabe::Bahnindex {
    static constexpr Extended Lang = 1e-11L; // m; a step at least this long is a piece of its own
    static constexpr std::uint32_t Kein = 0xFFFFFFFFu;
    struct Stueck {
        Kasten Box;
        std::uint32_t Von = 0; // first step
        std::uint32_t Anzahl = 0; // steps
        std::uint32_t Lang = Kein; // a long step: its ends in Lange
        std::uint32_t Teil = Kein; // a run over several blocks: the first block's box in Teile
        std::uint32_t Fein = Kein; // a run: its points (start, then every step's end) in Feinpunkte
    };
    static constexpr std::uint32_t Block = static_cast<std::uint32_t>(TBahn::Stuetzabstand);
    // A point with the ten significant bytes of each coordinate, exactly.
    struct Gepackt {
        unsigned char b[2 * TBahn::Wertbytes];
        static Gepackt Aus(TPunkt P)
        {
            Gepackt g;
            std::memcpy(g.b, &P.x, TBahn::Wertbytes);
            std::memcpy(g.b + TBahn::Wertbytes, &P.y, TBahn::Wertbytes);
            return g;
        }
        TPunkt Punkt() const { return TPunkt{ExtendedAusBytes(b), ExtendedAusBytes(b + TBahn::Wertbytes)}; }
    };
    // A point where a piece starts or ends, rounded to double: the drawing estimates
    // its pixel from it, with an error that the largest coordinate bounds.
    struct Knoten {
        double x = 0, y = 0;
        static Knoten Aus(TPunkt P) { return Knoten{static_cast<double>(P.x), static_cast<double>(P.y)}; }
    };
    // The ends of a long step, kept so that drawing it needs no path storage.
    struct Langschritt {
        Gepackt Start, Ende;
    };
    struct Pfad {
        Gepackt Start; // of the first step
        Gepackt Ende; // of the last step
        Gepackt Schirm; // where the exit segment meets the screen
        std::uint32_t Knoten = 0; // its start in its worker's Knoten, then each piece's end
        Kasten Box; // of every step
        std::uint32_t Stueck = 0; // first piece in its worker's Stuecke
        std::uint32_t Stuecke = 0;
        std::uint8_t Arbeiter = 0; // whose part holds the pieces
    };
    // What one worker of the preparation found, kept where it was written (joining the
    // parts would need their room twice). Indices in Stueck refer to the same part.
    struct Teil {
        std::vector<Stueck> Stuecke;
        std::vector<Langschritt> Lange;
        std::vector<Kasten> Bloecke;
        std::vector<Feinpunkt> Feinpunkte;
        std::vector<Knoten> Knotenpunkte;
    };
    std::vector<Pfad> Pfade;
    std::vector<Teil> Teile;
    double Betrag = 0; // no coordinate of a Knoten or a box is larger

    // Calls f(Stueck, const Langschritt*, const std::vector<Kasten>&, const std::vector<TPunkt>&)
    // for the pieces of a path in order; the second argument is null for a run of short
    // steps, the third holds the boxes of a run's blocks if it reaches over several (else
    // it is empty), the fourth a run's points: its start and the end of every step.
    template <class F> static void Zerlege(const TBahn& bahn, F&& f)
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
            Kasten Box() const { return Kasten{Abwaerts(x0), Abwaerts(y0), Aufwaerts(x1), Aufwaerts(y1)}; }
            Stueck Fertig() const { return Stueck{Box(), Von, Anzahl, Kein, Kein, Kein}; }
        };
        auto Neu = [](TPunkt P, std::uint32_t i) { return Offen{P.x, P.y, P.x, P.y, i, 0}; };
        Offen kurz = Neu(TPunkt{}, 0), block = kurz;
        std::vector<Kasten> teile;
        const std::vector<Kasten> keine;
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
            if (dx * dx + dy * dy >= Lang * Lang) {
                schliesse();
                Offen lang = Neu(s.Start, i);
                lang.Nimm(E);
                lang.Anzahl = 1;
                const Langschritt ls{Gepackt::Aus(s.Start), Gepackt::Aus(E)};
                f(lang.Fertig(), &ls, keine, keinePunkte);
            } else {
                if (kurz.Anzahl == 0) {
                    kurz = Neu(s.Start, i);
                    block = kurz;
                    punkte.push_back(s.Start);
                } else if (i % Block == 0) {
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
};

// What the path drawing keeps from one drawing to the next to save allocations.
struct TAusgabe::Puffer {
    std::vector<Zuletzt> Mengen;
    std::vector<std::vector<std::uint8_t>> Masken;
};

TAusgabe::~TAusgabe() = default;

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
    const int T = Arbeiter(threads_);
    index->Pfade.resize(static_cast<std::size_t>(n));
    // Each worker keeps the pieces of its paths in a part of its own.
    index->Teile.resize(static_cast<std::size_t>(T));
    Parallel(n, T, [&](int t, int k) {
        Bahnindex::Pfad& P = index->Pfade[static_cast<std::size_t>(k)];
        Bahnindex::Teil& teil = index->Teile[static_cast<std::size_t>(t)];
        P.Arbeiter = static_cast<std::uint8_t>(t);
        P.Stueck = static_cast<std::uint32_t>(teil.Stuecke.size());
        const TBahn& bahn = Schar->Teilchen(k).Bahn();
        P.Knoten = static_cast<std::uint32_t>(teil.Knotenpunkte.size());
        teil.Knotenpunkte.push_back(Bahnindex::Knoten::Aus(bahn[0].Start));
        Bahnindex::Zerlege(bahn, [&](Bahnindex::Stueck s, const Bahnindex::Langschritt* l,
                                     const std::vector<Kasten>& b, const std::vector<TPunkt>& punkte) {
            if (!punkte.empty()) {
                s.Fein = static_cast<std::uint32_t>(teil.Feinpunkte.size());
                for (const TPunkt& Q : punkte)
                    teil.Feinpunkte.push_back(Feinpunkt::Aus(Q, s.Box));
            }
            if (l) {
                s.Lang = static_cast<std::uint32_t>(teil.Lange.size());
                teil.Lange.push_back(*l);
                teil.Knotenpunkte.push_back(Bahnindex::Knoten::Aus(l->Ende.Punkt()));
            } else {
                teil.Knotenpunkte.push_back(Bahnindex::Knoten::Aus(punkte.back()));
            }
            if (!b.empty()) {
                s.Teil = static_cast<std::uint32_t>(teil.Bloecke.size());
                teil.Bloecke.insert(teil.Bloecke.end(), b.begin(), b.end());
            }
            teil.Stuecke.push_back(s);
            Nimm(P.Box, s.Box);
        });
        P.Stuecke = static_cast<std::uint32_t>(teil.Stuecke.size()) - P.Stueck;
        P.Start = Bahnindex::Gepackt::Aus(bahn[0].Start);
        const TBahnschritt letzter = bahn.back();
        P.Ende = Bahnindex::Gepackt::Aus(Endpunkt(letzter));
        P.Schirm = Bahnindex::Gepackt::Aus(Schirmpunkt(letzter));
    });
    // Growing by doubling left up to half of each part unused.
    for (Bahnindex::Teil& teil : index->Teile) {
        teil.Stuecke.shrink_to_fit();
        teil.Lange.shrink_to_fit();
        teil.Bloecke.shrink_to_fit();
        teil.Feinpunkte.shrink_to_fit();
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
    const TRechteck V = Sichtbereich();
    // Beyond the tolerance of the visibility test (1e-20 m) and any rounding: a
    // segment whose box stays this far from the window is not visible.
    const Extended m =
        1e-18L + 1e-15L * (std::fabs(V.P1.x) + std::fabs(V.P1.y) + SichtBreite() + SichtHoehe());
    const Kasten Vk{Abwaerts(V.P1.x - m), Abwaerts(V.P1.y - m), Aufwaerts(V.P2.x + m), Aufwaerts(V.P2.y + m)};
    auto imFenster = [&](const Kasten& k)
                         IMMER { return k.x1 >= Vk.x0 && k.x0 <= Vk.x1 && k.y1 >= Vk.y0 && k.y0 <= Vk.y1; };
    // A box inside the window by more than a pixel and a half: every estimate of a point
    // in it (erring by far less than a pixel) lies surely inside.
    const Extended rand = 1.5L * massstab_ + m;
    const Kasten Vinnen{Aufwaerts(V.P1.x + rand), Aufwaerts(V.P1.y + rand), Abwaerts(V.P2.x - rand),
                        Abwaerts(V.P2.y - rand)};
    auto drinnen = [&](const Kasten& k) IMMER {
        return k.x0 > Vinnen.x0 && k.x1 < Vinnen.x1 && k.y0 > Vinnen.y0 && k.y1 < Vinnen.y1;
    };
    auto nahe = [&](TPunkt A, TPunkt B) {
        return std::max(A.x, B.x) >= V.P1.x - m && std::min(A.x, B.x) <= V.P2.x + m &&
               std::max(A.y, B.y) >= V.P1.y - m && std::min(A.y, B.y) <= V.P2.y + m;
    };
    const bool kurz = RechteckInRechteck(V, Rechteck(-1e-6L, -1e-6L, 1e-6L, 1e-6L));

    // Most steps are far shorter than a pixel. A double estimate of a point's pixel
    // decides them without the extended division: the estimate lies within 1e-15 of
    // its magnitude of the exact quotient, so unless it comes that close to a half
    // pixel it rounds to the same pixel. Estimates a pixel beyond one edge of the
    // bitmap place a point beyond the window by far more than the tolerance of the
    // visibility test.
    const Extended ux = ursprung_.x, uy = ursprung_.y;
    const double kehrwert = 1.0 / static_cast<double>(massstab_);
    const double breite = bild_.Width(), hoehe = bild_.Height();
    auto schaetze = [&](TPunkt P) IMMER {
        Schaetzung s;
        s.vx = static_cast<double>(P.x - ux) * kehrwert;
        s.vy = static_cast<double>(P.y - uy) * kehrwert;
        const double gx = Naechste(s.vx), gy = Naechste(s.vy);
        const double tx = 1e-15 * std::fabs(s.vx) + 1e-300, ty = 1e-15 * std::fabs(s.vy) + 1e-300;
        s.Sicher = std::fabs(std::fabs(s.vx - gx) - 0.5) > tx && std::fabs(std::fabs(s.vy - gy) - 0.5) > ty &&
                   std::fabs(s.vx) < 1e15 && std::fabs(s.vy) < 1e15;
        s.x = gx;
        s.y = gy;
        // Surely inside the window (the visibility test then holds at once).
        s.Innen = s.vx > 1e-3 && s.vx < breite - 1e-3 && s.vy > 1e-3 && s.vy < hoehe - 1e-3;
        return s;
    };
    const double uxd = static_cast<double>(ux), uyd = static_cast<double>(uy);
    // A run's points to 1/65535 of its box (Feinpunkt) estimate pixels with a known
    // error: that of the grid (half a grid step), and the roundings of box, origin,
    // differences, products and sum, each below 2^-52 of the magnitudes involved
    // (bounded by 2^-49 of their sums).
    auto feinRahmen = [&](const Kasten& k) IMMER {
        FeinRahmen r;
        const double wx = static_cast<double>(k.x1) - k.x0, wy = static_cast<double>(k.y1) - k.y0;
        r.ax = (k.x0 - uxd) * kehrwert;
        r.ay = (k.y0 - uyd) * kehrwert;
        r.bx = wx / 65535.0 * kehrwert;
        r.by = wy / 65535.0 * kehrwert;
        // Every estimate of the box lies between a and a + 65535 b.
        const double vx = std::max(std::fabs(r.ax), std::fabs(r.ax + 65535.0 * r.bx));
        const double vy = std::max(std::fabs(r.ay), std::fabs(r.ay + 65535.0 * r.by));
        constexpr double Rundung = 1.0 / 562949953421312.0; // 2^-49
        r.tx = (wx / 65535.0 * 0.5001 + (std::fabs(k.x0) + std::fabs(k.x1) + std::fabs(uxd)) * Rundung) *
                   kehrwert +
               Rundung * vx + 1e-300;
        r.ty = (wy / 65535.0 * 0.5001 + (std::fabs(k.y0) + std::fabs(k.y1) + std::fabs(uyd)) * Rundung) *
                   kehrwert +
               Rundung * vy + 1e-300;
        // Far below the margin of the inside test (1e-3 pixels), or no use.
        r.Brauchbar = r.tx < 1e-4 && r.ty < 1e-4 && vx < 1e15 && vy < 1e15;
        r.a = Paar{r.ax, r.ay};
        r.b = Paar{r.bx, r.by};
        r.t = Paar{r.tx, r.ty};
        return r;
    };
    const Paar innenVon = {1e-3, 1e-3}, innenBis = {breite - 1e-3, hoehe - 1e-3};
    // The estimate v of a point's pixel, in error by less than fehler.
    auto ausPaar = [&](Paar v, Paar fehler) IMMER {
        Schaetzung s;
        const Paar g = Naechste(v);
        s.Sicher = Klar(v, g, fehler);
        s.vx = v[0];
        s.vy = v[1];
        s.x = g[0];
        s.y = g[1];
        s.g = g;
        s.Innen = Beide((v > innenVon) & (v < innenBis));
        return s;
    };
    auto schaetzeFein = [&](const FeinRahmen& r, Feinpunkt f) IMMER {
        return ausPaar(r.a + Paar{static_cast<double>(f.x), static_cast<double>(f.y)} * r.b, r.t);
    };
    // A Knoten's estimate errs by the roundings of the point and the origin to double
    // (each below 2^-53 of its magnitude), of the difference, the reciprocal and the
    // product (within 1e-15 of the quotient, as above).
    // Every estimate of the scene lies within (Betrag + |origin|) / Massstab of 0, so one
    // bound serves them all.
    const double groesste = (index_->Betrag + std::fabs(uxd) + std::fabs(uyd)) * kehrwert;
    const double knotenFehler =
        (index_->Betrag + std::fabs(uxd) + std::fabs(uyd)) * 2.5e-16 * kehrwert + 1e-15 * groesste + 1e-300;
    // Far below the margin of the inside test (1e-3 pixels), or no use.
    const bool knotenBrauchbar = knotenFehler < 1e-4 && groesste < 1e14;
    const Paar ursprungPaar = {uxd, uyd}, kehrPaar = {kehrwert, kehrwert};
    const Paar knotenFehlerPaar = {knotenFehler, knotenFehler};
    auto schaetzeKnoten = [&](Bahnindex::Knoten q) IMMER {
        return ausPaar((Paar{q.x, q.y} - ursprungPaar) * kehrPaar, knotenFehlerPaar);
    };
    auto Pixel = [&](const Schaetzung& s, TPunkt P) IMMER {
        return s.Sicher ? TPixel{static_cast<long long>(s.x), static_cast<long long>(s.y)} : PunktZuPixel(P);
    };
    // A box whose corners fall on one pixel holds only points of that pixel (rounding
    // is monotonic).
    // The corners are floats, so double arithmetic estimates their pixels: the
    // origin's rounding to double and the subtraction err by at most
    // (|origin| + |corner|) 2^-52 m, the product by a few units of its last place.
    auto eineSpalte = [&](double v0, double v1, double u) IMMER {
        const double a = (v0 - u) * kehrwert, b = (v1 - u) * kehrwert;
        const double ga = Naechste(a), gb = Naechste(b);
        const double tol = (std::fabs(u) + std::fabs(v0) + std::fabs(v1)) * 4.5e-16 * kehrwert +
                           1e-15 * (std::fabs(a) + std::fabs(b)) + 1e-300;
        if (!(std::fabs(a) < 1e15 && std::fabs(b) < 1e15))
            return -1;
        if (std::fabs(std::fabs(a - ga) - 0.5) <= tol || std::fabs(std::fabs(b - gb) - 0.5) <= tol)
            return -1; // undecided
        return ga == gb ? 1 : 0;
    };
    // The same for the boxes of the beam, with the bound of the largest of them.
    const double spaltenFehler =
        (std::fabs(uxd) + std::fabs(uyd) + 2.0 * index_->Betrag) * 4.5e-16 * kehrwert + 2.1e-15 * groesste +
        1e-300;
    const bool spaltenBrauchbar = groesste < 1e14;
    auto eineSpalteSchnell = [&](double v0, double v1, double u) IMMER {
        const double a = (v0 - u) * kehrwert, b = (v1 - u) * kehrwert;
        const double ga = Naechste(a), gb = Naechste(b);
        const bool klar = (std::fabs(std::fabs(a - ga) - 0.5) > spaltenFehler) &
                          (std::fabs(std::fabs(b - gb) - 0.5) > spaltenFehler);
        return klar ? static_cast<int>(ga == gb) : -1;
    };
    const Paar spaltenFehlerPaar = {spaltenFehler, spaltenFehler};
    // One column at a time (spalte: 1 one pixel, 0 more, -1 undecided), the exact pixels
    // of the corners when neither tells.
    auto nachSpalten = [&](const Kasten& k, const auto& spalte) IMMER {
        const int sx = spalte(k.x0, k.x1, uxd);
        if (sx == 0)
            return false;
        const int sy = spalte(k.y0, k.y1, uyd);
        if (sy == 0)
            return false;
        if (sx == 1 && sy == 1)
            return true;
        return PunktZuPixel(Punkt(k.x0, k.y0)) == PunktZuPixel(Punkt(k.x1, k.y1));
    };
    auto einPixel = [&](const Kasten& k) IMMER {
        if (spaltenBrauchbar) {
            // Both corners, x and y side by side.
            const Paar a = (Paar{k.x0, k.y0} - ursprungPaar) * kehrPaar;
            const Paar b = (Paar{k.x1, k.y1} - ursprungPaar) * kehrPaar;
            const Paar ga = Naechste(a), gb = Naechste(b);
            const PaarMaske gleich = ga == gb;
            if (Klar(a, ga, spaltenFehlerPaar) && Klar(b, gb, spaltenFehlerPaar))
                return Beide(gleich);
            return nachSpalten(k, eineSpalteSchnell); // an undecided corner
        }
        return nachSpalten(k, eineSpalte);
    };
    // The shortened exit ends 2 W from L towards E; that point, L + 2 W (E - L) / |E - L|,
    // lies (2 x bitmap width) pixels from L's pixel. The intersection routine that
    // finds it exactly errs by less than 1e-19 |L|^2 / (2 W Massstab) pixels (its
    // constant term cancels |L|^2 against itself) and a few rounding steps more; an
    // estimate clear of a half pixel by far more than that gives the exact pixel.
    const Extended Sichtbreite = SichtBreite();
    auto Kurzende = [&](const Schaetzung& l, TPunkt L, TPunkt E) {
        const double dx = static_cast<double>(E.x - L.x), dy = static_cast<double>(E.y - L.y);
        const double betrag = std::sqrt(dx * dx + dy * dy);
        const double vx = l.vx + 2.0 * breite * dx / betrag;
        const double vy = l.vy + 2.0 * breite * dy / betrag;
        const double LL = static_cast<double>(L.x * L.x + L.y * L.y);
        const double tol = 1e-6 + 1e-16 * LL / static_cast<double>(Sichtbreite * massstab_) +
                           1e-13 * (std::fabs(vx) + std::fabs(vy));
        const double gx = Naechste(vx), gy = Naechste(vy);
        if (std::fabs(std::fabs(vx - gx) - 0.5) > tol && std::fabs(std::fabs(vy - gy) - 0.5) > tol &&
            std::fabs(vx) < 1e12 && std::fabs(vy) < 1e12)
            return TPixel{static_cast<long long>(gx), static_cast<long long>(gy)};
        return PunktZuPixel(Austrittsende(true, L, E));
    };
    auto abseits = [&](const Schaetzung& p, const Schaetzung& q) IMMER {
        // one pixel, and more for estimates so large that their error might reach it
        auto r = [](double v) { return 1.0 + 1e-12 * std::fabs(v); };
        return (p.vx < -r(p.vx) && q.vx < -r(q.vx)) || (p.vy < -r(p.vy) && q.vy < -r(q.vy)) ||
               (p.vx > breite + r(p.vx) && q.vx > breite + r(q.vx)) ||
               (p.vy > hoehe + r(p.vy) && q.vy > hoehe + r(q.vy));
    };

    const int T = Arbeiter(threads_);
    if (!puffer_)
        puffer_ = std::make_unique<Puffer>();
    auto& aus = puffer_->Mengen;
    aus.resize(static_cast<std::size_t>(T));
    for (auto& m : aus)
        m.Leere();
    // Each worker draws into a mask of its own; the masks then colour the bitmap. Short
    // segments inside the bitmap are drawn at once (cheaper than finding out whether
    // they came before); longer ones unless the worker drew them lately.
    const int W = bild_.Width(), H = bild_.Height();
    auto& masken = puffer_->Masken;
    masken.resize(static_cast<std::size_t>(T));
    for (auto& maske : masken)
        maske.assign(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0);
    struct Ziel {
        Zuletzt& Menge;
        std::uint8_t* Maske;
    };
    auto strich = [W, H](Ziel& z, TPixel a, TPixel b, bool geteilt = false) IMMER {
        if (a == b)
            return;
        const long long dx = a.x - b.x, dy = a.y - b.y;
        if (dx <= 1 && dx >= -1 && dy <= 1 && dy >= -1 && a.x >= 0 && a.y >= 0 && a.x < W && a.y < H) {
            z.Maske[a.y * W + a.x] = 1; // a neighbour: the line is its first pixel
            return;
        }
        // Entry and exit lines are often shared; steps between nuclei hardly ever.
        if (geteilt && (dx > 16 || dx < -16 || dy > 16 || dy < -16) && !z.Menge.Neu(Segment{a, b}))
            return;
        Linienpixel(a, b, W, H, z.Maske, W, std::uint8_t{1});
    };
    auto melde = [&](Ziel& z, const std::optional<std::pair<TPixel, TPixel>>& p, bool geteilt = false) {
        if (p)
            strich(z, p->first, p->second, geteilt);
    };

    // The paths go into the masks, the background into the bitmap: one worker draws
    // the background while the others start on the paths, and the masks colour the
    // bitmap after both.
    auto hintergrund = [&] {
        if (MitHintergrund)
            ZeichneHintergrund();
    };
    Parallel(
        schar_->Anzahl(), T,
        [&](int t, int k) {
            Ziel a{aus[static_cast<std::size_t>(t)], masken[static_cast<std::size_t>(t)].data()};
            // An inner segment from A to E with the estimates of its ends.
            auto innen = [&](const Schaetzung& anfang, const Schaetzung& ende, TPunkt A, TPunkt E) IMMER {
                if (anfang.Sicher && ende.Sicher) {
                    if (anfang.x == ende.x && anfang.y == ende.y)
                        return; // no pixel
                    if (anfang.Innen && ende.Innen) {
                        // both ends surely in the window, so the segment is visible
                        strich(a, TPixel{static_cast<long long>(anfang.x), static_cast<long long>(anfang.y)},
                               TPixel{static_cast<long long>(ende.x), static_cast<long long>(ende.y)});
                        return;
                    }
                }
                if (abseits(anfang, ende))
                    return;
                melde(a, SegmentpixelIn(V, kurz, TSegmentart::Innen, A, E));
            };
            const Bahnindex::Pfad& P = index_->Pfade[static_cast<std::size_t>(k)];
            const Bahnindex::Teil& teil = index_->Teile[P.Arbeiter];
            // Entry and exit: an end surely inside the window makes the segment visible.
            const TPunkt Start = P.Start.Punkt();
            const Schaetzung s0 = schaetze(Start);
            if (s0.Innen && kurz) {
                const TPixel b = Pixel(s0, Start);
                strich(a, TPixel{-1, b.y}, b, true);
            } else {
                const TPunkt Q = Eintrittspunkt(Start);
                if (s0.Innen)
                    strich(a, PunktZuPixel(Q), Pixel(s0, Start), true);
                else if (nahe(Q, Start))
                    melde(a, SegmentpixelIn(V, kurz, TSegmentart::Eintritt, Q, Start), true);
            }
            // The pieces of the path; Ganz: its box lies inside the window by more than a
            // pixel, so every point of it is surely inside.
            auto stuecke = [&](auto ganz) IMMER {
                constexpr bool Ganz = decltype(ganz)::value;
                const TBahn& bahn = schar_->Teilchen(k).Bahn();
                const Bahnindex::Knoten* knoten = teil.Knotenpunkte.data() + P.Knoten;
                // The estimate of the Knoten that the last long step ended at: a long step
                // that follows at once starts there.
                Schaetzung vorn;
                std::uint32_t vornBei = Bahnindex::Kein;
                for (std::uint32_t j = P.Stueck; j < P.Stueck + P.Stuecke; ++j) {
                    const Bahnindex::Stueck& st = teil.Stuecke[j];
                    // The piece's streams lie in memory in the order they are read, with
                    // gaps: fetching ahead hides the memory's latency.
                    Voraus(&teil.Stuecke[0], j + 8);
                    Voraus(knoten, j - P.Stueck + 8);
                    if (st.Fein != Bahnindex::Kein)
                        Voraus(teil.Feinpunkte.data(), st.Fein + 96);
                    else if (!Ganz)
                        Voraus(teil.Lange.data(), st.Lang + 6); // for long steps at the window's edges
                    if (!Ganz && !imFenster(st.Box))
                        continue;
                    if (st.Lang != Bahnindex::Kein) {
                        // A long step mostly spans pixels; its ends' estimates tell at once.
                        if (knotenBrauchbar) {
                            const std::uint32_t i = j - P.Stueck;
                            const Schaetzung anfang = vornBei == j ? vorn : schaetzeKnoten(knoten[i]);
                            const Schaetzung ende = schaetzeKnoten(knoten[i + 1]);
                            vorn = ende;
                            vornBei = j + 1;
                            if (anfang.Sicher && ende.Sicher) {
                                if (Beide(anfang.g == ende.g))
                                    continue; // no pixel
                                if (Ganz || (anfang.Innen && ende.Innen)) {
                                    strich(a,
                                           TPixel{static_cast<long long>(anfang.x),
                                                  static_cast<long long>(anfang.y)},
                                           TPixel{static_cast<long long>(ende.x),
                                                  static_cast<long long>(ende.y)});
                                    continue;
                                }
                            }
                            if (abseits(anfang, ende))
                                continue;
                        }
                        // Undecided: the exact ends.
                        const Bahnindex::Langschritt& l = teil.Lange[st.Lang];
                        const TPunkt A = l.Start.Punkt(), E = l.Ende.Punkt();
                        innen(schaetze(A), schaetze(E), A, E);
                        continue;
                    }
                    if (einPixel(st.Box))
                        continue;
                    // The run's points to 1/65535 of its box: the estimated pixels of the steps
                    // von to bis - 1, or false if one of them cannot be told without the exact
                    // points (too near a pixel border, or a segment at the window's edge).
                    const FeinRahmen rahmen = feinRahmen(st.Box);
                    const Feinpunkt* fein = teil.Feinpunkte.data() + st.Fein - st.Von;
                    // Drin: the run's box lies inside the window by more than a pixel.
                    auto fuerFein = [&](auto drin, std::uint32_t von, std::uint32_t bis) IMMER {
                        constexpr bool Drin = decltype(drin)::value;
                        Schaetzung vorige = schaetzeFein(rahmen, fein[von]);
                        for (std::uint32_t i = von; i < bis; ++i) {
                            const Schaetzung ende = schaetzeFein(rahmen, fein[i + 1]);
                            if (!(vorige.Sicher && ende.Sicher))
                                return false;
                            if (!Beide(vorige.g == ende.g)) {
                                if (!Drin && !(vorige.Innen && ende.Innen))
                                    return false;
                                strich(
                                    a,
                                    TPixel{static_cast<long long>(vorige.x),
                                           static_cast<long long>(vorige.y)},
                                    TPixel{static_cast<long long>(ende.x), static_cast<long long>(ende.y)});
                            }
                            vorige = ende;
                        }
                        return true;
                    };
                    const bool drin = Ganz || drinnen(st.Box);
                    auto decodiere = [&](std::uint32_t von, std::uint32_t bis) IMMER {
                        if (rahmen.Brauchbar && (drin ? fuerFein(std::true_type{}, von, bis)
                                                      : fuerFein(std::false_type{}, von, bis)))
                            return;
                        bool ersterSchritt = true;
                        Schaetzung vorige;
                        bahn.FuerSchritte(von, bis, [&](const TBahnschritt& s, TPunkt E) {
                            if (ersterSchritt)
                                vorige = schaetze(s.Start);
                            ersterSchritt = false;
                            const Schaetzung ende = schaetze(E);
                            innen(vorige, ende, s.Start, E);
                            vorige = ende;
                        });
                    };
                    const std::uint32_t ende = st.Von + st.Anzahl;
                    if (st.Teil == Bahnindex::Kein) {
                        decodiere(st.Von, ende);
                        continue;
                    }
                    // Only the blocks that do not lie on one pixel.
                    const std::uint32_t B = Bahnindex::Block;
                    std::uint32_t block = st.Teil;
                    for (std::uint32_t b0 = st.Von - st.Von % B; b0 < ende; b0 += B, ++block) {
                        const Kasten& k = teil.Bloecke[block];
                        if ((Ganz || imFenster(k)) && !einPixel(k))
                            decodiere(std::max(b0, st.Von), std::min(b0 + B, ende));
                    }
                }
            };
            if (imFenster(P.Box) && !einPixel(P.Box)) {
                if (drinnen(P.Box))
                    stuecke(std::true_type{});
                else
                    stuecke(std::false_type{});
            }
            const TPunkt Ende = P.Ende.Punkt(), Schirm = P.Schirm.Punkt();
            const Schaetzung e0 = schaetze(Ende);
            if (e0.Innen)
                strich(a, Pixel(e0, Ende), kurz ? Kurzende(e0, Ende, Schirm) : PunktZuPixel(Schirm), true);
            else if (nahe(Ende, Schirm))
                melde(a, SegmentpixelIn(V, kurz, TSegmentart::Austritt, Ende, Schirm), true);
        },
        hintergrund);

    const std::uint32_t rgb = e_.FarbeBahn.Rgb32();
    for (int y = 0; y < H; ++y) {
        std::uint32_t* zeile = bild_.ScanLine(y);
        for (const auto& maske : masken) {
            if (maske.empty())
                continue;
            const std::uint8_t* mz = maske.data() + static_cast<std::size_t>(y) * W;
            for (int x = 0; x < W; ++x)
                if (mz[x])
                    zeile[x] = rgb;
        }
    }
}
