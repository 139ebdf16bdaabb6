// The table of closed wave-function formulas: every row is normalised, equals the
// normalisation constant times Radialfaktor times Winkelfaktor, and has a readable
// monochrome picture under its case-insensitive name.
#include "orbitview/Formelbilder.h"
#include "orbitview/Formeln.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <tuple>

using namespace orbitview;

namespace {

// Checks closed hydrogen formulas in two forms, as numbers and as drawn pictures. The numeric
// tests walk the rows of Formeltabelle, evaluate them with FormelWert and compare the result with
// a volume integral of 1 and with a product built separately from Radialfaktor and Winkelfaktor.
// The picture tests get names from Formelname, AlleFormelnamen or literals, hand them to
// FormelBild and read the resulting bitmap pixel by pixel. The tests here share constants and pure
// helpers but no mutable state.
constexpr double kPi = 3.14159265358979323846;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Returns 1 for k = 0 because the loop does not run, which the case n−l−1 = 0 relies on. The
// double result also keeps quotients of two factorials out of integer division.
double Fakultaet(int k)
{
    double f = 1;
    for (int i = 2; i <= k; ++i)
        f *= i;
    return f;
}

// Multiplies k, k−2, k−4 and so on, so 5 gives 5·3 = 15. For μ = 0 the caller passes −1, and the
// skipped loop yields the required 1.
double Doppelfakultaet(int k)
{
    double f = 1;
    for (int i = k; i > 1; i -= 2)
        f *= i;
    return f;
}

/// Composite Simpson rule with `schritte` (even) intervals.
template <class F> double Simpson(F f, double a, double b, int schritte)
{
    const double h = (b - a) / schritte;
    double s = f(a) + f(b);
    // Inner points alternate between the weights 4 and 2; an even count makes the last inner point
    // a 4 again. With 2 intervals the sum is f(a) + 4·f(a+h) + f(b).
    for (int i = 1; i < schritte; ++i)
        s += f(a + i * h) * (i % 2 ? 4 : 2);
    return s * h / 3;
}

// Labels a row in failure messages with |m|, because m and −m share one row.
std::string Name(const TFormel& f)
{
    return std::to_string(f.N) + "," + std::to_string(f.L) + "," + std::to_string(f.MBetrag);
}

TEST(Formeltabelle, JederZustandBisNVierGenauEinmal)
{
    std::set<std::tuple<int, int, int>> gesehen;
    // A triple that is already in the set makes insert return false in second, so a duplicate row
    // fails under its own name.
    for (const TFormel& f : Formeltabelle())
        EXPECT_TRUE(gesehen.insert({f.N, f.L, f.MBetrag}).second) << Name(f);
    // Up to n = 4 there are 1 + 3 + 6 + 10 = 20 triples with μ from 0 to l. The lookups below ask
    // for 30 signed states, so a negative m has to find the row of its magnitude.
    EXPECT_EQ(gesehen.size(), 20u);
    for (int n = 1; n <= 4; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m)
                EXPECT_NE(FormelFuer(n, l, m), nullptr) << n << l << m;
    EXPECT_EQ(FormelFuer(5, 0, 0), nullptr);
    EXPECT_EQ(FormelFuer(2, 2, 0), nullptr);
}

TEST(Formeltabelle, JedeZeileIstNormiert)
{
    // ψ separates into a radial and an angular factor, so the volume integral is
    // 2π · ∫ψ(r,ϑa)² r² dr · ∫ψ(ra,ϑ)² sin ϑ dϑ / ψ(ra,ϑa)².
    const double ra = 0.37, ta = 0.4;
    for (const TFormel& f : Formeltabelle()) {
        // The product of the two slices below contains this value squared as a surplus factor,
        // which the final division removes. It must therefore not lie on a node, hence the
        // assertion before it is used.
        const double mitte = FormelWert(f, ra, ta);
        ASSERT_NE(mitte, 0.0) << Name(f);
        // The function falls off like e^(−r/n), so at 60·n the exponential is down to e^(−60) and
        // the cut tail does not count at a tolerance of 1e-6.
        const double radial = Simpson([&](double r) { return std::pow(FormelWert(f, r, ta), 2) * r * r; },
                                      0.0, 60.0 * f.N, 24000);
        const double winkel = Simpson(
            [&](double t) { return std::pow(FormelWert(f, ra, t), 2) * std::sin(t); }, 0.0, kPi, 4000);
        EXPECT_NEAR(2 * kPi * radial * winkel / (mitte * mitte), 1.0, 1e-6) << Name(f);
    }
}

TEST(Formeltabelle, GleichKonstanteMalRadialfaktorMalWinkelfaktor)
{
    for (const TFormel& f : Formeltabelle()) {
        const int n = f.N, l = f.L, mu = f.MBetrag;
        // Hydrogen: R = √((2/n)³ (n−l−1)! / (2n (n+l)!)) (2/n)^l · Radialfaktor,
        // |Y| = √((2l+1)/(4π) (l−μ)!/(l+μ)!) (2μ−1)!! · |Winkelfaktor|.
        const double kr =
            std::sqrt(std::pow(2.0 / n, 3) * Fakultaet(n - l - 1) / (2 * n * Fakultaet(n + l))) *
            std::pow(2.0 / n, l);
        // Worked for (2,1,1): kr = √(1/24) and kw = √(3/(8π)), so the product is 1/(8·√π), the
        // same constant the next test expects for m = −1.
        const double kw = std::sqrt((2 * l + 1) / (4 * kPi) * Fakultaet(l - mu) / Fakultaet(l + mu)) *
                          Doppelfakultaet(2 * mu - 1);
        for (const double r : {0.05, 0.8, 2.5, 7.0, 19.0})
            for (const double t : {0.1, 0.9, 1.6, 2.7}) {
                const double soll = kr * kw * Radialfaktor(n, l, r) * Winkelfaktor(l, mu, std::cos(t));
                // Magnitudes are compared, so the overall sign of a row stays free. The bound acts
                // as an absolute one near a node and as a relative one for large values.
                EXPECT_NEAR(std::fabs(FormelWert(f, r, t)), std::fabs(soll), 1e-12 * (1 + std::fabs(soll)))
                    << Name(f) << " r=" << r << " t=" << t;
            }
    }
}

TEST(Formeltabelle, ZweiEinsMinusEinsTraegtDieNormierteKonstante)
{
    // ψ(2,1,−1) = 1/(8·√(π·r0⁵)) · r · e^(−r/2r0) · sin ϑ · e^(−iφ).
    const TFormel* f = FormelFuer(2, 1, -1);
    ASSERT_NE(f, nullptr);
    EXPECT_NEAR(FormelKonstante(*f), 1 / (8 * std::sqrt(kPi)), 1e-15);
    // At r = 2 and ϑ = π/2 the sine is 1 and the exponent is −1, with r0 counted as 1.
    EXPECT_NEAR(FormelWert(*f, 2.0, kPi / 2), 2.0 * std::exp(-1.0) / (8 * std::sqrt(kPi)), 1e-15);
}

TEST(Formelnamen, AusNLM)
{
    struct Fall {
        int n, l, m;
        const char* name;
    };
    // The characters for n and l have the code 48 + value: 12 gives 60, which is '<', and −1 gives
    // 47, which is '/'. The values 207 and −47 still fit as codes 255 and 1, while 208 and −49
    // turn into '?'. A negative m puts an 'm' before its magnitude. The literal for 207 is split
    // because \x010 would be read as one escape.
    for (const Fall f :
         {Fall{1, 0, 0, "Formel100"}, Fall{2, 1, -1, "Formel21m1"}, Fall{4, 3, -3, "Formel43m3"},
          Fall{3, 2, 2, "Formel322"}, Fall{12, 0, 0, "Formel<00"}, Fall{0, -1, 0, "Formel0/0"},
          Fall{207, -47, 0,
               "Formel\xff\x01"
               "0"},
          Fall{208, -49, 0, "Formel??0"}, Fall{2, 1, kIntMax, "Formel21?"}, Fall{2, 1, kIntMin, "Formel21m?"},
          Fall{2, 1, -kIntMax, "Formel21m?"}, Fall{kIntMax, kIntMin, 0, "Formel??0"},
          Fall{kIntMin, kIntMax, 1, "Formel??1"}}) {
        const std::string name = Formelname(f.n, f.l, f.m);
        EXPECT_EQ(name, f.name) << f.n << " " << f.l << " " << f.m;
    }
    // kIntMin has no positive counterpart in int, so a lookup that simply negated m would
    // overflow.
    for (const int v : {kIntMax, kIntMin, -kIntMax})
        EXPECT_EQ(FormelFuer(2, 1, v), nullptr) << v;
    // A typed value far outside the table never names one of its pictures.
    plat::Bitmap bild;
    // 257 and −255 both equal 1 modulo 256, so a name made by cutting the value to one byte would
    // hit a real picture.
    for (const int v : {kIntMax, kIntMin, -kIntMax, 256 + 1, -256 + 1})
        for (const auto& [n, l, m] : {std::tuple{v, 0, 0}, std::tuple{1, v, 0}, std::tuple{2, 1, v}}) {
            EXPECT_FALSE(FormelBild(Formelname(n, l, m), bild)) << n << " " << l << " " << m;
            EXPECT_EQ(bild.Width(), 0);
        }
    // The entries checked fit an order by n, then l, then m from −l to l: 100, 200, 21M1, 210, 211
    // puts FORMEL211 at index 4. The total is 1 + 4 + 9 + 16 = 30.
    const auto namen = AlleFormelnamen();
    ASSERT_EQ(namen.size(), 30u);
    EXPECT_EQ(namen.front(), "FORMEL100");
    EXPECT_EQ(namen[4], "FORMEL211");
    EXPECT_EQ(namen.back(), "FORMEL433");
    EXPECT_NE(std::find(namen.begin(), namen.end(), "FORMEL43M3"), namen.end());
}

TEST(Formelbilder, GrossUndKleinschreibungGleich)
{
    plat::Bitmap a, b, c;
    ASSERT_TRUE(FormelBild("FORMEL21M1", a));
    ASSERT_TRUE(FormelBild("Formel21m1", b));
    ASSERT_TRUE(FormelBild("formel21M1", c));
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Width(), c.Width());
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            ASSERT_EQ(a.ScanLine(y)[x], b.ScanLine(y)[x]);
            ASSERT_EQ(a.ScanLine(y)[x], c.ScanLine(y)[x]);
        }
}

TEST(Formelbilder, UnbekannterNameGibtLeeresBild)
{
    for (const char* name : {"Formel25m7", "Formel500", "Formel<00", "", "FORMEL2"}) {
        // Starts with a real size, so that zero afterwards shows the failed call emptied the
        // bitmap.
        plat::Bitmap b(10, 10);
        EXPECT_FALSE(FormelBild(name, b)) << name;
        EXPECT_EQ(b.Width(), 0) << name;
        EXPECT_EQ(b.Height(), 0) << name;
    }
}

TEST(Formelbilder, AlleDreissigSchwarzAufWeissInDerGroesse)
{
    // Holds each picture flattened row by row. At the common height of 54, different widths give
    // different lengths, so equal vectors mean equal pictures.
    std::set<std::vector<std::uint32_t>> verschieden;
    for (const std::string& name : AlleFormelnamen()) {
        plat::Bitmap b;
        ASSERT_TRUE(FormelBild(name, b)) << name;
        EXPECT_GE(b.Width(), 200) << name;
        EXPECT_LE(b.Width(), 470) << name;
        EXPECT_EQ(b.Height(), 54) << name;
        int schwarz = 0;
        std::vector<std::uint32_t> pixel;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) {
                const std::uint32_t p = b.ScanLine(y)[x];
                // A single grey pixel, as smoothed glyph edges would produce, ends the test here.
                ASSERT_TRUE(p == plat::clBlack.Rgb32() || p == plat::clWhite.Rgb32())
                    << name << " " << x << "," << y;
                schwarz += p == plat::clBlack.Rgb32();
                pixel.push_back(p);
            }
        // Enough ink for a formula, and nothing touching the edges.
        EXPECT_GT(schwarz, 400) << name;
        for (int x = 0; x < b.Width(); ++x) {
            EXPECT_EQ(b.ScanLine(0)[x], plat::clWhite.Rgb32()) << name << " top " << x;
            EXPECT_EQ(b.ScanLine(b.Height() - 1)[x], plat::clWhite.Rgb32()) << name << " bottom " << x;
        }
        verschieden.insert(pixel);
    }
    EXPECT_EQ(verschieden.size(), 30u);
}

/// Rows from the first to the last one with ink in columns [links, links + breite) and
/// rows [oben, unten).
int Tintenhoehe(const plat::Bitmap& b, int links, int breite, int oben, int unten)
{
    // −1 stands for no ink yet and leads to a result of 0. Blank rows in between count: ink in
    // rows 12 and 19 alone gives 8.
    int erste = -1, letzte = -1;
    // Clamping both ranges keeps the pixel access inside the bitmap when a box reaches past its
    // border.
    for (int y = std::max(0, oben); y < std::min(b.Height(), unten); ++y)
        for (int x = std::max(0, links); x < std::min(b.Width(), links + breite); ++x)
            if (b.ScanLine(y)[x] == plat::clBlack.Rgb32()) {
                if (erste < 0)
                    erste = y;
                letzte = y;
                break;
            }
    return erste < 0 ? 0 : letzte - erste + 1;
}

TEST(Formelbilder, HochzahlenUndIndizesLesbarAuchSkaliert)
{
    // The last factor makes sizes fractional: 54 · 1.40625 = 75.9375, which has to round to 76.
    for (const double skala : {1.0, 2.0, 1.40625})
        for (const std::string& name : AlleFormelnamen()) {
            SCOPED_TRACE(name + " x" + std::to_string(skala));
            plat::Bitmap b;
            std::vector<TGesetzt> satz;
            ASSERT_TRUE(FormelBild(name, b, skala, &satz));
            plat::Bitmap eins;
            ASSERT_TRUE(FormelBild(name, eins));
            // The same picture at the screen's resolution, not a larger one.
            EXPECT_EQ(b.Width(), std::lround(eins.Width() * skala));
            EXPECT_EQ(b.Height(), std::lround(54 * skala));
            int exponenten = 0, indizes = 0;
            for (std::size_t i = 0; i < satz.size(); ++i) {
                const TGesetzt& g = satz[i];
                SCOPED_TRACE(g.text);
                // r₀ is an r with a real subscript, never the font's tiny subscript zero.
                EXPECT_EQ(g.text.find("₀"), std::string::npos);
                // The lower bound is exclusive, so + 1 brings the baseline row itself into the
                // measured box.
                const int tinte =
                    Tintenhoehe(b, g.links, g.breite, g.grundlinie - g.oberlaenge, g.grundlinie + 1);
                // A piece without a digit, such as a lone sign, has no digit height to measure and
                // is left out.
                if (g.art == TGesetzt::Exponent && g.text.find_first_of("0123456789") != std::string::npos) {
                    ++exponenten;
                    EXPECT_GE(tinte, 8 * skala);
                }
                if (g.art == TGesetzt::Index || g.art == TGesetzt::IndexImExponenten) {
                    ++indizes;
                    EXPECT_EQ(g.text, "0");
                    // An index inside an exponent may be one unit smaller. At 1.40625 the limits
                    // are 9.84 and 8.44, so 10 and 9 rows are needed.
                    EXPECT_GE(tinte, (g.art == TGesetzt::Index ? 7 : 6) * skala);
                    // Lowered below the r it belongs to, and right after it.
                    ASSERT_GT(i, 0u);
                    const TGesetzt& r = satz[i - 1];
                    EXPECT_EQ(r.text.back(), 'r');
                    // Rows count downwards, so the lower baseline has the larger number.
                    EXPECT_GE(g.grundlinie - r.grundlinie, 3 * skala);
                    EXPECT_EQ(g.links, r.links + r.breite);
                }
            }
            // r₀ stands under the root and in e^(−r/n·r₀) of every picture.
            EXPECT_GE(indizes, 2);
            EXPECT_GE(exponenten, 1);
        }
}

} // namespace
