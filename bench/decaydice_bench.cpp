// Throws and counts of a million dice must fit well inside one 30 ms timer tick.
#include "decaydice/Serie.h"
#include "decaydice/WuerfelKlassen.h"

#include <benchmark/benchmark.h>

#include <memory>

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

// ---- History diagram ----------------------------------------------------------
// The evaluation window redraws its large diagram on every option change; a long run
// of a million dice with the C14 probability must redraw without a noticeable pause.
#include "decaydice/Diagramm.h"

#include <QGuiApplication>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A run of 1,000,000 dice at p = 0.012024 with a fixed seed, down to no die left.
const std::vector<int>& LangerVerlauf()
{
    static const std::vector<int> verlauf = [] {
        std::mt19937 gen(4711);
        std::vector<int> v{1000000};
        while (v.back() > 0) {
            std::binomial_distribution<int> treffer(v.back(), 0.012024);
            v.push_back(v.back() - treffer(gen));
        }
        return v;
    }();
    return verlauf;
}

void GrossesDiagramm(TDiagrammZeichner& d, bool flaechen)
{
    d.SetzeFarben(AuswertungsFarben());
    d.SetzeGroesse(600, 361, 12, 10);
    TDiagrammOptionen o;
    o.Flaechen = flaechen;
    o.Zeitachse = true;
    o.OhneGitter = flaechen;
    o.OhneEndmarke = true;
    o.Halbwert = flaechen ? THalbwertlinien::Keine : THalbwertlinien::MitHalbwertszeit;
    o.Gross = true;
    d.SetzeOptionen(o);
    TZeitraum zeit;
    zeit.Setze(6, 100);
    d.SetzeZeitProSchritt(zeit);
    d.SetzeWahrscheinlichkeit(0.012024);
    d.SetzeRestanzahlEnde(1.5);
}

// Text on the canvas needs a GUI application; the benchmark runs headless.
void GuiAnwendungSicherstellen()
{
    if (QGuiApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "decaydice_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

void BM_DiagrammGross(benchmark::State& state, bool flaechen)
{
    GuiAnwendungSicherstellen();
    const auto& verlauf = LangerVerlauf();
    TDiagrammZeichner d;
    GrossesDiagramm(d, flaechen);
    for (auto _ : state) {
        d.Zeichne(verlauf);
        benchmark::DoNotOptimize(d.Bild().ScanLine(0));
    }
}

const bool kDiagrammRegistriert = [] {
    const std::string wuerfe = std::to_string(LangerVerlauf().size() - 1);
    benchmark::RegisterBenchmark(("Diagram/large/" + wuerfe + "/curve").c_str(), BM_DiagrammGross, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Diagram/large/" + wuerfe + "/bars").c_str(), BM_DiagrammGross, true)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

// The dice field is redrawn at every sub-step of a throw, so it has to fit into a
// 30 ms tick as well. Zeichne writes the pixel rows directly; ZeichneEinfach is the
// plain die-by-die canvas drawing of the same picture.
namespace {

std::unique_ptr<TWuerfelErgebnisZeichner> Feldzeichner()
{
    GuiAnwendungSicherstellen(); // the die pictures and captions hold text
    auto z = std::make_unique<TWuerfelErgebnisZeichner>(TWuerfelFarben{}, 1000, 400, 5);
    z->Geworfen = true;
    return z;
}

/// A second throw of a set kept on the field: remaining dice, new hits and decayed ones.
TWuerfler ZweiterWurf(int n)
{
    TWuerfler w(Saat);
    w.NeuWuerfelnLaplace(n);
    w.TrefferAlsZerfallenMarkieren();
    w.RestWuerfelnLaplace();
    return w;
}

/// One drawing per iteration: row by row, or die by die through the canvas.
void BM_Field(benchmark::State& state, bool einzeln)
{
    const auto z = Feldzeichner();
    const TWuerfler w = ZweiterWurf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (einzeln)
            z->ZeichneEinfach(w, TBildArt::TrefferRot, 1.0);
        else
            z->Zeichne(w, TBildArt::TrefferRot, 1.0);
        benchmark::DoNotOptimize(z->Feld.ScanLine(0));
    }
}
BENCHMARK_CAPTURE(BM_Field, fast, false)
    ->Name("Field/fast")
    ->Arg(3150)
    ->Arg(96525)
    ->Arg(386100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Field, naive, true)
    ->Name("Field/naive")
    ->Arg(3150)
    ->Arg(96525)
    ->Arg(386100)
    ->Unit(benchmark::kMillisecond);
// Beyond 386,100 dice the pie chart.
BENCHMARK_CAPTURE(BM_Field, pie, false)->Name("Field")->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

// A series of experiments, each until no die is left, on two threads (run pinned to
// two cores: taskset -c 0,1). The binomial draw per throw against throwing every die.
namespace {

void Serie(benchmark::State& state, int anzahl, int n0, bool proWuerfel, double p)
{
    TSerienEinstellung e;
    e.Anzahl = anzahl;
    e.N0 = n0;
    e.p = p;
    e.ProWuerfel = proWuerfel;
    TSerienRechner rechner;
    std::uint64_t saat = 1;
    int wuerfe = 0;
    for (auto _ : state) {
        e.Saat = saat++;
        const TSerienErgebnis erg = rechner.Rechne(e, 2);
        wuerfe = erg.Wuerfe;
        benchmark::DoNotOptimize(erg.Mittel.data());
    }
    state.counters["longest"] = wuerfe;
}

const bool kSerienAngemeldet = [] {
    struct Fall {
        const char* name;
        int anzahl, n0;
        bool proWuerfel;
        double p;
    };
    // The C14 preset's small probability makes each experiment about 1200 throws long.
    for (const Fall f : {Fall{"Series/binomial/10000x1000000", 10000, 1000000, false, 1.0 / 6},
                         Fall{"Series/binomial/10x1000000", 10, 1000000, false, 1.0 / 6},
                         Fall{"Series/dice/10x1000000", 10, 1000000, true, 1.0 / 6},
                         Fall{"Series/binomial/C14/10000x1000000", 10000, 1000000, false, 0.012023937}})
        benchmark::RegisterBenchmark(f.name, Serie, f.anzahl, f.n0, f.proWuerfel, f.p)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

} // namespace
