// Throws and counts of a million dice must fit well inside one 30 ms timer tick.
#include "decaydice/WuerfelKlassen.h"

#include <benchmark/benchmark.h>

namespace {

std::uint64_t Saat() { return 4711; }

void BM_ThrowLaplace(benchmark::State& state)
{
    TWuerfler w(Saat);
    for (auto _ : state) {
        w.NeuWuerfelnLaplace(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(w.Wuerfel.data());
    }
}
BENCHMARK(BM_ThrowLaplace)->Name("Throw/Laplace")->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ThrowAbstract(benchmark::State& state)
{
    TWuerfler w(Saat);
    for (auto _ : state) {
        w.NeuWuerfelnAbstrakt(static_cast<int>(state.range(0)), 0.012024);
        benchmark::DoNotOptimize(w.Wuerfel.data());
    }
}
BENCHMARK(BM_ThrowAbstract)->Name("Throw/Abstract")->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_Counts(benchmark::State& state)
{
    TWuerfler w(Saat);
    w.NeuWuerfelnLaplace(static_cast<int>(state.range(0)));
    w.TrefferAlsZerfallenMarkieren();
    w.RestWuerfelnLaplace();
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.AnzahlUebrig());
        benchmark::DoNotOptimize(w.AnzahlTreffer());
        benchmark::DoNotOptimize(w.AnzahlZerfallen());
    }
}
BENCHMARK(BM_Counts)->Name("Counts")->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
