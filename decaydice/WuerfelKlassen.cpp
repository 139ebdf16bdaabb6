/*
 * Throws a set of dice, each held as a one-byte code, and paints the set into an off-screen field.
 * Codes below 6 and 7 are survivors, 6 and 8 fresh hits, 9 and 10 the same hits once marked as
 * decayed. After a throw the caller counts or draws, then removes or marks the hits before
 * throwing the rest. Drawing picks a size from the number of dice, lays out a grid and sets each
 * die from pictures prepared in the constructor, or as a plain square or pixel. If no size has
 * room for the set, a pie chart of the three groups takes its place.
 */
#include "decaydice/WuerfelKlassen.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TWuerfler::TWuerfler(plat::SeedSource seeds) : seeds_(std::move(seeds)) { }

void TWuerfler::NeuWuerfelnLaplace(int Anzahl)
{
    // A negative count is treated as 0, since the cast to size_t would otherwise ask for a
    // gigantic vector.
    Wuerfel.assign(static_cast<std::size_t>(std::max(0, Anzahl)), 0);
    // One seed is fetched per throw of the whole set, not per die.
    zufall_.Reseed(seeds_());
    for (auto& w : Wuerfel)
        w = WurfLaplace();
}

void TWuerfler::NeuWuerfelnAbstrakt(int Anzahl, double p)
{
    Wuerfel.assign(static_cast<std::size_t>(std::max(0, Anzahl)), 0);
    // An empty set leaves before a seed is fetched.
    if (Anzahl <= 0)
        return;
    zufall_.Reseed(seeds_());
    for (auto& w : Wuerfel)
        w = WurfAbstrakt(p);
}

void TWuerfler::RestWuerfelnLaplace()
{
    zufall_.Reseed(seeds_());
    // Dice marked 9 or 10 keep their code and place. Hits still coded 6 or 8 are thrown again like
    // survivors, so TrefferEntfernen or TrefferAlsZerfallenMarkieren has to run between two
    // throws.
    for (auto& w : Wuerfel)
        if (w != 9 && w != 10)
            w = WurfLaplace();
}

void TWuerfler::RestWuerfelnAbstrakt(double p)
{
    zufall_.Reseed(seeds_());
    for (auto& w : Wuerfel)
        if (w != 9 && w != 10)
            w = WurfAbstrakt(p);
}

// The counts are branch-free passes that the compiler vectorises.
int TWuerfler::AnzahlUebrig() const
{
    int n = 0;
    // The two tests exclude each other, so each die adds 0 or 1; {3, 7, 6, 9} gives 2. The single
    // | evaluates both sides and so avoids a jump.
    for (const std::uint8_t w : Wuerfel)
        n += (w < 6) | (w == 7);
    return n;
}

int TWuerfler::AnzahlTreffer() const
{
    int n = 0;
    for (const std::uint8_t w : Wuerfel)
        n += (w == 6) | (w == 8);
    return n;
}

int TWuerfler::AnzahlZerfallen() const
{
    int n = 0;
    for (const std::uint8_t w : Wuerfel)
        n += (w == 9) | (w == 10);
    return n;
}

void TWuerfler::TrefferEntfernen()
{
    // Later dice move up and keep their order, so the set shrinks and the grid is laid out anew.
    // Marking the hits instead leaves every die at its index.
    Wuerfel.erase(
        std::remove_if(Wuerfel.begin(), Wuerfel.end(), [](std::uint8_t w) { return w == 6 || w == 8; }),
        Wuerfel.end());
}

void TWuerfler::TrefferAlsZerfallenMarkieren()
{
    // Maps 6 to 9 and 8 to 10 and leaves other codes alone, so a second call changes nothing. Both
    // tests read the old value, because w is stored only at the end.
    for (auto& w : Wuerfel)
        w = static_cast<std::uint8_t>(w + 3 * (w == 6) + 2 * (w == 8));
}

// ---- TWuerfelErgebnisZeichner ----------------------------------------------

namespace {

// The index in this list is the picture number used by kPipLagen, Pip, Buchstabe and the first
// dimension of Bilder. A new size or another order has to be carried through all of them.
constexpr int kBildGroessen[4] = {9, 14, 30, 50};

// Pip places low, middle, high per picture size (top-left pixel of a pip).
struct PipLagen {
    int L, M, H;
};
// The places leave equal margins: at size 30 a pip is 4 pixels wide, so the last one covers 21 to
// 24 and leaves 5 pixels, as many as before the first.
constexpr PipLagen kPipLagen[4] = {{2, 4, 6}, {3, 6, 9}, {5, 13, 21}, {7, 21, 35}};

int BildIndex(int Groesse)
{
    for (int i = 0; i < 4; ++i)
        if (kBildGroessen[i] == Groesse)
            return i;
    return -1;
}

// Look of one die code in one kind of picture: variant 1..3 (0: not drawn) and face 1..8.
struct Aussehen {
    std::uint8_t Variante = 0;
    std::uint8_t Seite = 0;
};

std::array<Aussehen, 256> AussehenTabelle(TBildArt Art)
{
    // One entry per possible byte makes the lookup by die code valid without a range check. Code 0
    // and codes above 10 keep variant 0 and are not drawn.
    std::array<Aussehen, 256> t{};
    for (int c = 1; c <= 8; ++c) {
        const bool neuerTreffer = c == 6 || c == 8;
        if (neuerTreffer && Art == TBildArt::OhneTreffer)
            continue;
        // Fresh hits get variant 2 only for TrefferRot; otherwise they look like survivors. With
        // OhneTreffer they keep variant 0 and leave a gap in the grid.
        t[c] = {static_cast<std::uint8_t>(neuerTreffer && Art == TBildArt::TrefferRot ? 2 : 1),
                static_cast<std::uint8_t>(c)};
    }
    // Decayed dice show the face they were hit with, a six or the letter T, in variant 3 whatever
    // Art is.
    t[9] = {3, 6};
    t[10] = {3, 8};
    return t;
}

void Pip(plat::Canvas& c, int bild, int x, int y, plat::Color ecke)
{
    // The brush still holds the die's face colour from the rectangle drawn before, so it has to be
    // set to black here.
    c.brush = {plat::clBlack, plat::BrushStyle::Solid};
    switch (bild) {
    case 0: c.SetPixel(x, y, plat::clBlack); break;
    case 1: c.FillRect(x, y, x + 2, y + 2); break;
    case 2: // 4x4 without its corners
        c.FillRect(x, y + 1, x + 4, y + 3);
        c.FillRect(x + 1, y, x + 3, y + 4);
        break;
    default: // 8x8 with rounded corners, softened by the variant's mixed colour
        c.FillRect(x + 1, y + 1, x + 7, y + 7);
        c.FillRect(x, y + 3, x + 8, y + 5);
        c.FillRect(x + 3, y, x + 5, y + 8);
        // The four corners belong to the 6x6 core filled above, so they must be recoloured after
        // it.
        c.SetPixel(x + 1, y + 1, ecke);
        c.SetPixel(x + 1, y + 6, ecke);
        c.SetPixel(x + 6, y + 1, ecke);
        c.SetPixel(x + 6, y + 6, ecke);
        break;
    }
}

void Augen(plat::Canvas& c, int bild, int seite, plat::Color ecke)
{
    const auto [L, M, H] = kPipLagen[bild];
    auto p = [&](int x, int y) { Pip(c, bild, x, y, ecke); };
    switch (seite) {
    case 1: p(M, M); break;
    case 2:
        p(L, H);
        p(H, L);
        break;
    case 3:
        p(L, H);
        p(M, M);
        p(H, L);
        break;
    case 4:
        p(L, L);
        p(L, H);
        p(H, L);
        p(H, H);
        break;
    case 5:
        p(L, L);
        p(L, H);
        p(H, L);
        p(H, H);
        p(M, M);
        break;
    case 6:
        p(L, L);
        p(L, H);
        p(H, L);
        p(H, H);
        p(L, M);
        p(H, M);
        break;
    default: break;
    }
}

void Buchstabe(plat::Canvas& c, int bild, bool treffer)
{
    if (bild == 0) {
        // Too small for a font: the letters are set pixel by pixel.
        if (treffer) {
            for (int x = 2; x <= 6; ++x)
                c.SetPixel(x, 2, plat::clBlack);
            for (int y = 3; y <= 6; ++y)
                c.SetPixel(4, y, plat::clBlack);
        } else {
            for (int y = 2; y <= 6; ++y) {
                c.SetPixel(2, y, plat::clBlack);
                c.SetPixel(6, y, plat::clBlack);
            }
            for (int i = 3; i <= 5; ++i)
                c.SetPixel(i, i, plat::clBlack);
        }
        return;
    }
    struct Lage {
        int punkte, xN, xT, y;
    };
    // Entry 0 is only a filler that keeps the index equal to the picture number; that size has
    // already returned above.
    constexpr Lage lagen[4] = {{0, 0, 0, 0}, {8, 4, 4, 0}, {18, 7, 8, 1}, {30, 11, 12, 2}};
    const Lage& l = lagen[bild];
    // A clear brush keeps the text from painting a background box over the die's face.
    c.brush.style = plat::BrushStyle::Clear;
    c.font = plat::Font{};
    c.font.pixelSize = plat::PointsToPixels(l.punkte);
    c.TextOut(treffer ? l.xT : l.xN, l.y, treffer ? "T" : "N");
}

int Ganzzahlwurzel(int n)
{
    // The floating-point root is only a first guess; the two loops move it to the largest a with a
    // * a <= n. Needs n >= 0; 10 gives 3.
    int a = static_cast<int>(std::sqrt(static_cast<double>(n)));
    while (a > 0 && a * a > n)
        --a;
    while ((a + 1) * (a + 1) <= n)
        ++a;
    return a;
}

} // namespace

TWuerfelErgebnisZeichner::TWuerfelErgebnisZeichner(const TWuerfelFarben& Farben, int Breite, int Hoehe,
                                                   int Rand_)
    : Feld(Breite, Hoehe), Rand(Rand_), Hintergrundfarbe(Farben.Hintergrund), Wuerfelfarbe(Farben.Wuerfel),
      Mischfarbe(Farben.Misch), breite_(Breite), hoehe_(Hoehe)
{
    // All 96 pictures are painted once here, so drawing a die later is a plain copy. The colour
    // index v is 0-based, while Aussehen counts variants from 1.
    for (int b = 0; b < 4; ++b) {
        const int s = kBildGroessen[b];
        for (int v = 0; v < 3; ++v) {
            for (int seite = 1; seite <= 8; ++seite) {
                plat::Bitmap& bild = Bilder[b][v][seite - 1];
                bild.SetSize(s, s);
                plat::Canvas& c = bild.Canvas();
                c.pen = plat::Pen{};
                c.brush = {Wuerfelfarbe[v], plat::BrushStyle::Solid};
                c.Rectangle(0, 0, s, s);
                if (seite <= 6)
                    Augen(c, b, seite, Mischfarbe[v]);
                else
                    Buchstabe(c, b, seite == 8);
            }
        }
    }
}

int TWuerfelErgebnisZeichner::Kapazitaet(const TWuerfelGroesse& Stufe) const
{
    const int p = Stufe.Abstand;
    // Whole cells per direction, each rounded down: a 400 by 300 field with margin 10 and spacing
    // 20 holds 19 * 14 = 266 dice.
    return ((breite_ - 2 * Rand) / p) * ((hoehe_ - 2 * Rand) / p);
}

TWuerfelRaster TWuerfelErgebnisZeichner::Raster(int n, int p) const
{
    const int hoehe = hoehe_ - 2 * Rand;
    const int a = Ganzzahlwurzel(n);
    TWuerfelRaster r;
    // The square layout may need a + 1 rows, so that is the height tested.
    if (hoehe < (a + 1) * p) {
        // A square grid would be too high: as many rows as fit, from the top margin.
        r.Zeilen = hoehe / p;
        // Rounds up so that the last, partly filled row gets its place: 200 dice in 14 rows need
        // 15 columns. For a non-empty set, the size chosen by Groesse guarantees at least one row,
        // which this division needs.
        r.Spalten = (n + r.Zeilen - 1) / r.Zeilen;
        r.Oben = Rand;
        r.Links = (breite_ - p * r.Spalten) / 2;
    } else {
        if (a * a == n) {
            r.Spalten = r.Zeilen = a;
        } else {
            // 10 dice give a = 3, hence 4 columns and 10 / 4 + 1 = 3 rows. An empty set takes the
            // branch above with 0 columns; X and Y would divide by that, but they are called only
            // for existing dice.
            r.Spalten = a + 1;
            r.Zeilen = n / (a + 1) + 1;
        }
        r.Links = (breite_ - p * r.Spalten) / 2;
        r.Oben = (hoehe_ - p * r.Zeilen) / 2;
    }
    return r;
}

void TWuerfelErgebnisZeichner::Leeren()
{
    plat::Canvas& c = Feld.Canvas();
    c.brush = {Hintergrundfarbe, plat::BrushStyle::Solid};
    c.FillRect(0, 0, breite_, hoehe_);
}

void TWuerfelErgebnisZeichner::Ausgeben(plat::Canvas& Ziel, int x, int y) const { Ziel.Draw(x, y, Feld); }

void TWuerfelErgebnisZeichner::Zeichne(const TWuerfler& Wuerfler, TBildArt Art, double Faktor)
{
    // Zeichne and ZeichneEinfach share size choice, grid and colours; the flag only selects how
    // the pixels get into the field.
    ZeichneFeld(Wuerfler, Art, Faktor, true);
}

void TWuerfelErgebnisZeichner::ZeichneEinfach(const TWuerfler& Wuerfler, TBildArt Art, double Faktor)
{
    ZeichneFeld(Wuerfler, Art, Faktor, false);
}

namespace {

// Everything the placing of the dice needs: where each die goes, how each code looks,
// the prepared pictures (null below the picture sizes) and the square's colours.
struct TFeldsatz {
    // Held by reference, like Bilder by pointer, so a TFeldsatz must not outlive the draw call
    // that built it.
    const std::vector<std::uint8_t>& Wuerfel;
    TWuerfelRaster Raster;
    int Groesse, Abstand;
    std::array<Aussehen, 256> Anblick;
    const std::array<std::array<plat::Bitmap, 8>, 3>* Bilder;
    // Indexed by Variante directly; slot 0 stays unused.
    std::array<std::uint32_t, 4> Fuell, Umriss;

    // Dice fill the grid row by row: with 4 columns, die 5 stands in column 1 of row 1, both
    // counted from 0.
    int X(int i) const { return Raster.Links + Abstand * (i % Raster.Spalten); }
    int Y(int i) const { return Raster.Oben + Abstand * (i / Raster.Spalten); }
};

// Writes the dice straight into the pixel rows; row pointers are taken once, and
// nothing goes through the canvas until the dice are all set.
void SetzeZeilenweise(plat::Bitmap& feld, int hoehe, const TFeldsatz& f)
{
    // Writes through these pointers are not clipped, so the grid must keep every die inside the
    // field, and the field must not be resized while they are in use.
    std::vector<std::uint32_t*> zeilen(static_cast<std::size_t>(hoehe));
    for (int y = 0; y < hoehe; ++y)
        zeilen[static_cast<std::size_t>(y)] = feld.ScanLine(y);
    const int s = f.Groesse;
    const int n = static_cast<int>(f.Wuerfel.size());
    for (int i = 0; i < n; ++i) {
        const Aussehen a = f.Anblick[f.Wuerfel[static_cast<std::size_t>(i)]];
        if (a.Variante == 0)
            continue;
        const int x = f.X(i), y = f.Y(i);
        if (f.Bilder) {
            const plat::Bitmap& quelle = (*f.Bilder)[a.Variante - 1][a.Seite - 1];
            // The source picture is exactly s by s, because its index was looked up from the same
            // Groesse.
            for (int k = 0; k < s; ++k)
                std::copy_n(quelle.ScanLine(k), s, zeilen[static_cast<std::size_t>(y + k)] + x);
        } else if (s == 1) {
            zeilen[static_cast<std::size_t>(y)][x] = f.Fuell[a.Variante];
        } else {
            const std::uint32_t fuell = f.Fuell[a.Variante], u = f.Umriss[a.Variante];
            // Top edge, then the inner rows with one outline pixel at each end, then the bottom
            // edge. At s = 2 the loop does not run and the die consists of outline only.
            std::fill_n(zeilen[static_cast<std::size_t>(y)] + x, s, u);
            for (int k = 1; k < s - 1; ++k) {
                std::uint32_t* z = zeilen[static_cast<std::size_t>(y + k)] + x;
                z[0] = u;
                std::fill_n(z + 1, s - 2, fuell);
                z[s - 1] = u;
            }
            std::fill_n(zeilen[static_cast<std::size_t>(y + s - 1)] + x, s, u);
        }
    }
}

// The same picture with one canvas call per die (picture copy, rectangle or pixel).
void SetzeMitLeinwand(plat::Canvas& c, const TFeldsatz& f)
{
    c.pen = plat::Pen{};
    const int s = f.Groesse;
    const int n = static_cast<int>(f.Wuerfel.size());
    for (int i = 0; i < n; ++i) {
        const Aussehen a = f.Anblick[f.Wuerfel[static_cast<std::size_t>(i)]];
        if (a.Variante == 0)
            continue;
        const int x = f.X(i), y = f.Y(i);
        const plat::Color fuell = plat::Color::FromRgb32(f.Fuell[a.Variante]);
        if (f.Bilder) {
            c.Draw(x, y, (*f.Bilder)[a.Variante - 1][a.Seite - 1]);
        } else if (s == 1) {
            c.SetPixel(x, y, fuell);
        } else {
            // Pen and brush depend on the variant, so they are set again for each die.
            c.pen.color = plat::Color::FromRgb32(f.Umriss[a.Variante]);
            c.brush = {fuell, plat::BrushStyle::Solid};
            c.Rectangle(x, y, x + s, y + s);
        }
    }
}

} // namespace

const TWuerfelGroesse* TWuerfelErgebnisZeichner::Groesse(int n) const
{
    // Keeps the dice from growing while their number falls. The result points into this object, so
    // a caller must copy it before GemerkteGroesse is overwritten. After a pie the remembered
    // count is negative and this branch is not taken.
    if (GroesseBeibehalten && GemerkteAnzahl >= n)
        return &GemerkteGroesse;
    // The first entry with enough room wins, so the order of Stufen decides which size is
    // preferred.
    const auto* stufe =
        std::find_if(Stufen.begin(), Stufen.end(), [&](const TWuerfelGroesse& s) { return Kapazitaet(s) >= n; });
    return stufe == Stufen.end() ? nullptr : stufe;
}

void TWuerfelErgebnisZeichner::ZeichneFeld(const TWuerfler& Wuerfler, TBildArt Art, double Faktor,
                                           bool Zeilenweise)
{
    const int n = static_cast<int>(Wuerfler.Wuerfel.size());
    // The field keeps its contents between calls, and the dice cover only part of it, so the old
    // picture has to go first.
    Leeren();
    const TWuerfelGroesse* stufe = Groesse(n);
    if (!stufe) {
        ZeichneTorte(Wuerfler, Art, Faktor);
        GemerkteAnzahl = -2; // a later, smaller set chooses its size afresh
        return;
    }
    const TWuerfelGroesse g = *stufe;
    // -1 means there is no prepared picture, either because the size does not ask for one or
    // because none has that edge length; the dice are then drawn as squares or pixels.
    const int bild = g.Bild == 1 ? BildIndex(g.Groesse) : -1;
    TFeldsatz f{Wuerfler.Wuerfel,
                Raster(n, g.Abstand),
                g.Groesse,
                g.Abstand,
                AussehenTabelle(Art),
                bild >= 0 ? &Bilder[static_cast<std::size_t>(bild)] : nullptr,
                {},
                {}};
    for (int v = 1; v <= 3; ++v) {
        f.Fuell[v] = Wuerfelfarbe[v - 1].Rgb32();
        // Any other value makes the outline the same colour as the fill, so no edge is visible.
        f.Umriss[v] = g.Umriss == 2   ? plat::clBlack.Rgb32()
                      : g.Umriss == 3 ? Mischfarbe[v - 1].Rgb32()
                                      : f.Fuell[v];
    }
    if (Zeilenweise)
        SetzeZeilenweise(Feld, hoehe_, f);
    else
        SetzeMitLeinwand(Feld.Canvas(), f);

    // Once every die is gone the field stays empty, also when the pixel size is kept.
    if (g.Groesse == 1 && n > 0)
        Beschriftung("Jeder Bildschirmpunkt repräsentiert einen Würfel", plat::clWhite, plat::clBlack);
    // The count is remembered along with the size: after 1000 and then 800 dice, a set of 900
    // exceeds the remembered 800 and picks its size anew.
    GemerkteGroesse = g;
    GemerkteAnzahl = n;
}

void TWuerfelErgebnisZeichner::Beschriftung(const char* Text, plat::Color Zuerst, plat::Color Danach)
{
    plat::Canvas& c = Feld.Canvas();
    c.brush.style = plat::BrushStyle::Clear;
    c.font = plat::Font{};
    c.font.pixelSize = plat::PointsToPixels(14);
    c.font.bold = true;
    // The second copy lies one pixel further left and up, so the first remains visible as a
    // shadow; the + 1 makes room for that shift.
    const int x = (breite_ - c.TextWidth(Text)) / 2 + 1;
    const int y = hoehe_ - c.TextHeight(Text) - Rand - 4;
    c.font.color = Zuerst;
    c.TextOut(x, y, Text);
    c.font.color = Danach;
    c.TextOut(x - 1, y - 1, Text);
}

void TWuerfelErgebnisZeichner::ZeichneTorte(const TWuerfler& Wuerfler, TBildArt Art, double Faktor)
{
    const int n = static_cast<int>(Wuerfler.Wuerfel.size());
    const double hoehe = hoehe_ - 2 * Rand;
    // Faktor scales the disc about a fixed centre. With height 520 and margin 10, factor 1 gives r
    // = 200 and a top of 35, factor 0.5 gives r = 100 and a top of 135: both are centred at 235.
    // The strip below the disc is left for the caption.
    const int r = static_cast<int>(plat::Trunc(hoehe * 0.4 * Faktor));
    const int d = 2 * r;
    const int links = (breite_ - d) / 2;
    const int oben = static_cast<int>(plat::Trunc(hoehe * 0.05)) + Rand +
                     static_cast<int>(plat::Trunc((hoehe * 0.8 - d) / 2));

    plat::Canvas& c = Feld.Canvas();
    c.pen = plat::Pen{};
    // Before the first throw there are no groups to show, so the whole disc has the colour of
    // variant 1.
    if (!Geworfen) {
        c.brush = {Wuerfelfarbe[0], plat::BrushStyle::Solid};
        c.Ellipse(links, oben, links + d, oben + d);
    } else {
        const int zerfallen = Wuerfler.AnzahlZerfallen();
        const int treffer = Wuerfler.AnzahlTreffer();
        const int uebrig = n - zerfallen - treffer;
        const Extended zweiPi = 2 * std::numbers::pi_v<Extended>;
        // Decayed dice start at angle 0, fresh hits follow, survivors fill the rest. With 250
        // decayed and 250 hits out of 1000, theta1 is a quarter turn and theta2 a half turn.
        const Extended theta1 = zerfallen * zweiPi / n;
        const Extended theta2 = theta1 + treffer * zweiPi / n;
        // Angles run counter-clockwise from the right-hand end of the horizontal diameter.
        auto punkt = [&](Extended t) {
            return plat::Point{links + d - static_cast<int>(plat::Round((1 - std::cos(t)) * r)),
                               oben + r - static_cast<int>(plat::Round(r * std::sin(t)))};
        };
        // A pie whose two rays meet in the same pixel is the whole disc. That is right
        // for a group holding most of the dice, but a group that is empty or thinner
        // than a pixel must not flood the disc.
        auto segment = [&](Extended von, Extended bis, int anzahl, plat::Color farbe) {
            if (anzahl <= 0)
                return;
            const plat::Point a = punkt(von), b = punkt(bis);
            if (a == b && 2 * static_cast<long long>(anzahl) < n)
                return;
            c.brush = {farbe, plat::BrushStyle::Solid};
            c.Pie(links, oben, links + d, oben + d, a.x, a.y, b.x, b.y);
        };
        // The end angle 0 stands for the full turn, which is the same point on the rim.
        segment(theta2, 0, uebrig, Wuerfelfarbe[0]);
        // Without this segment the background shows through, and since theta2 still counts the
        // hits, the gap has exactly their share.
        if (Art != TBildArt::OhneTreffer)
            segment(theta1, theta2, treffer, Wuerfelfarbe[Art == TBildArt::TrefferRot ? 1 : 0]);
        segment(0, theta1, zerfallen, Wuerfelfarbe[2]);
    }
    Beschriftung("Zu viele Würfel: Keine Darstellung einzelner Würfel möglich", plat::clBlack, plat::clWhite);
}
