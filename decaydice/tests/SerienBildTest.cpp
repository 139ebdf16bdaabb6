// The series pictures: classes of the half-life histogram, and where the mean, the
// bands and the law's curve land on the evaluation's axes.

#include "decaydice/SerienBild.h"
#include "decaydice/Theorie.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

plat::Color Pixel(const plat::Bitmap& b, int x, int y)
{
    return const_cast<plat::Bitmap&>(b).Canvas().Pixel(x, y);
}

TEST(SerienBild, HistogrammKlassen)
{
    // 1000 values 3.0, 3.001, ..., 3.999 (mean 3.4995, sd 0.289) and two not measured.
    std::vector<double> werte;
    for (int i = 0; i < 1000; ++i)
        werte.push_back(3.0 + i / 1000.0);
    werte.push_back(-1);
    werte.push_back(-1);
    const THistogramm h = HistogrammAus(werte, 25, 0.1);
    ASSERT_EQ(h.Anzahl.size(), 25u);
    // 8 sd = 2.31 over 25 classes: 0.1 each, from floor((3.4995 - 1.155) / 0.1) * 0.1 = 2.3.
    EXPECT_NEAR(h.Von, 2.3, 1e-9);
    EXPECT_NEAR(h.Bis, 4.8, 1e-9);
    int summe = h.Unterhalb + h.Oberhalb;
    for (int a : h.Anzahl)
        summe += a;
    EXPECT_EQ(summe, 1000) << "the two not measured are left out";
    EXPECT_NEAR(h.Groesste(), 100, 1); // a value on a class bound may fall either side
    EXPECT_NEAR(h.Anzahl[7], 100, 1); // [3.0, 3.1)

    // All equal: the least width keeps the classes apart.
    const THistogramm g = HistogrammAus(std::vector<double>(50, 2.5), 10, 1.0);
    EXPECT_GT(g.Bis - g.Von, 0.99);
    EXPECT_EQ(g.Groesste(), 50);
    // Near 0 the range starts at 0.
    EXPECT_GE(HistogrammAus({0.01, 0.02, 0.5}, 10, 0.1).Von, 0);
    EXPECT_EQ(HistogrammAus({-1, -1}, 10, 1).Groesste(), 0);
}

TEST(SerienBild, MittelBandUndGesetzAufDenAchsenDerAuswertung)
{
    TDiagrammZeichner d;
    d.SetzeFarben(AuswertungsFarben());
    d.SetzeGroesse(600, 361, 12, 10);
    TDiagrammOptionen o;
    o.OhneEndmarke = true;
    o.OhneGitter = true;
    o.Gross = true;
    d.SetzeOptionen(o);
    TZeitraum t;
    t.Setze(2, 1);
    d.SetzeZeitProSchritt(t);
    d.SetzeWahrscheinlichkeit(0.5);
    d.SetzeRestanzahlEnde(1.5);

    // A made-up series: mean 1000, 600, 300, 0 with spread 0, 40, 30, 0.
    TSerienErgebnis s;
    s.Einstellung.N0 = 1000;
    s.Einstellung.p = 0.5;
    s.Mittel = {1000, 600, 300, 0};
    s.Streuung = {0, 40, 30, 0};
    ZeichneSerie(d, s, {});
    const plat::Bitmap& b = d.Bild();
    EXPECT_EQ(Pixel(b, d.X(1), d.YReell(600) + 1), kFarbeMittel);
    // Between mean + sigma and mean + 2 sigma at throw 1: the outer band.
    EXPECT_EQ(Pixel(b, d.X(1), d.YReell(670) + 1), kFarbeBand2);
    EXPECT_EQ(Pixel(b, d.X(1), d.YReell(625) + 1), kFarbeBand1);
    // The law's mean at throw 2 is 250, below the made-up 300.
    bool gesetz = false;
    for (int dy = -1; dy <= 1; ++dy)
        gesetz = gesetz || Pixel(b, d.X(2), d.YReell(250) + 1 + dy) == kFarbeErwartung;
    EXPECT_TRUE(gesetz);
}

} // namespace
