// The process-wide table of angle cosines: every value it hands out is the one the
// pictures would compute for exactly that pixel offset, it grows without changing
// what earlier readers hold, and it refuses planes beyond its limit.
#include "orbitview/Bildgrundlagen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

using namespace orbitview;

namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Expects the cosines of the row dx = dx0 + k·ddx at dy, read through t, to be those
// computed directly, bit for bit.
void PruefeZeile(const TKosinustabelle* t, int dx0, int ddx, int anzahl, int dy)
{
    std::vector<double> gelesen(std::size_t(anzahl), -7.0);
    KosinusZeile(t, dx0, ddx, anzahl, dy, gelesen.data());
    for (int k = 0; k < anzahl; ++k) {
        const int dx = dx0 + k * ddx;
        ASSERT_EQ(Bits(gelesen[std::size_t(k)]), Bits(WinkelKosinus(dx, dy)))
            << "dx=" << dx << " dy=" << dy << " dx0=" << dx0 << " ddx=" << ddx;
    }
}

} // namespace

// cos(arctan(dx/dy)) worked out by hand: the angle is measured from the vertical axis.
TEST(Kosinustabelle, CosineOfTheAngleFromTheVertical)
{
    struct Fall {
        int dx, dy;
        double erwartet;
    };
    const Fall faelle[] = {
        {-1, -1, std::sqrt(0.5)}, // 45°
        {-3, -4, 0.8}, // tan θ = 3/4
        {3, -4, 0.8}, // opposite signs: −θ, the same cosine
        {0, -5, 1.0}, // on the vertical axis
        {0, 5, 1.0},
        {-7, 0, 0.0}, // on the centre row: θ = π/2
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(WinkelKosinus(f.dx, f.dy), f.erwartet, 1e-15) << f.dx << "," << f.dy;
}

// The angle is the library's arctangent of the quotient and its cosine, bit for bit:
// no algebraically equal shortcut such as 1/sqrt(q² + 1), which rounds differently
// (a compiler may substitute it when the formulas are built without errno).
TEST(Kosinustabelle, TheCosineIsTheLibrarysCosineOfTheArctangent)
{
    int anders = 0;
    for (int dy = -40; dy <= 40; ++dy)
        for (int dx = -60; dx <= 60; ++dx) {
            const double erwartet =
                dy != 0 ? std::cos(std::atan(double(dx) / double(dy))) : std::cos(std::numbers::pi / 2);
            anders += Bits(WinkelKosinus(dx, dy)) != Bits(erwartet);
        }
    EXPECT_EQ(anders, 0);
}

// Rows through every case of the lookup: both sides of the centre column in both
// directions, the centre row, rows above and below the centre, runs that leave the
// table, rows beyond it, and no table at all.
TEST(Kosinustabelle, RowsReadTheValuesOfExactlyTheirOffsets)
{
    TRechenwerk werk;
    const auto t = werk.Kosinus(40, 30, true);
    ASSERT_TRUE(t);
    ASSERT_GE(t->Spalten(), 40);
    ASSERT_GE(t->Zeilen(), 30);
    ASSERT_TRUE(t->HatGegen());
    for (int dy : {-29, -12, -1, 0, 1, 7, 29, 30, -45})
        for (int ddx : {1, -1}) {
            PruefeZeile(t.get(), -45, 1, 91, dy); // −45 … 45: leaves the table on both sides
            PruefeZeile(t.get(), 20, ddx, 41, dy); // crosses dx = 0 in either direction
            PruefeZeile(t.get(), 0, ddx, 39, dy);
            PruefeZeile(t.get(), 1, ddx, 1, dy);
            PruefeZeile(t.get(), -3, ddx * 2, 10, dy); // steps of two: entry by entry
            PruefeZeile(nullptr, 20, ddx, 41, dy);
        }
}

// A table without the half of opposite signs computes those offsets itself.
TEST(Kosinustabelle, OppositeSignsWithoutTheirHalfAreComputed)
{
    TRechenwerk werk;
    const auto t = werk.Kosinus(25, 25, false);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->HatGegen());
    for (int dy : {-20, -1, 0, 1, 20})
        PruefeZeile(t.get(), -24, 1, 49, dy);
}

// Growing: a larger request gets a table covering the old plane too; the table an
// earlier picture holds keeps its size and values; a plane beyond the limit gets none
// and leaves the process's table as it was.
TEST(Kosinustabelle, GrowsWithoutDisturbingEarlierReaders)
{
    TRechenwerk werk;
    EXPECT_EQ(werk.Kosinusspeicher(), 0u);
    const auto klein = werk.Kosinus(10, 50, false);
    ASSERT_TRUE(klein);
    EXPECT_EQ(werk.Kosinusspeicher(), 10u * 50u * sizeof(double));
    const std::vector<double> vorher(klein->Gleich(49), klein->Gleich(49) + 10);

    const auto breit = werk.Kosinus(60, 5, false);
    ASSERT_TRUE(breit);
    EXPECT_EQ(breit->Spalten(), 60);
    EXPECT_EQ(breit->Zeilen(), 50); // keeps the rows of the first request
    EXPECT_EQ(klein->Spalten(), 10);
    EXPECT_EQ(std::vector<double>(klein->Gleich(49), klein->Gleich(49) + 10), vorher);
    for (int dy : {-49, 0})
        PruefeZeile(breit.get(), 0, -1, 60, dy);

    // Already covered: the same table, no new one.
    EXPECT_EQ(werk.Kosinus(30, 20, false), breit);
    // The half of opposite signs added on request, the other kept.
    const auto mitGegen = werk.Kosinus(30, 20, true);
    ASSERT_TRUE(mitGegen);
    EXPECT_TRUE(mitGegen->HatGegen());
    EXPECT_EQ(werk.Kosinusspeicher(), 2u * 60u * 50u * sizeof(double));
    PruefeZeile(mitGegen.get(), 59, -1, 119, 49);

    // Beyond the limit, or no plane at all: nothing, and the table stays.
    EXPECT_FALSE(werk.Kosinus(1 << 12, (1 << 10) + 1, false));
    EXPECT_FALSE(werk.Kosinus(0, 10, false));
    EXPECT_FALSE(werk.Kosinus(10, -1, false));
    EXPECT_EQ(werk.Kosinus(60, 50, true), mitGegen);
}

// Pictures in several threads at once ask for tables of different sizes and read them.
TEST(Kosinustabelle, ConcurrentRequestsAndReaders)
{
    TRechenwerk werk;
    std::atomic<int> fehler{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([i, &fehler, &werk] {
            for (int runde = 0; runde < 20; ++runde) {
                const int spalten = 20 + 13 * ((i + runde) % 5), zeilen = 10 + 7 * ((i * runde) % 4);
                const auto t = werk.Kosinus(spalten, zeilen, (i + runde) % 2 == 0);
                if (!t || t->Spalten() < spalten || t->Zeilen() < zeilen) {
                    ++fehler;
                    continue;
                }
                std::vector<double> zeile(std::size_t(2 * spalten + 1));
                const int dy = runde % 2 ? zeilen - 1 : 1 - zeilen;
                KosinusZeile(t.get(), -spalten, 1, 2 * spalten + 1, dy, zeile.data());
                for (int k = 0; k <= 2 * spalten; ++k)
                    if (Bits(zeile[std::size_t(k)]) != Bits(WinkelKosinus(k - spalten, dy)))
                        ++fehler;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(fehler.load(), 0);
}
