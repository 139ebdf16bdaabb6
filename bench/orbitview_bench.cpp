// The three density pictures of orbitview on a 1920 × 1080 bitmap: the
// straightforward pixel-by-pixel version beside the fast one that shares every value
// among the pixels with the same inputs and spreads the work over all cores
// (identical bitmaps, see the comparison test), the first fast picture after start
// (which builds the shared cosine table), and the whole redraw of all windows, also
// in views of the real orbitals, other planes and the phase; and the 3-D surface while
// it is dragged round (each picture turned a little further than the last).
#include "orbitview/D3darBild.h"
#include "orbitview/Ebenenbilder.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/PktdiBild.h"

#include "orbitview/Hauptformular.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

using namespace orbitview;

namespace {

// Text on the canvas and the frame need an application; the benchmark runs headless.
void GuiAnwendungSicherstellen()
{
    if (QApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "orbitview_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

struct Zustand {
    const char* name;
    TBildParameter p;
};

// Sizes are the automatic ones, 3n² − l(l + 1), at most 400.
const Zustand Zustaende[] = {
    {"1s", {1, 0, 0, 3, "a0"}},
    {"3d_m0", {3, 2, 0, 21, "a0"}},
    {"4f_m3", {4, 3, 3, 36, "a0"}},
    {"n20_l0", {20, 0, 0, 400, "a0"}},
    {"n20_l10_m5", {20, 10, 5, 400, "a0"}},
    {"n20_l19_m19", {20, 19, 19, 400, "a0"}},
};

// Views other than the specified one: real orbitals, other planes, the phase.
struct Ansicht {
    const char* name;
    TBildParameter p;
    TAnsicht a;
};
const Ansicht Ansichten[] = {
    {"2px_real", {2, 1, 1, 10, "a0"}, {TBasis::Reell, TEbene::XZ, 0, true}},
    {"3dxy_real", {3, 2, -2, 21, "a0"}, {TBasis::Reell, TEbene::XY, 0, true}},
    {"4fxyz_real_offset", {4, 3, -2, 36, "a0"}, {TBasis::Reell, TEbene::XY, 3.6, true}},
    {"n20_l10_m5_real_yz", {20, 10, -5, 400, "a0"}, {TBasis::Reell, TEbene::YZ, 0, true}},
    {"n20_l19_m19_real_xy", {20, 19, 19, 400, "a0"}, {TBasis::Reell, TEbene::XY, 0, false}},
    {"n20_l0_complex_xy", {20, 0, 0, 400, "a0"}, {TBasis::Komplex, TEbene::XY, 0, true}},
};

enum class Bild { Punkte, Farben, Flaeche };

void Zeichne(Bild bild, bool schnell, plat::Bitmap& b, const TBildParameter& p, TZufall& zufall,
             TRechenpuffer& puffer)
{
    switch (bild) {
    case Bild::Punkte:
        schnell ? ZeichnePunktdichte(b, p, zufall, puffer) : ZeichnePunktdichteEinfach(b, p, zufall);
        break;
    case Bild::Farben: schnell ? ZeichneFarben(b, p, puffer) : ZeichneFarbenEinfach(b, p); break;
    case Bild::Flaeche: schnell ? Zeichne3D(b, p, puffer) : Zeichne3DEinfach(b, p); break;
    }
}

// The first fast picture after the program starts: the shared tables are built and
// the window's scratch memory requested from the system within the measurement.
void MesseErstes(benchmark::State& state, Bild bild, TBildParameter p)
{
    GuiAnwendungSicherstellen();
    plat::Bitmap b(1920, 1080);
    TZufall zufall;
    std::size_t tabellen = 0;
    TRechenwerk werk; // the main window's, its threads started with the program
    const std::clock_t anfang = std::clock();
    for (auto _ : state) {
        tabellen = werk.Vergessen();
        TRechenpuffer puffer(werk);
        Zeichne(bild, true, b, p, zufall, puffer);
        benchmark::DoNotOptimize(b.ScanLine(540)[960]);
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter((std::clock() - anfang) * 1000.0 / CLOCKS_PER_SEC / double(state.iterations()));
    // The shared tables one picture of this kind leaves (measured at the next one's start).
    state.counters["tables_MB"] = double(std::max(tabellen, werk.Vergessen())) / (1 << 20);
}

void Messe(benchmark::State& state, Bild bild, bool schnell, TBildParameter p)
{
    GuiAnwendungSicherstellen();
    plat::Bitmap b(1920, 1080);
    TZufall zufall;
    TRechenpuffer puffer;
    auto zeichne = [&] { Zeichne(bild, schnell, b, p, zufall, puffer); };
    // A window keeps its scratch memory from picture to picture: the first picture,
    // which also brings the memory in from the system, is not measured.
    zeichne();
    // CPU of the whole process (all threads), beside the wall time: the machine may be
    // shared, and the fast pictures spread their work over every core.
    const std::clock_t anfang = std::clock();
    for (auto _ : state) {
        zeichne();
        benchmark::DoNotOptimize(b.ScanLine(540)[960]);
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter((std::clock() - anfang) * 1000.0 / CLOCKS_PER_SEC / double(state.iterations()));
}

// One whole redraw ("Alle Fenster neu zeichnen") of all six windows in the standard
// arrangement of a 1920 × 1080 screen.
void MesseRahmen(benchmark::State& state, TBildParameter p, TAnsicht a)
{
    GuiAnwendungSicherstellen();
    TMainForm f;
    f.showNormal();
    f.setGeometry(0, 0, 1920, 1080);
    QApplication::processEvents();
    f.MassstabNehmen();
    f.NormalEinstellung1Click();
    QApplication::processEvents();
    auto& z = f.Zustand();
    z.N = p.N;
    z.L = p.L;
    z.M = p.M;
    z.Groesse = p.Groesse;
    z.Ansicht = a;
    const std::clock_t anfang = std::clock();
    for (auto _ : state) {
        f.Button1Click();
        benchmark::DoNotOptimize(z.Bereit);
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter((std::clock() - anfang) * 1000.0 / CLOCKS_PER_SEC / double(state.iterations()));
}

// The surface while dragging: each picture 7° further round and its elevation
// swinging between 15° and 65°, so no picture repeats the one before.
void MesseDrehung(benchmark::State& state, bool schnell, TBildParameter p)
{
    GuiAnwendungSicherstellen();
    plat::Bitmap b(1920, 1080);
    TRechenpuffer puffer;
    TFlaechenblick blick{3, 30};
    auto weiter = [&blick, n = 0]() mutable {
        ++n;
        blick = Gedreht(blick, 7, n % 20 < 10 ? 5 : -5);
    };
    auto zeichne = [&] { schnell ? Zeichne3D(b, p, puffer, blick) : Zeichne3DEinfach(b, p, blick); };
    zeichne();
    const std::clock_t anfang = std::clock();
    for (auto _ : state) {
        weiter();
        zeichne();
        benchmark::DoNotOptimize(b.ScanLine(540)[960]);
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter((std::clock() - anfang) * 1000.0 / CLOCKS_PER_SEC / double(state.iterations()));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The same in the views of any plane (real orbitals, other planes, the phase), which
// evaluate ψ at every point: only the one way.
void MesseDrehungEbene(benchmark::State& state, TBildParameter p, TAnsicht a)
{
    GuiAnwendungSicherstellen();
    plat::Bitmap b(1920, 1080);
    TRechenwerk werk;
    TFlaechenblick blick{3, 30};
    int n = 0;
    const std::clock_t anfang = std::clock();
    for (auto _ : state) {
        ++n;
        blick = Gedreht(blick, 7, n % 20 < 10 ? 5 : -5);
        Zeichne3DEbene(b, p, a, &werk, blick);
        benchmark::DoNotOptimize(b.ScanLine(540)[960]);
    }
    state.counters["process_cpu_ms"] =
        benchmark::Counter((std::clock() - anfang) * 1000.0 / CLOCKS_PER_SEC / double(state.iterations()));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

const Zustand Drehzustaende[] = {
    {"1s", {1, 0, 0, 3, "a0"}},
    {"2p_x", {2, 1, 1, 10, "a0"}},
    {"3d_z2", {3, 2, 0, 21, "a0"}},
    {"4f_m3", {4, 3, 3, 36, "a0"}},
    {"n20_l0", {20, 0, 0, 400, "a0"}},
    {"n20_l10_m5", {20, 10, 5, 400, "a0"}},
    {"n20_l19_m19", {20, 19, 19, 400, "a0"}},
};

int Registriere()
{
    for (const auto& z : Drehzustaende)
        for (bool schnell : {false, true}) {
            const std::string name =
                std::string("Surface/turn/1920x1080/") + z.name + (schnell ? "/fast" : "/naive");
            benchmark::RegisterBenchmark(name.c_str(), MesseDrehung, schnell, z.p)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    for (const auto& a : Ansichten) {
        const std::string name = std::string("Surface/turn/1920x1080/") + a.name + "/view";
        benchmark::RegisterBenchmark(name.c_str(), MesseDrehungEbene, a.p, a.a)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (const auto& z : Zustaende) {
        const std::string name = std::string("Frame/fast/1920x1080/") + z.name;
        benchmark::RegisterBenchmark(name.c_str(), MesseRahmen, z.p, TAnsicht{})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    for (const auto& a : Ansichten) {
        const std::string name = std::string("Frame/fast/1920x1080/") + a.name;
        benchmark::RegisterBenchmark(name.c_str(), MesseRahmen, a.p, a.a)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // The three density pictures of those views alone.
    for (const auto& a : Ansichten) {
        const std::string name = std::string("View/1920x1080/") + a.name;
        benchmark::RegisterBenchmark(name.c_str(),
                                     [a](benchmark::State& state) {
                                         GuiAnwendungSicherstellen();
                                         plat::Bitmap b(1920, 1080);
                                         TZufall zufall;
                                         TRechenwerk werk; // the main window's threads
                                         for (auto _ : state) {
                                             ZeichnePunktdichteEbene(b, a.p, a.a, zufall, &werk);
                                             ZeichneFarbenEbene(b, a.p, a.a, &werk);
                                             Zeichne3DEbene(b, a.p, a.a, &werk);
                                             benchmark::DoNotOptimize(b.ScanLine(540)[960]);
                                         }
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    struct Art {
        Bild bild;
        const char* name;
    };
    const Art arten[] = {{Bild::Punkte, "Dots"}, {Bild::Farben, "Colours"}, {Bild::Flaeche, "Surface"}};
    for (Art a : arten)
        for (const auto& z : Zustaende)
            for (bool schnell : {false, true}) {
                const std::string name = std::string(a.name) + (schnell ? "/fast/" : "/naive/") + z.name;
                benchmark::RegisterBenchmark(name.c_str(), Messe, a.bild, schnell, z.p)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
    // The first picture after start, for two states with angles (l > 0), one of them
    // with a long radial recurrence.
    for (Art a : arten)
        for (const auto& z : Zustaende)
            if (std::string(z.name) == "3d_m0" || std::string(z.name) == "n20_l10_m5") {
                const std::string name = std::string(a.name) + "/first/" + z.name;
                benchmark::RegisterBenchmark(name.c_str(), MesseErstes, a.bild, z.p)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
            }
    return 0;
}
const int registriert = Registriere();

} // namespace

BENCHMARK_MAIN();
