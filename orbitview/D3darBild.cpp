#include "orbitview/D3darBild.h"

#include "platform/RasterLine.h"

#include "orbitview/Formeln.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>
#include <vector>

namespace orbitview {

namespace {
constexpr plat::Color Blau{0, 0, 255};
constexpr plat::Color Silber{192, 192, 192};
constexpr int MaxBreite = 1400;

using Geometrie = TFlaechenGeometrie;
using Zeile = TFlaechenZeile;

int Unten(double v) { return int(std::floor(v)); }

double Dichte(int i, int j, const Geometrie& g, const TBildParameter& p)
{
    const double dx = i - g.cx, dy = j - g.cy;
    double wx = 0, wy = 0;
    Ebenenversatz(g.Blick, dx, dy, wx, wy);
    // The distance from the centre is the same in the turned plane.
    const double v = RadialQuadrat(dx * dx + dy * dy, g.s, p.N, p.L) * WinkelQuadrat(wx, wy, p.L, p.M);
    return std::isfinite(v) ? v : 0.0;
}

// The floating horizon: per screen column the highest point drawn so far.
struct Horizont {
    std::vector<int> wert;
    int xmin;
    Horizont(const Geometrie& g) : wert(std::size_t(std::max(0, g.Spalten)), g.H), xmin(g.xmin) { }
    int& operator[](int x) { return wert[std::size_t(x - xmin)]; }
};

std::vector<Zeile> Zeilen(const Geometrie& g) { return FlaechenZeilen(g); }

// Pixels from (x0, y0) up to, but not including, (x1, y1) in one colour: the
// canvas's own line for a solid pen one pixel wide.
void Linie(std::uint32_t* const* zeile, int W, int H, int x0, int y0, int x1, int y1, std::uint32_t rgb)
{
    if (W <= 0 || H <= 0)
        return;
    // The bitmap's rows lie one stride apart.
    const std::ptrdiff_t abstand = H > 1 ? zeile[1] - zeile[0] : 0;
    plat::FillLine(zeile[0], abstand, W, H, plat::LinePoint{x0, y0}, plat::LinePoint{x1, y1}, rgb);
}
} // namespace

int TFlaechenGeometrie::Basis(int j) const { return cy + Unten((j - cy) * Blick.Tiefe); }

int TFlaechenGeometrie::Versatz(int j) const
{
    return cy % 2 + Unten(cy * Blick.Schraege) - Unten(j * Blick.Schraege);
}

TFlaechenGeometrie FlaechenGeometrie(const plat::Bitmap& bild, const TBildParameter& p,
                                     const TFlaechenblick& blick)
{
    TFlaechenGeometrie g;
    static_cast<TBildMasse&>(g) = BildMasse(bild, p);
    g.Wp = std::min(g.W, MaxBreite);
    g.Blick = BlickMasse(blick);
    // versatz falls from the back row j = 0 to the front row j = H.
    g.xmin = g.Versatz(g.H) + 5;
    g.Spalten = std::max(0, g.Versatz(0) + g.Wp - 5 - g.xmin + 1);
    return g;
}

std::vector<TFlaechenZeile> FlaechenZeilen(const TFlaechenGeometrie& g)
{
    std::vector<TFlaechenZeile> z;
    int last = g.Basis(g.H) + 3;
    for (int j = g.H; j >= 0; --j) {
        const int basis = g.Basis(j);
        if (basis + 1 >= last)
            continue;
        last = basis;
        z.push_back({j, basis, g.Versatz(j)});
    }
    return z;
}

void D3Leer(plat::Bitmap& bild) { FuelleBitmap(bild, plat::clWhite); }

namespace {
// The vertical |ψ|² axis in silver with its arrow and the label |ψ| (the Symbol face,
// 8 points, black): the start of every view's axes.
void HochAchse(plat::Canvas& c, int W2, int H2)
{
    c.pen = plat::Pen{};
    c.pen.color = Silber;
    c.MoveTo(W2, H2);
    c.LineTo(W2, 0);
    c.LineTo(W2 - 5, 5);
    c.MoveTo(W2, 0);
    c.LineTo(W2 + 5, 5);
    c.font.pixelSize = plat::PointsToPixels(8);
    c.font.bold = false;
    c.font.face = "Symbol";
    c.font.color = plat::clBlack;
    c.TextOut(W2 + 1, 5, SymbolText("|y|"));
}
} // namespace

void D3Achsen(plat::Bitmap& bild)
{
    auto& c = bild.Canvas();
    const int W = bild.Width(), H = bild.Height();
    const int W2 = W / 2, H2 = H / 2, H4 = H / 4;
    HochAchse(c, W2, H2);
    c.font.color = Blau;
    c.TextOut(W2 + 14, (3 * H) / 4 + 10, SymbolText("J"));
    c.font.face = "Arial";
    c.TextOut(W - 20, H - 20, "r");
    c.font.color = plat::clBlack;
    c.TextOut(W2 + 15, 0, "2");
    c.MoveTo(W2, H2);
    c.LineTo(W2 - H4 - 10, H2 + H4 + 10);
    c.MoveTo(W2, H2);
    c.LineTo(W, H2);
    c.TextOut(W - 14, H2 + 1, "xy");
    c.TextOut((W / 4) - 10, H2 + H4 + 10, "z");
    c.pen.color = Blau;
    c.MoveTo(W2, H2);
    c.LineTo(W - 20, H - 20);
    c.Arc(0, H4 - 10, W, H2 + H4 + 10, W2 - H4 - 10, H2 + H4 + 10, W - 20, H - 20);
}

void D3AchsenGedreht(plat::Bitmap& bild, const TFlaechenblick& blick, const std::string& waagrecht,
                     const std::string& tief)
{
    auto& c = bild.Canvas();
    const int W = bild.Width(), H = bild.Height();
    const int W2 = W / 2, H2 = H / 2, H4 = H / 4;
    const TBlickMasse b = BlickMasse(blick);
    HochAchse(c, W2, H2);
    c.font.face = "Arial";
    c.TextOut(W2 + 15, 0, "2");
    // A half-axis of the plane: the plane's offset (px, py) appears at the view's offset
    // (px cos α + py sin α, −px sin α + py cos α), and the view's offset (qx, qy) on
    // the screen at (qx − Schraege·qy, Tiefe·qy) from the centre.
    auto achse = [&](double px, double py, const std::string& name) {
        const double qx = px * b.Cos + py * b.Sin, qy = -px * b.Sin + py * b.Cos;
        const int x = W2 + SicherInt(std::round(qx - b.Schraege * qy));
        const int y = H2 + SicherInt(std::round(b.Tiefe * qy));
        c.MoveTo(W2, H2);
        c.LineTo(x, y);
        const int tx = std::clamp(x + (x < W2 ? -14 : 2), 0, std::max(0, W - 14));
        const int ty = std::clamp(y + 1, 0, std::max(0, H - 14));
        c.TextOut(tx, ty, name);
    };
    // As long as in the default view: the horizontal one to the right edge, the one
    // towards the viewer to the lower left corner of the plane.
    achse(W2, 0, waagrecht);
    achse(0, 2.0 * (H4 + 10), tief);
}

double D3Normierung(const TBildParameter& eingabe)
{
    const TBildParameter p = Gesichert(eingabe);
    if (!Berechenbar(p.N, p.L))
        return 0.0;
    const long long l2 = p.L + 2;
    // The search range grows with L and is widened to Groesse if that is larger. For L = 3 it runs
    // from 2 · 2 − 1 = 3 to at least 5 · 5 + 1 = 26.
    double rMax = double(l2 * l2 + 1);
    if (p.Groesse > rMax)
        rMax = p.Groesse;
    const double start = p.L > 1 ? double((p.L - 1) * (p.L - 1) - 1) : 0.0;
    const double D = RadialMaximum(p.N, p.L, start, rMax) * WinkelMaximum(p.L, p.M) * 1.001;
    // An overflowing or undefined maximum counts as no density, which leaves the callers with the
    // axes alone.
    return std::isfinite(D) ? D : 0.0;
}

void Zeichne3DEinfach(plat::Bitmap& bild, const TBildParameter& eingabe, const TFlaechenblick& blick)
{
    const TBildParameter p = Gesichert(eingabe);
    const Geometrie g = FlaechenGeometrie(bild, p, blick);
    Horizont horizont(g);
    D3Leer(bild);
    if (Gesichert(blick).Vorgabe())
        D3Achsen(bild);
    else
        D3AchsenGedreht(bild, blick, "xy", "z");
    auto& c = bild.Canvas();
    c.pen = plat::Pen{};
    c.pen.color = plat::clBlack;
    const double D = D3Normierung(p);
    // No density, or a plane without extent: the axes alone.
    if (!(D > 0.0 && g.s > 0.0))
        return;
    const double h = g.H / D / 3 * g.Blick.Hoehe;
    for (const Zeile& z : Zeilen(g)) {
        c.MoveTo(z.versatz, z.basis - 1);
        for (int i = 5; i <= g.Wp - 5; ++i) {
            const double v = Dichte(i, z.j, g, p);
            if (v == 0.0)
                continue;
            const int y = SicherInt(std::trunc(z.basis - v * h));
            const int x = i + z.versatz;
            if (horizont[x] > y) {
                c.LineTo(x, y);
                horizont[x] = y;
            } else {
                c.MoveTo(x, y);
            }
        }
    }
}

void Zeichne3D(plat::Bitmap& bild, const TBildParameter& eingabe, const TFlaechenblick& blick)
{
    TRechenpuffer puffer;
    Zeichne3D(bild, eingabe, puffer, blick);
}

namespace {

// The densities of the drawn rows, computed on all cores while one core runs the horizon
// pass row after row, as soon as each row is ready.
class TFlaechenrechnung {
public:
    TFlaechenrechnung(const TBildParameter& p, const Geometrie& g, TRechenpuffer& puffer)
        : p_(p), g_(g), puffer_(puffer), zeilen_(Zeilen(g)), punkte_(std::max(0, g.Wp - 9)),
          anzahl_(int(zeilen_.size())), dys_(zeilen_.size()), spiegel_(zeilen_.size(), -1),
          vomSpiegel_(zeilen_.size(), 0), fertig_(zeilen_.size())
    {
        puffer.Zahlen.resize(zeilen_.size() * std::size_t(punkte_));
        for (std::size_t z = 0; z < zeilen_.size(); ++z)
            dys_[z] = zeilen_[z].j - g.cy;
        tabelle_ = RadialZeilen(puffer, 5 - g.cx, 4 + punkte_ - g.cx, dys_, g.s, p.N, p.L);
        Spiegel();
        // The angles from the cosine table, which covers every offset of the plotted
        // points with both sign combinations (a turned plane computes its own).
        if (p.L != 0 && !g.Blick.Gedreht)
            kosinus_ = puffer.Werk().Kosinus(g.cx + 1, std::max(g.cy, g.H - g.cy) + 1, true);
    }

    int Anzahl() const { return anzahl_; }
    const Zeile& Reihe(int z) const { return zeilen_[std::size_t(z)]; }
    int Punkte() const { return punkte_; }
    const double* Dichte(int z) const { return puffer_.Zahlen.data() + std::size_t(z) * punkte_; }

    // Takes the next row not yet taken and computes it (with its mirror row); false
    // once every row is taken.
    bool RechneNaechste()
    {
        const int z = naechste_++;
        if (z >= anzahl_)
            return false;
        if (vomSpiegel_[std::size_t(z)])
            return true; // computed with its mirror row, which comes first
        Rechne(z);
        fertig_[std::size_t(z)].store(true, std::memory_order_release);
        if (spiegel_[std::size_t(z)] >= 0)
            fertig_[std::size_t(spiegel_[std::size_t(z)])].store(true, std::memory_order_release);
        return true;
    }
    // Row z, computing other rows meanwhile when it is not ready.
    void Warte(int z)
    {
        while (!fertig_[std::size_t(z)].load(std::memory_order_acquire))
            if (!RechneNaechste())
                std::this_thread::yield();
    }

private:
    // Row z computes its mirror row −dy too, when that is drawn: both have the same
    // squared distances point for point, so the radial values are shared.
    void Spiegel()
    {
        const int versatz = std::max(g_.cy, g_.H - g_.cy);
        std::vector<int> zeileVon(std::size_t(2 * versatz + 1), -1);
        for (std::size_t z = 0; z < zeilen_.size(); ++z)
            zeileVon[std::size_t(dys_[z] + versatz)] = int(z);
        for (std::size_t z = 0; z < zeilen_.size(); ++z)
            if (dys_[z] > 0 && dys_[z] <= versatz)
                spiegel_[z] = zeileVon[std::size_t(versatz - dys_[z])];
        for (int m : spiegel_)
            if (m >= 0)
                vomSpiegel_[std::size_t(m)] = 1;
    }

    void Rechne(int z)
    {
        double* ziel = puffer_.Zahlen.data() + std::size_t(z) * punkte_;
        const int dy = dys_[std::size_t(z)];
        if (tabelle_)
            for (int k = 0; k < punkte_; ++k) {
                const std::int64_t a = 5 + k - g_.cx;
                ziel[k] = puffer_.Radial.Wert(a * a + std::int64_t(dy) * dy);
            }
        else
            RadialQuadrateLinie(5 - g_.cx, 1, dy, 0, punkte_, g_.s, p_.N, p_.L, ziel);
        const int m = spiegel_[std::size_t(z)];
        if (m >= 0)
            std::copy(ziel, ziel + punkte_, puffer_.Zahlen.data() + std::size_t(m) * punkte_);
        Mal(ziel, dy);
        if (m >= 0)
            Mal(puffer_.Zahlen.data() + std::size_t(m) * punkte_, -dy);
    }

    // R² times P², or 0 where that is not finite.
    void Mal(double* zeile, int dy) const
    {
        thread_local std::vector<double> P2;
        P2.resize(std::size_t(punkte_));
        if (g_.Blick.Gedreht) {
            // The angle at the point of the plane turned back under this one.
            if (p_.L != 0)
                for (int k = 0; k < punkte_; ++k) {
                    double wx = 0, wy = 0;
                    Ebenenversatz(g_.Blick, 5 + k - g_.cx, dy, wx, wy);
                    P2[std::size_t(k)] = WinkelKosinus(wx, wy);
                }
            WinkelQuadrateAusKosinus(P2.data(), punkte_, p_.L, p_.M, P2.data());
        } else {
            WinkelQuadrateZeile(kosinus_.get(), 5 - g_.cx, 1, punkte_, dy, p_.L, p_.M, P2.data());
        }
        for (int k = 0; k < punkte_; ++k) {
            const double v = zeile[k] * P2[std::size_t(k)];
            zeile[k] = std::isfinite(v) ? v : 0.0;
        }
    }

    const TBildParameter& p_;
    const Geometrie& g_;
    TRechenpuffer& puffer_;
    const std::vector<Zeile> zeilen_;
    const int punkte_, anzahl_;
    std::vector<int> dys_;
    bool tabelle_ = false;
    std::vector<int> spiegel_;
    std::vector<char> vomSpiegel_;
    std::shared_ptr<const TKosinustabelle> kosinus_;
    std::atomic<int> naechste_{0};
    std::vector<std::atomic<bool>> fertig_;
};

// The horizon pass over one row: each point above the horizon of its column is joined
// to the last point by a line.
void HorizontGang(const TFlaechenrechnung& r, int zi, const Geometrie& g, double h, Horizont& horizont,
                  std::uint32_t* const* zeile, int& penX, int& penY)
{
    const std::uint32_t schwarz = plat::clBlack.Rgb32();
    const Zeile& z = r.Reihe(zi);
    const double* quelle = r.Dichte(zi);
    penX = z.versatz;
    penY = z.basis - 1;
    for (int k = 0; k < r.Punkte(); ++k) {
        const double v = quelle[k];
        if (v == 0.0)
            continue;
        const int y = SicherInt(std::trunc(z.basis - v * h));
        const int x = 5 + k + z.versatz;
        if (horizont[x] > y) {
            Linie(zeile, g.W, g.H, penX, penY, x, y, schwarz);
            horizont[x] = y;
        }
        penX = x;
        penY = y;
    }
}

} // namespace

void Zeichne3D(plat::Bitmap& bild, const TBildParameter& eingabe, TRechenpuffer& puffer,
               const TFlaechenblick& blick)
{
    const TBildParameter p = Gesichert(eingabe);
    const Geometrie g = FlaechenGeometrie(bild, p, blick);
    Horizont horizont(g);
    FuelleBitmapParallel(bild, plat::clWhite, puffer.Werk()); // D3Leer on all cores
    if (Gesichert(blick).Vorgabe())
        D3Achsen(bild);
    else
        D3AchsenGedreht(bild, blick, "xy", "z");
    bild.Canvas().pen = plat::Pen{};
    bild.Canvas().pen.color = plat::clBlack;
    const double D = D3Normierung(p);
    if (!(D > 0.0 && g.s > 0.0))
        return;
    const double h = g.H / D / 3 * g.Blick.Hoehe;
    TFlaechenrechnung rechnung(p, g, puffer);
    std::vector<std::uint32_t*> zeile(std::size_t(g.H));
    for (int y = 0; y < g.H; ++y)
        zeile[std::size_t(y)] = bild.ScanLine(y);
    int penX = 0, penY = 0;
    puffer.Werk().Parallel(puffer.Werk().Kerne(), [&](int rolle) {
        if (rolle != 0) {
            while (rechnung.RechneNaechste()) { }
            return;
        }
        // The horizon pass: it computes rows itself while the next one is not ready.
        for (int z = 0; z < rechnung.Anzahl(); ++z) {
            rechnung.Warte(z);
            HorizontGang(rechnung, z, g, h, horizont, zeile.data(), penX, penY);
        }
    });
    bild.Canvas().MoveTo(penX, penY);
}

} // namespace orbitview
