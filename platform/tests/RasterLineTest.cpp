#include "platform/RasterLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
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
        // Starting one pixel before the bitmap, the first pixel inside already a row off.
        {{-1, 3}, {10, 12}},    {{3, -1}, {12, 10}},  {{23, 5}, {12, -4}},  {{9, 17}, {-2, 8}},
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
    // Starting one pixel before the bitmap, the first pixel inside already a row off.
    std::vector<std::pair<plat::LinePoint, plat::LinePoint>> linien = {
        {{-1, 3}, {10, 12}}, {{3, -1}, {12, 10}}, {{23, 5}, {12, -4}}, {{9, 17}, {-2, 8}}};
    for (int i = 0; i < 3000; ++i)
        linien.push_back({{nah(zufall), nah(zufall)}, {nah(zufall), nah(zufall)}});
    for (const auto& [a, b] : linien) {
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

// The pixels of a line of any length by the closed form: pixel n along the long axis,
// floor((2 l n + L) / (2 L)) along the short one, for each n inside the bitmap.
std::vector<std::uint8_t> Geschlossen(plat::LinePoint a, plat::LinePoint b)
{
    __extension__ typedef __int128 Wide;
    std::vector<std::uint8_t> feld(std::size_t(W * H), 0);
    const bool xLang = std::llabs(b.x - a.x) >= std::llabs(b.y - a.y);
    const Wide L = xLang ? std::llabs(b.x - a.x) : std::llabs(b.y - a.y);
    const Wide l = xLang ? std::llabs(b.y - a.y) : std::llabs(b.x - a.x);
    const long long a0 = xLang ? a.x : a.y, b0 = xLang ? a.y : a.x;
    const int s0 = (xLang ? a.x < b.x : a.y < b.y) ? 1 : -1, s1 = (xLang ? a.y < b.y : a.x < b.x) ? 1 : -1;
    for (long long c = 0; c < (xLang ? W : H); ++c) {
        const Wide n = Wide(c - a0) * s0;
        if (n < 0 || n >= L)
            continue;
        const long long quer = b0 + s1 * static_cast<long long>((2 * l * n + L) / (2 * L));
        const long long x = xLang ? c : quer, y = xLang ? quer : c;
        if (x >= 0 && y >= 0 && x < W && y < H)
            feld[std::size_t(y * W + x)] = 1;
    }
    return feld;
}

// Long lines through the bitmap, from 2^10 pixels up to ends near the line limit, of
// every direction: the sums of their error terms run past 32 bits, twice their length
// near 2^63, and the fill still sets the closed form's pixels.
TEST(RasterLine, LongLinesThroughTheBitmapSetTheClosedFormsPixels)
{
    std::mt19937_64 zufall(5);
    std::uniform_int_distribution<long long> innen(-2, W + 1);
    std::uniform_real_distribution<double> winkel(0.0, 6.283185307179586);
    int lang = 0;
    for (const int bits : {10, 24, 27, 29, 30, 31, 32, 33, 36, 40, 59, 60, 61}) {
        for (int i = 0; i < 400; ++i) {
            // Through a pixel near the bitmap, its ends reaching out 2^bits on either side
            // (within the line limit).
            const long long f = 1 + i % 3; // the ends not alike on both sides
            const double w = winkel(zufall), r = std::min(std::ldexp(1.0, bits), 0x1.fffffffffp60 / double(f));
            const long long mx = innen(zufall), my = innen(zufall) % (H + 2);
            const long long ex = std::llround(r * std::cos(w)), ey = std::llround(r * std::sin(w));
            const plat::LinePoint a{mx - ex, my - ey}, b{mx + f * ex, my + f * ey};
            lang += std::max(std::llabs(b.x - a.x), std::llabs(b.y - a.y)) >= (1LL << 31);
            const std::vector<std::uint8_t> erwartet = Geschlossen(a, b);
            for (const bool breit : {false, true})
                ASSERT_EQ(Schnell<std::uint8_t>(a, b, 1, breit), erwartet)
                    << bits << ": " << a.x << "," << a.y << " " << b.x << "," << b.y << " " << breit;
            // The clipped span walks the same pixels.
            std::vector<std::uint8_t> gewandert(std::size_t(W * H), 0);
            plat::LineSpan s;
            if (plat::ClipLine(a, b, W, H, s))
                plat::WalkSpan(s, [&](long long x, long long y, long long) { gewandert[std::size_t(y * W + x)] = 1; });
            ASSERT_EQ(gewandert, erwartet) << bits << ": " << a.x << "," << a.y << " " << b.x << "," << b.y;
        }
    }
    // The table's lines do cross the bitmap, and many of them are longer than 2^31.
    EXPECT_GT(lang, 1000);
    // The closed form is the walker's rule: both agree on lines short enough to walk.
    for (const auto& [a, b] : std::vector<std::pair<plat::LinePoint, plat::LinePoint>>{
             {{-700, -300}, {900, 410}}, {{15, -2000}, {3, 3000}}, {{-1, 5}, {30, 9}}, {{20, 20}, {-5, -1}}})
        EXPECT_EQ(Geschlossen(a, b), Einfach<std::uint8_t>(a, b, 1)) << a.x << "," << a.y;
}

// The quotient by a product and a shift, for divisors of every size up to 2^32 and the
// numerators where it errs first: the largest ones just below a multiple of the divisor.
TEST(RasterLine, QuotientByReciprocalIsExactBelowItsLimit)
{
    using plat::line_detail::Quotient;
    std::mt19937_64 zufall(13);
    const unsigned long long G = 1ULL << 31;
    std::vector<unsigned long long> teiler = {2, 3, 5, 7, 10, 641, 1000003};
    for (const unsigned long long d : {G - 1, G, G + 1, 2 * G - 1, 2 * G})
        teiler.push_back(d);
    for (int k = 2; k <= 32; ++k)
        for (int i = 0; i < 40; ++i)
            teiler.push_back((1ULL << (k - 1)) + 1 + zufall() % (1ULL << (k - 1)));
    for (const unsigned long long d : teiler) {
        const Quotient q(d);
        std::vector<unsigned long long> zaehler = {0, 1, Quotient::Limit - 1};
        for (const unsigned long long x : {d - 1, d})
            if (x < Quotient::Limit)
                zaehler.push_back(x);
        // x = m d - 1 for the largest multiples m d up to the limit.
        for (unsigned long long m = Quotient::Limit / d + 1, i = 0; m > 0 && i < 64; --m, ++i)
            if (m * d - 1 < Quotient::Limit)
                zaehler.push_back(m * d - 1);
        for (int i = 0; i < 20; ++i)
            zaehler.push_back(zufall() % Quotient::Limit);
        for (const unsigned long long x : zaehler)
            ASSERT_EQ(q(x), x / d) << x << " / " << d;
    }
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
