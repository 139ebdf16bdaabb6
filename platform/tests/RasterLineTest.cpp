#include "platform/RasterLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr long long W = 23, H = 17;

// The oracle: the plain walker over every pixel, those outside left out.
template <class Cell> std::vector<Cell> Einfach(plat::LinePoint a, plat::LinePoint b, Cell wert)
{
    std::vector<Cell> feld(std::size_t(W * H), Cell{0});
    plat::WalkLineEinfach(a, b, [&](long long x, long long y) {
        if (x >= 0 && y >= 0 && x < W && y < H)
            feld[std::size_t(y * W + x)] = wert;
    });
    return feld;
}

template <class Cell> std::vector<Cell> Schnell(plat::LinePoint a, plat::LinePoint b, Cell wert, bool breit)
{
    std::vector<Cell> feld(std::size_t(W * H), Cell{0});
    plat::FillLine(feld.data(), W, W, H, a, b, wert, breit);
    return feld;
}

// Lines of every direction and length, flat and steep, inside, crossing and missing
// the bitmap: the fast fill sets the oracle's cells, byte and word cells alike, in
// 64-bit and in 128-bit arithmetic.
TEST(RasterLine, FillSetsThePlainWalkersPixels)
{
    std::mt19937_64 zufall(7);
    std::uniform_int_distribution<long long> nah(-3 * W, 4 * W);
    std::vector<std::pair<plat::LinePoint, plat::LinePoint>> linien = {
        {{0, 0}, {0, 0}},       {{0, 0}, {22, 0}},   {{22, 16}, {0, 0}},   {{5, 5}, {5, -9}},
        {{-40, 3}, {60, 4}},    {{-3, -3}, {30, 30}}, {{11, 8}, {12, 40}},  {{-1, 20}, {24, -4}},
        {{0, 16}, {100, 15}},   {{30, 0}, {-8, 1}},   {{3, -1}, {3, 17}},   {{-5, 8}, {-1, 8}},
    };
    for (int i = 0; i < 3000; ++i)
        linien.push_back({{nah(zufall), nah(zufall)}, {nah(zufall), nah(zufall)}});
    for (const auto& [a, b] : linien) {
        for (const bool breit : {false, true}) {
            ASSERT_EQ(Schnell<std::uint8_t>(a, b, 1, breit), Einfach<std::uint8_t>(a, b, 1))
                << a.x << "," << a.y << " " << b.x << "," << b.y << " " << breit;
            ASSERT_EQ(Schnell<std::uint32_t>(a, b, 0xFF123456u, breit), Einfach<std::uint32_t>(a, b, 0xFF123456u))
                << a.x << "," << a.y << " " << b.x << "," << b.y << " " << breit;
        }
    }
}

// The clipped span visits the same pixels in the same order as the walker, each with
// its index along the whole line (a pen pattern runs on outside the bitmap).
TEST(RasterLine, SpanKnowsEachPixelsPlaceOnTheLine)
{
    std::mt19937_64 zufall(11);
    std::uniform_int_distribution<long long> nah(-5 * W, 6 * W);
    for (int i = 0; i < 3000; ++i) {
        const plat::LinePoint a{nah(zufall), nah(zufall)}, b{nah(zufall), nah(zufall)};
        struct P {
            long long x, y, n;
            bool operator==(const P&) const = default;
        };
        std::vector<P> erwartet, gesehen;
        long long n = 0;
        plat::WalkLineEinfach(a, b, [&](long long x, long long y) {
            if (x >= 0 && y >= 0 && x < W && y < H)
                erwartet.push_back({x, y, n});
            ++n;
        });
        plat::LineSpan s;
        if (plat::ClipLine(a, b, W, H, s))
            plat::WalkSpan(s, [&](long long x, long long y, long long k) { gesehen.push_back({x, y, k}); });
        ASSERT_EQ(gesehen, erwartet) << a.x << "," << a.y << " " << b.x << "," << b.y;
    }
}

// Ends far outside: the 64-bit shortcuts (lines from a pixel of the bitmap, horizontal
// and vertical lines, ends within 2^29) give the 128-bit pixels, up to ends at 2^60.
TEST(RasterLine, FarEndsGiveTheWidePixels)
{
    std::mt19937_64 zufall(3);
    for (const int bits : {20, 28, 30, 43, 45, 59, 60}) {
        std::uniform_int_distribution<long long> fern(-(1LL << bits), 1LL << bits);
        std::uniform_int_distribution<long long> innen(0, W - 1);
        for (int i = 0; i < 400; ++i) {
            const long long f = fern(zufall);
            const std::vector<std::pair<plat::LinePoint, plat::LinePoint>> linien = {
                {{innen(zufall), innen(zufall) % H}, {fern(zufall), fern(zufall)}}, // from inside
                {{fern(zufall), innen(zufall) % H}, {f, innen(zufall) % H}}, // horizontal
                {{innen(zufall), fern(zufall)}, {innen(zufall), f}}, // vertical
                {{fern(zufall), fern(zufall)}, {fern(zufall), fern(zufall)}},
            };
            for (const auto& [a, b] : linien)
                ASSERT_EQ(Schnell<std::uint8_t>(a, b, 1, false), Schnell<std::uint8_t>(a, b, 1, true))
                    << bits << ": " << a.x << "," << a.y << " " << b.x << "," << b.y;
        }
    }
    // And a long line whose pixels the walker can still count.
    const plat::LinePoint a{-(1LL << 20) - 5, -(1LL << 19)}, b{(1LL << 20) + 3, (1LL << 19) + 17};
    EXPECT_EQ(Schnell<std::uint8_t>(a, b, 1, false), Einfach<std::uint8_t>(a, b, 1));
}

TEST(RasterLine, WalkerPeriodReturnsToTheSameError)
{
    for (const auto& [a, b] : std::vector<std::pair<plat::LinePoint, plat::LinePoint>>{
             {{0, 0}, {30, 12}}, {{5, 9}, {-7, 40}}, {{0, 0}, {9, 0}}, {{3, 3}, {-15, -15}}}) {
        plat::LineWalkerEinfach w(a, b), v(a, b);
        const long long p = w.Period();
        ASSERT_GT(p, 0);
        for (long long k = 0; k < p; ++k)
            w.Step();
        v.SkipPeriods(1);
        // After one period both are at the same pixel and walk on alike.
        for (int k = 0; k < 10 && !w.Done(); ++k, w.Step(), v.Step()) {
            EXPECT_EQ(w.X(), v.X());
            EXPECT_EQ(w.Y(), v.Y());
        }
    }
}

} // namespace
