// The orbital pictures for every state the main window can ask for: n, l, m in their
// ranges, now and then raw typed values (any int), any size 1..400 and bitmap sizes
// from 1 pixel to a small window; the radial picture in its three modes, the
// spherical harmonic, the dot cloud, the colour map and the 3-D surface, also turned
// and tilted by any view (raw doubles, NaN and infinities included).
// Holds: no crash and no undefined behaviour; each picture keeps the bitmap's size;
// the radial marker, when shown, lies in the picture and carries a finite
// expectation value and a readable hint; the spherical picture draws exactly when
// |m| <= l (for the degrees the program draws, l <= 19); the turned surface is the
// straightforward one bit for bit and its caption text readable.
#include "Fuzzhilfe.h"
#include "orbitview/Bildgrundlagen.h"
#include "orbitview/D3darBild.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/KugelBild.h"
#include "orbitview/Orbitalzustand.h"
#include "orbitview/PktdiBild.h"
#include "orbitview/RadialBild.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace orbitview;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzhilfe::QtStarten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    TBildParameter p;
    if (fdp.ConsumeIntegralInRange(0, 7) == 0) {
        p.N = fdp.ConsumeIntegral<int>();
        p.L = fdp.ConsumeIntegral<int>();
        p.M = fdp.ConsumeIntegral<int>();
    } else {
        p.N = fdp.ConsumeIntegralInRange(1, kHoechstesN);
        p.L = fdp.ConsumeIntegralInRange(0, p.N - 1);
        p.M = fdp.ConsumeIntegralInRange(-p.L, p.L);
    }
    p.Groesse = fdp.ConsumeIntegralInRange(kGroesseMin, kGroesseMax);
    p.EinheitName = fdp.ConsumeBool() ? "a0" : "r0";
    const int breite = fdp.ConsumeIntegralInRange(1, 160);
    const int hoehe = fdp.ConsumeIntegralInRange(1, 160);
    const std::uint8_t welche = fdp.ConsumeIntegral<std::uint8_t>();
    TFlaechenblick blick;
    if (welche & 128) {
        blick.Azimut = fdp.ConsumeBool() ? fdp.ConsumeFloatingPoint<double>()
                                         : fdp.ConsumeFloatingPointInRange(-720.0, 720.0);
        blick.Neigung = fdp.ConsumeBool() ? fdp.ConsumeFloatingPoint<double>()
                                          : fdp.ConsumeFloatingPointInRange(0.0, 90.0);
        if (fdp.ConsumeIntegralInRange(0, 15) == 0)
            blick.Azimut = std::nan("");
    }

    plat::Bitmap bild;
    const auto neu = [&] { bild.SetSize(breite, hoehe); };
    const auto gleicheGroesse = [&] { FUZZ_PRUEFE(bild.Width() == breite && bild.Height() == hoehe); };

    for (const TRadialArt art : {TRadialArt::Quadrat, TRadialArt::Dichte, TRadialArt::Funktion}) {
        if (!(welche & (1 << static_cast<int>(art))))
            continue;
        neu();
        const TRadialMarke marke = ZeichneRadial(bild, p, art);
        if (std::getenv("FUZZ_ZEIGEN"))
            std::fprintf(stderr, "n %d l %d m %d size %d bitmap %d x %d: radial marker %d at %d, <r> %g\n", p.N, p.L,
                         p.M, p.Groesse, breite, hoehe, marke.Sichtbar, marke.Left, marke.Erwartungswert);
        gleicheGroesse();
        if (marke.Sichtbar) {
            FUZZ_PRUEFE(std::isfinite(marke.Erwartungswert) && marke.Erwartungswert > 0);
            FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(marke.Hint));
            FUZZ_PRUEFE(marke.Width >= 0 && marke.Height >= 0);
        }
        FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(RadialCaption(art)));
    }
    if (welche & 8) {
        neu();
        const bool gezeichnet = ZeichneKugel(bild, p);
        if (std::getenv("FUZZ_ZEIGEN"))
            std::fprintf(stderr, "n %d l %d m %d size %d bitmap %d x %d: spherical picture %d\n", p.N, p.L,
                         p.M, p.Groesse, breite, hoehe, gezeichnet);
        gleicheGroesse();
        // Degrees beyond the drawable ones (typed, never drawn by the window) give the message.
        FUZZ_PRUEFE(gezeichnet == (std::llabs(static_cast<long long>(p.M)) <= p.L && p.L <= kHoechstesL));
        FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(KugelCaption(p.L, p.M)));
    }
    if (welche & 16) {
        neu();
        TZufall zufall;
        zufall.x = fdp.ConsumeIntegral<std::uint32_t>();
        ZeichnePunktdichte(bild, p, zufall);
        gleicheGroesse();
    }
    if (welche & 32) {
        neu();
        ZeichneFarben(bild, p);
        gleicheGroesse();
    }
    if (welche & 64) {
        neu();
        Zeichne3D(bild, p, blick);
        gleicheGroesse();
        if (welche & 128) {
            plat::Bitmap einfach(breite, hoehe);
            Zeichne3DEinfach(einfach, p, blick);
            for (int y = 0; y < hoehe; ++y)
                for (int x = 0; x < breite; ++x)
                    FUZZ_PRUEFE(einfach.ScanLine(y)[x] == bild.ScanLine(y)[x]);
            FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(BlickZusatz(blick)));
        }
    }
    return 0;
}
