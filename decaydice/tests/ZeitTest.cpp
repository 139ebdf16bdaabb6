/*
 * Checks durations held as a unit number and a value, running from microseconds (0) over seconds
 * (2) to years (6). Z builds the test values, and the tests compare normalising, texts, conversion
 * and multiplication with fixed expectations, mostly from tables. The last test joins the parts:
 * it multiplies a step time, normalises the product and reads its text.
 */
#include "decaydice/Zeit.h"

#include <gtest/gtest.h>

namespace {

TZeitraum Z(std::uint8_t einheit, double wert)
{
    TZeitraum z;
    z.Setze(einheit, wert);
    return z;
}

struct NormCase {
    std::uint8_t einheit;
    double wert;
    std::uint8_t erwarteteEinheit;
    double erwarteterWert;
};

TEST(Zeitraum, NormalisierenWaehltGroessteEinheitMitWertAbEins)
{
    const NormCase cases[] = {
        {2, 90, 3, 1.5}, // 90 s -> 1.5 min
        {2, 0.5, 1, 500}, // 0.5 s -> 500 ms
        {2, 59.9, 2, 59.9}, {2, 59.999, 2, 59.999}, {3, 1, 3, 1}, // exactly 1 min stays
        {5, 365.25, 6, 1}, // 365.25 d -> 1 a
        {5, 365, 5, 365},   {1, 0.004, 0, 4}, // 0.004 ms -> 4 µs
        {4, 0, 0, 0}, // 0 in any unit -> 0 µs
        {6, 0, 0, 0},
    };
    for (const auto& c : cases) {
        TZeitraum z = Z(c.einheit, c.wert);
        z.Normalisieren();
        EXPECT_EQ(z.Einheit, c.erwarteteEinheit) << c.wert << " in unit " << int(c.einheit);
        // The tolerance is relative above 1 and absolute below: 5e-10 for 500, but still 1e-12 for
        // 0, where a purely relative one would shrink to nothing.
        EXPECT_NEAR(z.Wert, c.erwarteterWert, 1e-12 * std::max(1.0, c.erwarteterWert)) << c.wert;
    }
}

TEST(Zeitraum, WertTextFormate)
{
    // The rows sit on both sides of the points where the number of decimals changes: 0.95 keeps
    // two, 0.96 becomes "1,0"; 9.95 keeps one, 9.96 becomes "10". The halves 10.5 and 11.5 both go
    // to the even neighbour.
    const std::pair<TZeitraum, const char*> cases[] = {
        {Z(0, 0), "0,00"},     {Z(2, 0), "0,0"},     {Z(2, 0.05), "0,05"},
        {Z(2, 0.949), "0,95"}, {Z(2, 0.95), "0,95"}, {Z(2, 0.96), "1,0"},
        {Z(2, 1.5), "1,5"},    {Z(2, 9.94), "9,9"},  {Z(2, 9.95), "9,9"},
        {Z(2, 9.96), "10"},    {Z(2, 10.5), "10"},   {Z(2, 11.5), "12"},
        {Z(2, 100), "100"},    {Z(6, 5700), "5700"}, {Z(6, 1e15), "1000000000000000"},
    };
    for (const auto& [z, text] : cases)
        EXPECT_EQ(z.WertText(), text) << z.Wert;
}

TEST(Zeitraum, ZeitTextUndEinheiten)
{
    EXPECT_EQ(Z(6, 100).ZeitText(), "100 a");
    EXPECT_EQ(Z(2, 2).ZeitText(), "2,0 s");
    EXPECT_EQ(Z(0, 4).ZeitText(), "4,0 µs");
    EXPECT_EQ(Z(7, 1).EinheitText(), "");
}

TEST(Zeitraum, UmrechnungIstExakt)
{
    EXPECT_EQ(Z(6, 1).WertIn(2), 31557600.0);
    EXPECT_EQ(Z(6, 1).WertIn(3), 525960.0);
    EXPECT_EQ(Z(4, 12).WertIn(5), 0.5);
    EXPECT_EQ(Z(2, 7.25).WertIn(2), 7.25);
    EXPECT_EQ(Z(3, 2).InMikrosekunden(), 120000000.0);
}

TEST(Zeitraum, VerstricheneZeitAusVielfachem)
{
    struct {
        TZeitraum proSchritt;
        int schritte;
        const char* text;
    } cases[] = {
        {Z(2, 2), 30, "1,0 min"},
        {Z(2, 2), 31, "1,0 min"},
        {Z(6, 100), 57, "5700 a"},
        {Z(2, 1), 0, "0,00 µs"},
    };
    for (const auto& c : cases) {
        TZeitraum z;
        z.SetzeVielfaches(c.proSchritt, c.schritte);
        // The product first keeps the unit of the step: 31 steps of 2 s are 62 s, and only
        // Normalisieren turns them into 1.033 min, shown as "1,0 min".
        EXPECT_EQ(z.Einheit, c.proSchritt.Einheit);
        z.Normalisieren();
        EXPECT_EQ(z.ZeitText(), c.text) << c.schritte;
    }
}

} // namespace
