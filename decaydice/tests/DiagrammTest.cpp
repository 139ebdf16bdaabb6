#include "decaydice/Diagramm.h"

#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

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
    d.SetzeFarben({kSchwarz, kWeiss, kSchwarz, kSchwarz, kHauptKlein, kNebenKlein, kKurve,
                   kZerfallen, kUnzerfallen, kEndmarke, kHalbwert});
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
    d.SetzeFarben({kSchwarz, kWeiss, kSchwarz, kSchwarz, kHauptGross, kNebenGross, kKurve,
                   kZerfallen, kUnzerfallen, kEndmarke, kHalbwert});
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

// A run of the experiment with a fixed seed: each throw takes every remaining die
// with probability p.
std::vector<int> Lauf(int n0, double p, unsigned saat)
{
    std::mt19937 gen(saat);
    std::vector<int> v{n0};
    while (v.back() > 0) {
        std::binomial_distribution<int> treffer(v.back(), p);
        v.push_back(v.back() - treffer(gen));
    }
    return v;
}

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
        {0, 0, 1},        {1, 1, 1},        {7, 7, 1},          {10, 10, 1},
        {11, 12, 2},      {12, 12, 2},      {13, 14, 2},        {19, 20, 5},
        {20, 20, 5},      {21, 25, 5},      {25, 25, 5},        {26, 30, 5},
        {32, 35, 5},      {36, 40, 5},      {41, 50, 10},       {90, 90, 10},
        {95, 100, 10},    {101, 120, 20},   {120, 120, 20},     {121, 140, 20},
        {150, 160, 20},   {181, 200, 50},   {235, 250, 50},     {250, 250, 50},
        {251, 300, 50},   {355, 400, 50},   {480, 500, 100},    {500, 500, 100},
        {999, 1000, 100}, {1001, 1200, 200}, {48000, 50000, 10000},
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
    int werte;            // length of the history passed
    long long bereich, xMax, xTeilung;
    int xStriche;
    std::uint8_t einheit; // unit of Zeitbereich, ZeitMax and ZeitTeilung
    double zeitbereich, zeitMax, zeitTeilung;
    int zeitStriche;
};

TEST(DiagrammSkala, BereicheInSchrittenUndZeit)
{
    const Skala faelle[] = {
        // 500 Laplace dice, 1 s: ln(1.5/500)/ln(5/6) = 31.86.
        {"Laplace", 500, 1.0 / 6, Zeit(2, 1), 2, 32, 35, 5, 7, 2, 32, 35, 5, 7},
        // A run longer than expected: 40 values set the range.
        {"lang", 500, 1.0 / 6, Zeit(2, 1), 40, 40, 40, 5, 8, 2, 40, 40, 5, 8},
        // Rn220: 234.67 -> 235 throws of 2 s = 470 s = 7.83 min -> 8,0 min in ticks of 1 min.
        {"Rn220", 500, kRn220, Zeit(2, 2), 2, 235, 250, 50, 5, 3, 470.0 / 60, 8, 1, 8},
        // C14: 480.2 -> 480 throws of 100 a = 48000 a -> 50000 a in ticks of 10000 a.
        {"C14", 500, kC14, Zeit(6, 100), 2, 480, 500, 100, 5, 6, 48000, 50000, 10000, 5},
        // Below 1 in the largest unit: 32 × 0.01 µs = 0,32 µs -> 0,35 µs in ticks of 0,05 µs.
        {"klein", 500, 1.0 / 6, Zeit(0, 0.01), 2, 32, 35, 5, 7, 0, 0.32, 0.35, 0.05, 7},
        // Between 1 and 10: 32 × 0.25 µs = 8 µs -> 8,0 µs in ticks of 1 µs.
        {"mittel", 500, 1.0 / 6, Zeit(0, 0.25), 2, 32, 35, 5, 7, 0, 8, 8, 1, 8},
        // 30 × 0.1 µs is 3.0000000000000004 µs: the tiny fraction is cut, 3,0 stays.
        {"Toleranz", 500, 0.9, Zeit(0, 0.1), 30, 30, 30, 5, 6, 0, 3, 3, 0.5, 6},
        // One die: the expected range is negative, the single value sets it.
        {"ein Wuerfel", 1, 1.0 / 6, Zeit(2, 1), 1, 1, 1, 1, 1, 2, 1, 1, 0.1, 10},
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
        EXPECT_NEAR(d.ZeitFaktor(), d.ZeitMax().InMikrosekunden() / f.zeit.InMikrosekunden(), 1e-9);
    }
}

TEST(DiagrammSkala, YAchseUndBeschriftung)
{
    struct Fall {
        int n0;
        long long yMax, yTeilung;
        int yStriche;
    };
    const Fall faelle[] = {{500, 500, 100, 5}, {1, 1, 1, 1}, {12, 12, 2, 6}, {501, 600, 100, 6},
                           {1000000, 1000000, 100000, 10}};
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
    plat::Bitmap mess(10, 10);
    auto& c = mess.Canvas();
    c.font = plat::Font{"Tahoma", 13, true, false, kSchwarz};
    const int hoeheGross = c.TextHeight("Anzahl Würfel");
    const int breite500 = c.TextWidth("500");
    const int titelGross = c.TextWidth("Zeit in s");
    const int legende = c.TextWidth("nicht \"zerfallen\"");
    c.font = plat::Font{"Tahoma", 11, false, false, kSchwarz};
    const int hoeheKlein = c.TextHeight("Anzahl Würfel");
    const int wuerfelKlein = c.TextWidth("Anzahl Würfel");
    const int zeitKlein = c.TextWidth("Zeit");

    TDiagrammZeichner d;
    WieHauptfenster(d, Zeit(2, 1), 1.0 / 6);
    d.Zeichne({500});
    EXPECT_EQ(d.PlatzOben(), hoeheKlein);
    EXPECT_EQ(d.PlatzUnten(), 0);
    EXPECT_EQ(d.PlatzLinks(), wuerfelKlein / 5);
    EXPECT_EQ(d.PlatzRechts(), zeitKlein);
    EXPECT_EQ(d.Links(), 8 + wuerfelKlein / 5 + 2);
    EXPECT_EQ(d.Unten(), 218 - 9 - 0 - 3);
    EXPECT_EQ(d.Breite(), 353 - 16 - zeitKlein - wuerfelKlein / 5 - 12);
    EXPECT_EQ(d.Hoehe(), 218 - 18 - hoeheKlein - 12);

    WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
    d.Zeichne({500});
    EXPECT_EQ(d.PlatzOben(), hoeheGross);
    EXPECT_EQ(d.PlatzUnten(), hoeheGross + 5);
    EXPECT_EQ(d.PlatzLinks(), breite500 + 23);
    EXPECT_EQ(d.PlatzRechts(), titelGross);
    EXPECT_EQ(d.Links(), 12 + breite500 + 23 + 2);
    EXPECT_EQ(d.Unten(), 361 - 10 - (hoeheGross + 5) - 3);
    EXPECT_EQ(d.Breite(), 600 - 24 - titelGross - (breite500 + 23) - 12);
    EXPECT_EQ(d.Hoehe(), 361 - 20 - 2 * hoeheGross - 5 - 12);

    d.SetzeFlaechen(true);
    d.Zeichne({500});
    EXPECT_EQ(d.PlatzRechts(), std::max(titelGross, legende + 35));
}

TEST(DiagrammBild, EinWertZeigtAchsenUndEndmarkeOhneKurve)
{
    TDiagrammZeichner d;
    WieHauptfenster(d, Zeit(2, 1), 1.0 / 6);
    d.Zeichne({500});
    const auto& b = d.Bild();
    ASSERT_EQ(b.Width(), 353);
    ASSERT_EQ(b.Height(), 218);
    EXPECT_EQ(Pixel(d, 0, 0), kSchwarz);           // frame
    EXPECT_EQ(Pixel(d, 352, 217), kSchwarz);
    EXPECT_EQ(Pixel(d, 1, 1), kWeiss);             // background
    EXPECT_EQ(Pixel(d, d.Links() + 100, d.Unten() + 1), kSchwarz); // x axis
    EXPECT_EQ(Pixel(d, d.Links() - 1, d.Unten() - 50), kSchwarz);  // y axis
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
    EXPECT_EQ(ZaehleAlles(b, kHauptKlein), 0);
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
    EXPECT_EQ(ZaehleAlles(b, kHauptGross) + ZaehleAlles(b, kNebenGross), 0);
}

TEST(DiagrammBild, FlaechenMitLegendeUndAbgeschnittenenBalken)
{
    TDiagrammZeichner d;
    WieAuswertung(d, Zeit(2, 1), 1.0 / 6);
    d.SetzeFlaechen(true);
    d.SetzeGitterAus(true);
    const std::vector<int> v = Lauf(500, 1.0 / 6, 7);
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
        const int q = zeitachse ? d.Links() + static_cast<int>(plat::Round(3.75 * d.Breite() / d.ZeitFaktor())) - 1
                                : d.Links() + static_cast<int>(plat::Round(3.75L * d.Breite() / d.XMax())) - 1;
        const int x = zeitachse ? q : q - 1;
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
    klein.Zeichne(Lauf(500, 1.0 / 6, 11));
    ASSERT_TRUE(klein.Bild().SavePng((dir / "decaydice-diagram-small.png").string()));

    const std::vector<int> laplace = Lauf(500, 1.0 / 6, 3);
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
    halb.Zeichne(Lauf(1000, kRn220, 5));
    ASSERT_TRUE(halb.Bild().SavePng((dir / "decaydice-diagram-halflife.png").string()));
    EXPECT_EQ(halb.Bild().Width(), 600);
    EXPECT_EQ(halb.Bild().Height(), 361);
    EXPECT_GT(ZaehleAlles(halb.Bild(), kHalbwert), 0);
}

} // namespace
