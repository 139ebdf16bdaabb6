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

bool Berechenbar(int N, int L) { return N >= 1 && N <= 20 && L >= 0 && L <= 19; }

namespace {

int Abgeschnitten(double v) { return static_cast<int>(std::trunc(v)); }

} // namespace

TTeilung RadialTeilung(int Groesse)
{
    const int G = Groesse - 1;
    auto fall = [&](int d) { return TTeilung{d, 0, Abgeschnitten(double(G) / d + 1)}; };
    if (G <= 5)
        return TTeilung{1, 0, std::max(G, -1) + 1};
    if (G <= 10)
        return fall(2);
    if (G <= 20)
        return fall(4);
    if (G <= 40)
        return fall(8);
    if (G <= 60)
        return fall(10);
    if (G <= 90)
        return fall(20);
    if (G <= 150)
        return fall(40);
    if (G <= 249)
        return fall(50);
    return fall(100);
}

TTeilung LinealTeilung(int Groesse)
{
    const int G = Groesse - 1;
    auto fall = [&](int d) { return TTeilung{d, -(G / d + 1), Abgeschnitten(double(G) / d + 1)}; };
    if (G <= 5) {
        const int k = std::max(G, -1) + 1;
        return TTeilung{1, -k, k};
    }
    if (G <= 10)
        return fall(2);
    if (G <= 20)
        return fall(4);
    if (G <= 30)
        return fall(8);
    if (G <= 50)
        return fall(10);
    if (G <= 70)
        return fall(20);
    if (G <= 150)
        return fall(40);
    if (G <= 249)
        return fall(50);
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

void RadialQuadrateLinie(int dx0, int ddx, int dy0, int ddy, int anzahl, double s, int N, int L,
                         double* ergebnis)
{
    constexpr int Stueck = 256;
    double r[Stueck];
    for (int start = 0; start < anzahl; start += Stueck) {
        const int n = std::min(Stueck, anzahl - start);
        for (int k = 0; k < n; ++k) {
            const double dx = dx0 + double(start + k) * ddx;
            const double dy = dy0 + double(start + k) * ddy;
            r[k] = std::sqrt(dx * dx + dy * dy) / s;
        }
        double* R = ergebnis + start;
        Radialfaktoren(N, L, r, R, n);
        for (int k = 0; k < n; ++k)
            R[k] = R[k] * R[k];
    }
}

double WinkelQuadratSchnell(double dx, double dy, int L, int M)
{
    if (L == 0)
        return M == 0 ? 1.0 : 0.0;
    return WinkelQuadrat(dx, dy, L, M);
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
            break; // a thread that cannot start leaves its share to the others
        }
    }
    arbeit();
    for (auto& h : helfer)
        h.join();
}

std::string SymbolText(const std::string& text)
{
    std::string u;
    for (char c : text) {
        switch (c) {
        case 'a': u += "α"; break;
        case 'J': u += "ϑ"; break;
        case 'y': u += "ψ"; break;
        default: u += c;
        }
    }
    return u;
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
