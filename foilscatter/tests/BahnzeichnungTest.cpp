// The path drawing's classification of a run's points against its pixel borders, held to
// the pixel estimate in double precision of each point (which the drawing tests hold to
// the exact pixel): where the comparisons decide, the estimate is sure and the same.
#include "foilscatter/Bahnzeichnung.h"

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What a run's points give as pixel estimates (as the drawing computes them): the
// estimate of one direction, whether it surely rounds to the exact pixel, and that pixel.
struct Schaetzung {
    bool Sicher;
    long long Pixel;
    bool Weit; // clear of every border by more than twice the error bound and two grid steps
};

Schaetzung Schaetze(double a, double b, double t, std::uint16_t f)
{
    const double v = a + static_cast<double>(f) * b;
    const double g = std::nearbyint(v);
    const double abstand = std::fabs(std::fabs(v - g) - 0.5);
    return Schaetzung{abstand > t, static_cast<long long>(g), abstand > 2.0 * t + 2.0 * b};
}

// A frame as the drawing makes one for a run's box: the box from (ax, ay) pixels on, bx
// and by pixels wide; the error bound is half a grid step and the roundings (times Mehr,
// for bounds wider than needed).
TFeinRahmen Rahmen(double ax, double ay, double bx, double by, double Mehr)
{
    TFeinRahmen r;
    r.a = Paar{ax, ay};
    r.b = Paar{bx / 65535.0, by / 65535.0};
    constexpr double Rundung = 1.0 / 562949953421312.0; // 2^-49
    r.t =
        Paar{Mehr * (r.b[0] * 0.5001 + Rundung * (ax + bx)), Mehr * (r.b[1] * 0.5001 + Rundung * (ay + by))};
    return r;
}

// Grid values near where the estimate of one direction crosses a border (h - a) / b, and
// its ends.
void NaheGrenzen(double a, double b, std::vector<std::uint16_t>& werte)
{
    werte.push_back(0);
    werte.push_back(65535);
    if (!(b > 0))
        return;
    for (double h = std::floor(a) + 0.5; h < a + 65535.0 * b + 1.0; h += 1.0) {
        const long long q = std::llround((h - a) / b);
        for (long long d = -8; d <= 8; ++d)
            if (q + d >= 0 && q + d <= 65535)
                werte.push_back(static_cast<std::uint16_t>(q + d));
    }
}

} // namespace

TEST(Bahnzeichnung, BordersDecideOnlyWhereTheEstimateIsSureAndGiveItsPixel)
{
    std::mt19937_64 zufall(22);
    std::uniform_real_distribution<double> lage(2.0, 660.0), mehr(1.0, 40.0), eins(0.0, 1.0);
    // Box widths from a millionth of a pixel to three pixels, some of them zero in one
    // direction.
    auto breite = [&] {
        const double u = eins(zufall);
        return u < 0.05 ? 0.0 : std::pow(10.0, -6.0 + 6.5 * eins(zufall));
    };
    int rahmen = 0, brauchbar = 0, entschieden = 0, unsicher = 0, weit = 0, jenseits = 0;
    for (int n = 0; n < 4000; ++n) {
        double ax = lage(zufall), ay = lage(zufall);
        // Some boxes start on a border, or just beside it.
        if (n % 8 == 1)
            ax = std::floor(ax) + 0.5 + (n % 16 == 1 ? 0.0 : 1e-12 * (eins(zufall) - 0.5));
        const TFeinRahmen r = Rahmen(ax, ay, breite(), breite(), n % 4 == 0 ? mehr(zufall) : 1.0);
        ++rahmen;
        const TFeinGrenzen g = TFeinGrenzen::Aus(r);
        if (!g.Brauchbar)
            continue;
        ++brauchbar;
        std::vector<std::uint16_t> wx, wy;
        NaheGrenzen(r.a[0], r.b[0], wx);
        NaheGrenzen(r.a[1], r.b[1], wy);
        std::uniform_int_distribution<std::uint16_t> irgendwo(0, 65535);
        for (int i = 0; i < 16; ++i) {
            wx.push_back(irgendwo(zufall));
            wy.push_back(irgendwo(zufall));
        }
        // Every pairing of the grid values of x with some of y, one point at a time at
        // the start of the points read and in batches.
        std::uniform_int_distribution<std::size_t> wahl(0, wy.size() - 1);
        std::vector<TFeinpunkt> punkte;
        for (std::uint16_t x : wx)
            for (int j = 0; j < 3; ++j)
                punkte.push_back(TFeinpunkt{x, wy[wahl(zufall)]});
        for (std::uint16_t y : wy)
            punkte.push_back(TFeinpunkt{wx[wahl(zufall) % wx.size()], y});
        std::array<TFeinpunkt, TFeinGrenzen::Gelesen> feld{};
        for (const TFeinpunkt& p : punkte) {
            feld.fill(TFeinpunkt{irgendwo(zufall), irgendwo(zufall)});
            feld[0] = p;
            const Schaetzung sx = Schaetze(r.a[0], r.b[0], r.t[0], p.x),
                             sy = Schaetze(r.a[1], r.b[1], r.t[1], p.y);
            unsicher += !(sx.Sicher && sy.Sicher);
            weit += sx.Weit && sy.Weit;
            std::uint64_t bits = 0;
            if (!g.Klassiere(feld.data(), 1, bits)) {
                // The bands around the borders are no wider than needed.
                ASSERT_FALSE(sx.Weit && sy.Weit) << "point " << p.x << ", " << p.y << " of frame " << n;
                continue;
            }
            ++entschieden;
            jenseits += bits != 0;
            ASSERT_TRUE(sx.Sicher && sy.Sicher) << "point " << p.x << ", " << p.y << " of frame " << n;
            const TPixel P = g.Pixel(bits, 0);
            ASSERT_EQ(P.x, sx.Pixel) << "point " << p.x << " of frame " << n;
            ASSERT_EQ(P.y, sy.Pixel) << "point " << p.y << " of frame " << n;
        }
        // A batch says the same about each of its points, and undecided if one of them is.
        for (std::size_t von = 0; von + TFeinGrenzen::Gelesen <= punkte.size(); von += 7) {
            const unsigned anzahl = 1 + static_cast<unsigned>(von % TFeinGrenzen::Gelesen);
            std::uint64_t bits = 0;
            const bool ja = g.Klassiere(punkte.data() + von, anzahl, bits);
            bool alle = true;
            for (unsigned i = 0; i < anzahl; ++i) {
                feld.fill(TFeinpunkt{});
                feld[0] = punkte[von + i];
                std::uint64_t einzeln = 0;
                if (!g.Klassiere(feld.data(), 1, einzeln)) {
                    alle = false;
                    continue;
                }
                if (ja) {
                    ASSERT_EQ((bits >> (2 * i)) & 3u, einzeln) << "point " << i << " of frame " << n;
                }
            }
            ASSERT_EQ(ja, alle) << "frame " << n;
            if (ja) {
                ASSERT_EQ(bits >> (2 * anzahl), 0u) << "frame " << n;
            }
        }
    }
    // The cases mean something: most frames are used, many points are decided, on both
    // sides of the borders, and many points the estimate cannot tell were among them.
    EXPECT_GT(brauchbar, rahmen / 2);
    EXPECT_GT(entschieden, 100000);
    EXPECT_GT(weit, entschieden / 2);
    EXPECT_GT(jenseits, entschieden / 10);
    EXPECT_GT(unsicher, 5000);
}
