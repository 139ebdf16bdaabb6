// The tables as rows for saving: worked examples of each.

#include "decaydice/Tabellen.h"
#include "decaydice/Theorie.h"

#include <gtest/gtest.h>

namespace {

TEST(Tabellen, VerlaufUndAuswertung)
{
    const std::vector<int> v{500, 416, 350, 0};
    // Each row pairs a count with its successor: 500 - 416 = 84 hits, and 84 / 500 gives 16,8 %.
    // The second row rounds 66 / 416 = 15,865 % to 15,9. The final 0 has no successor, so its
    // closing row leaves hits and share empty.
    EXPECT_EQ(VerlaufAlsTabelle(v, "Sechser"), (TZeilen{{"Schritt", "Würfel", "Sechser", "Anteil in %"},
                                                        {"1", "500", "84", "16,8"},
                                                        {"2", "416", "66", "15,9"},
                                                        {"3", "350", "350", "100,0"},
                                                        {"4", "0", "", ""}}));
    // A run still going has no closing row; before the first throw only the header.
    EXPECT_EQ(VerlaufAlsTabelle({500, 416}, "Treffer").size(), 2u);
    EXPECT_EQ(VerlaufAlsTabelle({500}, "Treffer").size(), 1u);

    TZeitraum t;
    t.Setze(1, 100); // 100 ms per throw
    const TZeilen a = AuswertungAlsTabelle(v, t, "Sechser");
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[0],
              (std::vector<std::string>{"Schritt Nr.", "verstrichene Zeit in ms", "Anzahl Würfel vorher",
                                        "Anzahl Würfel nachher", "Anzahl Sechser", "Anteil Sechser in %"}));
    EXPECT_EQ(a[1], (std::vector<std::string>{"1", "100", "500", "416", "84", "16,8"}));
    EXPECT_EQ(a[4], (std::vector<std::string>{"4", "400", "0", "", "", ""}));
    t.Setze(2, 0.1);
    // Row 0 is the header, so index 3 is the third throw. In binary floating point 3 * 0.1 is
    // 0.30000000000000004, and the cell must not show that tail.
    EXPECT_EQ(AuswertungAlsTabelle(v, t, "Sechser")[3][1], "0,3") << "3 × 0.1 s";
}

TEST(Tabellen, Zahlen)
{
    struct Fall {
        double v;
        const char* text;
    };
    // Twelve significant digits remain: 416.66666666666669 keeps three before the comma and nine
    // after it. Trailing zeros go, and 1e-7 is written out without an exponent.
    for (const Fall f : {Fall{0.30000000000000004, "0,3"}, Fall{416.66666666666669, "416,666666667"},
                         Fall{5700, "5700"}, Fall{1e-7, "0,0000001"}, Fall{0, "0"}})
        EXPECT_EQ(Tabellenzahl(f.v), f.text) << f.v;
}

TEST(Tabellen, Serie)
{
    TSerienErgebnis s;
    s.Einstellung.N0 = 600;
    s.Einstellung.p = 1.0 / 6;
    s.Mittel = {600, 500.5};
    s.Streuung = {0, 9.25};
    // The -1 stands for a half-life that was not measured. It must become an empty cell, while the
    // experiment keeps its row and its number.
    s.Halbwertszeiten = {3.75, -1};
    TZeitraum t;
    t.Setze(2, 2);
    const TZeilen z = SerieAlsTabelle(s, t);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0][1], "Zeit in s");
    // Row 1 is the start, before a throw: time 0, and no spread in the series or in the law, as
    // the number of dice is fixed there.
    EXPECT_EQ(z[1], (std::vector<std::string>{"0", "0", "600", "0", "600", "0"}));
    // After one throw the law expects 500 ± sqrt(600 · 5/6 · 1/6) = 9.128709...
    EXPECT_EQ(z[2], (std::vector<std::string>{"1", "2", "500,5", "9,25", "500", "9,12870929175"}));
    EXPECT_EQ(HalbwertszeitenAlsTabelle(s),
              (TZeilen{{"Experiment", "gemessene Halbwertszeit in Würfen"}, {"1", "3,75"}, {"2", ""}}));
}

} // namespace
