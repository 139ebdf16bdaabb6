/*
 * Checks the text tables made from simulation results, cell by cell. One run of 1000 particles
 * feeds both the angle table, which is also turned into CSV text, and the comparison with the
 * scattering law. The aimed-shot table comes from a separate single path. Expected cells are exact
 * strings, so a change in decimals, column order or wording fails here.
 */
#include <gtest/gtest.h>

#include "foilscatter/Streugesetz.h"
#include "foilscatter/Tabellendatei.h"
#include "foilscatter/Zielschuss.h"
#include "platform/Csv.h"

namespace {

TEST(Tabellendatei, ZahlenMitDezimalkomma)
{
    // Numbers with a decimal comma and fixed decimals, as a German spreadsheet reads them.
    struct Fall {
        Extended x;
        int dez;
        const char* text;
    };
    for (const Fall f :
         {Fall{0.35L, 2, "0,35"}, Fall{-12.5L, 1, "-12,5"}, Fall{79, 0, "79"}, Fall{1e-3L, 4, "0,0010"}})
        EXPECT_EQ(CsvZahl(f.x, f.dez), f.text);
}

TEST(Tabellendatei, TabellenAusDenErgebnissen)
{
    // A beam of 1000 through one nucleus: 181 rows of whole degrees after the header,
    // each with its count and n * 100 / 1000 percent.
    const TElement& g = Elementtabelle[0];
    const TAtomgitter G(g.Elementname, 79, g.Atommasse, g.Atomradius, Kernradius(g.Atommasse),
                        Rechteck(-1e-12L, -1e-12L, 1e-12L, 1e-12L), {Punkt(0, 0)});
    const auto s = ErzeugeStandardschar(G, 1000, 4, false);
    const TTabelle w = Winkeltabelle(*s);
    // An assertion, since the loop below indexes up to row 181: angle i sits in row i + 1, after
    // the header.
    ASSERT_EQ(w.size(), 182u);
    EXPECT_EQ(w[0], (std::vector<std::string>{"Ablenkwinkel in Grad", "Absolute Häufigkeit",
                                              "Relative Häufigkeit in %"}));
    int summe = 0;
    for (int i = 0; i <= 180; ++i) {
        const int n = s->Haeufigkeit(i);
        summe += n;
        EXPECT_EQ(w[static_cast<std::size_t>(i) + 1][0], std::to_string(i));
        EXPECT_EQ(w[static_cast<std::size_t>(i) + 1][1], std::to_string(n));
        // Integer arithmetic is exact only because the beam is 1000: n = 347 gives 34 and 7, so
        // "34,7000".
        const std::string p = std::to_string(n / 10) + "," + std::to_string(n % 10) + "000";
        EXPECT_EQ(w[static_cast<std::size_t>(i) + 1][2], p) << i;
    }
    EXPECT_EQ(summe, 1000);
    // The file: byte-order mark, header, semicolons, CR LF.
    const std::string csv = plat::CsvText(w);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // The mark takes three bytes, and find counts from the start of the text, hence the - 3 in the
    // length.
    EXPECT_EQ(csv.substr(3, csv.find("\r\n") - 3),
              "Ablenkwinkel in Grad;Absolute Häufigkeit;Relative Häufigkeit in %");

    const TStreugesetz gesetz(79, 4, KerneProMeterStandard(G), 1000);
    std::array<int, 181> h{};
    for (int i = 0; i <= 180; ++i)
        h[static_cast<std::size_t>(i)] = s->Haeufigkeit(i);
    const TTabelle v = Gesetztabelle(VergleicheMitGesetz(h, gesetz, Vergleichsbereiche()));
    // Header plus seven angle ranges, so row 7 is the last.
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[7][0], "90");
    EXPECT_EQ(v[7][1], "180");

    // The impact parameter equals the minimum distance d, so b / d is 1 and tan(theta / 2) = d /
    // (2 b) = 1 / 2.
    const TZielschuss z =
        Zielschuss(g, 4, Minimalabstand(79, 4), Punkt(0, 0), Rechteck(-1e-10L, -1e-10L, 1e-10L, 1e-10L));
    const TTabelle ziel = Zieltabelle({z});
    ASSERT_EQ(ziel.size(), 2u);
    EXPECT_EQ(ziel[1][0], "Gold");
    EXPECT_EQ(ziel[1][1], "4");
    EXPECT_EQ(ziel[1][3], "1,0000");
    EXPECT_EQ(ziel[1][5], "53,1301"); // 2 arctan(1 / 2)
    EXPECT_EQ(ziel[1][9], "Euler");
}

} // namespace
