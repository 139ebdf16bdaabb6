#include "decaydice/Diagramm.h"
#include "decaydice/Theorie.h"

#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace {

constexpr plat::Color kSchwarz{0, 0, 0};
constexpr plat::Color kWeiss{255, 255, 255};
constexpr plat::Color kKurve{0, 0, 255};
constexpr plat::Color kZerfallen{136, 136, 136};
constexpr plat::Color kUnzerfallen{255, 255, 232};
constexpr plat::Color kEndmarke{255, 0, 0};
constexpr plat::Color kHalbwert{0, 128, 0};
constexpr plat::Color kHauptKlein{128, 128, 128};
constexpr plat::Color kNebenKlein{255, 0, 0};
constexpr plat::Color kHauptGross{170, 170, 170};
constexpr plat::Color kNebenGross{221, 221, 221};

constexpr double kC14 = 0.012023937;
constexpr double kRn220 = 0.024451357;

TZeitraum Zeit(std::uint8_t einheit, double wert)
{
    TZeitraum z;
    z.Setze(einheit, wert);
    return z;
}

// The small diagram as the main window sets it up.
void WieHauptfenster(TDiagrammZeichner& d, const TZeitraum& zeit, double p)
{
    d.SetzeFarben({kSchwarz, kWeiss, kSchwarz, kSchwarz, kHauptKlein, kNebenKlein, kKurve, kZerfallen,
                   kUnzerfallen, kEndmarke, kHalbwert});
    d.SetzeGroesse(353, 218, 8, 9);
    TDiagrammOptionen o;
    o.Zeitachse = true;
    o.OhneGitter = true;
    d.SetzeOptionen(o);
    d.SetzeZeitProSchritt(zeit);
    d.SetzeWahrscheinlichkeit(p);
    d.SetzeRestanzahlEnde(1.5);
}

// The large diagram as the evaluation window sets it up.
void WieAuswertung(TDiagrammZeichner& d, const TZeitraum& zeit, double p)
{
    d.SetzeFarben({kSchwarz, kWeiss, kSchwarz, kSchwarz, kHauptGross, kNebenGross, kKurve, kZerfallen,
                   kUnzerfallen, kEndmarke, kHalbwert});
    d.SetzeGroesse(600, 361, 12, 10);
    TDiagrammOptionen o;
    o.Zeitachse = true;
    o.OhneEndmarke = true;
    o.Gross = true;
    d.SetzeOptionen(o);
    d.SetzeZeitProSchritt(zeit);
    d.SetzeWahrscheinlichkeit(p);
    d.SetzeRestanzahlEnde(1.5);
}

// Recorded runs of the experiment (each throw takes every remaining die with
// probability p), written out so that no test depends on a library's random sequence.
// 500 Laplace dice.
const std::vector<int> kLaplaceA{500, 417, 338, 275, 225, 186, 156, 137, 110, 92, 84, 76, 61, 52,
                                 48,  40,  36,  31,  28,  28,  20,  15,  13,  12, 10, 8,  7,  5,
                                 4,   4,   4,   3,   3,   2,   2,   1,   1,   1,  1,  0};
// 500 Laplace dice, a long tail of one die.
const std::vector<int> kLaplaceB{500, 407, 343, 293, 254, 211, 180, 134, 117, 99, 78, 66, 57, 46, 39, 33, 29,
                                 22,  17,  11,  9,   4,   4,   4,   4,   4,   3,  3,  3,  3,  2,  1,  1,  1,
                                 1,   1,   1,   1,   1,   1,   1,   1,   1,   1,  1,  1,  1,  1,  1,  0};
// 500 Laplace dice.
const std::vector<int> kLaplaceC{500, 410, 328, 275, 239, 208, 177, 145, 119, 93, 83, 73, 53, 46,
                                 44,  37,  30,  28,  24,  20,  15,  13,  12,  10, 8,  7,  6,  5,
                                 5,   5,   4,   4,   4,   4,   3,   2,   2,   2,  2,  2,  0};
// 1000 dice at the Rn220 probability.
const std::vector<int> kRn220Lauf{
    1000, 973, 949, 930, 908, 875, 864, 836, 811, 790, 767, 745, 728, 704, 686, 667, 657, 640, 627, 608, 593,
    578,  566, 553, 541, 526, 519, 504, 496, 488, 477, 466, 452, 442, 436, 421, 410, 404, 393, 383, 376, 368,
    357,  349, 339, 324, 321, 311, 307, 305, 297, 289, 275, 270, 264, 259, 253, 243, 237, 232, 229, 223, 221,
    216,  210, 207, 199, 195, 192, 190, 186, 182, 176, 170, 163, 160, 160, 159, 156, 155, 154, 147, 146, 140,
    136,  131, 127, 126, 121, 117, 115, 112, 108, 105, 104, 101, 101, 97,  95,  94,  92,  90,  83,  79,  76,
    75,   72,  70,  66,  62,  62,  58,  56,  54,  54,  54,  53,  52,  51,  48,  48,  47,  46,  46,  46,  43,
    43,   42,  41,  40,  40,  39,  37,  37,  37,  36,  35,  35,  35,  35,  34,  33,  33,  31,  30,  27,  25,
    24,   23,  22,  20,  20,  20,  20,  20,  20,  20,  20,  19,  16,  16,  16,  16,  16,  15,  14,  14,  13,
    13,   13,  12,  12,  12,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  11,  10,  10,  10,  10,  10,
    9,    9,   9,   8,   8,   8,   7,   7,   7,   7,   7,   7,   5,   4,   4,   4,   4,   4,   4,   4,   4,
    4,    4,   2,   2,   2,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,
    1,    1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,
    1,    1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0};

int Zaehle(const plat::Bitmap& b, plat::Color farbe, int l, int t, int r, int u)
{
    const auto& c = const_cast<plat::Bitmap&>(b).Canvas();
    int n = 0;
    for (int y = std::max(0, t); y < std::min(u, b.Height()); ++y)
        for (int x = std::max(0, l); x < std::min(r, b.Width()); ++x)
            n += c.Pixel(x, y) == farbe;
    return n;
}

int ZaehleAlles(const plat::Bitmap& b, plat::Color farbe)
{
    return Zaehle(b, farbe, 0, 0, b.Width(), b.Height());
}

plat::Color Pixel(const TDiagrammZeichner& d, int x, int y)
{
    return const_cast<plat::Bitmap&>(d.Bild()).Canvas().Pixel(x, y);
}

TEST(DiagrammAchse, AchseAufrundenUndTeilung)
{
    struct Fall {
        long long a, ende, teilung;
    };
    // Examples worked through the digit rules (b leading digit, c second digit).
    const Fall faelle[] = {
        {0, 0, 1},
        {1, 1, 1},
        {7, 7, 1},
        {10, 10, 1},
        {11, 12, 2},
        {12, 12, 2},
        {13, 14, 2},
        {19, 20, 5},
        {20, 20, 5},
        {21, 25, 5},
        {25, 25, 5},
        {26, 30, 5},
        {32, 35, 5},
        {36, 40, 5},
        {41, 50, 10},
        {90, 90, 10},
        {95, 100, 10},
        {101, 120, 20},
        {120, 120, 20},
        {121, 140, 20},
        {150, 160, 20},
        {181, 200, 50},
        {235, 250, 50},
        {250, 250, 50},
        {251, 300, 50},
        {355, 400, 50},
        {480, 500, 100},
        {500, 500, 100},
        {999, 1000, 100},
        {1001, 1200, 200},
        {48000, 50000, 10000},
        {1000000, 1000000, 100000},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(AchseAufrunden(f.a), f.ende) << f.a;
        EXPECT_EQ(Teilung(AchseAufrunden(f.a)), f.teilung) << f.a;
    }
    // Teilung on values that are not axis ends.
    EXPECT_EQ(Teilung(15), 2);
    EXPECT_EQ(Teilung(45), 5);
    EXPECT_EQ(Teilung(70), 10);
    EXPECT_EQ(Teilung(100), 10);
}

struct Skala {
    const char* name;
    int n0;
    double p;
    TZeitraum zeit;
    int werte; // length of the history passed
    long long bereich, xMax, xTeilung;
    int xStriche;
    std::uint8_t einheit; // unit of Zeitbereich, ZeitMax and ZeitTeilung
    double zeitbereich, zeitMax, zeitTeilung;
    int zeitStriche;
    double faktor; // throws on the time axis: ZeitMax / time per throw
};

TEST(DiagrammSkala, BereicheInSchrittenUndZeit)
{
    const Skala faelle[] = {
        // 500 Laplace dice, 1 s: ln(1.5/500)/ln(5/6) = 31.86.
        {"Laplace", 500, 1.0 / 6, Zeit(2, 1), 2, 32, 35, 5, 7, 2, 32, 35, 5, 7, 35},
        // A run longer than expected: 40 values set the range.
        {"lang", 500, 1.0 / 6, Zeit(2, 1), 40, 40, 40, 5, 8, 2, 40, 40, 5, 8, 40},
        // Rn220: 234.67 -> 235 throws of 2 s = 470 s = 7.83 min -> 8,0 min in ticks of 1 min.
        {"Rn220", 500, kRn220, Zeit(2, 2), 2, 235, 250, 50, 5, 3, 470.0 / 60, 8, 1, 8, 240},
        // C14: 480.2 -> 480 throws of 100 a = 48000 a -> 50000 a in ticks of 10000 a.
        {"C14", 500, kC14, Zeit(6, 100), 2, 480, 500, 100, 5, 6, 48000, 50000, 10000, 5, 500},
        // Below 1 in the largest unit: 32 × 0.01 µs = 0,32 µs -> 0,35 µs in ticks of 0,05 µs.
        {"klein", 500, 1.0 / 6, Zeit(0, 0.01), 2, 32, 35, 5, 7, 0, 0.32, 0.35, 0.05, 7, 35},
        // Between 1 and 10: 32 × 0.25 µs = 8 µs -> 8,0 µs in ticks of 1 µs.
        {"mittel", 500, 1.0 / 6, Zeit(0, 0.25), 2, 32, 35, 5, 7, 0, 8, 8, 1, 8, 32},
        // 30 × 0.1 µs is 3.0000000000000004 µs: the tiny fraction is cut, 3,0 stays.
        {"Toleranz", 500, 0.9, Zeit(0, 0.1), 30, 30, 30, 5, 6, 0, 3, 3, 0.5, 6, 30},
        // One die: the expected range is negative, the single value sets it.
        {"ein Wuerfel", 1, 1.0 / 6, Zeit(2, 1), 1, 1, 1, 1, 1, 2, 1, 1, 0.1, 10, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TDiagrammZeichner d;
        WieHauptfenster(d, f.zeit, f.p);
        std::vector<int> verlauf(static_cast<std::size_t>(f.werte), f.n0 / 2);
        verlauf[0] = f.n0;
        d.Zeichne(verlauf);
        EXPECT_EQ(d.N0(), f.n0);
        EXPECT_EQ(d.AnzahlWerte(), f.werte);
        EXPECT_EQ(d.Schrittbereich(), f.bereich);
        EXPECT_EQ(d.XMax(), f.xMax);
        EXPECT_EQ(d.XTeilung(), f.xTeilung);
        EXPECT_EQ(d.XStriche(), f.xStriche);
        EXPECT_EQ(d.Zeitbereich().Einheit, f.einheit);
        EXPECT_NEAR(d.Zeitbereich().Wert, f.zeitbereich, 1e-9 * f.zeitbereich);
        EXPECT_EQ(d.ZeitMax().Einheit, f.einheit);
        EXPECT_NEAR(d.ZeitMax().Wert, f.zeitMax, 1e-12 * f.zeitMax);
        EXPECT_EQ(d.ZeitTeilung().Einheit, f.einheit);
        EXPECT_NEAR(d.ZeitTeilung().Wert, f.zeitTeilung, 1e-12 * f.zeitTeilung);
        EXPECT_EQ(d.ZeitStriche(), f.zeitStriche);
        EXPECT_NEAR(d.ZeitFaktor(), f.faktor, 1e-9 * f.faktor);
    }
}

TEST(DiagrammSkala, ZeitProSchrittHoechstensEineMillionJahre)
{
    struct Fall {
        std::uint8_t einheit;
        double wert;
        bool zulaessig;
    };
    const Fall faelle[] = {
        {6, 1e6, true},
        {6, 1000001, false},
        {6, 1e7, false},
        {6, 1e18, false},
        {6, 1e300, false},
        {6, 100, true},
        {0, 3.1e19, true},
        {0, 3.2e19, false}, // 10^6 a = 3.15576 * 10^19 µs
        {5, 365.25e6, true},
        {5, 365.26e6, false},
        {2, 1, true},
        {0, 0.01, true},
        {2, 0, false},
        {2, -1, false},
        {2, std::numeric_limits<double>::infinity(), false},
        {2, std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZeitProSchrittZulaessig(Zeit(f.einheit, f.wert)), f.zulaessig)
            << int(f.einheit) << " " << f.wert;

    // The longest time per throw with a probability so small that the range is cut
    // at 10^12 throws: the time axis stays one, ending at 10^18 a in ten ticks.
    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(6, 1e6), 1e-15);
    d.Zeichne({1000000});
    EXPECT_EQ(d.Schrittbereich(), 1'000'000'000'000LL);
    EXPECT_EQ(d.XTitel(), "Zeit in a");
    EXPECT_EQ(d.ZeitMax().Einheit, 6);
    EXPECT_EQ(d.ZeitMax().Wert, 1e18);
    EXPECT_EQ(d.ZeitTeilung().Wert, 1e17);
    EXPECT_EQ(d.ZeitStriche(), 10);
    EXPECT_EQ(d.XBeschriftung(10), "1000000000000000000");
}

TEST(DiagrammSkala, YAchseUndBeschriftung)
{
    struct Fall {
        int n0;
        long long yMax, yTeilung;
        int yStriche;
    };
    const Fall faelle[] = {
        {500, 500, 100, 5}, {1, 1, 1, 1}, {12, 12, 2, 6}, {501, 600, 100, 6}, {1000000, 1000000, 100000, 10}};
    for (const auto& f : faelle) {
        TDiagrammZeichner d;
        WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
        d.Zeichne({f.n0});
        EXPECT_EQ(d.YMax(), f.yMax) << f.n0;
        EXPECT_EQ(d.YTeilung(), f.yTeilung) << f.n0;
        EXPECT_EQ(d.YStriche(), f.yStriche) << f.n0;
    }

    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(6, 100), kC14);
    d.Zeichne({500, 490});
    EXPECT_EQ(d.XTitel(), "Zeit in a");
    const char* jahre[] = {"10000", "20000", "30000", "40000", "50000"};
    for (int j = 1; j <= 5; ++j)
        EXPECT_EQ(d.XBeschriftung(j), jahre[j - 1]);

    WieAuswertung(d, Zeit(0, 0.01), 1.0 / 6);
    d.Zeichne({500, 400});
    EXPECT_EQ(d.XTitel(), "Zeit in µs");
    EXPECT_EQ(d.XBeschriftung(1), "0,05");
    EXPECT_EQ(d.XBeschriftung(7), "0,35");

    d.SetzeZeitachse(false);
    d.Zeichne({500, 400});
    EXPECT_EQ(d.XTitel(), "Anzahl Schritte");
    EXPECT_EQ(d.XBeschriftung(3), "15");

    WieHauptfenster(d, Zeit(2, 1), 1.0 / 6);
    d.Zeichne({500});
    EXPECT_EQ(d.XTitel(), "Zeit");
}

TEST(DiagrammSkala, GestrecktEndetEinenWurfNachDemAnteil)
{
    struct Fall {
        std::vector<int> verlauf;
        long long bereich;
    };
    // 3 % of 100 is 3, of 500 is 15, of 501 is 15.03: the largest whole numbers below
    // are 2, 14 and 15.
    const Fall faelle[] = {
        {{100, 80, 60, 40, 20, 10, 5, 3, 2, 1, 0}, 9},
        {{100, 50, 3, 0}, 4},
        {{500, 15, 14, 0}, 3},
        {{501, 16, 15, 0}, 3},
        {{501, 16, 16, 16}, 4}, // never at or below the share: the data set the range
    };
    for (const auto& f : faelle) {
        TDiagrammZeichner d;
        WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
        d.ZeichneGestreckt(f.verlauf, 0.03);
        EXPECT_EQ(d.Schrittbereich(), f.bereich) << f.verlauf[0] << " " << f.verlauf.size();
        EXPECT_EQ(d.XMax(), AchseAufrunden(f.bereich));
    }
}

TEST(DiagrammBild, PlotRechteckUndBeschriftungsplatz)
{
    // The text sizes the layout starts from (DejaVu Sans Condensed, which stands in
    // for Tahoma): 8 pt = 11 px plain: "Anzahl Würfel" 69 x 13, "Zeit" 19 wide;
    // 10 pt = 13 px bold: height 15, "500" 24, "Zeit in s" 53, "nicht "zerfallen"" 107,
    // "Anzahl Schritte" 101.
    plat::Bitmap mess(10, 10);
    auto& c = mess.Canvas();
    c.font = plat::Font{"Tahoma", 11, false, false, kSchwarz};
    ASSERT_EQ(c.TextWidth("Anzahl Würfel"), 69);
    ASSERT_EQ(c.TextHeight("Anzahl Würfel"), 13);
    ASSERT_EQ(c.TextWidth("Zeit"), 19);
    c.font = plat::Font{"Tahoma", 13, true, false, kSchwarz};
    ASSERT_EQ(c.TextHeight("Anzahl Würfel"), 15);
    ASSERT_EQ(c.TextWidth("500"), 24);
    ASSERT_EQ(c.TextWidth("Zeit in s"), 53);
    ASSERT_EQ(c.TextWidth("nicht \"zerfallen\""), 107);
    ASSERT_EQ(c.TextWidth("Anzahl Schritte"), 101);

    struct Fall {
        const char* name;
        bool gross, flaechen;
        int links, unten, breite, hoehe;
    };
    const Fall faelle[] = {
        // 353 x 218, margins 8 and 9; left space 69 div 5 = 13, right 19, top 13, bottom 0:
        // Links 8 + 13 + 2, Unten 218 - 9 - 0 - 3, Breite 353 - 16 - 19 - 13 - 12,
        // Hoehe 218 - 18 - 13 - 0 - 12.
        {"klein", false, false, 23, 206, 293, 175},
        // 600 x 361, margins 12 and 10; left 24 + 23 = 47, right 53, top 15, bottom 20:
        // Links 12 + 47 + 2, Unten 361 - 10 - 20 - 3, Breite 600 - 24 - 53 - 47 - 12,
        // Hoehe 361 - 20 - 15 - 20 - 12.
        {"gross", true, false, 61, 328, 464, 294},
        // Bars: the legend needs 107 + 35 = 142 on the right: Breite 600 - 24 - 142 - 47 - 12.
        {"Flaechen", true, true, 61, 328, 375, 294},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TDiagrammZeichner d;
        if (f.gross)
            WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
        else
            WieHauptfenster(d, Zeit(2, 1), 1.0 / 6);
        d.SetzeFlaechen(f.flaechen);
        d.Zeichne({500});
        EXPECT_EQ(d.Links(), f.links);
        EXPECT_EQ(d.Unten(), f.unten);
        EXPECT_EQ(d.Breite(), f.breite);
        EXPECT_EQ(d.Hoehe(), f.hoehe);
        // The axes in the picture: the y axis one column left of Links, the x axis
        // one row below Unten.
        EXPECT_EQ(Pixel(d, f.links - 1, f.unten - f.hoehe / 2), kSchwarz);
        EXPECT_EQ(Pixel(d, f.links + f.breite / 2, f.unten + 1), kSchwarz);
    }
}

TEST(DiagrammBild, EinWertZeigtAchsenUndEndmarkeOhneKurve)
{
    TDiagrammZeichner d;
    WieHauptfenster(d, Zeit(2, 1), 1.0 / 6);
    d.Zeichne({500});
    const auto& b = d.Bild();
    ASSERT_EQ(b.Width(), 353);
    ASSERT_EQ(b.Height(), 218);
    EXPECT_EQ(Pixel(d, 0, 0), kSchwarz); // frame
    EXPECT_EQ(Pixel(d, 352, 217), kSchwarz);
    EXPECT_EQ(Pixel(d, 1, 1), kWeiss); // background
    EXPECT_EQ(Pixel(d, d.Links() + 100, d.Unten() + 1), kSchwarz); // x axis
    EXPECT_EQ(Pixel(d, d.Links() - 1, d.Unten() - 50), kSchwarz); // y axis
    EXPECT_EQ(ZaehleAlles(b, kKurve), 0);
    // The cross sits on the start value at the y axis.
    const int x = d.X(0), y = d.Y(500) + 1;
    EXPECT_EQ(x, d.Links() - 1);
    EXPECT_EQ(y, d.Unten() - d.Hoehe() + 1);
    EXPECT_EQ(Pixel(d, x + 3, y + 3), kEndmarke);
    EXPECT_EQ(Pixel(d, x + 3, y - 3), kEndmarke);
    EXPECT_EQ(Zaehle(b, kEndmarke, x - 6, y - 6, x + 7, y + 7), ZaehleAlles(b, kEndmarke));
    // Grid off: no major grid line (the minor one shares the end marker's red, which
    // the count above already confines to the cross).
    EXPECT_EQ(Zaehle(b, kHauptKlein, d.Links(), d.Unten() - d.Hoehe(), d.Links() + d.Breite(), d.Unten()), 0);
}

TEST(DiagrammBild, KurveUndGitter)
{
    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
    const std::vector<int> v{500, 420, 350, 290, 240, 200};
    d.Zeichne(v);
    const auto& b = d.Bild();
    // Every data point lies on the curve.
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_EQ(Pixel(d, d.X(static_cast<long long>(i)), d.Y(v[i]) + 1), kKurve) << i;
    // No end marker in the evaluation window's set-up, and the curve stays left of the last point.
    EXPECT_EQ(ZaehleAlles(b, kEndmarke), 0);
    EXPECT_EQ(Zaehle(b, kKurve, d.X(5) + 3, 0, b.Width(), b.Height()), 0);

    // Grid in the empty upper right corner: line 10·YStriche - 1 is minor, - 5 is major.
    const int ny = 10 * d.YStriche();
    const int xr = d.Links() + d.Breite() - 3;
    EXPECT_EQ(Pixel(d, xr, d.Unten() - (ny - 1) * d.Hoehe() / ny + 1), kNebenGross);
    EXPECT_EQ(Pixel(d, xr, d.Unten() - (ny - 5) * d.Hoehe() / ny + 1), kHauptGross);
    const int nx = 10 * d.ZeitStriche();
    const int yo = d.Unten() - d.Hoehe() + 3;
    EXPECT_EQ(Pixel(d, (nx - 1) * d.Breite() / nx + d.Links() - 2, yo), kNebenGross);
    EXPECT_EQ(Pixel(d, (nx - 5) * d.Breite() / nx + d.Links() - 2, yo), kHauptGross);

    d.SetzeGitterAus(true);
    d.Zeichne(v);
    // Inside the plot (the smoothed texts around it have grey edges).
    const int l = d.Links(), o = d.Unten() - d.Hoehe(), r = d.Links() + d.Breite(), u = d.Unten();
    EXPECT_EQ(Zaehle(b, kHauptGross, l, o, r, u) + Zaehle(b, kNebenGross, l, o, r, u), 0);
}

TEST(DiagrammBild, FlaechenMitLegendeUndAbgeschnittenenBalken)
{
    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
    d.SetzeFlaechen(true);
    d.SetzeGitterAus(true);
    const std::vector<int> v = kLaplaceA;
    d.ZeichneGestreckt(v, 0.03);
    const auto& b = d.Bild();
    ASSERT_LT(d.Schrittbereich(), static_cast<long long>(v.size())); // data go beyond the range
    const int rechts = d.Links() + d.Breite();
    const int t = d.Unten() - d.Hoehe();
    // Bar 2: decayed above its value, undecayed below it.
    const int xm = (d.X(2) + d.X(3)) / 2 - 1;
    EXPECT_EQ(Pixel(d, xm, (d.Y(500) + d.Y(v[2])) / 2), kZerfallen);
    EXPECT_EQ(Pixel(d, xm, (d.Y(v[2]) + d.Unten()) / 2), kUnzerfallen);
    // Nothing of a bar right of the plot (the legend starts at R + 19).
    EXPECT_EQ(Zaehle(b, kZerfallen, rechts, 0, rechts + 19, b.Height()), 0);
    EXPECT_EQ(Zaehle(b, kUnzerfallen, rechts, 0, rechts + 19, b.Height()), 0);
    // Legend: two squares outlined in the frame colour.
    EXPECT_EQ(Pixel(d, rechts + 19, t + 100), kSchwarz);
    EXPECT_EQ(Pixel(d, rechts + 27, t + 108), kZerfallen);
    EXPECT_EQ(Pixel(d, rechts + 27, t + 144), kUnzerfallen);
    EXPECT_EQ(Pixel(d, rechts + 36, t + 153), kSchwarz);
    EXPECT_EQ(Pixel(d, rechts + 37, t + 154), kWeiss);
    // Legend texts beside the squares.
    EXPECT_GT(Zaehle(b, kSchwarz, rechts + 45, t + 100, b.Width(), t + 118), 20);
    EXPECT_GT(Zaehle(b, kSchwarz, rechts + 45, t + 136, b.Width(), t + 154), 20);
}

TEST(DiagrammBild, HalbwertUndHalbwertszeit)
{
    // 500 dice, 280 left after throw 3 and 240 after throw 4: the crossing of 250 at
    // s = 3 + (280 - 250) / 40 = 3.75.
    const std::vector<int> v{500, 420, 350, 280, 240, 200, 160};
    for (bool zeitachse : {true, false}) {
        SCOPED_TRACE(zeitachse ? "Zeit" : "Schritte");
        TDiagrammZeichner d;
        WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
        d.SetzeGitterAus(true);
        d.SetzeZeitachse(zeitachse);
        d.SetzeHalbwertModus(THalbwertlinien::Halbwert);
        d.Zeichne(v);
        EXPECT_DOUBLE_EQ(d.HalbwertSchritt(), 3.75);
        const auto& b = d.Bild();
        const int halb = 500 * d.Hoehe() / (2 * 500);
        const int yh = d.Unten() - halb + 1;
        EXPECT_GT(Zaehle(b, kHalbwert, d.Links(), yh - 1, d.Links() + d.Breite(), yh + 1),
                  d.Breite() / 3); // dash-dot along the whole width
        EXPECT_EQ(Zaehle(b, kHalbwert, 0, 0, b.Width(), yh - 2), 0); // mode 1: no vertical line

        d.SetzeHalbwertModus(THalbwertlinien::MitHalbwertszeit);
        d.Zeichne(v);
        // The axis ends at 35 s = 35 throws, Links is 61. Time axis: Breite 464 (title
        // "Zeit in s" 53 wide), q = 61 + round(3.75 * 464 / 35) - 1 = 61 + round(49.71)
        // - 1 = 110, the line at q. Throw axis: Breite 416 (title "Anzahl Schritte"
        // 101 wide), q = 61 + round(3.75 * 416 / 35) - 1 = 61 + round(44.57) - 1 = 105,
        // the line at q - 1.
        const int x = zeitachse ? 110 : 104;
        // The vertical line from the x axis up to the half-value line, nothing above it.
        EXPECT_GT(Zaehle(b, kHalbwert, x - 1, yh + 2, x + 2, d.Unten()), halb / 3);
        EXPECT_EQ(Zaehle(b, kHalbwert, 0, 0, b.Width(), yh - 3), 0);
        // It stands between the points of throws 3 and 4.
        EXPECT_GT(x, d.X(3));
        EXPECT_LT(x, d.X(4));
    }

    // Data that have not fallen to half: the half-value line only.
    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
    d.SetzeGitterAus(true);
    d.SetzeHalbwertModus(THalbwertlinien::MitHalbwertszeit);
    d.Zeichne({500, 400, 300});
    EXPECT_LT(d.HalbwertSchritt(), 0);
    const int yh = d.Unten() - d.Hoehe() / 2 + 1;
    EXPECT_EQ(Zaehle(d.Bild(), kHalbwert, 0, yh + 3, d.Bild().Width(), d.Bild().Height()), 0);
}

TEST(DiagrammBild, AusgebenKopiertUnveraendert)
{
    TDiagrammZeichner d;
    WieHauptfenster(d, Zeit(2, 1), 1.0 / 6);
    d.Zeichne({500, 420, 350});
    plat::Bitmap ziel(400, 250);
    d.Ausgeben(ziel.Canvas(), 5, 7);
    for (auto [x, y] : {std::pair{0, 0}, {100, 100}, {d.X(1), d.Y(420) + 1}, {352, 217}})
        EXPECT_EQ(ziel.Canvas().Pixel(x + 5, y + 7), Pixel(d, x, y)) << x << "," << y;
    EXPECT_EQ(ziel.Canvas().Pixel(4, 6), kWeiss);
}

TEST(DiagrammBild, UngewoehnlicheEingabenZeichnenOhneAbsturz)
{
    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(2, 1), 0.0);
    d.Zeichne({});
    EXPECT_EQ(Pixel(d, 0, 0), kSchwarz);
    EXPECT_EQ(Pixel(d, 300, 180), kWeiss);
    // Probability 0 or too small to tell from 0: no expected end, the data set the range.
    for (double p : {0.0, 1e-300}) {
        WieAuswertung(d, Zeit(2, 1), p);
        d.Zeichne({500, 500, 500});
        EXPECT_EQ(d.Schrittbereich(), 3) << p;
    }
    // A very small probability: the expected range is capped, the axis stays whole.
    d.SetzeWahrscheinlichkeit(1e-15);
    d.Zeichne({500, 500});
    EXPECT_EQ(d.Schrittbereich(), 1'000'000'000'000LL);
    EXPECT_GE(d.ZeitStriche(), 1);
    // No time per throw: the throw axis stands in.
    WieAuswertung(d, TZeitraum{}, 1.0 / 6);
    d.Zeichne({500, 400});
    EXPECT_EQ(d.XTitel(), "Anzahl Schritte");
    EXPECT_EQ(d.XMax(), 35);
    // A history that starts at 0 dice.
    WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
    d.SetzeHalbwertModus(THalbwertlinien::MitHalbwertszeit);
    d.Zeichne({0, 0});
    EXPECT_EQ(d.YMax(), 1);
    EXPECT_LT(d.HalbwertSchritt(), 0);
}

TEST(DiagrammGalerie, Bilder)
{
    const std::filesystem::path dir(GALLERY_DIR);
    std::filesystem::create_directories(dir);

    TDiagrammZeichner klein;
    WieHauptfenster(klein, Zeit(2, 1), 1.0 / 6);
    klein.Zeichne(kLaplaceB);
    ASSERT_TRUE(klein.Bild().SavePng((dir / "decaydice-diagram-small.png").string()));

    const std::vector<int> laplace = kLaplaceC;
    TDiagrammZeichner gross;
    WieAuswertung(gross, Zeit(2, 1), 1.0 / 6);
    gross.Zeichne(laplace);
    ASSERT_TRUE(gross.Bild().SavePng((dir / "decaydice-diagram-curve.png").string()));

    gross.SetzeFlaechen(true);
    gross.SetzeGitterAus(true);
    gross.Zeichne(laplace);
    ASSERT_TRUE(gross.Bild().SavePng((dir / "decaydice-diagram-bars.png").string()));

    TDiagrammZeichner halb;
    WieAuswertung(halb, Zeit(2, 2), kRn220);
    halb.SetzeHalbwertModus(THalbwertlinien::MitHalbwertszeit);
    halb.Zeichne(kRn220Lauf);
    ASSERT_TRUE(halb.Bild().SavePng((dir / "decaydice-diagram-halflife.png").string()));
    EXPECT_EQ(halb.Bild().Width(), 600);
    EXPECT_EQ(halb.Bild().Height(), 361);
    EXPECT_GT(ZaehleAlles(halb.Bild(), kHalbwert), 0);
}

// ---- additions beside the measurement ----------------------------------------

TEST(DiagrammZusaetze, LogarithmischeAchseTeiltInDekaden)
{
    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(2, 1), 0.5);
    d.SetzeZeitachse(false);
    TDiagrammZusaetze z;
    z.LogAchse = true;
    d.SetzeZusaetze(z);
    d.Zeichne({1000, 500, 250, 0});
    ASSERT_EQ(d.Dekaden(), 3);
    const int oben = d.Unten() - d.Hoehe();
    struct Fall {
        double v;
        int y;
    };
    const Fall faelle[] = {{1000, oben},
                           {100, d.Unten() - 2 * d.Hoehe() / 3},
                           {10, d.Unten() - d.Hoehe() / 3},
                           {1, d.Unten()},
                           {0, d.Unten()},
                           {0.5, d.Unten()}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(d.YReell(f.v), f.y, 1) << f.v;
    EXPECT_EQ(d.Y(250), d.YReell(250));
    // The law is a straight line: equal steps per throw.
    const int s1 = d.YReell(ErwarteteAnzahl(1000, 0.5, 1)) - d.YReell(1000);
    const int s4 = d.YReell(ErwarteteAnzahl(1000, 0.5, 4)) - d.YReell(1000);
    EXPECT_NEAR(s4, 4 * s1, 2);
    TDiagrammZeichner linear;
    WieAuswertung(linear, Zeit(2, 1), 0.5);
    linear.Zeichne({500, 0});
    d.Zeichne({500, 0});
    EXPECT_GT(d.PlatzLinks(), linear.PlatzLinks()) << "\"1000\" on the log axis, \"500\" on the linear one";
    // 500 dice on the log axis: major grid lines at 10 and 100 only.
    d.SetzeZusaetze(z);
    d.Zeichne({500, 0});
    // A column between the vertical grid lines, right of the curve.
    int x = d.Links() + d.Breite() / 2;
    while (Pixel(d, x, d.YReell(15)) != kWeiss)
        ++x;
    std::vector<int> haupt;
    for (int y = d.Unten() - d.Hoehe(); y < d.Unten(); ++y)
        if (Pixel(d, x, y) == kHauptGross)
            haupt.push_back(y);
    EXPECT_EQ(haupt, (std::vector<int>{d.YReell(1000) + 1, d.YReell(100) + 1, d.YReell(10) + 1}));
}

TEST(DiagrammZusaetze, ErwartungBandUndAnpassungLiegenWoDasGesetzSie)
{
    struct Fall {
        const char* name;
        bool zeitachse, flaechen, log;
    };
    const Fall faelle[] = {{"throws, curve", false, false, false},
                           {"time, curve", true, false, false},
                           {"time, bars", true, true, false},
                           {"throws, log", false, false, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TDiagrammZeichner d;
        WieAuswertung(d, Zeit(2, 3), 1.0 / 6);
        d.SetzeZeitachse(f.zeitachse);
        d.SetzeFlaechen(f.flaechen);
        d.SetzeGitterAus(true);
        TDiagrammZusaetze z;
        z.Erwartung = true;
        z.Band = true;
        z.Anpassung = true;
        z.AngepasstesP = 0.4;
        z.LogAchse = f.log;
        d.SetzeZusaetze(z);
        d.Zeichne({10000});
        // Columns across the plot: the expected curve at the law's mean, the band
        // around it out to one sigma, the fitted curve where N0 0.6^k lies.
        int getroffen = 0, geprueft = 0;
        for (int x = d.Links() + 20; x < d.Links() + d.Breite() - 20; x += 37) {
            const double k = d.WurfBeiSpalte(x);
            const double m = ErwarteteAnzahl(10000, 1.0 / 6, k), s = StreuungAnzahl(10000, 1.0 / 6, k);
            if (m < 20)
                break; // the curve lies on the axis there
            ++geprueft;
            const int y = d.YReell(m) + 1;
            bool da = false;
            for (int dy = -1; dy <= 1; ++dy)
                da = da || Pixel(d, x, y + dy) == kFarbeErwartung;
            getroffen += da;
            if (!f.flaechen && d.YReell(m - s) - d.YReell(m + s) > 8) {
                EXPECT_EQ(Pixel(d, x, d.YReell(m + s) + 3), kFarbeBand) << x;
                EXPECT_EQ(Pixel(d, x, d.YReell(m + s) - 3), kWeiss) << x;
            }
        }
        EXPECT_GT(geprueft, 2);
        EXPECT_EQ(getroffen, geprueft);
        const int xa = d.X(2);
        bool angepasst = false;
        for (int dy = -2; dy <= 2; ++dy)
            angepasst = angepasst || Pixel(d, xa, d.YReell(10000 * 0.36) + 1 + dy) == kFarbeAnpassung;
        EXPECT_TRUE(angepasst);
    }
}

TEST(DiagrammZusaetze, AusgeschaltetBleibtDasBildWieOhne)
{
    TDiagrammZeichner ohne, aus;
    WieAuswertung(ohne, Zeit(2, 1), 1.0 / 6);
    WieAuswertung(aus, Zeit(2, 1), 1.0 / 6);
    TDiagrammZusaetze z;
    z.Erwartung = z.Band = z.LogAchse = z.Anpassung = true;
    z.AngepasstesP = 0.2;
    z.Texte = {"T½ erwartet 3,80 Würfe"};
    aus.SetzeZusaetze(z);
    aus.Zeichne(kLaplaceA);
    EXPECT_GT(ZaehleAlles(aus.Bild(), kFarbeErwartung), 0);
    aus.SetzeZusaetze({});
    aus.Zeichne(kLaplaceA);
    ohne.Zeichne(kLaplaceA);
    EXPECT_EQ(ZaehleAlles(aus.Bild(), kFarbeErwartung), 0);
    for (int y = 0; y < 361; ++y)
        for (int x = 0; x < 600; ++x)
            ASSERT_EQ(Pixel(aus, x, y), Pixel(ohne, x, y)) << x << "," << y;
}

TEST(DiagrammZusaetze, TexteObenRechtsImDiagramm)
{
    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
    d.SetzeGitterAus(true);
    TDiagrammZusaetze z;
    z.Texte = {"T½ gemessen 3,75 ± 0,23 Würfe · erwartet 3,80 Würfe", "zweite Zeile"};
    d.SetzeZusaetze(z);
    d.Zeichne(kLaplaceA);
    const int r = d.Links() + d.Breite(), t = d.Unten() - d.Hoehe();
    // Text is smoothed in grays: count what is not background.
    auto beschrieben = [&](int l, int o, int rr, int u) {
        return (rr - l) * (u - o) - Zaehle(d.Bild(), kWeiss, l, o, rr, u);
    };
    EXPECT_GT(beschrieben(r - 150, t, r, t + 14), 100);
    EXPECT_GT(beschrieben(r - 60, t + 14, r, t + 28), 50);
    EXPECT_EQ(beschrieben(r - 150, t + 30, r - 50, t + 60), 0);
}

} // namespace
