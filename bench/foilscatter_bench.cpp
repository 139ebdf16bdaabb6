// Scattering model and scene: the straightforward algorithms (naive) beside the ones
// the program runs (fast). Gold, angle 11, 4 MeV, equidistant starts unless named.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QGuiApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"
#include "foilscatter/Ausgabe.h"
#include "foilscatter/AusgabeReferenz.h"
#include "foilscatter/Flug.h"
#include "foilscatter/Flugbild.h"
#include "foilscatter/Referenz.h"
#include "platform/RasterLine.h"

namespace {

const TElement& Gold = Elementtabelle[0];

// The lattice is built at the first call and then kept for the whole process. Callers fetch it
// before their timed loop, so its construction does not count towards a beam's time.
const TAtomgitter& Gitter100()
{
    static const auto G = ErzeugeGitter(Gold, 100, 100, 11);
    return *G;
}

// Builds the selection for B by H atoms and then shifts P1 down and P2 up by 1e-19 on both axes.
// The margin is tiny beside an atom radius, but it keeps a point that lies exactly on the computed
// border from being decided by rounding.
TRechteck Auswahl(int B, int H)
{
    TRechteck R = ZentriertesRechteck(Punkt(0, 0), B, H, Gold.Atomradius);
    R.P1.x = R.P1.x - 1e-19L;
    R.P1.y = R.P1.y - 1e-19L;
    R.P2.x = R.P2.x + 1e-19L;
    R.P2.y = R.P2.y + 1e-19L;
    return R;
}

// Runs after the timed loop, because walking over every path would otherwise be measured too. The
// sums cover the one beam passed in.
void Speicherzaehler(benchmark::State& state, const TAlphateilchenSchar& S)
{
    std::size_t schritte = 0, bytes = 0;
    for (int k = 0; k < S.Anzahl(); ++k) {
        schritte += S.Teilchen(k).Bahn().size();
        bytes += S.Teilchen(k).Bahn().Speicherbedarf();
    }
    // The peak is the high-water mark of the whole process and never falls, so a small beam
    // measured after a large one still reports the large one's peak. Linux gives ru_maxrss in KiB:
    // 204800 becomes 200 here, while path_MB divides bytes by 1e6.
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["steps"] = static_cast<double>(schritte);
    state.counters["path_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["peak_RSS_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

void LatticeNaive(benchmark::State& state)
{
    const TRechteck g = Auswahl(100, 100), a = Auswahl(100, 172);
    std::vector<TPunkt> atome, rand;
    for (auto _ : state) {
        BerechneAtomeEinfach(g, a, Gold.Atomradius, 11, atome, rand);
        benchmark::DoNotOptimize(rand.data());
    }
    state.counters["atoms"] = static_cast<double>(atome.size() + rand.size());
}

void LatticeFast(benchmark::State& state)
{
    // Carried out of the loop because each lattice is destroyed at the end of its iteration. That
    // destruction is therefore part of the measured time.
    std::size_t n = 0;
    for (auto _ : state) {
        const auto G = ErzeugeGitter(Gold, 100, 100, 11);
        n = G->Gitteratome().size() + G->Randatome().size();
        benchmark::DoNotOptimize(G.get());
    }
    state.counters["atoms"] = static_cast<double>(n);
}

void Beam(benchmark::State& state, int anzahl, int energie, bool naiv)
{
    const TAtomgitter& G = Gitter100();
    TScharOptionen o;
    o.Saat = 1;
    if (naiv) {
        o.Threads = 1;
        o.Bahn.Einfach = true;
    }
    std::unique_ptr<TAlphateilchenSchar> S;
    for (auto _ : state) {
        S.reset();
        S = ErzeugeStandardschar(G, anzahl, energie, false, o);
    }
    Speicherzaehler(state, *S);
    int geschuetzt = 0;
    for (int k = 0; k < S->Anzahl(); ++k)
        geschuetzt += S->Teilchen(k).Schutzeingriffe() > 0;
    state.counters["floored_particles"] = geschuetzt;
}

// The program's Euler steps beside the exact Coulomb orbit inside the circles.
void BeamVerfahren(benchmark::State& state, int anzahl, int energie, TBahnverfahren verfahren)
{
    const TAtomgitter& G = Gitter100();
    TScharOptionen o;
    o.Saat = 1;
    o.Threads = 2;
    o.Bahn.Verfahren = verfahren;
    std::unique_ptr<TAlphateilchenSchar> S;
    for (auto _ : state) {
        S.reset();
        S = ErzeugeStandardschar(G, anzahl, energie, false, o);
    }
    Speicherzaehler(state, *S);
}

// One beam shared by both histogram benchmarks, so they count the same angles. It is fetched
// before their loops, which keeps its computation out of the timing.
const TAlphateilchenSchar& Schar10000()
{
    static const auto S = [] {
        TScharOptionen o;
        o.Saat = 1;
        return ErzeugeStandardschar(Gitter100(), 10000, 4, false, o);
    }();
    return *S;
}

void HistogramNaive(benchmark::State& state)
{
    const TAlphateilchenSchar& S = Schar10000();
    for (auto _ : state)
        benchmark::DoNotOptimize(HaeufigkeitenEinfach(S));
}

void HistogramFast(benchmark::State& state)
{
    const TAlphateilchenSchar& S = Schar10000();
    for (auto _ : state)
        benchmark::DoNotOptimize(S.ZaehleAlleAblenkwinkel());
}

// The main window's scene of a 200,000-particle beam on the 100 x 100 lattice; each
// beam is computed once per process and shared by every benchmark that draws it.
struct Szene {
    // The beam has to exist before the output object is made, since that receives a raw pointer to
    // it. Ownership stays with Schar.
    explicit Szene(int MeV) : Bild(672, 672)
    {
        TScharOptionen o;
        o.Saat = 1;
        Schar = ErzeugeStandardschar(Gitter100(), 200000, MeV, false, o);
        Ausgabe =
            std::make_unique<TAusgabe>(StandardAusgabe(Gitter100(), Gold), Gitter100(), Schar.get(), Bild);
        // SZENE_THREADS=1 measures one core's work alone, steadier on a shared machine.
        if (const char* t = std::getenv("SZENE_THREADS"))
            Ausgabe->SetzeThreads(std::atoi(t));
    }
    // The view after the given number of zoom-in steps from the whole apparatus,
    // centred on the lattice.
    void Stufe(int Schritte)
    {
        // A scene is shared between benchmarks and still has the view of the last one, so the zoom
        // first goes back to the largest scale. Steps thus count from a fixed start: 70 after an
        // earlier 53 means 70, not 123.
        while (Ausgabe->Massstab() < Ausgabe->MassstabMax())
            Ausgabe->Herauszoomen();
        for (int i = 0; i < Schritte; ++i)
            Ausgabe->Hineinzoomen();
    }
    // The order of the members matters: they are destroyed in reverse, so the output object goes
    // before the picture and the beam it was given.
    std::unique_ptr<TAlphateilchenSchar> Schar;
    plat::Bitmap Bild;
    std::unique_ptr<TAusgabe> Ausgabe;
};

Szene& SzeneMit(int MeV)
{
    static std::map<int, std::unique_ptr<Szene>> szenen;
    // The lookup inserts an empty pointer for a new energy, which the test below then fills.
    // References into a std::map stay valid when further energies are added.
    auto& s = szenen[MeV];
    if (!s)
        s = std::make_unique<Szene>(MeV);
    return *s;
}

// Fetching the scene and setting the zoom happen before the loop, so the first benchmark of an
// energy computes the beam without being charged for it. Both variants draw the same scene with
// the same flags.
void Scene(benchmark::State& state, int Schritt, int MeV, bool naiv)
{
    Szene& s = SzeneMit(MeV);
    s.Stufe(Schritt);
    // CPU of the whole process (all threads) beside the wall time: the machine may be
    // shared, and the fast drawing spreads its work over every core.
    const std::clock_t anfang = std::clock();
    for (auto _ : state) {
        if (naiv)
            ZeichneEinfach(*s.Ausgabe, true, true);
        else
            s.Ausgabe->Zeichne(true, true);
        benchmark::DoNotOptimize(s.Bild.ScanLine(0));
    }
    // CPU milliseconds per drawing. With 1,000,000 clocks per second, 2,000,000 clocks over 10
    // iterations give 200 ms. Several busy threads can push this above the wall time.
    state.counters["process_cpu_ms"] =
        benchmark::Counter((std::clock() - anfang) * 1000.0 / CLOCKS_PER_SEC / double(state.iterations()));
    state.counters["scale_m_per_px"] = static_cast<double>(s.Ausgabe->Massstab());
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["peak_RSS_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

// Preparing a beam's paths for the scene (the index the drawing walks), as after every
// new beam.
void ScenePrepare(benchmark::State& state, int MeV)
{
    Szene& s = SzeneMit(MeV);
    for (auto _ : state)
        s.Ausgabe->SetzeSchar(s.Schar.get());
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["peak_RSS_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(ScenePrepare, 1MeV, 1)
    ->Name("Scene/prepare/1MeV")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ScenePrepare, 4MeV, 4)
    ->Name("Scene/prepare/4MeV")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Zoom steps from the whole apparatus, named with three digits.
#define SCENE(name, step)                                                                                    \
    BENCHMARK_CAPTURE(Scene, naive##name, step, 4, true)                                                     \
        ->Name("Scene/naive/" #name)                                                                         \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime();                                                                                     \
    BENCHMARK_CAPTURE(Scene, fast##name, step, 4, false)                                                     \
        ->Name("Scene/fast/" #name)                                                                          \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime();                                                                                     \
    BENCHMARK_CAPTURE(Scene, fast##name##_1MeV, step, 1, false)                                              \
        ->Name("Scene/fast/" #name "/1MeV")                                                                  \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime()

// The first argument is only pasted into names, the second is the number of steps. They are
// written separately because a leading zero makes a number octal: 053 would be 43, and 085 would
// not compile.
SCENE(000, 0);
SCENE(053, 53);
SCENE(070, 70);
SCENE(076, 76);
SCENE(085, 85);
SCENE(100, 100);
SCENE(126, 126);

BENCHMARK(LatticeNaive)->Name("Lattice/naive/100x100")->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LatticeFast)->Name("Lattice/fast/100x100")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Beam, naive10000, 10000, 4, true)
    ->Name("Beam/naive/10000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(Beam, fast10000, 10000, 4, false)
    ->Name("Beam/fast/10000")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Beam, fast200000, 200000, 4, false)
    ->Name("Beam/fast/200000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(Beam, fast200000_1MeV, 200000, 1, false)
    ->Name("Beam/fast/200000/1MeV")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BeamVerfahren, euler, 200000, 1, TBahnverfahren::Euler)
    ->Name("Beam/euler/200000/1MeV/2threads")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BeamVerfahren, exakt, 200000, 1, TBahnverfahren::Exakt)
    ->Name("Beam/exact/200000/1MeV/2threads")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(HistogramNaive)->Name("Histogram/naive/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(HistogramFast)->Name("Histogram/fast/10000")->Unit(benchmark::kMillisecond);

// --- lines into a mask -------------------------------------------------------------
// Lines as the scene draws them into one worker's mask of 672 x 672 bytes: 50,000 of 2
// to 200 pixels in every direction from pixels of the bitmap, a tenth of them reaching
// out of it; all of them, or only those a quarter pixel or more across per step (the
// ones not drawn in row runs). The plain walker (naive) beside the clipped fill (fast).

const std::vector<std::pair<plat::LinePoint, plat::LinePoint>>& Linien(bool steil)
{
    static std::map<bool, std::vector<std::pair<plat::LinePoint, plat::LinePoint>>> linien;
    auto& l = linien[steil];
    if (l.empty()) {
        std::mt19937_64 zufall(17);
        std::uniform_int_distribution<long long> ort(0, 671), laenge(2, 200);
        std::uniform_real_distribution<double> winkel(0.0, 6.283185307179586);
        for (int i = 0; l.size() < 50000; ++i) {
            const plat::LinePoint a{ort(zufall), ort(zufall)};
            const double w = winkel(zufall), r = double(laenge(zufall)) * (i % 10 == 0 ? 5.0 : 1.0);
            const plat::LinePoint b{a.x + std::llround(r * std::cos(w)), a.y + std::llround(r * std::sin(w))};
            if (!steil || std::llabs(b.y - a.y) * 4 >= std::llabs(b.x - a.x))
                l.push_back({a, b});
        }
    }
    return l;
}

void Lines(benchmark::State& state, bool steil, bool naiv)
{
    constexpr long long W = 672, H = 672;
    std::vector<std::uint8_t> maske(std::size_t(W * H));
    const auto& linien = Linien(steil);
    for (auto _ : state) {
        for (const auto& [a, b] : linien) {
            if (naiv)
                plat::WalkLineEinfach(a, b, [&](long long x, long long y) {
                    if (x >= 0 && y >= 0 && x < W && y < H)
                        maske[std::size_t(y * W + x)] = 1;
                });
            else
                plat::FillLine(maske.data(), W, W, H, a, b, std::uint8_t{1});
        }
        benchmark::DoNotOptimize(maske.data());
    }
}

BENCHMARK_CAPTURE(Lines, naive, false, true)->Name("Lines/naive/mask672")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lines, fast, false, false)->Name("Lines/fast/mask672")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lines, naiveSteep, true, true)
    ->Name("Lines/naive/mask672/steep")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lines, fastSteep, true, false)
    ->Name("Lines/fast/mask672/steep")
    ->Unit(benchmark::kMillisecond);

// --- the flight --------------------------------------------------------------------
// One frame of the flight of 10,000 particles (the 10,000-particle beam on the 100 x 100
// lattice, all flying) at a zoom step: the clock moves on by a frame, every particle
// to its place, then the scene's picture (drawn once before) is copied and the
// particles, flashes and the ring are drawn over it. The frames cycle through two
// seconds of flight from the moment the first particle comes into view, so the
// particles stay in the picture at every step (from step 100 on the window shows the
// turn of one particle at its nucleus while the others fly elsewhere). naive: each particle's step found by
// walking its path from the start, every frame.
namespace {

struct Flugszene {
    Flugszene()
        : Bild(672, 672), Ausgabe(StandardAusgabe(Gitter100(), Gold), Gitter100(), &Schar10000(), Bild)
    {
    }
    plat::Bitmap Bild;
    TAusgabe Ausgabe;
};

void FlightFrame(benchmark::State& state, int Schritt, bool naiv)
{
    static Flugszene s;
    while (s.Ausgabe.Massstab() < s.Ausgabe.MassstabMax())
        s.Ausgabe.Herauszoomen();
    for (int i = 0; i < Schritt; ++i)
        s.Ausgabe.Hineinzoomen();
    const TAlphateilchenSchar& S = Schar10000();
    if (Schritt >= 100) {
        // So deep the beam's particles lie farther apart than the window is wide: the
        // window goes to where the most deflected one turns at its nucleus.
        s.Ausgabe.Zentriere(Wende(S).Ort);
    }
    s.Ausgabe.Zeichne(true, true);
    TFlug flug(S, Flugraum(s.Ausgabe), Flugauswahl(S.Anzahl(), 10000));
    const Extended rate = flug.Rate(s.Ausgabe.Massstab());
    const Extended anfang = flug.NaechsterBesuch(s.Ausgabe.Sichtbereich());
    TFlugbild zeichner;
    plat::Bitmap frame;
    long long bild = 0, sichtbar = 0;
    for (auto _ : state) {
        const Extended t = anfang + static_cast<Extended>(bild % 120) * rate / 60;
        ++bild;
        if (naiv) {
            frame = s.Bild;
            const std::vector<TPunkt> orte = OrteEinfach(flug, S, t);
            int n = 0;
            for (std::size_t i = 0; i < orte.size(); ++i) {
                if (t >= flug.Landung(static_cast<int>(i)))
                    continue;
                const TPixel p = s.Ausgabe.PunktZuPixel(orte[i]);
                n += p.x >= 0 && p.y >= 0 && p.x < 672 && p.y < 672;
                ZeichneScheibe(frame, p.x, p.y, 2, Teilchenfarbe);
            }
            sichtbar += n;
        } else {
            flug.SetzeZeit(t);
            zeichner.Zeichne(s.Ausgabe, flug, frame);
            sichtbar += zeichner.Sichtbar();
        }
        benchmark::DoNotOptimize(frame.ScanLine(0));
    }
    state.counters["in_view"] = static_cast<double>(sichtbar) / static_cast<double>(std::max(1LL, bild));
    int fliegend = 0;
    for (int i = 0; i < flug.Anzahl(); ++i)
        fliegend += anfang < flug.Landung(i);
    state.counters["in_flight"] = fliegend;
    state.counters["scale_m_per_px"] = static_cast<double>(s.Ausgabe.Massstab());
}

} // namespace

#define FLIGHT(name, step)                                                                                   \
    BENCHMARK_CAPTURE(FlightFrame, fast##name, step, false)                                                  \
        ->Name("Flight/frame/" #name "/10000")                                                               \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime();                                                                                     \
    BENCHMARK_CAPTURE(FlightFrame, naive##name, step, true)                                                  \
        ->Name("Flight/frame/" #name "/10000/naive")                                                         \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->UseRealTime()

FLIGHT(000, 0);
FLIGHT(053, 53);
FLIGHT(070, 70);
FLIGHT(076, 76);
FLIGHT(085, 85);
FLIGHT(100, 100);
FLIGHT(126, 126);

// The scene draws text, which needs a QGuiApplication (offscreen unless a platform is set).
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // The paths of the 1 MeV beam at every other zoom step too (the steps above are
    // measured in all three ways); filter with e.g. 'Scene/fast/.*/1MeV'.
    const std::set<int> oben = {0, 53, 70, 76, 85, 100, 126};
    for (int schritt = 0; schritt <= 126; ++schritt) {
        if (oben.count(schritt))
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "Scene/fast/%03d/1MeV", schritt);
        benchmark::RegisterBenchmark(name,
                                     [schritt](benchmark::State& state) { Scene(state, schritt, 1, false); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
