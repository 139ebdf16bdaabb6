// The foil as the lattice dialog builds it (element, width, height, angle within the
// spin edits' ranges, the dialog's two checks) and the paths through it: one particle
// from any start on the left edge with any energy and a slightly tilted direction,
// and the program's beam of a few particles with the beam dialog's energies.
// Holds: no crash and no undefined behaviour; every lattice atom lies in the lattice
// region and the lattice is not empty; every path is non-empty, finite, starts where
// it was sent and ends on the border of the region; the deflection angle is in
// 0..180; the beam's counts add up to its particles.
#include "Fuzzhilfe.h"
#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

bool Innen(TPunkt p, const TRechteck& r, Extended rand)
{
    return p.x >= r.P1.x - rand && p.x <= r.P2.x + rand && p.y >= r.P1.y - rand && p.y <= r.P2.y + rand;
}

void PruefeBahn(const TEinAlphateilchen& t, const TRechteck& bereich)
{
    const TBahn& b = t.Bahn();
    FUZZ_PRUEFE(!b.empty());
    const Extended rand = (bereich.P2.x - bereich.P1.x) * 1e-9L;
    b.FuerJedenSchritt([&](const TBahnschritt& s) {
        FUZZ_PRUEFE(fuzzhilfe::Endlich(s.Start.x) && fuzzhilfe::Endlich(s.Start.y));
        FUZZ_PRUEFE(fuzzhilfe::Endlich(s.Dauer) && s.Dauer >= 0);
        FUZZ_PRUEFE(Innen(s.Start, bereich, rand));
    });
    const TPunkt ende = Endpunkt(b.back());
    FUZZ_PRUEFE(fuzzhilfe::Endlich(ende.x) && fuzzhilfe::Endlich(ende.y));
    if (!t.Abgebrochen()) {
        // The last step leaves the region (or ends on its border).
        FUZZ_PRUEFE(!Innen(ende, bereich, -rand));
    }
    const int w = t.Ablenkwinkel();
    FUZZ_PRUEFE(w >= 0 && w <= 180);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const auto element = fdp.ConsumeIntegralInRange<std::size_t>(0, Elementtabelle.size() - 1);
    const int breite = fdp.ConsumeIntegralInRange(10, 100);
    const int hoehe = fdp.ConsumeIntegralInRange(10, 1000);
    const int winkel = fdp.ConsumeIntegralInRange(0, 29);
    if (hoehe < breite || breite * hoehe > 10000)
        return 0; // the dialog refuses these

    const auto gitter = ErzeugeGitter(Elementtabelle[element], breite, hoehe, winkel);
    FUZZ_PRUEFE(gitter != nullptr);
    const TRechteck& G = gitter->Gitterbereich();
    FUZZ_PRUEFE(G.P1.x < G.P2.x && G.P1.y < G.P2.y);
    FUZZ_PRUEFE(!gitter->Gitteratome().empty());
    for (const TPunkt& a : gitter->Gitteratome())
        FUZZ_PRUEFE(Innen(a, G, 0));
    // About one atom per hexagonal cell of one diameter: width x height within a factor 2.
    const double atome = static_cast<double>(gitter->Gitteratome().size());
    FUZZ_PRUEFE(atome > 0.5 * breite * hoehe && atome < 2.5 * breite * hoehe);

    // One particle: start on the left edge, energy 0.1 to 100 MeV, direction within ±10°.
    const Extended anteil = fdp.ConsumeProbability<double>();
    const Extended energie = 0.1L + 99.9L * fdp.ConsumeProbability<double>();
    const Extended neigung = (fdp.ConsumeProbability<double>() - 0.5) * 0.35;
    const TPunkt start{G.P1.x + 5e-19L, G.P1.y + 5e-19L + anteil * (G.P2.y - G.P1.y - 1e-18L)};
    const Extended rho = Minimalabstand(gitter->Ordnungszahl(), energie);
    FUZZ_PRUEFE(fuzzhilfe::Endlich(rho) && rho > 0);
    const TEinAlphateilchen teilchen(
        start, TVektor{std::cos(neigung), std::sin(neigung)}, energie, G, *gitter,
        TSchrittweiten{StandardRadiusfaktor, StandardSchrittAussen * rho, StandardSchrittInnen * rho});
    PruefeBahn(teilchen, G);
    FUZZ_PRUEFE(teilchen.Bahn()[0].Start.x == start.x && teilchen.Bahn()[0].Start.y == start.y);

    // The program's beam: 1 to 4 particles, 1 to 6 MeV, evenly or at random.
    const int anzahl = fdp.ConsumeIntegralInRange(1, 4);
    const int mev = fdp.ConsumeIntegralInRange(1, 6);
    TScharOptionen optionen;
    optionen.Saat = fdp.ConsumeIntegral<std::uint64_t>();
    optionen.Threads = 1;
    const auto schar = ErzeugeStandardschar(*gitter, anzahl, mev, fdp.ConsumeBool(), optionen);
    FUZZ_PRUEFE(schar->Anzahl() == anzahl);
    int summe = 0;
    for (int w = 0; w <= 180; ++w)
        summe += schar->Haeufigkeit(w);
    FUZZ_PRUEFE(summe == anzahl);
    for (int k = 0; k < anzahl; ++k)
        PruefeBahn(schar->Teilchen(k), G);
    return 0;
}
