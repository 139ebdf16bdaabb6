// The law's curve over the angle diagram: where a count lies on each of the four
// y scales, and where the curve's pixels land for a count worked out by hand.
#include "foilscatter/Gesetzkurve.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

constexpr double Pi = 3.141592653589793;

bool IstBlau(const plat::Bitmap& b, int x, int y)
{
    return plat::Color::FromRgb32(b.ScanLine(y)[x]) == Gesetzfarbe;
}

TWinkelhaeufigkeiten Zaehlung(int Anzahl, std::initializer_list<std::pair<int, int>> Werte)
{
    TWinkelhaeufigkeiten h;
    h.Anzahl = Anzahl;
    int summe = 0;
    for (auto [winkel, n] : Werte) {
        h.Haeufigkeit[static_cast<std::size_t>(winkel)] = n;
        summe += n;
    }
    h.Haeufigkeit[0] += Anzahl - summe;
    return h;
}

TEST(Gesetzkurve, ZeileTrifftDieSaeulen)
{
    // A count's row is the top of the column the diagram draws for it, before that is
    // cut to whole pixels: within one pixel in every mode.
    const TWinkelhaeufigkeiten h = Zaehlung(5000, {{1, 3210}, {2, 800}, {5, 77}, {30, 9}, {90, 1}, {150, 2}});
    const TWinkelverteilung v(h, 2, 250);
    for (const bool absolut : {true, false})
        for (const bool log : {true, false}) {
            const TWinkelverteilung::TSkala s = v.Skala(absolut, log);
            for (const TWinkelverteilung::TWert& w : s.Werte) {
                const int n = h.Haeufigkeit[static_cast<std::size_t>(w.Winkel)];
                if (n == 0)
                    continue;
                EXPECT_NEAR(v.Zeile(n, absolut, log), w.Oben, 1.01)
                    << absolut << log << " angle " << w.Winkel << " count " << n;
            }
        }
    // By hand: 5000 particles give 4 decades (62.5 pixels each) on the count scale, so
    // 10 lies at 277 - 62.5, 100 at 277 - 125, and a tenth of a particle under the axis.
    EXPECT_NEAR(v.Zeile(10, true, true), 214.5, 1e-4);
    EXPECT_NEAR(v.Zeile(100, true, true), 152.0, 1e-4);
    EXPECT_NEAR(v.Zeile(0.1, true, true), 339.5, 1e-4);
    // Shares: 5000 is 3.7 decades, so 4 of 67.5 pixels from the top; a share of 1/50
    // (100 particles) lies 1.7 decades down.
    EXPECT_NEAR(v.Zeile(100, false, true), 27 + std::log10(50.0) * 62.5, 1e-3);
    // Linear counts: the largest count 3210 gives the scale 0..4000 (250 pixels), so
    // 2000 is 125 pixels up (one more for the row the empty columns keep).
    EXPECT_NEAR(v.Zeile(2000, true, false), 277 - 125 - 1, 1e-9);
}

TEST(Gesetzkurve, KurveWoDasGesetzSieLegt)
{
    // N n t d = 1e6 * 1e10 * d(79, 4 MeV) = 568.79 particles; at 90 degrees one whole
    // degree holds N n t d * (pi / 180) / (2 sin^2 45) = 9.927 of them (midpoint rule,
    // good to 1e-5). On the count scale of 10^6 particles (6 decades of 41.67 pixels)
    // that is row 277 - log10(9.927) * 41.67 = 235.5, at x = 231, the middle of the
    // 90-degree column.
    const TStreugesetz g(79, 4, 1e10, 1000000);
    const double nntd = 1e6 * 1e10 * static_cast<double>(g.Minimalabstand());
    EXPECT_NEAR(nntd, 568.79, 0.01);
    TWinkelverteilung v(Zaehlung(1000000, {{1, 5000}, {90, 10}}), 2, 250);
    const TDiagrammart log{true, true, false, true, plat::Color{255, 0, 0}};
    v.Zeichne(log);
    ZeichneGesetzkurve(v, log, g);
    const double zeile = 277 - std::log10(nntd * Pi / 180) * 250.0 / 6;
    EXPECT_NEAR(zeile, 235.5, 0.1);
    int blau = 0;
    for (int y = 27; y < 277; ++y)
        if (IstBlau(v.Bild(), 231, y)) {
            ++blau;
            EXPECT_NEAR(y, zeile, 2.5);
        }
    EXPECT_GT(blau, 0);

    // Linear counts with at most 5000 in one degree (scale to 6000): the curve leaves
    // the plot at its top between 3 degrees (7450 expected) and 4 (4140), and never
    // crosses the plot's edges nor the axis.
    TWinkelhaeufigkeiten wenige;
    wenige.Anzahl = 1000000;
    wenige.Haeufigkeit[1] = 5000;
    wenige.Haeufigkeit[90] = 10;
    TWinkelverteilung w(wenige, 2, 250);
    const TDiagrammart linear{true, false, false, true, plat::Color{255, 0, 0}};
    w.Zeichne(linear);
    ZeichneGesetzkurve(w, linear, g);
    for (int x = 51; x < 410; ++x) {
        for (int y = 20; y < 26; ++y)
            ASSERT_FALSE(IstBlau(w.Bild(), x, y)) << x << ", " << y;
        for (int y = 277; y < w.BildHoehe(); ++y)
            ASSERT_FALSE(IstBlau(w.Bild(), x, y)) << x << ", " << y;
    }
    int obenBlau = 0;
    for (int x = 51; x < 70; ++x)
        obenBlau += IstBlau(w.Bild(), x, 27) || IstBlau(w.Bild(), x, 28);
    EXPECT_GT(obenBlau, 0);
    for (int y = 29; y < 277; ++y)
        EXPECT_FALSE(IstBlau(w.Bild(), 52, y)) << y; // 1 and 2 degrees lie above the top
    // The legend stands above the plot's right end.
    int legende = 0;
    for (int y = 3; y < 20; ++y)
        for (int x = 250; x < 410; ++x) {
            const plat::Color c = plat::Color::FromRgb32(w.Bild().ScanLine(y)[x]);
            legende += c.b > 150 && c.r < 120 && c.g < 120; // smoothed text
        }
    EXPECT_GT(legende, 20);
}

TEST(Gesetzkurve, Gallery)
{
    // A thin gold foil's beam, counts drawn from the law itself with a deficit under
    // five degrees, with the curve in each mode.
    const TStreugesetz g(79, 4, 3.6e9, 200000);
    TWinkelhaeufigkeiten h;
    h.Anzahl = 200000;
    int summe = 0;
    for (int i = 1; i <= 180; ++i) {
        const int n = static_cast<int>(
            std::lround(static_cast<double>(g.AnzahlImWinkelbereich(i, i)) * (i < 5 ? 0.6 : 1.0)));
        h.Haeufigkeit[static_cast<std::size_t>(i)] = n;
        summe += n;
    }
    h.Haeufigkeit[0] = h.Anzahl - summe;
    TWinkelverteilung v(h, 2, 250);
    std::filesystem::create_directories(GALLERY_DIR);
    for (const auto& [name, absolut, log] :
         {std::tuple{"counts-linear", true, false}, std::tuple{"counts-log", true, true},
          std::tuple{"shares-linear", false, false}, std::tuple{"shares-log", false, true}}) {
        const TDiagrammart a{absolut, log, true, true, plat::Color{255, 0, 0}};
        v.Zeichne(a);
        ZeichneGesetzkurve(v, a, g);
        ASSERT_TRUE(v.Bild().SavePng(std::string(GALLERY_DIR) + "/foilscatter-law-" + name + ".png"));
    }
}

} // namespace
