// The fast density pictures give the straightforward ones bit for bit, and the dot
// picture leaves its generator where the straightforward one leaves it.
#include "orbitview/D3darBild.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/PktdiBild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace orbitview;

namespace {

struct Zustand {
    const char* name;
    int N, L, M;
};

const Zustand Zustaende[] = {
    {"1s", 1, 0, 0},     {"2p0", 2, 1, 0},          {"2p1", 2, 1, 1},
    {"3s", 3, 0, 0},     {"3d2", 3, 2, 2},          {"4f-3", 4, 3, -3},
    {"n20l0", 20, 0, 0}, {"n20l19m19", 20, 19, 19}, {"typed m>l", 3, 1, 2},
};

struct Groesse {
    int w, h;
};

// Index of the first differing pixel, or -1.
long long ErsterUnterschied(const plat::Bitmap& a, const plat::Bitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -2;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.ScanLine(y)[x] != b.ScanLine(y)[x])
                return (long long)y * a.Width() + x;
    return -1;
}

// One scratch memory for every case of a test: reused across sizes and states, its
// old contents must never show.
TRechenpuffer& Puffer()
{
    static TRechenpuffer puffer;
    return puffer;
}

void Vergleiche(const Zustand& z, Groesse g, int groesse, bool zweitesPunktbild)
{
    const TBildParameter p{z.N, z.L, z.M, groesse, "a0"};
    const std::string fall = std::string(z.name) + " " + std::to_string(g.w) + "x" + std::to_string(g.h) +
                             " G=" + std::to_string(groesse);

    plat::Bitmap einfach(g.w, g.h), schnell(g.w, g.h);
    TZufall z1, z2;
    ZeichnePunktdichteEinfach(einfach, p, z1);
    ZeichnePunktdichte(schnell, p, z2, Puffer());
    EXPECT_EQ(ErsterUnterschied(einfach, schnell), -1) << "Punkte " << fall;
    EXPECT_EQ(z1.x, z2.x) << "Zufall " << fall;
    if (zweitesPunktbild) {
        ZeichnePunktdichteEinfach(einfach, p, z1);
        ZeichnePunktdichte(schnell, p, z2, Puffer());
        EXPECT_EQ(ErsterUnterschied(einfach, schnell), -1) << "zweites Punktbild " << fall;
        EXPECT_EQ(z1.x, z2.x) << "Zufall nach dem zweiten Bild " << fall;
    }

    ZeichneFarbenEinfach(einfach, p);
    ZeichneFarben(schnell, p, Puffer());
    EXPECT_EQ(ErsterUnterschied(einfach, schnell), -1) << "Farben " << fall;

    Zeichne3DEinfach(einfach, p);
    Zeichne3D(schnell, p, Puffer());
    EXPECT_EQ(ErsterUnterschied(einfach, schnell), -1) << "3D " << fall;
}

TEST(BilderGleich, EveryStateInSmallEvenAndOddSizes)
{
    const Groesse groessen[] = {{1, 1}, {2, 300}, {37, 24}, {121, 91}, {160, 120}};
    for (const auto& z : Zustaende)
        for (Groesse g : groessen)
            for (int groesse : {1, 3, 400})
                Vergleiche(z, g, groesse, false);
}

TEST(BilderGleich, FullScreenAndSecondDotPicture)
{
    const Zustand faelle[] = {{"3d2", 3, 2, 2}, {"n20l19m19", 20, 19, 19}};
    for (const auto& z : faelle)
        Vergleiche(z, {1920, 1080}, z.N == 3 ? 12 : 400, true);
}

TEST(BilderGleich, WiderThan1400AndTallerThan1300)
{
    const Zustand faelle[] = {{"2p1", 2, 1, 1}, {"4f-3", 4, 3, -3}, {"n20l0", 20, 0, 0}};
    for (const auto& z : faelle) {
        Vergleiche(z, {1601, 260}, 3, false);
        Vergleiche(z, {240, 1351}, 30, false);
    }
}

// Every state up to n = 8 at its automatic size 3n² − l(l + 1): the colour map's
// black blocks rest on a bound of the radial factor, which must hold for every
// Laguerre polynomial, and long recurrences take the radial table.
TEST(BilderGleich, EveryStateUpToN8AtItsAutomaticSize)
{
    for (int n = 1; n <= 8; ++n)
        for (int l = 0; l < n; ++l) {
            const std::string name = std::to_string(n) + "," + std::to_string(l);
            const Zustand z{name.c_str(), n, l, l / 2};
            Vergleiche(z, {161, 120}, std::min(400, 3 * n * n - l * (l + 1)), false);
        }
}

// A plane so wide that its squared distances outgrow the table of radial values:
// the pixels are then evaluated one by one, with the same result.
TEST(BilderGleich, PlaneBeyondTheRadialTable)
{
    const Zustand faelle[] = {{"n20l0", 20, 0, 0}, {"5s", 5, 0, 0}, {"3d2", 3, 2, 2}};
    for (const auto& z : faelle)
        Vergleiche(z, {5802, 5}, 60, true);
}

// A window redraws into the bitmap of its last picture, one kind after another and
// with its rulers still pending on the canvas: nothing of the old picture may show
// through (the fast colour map writes every pixel instead of clearing first).
TEST(BilderGleich, RedrawIntoTheLastPicturesBitmap)
{
    const Zustand faelle[] = {{"3d2", 3, 2, 2}, {"n20l0", 20, 0, 0}, {"2p1", 2, 1, 1}};
    plat::Bitmap einfach(960, 540), schnell(960, 540);
    TZufall z1, z2;
    for (int runde = 0; runde < 6; ++runde) {
        const Zustand& z = faelle[runde % 3];
        const TBildParameter p{z.N, z.L, z.M, runde % 2 ? 12 : 400, "a0"};
        ZeichnePunktdichteEinfach(einfach, p, z1);
        ZeichnePunktdichte(schnell, p, z2, Puffer());
        EXPECT_EQ(ErsterUnterschied(einfach, schnell), -1) << "Punkte " << z.name << " Runde " << runde;
        ZeichneFarbenEinfach(einfach, p);
        ZeichneFarben(schnell, p, Puffer());
        EXPECT_EQ(ErsterUnterschied(einfach, schnell), -1) << "Farben " << z.name << " Runde " << runde;
        Zeichne3DEinfach(einfach, p);
        Zeichne3D(schnell, p, Puffer());
        EXPECT_EQ(ErsterUnterschied(einfach, schnell), -1) << "3D " << z.name << " Runde " << runde;
    }
}

// A dot picture that counts on the generator: its state after one picture is the
// one reached by as many steps as trials were made, so the two versions above can
// only agree if both made every trial.
TEST(BilderGleich, GeneratorIsTheSpecifiedCongruence)
{
    TZufall z;
    EXPECT_DOUBLE_EQ(z.Naechste(), 1.0 / 4294967296.0);
    EXPECT_EQ(z.x, 1u);
    z.Naechste();
    EXPECT_EQ(z.x, 134775814u);
    z.Naechste();
    // 134775813 · 134775814 + 1 mod 2³², worked out in 64 bits.
    EXPECT_EQ(z.x, std::uint32_t((134775813ull * 134775814ull + 1ull) & 0xFFFFFFFFull));
}

// Every index runs exactly once: for loops of every length, for a loop started from
// inside another (it runs on its caller) and for loops started from two threads at
// once (the second runs on its caller).
TEST(BilderGleich, ParallelRunsEveryIndexOnce)
{
    TRechenwerk werk(4);
    for (int anzahl : {0, 1, 2, 3, 17, 1000}) {
        std::vector<std::atomic<int>> mal(static_cast<std::size_t>(anzahl));
        werk.Parallel(anzahl, [&](int i) { mal[std::size_t(i)]++; });
        for (int i = 0; i < anzahl; ++i)
            EXPECT_EQ(mal[std::size_t(i)].load(), 1) << anzahl << " " << i;
    }
    std::vector<std::atomic<int>> innen(12 * 7);
    werk.Parallel(12, [&](int a) { werk.Parallel(7, [&](int b) { innen[std::size_t(a * 7 + b)]++; }); });
    for (std::size_t k = 0; k < innen.size(); ++k)
        EXPECT_EQ(innen[k].load(), 1) << "nested " << k;
    std::vector<std::atomic<int>> beide(2 * 10);
    auto schleifen = [&](int wer) {
        for (int runde = 0; runde < 50; ++runde)
            werk.Parallel(10, [&](int i) { beide[std::size_t(wer * 10 + i)]++; });
    };
    std::thread zweiter(schleifen, 1);
    schleifen(0);
    zweiter.join();
    for (int wer = 0; wer < 2; ++wer)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(beide[std::size_t(wer * 10 + i)].load(), 50) << "thread " << wer << " " << i;
}

// Jumping ahead gives the state of as many single steps: the dot picture's cores
// start their rows from such jumps.
TEST(BilderGleich, JumpEqualsSingleSteps)
{
    for (std::uint64_t n : {0ull, 1ull, 2ull, 3ull, 4ull, 1000ull, 1048579ull}) {
        for (std::uint32_t start : {0u, 1u, 0x9E3779B9u}) {
            TZufall einzeln{start}, sprung{start};
            for (std::uint64_t k = 0; k < n; ++k)
                einzeln.Naechste();
            sprung.Springe(n);
            EXPECT_EQ(sprung.x, einzeln.x) << "n=" << n << " start=" << start;
        }
    }
}

} // namespace
