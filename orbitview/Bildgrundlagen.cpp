#include "orbitview/Bildgrundlagen.h"

#include "orbitview/Formeln.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace orbitview {

TBildParameter Gesichert(const TBildParameter& p)
{
    TBildParameter q = p;
    q.Groesse = std::clamp(p.Groesse, 1, 400);
    return q;
}

bool Berechenbar(int N, int L)
{
    return N >= 1 && N <= 20 && L >= 0 && L <= 19;
}

namespace {

int Abgeschnitten(double v) { return static_cast<int>(std::trunc(v)); }

} // namespace

TTeilung RadialTeilung(int Groesse)
{
    const int G = Groesse - 1;
    auto fall = [&](int d) { return TTeilung{d, 0, Abgeschnitten(double(G) / d + 1)}; };
    if (G <= 5)
        return TTeilung{1, 0, std::max(G, -1) + 1};
    if (G <= 10) return fall(2);
    if (G <= 20) return fall(4);
    if (G <= 40) return fall(8);
    if (G <= 60) return fall(10);
    if (G <= 90) return fall(20);
    if (G <= 150) return fall(40);
    if (G <= 249) return fall(50);
    return fall(100);
}

TTeilung LinealTeilung(int Groesse)
{
    const int G = Groesse - 1;
    auto fall = [&](int d) {
        return TTeilung{d, -(G / d + 1), Abgeschnitten(double(G) / d + 1)};
    };
    if (G <= 5) {
        const int k = std::max(G, -1) + 1;
        return TTeilung{1, -k, k};
    }
    if (G <= 10) return fall(2);
    if (G <= 20) return fall(4);
    if (G <= 30) return fall(8);
    if (G <= 50) return fall(10);
    if (G <= 70) return fall(20);
    if (G <= 150) return fall(40);
    if (G <= 249) return fall(50);
    return fall(100);
}

double RadialMaximum(int N, int L, double start, double ende)
{
    if (!Berechenbar(N, L))
        return 0.0;
    double maximum = 0.0;
    // r = start + i·0.01: the same values on every call, without drifting sums.
    for (long long i = 0;; ++i) {
        const double r = start + i * 0.01;
        if (!(r <= ende))
            break;
        const double R = Radialfaktor(N, L, r);
        maximum = std::max(maximum, R * R);
    }
    return maximum;
}

double WinkelMaximum(int L, int M)
{
    if (L < 0 || L > 19)
        return 0.0;
    double maximum = 0.0;
    for (int i = 0;; ++i) {
        const double theta = i * 0.03;
        if (!(theta <= 3.5))
            break;
        const double P = Winkelfaktor(L, M, std::cos(theta));
        maximum = std::max(maximum, P * P);
    }
    return maximum;
}

double RadialQuadrat(double d2, double s, int N, int L)
{
    const double r = std::sqrt(d2) / s;
    const double R = Radialfaktor(N, L, r);
    return R * R;
}

double WinkelQuadrat(double dx, double dy, int L, int M)
{
    const double theta = dy != 0.0 ? std::atan(dx / dy) : std::numbers::pi / 2;
    const double P = Winkelfaktor(L, M, std::cos(theta));
    return P * P;
}

namespace {
long long Quadrat(long long v) { return v * v; }
long long MaxQuadrat(int a, int b) { return std::max(Quadrat(a), Quadrat(b)); }
} // namespace

TRadialTabelle::TRadialTabelle(int dxMin, int dxMax, int dyMin, int dyMax, double s, int N, int L,
                               bool alleMarkieren)
    : s_(s), N_(N), L_(L)
{
    const long long groesste = MaxQuadrat(dxMin, dxMax) + MaxQuadrat(dyMin, dyMax);
    gebraucht_.assign(std::size_t(groesste) + 1, 0);
    werte_.assign(std::size_t(groesste) + 1, 0.0);
    if (alleMarkieren)
        for (int dy = dyMin; dy <= dyMax; ++dy)
            Markiere(dxMin, dxMax, dy);
}

void TRadialTabelle::Markiere(int dxMin, int dxMax, int dy)
{
    const long long dy2 = Quadrat(dy);
    for (int dx = dxMin; dx <= dxMax; ++dx)
        gebraucht_[std::size_t(Quadrat(dx) + dy2)] = 1;
}

void TRadialTabelle::Berechne()
{
    const long long anzahl = (long long)werte_.size();
    constexpr long long Block = 4096;
    Parallel(int((anzahl + Block - 1) / Block), [&](int b) {
        const long long ende = std::min(anzahl, (b + 1) * Block);
        for (long long d2 = b * Block; d2 < ende; ++d2)
            if (gebraucht_[std::size_t(d2)])
                werte_[std::size_t(d2)] = RadialQuadrat(double(d2), s_, N_, L_);
    });
}

int SicherInt(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double grenze = 1000000.0;
    return static_cast<int>(std::clamp(v, -grenze, grenze));
}

void Parallel(int anzahl, const std::function<void(int)>& body)
{
    if (anzahl <= 0)
        return;
    const int kerne = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = std::min(kerne, anzahl);
    std::atomic<int> naechster{0};
    auto arbeit = [&] {
        for (int i = naechster++; i < anzahl; i = naechster++)
            body(i);
    };
    std::vector<std::thread> helfer;
    for (int t = 1; t < threads; ++t) {
        try {
            helfer.emplace_back(arbeit);
        } catch (...) {
            break;   // a thread that cannot start leaves its share to the others
        }
    }
    arbeit();
    for (auto& h : helfer)
        h.join();
}

void FuelleBitmap(plat::Bitmap& bild, plat::Color farbe)
{
    auto& c = bild.Canvas();
    c.pen.color = farbe;
    c.brush.color = farbe;
    c.brush.style = plat::BrushStyle::Solid;
    c.Rectangle(0, 0, bild.Width(), bild.Height());
}

} // namespace orbitview
