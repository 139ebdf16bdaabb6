// The decay law beside the dice, against closed forms and worked examples, and the
// errors it states against the scatter of many simulated experiments.

#include "decaydice/Theorie.h"
#include "decaydice/Serie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

constexpr double kC14 = 0.012023937;
constexpr double kRn220 = 0.024451357;

TEST(Theorie, MittelUndStreuungDesRestes)
{
    struct Fall {
        int n0;
        double p, k, mittel, streuung;
    };
    const Fall faelle[] = {
        {1000, 0.5, 1, 500, std::sqrt(250.0)},
        {1000, 0.5, 2, 250, std::sqrt(1000 * 0.25 * 0.75)},
        {1000, 0.5, 0.5, 1000 * std::sqrt(0.5), std::sqrt(1000 * std::sqrt(0.5) * (1 - std::sqrt(0.5)))},
        {500, 1.0 / 6, 0, 500, 0},
        {600, 1.0 / 6, 1, 500, std::sqrt(600 * (5.0 / 6) / 6)},
        {500, 0, 7, 500, 0},
        {500, 1, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.n0 << " p=" << f.p << " k=" << f.k);
        EXPECT_NEAR(ErwarteteAnzahl(f.n0, f.p, f.k), f.mittel, 1e-9 * f.n0);
        EXPECT_NEAR(StreuungAnzahl(f.n0, f.p, f.k), f.streuung, 1e-9 * f.n0);
    }
}

TEST(Theorie, HalbwertszeitInWuerfen)
{
    struct Fall {
        double p, wuerfe;
    };
    // C14: 100 a per throw give 5730 a; Rn220: 2 s per throw give 56 s.
    const Fall faelle[] = {
        {0.5, 1}, {0.75, 0.5}, {1.0 / 6, std::log(2.0) / std::log(1.2)}, {kC14, 57.30}, {kRn220, 28.00}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(Halbwertszeit(f.p), f.wuerfe, 0.005) << f.p;
    EXPECT_TRUE(std::isinf(Halbwertszeit(0)));
    EXPECT_EQ(Halbwertszeit(1), 0);
    EXPECT_NEAR(Zerfallskonstante(0.5), std::log(2.0), 1e-15);
}

TEST(Theorie, GemesseneHalbwertszeitNachDerRegelDerHalbwertlinie)
{
    struct Fall {
        const char* name;
        std::vector<int> verlauf;
        double s;
    };
    const Fall faelle[] = {
        {"280 after throw 3, 240 after throw 4", {500, 420, 350, 280, 240, 0}, 3.75},
        {"exactly half after throw 1", {10, 5, 0}, 1.0},
        {"odd count: at most N0 div 2, crossing at N0/2", {11, 6, 5, 0}, 1.5},
        {"one die", {1, 1, 1, 0}, 2.5},
        {"never half", {100, 90, 80}, -1},
        {"before the first throw", {500}, -1},
        {"empty", {}, -1},
        {"no dice", {0}, -1},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(GemesseneHalbwertszeit(f.verlauf), f.s) << f.name;
}

TEST(Theorie, AnpassungNachGroessterWahrscheinlichkeit)
{
    // [4, 2, 1, 0]: 7 throws of undecayed dice, 4 decays.
    const TAnpassung a = AnpassungAn({4, 2, 1, 0});
    ASSERT_TRUE(a.Gueltig);
    EXPECT_EQ(a.Versuche, 7);
    EXPECT_EQ(a.Zerfaelle, 4);
    EXPECT_DOUBLE_EQ(a.p, 4.0 / 7);
    EXPECT_NEAR(a.FehlerP, std::sqrt(4.0 / 7 * 3.0 / 7 / 7), 1e-15);
    EXPECT_NEAR(a.Lambda, std::log(7.0 / 3), 1e-15);
    EXPECT_NEAR(a.FehlerLambda, a.FehlerP * 7 / 3, 1e-15);
    EXPECT_NEAR(a.Halbwertszeit, std::log(2.0) / std::log(7.0 / 3), 1e-15);
    EXPECT_NEAR(a.FehlerHalbwertszeit, a.Halbwertszeit * a.FehlerLambda / a.Lambda, 1e-15);

    // Halving exactly, 1024 down to 0: 2047 trials, 1024 decays.
    std::vector<int> halbierend{1024};
    while (halbierend.back() > 0)
        halbierend.push_back(halbierend.back() / 2);
    EXPECT_DOUBLE_EQ(AnpassungAn(halbierend).p, 1024.0 / 2047);

    // Nothing to fit: no throw, no decay, every die in the first throw.
    for (const std::vector<int>& v : {std::vector<int>{5}, std::vector<int>{5, 5}, std::vector<int>{5, 0}})
        EXPECT_FALSE(AnpassungAn(v).Gueltig) << v.size();
}

// What the half-life line's rule finds on the mean curve N0 q^k: the chord between the
// last throw above half and the first at or below it (a little later than ln 2 / lambda,
// as the chord of a convex curve lies above it).
double SehneDesMittels(double p)
{
    const double q = 1 - p;
    int i = 1;
    while (std::pow(q, i) > 0.5)
        ++i;
    const double a = std::pow(q, i - 1), b = std::pow(q, i);
    return (i - 1) + (a - 0.5) / (a - b);
}

TEST(Theorie, FehlerDerGemessenenHalbwertszeit)
{
    // Near 1 / (lambda sqrt N0) and falling as 1 / sqrt N0.
    for (const double p : {1.0 / 6, kC14, kRn220}) {
        const double naeherung = 1 / (Zerfallskonstante(p) * std::sqrt(10000.0));
        EXPECT_NEAR(FehlerGemesseneHalbwertszeit(10000, p) / naeherung, 1, 0.1) << p;
        EXPECT_NEAR(FehlerGemesseneHalbwertszeit(100, p) / FehlerGemesseneHalbwertszeit(10000, p), 10, 1e-9);
    }
    // p = 1/2: the mean is half after throw 1 exactly; only D(1) scatters, by sqrt(N0)/2,
    // on a chord of N0/2 per throw.
    EXPECT_NEAR(FehlerGemesseneHalbwertszeit(400, 0.5), 1 / std::sqrt(400.0), 1e-12);
    EXPECT_TRUE(std::isinf(FehlerGemesseneHalbwertszeit(0, 0.5)));
}

// Over many experiments, the fitted p and the measured half-life scatter as stated.
TEST(Theorie, FehlerStimmenMitDerStreuungVielerExperimenteUeberein)
{
    struct Fall {
        int n0;
        double p;
    };
    for (const Fall f : {Fall{10000, 1.0 / 6}, Fall{2000, kRn220}}) {
        SCOPED_TRACE(f.p);
        constexpr int K = 3000;
        std::vector<double> halb, pDach, fehlerP;
        for (int j = 0; j < K; ++j) {
            plat::Random zufall(1000 + j);
            const std::vector<int> v = ExperimentBinomial(zufall, f.n0, f.p, 100000);
            halb.push_back(GemesseneHalbwertszeit(v));
            const TAnpassung a = AnpassungAn(v);
            ASSERT_TRUE(a.Gueltig);
            pDach.push_back(a.p);
            fehlerP.push_back(a.FehlerP);
        }
        auto mittel = [](const std::vector<double>& x) {
            return std::accumulate(x.begin(), x.end(), 0.0) / x.size();
        };
        auto streuung = [&](const std::vector<double>& x) {
            const double m = mittel(x);
            double s = 0;
            for (double v : x)
                s += (v - m) * (v - m);
            return std::sqrt(s / (x.size() - 1));
        };
        // A sample standard deviation of K values is itself uncertain by 1/sqrt(2K) (1.3 %).
        EXPECT_NEAR(streuung(halb) / FehlerGemesseneHalbwertszeit(f.n0, f.p), 1, 0.06);
        EXPECT_NEAR(mittel(halb), SehneDesMittels(f.p),
                    4 * FehlerGemesseneHalbwertszeit(f.n0, f.p) / std::sqrt(K));
        EXPECT_NEAR(streuung(pDach) / mittel(fehlerP), 1, 0.06);
        EXPECT_NEAR(mittel(pDach), f.p, 4 * mittel(fehlerP) / std::sqrt(K));
    }
}

TEST(Theorie, ZahlenMitKomma)
{
    struct Fall {
        double v;
        int stellen;
        const char* text;
    };
    const Fall faelle[] = {{3.8017, 3, "3,80"}, {5730.4, 3, "5730"}, {0.18232, 3, "0,182"},    {0, 3, "0,00"},
                           {-2.54, 2, "-2,5"},  {99.96, 3, "100,0"}, {0.0004361, 2, "0,00044"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(ZahlText(f.v, f.stellen), f.text) << f.v;
}

TEST(Theorie, TexteZurHalbwertszeit)
{
    const std::vector<int> verlauf{500, 420, 350, 280, 240, 0};
    TZeitangabe wuerfe;
    TZeitangabe zeit;
    zeit.Zeitachse = true;
    zeit.ZeitProSchritt.Setze(2, 2); // 2 s per throw
    zeit.Einheit = 2;
    TZeitangabe minuten = zeit;
    minuten.Einheit = 3;
    struct Fall {
        const char* name;
        std::string text, erwartet;
    };
    const Fall faelle[] = {
        // Error of the chord between throws 3 and 4 for 500 dice: 0.225 throws.
        {"throws", HalbwertszeitText(verlauf, 1.0 / 6, wuerfe),
         "T½ gemessen 3,75 ± 0,23 Würfe · erwartet 3,80 Würfe"},
        {"seconds", HalbwertszeitText(verlauf, 1.0 / 6, zeit), "T½ gemessen 7,50 ± 0,45 s · erwartet 7,60 s"},
        {"minutes", HalbwertszeitText(verlauf, 1.0 / 6, minuten),
         "T½ gemessen 0,1250 ± 0,0075 min · erwartet 0,127 min"},
        {"not yet half", HalbwertszeitText({500, 400}, 1.0 / 6, wuerfe), "T½ erwartet 3,80 Würfe"},
        // lambda = ln(7/3) = 0.847 ± 0.436, half-life 0.818 ± 0.421 throws.
        {"fit in throws", AnpassungText(AnpassungAn({4, 2, 1, 0}), wuerfe),
         "Anpassung: λ = 0,85 ± 0,44 pro Wurf · T½ = 0,82 ± 0,42 Würfe"},
        {"fit in seconds", AnpassungText(AnpassungAn({4, 2, 1, 0}), zeit),
         "Anpassung: λ = 0,42 ± 0,22 pro s · T½ = 1,64 ± 0,84 s"},
        {"no fit", AnpassungText(AnpassungAn({5}), wuerfe), ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.text, f.erwartet) << f.name;
}

} // namespace
