// The scene renderer: view state and navigation rules, the scale label, key pixels of
// the zoom levels, the exactly clipped line, and the fast path drawing against the
// plain loop over every step (byte-identical bitmaps).
#include "foilscatter/Ausgabe.h"
#include "foilscatter/AusgabeReferenz.h"
#include "foilscatter/Bahnzeichnung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const TElement& Gold = Elementtabelle[0];
const TElement& Aluminium = Elementtabelle[3];
constexpr plat::Color Hintergrund{221, 221, 153};

plat::Color Farbe(const plat::Bitmap& b, long long x, long long y)
{
    return plat::Color::FromRgb32(b.ScanLine(static_cast<int>(y))[x]);
}

bool Gleich(const plat::Bitmap& a, const plat::Bitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ScanLine(y)[x] != b.ScanLine(y)[x])
                return false;
    return true;
}

int Anzahl(const plat::Bitmap& b, plat::Color c)
{
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            n += plat::Color::FromRgb32(b.ScanLine(y)[x]) == c;
    return n;
}

// The main window's scene: a 672 x 672 picture of a lattice.
struct Szene {
    explicit Szene(const TElement& Element = Gold, int B = 20, int H = 40, int Winkel = 11)
        : Gitter(ErzeugeGitter(Element, B, H, Winkel)), Bild(672, 672),
          Ausgabe(StandardAusgabe(*Gitter, Element), *Gitter, nullptr, Bild)
    {
    }
    void Zoome(int Schritte)
    {
        for (int i = 0; i < Schritte; ++i)
            Ausgabe.Hineinzoomen();
    }
    std::unique_ptr<TAtomgitter> Gitter;
    plat::Bitmap Bild;
    TAusgabe Ausgabe;
};

} // namespace

// ---- view state and navigation --------------------------------------------------------------

TEST(Ausgabe, StartsWithTheWholeApparatus)
{
    Szene s;
    const TAusgabe& a = s.Ausgabe;
    EXPECT_NEAR(a.Massstab(), 0.26 / 672, 1e-15);
    EXPECT_EQ(a.Massstab(), a.MassstabMax());
    EXPECT_NEAR(a.Ursprung().x, -0.13, 1e-18);
    EXPECT_NEAR(a.Ursprung().y, -0.13, 1e-18);
    // The limits of the zoom-level table (gold: nucleus 8.15e-15 m, 20 x 40 lattice).
    EXPECT_NEAR(a.MassstabMin() / 2.424e-16, 1.0, 1e-3);
    EXPECT_NEAR(a.GrenzeApparatur(), 0.02 / 672, 1e-12);
    EXPECT_NEAR(a.GrenzeAtome(), 7e-11, 1e-20);
    EXPECT_NEAR(a.GrenzeGitter() / 1.704e-11, 1.0, 1e-3);
    // The origin sits in the middle of the picture.
    EXPECT_EQ(a.PunktZuPixel(Punkt(0, 0)), (TPixel{336, 336}));
    EXPECT_EQ(a.PunktZuPixel(Punkt(0.1L, -0.05L)), (TPixel{594, 207})); // 594.46, 206.77
    EXPECT_EQ(a.PunktZuPixel(a.PixelZuPunkt(10, 620)), (TPixel{10, 620}));
}

TEST(Ausgabe, About126StepsFromTheApparatusToOneNucleus)
{
    Szene s;
    s.Zoome(125);
    EXPECT_GT(s.Ausgabe.Massstab(), s.Ausgabe.MassstabMin());
    s.Zoome(1);
    EXPECT_EQ(s.Ausgabe.Massstab(), s.Ausgabe.MassstabMin()); // the last step is a partial one
    // The view at the deepest zoom: 20 nuclear radii across.
    EXPECT_NEAR(s.Ausgabe.SichtBreite() / (20 * s.Gitter->Kernradius()), 1.0, 1e-15);
}

TEST(Ausgabe, ZoomRequestsBeyondTheLimitsChangeNothing)
{
    Szene s;
    s.Ausgabe.Herauszoomen();
    s.Ausgabe.HerauszoomenAn(10, 10);
    EXPECT_EQ(s.Ausgabe.Massstab(), s.Ausgabe.MassstabMax());
    EXPECT_EQ(s.Ausgabe.Ursprung().x, -0.13L);
    EXPECT_EQ(s.Ausgabe.Ursprung().y, -0.13L);

    s.Zoome(130);
    s.Ausgabe.NachRechts();
    s.Ausgabe.NachUnten();
    const TPunkt U = s.Ausgabe.Ursprung();
    s.Ausgabe.Hineinzoomen();
    s.Ausgabe.HineinzoomenAn(600, 50);
    EXPECT_EQ(s.Ausgabe.Massstab(), s.Ausgabe.MassstabMin());
    EXPECT_EQ(s.Ausgabe.Ursprung().x, U.x);
    EXPECT_EQ(s.Ausgabe.Ursprung().y, U.y);
}

TEST(Ausgabe, ZoomingInFromTheApparatusDivesIntoTheFoilCentre)
{
    // Whatever pixel is clicked, the window stays centred on the foil while it is
    // wider and taller than the lattice region.
    for (const TPixel p : {TPixel{0, 0}, TPixel{671, 671}, TPixel{100, 500}, TPixel{336, 20}}) {
        Szene s;
        for (int i = 0; i < 70; ++i) {
            s.Ausgabe.HineinzoomenAn(p.x, p.y);
            SCOPED_TRACE(i);
            EXPECT_EQ(s.Ausgabe.Ursprung().x, -s.Ausgabe.SichtBreite() / 2);
            EXPECT_EQ(s.Ausgabe.Ursprung().y, -s.Ausgabe.SichtHoehe() / 2);
        }
    }
}

TEST(Ausgabe, ClickedPointMovesToTheCentreInsideTheLattice)
{
    Szene s;
    s.Zoome(90); // the window is smaller than the lattice region both ways
    const TPunkt Z = s.Ausgabe.PixelZuPunkt(400, 300);
    s.Ausgabe.HineinzoomenAn(400, 300);
    const TRechteck V = s.Ausgabe.Sichtbereich();
    EXPECT_NEAR((V.P1.x + V.P2.x) / 2, Z.x, 1e-25);
    EXPECT_NEAR((V.P1.y + V.P2.y) / 2, Z.y, 1e-25);
}

TEST(Ausgabe, PanningStaysInsideTheLatticeRegion)
{
    Szene s;
    const TRechteck G = s.Gitter->Gitterbereich();
    // Fully zoomed out nothing pans.
    s.Ausgabe.VerschiebeSicht(0.01L, 0.01L);
    s.Ausgabe.NachLinks();
    s.Ausgabe.NachOben();
    EXPECT_EQ(s.Ausgabe.Ursprung().x, -0.13L);
    EXPECT_EQ(s.Ausgabe.Ursprung().y, -0.13L);

    // Step 78: taller lattice than window, wider window than lattice: only y pans.
    s.Zoome(78);
    ASSERT_LE(s.Ausgabe.Massstab(), s.Ausgabe.GrenzeGitter());
    ASSERT_GT(s.Ausgabe.SichtBreite(), Breite(G));
    const TPunkt U = s.Ausgabe.Ursprung();
    s.Ausgabe.NachRechts();
    EXPECT_EQ(s.Ausgabe.Ursprung().x, U.x);
    s.Ausgabe.NachUnten();
    EXPECT_EQ(s.Ausgabe.Ursprung().y, U.y + 0.2L * s.Ausgabe.SichtHoehe());
    // A pan across the edge stops exactly at the edge.
    s.Ausgabe.VerschiebeSicht(0, 1.0L);
    EXPECT_EQ(s.Ausgabe.Ursprung().y, G.P2.y - s.Ausgabe.SichtHoehe());
    s.Ausgabe.VerschiebeSicht(0, -1.0L);
    EXPECT_EQ(s.Ausgabe.Ursprung().y, G.P1.y);

    // Step 80: both ways.
    s.Zoome(2);
    s.Ausgabe.VerschiebeSicht(-1.0L, 0);
    EXPECT_EQ(s.Ausgabe.Ursprung().x, G.P1.x);
    const Extended x = s.Ausgabe.Ursprung().x;
    s.Ausgabe.NachRechts();
    EXPECT_EQ(s.Ausgabe.Ursprung().x, x + 0.2L * s.Ausgabe.SichtBreite());
    s.Ausgabe.VerschiebeSicht(1.0L, 0);
    EXPECT_EQ(s.Ausgabe.Ursprung().x, G.P2.x - s.Ausgabe.SichtBreite());
    // A pan against an edge the window already touches does nothing.
    s.Ausgabe.NachRechts();
    EXPECT_EQ(s.Ausgabe.Ursprung().x, G.P2.x - s.Ausgabe.SichtBreite());
}

TEST(Ausgabe, ZoomingOutAboveTheLatticeHeightReturnsToTheOrigin)
{
    // A wide, low lattice: the window pans sideways while it is still taller than
    // the lattice.
    Szene s(Gold, 200, 10, 0);
    while (s.Ausgabe.Massstab() * 0.8L > s.Ausgabe.GrenzeGitter())
        s.Ausgabe.Hineinzoomen();
    ASSERT_GT(s.Ausgabe.Massstab(), s.Ausgabe.GrenzeGitter());
    s.Ausgabe.NachRechts();
    s.Ausgabe.NachRechts();
    ASSERT_GT(s.Ausgabe.Ursprung().x, -s.Ausgabe.SichtBreite() / 2);
    s.Ausgabe.Herauszoomen();
    EXPECT_EQ(s.Ausgabe.Ursprung().x, -s.Ausgabe.SichtBreite() / 2);

    // Below the lattice height the window keeps its centre when zooming out.
    s.Zoome(3);
    ASSERT_LE(s.Ausgabe.Massstab(), s.Ausgabe.GrenzeGitter());
    s.Ausgabe.NachRechts();
    const TRechteck V = s.Ausgabe.Sichtbereich();
    s.Ausgabe.Herauszoomen();
    const TRechteck N = s.Ausgabe.Sichtbereich();
    EXPECT_NEAR((N.P1.x + N.P2.x) / 2, (V.P1.x + V.P2.x) / 2, 1e-24);
}

TEST(Ausgabe, ScaleLabel)
{
    struct Fall {
        long double Meter;
        const char* Text;
    };
    for (const Fall& f :
         {Fall{0.26L / 672 * 100, "3,9*10^-02 m"}, Fall{2.4243e-14L, "2,4*10^-14 m"},
          Fall{1.5L, "1,5*10^00 m"}, Fall{250.0L, "2,5*10^02 m"}, Fall{9.96e-7L, "1,0*10^-06 m"}})
        EXPECT_EQ(Massstabtext(f.Meter), f.Text);
}

// ---- key pixels per zoom level --------------------------------------------------------------

TEST(Ausgabe, WholeApparatus)
{
    Szene s;
    s.Ausgabe.Zeichne(false, true);
    const plat::Bitmap& b = s.Bild;
    EXPECT_EQ(Farbe(b, 0, 0), plat::clBlack); // frame
    EXPECT_EQ(Farbe(b, 5, 5), Hintergrund);
    EXPECT_EQ(Farbe(b, 525, 147), (plat::Color{51, 51, 51})); // ring at 45 degrees
    EXPECT_EQ(Farbe(b, 450, 336), Hintergrund); // inside the screen
    EXPECT_EQ(Farbe(b, 185, 348), (plat::Color{166, 202, 240})); // source housing
    EXPECT_EQ(Farbe(b, 220, 336), Hintergrund); // its slot
    // The foil is a two-pixel black bar at x 335 and 336 from y 323 to 348.
    EXPECT_EQ(Farbe(b, 335, 330), plat::clBlack);
    EXPECT_EQ(Farbe(b, 336, 330), plat::clBlack);
    EXPECT_EQ(Farbe(b, 337, 330), Hintergrund);
    EXPECT_EQ(Farbe(b, 334, 330), Hintergrund);
    // The scale bar's frame is white, its bar black at y0 + 7 = 644 from x0 = 557.
    EXPECT_EQ(Farbe(b, 600, 644), plat::clBlack);
    EXPECT_EQ(Farbe(b, 600, 640), plat::clWhite);
    s.Ausgabe.Zeichne(false, false);
    EXPECT_EQ(Farbe(b, 600, 644), Hintergrund);
}

TEST(Ausgabe, ZoomLevels)
{
    // At each level the pixel of the lattice atom nearest the origin, after centring on
    // it, and a pixel beside it.
    struct Fall {
        int Schritt;
        plat::Color Mitte;
        int Abstand;
        plat::Color Daneben;
    };
    const plat::Color Folie{248, 218, 0}, Atom{172, 172, 172}, Kern{255, 51, 51};
    const std::vector<Fall> faelle{
        {12, Hintergrund, 40, Hintergrund}, // no apparatus; the foil bar is 2 px wide
        {56, Folie, 1, Folie}, // the filled foil, no atoms yet
        {70, Atom, 0, Atom}, // solid discs of radius 2
        {76, Atom, 5, Atom}, // radius 8 with a dotted outline
        {85, plat::clBlack, 1, Atom}, // the nucleus a single black pixel
        {100, plat::clBlack, 3, Atom}, // a small black disc
        {114, Kern, 4, Atom}, // a disc of radius 2 in the nucleus colour
        {126, plat::clBlack, 26, Kern}, // radius 34 with its "+" across the centre
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Schritt);
        Szene s;
        s.Zoome(f.Schritt);
        TPunkt A = s.Gitter->Gitteratome()[0];
        for (const TPunkt& P : s.Gitter->Gitteratome())
            if (Betrag(Differenzvektor(P, Punkt(0, 0))) < Betrag(Differenzvektor(A, Punkt(0, 0))))
                A = P;
        if (f.Schritt >= 76)
            s.Ausgabe.Zentriere(A);
        s.Ausgabe.Zeichne(false, false);
        const TPixel p = s.Ausgabe.PunktZuPixel(f.Schritt >= 76 ? A : Punkt(0, 0));
        if (f.Schritt == 12) {
            EXPECT_EQ(Farbe(s.Bild, p.x, p.y), plat::clBlack);
            EXPECT_EQ(Farbe(s.Bild, p.x + 1, p.y), Hintergrund);
            EXPECT_EQ(Farbe(s.Bild, p.x - 40, p.y - 40), Hintergrund);
            continue;
        }
        if (f.Schritt < 76) {
            // the atom nearest the origin need not lie at the centre: find its pixel
            const TPixel q = s.Ausgabe.PunktZuPixel(A);
            if (f.Schritt == 56) {
                EXPECT_EQ(Farbe(s.Bild, q.x, q.y), f.Mitte);
                continue;
            }
            EXPECT_EQ(Farbe(s.Bild, q.x, q.y), f.Mitte);
            // neighbours lie 4.4 px apart: between the discs the foil shows
            EXPECT_GT(Anzahl(s.Bild, Folie), 5000);
            continue;
        }
        if (f.Schritt == 126) {
            // The "+" (smoothed text) darkens the middle of the nucleus.
            int dunkel = 0;
            for (long long x = p.x - 3; x <= p.x + 3; ++x)
                for (long long y = p.y - 3; y <= p.y + 3; ++y) {
                    const plat::Color c = Farbe(s.Bild, x, y);
                    dunkel += c.r + c.g + c.b < 200;
                }
            EXPECT_GE(dunkel, 3);
        } else {
            EXPECT_EQ(Farbe(s.Bild, p.x, p.y), f.Mitte) << p.x << "," << p.y;
        }
        EXPECT_EQ(Farbe(s.Bild, p.x + f.Abstand, p.y + 1), f.Daneben);
    }
}

TEST(Ausgabe, AtomAndNucleusThresholds)
{
    // A radius of exactly 7 pixels is a solid disc, 8 gets the dotted grey outline.
    for (int r : {7, 8}) {
        Szene s;
        while (plat::Round(s.Gitter->Atomradius() / s.Ausgabe.Massstab()) < r)
            s.Ausgabe.Hineinzoomen();
        ASSERT_EQ(plat::Round(s.Gitter->Atomradius() / s.Ausgabe.Massstab()), r);
        const TPunkt A = s.Gitter->Gitteratome()[s.Gitter->Gitteratome().size() / 2];
        s.Ausgabe.Zentriere(A);
        s.Ausgabe.Zeichne(false, false);
        const TPixel p = s.Ausgabe.PunktZuPixel(A);
        int grau = 0;
        for (long long x = p.x - r - 1; x <= p.x + r + 1; ++x)
            for (long long y = p.y - r - 1; y <= p.y + r + 1; ++y)
                grau += Farbe(s.Bild, x, y) == plat::Color{128, 128, 128};
        if (r == 7)
            EXPECT_EQ(grau, 0);
        else
            EXPECT_GT(grau, 8);
    }
}

// ---- the clipped line -----------------------------------------------------------------------

TEST(Ausgabe, ClippedLineEqualsTheWalkedLine)
{
    std::mt19937_64 zufall(20261215);
    auto Zahl = [&](long long von, long long bis) {
        return von + static_cast<long long>(zufall() % static_cast<std::uint64_t>(bis - von + 1));
    };
    std::vector<std::pair<TPixel, TPixel>> faelle{{{0, 0}, {0, 0}},
                                                  {{-5, 3}, {50, 3}},
                                                  {{10, -4}, {10, 40}},
                                                  {{-20, -20}, {60, 60}},
                                                  {{45, -3}, {-8, 30}},
                                                  {{3, 3}, {4, 5}},
                                                  {{-3000000, 7}, {5000000, 12}},
                                                  {{7, -4000000}, {20, 3000000}},
                                                  {{-1000, -1000}, {-10, -10}}};
    for (int i = 0; i < 4000; ++i) {
        // Small lines inside and around the bitmap, longer ones, and flat ones that cross
        // it in long runs per row.
        const long long g = i < 2000 ? 80 : 5000;
        if (i >= 3000) {
            faelle.push_back({{Zahl(-g, -g / 2), Zahl(-40, 70)}, {Zahl(g / 2, g), Zahl(-40, 70)}});
            continue;
        }
        faelle.push_back({{Zahl(-g, g), Zahl(-g, g)}, {Zahl(-g, g), Zahl(-g, g)}});
    }
    for (const auto& [a, b] : faelle) {
        plat::Bitmap schnell(41, 29), schritte(41, 29);
        ZeichneLinie(schnell, a, b, plat::clBlack);
        ZeichneLinieEinfach(schritte, a, b, plat::clBlack);
        ASSERT_TRUE(Gleich(schnell, schritte)) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
    }
}

TEST(Ausgabe, ClippedLineIn64BitsEqualsThe128BitOne)
{
    // Lines from a pixel of the bitmap to ends up to 2^44 away, and horizontal and
    // vertical ones up to 2^60 long, clip in 64-bit numbers: the same pixels as with
    // 128 bits.
    std::mt19937_64 zufall(1215);
    auto Zahl = [&](long long grenze) {
        return static_cast<long long>(zufall() % static_cast<std::uint64_t>(2 * grenze + 1)) - grenze;
    };
    const long long Weit = (1LL << 44) - 1, SehrWeit = (1LL << 60) - 1;
    for (int i = 0; i < 3000; ++i) {
        const TPixel innen{Zahl(2047) + 2048, Zahl(1) + 1};
        TPixel a = innen, b{Zahl(Weit), Zahl(Weit)};
        if (i % 5 == 1)
            b = {Weit * (i % 2 ? 1 : -1), Zahl(Weit)}; // at the limit
        if (i % 5 == 2) { // horizontal
            a = {Zahl(SehrWeit), innen.y};
            b = {Zahl(SehrWeit), innen.y};
        }
        if (i % 5 == 3) { // vertical
            a = {innen.x, Zahl(SehrWeit)};
            b = {innen.x, Zahl(SehrWeit)};
        }
        // Wide, so that the products come close to the limit.
        plat::Bitmap schmal(4096, 3), breit(4096, 3);
        ZeichneLinie(schmal, a, b, plat::clBlack);
        ZeichneLinieBreit(breit, a, b, plat::clBlack);
        ASSERT_TRUE(Gleich(schmal, breit)) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
        if (i % 5 != 2 && i % 5 != 3) {
            ASSERT_EQ(Farbe(schmal, static_cast<int>(a.x), static_cast<int>(a.y)), plat::clBlack);
        }
    }
}

TEST(Ausgabe, ClippedLineAcrossTwoBillionPixels)
{
    // From (-M, 0) to (M, 1): the line steps down half way, at x = 0, so the whole
    // bitmap row 1 is drawn and row 0 is not; M on either side of 2^29, where the
    // clipping changes to wider arithmetic, and 2e9.
    for (const long long M : {(1LL << 29) - 1, 1LL << 29, (1LL << 29) + 1, 2000000000LL}) {
        SCOPED_TRACE(M);
        plat::Bitmap b(50, 4);
        ZeichneLinie(b, {-M, 0}, {M, 1}, plat::clBlack);
        EXPECT_EQ(Anzahl(b, plat::clBlack), 50);
        for (int x = 0; x < 50; ++x)
            EXPECT_EQ(Farbe(b, x, 1), plat::clBlack);
        // The same line steep: column 1 drawn from y = 0 down.
        plat::Bitmap s(4, 50);
        ZeichneLinie(s, {0, -M}, {1, M}, plat::clBlack);
        EXPECT_EQ(Anzahl(s, plat::clBlack), 50);
        EXPECT_EQ(Farbe(s, 1, 0), plat::clBlack);
        EXPECT_EQ(Farbe(s, 1, 49), plat::clBlack);
    }
    // Backwards from (2e9 + 5, 3) to (-2e9 + 5, 2): the step comes at x = 5.
    plat::Bitmap c(50, 4);
    ZeichneLinie(c, {2000000005LL, 3}, {-1999999995LL, 2}, plat::clBlack);
    for (int x = 0; x < 50; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Farbe(c, x, 2), x <= 5 ? plat::clBlack : plat::clWhite);
        EXPECT_EQ(Farbe(c, x, 3), x > 5 ? plat::clBlack : plat::clWhite);
    }
    // Steep and far: (3, -3e9) to (4, 3e9) crosses the bitmap in column 3 up to y = 0,
    // then in column 4.
    plat::Bitmap d(8, 6);
    ZeichneLinie(d, {3, -3000000000LL}, {4, 3000000000LL}, plat::clBlack);
    EXPECT_EQ(Anzahl(d, plat::clBlack), 6);
    EXPECT_EQ(Farbe(d, 4, 0), plat::clBlack); // offset 1 from n = 3e9, that is y = 0
    EXPECT_EQ(Farbe(d, 4, 5), plat::clBlack);
}

// ---- fast path drawing against the plain loop -----------------------------------------------

namespace {

struct Strahlszene : Szene {
    Strahlszene(const TElement& Element, int B, int H, int Anzahl, int MeV, bool Zufaellig)
        : Szene(Element, B, H, 11)
    {
        TScharOptionen o;
        o.Saat = 4711;
        Schar = ErzeugeStandardschar(*Gitter, Anzahl, MeV, Zufaellig, o);
        Ausgabe.SetzeSchar(Schar.get());
    }
    // A point on the path of the most deflected particle, half way along it.
    TPunkt Streupunkt() const
    {
        int best = 0;
        for (int k = 0; k < Schar->Anzahl(); ++k)
            if (Schar->Teilchen(k).Ablenkwinkel() > Schar->Teilchen(best).Ablenkwinkel())
                best = k;
        const TBahn& b = Schar->Teilchen(best).Bahn();
        return b[b.size() / 2].Start;
    }
    std::unique_ptr<TAlphateilchenSchar> Schar;
};

// The program's step lengths for a beam of energy E (MeV) on the lattice.
TSchrittweiten Schrittweiten(const TAtomgitter& Gitter, Extended E)
{
    const Extended rho = Minimalabstand(Gitter.Ordnungszahl(), E);
    return TSchrittweiten{StandardRadiusfaktor, StandardSchrittAussen * rho, StandardSchrittInnen * rho};
}

void Vergleiche(Szene& s, bool MitBahnen, const std::string& Fall)
{
    SCOPED_TRACE(Fall);
    s.Ausgabe.Zeichne(MitBahnen, true);
    const plat::Bitmap schnell = s.Bild;
    ZeichneEinfach(s.Ausgabe, MitBahnen, true);
    EXPECT_TRUE(Gleich(schnell, s.Bild));
}

} // namespace

TEST(Ausgabe, FastPathsGiveTheSameBitmapAtEveryZoomLevel)
{
    const int Schritte[] = {0, 12, 53, 56, 70, 76, 79, 85, 100, 114, 120, 126};
    struct Strahl {
        const char* Name;
        const TElement* Element;
        int B, H, Anzahl, MeV;
        bool Zufaellig;
    };
    for (const Strahl& st : {Strahl{"gold-equidistant", &Gold, 20, 40, 400, 4, false},
                             Strahl{"gold-random-1MeV", &Gold, 20, 40, 300, 1, true},
                             Strahl{"aluminium-10x1000", &Aluminium, 10, 1000, 400, 4, true}}) {
        Strahlszene s(*st.Element, st.B, st.H, st.Anzahl, st.MeV, st.Zufaellig);
        int gezeichnet = 0;
        int bisher = 0;
        for (int schritt : Schritte) {
            s.Zoome(schritt - bisher);
            bisher = schritt;
            const std::string name = std::string(st.Name) + " step " + std::to_string(schritt);
            Vergleiche(s, true, name);
            Vergleiche(s, false, name + " without paths");
            // The same step on a scattered path, and panned off it.
            const TRechteck V = s.Ausgabe.Sichtbereich();
            s.Ausgabe.Zentriere(s.Streupunkt());
            s.Ausgabe.Zeichne(true, false);
            const int mit = Anzahl(s.Bild, plat::clBlack);
            s.Ausgabe.Zeichne(false, false);
            gezeichnet += mit > Anzahl(s.Bild, plat::clBlack);
            Vergleiche(s, true, name + " on a scattered path");
            s.Ausgabe.NachLinks();
            s.Ausgabe.NachOben();
            Vergleiche(s, true, name + " panned");
            s.Ausgabe.VerschiebeSicht(1.0L, 1.0L);
            Vergleiche(s, true, name + " bottom right");
            s.Ausgabe.Zentriere(Punkt((V.P1.x + V.P2.x) / 2, (V.P1.y + V.P2.y) / 2));
        }
        // The comparisons mean something: paths show at most levels.
        EXPECT_GE(gezeichnet, 10) << st.Name;
    }
}

// The table of recent segments skips only a segment noted just before: thousands of
// different ones, some differing only in one coordinate, by a sign, beyond 32 bits or
// in which end comes first, are each new when they come first.
TEST(Ausgabe, RecentSegmentsSkipOnlyTheSameSegment)
{
    const long long G = 1LL << 32;
    std::vector<TPixel> anfaenge = {{5, 7}, {7, 5}, {6, 7}, {1, 0}, {0, 65536}, {2, -1}, {9, -1}, {5 + G, 7}};
    std::vector<TPixel> enden = {{-300, 1400}, {1400, -300}, {-300, 1401}, {300, 1400},      {1, 0},
                                 {0, 65536},   {2, -1},      {9, -1},      {-300 + G, 1400}, {5, 7 - G}};
    for (int x = -30; x < 30; ++x)
        for (int y = -30; y < 30; ++y)
            enden.push_back({x, y});
    auto fern = [](long long v) { return v < -(1LL << 31) || v >= (1LL << 31); };
    TZuletzt z;
    z.Leere();
    int gefragt = 0;
    for (const TPixel& a : anfaenge)
        for (const TPixel& b : enden) {
            if (a == b)
                continue;
            const TSegment s{a, b};
            ASSERT_TRUE(z.Neu(s)) << a.x << "," << a.y << " " << b.x << "," << b.y;
            // Noted now, unless it lies beyond 32 bits.
            const bool weit = fern(a.x) || fern(a.y) || fern(b.x) || fern(b.y);
            ASSERT_EQ(z.Neu(s), weit) << a.x << "," << a.y << " " << b.x << "," << b.y;
            ++gefragt;
        }
    EXPECT_GT(gefragt, 20000);
    // After emptying, nothing counts as drawn.
    const TSegment s{anfaenge[0], enden[0]};
    ASSERT_FALSE(z.Neu(s) && z.Neu(s));
    z.Leere();
    EXPECT_TRUE(z.Neu(s));
}

TEST(Ausgabe, FastPathsGiveTheSameBitmapAtSubpixelOffsets)
{
    // Point estimates are trusted only clear of a pixel border by more than their
    // error; many views shifted by fractions of a pixel put step ends close to borders.
    Strahlszene s(Gold, 20, 40, 400, 1, true);
    int bisher = 0;
    for (int schritt : {70, 76, 79, 85}) {
        s.Zoome(schritt - bisher);
        bisher = schritt;
        for (int k = 1; k <= 12; ++k) {
            s.Ausgabe.VerschiebeSicht(0.37L * k * s.Ausgabe.Massstab(), 0.61L * k * s.Ausgabe.Massstab());
            Vergleiche(s, true, "step " + std::to_string(schritt) + " shift " + std::to_string(k));
        }
    }
}

TEST(Ausgabe, FastPathsDrawRunsReachingAHairAcrossAPixelBorder)
{
    // A run of short steps whose box lies on one pixel draws nothing and is skipped.
    // Here the view puts the farthest point of a run (in each of the four directions)
    // a hair beyond a pixel border, its start or end being the run's other extreme and
    // the run lying in the middle of one pixel across: the run then holds a change of
    // pixel, which the fast drawing draws as the plain loop does. (A lattice wider
    // than the view, which can then move by fractions of a pixel.)
    Strahlszene s(Gold, 100, 100, 400, 1, true);
    struct Lauf {
        std::vector<TPunkt> Punkte; // its start, then every step's end
    };
    std::vector<Lauf> laeufe;
    for (int k = 0; k < s.Schar->Anzahl(); ++k) {
        Lauf l;
        s.Schar->Teilchen(k).Bahn().FuerJedenSchritt([&](const TBahnschritt& S) {
            const TPunkt E = Endpunkt(S);
            const Extended dx = E.x - S.Start.x, dy = E.y - S.Start.y;
            if (dx * dx + dy * dy < 1e-22L) { // shorter than 1e-11 m: part of a run
                if (l.Punkte.empty())
                    l.Punkte.push_back(S.Start);
                l.Punkte.push_back(E);
            } else if (!l.Punkte.empty()) {
                laeufe.push_back(std::move(l));
                l = Lauf{};
            }
        });
    }
    struct Richtung {
        const char* Name;
        bool x; // along x, else along y
        int Vorzeichen; // towards the larger coordinates, or the smaller
    };
    const Richtung Richtungen[] = {{"+x", true, 1}, {"-x", true, -1}, {"+y", false, 1}, {"-y", false, -1}};
    s.Zoome(72);
    const Extended m = s.Ausgabe.Massstab();
    auto Koordinate = [](TPunkt P, bool x) { return x ? P.x : P.y; };
    int Faelle = 0;
    for (const Richtung& r : Richtungen) {
        int proRichtung = 0;
        for (const Lauf& l : laeufe) {
            if (proRichtung == 8)
                break;
            // Q: the farthest point towards r; the start or the end must be the nearest.
            auto weiter = [&](TPunkt A, TPunkt B) {
                return r.Vorzeichen * (Koordinate(A, r.x) - Koordinate(B, r.x)) > 0;
            };
            TPunkt Q = l.Punkte[0], N = l.Punkte[0];
            Extended quer0 = Koordinate(N, !r.x), quer1 = quer0;
            for (const TPunkt& P : l.Punkte) {
                if (weiter(P, Q))
                    Q = P;
                if (weiter(N, P))
                    N = P;
                quer0 = std::min(quer0, Koordinate(P, !r.x));
                quer1 = std::max(quer1, Koordinate(P, !r.x));
            }
            const TPunkt S = l.Punkte.front(), E = l.Punkte.back();
            const Extended laenge = std::fabs(Koordinate(Q, r.x) - Koordinate(N, r.x)) / m;
            if (!(Koordinate(N, r.x) == Koordinate(S, r.x) || Koordinate(N, r.x) == Koordinate(E, r.x)) ||
                laenge < 0.1L || laenge > 0.4L || (quer1 - quer0) / m > 0.4L)
                continue;
            bool genommen = false;
            for (Extended haar : {1e-3L, 1e-6L}) {
                s.Ausgabe.Zentriere(S);
                const TPunkt U = s.Ausgabe.PixelZuPunkt(0, 0);
                // Along r: Q lies haar beyond the border of N's pixel.
                const Extended q = (Koordinate(Q, r.x) - Koordinate(U, r.x)) / m;
                const Extended ziel =
                    r.Vorzeichen > 0 ? std::floor(q) + 0.5L + haar : std::ceil(q) - 0.5L - haar;
                // Across: the middle of the run on a pixel's centre.
                const Extended p = ((quer0 + quer1) / 2 - Koordinate(U, !r.x)) / m;
                const Extended d = (q - ziel) * m, e = (p - std::round(p)) * m;
                s.Ausgabe.VerschiebeSicht(r.x ? d : e, r.x ? e : d);
                const TPunkt V = s.Ausgabe.PixelZuPunkt(0, 0);
                if (std::fabs((Koordinate(Q, r.x) - Koordinate(V, r.x)) / m - ziel) > 1e-9L)
                    continue; // the view stops at the lattice's edge
                ++Faelle;
                genommen = true;
                Vergleiche(s, true,
                           std::string(r.Name) + " hair " + std::to_string(static_cast<double>(haar)) +
                               " run " + std::to_string(proRichtung));
            }
            proRichtung += genommen;
        }
    }
    EXPECT_GE(Faelle, 60);
}

TEST(Ausgabe, FastPathsDrawLongStepsPassingACornerOfTheWindowAsThePlainLoop)
{
    // A long step with both ends outside the window, beyond two different edges, is
    // visible where it cuts a corner of the window. Here the view puts a corner at a
    // fraction of a pixel to either side of a long step's middle: the step then just
    // cuts the corner or just misses it, its line still crossing the bitmap's border
    // pixels.
    Strahlszene s(Gold, 100, 100, 400, 1, true);
    s.Zoome(79);
    const Extended m = s.Ausgabe.Massstab();
    const Extended W = s.Ausgabe.SichtBreite(), H = s.Ausgabe.SichtHoehe();
    struct Ecke {
        const char* Name;
        int x, y; // the corner: 0 left or top, 1 right or bottom
    };
    const Ecke Ecken[] = {
        {"top left", 0, 0}, {"top right", 1, 0}, {"bottom left", 0, 1}, {"bottom right", 1, 1}};
    const Extended Abstaende[] = {-0.7L, -0.45L, -0.2L, -0.05L, 0.05L, 0.2L, 0.45L, 0.7L}; // pixels
    int Faelle = 0, Schritte = 0;
    for (int k = 0; k < s.Schar->Anzahl() && Schritte < 12; ++k) {
        std::vector<TBahnschritt> lange;
        s.Schar->Teilchen(k).Bahn().FuerJedenSchritt([&](const TBahnschritt& S) {
            const TPunkt E = Endpunkt(S);
            const Extended dx = (E.x - S.Start.x) / m, dy = (E.y - S.Start.y) / m;
            // Long and slanted, so that its ends lie beyond two edges.
            if (std::fabs(dx) > 6 && std::fabs(dy) > 6)
                lange.push_back(S);
        });
        if (lange.empty())
            continue;
        ++Schritte;
        const TBahnschritt& S = lange[lange.size() / 2];
        const TPunkt A = S.Start, E = Endpunkt(S);
        const TPunkt M = Punkt((A.x + E.x) / 2, (A.y + E.y) / 2);
        const Extended dx = E.x - A.x, dy = E.y - A.y, d = std::sqrt(dx * dx + dy * dy);
        for (const Ecke& e : Ecken) {
            // The step cuts the corner's quadrant diagonally: it runs from beyond one
            // edge to beyond the other.
            if ((dx * dy > 0) != (e.x != e.y))
                continue;
            for (Extended a : Abstaende) {
                // The corner at M moved by a pixels across the step.
                const TPunkt C = Punkt(M.x - dy / d * a * m, M.y + dx / d * a * m);
                s.Ausgabe.Zentriere(C);
                const TPunkt U = s.Ausgabe.PixelZuPunkt(0, 0);
                const TPunkt Ziel = Punkt(C.x - e.x * W, C.y - e.y * H);
                s.Ausgabe.VerschiebeSicht(Ziel.x - U.x, Ziel.y - U.y);
                const TPunkt V = s.Ausgabe.PixelZuPunkt(0, 0);
                if (std::fabs(V.x - Ziel.x) > 1e-9L * m || std::fabs(V.y - Ziel.y) > 1e-9L * m)
                    continue; // the view stops at the lattice's edge
                ++Faelle;
                Vergleiche(s, true,
                           std::string(e.Name) + " " + std::to_string(static_cast<double>(a)) + " px, step " +
                               std::to_string(Schritte));
            }
        }
    }
    EXPECT_GE(Faelle, 60);
}

// A beam is always computed from one start line; to place paths anywhere, a test fills
// an empty beam with particles of its own.
struct TScharTestzugang {
    static std::vector<TEinAlphateilchen>& Teilchen(TAlphateilchenSchar& Schar) { return Schar.teilchen_; }
};

namespace {

std::vector<TEinAlphateilchen>& TeilchenVon(TAlphateilchenSchar& Schar)
{
    return TScharTestzugang::Teilchen(Schar);
}

} // namespace

TEST(Ausgabe, FastPathsDrawTheLongestEntryLineOfEachRow)
{
    // In the shortened view each path enters along its row from the window's left edge.
    // Paths starting in one row at different x, leaving it upwards or downwards, the
    // longest neither first nor last: the row shows the longest entry line. Starts on
    // pixel centres have sure estimates; starts on a pixel border need the exact pixel.
    Szene s(Gold, 20, 40, 11);
    const TRechteck& G = s.Gitter->Gitterbereich();
    const Extended E = 4.0L;
    const TSchrittweiten Weiten = Schrittweiten(*s.Gitter, E);
    struct Zeile {
        long long y;
        long long x[3]; // the middle one is the longest
        Extended Versatz; // of the starts, in pixels
        Extended Richtung; // y of the direction
    };
    const Zeile Zeilen[] = {{200, {150, 400, 250}, 0.0L, -1.0L}, {450, {300, 500, 100}, 0.5L, 1.0L}};
    int bisher = 0;
    for (int schritt : {70, 85, 100, 126}) {
        s.Zoome(schritt - bisher);
        bisher = schritt;
        const std::string name = "step " + std::to_string(schritt);
        SCOPED_TRACE(name);
        const TRechteck V = s.Ausgabe.Sichtbereich();
        ASSERT_TRUE(V.P1.x > -1e-6L && V.P1.y > -1e-6L && V.P2.x < 1e-6L && V.P2.y < 1e-6L);
        TAlphateilchenSchar schar(TStrahlangaben{0, G.P1.x, G.P1.y, G.P2.y, false, E}, G, *s.Gitter, Weiten);
        auto& teilchen = TeilchenVon(schar);
        for (const Zeile& z : Zeilen)
            for (long long x : z.x) {
                TPunkt P = s.Ausgabe.PixelZuPunkt(x, z.y);
                P.x += z.Versatz * s.Ausgabe.Massstab();
                teilchen.emplace_back(P, Vektor(0.0L, z.Richtung), E, G, *s.Gitter, Weiten);
            }
        s.Ausgabe.SetzeSchar(&schar);
        Vergleiche(s, true, name);
        // The plain drawing shows the longest line: the comparison means something.
        for (const Zeile& z : Zeilen)
            EXPECT_EQ(Farbe(s.Bild, z.x[1] - 1, z.y), plat::clBlack) << z.y;
        s.Ausgabe.SetzeSchar(nullptr);
    }
}

TEST(Ausgabe, FastPathsDrawTheTurningPixelOfPathsBesideAPixelBorder)
{
    // A path aimed at a nucleus turns back in its field, along one row. With a pixel
    // border a fraction of a grid step of the run's points (TFeinpunkt) before the
    // turning point, only the two segments at the turning point draw its pixel, and
    // the points' grid values cannot tell on which side of the border it lies.
    Szene s(Gold, 100, 100, 11);
    int bisher = 0;
    for (int schritt : {76, 80}) {
        s.Zoome(schritt - bisher);
        bisher = schritt;
        const TRechteck& G = s.Gitter->Gitterbereich();
        const Extended E = 4.0L;
        const Extended rho = Minimalabstand(s.Gitter->Ordnungszahl(), E);
        const TSchrittweiten Weiten{StandardRadiusfaktor, StandardSchrittAussen * rho,
                                    StandardSchrittInnen * rho};
        // Nuclei far from x = 0, where floats are coarse: the box of a run, rounded outwards
        // to float, reaches a few grid steps beyond its points, and their grid values are
        // rounded either way.
        std::vector<TPunkt> kerne;
        for (const TPunkt& N : s.Gitter->Gitteratome())
            if (std::min(N.x - G.P1.x, G.P2.x - N.x) > 0.6L * s.Ausgabe.SichtBreite() &&
                std::min(N.y - G.P1.y, G.P2.y - N.y) > 0.6L * s.Ausgabe.SichtHoehe())
                kerne.push_back(N);
        std::sort(kerne.begin(), kerne.end(),
                  [](TPunkt a, TPunkt b) { return std::fabs(a.x) > std::fabs(b.x); });
        ASSERT_GE(kerne.size(), 8u);
        const Extended M = s.Ausgabe.Massstab();
        for (int n = 0; n < 8; ++n) {
            const TPunkt N = kerne[static_cast<std::size_t>(n)];
            TAlphateilchenSchar schar(TStrahlangaben{0, G.P1.x, G.P1.y, G.P2.y, false, E}, G, *s.Gitter,
                                      Weiten);
            auto& teilchen = TeilchenVon(schar);
            teilchen.emplace_back(Punkt(N.x - 1e-10L, N.y), Vektor(1.0L, 0.0L), E, G, *s.Gitter, Weiten);
            const TBahn& bahn = teilchen[0].Bahn();
            // The turning point, and the box of the run of short steps around it.
            TPunkt P = bahn[0].Start;
            Extended x0 = 0, x1 = 0, lauf0 = P.x, lauf1 = P.x;
            bahn.FuerJedenSchritt([&](const TBahnschritt& st) {
                const TPunkt Q = Endpunkt(st);
                if (std::hypot(Q.x - st.Start.x, Q.y - st.Start.y) >= 1e-11L) {
                    lauf0 = lauf1 = Q.x;
                    return;
                }
                lauf0 = std::min({lauf0, st.Start.x, Q.x});
                lauf1 = std::max({lauf1, st.Start.x, Q.x});
                if (Q.x > P.x)
                    P = Q;
                if (lauf1 == P.x) {
                    x0 = lauf0;
                    x1 = lauf1;
                }
            });
            const Extended gitter = (x1 - x0) / 65535.0L;
            s.Ausgabe.SetzeSchar(&schar);
            s.Ausgabe.Zentriere(P);
            for (double d : {0.05, 0.15, 0.3, 0.45, 0.7, 1.2}) {
                // The border at P.x - d grid steps, P.y on a pixel centre.
                const TPunkt U = s.Ausgabe.Ursprung();
                const Extended kx = std::floor((P.x - U.x) / M), ky = std::nearbyint((P.y - U.y) / M);
                s.Ausgabe.VerschiebeSicht(P.x - d * gitter - (kx + 0.5L) * M - U.x, P.y - ky * M - U.y);
                const TPixel Q = s.Ausgabe.PunktZuPixel(P);
                ASSERT_EQ(Q.x, static_cast<long long>(kx) + 1);
                const std::string name = "step " + std::to_string(schritt) + ", nucleus " +
                                         std::to_string(n) + " at " + std::to_string(d) + " grid steps";
                Vergleiche(s, true, name);
                EXPECT_EQ(Farbe(s.Bild, Q.x, Q.y), plat::clBlack) << name;
                EXPECT_NE(Farbe(s.Bild, Q.x + 1, Q.y), plat::clBlack) << name;
            }
            s.Ausgabe.SetzeSchar(nullptr);
        }
    }
}

TEST(Ausgabe, FastPathsDrawEntriesFromStartsBeyondTheWindow)
{
    // A path may start beyond the window's right edge and fly back through it: its
    // entry line, along the start's row from far left of the window, crosses the whole
    // window, although the start lies beyond an edge.
    Szene s(Gold, 20, 40, 11);
    const TRechteck& G = s.Gitter->Gitterbereich();
    const Extended E = 4.0L;
    const TSchrittweiten Weiten = Schrittweiten(*s.Gitter, E);
    struct Start {
        long long x, y; // pixels; the bitmap is 672 wide
        Extended rx, ry; // direction
    };
    const Start Starts[] = {{700, 300, -1.0L, 0.02L}, {690, 500, -1.0L, -0.05L}, {760, 120, -1.0L, 0.1L}};
    int bisher = 0;
    for (int schritt : {90, 100, 110}) {
        s.Zoome(schritt - bisher);
        bisher = schritt;
        const std::string name = "step " + std::to_string(schritt);
        SCOPED_TRACE(name);
        TAlphateilchenSchar schar(TStrahlangaben{0, G.P1.x, G.P1.y, G.P2.y, false, E}, G, *s.Gitter, Weiten);
        auto& teilchen = TeilchenVon(schar);
        for (const Start& st : Starts) {
            const TPunkt P = s.Ausgabe.PixelZuPunkt(st.x, st.y);
            ASSERT_TRUE(G.P1.x < P.x && P.x < G.P2.x && G.P1.y < P.y && P.y < G.P2.y);
            teilchen.emplace_back(P, Vektor(st.rx, st.ry), E, G, *s.Gitter, Weiten);
        }
        s.Ausgabe.SetzeSchar(&schar);
        Vergleiche(s, true, name);
        // The plain drawing shows the entry lines: the comparison means something.
        for (const Start& st : Starts)
            for (long long x : {0LL, 300LL, 671LL})
                EXPECT_EQ(Farbe(s.Bild, x, st.y), plat::clBlack) << x << " " << st.y;
        s.Ausgabe.SetzeSchar(nullptr);
    }
}

TEST(Ausgabe, FastPathsDrawExitsThatTurnBackIntoTheWindow)
{
    // A path may end beyond the window's top edge and still leave towards it. With the
    // window wider than the lattice, a path turned down by a nucleus of the right
    // column above the window leaves the lattice through its right edge above the
    // window and flies down and to the right into it.
    Szene s(Gold, 20, 40, 0); // a lattice not turned: its right column is upright
    const TRechteck& G = s.Gitter->Gitterbereich();
    while (s.Ausgabe.SichtBreite() > Breite(G) + 200 * s.Ausgabe.Massstab())
        s.Ausgabe.Hineinzoomen();
    ASSERT_GT(s.Ausgabe.SichtBreite(), Breite(G) + 100 * s.Ausgabe.Massstab());
    const Extended E = 4.0L;
    const Extended rho = Minimalabstand(s.Gitter->Ordnungszahl(), E);
    const TSchrittweiten Weiten = Schrittweiten(*s.Gitter, E);
    const Extended M = s.Ausgabe.Massstab();
    // The nucleus of the right column in the third row from the top.
    std::vector<TPunkt> spalte;
    Extended rechts = G.P1.x;
    for (const TPunkt& A : s.Gitter->Gitteratome())
        rechts = std::max(rechts, A.x);
    for (const TPunkt& A : s.Gitter->Gitteratome())
        if (A.x > rechts - 1e-12L)
            spalte.push_back(A);
    std::sort(spalte.begin(), spalte.end(), [](TPunkt a, TPunkt b) { return a.y < b.y; });
    ASSERT_GE(spalte.size(), 10u);
    const TPunkt N = spalte[2];
    // The window's top edge 40 pixels below the nucleus.
    s.Ausgabe.Zentriere(Punkt((G.P1.x + G.P2.x) / 2, N.y + (40 + 336) * M));
    const TPixel n = s.Ausgabe.PunktZuPixel(N);
    ASSERT_EQ(n.y, -40) << "the view is not where the test wants it";
    ASSERT_TRUE(n.x > 100 && n.x < 640) << n.x;
    // Coming up and to the right, passing below the nucleus at b = rho / 2 from its
    // line, a path turns by 2 atan(rho / 2 b) = 90 degrees: down and to the right.
    const Extended w = std::sqrt(0.5L);
    for (const Extended versatz : {0.0L, 0.1L, 0.2L}) {
        SCOPED_TRACE(static_cast<double>(versatz));
        const Extended b = rho / 2 * (1 + versatz), t = 150 * M;
        TAlphateilchenSchar schar(TStrahlangaben{0, G.P1.x, G.P1.y, G.P2.y, false, E}, G, *s.Gitter, Weiten);
        auto& teilchen = TeilchenVon(schar);
        teilchen.emplace_back(Punkt(N.x + (b - t) * w, N.y + (b + t) * w), Vektor(1.0L, -1.0L), E, G,
                              *s.Gitter, Weiten);
        const TBahnschritt letzter = teilchen[0].Bahn().back();
        const TPixel L = s.Ausgabe.PunktZuPixel(Endpunkt(letzter));
        ASSERT_LT(L.y, -2) << L.x << " " << L.y;
        ASSERT_TRUE(L.x > 0 && L.x < 660) << L.x;
        ASSERT_GT(letzter.Geschwindigkeit.x, 0);
        ASSERT_GT(letzter.Geschwindigkeit.y, 0);
        s.Ausgabe.SetzeSchar(&schar);
        Vergleiche(s, true, "turned back");
        // The plain drawing shows the exit in the window right of the lattice: the
        // comparison means something.
        const long long x0 = s.Ausgabe.PunktZuPixel(Punkt(G.P2.x, 0)).x + 2;
        int rechtsDavon = 0;
        for (long long y = 0; y < 672; ++y)
            for (long long x = x0; x < 672; ++x)
                rechtsDavon += Farbe(s.Bild, x, y) == plat::clBlack;
        s.Ausgabe.SetzeSchar(nullptr);
        ZeichneEinfach(s.Ausgabe, true, true);
        for (long long y = 0; y < 672; ++y)
            for (long long x = x0; x < 672; ++x)
                rechtsDavon -= Farbe(s.Bild, x, y) == plat::clBlack;
        EXPECT_GT(rechtsDavon, 10);
    }
}

TEST(Ausgabe, NoBeamDrawsNoPaths)
{
    Strahlszene s(Gold, 20, 40, 50, 4, false);
    s.Ausgabe.Zeichne(true, true);
    const plat::Bitmap mit = s.Bild;
    s.Ausgabe.SetzeSchar(nullptr);
    s.Ausgabe.Zeichne(true, true);
    const plat::Bitmap ohne = s.Bild;
    s.Ausgabe.Zeichne(false, true);
    EXPECT_TRUE(Gleich(ohne, s.Bild));
    EXPECT_FALSE(Gleich(mit, s.Bild));
}

TEST(Ausgabe, PathsRunFromTheSlotToTheScreen)
{
    // Fully zoomed out, a path leaves the housing's slot at x = -0.05 m (pixel 207) and
    // ends on the inner edge of the screen ring (radius 0.1 m = 258.5 pixels).
    Strahlszene s(Gold, 20, 40, 1, 4, false);
    s.Ausgabe.Zeichne(true, false);
    EXPECT_EQ(Farbe(s.Bild, 207, 336), plat::clBlack);
    EXPECT_EQ(Farbe(s.Bild, 206, 336), (plat::Color{166, 202, 240}));
    const TBahnschritt letzter = s.Schar->Teilchen(0).Bahn().back();
    const TPunkt E = s.Ausgabe.Schirmpunkt(letzter);
    EXPECT_NEAR(Betrag(Differenzvektor(E, Punkt(0, 0))), 0.1, 1e-15);
    const TPixel e = s.Ausgabe.PunktZuPixel(E);
    EXPECT_EQ(Farbe(s.Bild, e.x - 2, e.y), plat::clBlack);
    EXPECT_EQ(Farbe(s.Bild, e.x + 2, e.y), (plat::Color{51, 51, 51}));
}

TEST(Ausgabe, Gallery)
{
    // 200 particles keep the single paths apart at the middle levels; from step 85 on
    // the window sits on the lattice atom nearest the origin, so that its nucleus shows.
    std::filesystem::create_directories(GALLERY_DIR);
    Strahlszene s(Gold, 20, 40, 200, 4, false);
    TPunkt A = s.Gitter->Gitteratome()[0];
    for (const TPunkt& P : s.Gitter->Gitteratome())
        if (Betrag(Differenzvektor(P, Punkt(0, 0))) < Betrag(Differenzvektor(A, Punkt(0, 0))))
            A = P;
    int bisher = 0;
    for (int schritt : {0, 12, 53, 56, 70, 76, 79, 85, 100, 114, 120, 126}) {
        s.Zoome(schritt - bisher);
        bisher = schritt;
        if (schritt >= 85)
            s.Ausgabe.Zentriere(A);
        s.Ausgabe.Zeichne(true, true);
        char name[64];
        std::snprintf(name, sizeof name, "/foilscatter-scene-step%03d.png", schritt);
        EXPECT_TRUE(s.Bild.SavePng(std::string(GALLERY_DIR) + name));
    }
}
