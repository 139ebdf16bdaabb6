#pragma once
/// Platform unit for model code (platform_base): plain C++, no Qt.
/// The canvas's rule for lines one pixel wide, written once for every picture that sets
/// its pixels itself: the pixels from a towards b, a drawn and b left out, as the
/// all-octant Bresenham loop sets them. Exact clipping to a bitmap, a fast fill of a
/// row-major array of cells of any kind, and the plain walker that the tests take as
/// their oracle. Plain C++ for model code: no Qt.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "platform/Check.h"

namespace plat {

/// A pixel of a line; 64-bit, as the ends of a line may lie far outside the bitmap.
struct LinePoint {
    long long x = 0;
    long long y = 0;
};

// Along the longer axis (length L) pixel n, n = 0 .. L - 1, moves n pixels, along the
// shorter one (length l) floor((2 l n + L) / (2 L)) pixels. That closed form lets a line
// start and stop at the bitmap's edges without walking the pixels outside.

/// The part of a line inside a W x H bitmap: from pixel (x, y) on, Count pixels, the
/// first of them pixel First of the whole line; each one step along the long axis and,
/// whenever the error term Rest (0 <= Rest < TwoLong) reaches TwoLong, one along the
/// short axis.
struct LineSpan {
    long long x = 0, y = 0, Count = 0, First = 0;
    bool xLong = true;
    int LongStep = 1, ShortStep = 1;
    long long Rest = 0, TwoLong = 1, TwoShort = 0;
};

namespace line_detail {

__extension__ typedef __int128 Wide;

template <class Int> Int FloorDiv(Int z, Int n)
{
    PLAT_CHECK(n > 0);
    Int q = z / n;
    if (z % n != 0 && z < 0)
        --q;
    return q;
}

template <class Int> Int CeilDiv(Int z, Int n) { return -FloorDiv(-z, n); }

inline bool Inside(LinePoint p, long long W, long long H) { return p.x >= 0 && p.y >= 0 && p.x < W && p.y < H; }

// Int is wide enough for 2 L times a coordinate: __int128 always, long long while every
// coordinate stays within 2^29.
template <class Int> bool Clip(LinePoint a, LinePoint b, long long W, long long H, LineSpan& s)
{
    const Int dx = b.x >= a.x ? Int(b.x) - a.x : Int(a.x) - b.x;
    const Int dy = b.y >= a.y ? Int(b.y) - a.y : Int(a.y) - b.y;
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    const bool xLong = dx >= dy;
    const Int L = xLong ? dx : dy; // pixels drawn: n = 0 .. L - 1
    const Int l = xLong ? dy : dx;
    if (L == 0)
        return false;
    const Int a0 = xLong ? a.x : a.y, b0 = xLong ? a.y : a.x; // start on the long and short axis
    const int s0 = xLong ? sx : sy, s1 = xLong ? sy : sx;
    const Int lim0 = xLong ? W : H, lim1 = xLong ? H : W;

    // Long axis: 0 <= a0 + s0 n <= lim0 - 1.
    Int n0 = 0, n1 = L - 1;
    if (s0 > 0) {
        n0 = std::max(n0, -a0);
        n1 = std::min(n1, lim0 - 1 - a0);
    } else {
        n0 = std::max(n0, a0 - (lim0 - 1));
        n1 = std::min(n1, a0);
    }
    if (n0 > n1)
        return false;
    // Short axis: the offset o(n) = floor((2 l n + L) / (2 L)) must lie in lo..hi.
    const Int lo = s1 > 0 ? -b0 : b0 - (lim1 - 1);
    const Int hi = s1 > 0 ? lim1 - 1 - b0 : b0;
    if (l == 0) {
        if (lo > 0 || hi < 0)
            return false;
    } else {
        // o(n) >= lo  <=>  n >= (2 L lo - L) / (2 l); o(n) <= hi <=> n < (2 L (hi + 1) - L) / (2 l).
        // o(n) runs from 0 to at most l (n <= L - 1): a start within the short axis's range
        // (lo <= 0) bounds nothing, nor an end within it (l <= hi).
        if (lo > 0)
            n0 = std::max(n0, CeilDiv<Int>(2 * L * lo - L, 2 * l));
        if (l > hi)
            n1 = std::min(n1, CeilDiv<Int>(2 * L * (hi + 1) - L, 2 * l) - 1);
    }
    if (n0 > n1)
        return false;

    const Int z = 2 * l * n0 + L;
    const Int o = n0 == 0 ? Int(0) : FloorDiv<Int>(z, 2 * L); // z = L < 2 L at n0 = 0
    const long long along = static_cast<long long>(a0 + s0 * n0);
    const long long across = static_cast<long long>(b0 + s1 * o);
    s.x = xLong ? along : across;
    s.y = xLong ? across : along;
    s.Count = static_cast<long long>(n1 - n0) + 1; // within the bitmap: at most W or H
    s.First = static_cast<long long>(n0);
    s.xLong = xLong;
    s.LongStep = s0;
    s.ShortStep = s1;
    s.Rest = static_cast<long long>(z - o * 2 * L);
    s.TwoLong = static_cast<long long>(2 * L);
    s.TwoShort = static_cast<long long>(2 * l);
    return true;
}

// Both ends in the bitmap, so the whole line is: no clipping, no wide numbers.
inline bool Unclipped(LinePoint a, LinePoint b, LineSpan& s)
{
    const long long dx = b.x >= a.x ? b.x - a.x : a.x - b.x;
    const long long dy = b.y >= a.y ? b.y - a.y : a.y - b.y;
    s.xLong = dx >= dy;
    const long long L = s.xLong ? dx : dy, l = s.xLong ? dy : dx;
    if (L == 0)
        return false;
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    s.x = a.x;
    s.y = a.y;
    s.Count = L;
    s.First = 0;
    s.LongStep = s.xLong ? sx : sy;
    s.ShortStep = s.xLong ? sy : sx;
    s.Rest = L; // the error term at n = 0: (2 l 0 + L) mod 2 L
    s.TwoLong = 2 * L;
    s.TwoShort = 2 * l;
    return true;
}

// Sets m >= 1 cells from p on. Byte cells take a few overlapping word stores for the
// short runs of flat lines rather than a call of memset.
template <class Cell> __attribute__((always_inline)) inline void Fill(Cell* p, long long m, Cell value)
{
    if constexpr (sizeof(Cell) == 1) {
        const auto w = static_cast<std::uint8_t>(value);
        if (m > 16) {
            std::memset(p, w, static_cast<std::size_t>(m));
        } else if (m >= 8) {
            const std::uint64_t v = 0x0101010101010101ull * w;
            std::memcpy(p, &v, 8);
            std::memcpy(p + m - 8, &v, 8);
        } else if (m >= 4) {
            const std::uint32_t v = 0x01010101u * w;
            std::memcpy(p, &v, 4);
            std::memcpy(p + m - 4, &v, 4);
        } else if (m >= 2) {
            const std::uint16_t v = static_cast<std::uint16_t>(0x0101u * w);
            std::memcpy(p, &v, 2);
            std::memcpy(p + m - 2, &v, 2);
        } else {
            *p = value;
        }
    } else {
        std::fill(p, p + m, value);
    }
}

/// floor(x / d) for one divisor 2 <= d <= 2^32 and numerators 0 <= x < Limit, by a
/// product and a shift. With 2^(k-1) < d <= 2^k and r = ceil(2^(31+k) / d), r d =
/// 2^(31+k) + e with 0 <= e < d, so x r / 2^(31+k) exceeds x / d by x e / (d 2^(31+k)) <
/// 2^-k <= 1/d: less than the gap from x / d up to the next integer. x r < 2^31 (2^32 + 1)
/// fits 64 bits.
struct Quotient {
    static constexpr unsigned long long Limit = 1ULL << 31;
    explicit Quotient(unsigned long long d)
        : Shift(31 + 64 - __builtin_clzll(d - 1)), Factor(((1ULL << Shift) + d - 1) / d)
    {
    }
    unsigned long long operator()(unsigned long long x) const { return (x * Factor) >> Shift; }
    int Shift;
    unsigned long long Factor;
};

} // namespace line_detail

/// Ends of lines lie within this of the origin in each coordinate (so that twice a
/// line's length fits in 64 bits).
constexpr long long LineLimit = 1LL << 61;

/// The pixels of the line from a to b (b left out) inside a W x H bitmap, or false if
/// none is. Exact for any ends within LineLimit: 64-bit arithmetic where no product can
/// overflow it, 128-bit elsewhere (always with Wide128).
inline bool ClipLine(LinePoint a, LinePoint b, long long W, long long H, LineSpan& s, bool Wide128 = false)
{
    PLAT_CHECK(a.x > -LineLimit && a.x < LineLimit && a.y > -LineLimit && a.y < LineLimit);
    PLAT_CHECK(b.x > -LineLimit && b.x < LineLimit && b.y > -LineLimit && b.y < LineLimit);
    if (W <= 0 || H <= 0)
        return false;
    if (!Wide128 && line_detail::Inside(a, W, H) && line_detail::Inside(b, W, H))
        return line_detail::Unclipped(a, b, s);
    // 64 bits suffice while every product 2 L x (a coordinate or a pixel count inside the
    // bitmap) stays below 2^63: for coordinates within 2^29; for a line from a pixel of a
    // bitmap narrower than 2^16 to an end within 2^44; and for a horizontal or vertical
    // line within 2^60, which multiplies nothing.
    auto within = [](long long v, long long limit) { return v > -limit && v < limit; };
    auto all = [&](long long limit) {
        return within(a.x, limit) && within(a.y, limit) && within(b.x, limit) && within(b.y, limit);
    };
    const bool smallBitmap = W < (1LL << 16) && H < (1LL << 16);
    const bool fromInside =
        line_detail::Inside(a, W, H) && within(b.x, 1LL << 44) && within(b.y, 1LL << 44);
    const bool narrow =
        !Wide128 && ((all(1LL << 29) && W < (1LL << 29) && H < (1LL << 29)) ||
                     (smallBitmap && (fromInside || ((a.x == b.x || a.y == b.y) && all(1LL << 60)))));
    return narrow ? line_detail::Clip<long long>(a, b, W, H, s) : line_detail::Clip<line_detail::Wide>(a, b, W, H, s);
}

/// Calls visit(x, y, n) for the span's pixels in order, n the pixel's index along the
/// whole line (for pen patterns).
template <class Visit> void WalkSpan(const LineSpan& s, Visit&& visit)
{
    long long x = s.x, y = s.y;
    // Unsigned: Rest + TwoShort < 2 TwoLong < 2^64.
    unsigned long long rest = static_cast<unsigned long long>(s.Rest);
    const unsigned long long twoShort = static_cast<unsigned long long>(s.TwoShort);
    const unsigned long long twoLong = static_cast<unsigned long long>(s.TwoLong);
    const long long dxLong = s.xLong ? s.LongStep : 0, dyLong = s.xLong ? 0 : s.LongStep;
    const long long dxShort = s.xLong ? 0 : s.ShortStep, dyShort = s.xLong ? s.ShortStep : 0;
    for (long long k = 0; k < s.Count; ++k) {
        visit(x, y, s.First + k);
        x += dxLong;
        y += dyLong;
        rest += twoShort;
        if (rest >= twoLong) {
            rest -= twoLong;
            x += dxShort;
            y += dyShort;
        }
    }
}

/// Sets the line's cells in a row-major array of W x H cells (rows `stride` cells apart)
/// to value, exactly clipped: flat lines a whole run of a row at a time.
// Inlined: pictures draw hundreds of thousands of short lines.
template <class Cell>
__attribute__((always_inline)) inline void FillLine(Cell* cells, std::ptrdiff_t stride, long long W, long long H,
                                                    LinePoint a, LinePoint b, Cell value, bool Wide128 = false)
{
    LineSpan s;
    if (!ClipLine(a, b, W, H, s, Wide128))
        return;
    Cell* p = cells + s.y * stride + s.x;
    const std::ptrdiff_t dLong = s.xLong ? s.LongStep : s.LongStep * stride;
    const std::ptrdiff_t dShort = s.xLong ? s.ShortStep * stride : s.ShortStep;
    long long rest = s.Rest;
    // The line's numbers in locals: a byte store may alias anything.
    const long long count = s.Count, twoShort = s.TwoShort, twoLong = s.TwoLong;
    // Below 2^62 twice a line's length plus a part of it stays within 64 bits.
    if (s.xLong && twoShort < (twoLong + 3) / 4 && count > 16 && twoLong < (1LL << 62)) { // 4 l < L
        // A long flat line: a whole run of a row at a time (for a short one the two
        // divisions below cost more than they save). After k more pixels the error term
        // is rest + k 2l; the row changes once it reaches 2L.
        const int step = s.LongStep;
        auto row = [step, value](Cell* q, long long m) __attribute__((always_inline)) {
            line_detail::Fill(step > 0 ? q : q - (m - 1), m, value);
        };
        if (twoShort == 0) {
            row(p, count);
            return;
        }
        // The first row holds the least m pixels with rest + m 2l >= 2L. Every later row
        // starts with 0 <= rest < 2l, so it holds c - 1 or c pixels, c the least with
        // c 2l >= 2L.
        long long m = (twoLong - rest + twoShort - 1) / twoShort;
        const long long c = (twoLong + twoShort - 1) / twoShort;
        for (long long n = count;;) {
            if (m >= n) {
                row(p, n);
                return;
            }
            row(p, m);
            n -= m;
            p += m * dLong + dShort;
            rest += m * twoShort - twoLong;
            m = c - 1 + static_cast<long long>(rest + (c - 1) * twoShort < twoLong);
        }
    }
    // Pixel n lies floor((rest + n 2l) / 2L) steps along the short axis from the first:
    // with no division left in the loop, the pixels do not wait for one another.
    const unsigned long long d = static_cast<unsigned long long>(twoLong);
    const unsigned long long last =
        static_cast<unsigned long long>(rest) + static_cast<unsigned long long>(count - 1) *
                                                    static_cast<unsigned long long>(twoShort);
    constexpr long long Limit = static_cast<long long>(line_detail::Quotient::Limit);
    if (twoLong < Limit && twoShort < Limit && count < Limit && last < line_detail::Quotient::Limit) {
        const line_detail::Quotient quotient(d);
        unsigned long long x = static_cast<unsigned long long>(rest);
        const unsigned long long step = static_cast<unsigned long long>(twoShort);
        auto walk = [&](auto across) __attribute__((always_inline)) {
            for (long long n = 0; n < count; ++n) {
                p[across(static_cast<std::ptrdiff_t>(quotient(x)))] = value;
                p += dLong;
                x += step;
            }
        };
        // Steep lines step sideways by one cell: no product.
        if (dShort == 1)
            walk([](std::ptrdiff_t o) __attribute__((always_inline)) { return o; });
        else if (dShort == -1)
            walk([](std::ptrdiff_t o) __attribute__((always_inline)) { return -o; });
        else
            walk([dShort](std::ptrdiff_t o) __attribute__((always_inline)) { return o * dShort; });
        return;
    }
    // Unsigned: rest + 2l < 2 (2L) < 2^64.
    unsigned long long r = static_cast<unsigned long long>(rest);
    const unsigned long long r2l = static_cast<unsigned long long>(twoShort);
    const unsigned long long r2L = static_cast<unsigned long long>(twoLong);
    for (long long n = 0; n < count; ++n) {
        *p = value;
        p += dLong;
        r += r2l;
        if (r >= r2L) {
            r -= r2L;
            p += dShort;
        }
    }
}

/// The plain walker: the all-octant Bresenham loop over every pixel of the line from a
/// up to b (b left out), one step at a time and without clipping. The oracle of the
/// tests and the straightforward twins.
class LineWalkerEinfach {
public:
    LineWalkerEinfach(LinePoint a, LinePoint b)
        : b_(b), dx_(std::llabs(b.x - a.x)), dy_(-std::llabs(b.y - a.y)), sx_(a.x < b.x ? 1 : -1),
          sy_(a.y < b.y ? 1 : -1), err_(dx_ + dy_), x_(a.x), y_(a.y)
    {
    }
    bool Done() const { return x_ == b_.x && y_ == b_.y; }
    long long X() const { return x_; }
    long long Y() const { return y_; }
    void Step()
    {
        const long long e2 = 2 * err_;
        if (e2 >= dy_) {
            err_ += dy_;
            x_ += sx_;
        }
        if (e2 <= dx_) {
            err_ += dx_;
            y_ += sy_;
        }
    }
    /// Steps after which the loop repeats itself (the error term back where it was),
    /// moving PeriodX and PeriodY pixels; 0 for a line of no pixel.
    long long Period() const
    {
        const long long g = std::gcd(dx_, -dy_);
        return g ? std::max(dx_, -dy_) / g : 0;
    }
    long long PeriodX() const
    {
        const long long g = std::gcd(dx_, -dy_);
        return g ? sx_ * dx_ / g : 0;
    }
    long long PeriodY() const
    {
        const long long g = std::gcd(dx_, -dy_);
        return g ? sy_ * -dy_ / g : 0;
    }
    /// Jumps n whole periods ahead (to skip a stretch outside a bitmap).
    void SkipPeriods(long long n)
    {
        x_ += n * PeriodX();
        y_ += n * PeriodY();
    }

private:
    LinePoint b_;
    long long dx_, dy_;
    int sx_, sy_;
    long long err_, x_, y_;
};

/// Calls visit(x, y) for every pixel of the line from a up to b (b left out), with the
/// plain walker.
template <class Visit> void WalkLineEinfach(LinePoint a, LinePoint b, Visit&& visit)
{
    for (LineWalkerEinfach w(a, b); !w.Done(); w.Step())
        visit(w.X(), w.Y());
}

} // namespace plat
