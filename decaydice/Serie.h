#pragma once
/// A series of dice experiments with the same settings, run at once: each throw's
/// remainder is drawn from the binomial distribution B(n, q) of the n dice thrown
/// (exactly what throwing them one by one gives, without work per die), every
/// experiment until no die is left (at most kSerieHoechstensWuerfe throws). The series
/// keeps, per throw, the mean and the spread of the remainder over all experiments,
/// the first few histories in full and every experiment's measured half-life.
/// Computed on worker threads; each experiment has a random stream of its own
/// derived from the series' seed, so a seed gives the same series on any number of
/// threads. Plain C++, no Qt.

#include "platform/Random.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

/// Draws from the binomial distribution B(n, p), exactly: by inversion when the mean
/// is small, otherwise by Hoermann's transformed rejection with squeeze (BTRD), whose
/// acceptance test uses the exact probabilities. n >= 0, p in [0, 1].
int Binomial(plat::Random& zufall, int n, double p);

/// One experiment thrown die by die, the straightforward way: each of the remaining
/// dice scores with probability p (u <= p, as the abstract die does). Returns the
/// history (element 0 = N0) up to the first 0 or `hoechstens` throws.
std::vector<int> ExperimentMitWuerfeln(plat::Random& zufall, int N0, double p, int hoechstens);
/// The same experiment with one binomial draw per throw.
std::vector<int> ExperimentBinomial(plat::Random& zufall, int N0, double p, int hoechstens);

/// The throws a series shows: the x range of the evaluation diagram (the throw after
/// which 1.5 dice are expected to be left), at least 1, at most kSerieHoechstensWuerfe.
int SerienBereich(int N0, double p);
inline constexpr int kSerieHoechstensWuerfe = 100000;

struct TSerienEinstellung {
    int Anzahl = 100; ///< experiments, 2 to 10,000
    int N0 = 500; ///< dice per experiment, 1 to 1,000,000
    double p = 1.0 / 6; ///< hit probability per throw, 0 < p < 1
    int Wuerfe = 0; ///< most throws per experiment; 0: until no die is left
    std::uint64_t Saat = 1; ///< seed of the whole series
    int Kurven = 20; ///< histories kept in full (the first ones)
    bool ProWuerfel = false; ///< throw die by die instead of binomial draws (for comparisons)
};

struct TSerienErgebnis {
    TSerienEinstellung Einstellung;
    int Wuerfe = 0; ///< throws of the longest experiment (the per-throw tables' length - 1)
    int Fertig = 0; ///< experiments done (all of them unless cancelled)
    bool Abgebrochen = false;
    std::vector<double> Mittel; ///< per throw k = 0..Wuerfe: mean remainder
    std::vector<double> Streuung; ///< per throw: standard deviation over the experiments
    std::vector<std::vector<int>> Kurven; ///< the first histories in full
    std::vector<double> Halbwertszeiten; ///< per experiment, -1 if never reached
};

/// Runs a series; progress and cancelling are shared with the window that shows it.
class TSerienRechner {
public:
    TSerienRechner() = default;
    ~TSerienRechner(); ///< cancels and waits
    TSerienRechner(const TSerienRechner&) = delete;
    TSerienRechner& operator=(const TSerienRechner&) = delete;

    /// Computes the whole series on the calling thread with `faeden` helper threads
    /// (at least 1). Stops early when `Abbrechen` is called meanwhile.
    TSerienErgebnis Rechne(const TSerienEinstellung& e, int faeden);

    /// Starts Rechne in the background (a running series is cancelled first).
    void Starte(const TSerienEinstellung& e, int faeden);
    /// The background series has ended (finished or cancelled).
    bool Fertig() const { return fertig_.load(); }
    /// Waits for the background series and hands over its result.
    TSerienErgebnis Ergebnis();
    void Abbrechen() { abbruch_.store(true); }
    /// Experiments done so far of the running series.
    int Erledigt() const { return erledigt_.load(); }
    bool Laeuft() const { return faden_.joinable() && !fertig_.load(); }

private:
    TSerienErgebnis RechneIntern(const TSerienEinstellung& e, int faeden);

    std::atomic<bool> abbruch_{false};
    std::atomic<bool> fertig_{true};
    std::atomic<int> erledigt_{0};
    std::thread faden_;
    TSerienErgebnis ergebnis_;
};
