// The angle distribution of any beam the beam dialog allows (1 to 200,000 particles,
// the counts per whole degree arbitrary) in its four scales (counts or shares, linear
// or logarithmic), drawn as columns or dots, with or without grid.
// Holds: no crash and no undefined behaviour; every tick and every value lies on the
// y axis between the top of the plotting area and the x axis (a column's top may be
// one row above for a full share); ticks run in one direction, values by angle; no
// "nan" or "inf" in a tick label.
#include "Fuzzhilfe.h"
#include "foilscatter/Winkelverteilung.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzhilfe::QtStarten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const int pixelProGrad = fdp.ConsumeIntegralInRange(1, 4);
    const int hoehe = fdp.ConsumeIntegralInRange(1, 600);
    const std::uint8_t art = fdp.ConsumeIntegral<std::uint8_t>();
    TWinkelhaeufigkeiten h;
    // Counts concentrated on a few angles or spread: a byte chooses the angle, the
    // next ones its count, until the beam's size is reached.
    const int anzahl = fdp.ConsumeIntegralInRange(1, 200000);
    int rest = anzahl;
    while (rest > 0 && fdp.remaining_bytes() > 0) {
        const auto winkel = fdp.ConsumeIntegralInRange<std::size_t>(0, 180);
        const int n = fdp.ConsumeIntegralInRange(1, rest);
        h.Haeufigkeit[winkel] += n;
        rest -= n;
    }
    h.Haeufigkeit[0] += rest;
    h.Anzahl = anzahl;

    TWinkelverteilung v(h, pixelProGrad, hoehe);
    const int oben = 27;
    for (const bool absolut : {true, false})
        for (const bool log : {false, true}) {
            const auto s = v.Skala(absolut, log);
            FUZZ_PRUEFE(!s.Striche.empty() && s.Striche.size() <= 64);
            for (std::size_t i = 0; i < s.Striche.size(); ++i) {
                FUZZ_PRUEFE(s.Striche[i].y >= oben - 1 && s.Striche[i].y <= v.Y0());
                FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(s.Striche[i].Text) && !s.Striche[i].Text.empty());
                if (i > 0) {
                    if (absolut || !log)
                        FUZZ_PRUEFE(s.Striche[i].y <= s.Striche[i - 1].y);
                    else
                        FUZZ_PRUEFE(s.Striche[i].y >= s.Striche[i - 1].y);
                }
            }
            for (std::size_t i = 0; i < s.Werte.size(); ++i) {
                FUZZ_PRUEFE(s.Werte[i].Winkel >= 0 && s.Werte[i].Winkel <= 180);
                FUZZ_PRUEFE(s.Werte[i].Oben >= oben - 1 && s.Werte[i].Oben <= v.Y0());
                if (i > 0)
                    FUZZ_PRUEFE(s.Werte[i].Winkel > s.Werte[i - 1].Winkel);
            }
        }
    v.Zeichne(art & 1, art & 2, art & 4, art & 8, plat::Color{255, 0, 0});
    FUZZ_PRUEFE(v.Bild().Width() == v.BildBreite() && v.Bild().Height() == v.BildHoehe());
    return 0;
}
