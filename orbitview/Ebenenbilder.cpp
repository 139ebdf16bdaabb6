/*
 * Draws an orbital in a chosen plane as dots, colour bands, an oblique surface or a polar diagram,
 * coloured by the sign or phase half of ψ on request. The first three compute their values row by
 * row in parallel into buffers and then set pixels on the calling thread, because the order of
 * random draws, overlapping mirror images and the horizon decides the result. Dots and bands
 * evaluate one quarter of the plane and mirror it, while the surface evaluates each profile row in
 * full. The polar diagram follows the angular part round a circle of directions without using
 * threads.
 */
#include "orbitview/Ebenenbilder.h"

#include "orbitview/D3darBild.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/Formeln.h"
#include "orbitview/KugelBild.h"
#include "orbitview/Orbitalzustand.h"
#include "orbitview/PktdiBild.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <vector>

namespace orbitview {

namespace {
constexpr plat::Color Gelb{255, 255, 0};
constexpr plat::Color Rot{255, 0, 0};
constexpr plat::Color Blau{0, 0, 255};
constexpr plat::Color Silber{192, 192, 192};

// body(i) for i in [0, anzahl) on the threads of `werk`, or of a TRechenwerk of this
// picture's own when there is none; each index once.
void Zeilenweise(TRechenwerk* werk, int anzahl, const std::function<void(int)>& body)
{
    // Bodies may run at the same time, so each may write only the buffer slots of its own index.
    // The callers read those buffers directly afterwards, so Parallel must have finished every
    // index when it returns.
    if (werk) {
        werk->Parallel(anzahl, body);
        return;
    }
    TRechenwerk eigenes;
    eigenes.Parallel(anzahl, body);
}

// The yellow rulers of the dot and colour pictures, labelled with the plane's axes.
void LinealeEbene(plat::Bitmap& bild, const TBildParameter& p, int H, TEbene e)
{
    auto& c = bild.Canvas();
    const int W = bild.Width();
    // Pixels per length unit: half the shorter side holds p.Groesse units. With W = 400, H = 300
    // and Groesse = 10 this is 150 / 10 = 15.
    const double s = double(std::min(W / 2, H / 2)) / std::max(1, p.Groesse);
    c.pen = plat::Pen{};
    c.pen.color = Gelb;
    c.font.color = Gelb;
    c.font.face = "Arial";
    c.font.bold = false;
    c.font.pixelSize = plat::PointsToPixels(8);
    c.MoveTo(0, H - 18);
    c.LineTo(W, H - 18);
    c.MoveTo(22, H);
    c.LineTo(22, 0);
    const TTeilung t = LinealTeilung(p.Groesse);
    // Widely spaced ticks carry longer numbers, so they get a smaller font here and start one
    // pixel further left on the vertical ruler.
    if (t.d >= 50)
        c.font.pixelSize = plat::PointsToPixels(7);
    for (int k = t.kmin; k <= t.kmax; ++k) {
        const int v = k * t.d;
        // Truncation towards zero keeps the ticks symmetric about the centre: with s = 1.5, v = 15
        // and v = −15 give 22 and −22. The same offset is subtracted for y, since screen rows
        // count downwards.
        const int versatz = SicherInt(std::trunc(v * s));
        const int x = W / 2 + versatz;
        c.MoveTo(x, H - 18);
        c.LineTo(x, H - 13);
        c.TextOut(x - 3, H - 15, plat::IntText(v));
        const int y = H / 2 - versatz;
        c.MoveTo(22, y);
        c.LineTo(17, y);
        c.TextOut(t.d >= 50 ? 0 : 1, y - 8, plat::IntText(v));
    }
    c.font.pixelSize = plat::PointsToPixels(7);
    c.font.color = Rot;
    c.TextOut(W - 30, H - 32, std::string(WaagrechteAchse(e)) + " [" + p.EinheitName + "]");
    c.TextOut(20, 0, std::string(SenkrechteAchse(e)) + " [" + p.EinheitName + "]");
}

// The 3-D picture's axes, the horizontal and the oblique one named by the plane.
void D3AchsenEbene(plat::Bitmap& bild, TEbene e)
{
    auto& c = bild.Canvas();
    const int W = bild.Width(), H = bild.Height();
    const int W2 = W / 2, H2 = H / 2, H4 = H / 4;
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
    c.font.face = "Arial";
    c.TextOut(W2 + 15, 0, "2");
    c.MoveTo(W2, H2);
    // The oblique axis goes as far left as down, H/4 + 10 pixels each. That fits the default view,
    // where one plane pixel of depth moves a point half a pixel down and half a pixel left.
    c.LineTo(W2 - H4 - 10, H2 + H4 + 10);
    c.MoveTo(W2, H2);
    c.LineTo(W, H2);
    c.TextOut(W - 14, H2 + 1, WaagrechteAchse(e));
    c.TextOut((W / 4) - 10, H2 + H4 + 10, SenkrechteAchse(e));
    // In the planes through the z axis, r and the angle ϑ from z as in the specified view.
    if (e != TEbene::XY) {
        c.font.color = Blau;
        c.font.face = "Symbol";
        c.TextOut(W2 + 14, (3 * H) / 4 + 10, SymbolText("J"));
        c.font.face = "Arial";
        c.TextOut(W - 20, H - 20, "r");
        c.font.color = plat::clBlack;
        c.pen.color = Blau;
        c.MoveTo(W2, H2);
        c.LineTo(W - 20, H - 20);
        // The first four arguments bound the ellipse. The last two pairs are the end of the
        // oblique axis and the end of the r ray, so the arc spans the angle between these two
        // lines and must change along with them.
        c.Arc(0, H4 - 10, W, H2 + H4 + 10, W2 - H4 - 10, H2 + H4 + 10, W - 20, H - 20);
    }
}

// Pixels from (x0, y0) up to, but not including, (x1, y1): the canvas's own line.
void Linie(std::uint32_t* const* zeile, int W, int H, int x0, int y0, int x1, int y1, std::uint32_t rgb)
{
    // Bresenham's algorithm with dy held negative, so that one error term serves both directions.
    // From (0, 0) to (3, 1) it sets (0, 0), (1, 0) and (2, 1).
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0, y = y0;
    // The end point is left for the next segment to set, and a line of length zero sets nothing.
    // Bounds are tested per pixel, so a line that leaves the bitmap keeps its exact course where
    // it comes back.
    while (!(x == x1 && y == y1)) {
        if (x >= 0 && y >= 0 && x < W && y < H)
            zeile[y][x] = rgb;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

std::vector<std::uint32_t*> Zeilen(plat::Bitmap& bild)
{
    // Row pointers are fetched once per picture instead of once per pixel. The max keeps a
    // negative height from becoming a huge unsigned size.
    std::vector<std::uint32_t*> z(std::size_t(std::max(0, bild.Height())));
    for (int y = 0; y < bild.Height(); ++y)
        z[std::size_t(y)] = bild.ScanLine(y);
    return z;
}

// Nearest whole number, halves to even, safe for any real.
int Gerundet(double v) { return std::abs(v) < 1.0e6 ? int(plat::Round(v)) : SicherInt(v); }

} // namespace

// The index is a band from FarbBand, 0 to 13, so the table needs fourteen entries. Bands 9 to 11
// share one colour, as do 12 and 13. Shown where ψ counts as positive.
const std::array<plat::Color, 14>& WarmeFarben()
{
    static const std::array<plat::Color, 14> t{{{0, 0, 0},
                                                {96, 0, 0},
                                                {144, 0, 0},
                                                {192, 0, 0},
                                                {240, 0, 0},
                                                {255, 64, 0},
                                                {255, 128, 0},
                                                {255, 176, 0},
                                                {255, 224, 0},
                                                {255, 255, 96},
                                                {255, 255, 96},
                                                {255, 255, 96},
                                                {255, 255, 255},
                                                {255, 255, 255}}};
    return t;
}

// WarmeFarben with red and blue exchanged in each entry, so a band has its counterpart at the same
// index for the other sign. Changes to one table belong in both.
const std::array<plat::Color, 14>& KalteFarben()
{
    static const std::array<plat::Color, 14> t{{{0, 0, 0},
                                                {0, 0, 96},
                                                {0, 0, 144},
                                                {0, 0, 192},
                                                {0, 0, 240},
                                                {0, 64, 255},
                                                {0, 128, 255},
                                                {0, 176, 255},
                                                {0, 224, 255},
                                                {96, 255, 255},
                                                {96, 255, 255},
                                                {96, 255, 255},
                                                {255, 255, 255},
                                                {255, 255, 255}}};
    return t;
}

// A complex ψ has no sign, so for a basis other than Reell the legend names halves of the phase
// circle. The two half-open ranges meet without overlap: 90° belongs here, 270° to the other text.
const char* LegendePositiv(TBasis b) { return b == TBasis::Reell ? "ψ > 0" : "arg ψ in (−90°, 90°]"; }

const char* LegendeNegativ(TBasis b) { return b == TBasis::Reell ? "ψ < 0" : "arg ψ in (90°, 270°]"; }

void PhasenLegende(plat::Bitmap& bild, TBasis b, plat::Color positiv, plat::Color negativ,
                   plat::Color schrift)
{
    auto& c = bild.Canvas();
    c.font.face = "Arial";
    c.font.bold = false;
    c.font.italic = false;
    c.font.pixelSize = 11;
    c.font.color = schrift;
    const char* texte[2] = {LegendePositiv(b), LegendeNegativ(b)};
    const plat::Color farben[2] = {positiv, negativ};
    // The 16 extra pixels hold the 11-pixel swatch and the gap before the text. For a text 60
    // wide, breite is 76, the swatch starts at W − 80 and the text runs from W − 65 to W − 5.
    const int breite = std::max(c.TextWidth(texte[0]), c.TextWidth(texte[1])) + 16;
    const int x = bild.Width() - breite - 4;
    // The caller gets its brush back at the end; the font settings stay changed.
    const plat::Brush vorher = c.brush;
    for (int i = 0; i < 2; ++i) {
        const int y = 4 + 14 * i;
        c.brush = plat::Brush{farben[i], plat::BrushStyle::Solid};
        c.FillRect(x, y + 1, x + 11, y + 12);
        c.brush.style = plat::BrushStyle::Clear;
        c.TextOut(x + 15, y, texte[i]);
    }
    c.brush = vorher;
}

// Maps a pixel to plane coordinates in length units, with v growing upwards although y grows
// downwards. It divides by g.s, which must not be 0: with s = 10 and cx = 200, x = 230 gives u =
// 3.
TKomplex WellenwertAmPixel(int x, int y, const TBildMasse& g, const TBildParameter& p, const TAnsicht& a)
{
    const double u = (x - g.cx) / g.s, v = (g.cy - y) / g.s;
    return Wellenwert(p.N, p.L, p.M, a.Basis, PunktDerEbene(a.Ebene, a.Abstand, u, v));
}

// Band of a density: v / D = 0.37 gives 3, and 1.3 or more gives 13. Points whose squared radial
// factor is at most a tenth of its maximum are black whatever the angle. The negated comparisons
// send NaN to band 0, and large values are capped before the conversion to int.
int FarbBand(double R2, double v, double radialMax, double D)
{
    if (!(10 * R2 > radialMax))
        return 0;
    const double k = std::trunc(10 * v / D);
    if (!(k > 0))
        return 0;
    return k >= 13 ? 13 : int(k);
}

// Only the ψ values are computed in parallel. The random numbers are drawn afterwards on the
// calling thread in a fixed order, so the picture depends on the state of zufall and not on the
// number of threads.
void ZeichnePunktdichteEbene(plat::Bitmap& bild, const TBildParameter& eingabe, const TAnsicht& a,
                             TZufall& zufall, TRechenwerk* werk)
{
    const TBildParameter p = Gesichert(eingabe);
    PunktdichteLeer(bild);
    const TBildMasse g = BildMasse(bild, p);
    const double D = PunktNormierung(p);
    // Without a density or a usable scale the dots are skipped, but the rulers and the legend are
    // still drawn.
    if (D > 0.0 && g.s > 0.0 && g.W > 0 && g.H > 0) {
        // |ψ|² is the same at the four mirror images of a pixel in every view: ψ of the
        // upper-left quarter, column x = cx − i, row y = cy − j, at psi[j·spalten + i].
        const int spalten = g.cx + 1, zeilen = g.cy + 1;
        std::vector<TKomplex> psi(std::size_t(spalten) * std::size_t(zeilen));
        Zeilenweise(werk, zeilen, [&](int j) {
            for (int i = 0; i < spalten; ++i)
                psi[std::size_t(j) * std::size_t(spalten) + std::size_t(i)] =
                    WellenwertAmPixel(g.cx - i, g.cy - j, g, p, a);
        });
        const std::uint32_t weiss = plat::clWhite.Rgb32(), plus = PunktPositiv.Rgb32(),
                            minus = PunktNegativ.Rgb32();
        const std::vector<std::uint32_t*> zeile = Zeilen(bild);
        // The density is equal at the mirror images but the sign of ψ may differ, so it is worked
        // out for each image from su (mirrored left to right) and sv (mirrored top to bottom). The
        // bounds test is needed because the image of x = 0 lies at column W, just outside.
        auto setze = [&](int x, int y, const TKomplex& w, bool su, bool sv) {
            if (x < 0 || y < 0 || x >= g.W || y >= g.H)
                return;
            std::uint32_t farbe = weiss;
            if (a.Phase)
                farbe = Vorzeichen(Gespiegelt(w, a.Ebene, su, sv, a.Basis, p.L, p.M)) > 0 ? plus : minus;
            zeile[std::size_t(y)][x] = farbe;
        };
        // The specified order: column after column from the centre to the left edge,
        // each from the centre row up, four trials per pixel with density.
        for (int i = 0; i < spalten; ++i)
            for (int j = 0; j < zeilen; ++j) {
                const TKomplex& w = psi[std::size_t(j) * std::size_t(spalten) + std::size_t(i)];
                const double v = Betragsquadrat(w);
                // A pixel without density draws no random number. Drawing one here would shift the
                // sequence and move the dots that follow.
                if (v == 0.0)
                    continue;
                const double q = v / D;
                const int x = g.cx - i, y = g.cy - j;
                // A trial hits when twice the number drawn is below q; q = 0.3 needs a number
                // under 0.15. Each trial takes its own number even if its image falls outside the
                // bitmap, which keeps the sequence independent of clipping.
                if (2 * zufall.Naechste() < q)
                    setze(x, y, w, false, false);
                if (2 * zufall.Naechste() < q)
                    setze(g.W - x, y, w, true, false);
                if (2 * zufall.Naechste() < q)
                    setze(g.W - x, g.H - y, w, true, true);
                if (2 * zufall.Naechste() < q)
                    setze(x, g.H - y, w, false, true);
            }
    }
    LinealeEbene(bild, p, g.H, a.Ebene);
    if (a.Phase)
        PhasenLegende(bild, a.Basis, PunktPositiv, PunktNegativ, plat::clWhite);
}

void ZeichneFarbenEbene(plat::Bitmap& bild, const TBildParameter& eingabe, const TAnsicht& a,
                        TRechenwerk* werk)
{
    const TBildParameter p = Gesichert(eingabe);
    FarbenLeer(bild);
    const TBildMasse g = BildMasse(bild, p);
    const TFarbNormierung n = FarbNormierung(p);
    if (n.D > 0.0 && g.s > 0.0 && g.W > 0 && g.H > 0) {
        // Band and ψ of the quarter x = cx + 1 − i, y = cy + 1 − j (one pixel beyond the
        // centre lines, as the specified picture), at [j·spalten + i].
        const int spalten = g.cx + 2, zeilen = g.cy + 2;
        // A band is at most 13 and fits in a byte. ψ is stored only for the phase colouring;
        // otherwise psi stays empty and must not be indexed.
        std::vector<std::uint8_t> band(std::size_t(spalten) * std::size_t(zeilen));
        std::vector<TKomplex> psi(a.Phase ? band.size() : 0);
        Zeilenweise(werk, zeilen, [&](int j) {
            for (int i = 0; i < spalten; ++i) {
                const std::size_t k = std::size_t(j) * std::size_t(spalten) + std::size_t(i);
                // These are the offsets of x = cx + 1 − i and y = cy + 1 − j from the centre, so
                // this line and the pixel loop below must change together. i = 0 lies one pixel
                // right of the centre, i = 1 on it.
                const double u = (1 - i) / g.s, v = (j - 1) / g.s;
                const TRaumpunkt pt = PunktDerEbene(a.Ebene, a.Abstand, u, v);
                const double R = Radialfaktor(p.N, p.L, std::sqrt(pt.x * pt.x + pt.y * pt.y + pt.z * pt.z));
                band[k] = 0;
                // The same test as in FarbBand, made early to save the angular part. psi[k] keeps
                // its initial value here, which does no harm because the drawing loop skips band 0
                // before reading it.
                if (!(10 * R * R > n.RadialMax))
                    continue; // black, without the angle
                const TKomplex w = WellenwertMitRadial(R, p.L, p.M, a.Basis, pt);
                band[k] = std::uint8_t(FarbBand(R * R, Betragsquadrat(w), n.RadialMax, n.D));
                if (a.Phase)
                    psi[k] = w;
            }
        });
        // First index is the family: 0 for negative ψ, 1 for the picture without phase, 2 for
        // positive ψ.
        std::uint32_t farbe[3][14];
        for (std::size_t k = 0; k < 14; ++k) {
            farbe[0][k] = KalteFarben()[k].Rgb32();
            farbe[1][k] = Farbtabelle()[k].Rgb32();
            farbe[2][k] = WarmeFarben()[k].Rgb32();
        }
        const std::vector<std::uint32_t*> zeile = Zeilen(bild);
        // The specified order of the four images; a later image overwrites an earlier one.
        for (int i = 0; i < spalten; ++i)
            for (int j = 0; j < zeilen; ++j) {
                const std::size_t k = std::size_t(j) * std::size_t(spalten) + std::size_t(i);
                const int b = band[k];
                if (b == 0)
                    continue;
                const int x = g.cx + 1 - i, y = g.cy + 1 - j;
                // Image 1 is mirrored left to right, 2 both ways, 3 top to bottom; the flags
                // passed to Gespiegelt below follow this order. Near the centre lines the images
                // overlap, so reordering them could change pixels there.
                const int bilder[4][2] = {{x, y}, {g.W - x, y}, {g.W - x, g.H - y}, {x, g.H - y}};
                for (int bi = 0; bi < 4; ++bi) {
                    const int px = bilder[bi][0], py = bilder[bi][1];
                    if (px < 0 || py < 0 || px >= g.W || py >= g.H)
                        continue;
                    int familie = 1;
                    if (a.Phase)
                        familie = Vorzeichen(Gespiegelt(psi[k], a.Ebene, bi == 1 || bi == 2, bi >= 2, a.Basis,
                                                        p.L, p.M)) > 0
                                      ? 2
                                      : 0;
                    zeile[std::size_t(py)][px] = farbe[familie][b];
                }
            }
    }
    LinealeEbene(bild, p, g.H, a.Ebene);
    if (a.Phase)
        PhasenLegende(bild, a.Basis, WarmeFarben()[7], KalteFarben()[7], plat::clWhite);
}

void Zeichne3DEbene(plat::Bitmap& bild, const TBildParameter& eingabe, const TAnsicht& a, TRechenwerk* werk,
                    const TFlaechenblick& blick)
{
    const TBildParameter p = Gesichert(eingabe);
    const TFlaechenGeometrie g = FlaechenGeometrie(bild, p, blick);
    D3Leer(bild);
    // The normalised view is compared, so an azimuth of 360° also gets the default axes.
    if (Gesichert(blick).Vorgabe())
        D3AchsenEbene(bild, a.Ebene);
    else
        D3AchsenGedreht(bild, blick, WaagrechteAchse(a.Ebene), SenkrechteAchse(a.Ebene));
    if (a.Phase)
        PhasenLegende(bild, a.Basis, LiniePositiv, LinieNegativ, plat::clBlack);
    auto& c = bild.Canvas();
    c.pen = plat::Pen{};
    c.pen.color = plat::clBlack;
    const double D = D3Normierung(p);
    if (!(D > 0.0 && g.s > 0.0))
        return;
    // Screen pixels per unit of density: a density equal to D would rise by a third of the picture
    // height in the default view, 200 pixels for H = 600. Hoehe lowers this as the view moves
    // further above the plane.
    const double h = g.H / D / 3 * g.Blick.Hoehe;
    // Rows with a profile, front to back, and their baselines.
    const std::vector<TFlaechenZeile> zeilen = FlaechenZeilen(g);
    // Columns 5 to Wp − 5 inclusive: Wp = 400 gives 391 points. A plane too narrow for that gives
    // 0, and the loops below then do nothing.
    const int punkte = std::max(0, g.Wp - 9);
    std::vector<double> dichte(zeilen.size() * std::size_t(punkte));
    std::vector<std::int8_t> vz(dichte.size());
    Zeilenweise(werk, int(zeilen.size()), [&](int z) {
        const int j = zeilen[std::size_t(z)].j;
        // Wellenwert point by point, the radial factors of a row side by side.
        thread_local std::vector<TRaumpunkt> punkt;
        // Scratch vectors of each thread, reused from row to row. They outlive the picture, so
        // they are resized for each row in case an earlier picture had another width.
        thread_local std::vector<double> r, R;
        punkt.resize(std::size_t(punkte));
        r.resize(std::size_t(punkte));
        R.resize(std::size_t(punkte));
        for (int k = 0; k < punkte; ++k) {
            // The second offset, j − cy, grows towards the viewer, so the plane's positive
            // vertical axis points to the front here, whereas in the dot and colour pictures it
            // points up.
            double u = 0, v = 0;
            // The point of the plane turned back under this one, in length units.
            Ebenenversatz(g.Blick, (5 + k - g.cx) / g.s, (j - g.cy) / g.s, u, v);
            const TRaumpunkt& q = punkt[std::size_t(k)] = PunktDerEbene(a.Ebene, a.Abstand, u, v);
            r[std::size_t(k)] = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
        }
        Radialfaktoren(p.N, p.L, r.data(), R.data(), punkte);
        for (int k = 0; k < punkte; ++k) {
            const TKomplex w =
                WellenwertMitRadial(R[std::size_t(k)], p.L, p.M, a.Basis, punkt[std::size_t(k)]);
            dichte[std::size_t(z) * std::size_t(punkte) + std::size_t(k)] = Betragsquadrat(w);
            vz[std::size_t(z) * std::size_t(punkte) + std::size_t(k)] = std::int8_t(Vorzeichen(w));
        }
    });
    // The floating horizon per screen column.
    std::vector<int> horizont(std::size_t(g.Spalten), g.H);
    const std::vector<std::uint32_t*> zeile = Zeilen(bild);
    const std::uint32_t schwarz = plat::clBlack.Rgb32(), plus = LiniePositiv.Rgb32(),
                        minus = LinieNegativ.Rgb32();
    int penX = 0, penY = 0;
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        const TFlaechenZeile& r = zeilen[z];
        // Each profile starts afresh at its own left end, one pixel above its baseline. The rows
        // must be handled from front to back, because a row can be hidden only by those already
        // entered in the horizon.
        penX = r.versatz;
        penY = r.basis - 1;
        for (int k = 0; k < punkte; ++k) {
            const std::size_t i = z * std::size_t(punkte) + std::size_t(k);
            const double v = dichte[i];
            if (v == 0.0)
                continue;
            // With a baseline of 400 and v · h = 120.6 the point lies at 279.4, truncated to row
            // 279.
            const int y = SicherInt(std::trunc(r.basis - v * h));
            const int x = 5 + k + r.versatz;
            // Slanted rows can reach negative screen columns; subtracting xmin turns the column
            // into an index from 0.
            int& oben = horizont[std::size_t(x - g.xmin)];
            // Only a point strictly above the horizon is drawn, so equal height counts as hidden.
            // The pen moves on even when nothing is drawn; a line emerging from behind a ridge
            // therefore starts at the previous point of its own row. Points of zero density do not
            // move the pen, and the next visible segment bridges them.
            if (oben > y) {
                Linie(zeile.data(), g.W, g.H, penX, penY, x, y,
                      !a.Phase    ? schwarz
                      : vz[i] > 0 ? plus
                                  : minus);
                oben = y;
            }
            penX = x;
            penY = y;
        }
    }
    // The profiles went straight into the pixel rows, so the canvas pen is moved to their end
    // explicitly.
    c.MoveTo(penX, penY);
}

// Returns false if the angular part has no positive maximum, and then leaves just a message on an
// empty picture. A plane in which ψ vanishes still counts as success and gets a note beside the
// axes.
bool ZeichneKugelEbene(plat::Bitmap& bild, const TBildParameter& eingabe, const TAnsicht& a)
{
    const TBildParameter p = Gesichert(eingabe);
    const int W = bild.Width(), H = bild.Height();
    const int W2 = W / 2, H2 = H / 2;
    const int rhoMax = H > W ? (W / 2) - 2 : (H / 2) - 2;
    KugelLeer(bild);
    auto& c = bild.Canvas();
    c.font.pixelSize = 10;
    c.font.bold = true;
    c.pen = plat::Pen{};
    c.pen.color = Silber;
    c.font.face = "System";
    c.font.color = plat::clBlack;
    c.MoveTo(W2, H);
    c.LineTo(W2, 0);
    c.LineTo(W2 - 5, 5);
    c.MoveTo(W2, 0);
    c.LineTo(W2 + 5, 5);
    c.TextOut(W2 + 5, 0, SenkrechteAchse(a.Ebene));
    c.MoveTo(0, H2);
    c.LineTo(W, H2);
    c.LineTo(W - 5, H2 - 5);
    c.MoveTo(W, H2);
    c.LineTo(W - 5, H2 + 5);
    c.TextOut(W - 15, H2 + 5, WaagrechteAchse(a.Ebene));
    // In the planes through the z axis the angle ϑ from it, as in the specified diagram.
    if (a.Ebene != TEbene::XY) {
        const int W4 = W / 4, H4 = H / 4;
        c.font.face = "Symbol";
        c.font.color = Blau;
        c.TextOut(W2 + 8, H4, SymbolText("J"));
        c.font.face = "System";
        c.font.color = plat::clBlack;
        c.pen.color = Blau;
        // The ray's end lies on the ellipse filling the bitmap, at parameter 1 radian from the
        // horizontal: for W = H = 400 at (308, 32).
        const int strahlX = Gerundet(W * (1 + std::cos(1.0)) / 2);
        const int strahlY = Gerundet(H * (1 - std::sin(1.0)) / 2);
        c.MoveTo(W2, H2);
        c.LineTo(strahlX, strahlY);
        c.Arc(W4, H4, W2 + W4, H2 + H4, strahlX, strahlY, W2, 0);
    }

    const int L = p.L, M = p.M;
    // Quantum numbers out of range are kept away from Winkelfaktor. The maximum then stays 0 and
    // leads to the message below.
    const bool rechnen = L >= 0 && L <= kHoechstesL && std::abs(M) <= L;
    double maximum = 0.0;
    if (rechnen)
        for (int i = 0; i <= 360; ++i) {
            // The maximum runs over the polar angle alone, whatever plane is shown. Pictures of
            // the same L and M thus share one scale, and a plane with a smaller density gets a
            // smaller curve.
            const double P = Winkelfaktor(L, M, std::cos(i * std::numbers::pi / 180));
            maximum = std::max(maximum, P * P);
        }
    // The axes are already drawn, so the picture is cleared again before the message.
    if (!(maximum > 0.0)) {
        KugelLeer(bild);
        c.TextOut(0, 0, KugelKeineInterpretation);
        return false;
    }
    // Y in the direction at angle α from the vertical axis towards the horizontal one.
    auto Y = [&](double alpha) {
        // Distance 0 is passed instead of a.Abstand because the diagram shows directions from the
        // centre, not points of a shifted plane.
        const TRaumpunkt d = PunktDerEbene(a.Ebene, 0, std::sin(alpha), std::cos(alpha));
        const double rho = std::sqrt(d.x * d.x + d.y * d.y);
        const double P = Winkelfaktor(L, M, std::clamp(d.z, -1.0, 1.0));
        // On the z axis the azimuth is undefined and rho is 0; the direction (1, 0) stands in and
        // avoids the division by zero.
        const TKomplex f = Azimutfaktor(a.Basis, M, rho > 0 ? d.x / rho : 1.0, rho > 0 ? d.y / rho : 0.0);
        return TKomplex{P * f.Re, P * f.Im};
    };
    // Higher L means narrower lobes and so finer steps: L = 2 gives 1080 steps of a third of a
    // degree. The last step comes back to the full turn and closes the curve.
    const int schritte = 360 * (L + 1);
    bool sichtbar = false;
    for (int i = 0; i <= schritte; ++i) {
        const double alpha = i * std::numbers::pi / (180.0 * (L + 1));
        const TKomplex y = Y(alpha);
        const double v = Betragsquadrat(y);
        // In a nodal plane rounding may leave tiny values instead of exact zeros, so visibility is
        // judged relative to the maximum.
        sichtbar = sichtbar || v > 1e-12 * maximum;
        const int x = W2 + Gerundet(std::sin(alpha) * v * rhoMax / maximum);
        const int yy = H2 - Gerundet(std::cos(alpha) * v / maximum * rhoMax);
        if (i == 0) {
            c.MoveTo(x, yy);
            continue;
        }
        // A segment takes the colour of its end point, so a change of sign shows from the first
        // segment ending beyond it.
        c.pen.color = !a.Phase ? plat::clBlack : Vorzeichen(y) > 0 ? LiniePositiv : LinieNegativ;
        c.LineTo(x, yy);
    }
    if (!sichtbar) {
        c.font.color = plat::clBlack;
        c.TextOut(2, 2, "ψ = 0 in dieser Ebene");
    }
    if (a.Phase)
        PhasenLegende(bild, a.Basis, LiniePositiv, LinieNegativ, plat::clBlack);
    return true;
}

} // namespace orbitview
