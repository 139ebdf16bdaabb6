// The angle diagram: its y scale in each of the four modes, the columns and dots,
// and gallery pictures. Expected rows are worked out by hand from the plot height 250
// (x axis at y = 277, top of the plot at y = 27) and 2 pixels per degree.
#include "foilscatter/Winkelverteilung.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr plat::Color Rot{255, 0, 0};

// The given counts; the rest of the beam goes to 60 degrees and upwards, at most
// Fuellung particles an angle, so every test states only what it needs.
TWinkelhaeufigkeiten Zaehlung(int Anzahl, std::initializer_list<std::pair<int, int>> Werte,
                              int Fuellung = 1 << 30)
{
    TWinkelhaeufigkeiten h;
    h.Anzahl = Anzahl;
    int summe = 0;
    for (auto [winkel, n] : Werte) {
        h.Haeufigkeit[static_cast<std::size_t>(winkel)] = n;
        summe += n;
    }
    for (int winkel = 60; summe < Anzahl; ++winkel) {
        if (winkel > 180)
            throw std::logic_error("too many particles for the angles");
        const int n = std::min(Fuellung, Anzahl - summe);
        h.Haeufigkeit[static_cast<std::size_t>(winkel)] += n;
        summe += n;
    }
    return h;
}

std::vector<int> Zeilen(const TWinkelverteilung::TSkala& s)
{
    std::vector<int> y;
    for (const auto& strich : s.Striche)
        y.push_back(strich.y);
    return y;
}

std::vector<std::string> Texte(const TWinkelverteilung::TSkala& s)
{
    std::vector<std::string> t;
    for (const auto& strich : s.Striche)
        t.push_back(strich.Text);
    return t;
}

int ObenVon(const TWinkelverteilung::TSkala& s, int Winkel)
{
    for (const auto& w : s.Werte)
        if (w.Winkel == Winkel)
            return w.Oben;
    return -1;
}

bool HatWert(const TWinkelverteilung::TSkala& s, int Winkel) { return ObenVon(s, Winkel) >= 0; }

void Speichere(const plat::Bitmap& b, const std::string& name)
{
    std::filesystem::create_directories(GALLERY_DIR);
    EXPECT_TRUE(b.SavePng(std::string(GALLERY_DIR) + "/foilscatter-angles-" + name + ".png"));
}

} // namespace

TEST(Winkelverteilung, BitmapGeometry)
{
    const TWinkelverteilung v(Zaehlung(10, {}), 2, 250);
    EXPECT_EQ(v.BildBreite(), 490);
    EXPECT_EQ(v.BildHoehe(), 302);
    EXPECT_EQ(v.Bild().Width(), 490);
    EXPECT_EQ(v.Bild().Height(), 302);
    EXPECT_EQ(v.Y0(), 277);
    EXPECT_EQ(v.XE(), 410);
    const TWinkelverteilung w(Zaehlung(10, {}), 3, 100);
    EXPECT_EQ(w.BildBreite(), 670);
    EXPECT_EQ(w.BildHoehe(), 152);
}

struct LinearerFall {
    int Maximum;
    std::vector<int> y;
    std::vector<std::string> Texte;
};

class AbsolutLinear : public ::testing::TestWithParam<LinearerFall> { };

TEST_P(AbsolutLinear, ScaleEndsAtTheNextStepAboveTheLargestCount)
{
    const LinearerFall& f = GetParam();
    const TWinkelverteilung v(Zaehlung(f.Maximum + 1, {{0, f.Maximum}, {60, 1}}), 2, 250);
    const auto s = v.Skala(true, false);
    EXPECT_EQ(Zeilen(s), f.y);
    EXPECT_EQ(Texte(s), f.Texte);
    EXPECT_EQ(s.Textmitte, 27);
}

INSTANTIATE_TEST_SUITE_P(Faelle, AbsolutLinear,
                         ::testing::Values(
                             // 0..400 in 100s: four intervals of 62.5 px, cut to whole pixels
                             LinearerFall{347, {277, 215, 152, 90, 27}, {"0", "100", "200", "300", "400"}},
                             // leading digit 9: next decade, ten steps of 25 px
                             LinearerFall{950,
                                          {277, 252, 227, 202, 177, 152, 127, 102, 77, 52, 27},
                                          {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900",
                                           "1000"}},
                             LinearerFall{9,
                                          {277, 252, 227, 202, 177, 152, 127, 102, 77, 52, 27},
                                          {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
                             LinearerFall{1, {277, 152, 27}, {"0", "1", "2"}},
                             // 0..30 in 10s: 83.33 px a step
                             LinearerFall{25, {277, 194, 111, 27}, {"0", "10", "20", "30"}}));

TEST(Winkelverteilung, CountsLinearColumnHeights)
{
    // Scale top 400: height = Trunc(n * 250 / 400) + 1, so an empty angle is 1 px high.
    const TWinkelverteilung v(Zaehlung(500, {{0, 347}, {1, 100}, {5, 1}, {10, 0}}), 2, 250);
    const auto s = v.Skala(true, false);
    ASSERT_EQ(s.Werte.size(), 181u);
    EXPECT_EQ(ObenVon(s, 0), 277 - 217); // 216.875 -> 216, + 1
    EXPECT_EQ(ObenVon(s, 1), 277 - 63); // 62.5 -> 62, + 1
    EXPECT_EQ(ObenVon(s, 5), 276); // 0.625 -> 0, + 1
    EXPECT_EQ(ObenVon(s, 10), 276);
    EXPECT_EQ(ObenVon(s, 60), 277 - 33); // 52 -> 32.5 -> 32, + 1
}

TEST(Winkelverteilung, SharesLinearScales)
{
    // All particles at one angle: 0 % to 100 % in steps of 10, 25 px each.
    const TWinkelverteilung alle(Zaehlung(40, {{0, 40}}), 2, 250);
    auto s = alle.Skala(false, false);
    EXPECT_EQ(Zeilen(s), (std::vector<int>{277, 252, 227, 202, 177, 152, 127, 102, 77, 52, 27}));
    EXPECT_EQ(s.Striche.front().Text, "0%");
    EXPECT_EQ(s.Striche.back().Text, "100%");
    EXPECT_EQ(ObenVon(s, 0), 277 - 251); // 100 % * 2.5 px + 1
    EXPECT_EQ(ObenVon(s, 1), 276); // empty: 1 px
    EXPECT_EQ(s.Textmitte, 27);

    // Largest share 1.5 %: scale 0.00 % to 2.00 % in quarters, 31.25 px each.
    const TWinkelverteilung klein(Zaehlung(200, {{0, 3}, {2, 1}}, 2), 2, 250);
    s = klein.Skala(false, false);
    EXPECT_EQ(Zeilen(s), (std::vector<int>{277, 246, 215, 184, 152, 121, 90, 59, 27}));
    EXPECT_EQ(Texte(s), (std::vector<std::string>{"0.00%", "0.25%", "0.50%", "0.75%", "1.00%", "1.25%",
                                                  "1.50%", "1.75%", "2.00%"}));
    EXPECT_EQ(ObenVon(s, 0), 277 - 188); // 1.5 % * 125 px = 187.5 -> 187, + 1
    EXPECT_EQ(ObenVon(s, 2), 277 - 63); // 0.5 % -> 62.5 -> 62, + 1
}

TEST(Winkelverteilung, SharesLinearStepTable)
{
    // Largest share p in percent of 100 particles -> top of the scale and step.
    struct Fall {
        int Prozent;
        std::vector<std::string> Texte;
    };
    const std::vector<Fall> faelle{
        {3, {"0.0%", "0.5%", "1.0%", "1.5%", "2.0%", "2.5%", "3.0%"}},
        {5, {"0.0%", "0.5%", "1.0%", "1.5%", "2.0%", "2.5%", "3.0%", "3.5%", "4.0%", "4.5%", "5.0%"}},
        {7, {"0%", "1%", "2%", "3%", "4%", "5%", "6%", "7%"}},
        {13, {"0%", "2%", "4%", "6%", "8%", "10%", "12%", "14%"}},
        {21, {"0%", "5%", "10%", "15%", "20%", "25%"}},
        {51, {"0%", "10%", "20%", "30%", "40%", "50%", "60%"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Prozent);
        const TWinkelverteilung v(Zaehlung(100, {{0, f.Prozent}}, 1), 2, 250);
        EXPECT_EQ(Texte(v.Skala(false, false)), f.Texte);
    }
}

TEST(Winkelverteilung, SharesLogarithmicDecades)
{
    struct Fall {
        int Anzahl;
        std::vector<int> y;
        std::vector<std::string> Texte;
    };
    const std::vector<Fall> faelle{
        // 250 / 3 = 83.33 px a decade, rounded half to even
        {1000, {27, 110, 194, 277}, {"1", "10 ^ -1", "10 ^ -2", "10 ^ -3"}},
        {1002, {27, 110, 194, 277}, {"1", "10 ^ -1", "10 ^ -2", "10 ^ -3"}},
        // four decades of 62.5 px: 62.5 -> 62 and 187.5 -> 188
        {1005, {27, 89, 152, 215, 277}, {"1", "10 ^ -1", "10 ^ -2", "10 ^ -3", "10 ^ -4"}},
        // a single particle still gets one decade
        {1, {27, 277}, {"1", "10 ^ -1"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Anzahl);
        const TWinkelverteilung v(Zaehlung(f.Anzahl, {{0, f.Anzahl}}), 2, 250);
        const auto s = v.Skala(false, true);
        EXPECT_EQ(Zeilen(s), f.y);
        EXPECT_EQ(Texte(s), f.Texte);
        EXPECT_EQ(s.Textmitte, 25);
        EXPECT_EQ(ObenVon(s, 0), 27); // a share of 1 reaches the top
    }
    const TWinkelverteilung v(Zaehlung(1000, {{3, 10}, {4, 100}, {5, 0}}), 2, 250);
    const auto s = v.Skala(false, true);
    EXPECT_EQ(ObenVon(s, 3), 27 + 166); // two decades down
    EXPECT_EQ(ObenVon(s, 4), 27 + 83);
    EXPECT_FALSE(HatWert(s, 5)); // no particles, nothing drawn
}

TEST(Winkelverteilung, CountsLogarithmicDecades)
{
    struct Fall {
        int Anzahl;
        std::vector<int> y;
        std::vector<std::string> Texte;
    };
    const std::vector<Fall> faelle{
        {500, {277, 194, 111, 27}, {"1", "10", "100", "1000"}},
        {1000, {277, 194, 111, 27}, {"1", "10", "100", "1000"}},
        {1001, {277, 215, 152, 90, 27}, {"1", "10", "100", "1000", "10000"}},
        {1, {277, 27}, {"1", "10"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Anzahl);
        const TWinkelverteilung v(Zaehlung(f.Anzahl, {{0, f.Anzahl}}), 2, 250);
        const auto s = v.Skala(true, true);
        EXPECT_EQ(Zeilen(s), f.y);
        EXPECT_EQ(Texte(s), f.Texte);
        EXPECT_EQ(s.Textmitte, 25);
    }
    const TWinkelverteilung v(Zaehlung(500, {{3, 100}, {4, 1}, {5, 0}, {6, 10}}), 2, 250);
    const auto s = v.Skala(true, true);
    EXPECT_EQ(ObenVon(s, 3), 277 - 166);
    EXPECT_EQ(ObenVon(s, 4), 277); // a count of 1 has height 0
    EXPECT_EQ(ObenVon(s, 6), 277 - 83);
    EXPECT_FALSE(HatWert(s, 5));
}

namespace {

bool IstRot(const plat::Bitmap& b, int x, int y) { return plat::Color::FromRgb32(b.ScanLine(y)[x]) == Rot; }

} // namespace

TEST(Winkelverteilung, ColumnsAndDotsInThePicture)
{
    TWinkelverteilung v(Zaehlung(500, {{0, 347}, {1, 100}, {10, 0}}), 2, 250);
    v.Zeichne(TDiagrammart{true, false, false, true, Rot});
    const plat::Bitmap& b = v.Bild();
    // angle 0: x 50..51 from row 60 down to 276
    EXPECT_TRUE(IstRot(b, 51, 60));
    EXPECT_TRUE(IstRot(b, 51, 276));
    EXPECT_FALSE(IstRot(b, 51, 59));
    // angle 1: x 52..53 from row 214
    EXPECT_TRUE(IstRot(b, 53, 214));
    EXPECT_FALSE(IstRot(b, 53, 213));
    EXPECT_FALSE(IstRot(b, 54, 214)); // angle 2 is 1 px high
    EXPECT_TRUE(IstRot(b, 71, 276)); // an empty angle: one row
    EXPECT_FALSE(IstRot(b, 71, 275));
    // the white background with its frame, left edge black
    EXPECT_EQ(plat::Color::FromRgb32(b.ScanLine(150)[0]), plat::clBlack);
    EXPECT_EQ(plat::Color::FromRgb32(b.ScanLine(150)[300]), plat::clWhite);

    v.Zeichne(TDiagrammart{true, false, false, false, Rot});
    // dots: a 4 x 4 box about (x, top); the column below is gone
    int rot = 0;
    for (int y = 58; y <= 61; ++y)
        for (int x = 48; x <= 51; ++x)
            rot += IstRot(b, x, y);
    EXPECT_GT(rot, 0);
    EXPECT_FALSE(IstRot(b, 51, 150));
    EXPECT_FALSE(IstRot(b, 51, 63));
}

TEST(Winkelverteilung, AngleTicksEveryThirtyDegrees)
{
    // Ticks of width 2 from y = 274 to 280 at x = 50, 110, ..., 410; below the x axis
    // (row 280) only they are black.
    TWinkelverteilung v(Zaehlung(10, {}), 2, 250);
    v.Zeichne(TDiagrammart{true, false, false, true, Rot});
    const auto schwarz = [&](int x) {
        return plat::Color::FromRgb32(v.Bild().ScanLine(280)[x]) == plat::clBlack;
    };
    for (int x = 45; x <= 415; ++x) {
        SCOPED_TRACE(x);
        const int d = (x - 50 + 60) % 60; // distance to the tick on its left, 0..59
        if (d >= 3 && d <= 57) {
            EXPECT_FALSE(schwarz(x));
        }
        if (d == 0) {
            EXPECT_TRUE(schwarz(x) || schwarz(x - 1) || schwarz(x + 1));
        }
    }
}

TEST(Winkelverteilung, GridLinesOnlyWhenAsked)
{
    TWinkelverteilung v(Zaehlung(500, {{0, 347}}), 2, 250);
    const auto grau = [&](int x, int y) {
        return plat::Color::FromRgb32(v.Bild().ScanLine(y)[x]) == plat::Color{128, 128, 128};
    };
    const auto grauInZeile = [&](int y) {
        int n = 0;
        for (int x = 60; x < 400; ++x)
            n += grau(x, y);
        return n;
    };
    v.Zeichne(TDiagrammart{true, false, true, true, Rot});
    EXPECT_GT(grauInZeile(215), 50); // the 100 line, dotted
    EXPECT_LT(grauInZeile(215), 340);
    EXPECT_EQ(grauInZeile(200), 0);
    v.Zeichne(TDiagrammart{true, false, false, true, Rot});
    EXPECT_EQ(grauInZeile(215), 0);
}

TEST(Winkelverteilung, Gallery)
{
    // A beam-like distribution: many small angles, a thin tail.
    TWinkelhaeufigkeiten h;
    h.Anzahl = 2000;
    const int Werte[] = {420, 610, 380, 210, 120, 80, 50, 30, 22, 15, 12, 9, 7, 6, 5};
    int summe = 0;
    for (int i = 0; i < 15; ++i) {
        h.Haeufigkeit[static_cast<std::size_t>(i)] = Werte[i];
        summe += Werte[i];
    }
    for (int i = 15; summe < h.Anzahl; i += 7, ++summe)
        h.Haeufigkeit[static_cast<std::size_t>(i % 181)] += 1;
    TWinkelverteilung v(h, 2, 250);
    struct Modus {
        const char* Name;
        bool Absolut, Logarithmisch;
    };
    for (const Modus m : {Modus{"counts-linear", true, false}, Modus{"counts-log", true, true},
                          Modus{"shares-linear", false, false}, Modus{"shares-log", false, true}})
        for (bool saeulen : {true, false}) {
            v.Zeichne(TDiagrammart{m.Absolut, m.Logarithmisch, true, saeulen, Rot});
            Speichere(v.Bild(), std::string(m.Name) + (saeulen ? "-bars" : "-dots"));
        }
}
