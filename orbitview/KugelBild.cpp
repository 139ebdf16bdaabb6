/*
 * Draws the squared angular factor as a curve around the bitmap's centre, where the distance from
 * the centre gives the value at that angle. Letter, axes and arc come first, then a scan for the
 * largest value, which scales the curve. If the scan finds nothing above zero, all of it is wiped
 * for a message, so the curve is never divided by a zero maximum.
 */
#include "orbitview/KugelBild.h"

#include "orbitview/Formeln.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbitview {

namespace {
constexpr plat::Color Blau{0, 0, 255};
constexpr plat::Color Silber{192, 192, 192};

// Nearest whole number, halves to even, safe for any real.
int Gerundet(double v) { return std::abs(v) < 1.0e6 ? int(plat::Round(v)) : SicherInt(v); }
} // namespace

std::string KugelCaption(int L, int M)
{
    return "|Y(" + plat::IntText(L) + "," + plat::IntText(M) + ")|^2: |" +
           (M == 0 ? "Kugelflächenfunktion" : "zugeordnete Kugelflächenfunktion") + "|^2";
}

void KugelLeer(plat::Bitmap& bild) { FuelleBitmap(bild, plat::clWhite); }

bool ZeichneKugel(plat::Bitmap& bild, const TBildParameter& eingabe)
{
    const TBildParameter p = Gesichert(eingabe);
    const int W = bild.Width(), H = bild.Height();
    const int W2 = W / 2, H2 = H / 2, W4 = W / 4, H4 = H / 4;
    // Half the smaller side less 2 pixels: a 201 x 161 bitmap gives 78.
    const int rhoMax = H > W ? (W / 2) - 2 : (H / 2) - 2;
    KugelLeer(bild);
    auto& c = bild.Canvas();
    c.font.pixelSize = 10;
    c.font.bold = true;

    // The angle's letter ϑ.
    c.font.face = "Symbol";
    c.font.color = Blau;
    c.TextOut(W2 + 8, H4, SymbolText("J"));

    // Axes.
    c.pen = plat::Pen{};
    c.pen.color = Silber;
    c.font.face = "System";
    c.font.color = plat::clBlack;
    c.MoveTo(W2, H);
    c.LineTo(W2, 0);
    c.LineTo(W2 - 5, 5);
    c.MoveTo(W2, 0);
    c.LineTo(W2 + 5, 5);
    c.TextOut(W2 + 5, 0, "z");
    c.MoveTo(0, H2);
    c.LineTo(W, H2);
    c.LineTo(W - 5, H2 - 5);
    c.MoveTo(W, H2);
    c.LineTo(W - 5, H2 + 5);
    c.TextOut(W - 15, H2 + 5, "xy");

    // A ray 1 radian above the xy axis and the arc from it to the z axis.
    c.pen.color = Blau;
    // In a 200 x 200 bitmap the ray ends at (154, 16); the arc's box has half the bitmap's width
    // and height.
    const int strahlX = Gerundet(W * (1 + std::cos(1.0)) / 2);
    const int strahlY = Gerundet(H * (1 - std::sin(1.0)) / 2);
    c.MoveTo(W2, H2);
    c.LineTo(strahlX, strahlY);
    c.Arc(W4, H4, W2 + W4, H2 + H4, strahlX, strahlY, W2, 0);

    c.pen.color = plat::clBlack;
    const int L = p.L, M = p.M;
    // Degrees beyond every valid state would mean millions of curve steps.
    const bool rechnen = L >= 0 && L <= 19;
    // Stays 0 when the degree is outside 0 to 19, which leads to the message below as well.
    double maximum = 0.0;
    if (rechnen)
        for (int i = 0; i <= 360; ++i) {
            const double theta = i * std::numbers::pi / 180;
            const double P = Winkelfaktor(L, M, std::cos(theta));
            maximum = std::max(maximum, P * P);
        }
    if (!(maximum > 0.0)) {
        KugelLeer(bild);
        c.TextOut(0, 0, KugelKeineInterpretation);
        return false;
    }
    // Steps get finer as L grows, because higher degrees have narrower lobes: L = 2 takes 1080
    // steps of a third of a degree.
    const int schritte = 360 * (L + 1);
    for (int i = 0; i <= schritte; ++i) {
        const double theta = i * std::numbers::pi / (180.0 * (L + 1));
        const double P = Winkelfaktor(L, M, std::cos(theta));
        const double v = P * P;
        // theta counts from the z axis, and y is subtracted because bitmap rows grow downwards. At
        // 90 degrees, half the maximum with rhoMax 78 lands 39 pixels right of the centre.
        const int x = W2 + Gerundet(std::sin(theta) * v * rhoMax / maximum);
        const int y = H2 - Gerundet(std::cos(theta) * v / maximum * rhoMax);
        if (i == 0)
            c.MoveTo(x, y);
        else
            c.LineTo(x, y);
    }
    return true;
}

} // namespace orbitview
