// The binomial sampler against the exact binomial probabilities (chi-squared), the
// series against the law's mean and variance, seeds, threads and cancelling.

#include "decaydice/Serie.h"
#include "decaydice/Theorie.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>

namespace {

constexpr double kC14 = 0.012023937;
constexpr double kRn220 = 0.024451357;

double LogBinomial(int n, int k, double p)
{
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
           (n - k) * std::log1p(-p);
}

// Upper 0.1 % point of the chi-squared distribution (Wilson-Hilferty).
double ChiQuadratGrenze(int freiheitsgrade)
{
    const double f = freiheitsgrade;
    const double z = 3.0902;
    const double t = 1 - 2 / (9 * f) + z * std::sqrt(2 / (9 * f));
    return f * t * t * t;
}

TEST(Binomial, RandfaelleUndBereich)
{
    plat::Random zufall(7);
    EXPECT_EQ(Binomial(zufall, 0, 0.3), 0);
    EXPECT_EQ(Binomial(zufall, 1000, 0), 0);
    EXPECT_EQ(Binomial(zufall, 1000, 1), 1000);
    EXPECT_EQ(Binomial(zufall, -5, 0.5), 0);
    for (int i = 0; i < 20000; ++i) {
        const int n = 1 + i % 97;
        const int k = Binomial(zufall, n, (i % 9 + 0.5) / 9.5);
        ASSERT_GE(k, 0);
        ASSERT_LE(k, n);
    }
}

// Histogram of many draws against n! / (k! (n-k)!) p^k q^(n-k): every value with an
// expected count of at least 5 in a class of its own, the two tails in one class each.
TEST(Binomial, HistogrammPasstZuDenBinomialwahrscheinlichkeiten)
{
    struct Fall {
        int n;
        double p;
        const char* weg;
    };
    const Fall faelle[] = {
        {10, 0.3, "inversion"},
        {50, 0.2, "inversion, mode 10"},
        {60, 0.2, "BTRD, mode 12"},
        {1000, 1.0 / 6, "BTRD"},
        {1000000, 1.0 / 6, "BTRD, a million dice"},
        {1000000, kC14, "BTRD, C14"},
        {1000000, kRn220, "BTRD, Rn220"},
        {1000000, 0.9, "by symmetry"},
        {1000000, 4e-6, "inversion, a million dice"},
        {37, 0.5, "BTRD at p = 1/2"},
    };
    constexpr int kZiehungen = 200000;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.weg << ": n=" << f.n << " p=" << f.p);
        plat::Random zufall(0xC0FFEE ^ static_cast<std::uint64_t>(f.n));
        std::map<int, int> gezaehlt;
        for (int i = 0; i < kZiehungen; ++i)
            ++gezaehlt[Binomial(zufall, f.n, f.p)];

        // Classes from the mode outwards while the expected count stays >= 5.
        const int modus = static_cast<int>(std::floor((f.n + 1) * f.p));
        auto erwartet = [&](int k) { return kZiehungen * std::exp(LogBinomial(f.n, k, f.p)); };
        int unten = std::min(modus, f.n), oben = std::min(modus, f.n);
        while (unten > 0 && erwartet(unten - 1) >= 5)
            --unten;
        while (oben < f.n && erwartet(oben + 1) >= 5)
            ++oben;
        double chi2 = 0, summeErwartet = 0;
        long long summeBeobachtet = 0;
        for (int k = unten; k <= oben; ++k) {
            const double e = erwartet(k);
            const double b = gezaehlt.count(k) ? gezaehlt[k] : 0;
            chi2 += (b - e) * (b - e) / e;
            summeErwartet += e;
            summeBeobachtet += static_cast<long long>(b);
        }
        int klassen = oben - unten + 1;
        // The tails below `unten` and above `oben`, each one class when expected >= 1.
        long long linksB = 0, rechtsB = 0;
        for (const auto& [k, n] : gezaehlt) {
            if (k < unten)
                linksB += n;
            if (k > oben)
                rechtsB += n;
        }
        double linksE = 0;
        for (int k = 0; k < unten; ++k)
            linksE += erwartet(k);
        const double rechtsE = kZiehungen - summeErwartet - linksE;
        for (const auto& [b, e] :
             {std::pair<double, double>{double(linksB), linksE}, {double(rechtsB), rechtsE}}) {
            if (e >= 1) {
                chi2 += (b - e) * (b - e) / e;
                ++klassen;
            } else {
                EXPECT_LE(b, 12) << "a tail the law gives less than one draw";
            }
        }
        EXPECT_EQ(summeBeobachtet + linksB + rechtsB, kZiehungen);
        EXPECT_GE(klassen, 3);
        EXPECT_LT(chi2, ChiQuadratGrenze(klassen - 1)) << klassen << " classes";
    }
}

// Mean and variance of the remainder after k throws over many experiments: N0 q^k
// and N0 q^k (1 - q^k), each within 4 of its standard errors.
TEST(Serie, MittelUndVarianzFolgenDemZerfallsgesetz)
{
    for (const double p : {1.0 / 6, kC14, kRn220, 0.5}) {
        SCOPED_TRACE(p);
        TSerienEinstellung e;
        e.Anzahl = 4000;
        e.N0 = 1000;
        e.p = p;
        e.Saat = 42;
        TSerienRechner rechner;
        const TSerienErgebnis erg = rechner.Rechne(e, 2);
        ASSERT_FALSE(erg.Abgebrochen);
        // Every experiment to its end: no die is left after the longest.
        ASSERT_EQ(erg.Mittel.size(), static_cast<std::size_t>(erg.Wuerfe) + 1);
        EXPECT_EQ(erg.Mittel.back(), 0);
        EXPECT_GT(erg.Mittel[erg.Wuerfe - 1], 0);
        const double t = Halbwertszeit(p);
        for (const int k : {1, static_cast<int>(t), static_cast<int>(2 * t), static_cast<int>(4 * t)}) {
            SCOPED_TRACE(k);
            ASSERT_LE(k, erg.Wuerfe);
            const double mittel = ErwarteteAnzahl(e.N0, p, k);
            const double var = mittel * (1 - std::pow(1 - p, k));
            EXPECT_NEAR(erg.Mittel[k], mittel, 4 * std::sqrt(var / e.Anzahl));
            // The sample variance scatters by about var * sqrt(2 / (K - 1)).
            EXPECT_NEAR(erg.Streuung[k] * erg.Streuung[k], var,
                        4 * var * std::sqrt(2.0 / (e.Anzahl - 1)) + 1e-9);
        }
        EXPECT_DOUBLE_EQ(erg.Mittel[0], e.N0);
        EXPECT_DOUBLE_EQ(erg.Streuung[0], 0);
    }
}

TEST(Serie, WuerfelnProWuerfelGibtDasselbeGesetz)
{
    TSerienEinstellung e;
    e.Anzahl = 400;
    e.N0 = 2000;
    e.p = 1.0 / 6;
    e.ProWuerfel = true;
    TSerienRechner rechner;
    const TSerienErgebnis erg = rechner.Rechne(e, 2);
    for (const int k : {1, 4, 12}) {
        const double mittel = ErwarteteAnzahl(e.N0, e.p, k);
        const double var = mittel * (1 - std::pow(1 - e.p, k));
        EXPECT_NEAR(erg.Mittel[k], mittel, 4 * std::sqrt(var / e.Anzahl)) << k;
    }
    plat::Random zufall(3);
    const std::vector<int> v = ExperimentMitWuerfeln(zufall, 500, 0.5, 1000);
    EXPECT_EQ(v.front(), 500);
    EXPECT_EQ(v.back(), 0);
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_LE(v[i], v[i - 1]);
}

TEST(Serie, SaatBestimmtDieSerieAufJederZahlVonFaeden)
{
    TSerienEinstellung e;
    e.Anzahl = 300;
    e.N0 = 100000;
    e.p = kRn220;
    e.Saat = 12345;
    TSerienRechner rechner;
    const TSerienErgebnis einer = rechner.Rechne(e, 1);
    const TSerienErgebnis drei = rechner.Rechne(e, 3);
    EXPECT_EQ(einer.Mittel, drei.Mittel);
    EXPECT_EQ(einer.Streuung, drei.Streuung);
    EXPECT_EQ(einer.Halbwertszeiten, drei.Halbwertszeiten);
    ASSERT_EQ(einer.Kurven.size(), 20u);
    EXPECT_EQ(einer.Kurven, drei.Kurven);
    e.Saat = 12346;
    const TSerienErgebnis andere = rechner.Rechne(e, 3);
    EXPECT_NE(einer.Halbwertszeiten, andere.Halbwertszeiten);
    EXPECT_NE(einer.Kurven[0], andere.Kurven[0]);
    // Each kept history is the one the experiment itself gives.
    EXPECT_EQ(einer.Kurven[5].front(), e.N0);
    EXPECT_DOUBLE_EQ(GemesseneHalbwertszeit(einer.Kurven[5]), einer.Halbwertszeiten[5]);
}

TEST(Serie, BereichFolgtDemDiagrammDerAuswertung)
{
    EXPECT_EQ(SerienBereich(500, 1.0 / 6), 32);
    EXPECT_EQ(SerienBereich(500, kRn220), 235);
    EXPECT_EQ(SerienBereich(1000000, 1e-9), kSerieHoechstensWuerfe);
    EXPECT_EQ(SerienBereich(1, 0.5), 1);
    TSerienEinstellung e;
    e.Anzahl = 50;
    e.N0 = 1;
    e.p = 0.5;
    e.Wuerfe = 60;
    TSerienRechner rechner;
    const TSerienErgebnis erg = rechner.Rechne(e, 2);
    // At most the throws asked for.
    EXPECT_LE(erg.Wuerfe, 60);
    EXPECT_EQ(erg.Mittel.size(), static_cast<std::size_t>(erg.Wuerfe) + 1);
    // One die: half-life by the line's rule is the throw it decays in, less one half.
    for (double h : erg.Halbwertszeiten)
        EXPECT_EQ(h - std::floor(h), 0.5);
}

TEST(Serie, AbbrechenEndetBald)
{
    TSerienEinstellung e;
    e.Anzahl = 10000;
    e.N0 = 1000000;
    e.p = 1e-4; // a long series: about 140,000 throws each, cut at the most allowed
    TSerienRechner rechner;
    rechner.Starte(e, 2);
    EXPECT_TRUE(rechner.Laeuft());
    const auto anfang = std::chrono::steady_clock::now();
    while (rechner.Erledigt() < 1 && std::chrono::steady_clock::now() - anfang < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rechner.Abbrechen();
    const TSerienErgebnis erg = rechner.Ergebnis();
    EXPECT_LT(std::chrono::steady_clock::now() - anfang, std::chrono::seconds(30));
    EXPECT_TRUE(erg.Abgebrochen);
    EXPECT_LT(erg.Fertig, e.Anzahl);
    EXPECT_TRUE(rechner.Fertig());
}

} // namespace
