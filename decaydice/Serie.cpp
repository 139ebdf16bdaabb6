#include "decaydice/Serie.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/Parallel.h"

namespace {

// ln k! - [(k + 1/2) ln(k + 1) - (k + 1) + ln sqrt(2 pi)], the error of Stirling's
// formula that BTRD's final test adds back.
double Stirlingkorrektur(int k)
{
    static const std::array<double, 10> tabelle = [] {
        std::array<double, 10> t{};
        for (int i = 0; i < 10; ++i)
            t[static_cast<std::size_t>(i)] =
                std::lgamma(i + 1.0) - (i + 0.5) * std::log(i + 1.0) + (i + 1.0) - 0.5 * std::log(2 * M_PI);
        return t;
    }();
    if (k < 10)
        return tabelle[static_cast<std::size_t>(k)];
    const double r = 1.0 / (k + 1.0);
    const double r2 = r * r;
    return (1.0 / 12 - (1.0 / 360 - r2 / 1260) * r2) * r;
}

// Inversion from 0 upwards: for means below 11, where (1 - p)^n is not too small.
int Inversion(plat::Random& zufall, int n, double p)
{
    const double q = 1 - p;
    const double s = p / q;
    const double a = (n + 1) * s;
    double r = std::exp(n * std::log1p(-p)); // P(0) = q^n
    double u = zufall.NextReal();
    int x = 0;
    while (u > r) {
        u -= r;
        ++x;
        if (x > n)
            return n; // only rounding can leave u above the sum of all probabilities
        const double r1 = (a / x - s) * r;
        // Far in the tail the probabilities fall geometrically; what is left below the
        // double's resolution is taken as 0.
        if (r1 < std::numeric_limits<double>::epsilon() && r1 < r)
            break;
        r = r1;
    }
    return x;
}

// Hoermann (1993), "The generation of binomial random variates", algorithm BTRD, for
// p <= 1/2 and a mode of at least 11.
int Btrd(plat::Random& zufall, int n, double p)
{
    const int m = static_cast<int>(std::floor((n + 1) * p));
    const double r = p / (1 - p);
    const double nr = (n + 1) * r;
    const double npq = n * p * (1 - p);
    const double wurzel = std::sqrt(npq);
    const double b = 1.15 + 2.53 * wurzel;
    const double a = -0.0873 + 0.0248 * b + 0.01 * p;
    const double c = n * p + 0.5;
    const double alpha = (2.83 + 5.1 / b) * wurzel;
    const double vr = 0.92 - 4.2 / b;
    const double urvr = 0.86 * vr;

    for (;;) {
        double v = zufall.NextReal();
        double u;
        if (v <= urvr) {
            u = v / vr - 0.43;
            return static_cast<int>(std::floor((2 * a / (0.5 - std::fabs(u)) + b) * u + c));
        }
        if (v >= vr) {
            u = zufall.NextReal() - 0.5;
        } else {
            u = v / vr - 0.93;
            u = (u < 0 ? -0.5 : 0.5) - u;
            v = zufall.NextReal() * vr;
        }
        const double us = 0.5 - std::fabs(u);
        const double kr = std::floor((2 * a / us + b) * u + c);
        if (kr < 0 || kr > n)
            continue;
        const int k = static_cast<int>(kr);
        v = v * alpha / (a / (us * us) + b);
        const int km = std::abs(k - m);
        if (km <= 15) {
            // Recursive evaluation of f(k) / f(m).
            double f = 1;
            if (m < k) {
                for (int i = m + 1; i <= k; ++i)
                    f *= nr / i - r;
            } else if (m > k) {
                for (int i = k + 1; i <= m; ++i)
                    v *= nr / i - r;
            }
            if (v <= f)
                return k;
            continue;
        }
        // Squeeze, then the exact test with Stirling's corrections.
        v = std::log(v);
        const double rho = (km / npq) * (((km / 3.0 + 0.625) * km + 1.0 / 6) / npq + 0.5);
        const double t = -static_cast<double>(km) * km / (2 * npq);
        if (v < t - rho)
            return k;
        if (v > t + rho)
            continue;
        const double nm = n - m + 1.0;
        const double h =
            (m + 0.5) * std::log((m + 1) / (r * nm)) + Stirlingkorrektur(m) + Stirlingkorrektur(n - m);
        const double nk = n - k + 1.0;
        if (v <= h + (n + 1) * std::log(nm / nk) + (k + 0.5) * std::log(nk * r / (k + 1)) -
                     Stirlingkorrektur(k) - Stirlingkorrektur(n - k))
            return k;
    }
}

std::uint64_t Mischen(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Experiment j's own stream: far apart from every other experiment's.
plat::Random StromFuer(std::uint64_t saat, int j)
{
    return plat::Random(Mischen(saat ^ Mischen(static_cast<std::uint64_t>(j) + 1)));
}

int Zerfaelle(plat::Random& zufall, int n, double p, bool proWuerfel)
{
    if (!proWuerfel)
        return Binomial(zufall, n, p);
    int treffer = 0;
    for (int i = 0; i < n; ++i)
        treffer += zufall.NextReal() <= p ? 1 : 0;
    return treffer;
}

std::vector<int> Experiment(plat::Random& zufall, int N0, double p, int hoechstens, bool proWuerfel)
{
    std::vector<int> verlauf{N0};
    int n = N0;
    for (int k = 0; k < hoechstens && n > 0; ++k) {
        n -= Zerfaelle(zufall, n, p, proWuerfel);
        verlauf.push_back(n);
    }
    return verlauf;
}

} // namespace

int Binomial(plat::Random& zufall, int n, double p)
{
    if (n <= 0 || !(p > 0))
        return 0;
    if (p >= 1)
        return n;
    if (p > 0.5)
        return n - Binomial(zufall, n, 1 - p);
    if ((n + 1) * p < 11)
        return Inversion(zufall, n, p);
    return Btrd(zufall, n, p);
}

std::vector<int> ExperimentMitWuerfeln(plat::Random& zufall, int N0, double p, int hoechstens)
{
    return Experiment(zufall, N0, p, hoechstens, true);
}

std::vector<int> ExperimentBinomial(plat::Random& zufall, int N0, double p, int hoechstens)
{
    return Experiment(zufall, N0, p, hoechstens, false);
}

int SerienBereich(int N0, double p)
{
    if (N0 <= 0 || !(p > 0) || !(p < 1))
        return 1;
    const double r = std::log(1.5 / N0) / std::log1p(-p);
    if (!(r < kSerieHoechstensWuerfe))
        return kSerieHoechstensWuerfe;
    return std::max(1, static_cast<int>(std::lround(r)));
}

TSerienRechner::~TSerienRechner()
{
    Abbrechen();
    if (faden_.joinable())
        faden_.join();
}

TSerienErgebnis TSerienRechner::Rechne(const TSerienEinstellung& e, int faeden)
{
    abbruch_.store(false);
    erledigt_.store(0);
    return RechneIntern(e, faeden);
}

namespace {

// Sums per throw, exact in whole numbers, so the order of the experiments does not
// matter: K <= 10^4 and N0 <= 10^6 keep the squares' sum below 10^16.
struct TSummen {
    std::vector<std::uint64_t> s, ss;

    void Addiere(const std::vector<int>& verlauf)
    {
        if (s.size() < verlauf.size()) {
            s.resize(verlauf.size(), 0);
            ss.resize(verlauf.size(), 0);
        }
        for (std::size_t k = 0; k < verlauf.size(); ++k) {
            const auto v = static_cast<std::uint64_t>(verlauf[k]);
            s[k] += v;
            ss[k] += v * v;
        }
    }
};

// The throw (between whole throws) at which the remainder reaches half the dice, by the
// same rule as the evaluation window's half-life line; -1 if it never does.
double Halbwertszeit(const std::vector<int>& verlauf, int N0)
{
    const int halb = N0 / 2;
    for (std::size_t i = 1; N0 > 0 && i < verlauf.size(); ++i) {
        if (verlauf[i] <= halb) {
            const double vorher = verlauf[i - 1];
            return static_cast<double>(i - 1) + (vorher - N0 / 2.0) / (vorher - verlauf[i]);
        }
    }
    return -1;
}

// Mean and sample spread per throw of K experiments from the workers' sums.
void Mittle(const std::vector<TSummen>& teil, int K, TSerienErgebnis& erg)
{
    std::size_t laenge = 1;
    for (const TSummen& t : teil)
        laenge = std::max(laenge, t.s.size());
    erg.Wuerfe = static_cast<int>(laenge) - 1;
    erg.Mittel.assign(laenge, 0);
    erg.Streuung.assign(laenge, 0);
    if (erg.Abgebrochen || K == 0)
        return;
    for (std::size_t k = 0; k < laenge; ++k) {
        std::uint64_t s = 0, ss = 0;
        for (const TSummen& t : teil) {
            if (k < t.s.size()) {
                s += t.s[k];
                ss += t.ss[k];
            }
        }
        const long double mittel = static_cast<long double>(s) / K;
        const long double var =
            K > 1 ? (static_cast<long double>(ss) - mittel * static_cast<long double>(s)) / (K - 1) : 0;
        erg.Mittel[k] = static_cast<double>(mittel);
        erg.Streuung[k] = static_cast<double>(std::sqrt(std::max(0.0L, var)));
    }
}

} // namespace

TSerienErgebnis TSerienRechner::RechneIntern(const TSerienEinstellung& e, int faeden)
{
    TSerienErgebnis erg;
    erg.Einstellung = e;
    const int K = std::max(0, e.Anzahl);
    const int L = e.Wuerfe > 0 ? std::min(e.Wuerfe, kSerieHoechstensWuerfe) : kSerieHoechstensWuerfe;
    erg.Halbwertszeiten.assign(static_cast<std::size_t>(K), -1);
    erg.Kurven.resize(static_cast<std::size_t>(std::clamp(e.Kurven, 0, K)));

    plat::ParallelOptions wie;
    wie.Workers = std::max(1, faeden);
    std::vector<TSummen> teil(static_cast<std::size_t>(plat::WorkerCount(wie.Workers)));
    // Eight experiments at a time: small enough to share the work evenly, large enough
    // that taking the next range costs nothing beside them.
    plat::ParallelFor(
        K, 8,
        [&](long long anfang, long long ende, int arbeiter) {
            std::vector<int> verlauf;
            TSummen& sum = teil[static_cast<std::size_t>(arbeiter)];
            for (long long j = anfang; j < ende; ++j) {
                if (abbruch_.load(std::memory_order_relaxed))
                    return;
                const auto i = static_cast<std::size_t>(j);
                plat::Random zufall = StromFuer(e.Saat, static_cast<int>(j));
                verlauf = Experiment(zufall, e.N0, e.p, L, e.ProWuerfel);
                sum.Addiere(verlauf);
                erg.Halbwertszeiten[i] = Halbwertszeit(verlauf, e.N0);
                if (i < erg.Kurven.size())
                    erg.Kurven[i] = verlauf;
                erledigt_.fetch_add(1, std::memory_order_relaxed);
            }
        },
        wie);

    erg.Fertig = erledigt_.load();
    erg.Abgebrochen = erg.Fertig < K;
    Mittle(teil, K, erg);
    return erg;
}

void TSerienRechner::Starte(const TSerienEinstellung& e, int faeden)
{
    Abbrechen();
    if (faden_.joinable())
        faden_.join();
    fertig_.store(false);
    erledigt_.store(0);
    abbruch_.store(false);
    faden_ = std::thread([this, e, faeden] {
        TSerienErgebnis erg = RechneIntern(e, faeden);
        ergebnis_ = std::move(erg);
        fertig_.store(true);
    });
}

TSerienErgebnis TSerienRechner::Ergebnis()
{
    if (faden_.joinable())
        faden_.join();
    return std::move(ergebnis_);
}
