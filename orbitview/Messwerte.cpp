#include "orbitview/Messwerte.h"

#include "orbitview/Bildgrundlagen.h"
#include "orbitview/Ebenenbilder.h"
#include "orbitview/Formeln.h"
#include "orbitview/Orbitalzustand.h"
#include "platform/Csv.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace orbitview {

namespace {

bool HatZustand(int N, int L) { return N >= 1 && L >= 0 && L < N; }

// −L ≤ M ≤ L, also for a typed M of −2³¹ (whose absolute value is no int).
bool MImBereich(int L, int M) { return M >= -L && M <= L; }

// No drawable state has more nodal planes (|m| ≤ l < n ≤ 20); far beyond that the list
// would only take time and memory.
constexpr int kMaxPlanes = 1000;

// R = C·(2/n)^l·Radialfaktor with C² = (2/n)³·(n−l−1)!/(2n·(n+l)!), in logarithms
// so that n = 20 stays in range.
double RadialKonstante(int N, int L)
{
    const double n = N, zwei = std::log(2.0 / n);
    const double lnC2 =
        3 * zwei + std::lgamma(double(N - L)) - std::log(2 * n) - std::lgamma(double(N + L + 1));
    return std::exp(0.5 * lnC2 + L * zwei);
}

// Beyond this radius the state holds no noticeable probability (< 1e-12).
double AussenRadius(int N) { return N * (2.0 * N + 30.0); }

// Zeros of f on (a, b) by a scan of `schritte` intervals and bisection.
template <class F> std::vector<double> Nullstellen(F f, double a, double b, int schritte)
{
    std::vector<double> z;
    const double h = (b - a) / schritte;
    // The ends are left out by a part of a step (cos θ rounds to ±1 near them).
    double x0 = a + 1e-3 * h, f0 = f(x0);
    for (int i = 1; i <= schritte; ++i) {
        const double x1 = i == schritte ? b - 1e-3 * h : a + i * h, f1 = f(x1);
        if (f0 == 0.0) {
            z.push_back(x0);
        } else if ((f0 < 0) != (f1 < 0) && f1 != 0.0) {
            double lo = x0, hi = x1, flo = f0;
            for (int k = 0; k < 100 && hi - lo > 1e-13 * std::max(1.0, std::abs(hi)); ++k) {
                const double m = 0.5 * (lo + hi), fm = f(m);
                if ((fm < 0) == (flo < 0)) {
                    lo = m;
                    flo = fm;
                } else {
                    hi = m;
                }
            }
            z.push_back(0.5 * (lo + hi));
        }
        x0 = x1;
        f0 = f1;
    }
    return z;
}

std::string Zahl(double v) { return plat::CsvNumber(v); }

} // namespace

double RadialNormierung(int N, int L) { return HatZustand(N, L) ? RadialKonstante(N, L) : 0.0; }

double RadialNormiert(int N, int L, double r)
{
    if (!HatZustand(N, L))
        return 0;
    return RadialKonstante(N, L) * Radialfaktor(N, L, r);
}

double AnteilInnerhalb(int N, int L, double r)
{
    if (!HatZustand(N, L) || !(r > 0))
        return 0;
    r = std::min(r, AussenRadius(N));
    // Simpson's rule, at least 20 points per length unit of the state's scale n.
    int schritte = int(std::ceil(r / (0.005 * N)));
    schritte = std::clamp(schritte + (schritte & 1), 64, 400000);
    const double h = r / schritte;
    auto f = [&](double x) {
        const double R = RadialNormiert(N, L, x);
        return x * x * R * R;
    };
    double summe = f(0) + f(r);
    for (int i = 1; i < schritte; ++i)
        summe += (i & 1 ? 4 : 2) * f(i * h);
    return std::min(1.0, summe * h / 3);
}

std::vector<std::vector<std::string>> RadialTabelle(int N, int L, int groesse, const std::string& einheit,
                                                    int schritte)
{
    std::vector<std::vector<std::string>> t;
    t.push_back({"r [" + einheit + "]", "R [" + einheit + "^-3/2]", "R² [" + einheit + "^-3]",
                 "r²R² [1/" + einheit + "]"});
    schritte = std::max(1, schritte);
    for (int i = 0; i <= schritte; ++i) {
        const double r = double(groesse) * i / schritte;
        const double R = RadialNormiert(N, L, r);
        t.push_back({Zahl(r), Zahl(R), Zahl(R * R), Zahl(r * r * R * R)});
    }
    return t;
}

std::vector<double> RadialeKnoten(int N, int L)
{
    if (!HatZustand(N, L) || N - L - 1 == 0)
        return {};
    // The zeros of Λ(k, α; ρ) lie below 4k + 2α + 2; r = nρ/2.
    const int k = N - L - 1, alpha = 2 * L + 1;
    const double ende = N * (4.0 * k + 2.0 * alpha + 2.0) / 2.0;
    auto f = [N, L](double r) { return Radialfaktor(N, L, r); };
    return Nullstellen(f, 0.0, ende, 4000 * N);
}

std::vector<double> Kegelwinkel(int L, int M)
{
    if (L < 0 || !MImBereich(L, M))
        return {};
    const int mu = std::abs(M);
    if (L - mu == 0)
        return {};
    auto f = [L, M](double theta) { return Winkelfaktor(L, M, std::cos(theta)); };
    std::vector<double> z = Nullstellen(f, 0.0, std::numbers::pi, 2000 * (L + 1));
    for (double& t : z)
        t *= 180 / std::numbers::pi;
    return z;
}

std::vector<double> Ebenenwinkel(TBasis b, int M)
{
    std::vector<double> z;
    // |m| beyond every drawable state (and −m overflowing) has no planes to list.
    if (b != TBasis::Reell || M == 0 || M < -kMaxPlanes || M > kMaxPlanes)
        return z;
    const int mu = std::abs(M);
    // cos μφ vanishes at odd multiples of 90°/μ, sin μφ at multiples of 180°/μ.
    for (int k = 0; k < mu; ++k)
        z.push_back(M > 0 ? (2 * k + 1) * 90.0 / mu : k * 180.0 / mu);
    return z;
}

std::string KnotenText(int N, int L)
{
    if (!HatZustand(N, L))
        return "";
    const int radial = N - L - 1;
    return std::to_string(radial) + (radial == 1 ? " radialer, " : " radiale, ") + std::to_string(L) +
           " Winkelknoten";
}

std::string KnotenText(int N, int L, int M, TBasis b)
{
    if (!HatZustand(N, L) || !MImBereich(L, M))
        return "";
    if (M == 0)
        return KnotenText(N, L);
    const int radial = N - L - 1, mu = std::abs(M), kegel = L - mu;
    const std::string anfang = std::to_string(radial) + (radial == 1 ? " radialer, " : " radiale, ");
    const std::string kegelText = std::to_string(kegel) + " Kegel";
    if (b == TBasis::Reell) {
        std::string t = anfang + std::to_string(L) + " Winkelknoten: ";
        if (kegel > 0)
            t += kegelText + " + ";
        return t + std::to_string(mu) + (mu == 1 ? " Ebene" : " Ebenen");
    }
    return anfang + std::to_string(kegel) + " Winkelknoten (Kegel), Knotenlinie: z-Achse";
}

TDichteGrenze DichteGrenze(int N, int L, int M, TBasis b, double anteil)
{
    TDichteGrenze g;
    if (!HatZustand(N, L) || !MImBereich(L, M))
        return g;
    anteil = std::clamp(anteil, 0.0, 1.0);
    // |Wellenwert|² = Radialfaktor(r)²·Winkelfaktor(cos θ)²·|Azimutfaktor(φ)|² on a grid
    // of midpoints in r, x = cos θ (0..1, the density is even in x) and, for a real
    // orbital, the phase μφ over a quarter turn (cos² takes every value once there;
    // sin² the same values); each cell weighs its volume r²·dr·dx·dφ.
    const int nr = 2000, nx = 64;
    const int nphi = (b == TBasis::Reell && M != 0) ? 12 : 1;
    const double rmax = AussenRadius(N), dr = rmax / nr, dx = 1.0 / nx;
    std::vector<double> radial(nr), winkel(nx), azimut(nphi);
    for (int i = 0; i < nr; ++i) {
        const double r = (i + 0.5) * dr, R = Radialfaktor(N, L, r);
        radial[std::size_t(i)] = R * R;
    }
    for (int j = 0; j < nx; ++j) {
        const double P = Winkelfaktor(L, M, (j + 0.5) * dx);
        winkel[std::size_t(j)] = P * P;
    }
    for (int k = 0; k < nphi; ++k) {
        const double c = nphi == 1 ? 1.0 : std::cos((k + 0.5) * (std::numbers::pi / 2) / nphi);
        azimut[std::size_t(k)] = c * c;
    }
    const double dphi = 2 * std::numbers::pi / nphi;
    std::vector<std::pair<double, double>> zellen; // (|Wellenwert|², its probability weight)
    zellen.reserve(std::size_t(nr) * std::size_t(nx) * std::size_t(nphi));
    double masse = 0;
    for (int i = 0; i < nr; ++i) {
        const double r = (i + 0.5) * dr, vol = r * r * dr * 2 * dx * dphi;
        for (int j = 0; j < nx; ++j)
            for (int k = 0; k < nphi; ++k) {
                const double u = radial[std::size_t(i)] * winkel[std::size_t(j)] * azimut[std::size_t(k)];
                zellen.emplace_back(u, u * vol);
                masse += u * vol;
            }
    }
    if (!(masse > 0) || !std::isfinite(masse))
        return g;
    std::sort(zellen.begin(), zellen.end(), [](const auto& a, const auto& c) { return a.first > c.first; });
    // Equal densities form one block; a block's probability is spread over the
    // densities between its neighbours, so the share above a block's density is
    // taken as the share before it plus half its own, and c is read off linearly.
    std::vector<std::pair<double, double>> bloecke; // (density, share above it)
    double summe = 0;
    for (std::size_t i = 0; i < zellen.size();) {
        std::size_t j = i;
        double m = 0;
        while (j < zellen.size() && zellen[j].first >= zellen[i].first * (1 - 1e-12))
            m += zellen[j++].second / masse;
        bloecke.emplace_back(zellen[i].first, summe + m / 2);
        summe += m;
        i = j;
    }
    double c = bloecke.empty() ? 0.0 : bloecke.back().first;
    for (std::size_t i = 0; i + 1 < bloecke.size(); ++i)
        if (bloecke[i + 1].second >= anteil) {
            const auto [u0, s0] = bloecke[i];
            const auto [u1, s1] = bloecke[i + 1];
            const double t = std::clamp((anteil - s0) / std::max(s1 - s0, 1e-300), 0.0, 1.0);
            c = u0 + t * (u1 - u0);
            break;
        }
    g.K = 1 / masse;
    g.c = c / masse;
    return g;
}

namespace {

int Zeichen(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

std::string Liste(const std::vector<double>& werte, int stellen, const std::string& einheit)
{
    std::string t;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0)
            t += ", ";
        if (i == 6 && werte.size() > 7) {
            t += "…";
            break;
        }
        t += PunktZahl(werte[i], stellen);
    }
    return t + einheit;
}

} // namespace

void ZeichneMessungen(plat::Bitmap& bild, const TBildParameter& p, const TAnsicht& a, const TMessAnzeige& m)
{
    if (!(m.Knoten || m.Grenze) || !HatZustand(p.N, p.L) || !MImBereich(p.L, p.M))
        return;
    const TBildMasse g = BildMasse(bild, p);
    if (!(g.s > 0) || g.W <= 0 || g.H <= 0)
        return;
    const TDichteGrenze grenze = m.Grenze ? DichteGrenze(p.N, p.L, p.M, a.Basis, m.Anteil) : TDichteGrenze{};
    // Per pixel: the sign of the radial factor, of the angular factor (with the real
    // azimuthal factor) and whether |ψ|² is above the bound.
    const std::size_t W = std::size_t(g.W), H = std::size_t(g.H);
    std::vector<std::int8_t> radial(W * H), winkel(W * H), innen(W * H);
    for (std::size_t y = 0; y < H; ++y)
        for (std::size_t x = 0; x < W; ++x) {
            const double u = (double(x) - g.cx) / g.s, v = (g.cy - double(y)) / g.s;
            const TRaumpunkt pt = PunktDerEbene(a.Ebene, a.Abstand, u, v);
            const double r = std::sqrt(pt.x * pt.x + pt.y * pt.y + pt.z * pt.z);
            const double R = Radialfaktor(p.N, p.L, r);
            const std::size_t k = y * W + x;
            radial[k] = std::int8_t(Zeichen(R));
            const TKomplex w = WellenwertMitRadial(1.0, p.L, p.M, a.Basis, pt);
            // Without the complex e^(imφ) the angular factor is real: |w| with the sign of P.
            const double ct = r > 0 ? pt.z / r : 0.0;
            const double P = Winkelfaktor(p.L, p.M, ct);
            winkel[k] = std::int8_t(a.Basis == TBasis::Reell ? Zeichen(w.Re) : Zeichen(P));
            innen[k] = std::int8_t(grenze.K * Betragsquadrat(WellenwertMitRadial(R, p.L, p.M, a.Basis, pt)) >
                                   grenze.c);
        }
    auto& c = bild.Canvas();
    auto wechsel = [&](const std::vector<std::int8_t>& f, std::size_t x, std::size_t y) {
        const std::size_t k = y * W + x;
        return (x + 1 < W && f[k] != f[k + 1]) || (y + 1 < H && f[k] != f[k + W]);
    };
    for (std::size_t y = 0; y < H; ++y)
        for (std::size_t x = 0; x < W; ++x) {
            if (m.Grenze && grenze.c > 0 && wechsel(innen, x, y))
                c.SetPixel(int(x), int(y), GrenzFarbe);
            else if (m.Knoten && wechsel(radial, x, y))
                c.SetPixel(int(x), int(y), RadialKnotenFarbe);
            else if (m.Knoten && wechsel(winkel, x, y))
                c.SetPixel(int(x), int(y), WinkelKnotenFarbe);
        }
}

std::vector<std::string> KnotenZeilen(const TBildParameter& p, TBasis b)
{
    if (!HatZustand(p.N, p.L) || !MImBereich(p.L, p.M))
        return {};
    std::vector<std::string> z{KnotenText(p.N, p.L, p.M, b)};
    const auto radien = RadialeKnoten(p.N, p.L);
    if (!radien.empty())
        z.push_back("r = " + Liste(radien, 2, " " + p.EinheitName));
    const auto kegel = Kegelwinkel(p.L, p.M);
    if (!kegel.empty())
        z.push_back("ϑ = " + Liste(kegel, 1, "°"));
    const auto ebenen = Ebenenwinkel(b, p.M);
    if (!ebenen.empty())
        z.push_back("φ = " + Liste(ebenen, 1, "°"));
    return z;
}

void ZeichneRadialMessungen(plat::Bitmap& bild, const TBildParameter& p, TBasis b, const TMessAnzeige& m)
{
    if (!m.Knoten || !HatZustand(p.N, p.L) || p.Groesse < 1)
        return;
    const int W = bild.Width(), H = bild.Height();
    auto& c = bild.Canvas();
    const double s = double(W) / p.Groesse;
    c.pen = plat::Pen{};
    c.pen.color = RadialKnotenFarbe;
    c.pen.style = plat::PenStyle::Dash;
    for (double r : RadialeKnoten(p.N, p.L)) {
        const double x = 15 + std::trunc(r * s);
        if (x > W)
            break;
        c.MoveTo(int(x), 0);
        c.LineTo(int(x), H - 18);
    }
    c.pen = plat::Pen{};
    c.brush.style = plat::BrushStyle::Clear;
    c.font.face = "Arial";
    c.font.pixelSize = plat::PointsToPixels(8);
    c.font.bold = false;
    c.font.color = plat::Color{0, 120, 0};
    int y = 2;
    for (const std::string& zeile : KnotenZeilen(p, b)) {
        c.TextOut(std::max(18, W - c.TextWidth(zeile) - 4), y, zeile);
        y += c.TextHeight(zeile);
    }
}

} // namespace orbitview
