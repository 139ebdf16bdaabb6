/*
 * Draws the scattering experiment into a bitmap, from the whole apparatus down to a single
 * nucleus, and holds the view onto it as an origin in metres and a scale in metres per pixel.
 * Zooming and panning change only these two values; the drawing methods read them to turn metres
 * into pixels. Scale limits fixed in the constructor decide whether the apparatus or the atoms
 * appear. Zeichne lays the layers over each other, with the lettering last. The drawing methods
 * share one canvas and leave their pen, brush and font on it, so a method sets what it needs
 * before it draws.
 */
#include "foilscatter/Ausgabe.h"
#include "foilscatter/Bahnzeichnung.h" // the index of the paths, complete for the constructor

#include "platform/Parallel.h"
#include "platform/RasterLine.h"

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
    // The closest zoom shows 20 nucleus radii across the window. For gold the radius is about
    // 8.1e-15 m, which gives a visible width of about 1.6e-13 m.
    e.MinimaleSichtbreite = 20.0L * Gitter.Kernradius();
    e.Schirmradius = 0.1L;
    e.Schirmdicke = 0.007L;
    const Extended Rand = 0.03L;
    e.Gesamtbereich = Rechteck(-(e.Schirmradius + Rand), -(e.Schirmradius + Rand), e.Schirmradius + Rand,
                               e.Schirmradius + Rand);
    // The drawn foil takes its true thickness from the lattice, but its height is a fixed 1 cm,
    // far more than the lattice covers, so that it can be seen beside the 10 cm screen radius.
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
    // The larger quotient wins, so the whole region fits in both directions. A region 0.26 m
    // square on 800 x 672 pixels needs 3.25e-4 m per pixel across and 3.87e-4 down; the scale
    // becomes 3.87e-4 and room is left over at the right. Width and height are divisors here and
    // must not be zero.
    massstab_ = massstabMax_ = std::max(Breite(gesamtbereich_) / w, Hoehe(gesamtbereich_) / h);
    massstabMin_ = e_.MinimaleSichtbreite / w;
    const TPunkt M = Mittelpunkt(gesamtbereich_);
    schirm_ = Kreis(M, e_.Schirmradius);
    // The same x as the floor of the slot in ZeichneApparatur, half a screen radius left of the
    // centre. The two belong together when either is changed.
    eintrittX_ = M.x - 0.5L * schirm_.Radius;
    schirmdicke_ = e_.Schirmdicke;
    folie_ = Rechteck(Punkt(M.x - e_.Folienbreite / 2.0L, M.y - e_.Folienhoehe / 2.0L), e_.Folienbreite,
                      e_.Folienhoehe);
    // Three limits in metres per pixel. The apparatus is drawn while the window shows more than a
    // fifth of the screen radius (2 cm); atoms from the scale at which a diameter covers
    // PixelProDurchmesser pixels, 7e-11 for gold at 4 pixels; grenzeGitter_ is the scale at which
    // the window is just as high as the lattice.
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

TPunkt TAusgabe::PixelZuPunkt(long long px, long long py) const
{
    return Punkt(ursprung_.x + px * massstab_, ursprung_.y + py * massstab_);
}

// Moves the view only while lattice remains hidden on that side, and a step that would overshoot
// ends at the lattice edge: 3 units before the edge, a step of 5 moves by 3. A centred view larger
// than the lattice already reaches past both edges, so it does not move along that axis.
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

// Changes the scale but not the origin, so the picture would grow or shrink about its upper left
// corner. Callers therefore work out the wanted centre with the old scale first and call Zentriere
// afterwards.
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

// The chosen point moves to the middle of the window, as far as Zentriere permits; it does not
// stay under its pixel. At the closest zoom nothing happens, not even a recentring.
void TAusgabe::HineinzoomenAn(long long px, long long py)
{
    if (!(massstab_ > massstabMin_))
        return;
    const TPunkt C = PixelZuPunkt(px, py);
    Zoomschritt(e_.FaktorHinein);
    Zentriere(C);
}

// The choice of centre looks at the scale before the step. The step that crosses grenzeGitter_
// therefore still keeps the old centre, and the following one goes to the origin.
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

// Two rounds of limits, first the whole region, then the lattice, which has the last word. C
// counts only along an axis where the view fits into the lattice; otherwise the view is centred on
// coordinate 0. With a lattice from -20 to 20 and C.x = 18, a view 10 wide would start at 13 and
// is pulled back to 10; a view 50 wide starts at -25 whatever C is.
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
    // The limit of 7 pixels in teuer is the one that sets gross in ZeichneAtome, and the two must
    // stay equal. In this branch ZeichneHintergrund is not called here: the argument true leaves
    // the background to ZeichneBahnen. For gold, 2e-11 m per pixel gives radius 7 and the plain
    // branch, 1.8e-11 gives 8 and this one.
    if (MitBahnen && schar_ && teuer) {
        ZeichneBahnen(true);
    } else {
        ZeichneHintergrund();
        if (MitBahnen && schar_)
            ZeichneBahnen(false);
    }
    ZeichneBeschriftung(MitMassstab);
}

void TAusgabe::ZeichneHintergrund(bool AtomeEinfach)
{
    plat::Canvas& c = bild_.Canvas();
    c.pen = Stift(plat::clBlack);
    c.brush = Pinsel(e_.FarbeHintergrund);
    // Wipes the previous picture and leaves a black frame at the border. What follows must keep
    // its order: the apparatus fills the inside of the screen with background colour and would
    // cover a foil drawn earlier, and the atoms lie on the foil.
    c.Rectangle(0, 0, bild_.Width(), bild_.Height());
    if (massstab_ > grenzeApparatur_)
        ZeichneApparatur();
    ZeichneFolie();
    if (massstab_ <= grenzeAtome_)
        ZeichneAtome(AtomeEinfach);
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
    // The screen is a ring made of two filled discs: the dark one with radius R + d, then one of
    // radius R in background colour over it. Swapping them would leave a full dark disc.
    Kreisflaeche(R + d);
    c.brush = Pinsel(e_.FarbeHintergrund);
    Kreisflaeche(R);

    // The source housing: a block with a slot open towards the foil.
    c.brush = Pinsel(Gehaeusefarbe);
    const Extended x = -0.5L * R;
    // The outline runs round the block corner by corner. The block is 20 mm wide and 12 mm high,
    // the slot 10 mm deep and 6 mm high; with R = 0.1 m its floor lies at x = -0.05 and its mouth
    // at -0.04.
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
    // A foil thinner than 4 pixels becomes a black bar around its centre line, because true to
    // scale it could vanish: 100 gold atoms are 2.8e-8 m thick, less than a thousandth of a pixel
    // in the full view. Only the thickness is exaggerated; the height stays to scale.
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
        // Black and white as backgrounds: a pixel the shape leaves alone keeps both. One that the
        // shape paints black looks untouched on the first bitmap but shows up on the second. The
        // colours must be opaque, since a blended pixel would be stored as mixed with black.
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
        // The position is added up in long long, so an atom far outside the window cannot overflow
        // before the test discards its pixels.
        const long long W = Bild.Width(), H = Bild.Height();
        for (const Punkt& p : punkte_) {
            const long long px = x + p.dx, py = y + p.dy;
            if (px >= 0 && py >= 0 && px < W && py < H)
                Bild.ScanLine(static_cast<int>(py))[px] = p.Farbe;
        }
    }

private:
    // Offsets count from the upper left corner of the shape's box, so they can be negative, down
    // to -Rand, where an outline reaches beyond the box.
    struct Punkt {
        int dx, dy;
        std::uint32_t Farbe;
    };
    std::vector<Punkt> punkte_;
};

} // namespace

void TAusgabe::ZeichneAtome(bool Einfach)
{
    plat::Canvas& c = bild_.Canvas();
    const TRechteck V = Sichtbereich();
    const Extended ra = gitter_.Atomradius();
    // One rounded radius serves the whole lattice and picks the way of drawing: below 2 a single
    // pixel, 2 to 7 a stamped disc, above 7 an ellipse with dotted outline. Gold at 7e-11 m per
    // pixel just gives 2.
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
    if (!Einfach && r >= 2 && !gross && bild_.DeviceScale() == 1.0)
        stempel.emplace(2 * ri, 2, [&](plat::Canvas& k, int x, int y) {
            Stil(k);
            k.Ellipse(x, y, x + 2 * ri, y + 2 * ri);
        });
    auto Atom = [&](TPunkt A, bool MitKern) {
        // The test uses the square around the atom, so atoms cut by the window edge are still
        // drawn. It comes before the conversion to pixels, which keeps the coordinates of the
        // remaining atoms small.
        const TRechteck Q = Rechteck(A.x - ra, A.y - ra, A.x + ra, A.y + ra);
        if (!RechteckeUeberlappen(Q, V))
            return;
        const TPixel p = PunktZuPixel(A);
        const int px = I(p.x), py = I(p.y);
        if (stempel) {
            // The stamp's origin is the corner of its box, not the centre, hence the radius is
            // taken off. Widening first keeps the subtraction from overflowing.
            stempel->Setze(bild_, static_cast<long long>(px) - ri, static_cast<long long>(py) - ri);
        } else if (r >= 2) {
            // Pen and brush are set again for each atom because ZeichneKern changes them on the
            // same canvas.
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

TPunkt TAusgabe::Schirmpunkt(const TBahnschritt& Letzter) const
{
    // After the last computed step the particle is taken to fly straight on: the ray starts at the
    // end of that step, follows its velocity and is cut with the screen circle.
    return Auftreffpunkt(Strahl(Endpunkt(Letzter), Letzter.Geschwindigkeit), schirm_);
}

std::optional<std::pair<TPixel, TPixel>> TAusgabe::Segmentpixel(TSegmentart Art, TPunkt A, TPunkt B) const
{
    const TRechteck V = Sichtbereich();
    // The flag kurz is true for a view that lies within 1e-6 m of the origin on both axes. It must
    // belong to the same view as V, because it decides whether the long outer segments are
    // shortened.
    return SegmentpixelIn(V, RechteckInRechteck(V, Rechteck(-1e-6L, -1e-6L, 1e-6L, 1e-6L)), Art, A, B);
}

std::optional<std::pair<TPixel, TPixel>> TAusgabe::SegmentpixelIn(const TRechteck& V, bool kurz,
                                                                  TSegmentart Art, TPunkt A, TPunkt B) const
{
    const TStrecke S = Strecke(A, B);
    // Both tests are needed: a segment wholly inside the window crosses none of its edges.
    // Visibility is judged on the full segment, before any shortening, and an empty result means
    // there is nothing to draw.
    if (!(StreckeInRechteck(S, V) || StreckeSchneidetRechteck(S, V)))
        return std::nullopt;
    // Deep in the foil the entry and exit segments reach far outside the window; they
    // are shortened so that every pixel coordinate stays within 32 bits.
    if (Art == TSegmentart::Austritt)
        B = Austrittsende(kurz, A, B);
    TPixel a = PunktZuPixel(A);
    const TPixel b = PunktZuPixel(B);
    // At 1e-12 m per pixel an entry 0.05 m to the left would start at pixel -5e10, beyond 32 bits.
    // The start is put one column left of the window instead; its y is kept, so the line stays in
    // place as long as the entry path runs level.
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
            // The gap is added after the conversion, in pixels, so a label keeps its distance from
            // the object at any scale.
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

        // This font also serves the degree labels further down, which set none of their own.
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
        // Angles run from 0 at the right, the direction straight on from the source, to 180 at the
        // left, once for the upper half (Seite -1) and once for the lower. Both halves meet at 0
        // and 180 degrees, so the second pass skips these; otherwise the labels there would be
        // drawn twice. This makes 36 ticks and 12 labels.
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
    // "E+" has to be looked for first: the plain search for E would leave the plus sign in the
    // exponent. A negative exponent takes the second way and keeps its minus, so E-2 becomes
    // *10^-2.
    if (const auto e = Text.find("E+"); e != std::string::npos)
        Text.replace(e, 2, "*10^");
    else if (const auto e2 = Text.find('E'); e2 != std::string::npos)
        Text.replace(e2, 1, "*10^");
    return Text;
}

// The bar has a fixed length of L pixels, and the text gives what that length means at the current
// scale. The font must be set before the text is measured, because the box is sized from it.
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
    // The box takes in whichever is wider, bar or text, with 6 pixels to spare. For L = 100, a
    // text of 60 pixels leaves the left edge at x0 - 6, while one of 120 moves it to x0 - 16.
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

namespace {

// Coordinates are passed on unchanged, not saturated by I(): pulling in one end of a long line
// would alter its slope. The clipping is left to plat::FillLine, which gets the bitmap's size.
plat::LinePoint L(TPixel p) { return plat::LinePoint{p.x, p.y}; }

void Linie(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe, bool Breit)
{
    const long long W = Bild.Width(), H = Bild.Height();
    // An empty bitmap has no row 0 to point to, so this test must come before ScanLine.
    if (W <= 0 || H <= 0)
        return;
    std::uint32_t* zeile0 = Bild.ScanLine(0);
    // The distance between rows is measured in pixels from two row pointers, so it need not equal
    // the width. A bitmap of height 1 has no second row to ask for, and 0 serves there.
    const std::ptrdiff_t abstand = H > 1 ? Bild.ScanLine(1) - zeile0 : 0;
    plat::FillLine(zeile0, abstand, W, H, L(a), L(b), Farbe.Rgb32(), Breit);
}

} // namespace

void ZeichneLinie(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe)
{
    Linie(Bild, a, b, Farbe, false);
}

void ZeichneLinieBreit(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe)
{
    Linie(Bild, a, b, Farbe, true);
}
