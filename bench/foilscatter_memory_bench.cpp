// Peak resident memory of the program's largest case: a 200,000-particle beam on the
// 100 x 100 gold lattice, prepared for the scene and drawn with its paths at every zoom
// step. The peak of a process never falls, so each case must run in a process of its
// own: scripts/memory-bench.sh starts one per case, with a single iteration each (the
// counter "alone" is 0 when another case ran before in the same process, and its peak
// then says nothing).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QGuiApplication>

#include <cstdlib>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"
#include "foilscatter/Ausgabe.h"
#include "platform/MappedMemory.h"

namespace {

int ErsterFall = 0; // MeV of the first case run in this process

double PeakMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void Memory(benchmark::State& state, int MeV)
{
    if (ErsterFall == 0)
        ErsterFall = MeV;
    const bool allein = ErsterFall == MeV;
    const TElement& Gold = Elementtabelle[0];
    double beamMB = 0, pathMB = 0;
    for (auto _ : state) {
        const auto G = ErzeugeGitter(Gold, 100, 100, 11);
        TScharOptionen o;
        o.Saat = 1;
        const auto S = ErzeugeStandardschar(*G, 200000, MeV, false, o);
        beamMB = PeakMB();
        std::size_t bytes = 0;
        for (int k = 0; k < S->Anzahl(); ++k)
            bytes += S->Teilchen(k).Bahn().Speicherbedarf();
        pathMB = static_cast<double>(bytes) / 1e6;
        plat::Bitmap Bild(672, 672);
        TAusgabe A(StandardAusgabe(*G, Gold), *G, S.get(), Bild);
        // Every zoom step from the whole apparatus down to one nucleus, centred on the
        // lattice as the scene benchmarks are.
        while (A.Massstab() < A.MassstabMax())
            A.Herauszoomen();
        for (;;) {
            A.Zeichne(true, true);
            benchmark::DoNotOptimize(Bild.ScanLine(0));
            if (A.Massstab() <= A.MassstabMin())
                break;
            A.Hineinzoomen();
        }
    }
    state.counters["alone"] = allein ? 1 : 0;
    state.counters["beam_peak_RSS_MB"] = beamMB;
    state.counters["path_MB"] = pathMB;
    state.counters["peak_RSS_MB"] = PeakMB();
}

} // namespace

BENCHMARK_CAPTURE(Memory, 1MeV, 1)->Name("Memory/1MeV/100x100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Memory, 4MeV, 4)->Name("Memory/4MeV/100x100")->Unit(benchmark::kMillisecond);

// As the program: a QGuiApplication for the text, and at most two heap arenas.
int main(int argc, char** argv)
{
    plat::LimitHeapArenas(2);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
