/*
 * Turns counts per whole degree into a diagram in a bitmap that the object owns. Zeichne paints
 * the background and the angle axis, asks Skala for the ticks and values of the chosen mode and
 * paints those. The methods behind Skala only compute pixel rows and draw nothing. Zeile repeats
 * their arithmetic without the cut to whole pixels, so a change to a scale must be made there as
 * well. The counts are copied at construction, so a new beam needs a new object.
 */
#include "foilscatter/Winkelverteilung.h"

#include <cmath>
#include <string>

#include "foilscatter/Alphateilchen.h"
#include "platform/Numbers.h"

namespace {

constexpr plat::Color Grau{128, 128, 128};
// Y0 and BildHoehe in the header contain the same 27 as a literal, so both places must change
// together.
constexpr int Oben = 27; // top of the plotting area

// Every scale factor and every product cut to a pixel is a 32-bit float.
float F(long double x) { return static_cast<float>(x); }

// Decimal digits of M > 0 minus one: Trunc(log10 M), exactly.
int Dekaden(int M)
{
    // Whole division avoids the rounding of a floating logarithm at powers of ten: 999 goes to 99
    // and 9 and gives 2, 1000 gives 3.
    int e = 0;
    while (M >= 10) {
        M /= 10;
        ++e;
    }
    return e;
}

int Zehnhoch(int e)
{
    // e = 0 gives 1; e may be at most 9, as the next power no longer fits a 32-bit int.
    int p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

} // namespace

TWinkelhaeufigkeiten TWinkelhaeufigkeiten::Von(const TAlphateilchenSchar& Schar)
{
    TWinkelhaeufigkeiten h;
    h.Anzahl = Schar.Anzahl();
    for (int i = 0; i <= 180; ++i)
        h.Haeufigkeit[static_cast<std::size_t>(i)] = Schar.Haeufigkeit(i);
    return h;
}

int TWinkelhaeufigkeiten::MaxHaeufigkeit() const
{
    int m = 0;
    for (int c : Haeufigkeit)
        if (c > m)
            m = c;
    return m;
}

float TWinkelhaeufigkeiten::RelativeHaeufigkeit(int i) const
{
    if (Anzahl <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<Extended>(Haeufigkeit[static_cast<std::size_t>(i)]) / Anzahl);
}

// Divides and rounds exactly as RelativeHaeufigkeit does, so the result equals the largest share
// that method returns.
float TWinkelhaeufigkeiten::MaxRelativeHaeufigkeit() const
{
    if (Anzahl <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<Extended>(MaxHaeufigkeit()) / Anzahl);
}

TWinkelverteilung::TWinkelverteilung(const TAlphateilchenSchar& Schar, int PixelProGrad, int Diagrammhoehe)
    : TWinkelverteilung(TWinkelhaeufigkeiten::Von(Schar), PixelProGrad, Diagrammhoehe)
{
}

// BildBreite and BildHoehe read the members PixelProGrad and Diagrammhoehe, which are declared
// before bild_ and so are already set when it is built. 2 and 250 give 490 by 302 pixels.
TWinkelverteilung::TWinkelverteilung(const TWinkelhaeufigkeiten& Haeufigkeiten, int PixelProGrad,
                                     int Diagrammhoehe)
    : PixelProGrad(PixelProGrad), Diagrammhoehe(Diagrammhoehe), h_(Haeufigkeiten),
      bild_(BildBreite(), BildHoehe())
{
    // The labels' font: the bitmap's default, 8 points.
    bild_.Canvas().font = plat::Font{"MS Sans Serif", plat::PointsToPixels(8), false, false, plat::clBlack};
}

void TWinkelverteilung::Zeichne(const TDiagrammart& Art)
{
    // Later strokes cover earlier ones: the background comes first, then grid lines and ticks,
    // then the axes, and the columns or dots last.
    plat::Canvas& c = bild_.Canvas();
    const plat::Pen Strichstift{plat::clBlack, 2, plat::PenStyle::Solid, plat::PenMode::Copy};
    const plat::Pen Gitterstift{Grau, 1, plat::PenStyle::Dot, plat::PenMode::Copy};
    c.pen = plat::Pen{};
    c.brush = plat::Brush{plat::clWhite, plat::BrushStyle::Solid};
    c.Rectangle(0, 0, BildBreite() - 1, BildHoehe());

    c.font.color = plat::clBlack;
    for (int i = 0; i <= 6; ++i) {
        const int winkel = 30 * i;
        const int x = winkel * PixelProGrad + 50;
        const std::string text = plat::IntText(winkel) + "°";
        if (Art.Gitter) {
            c.pen = Gitterstift;
            c.MoveTo(x, Oben);
            c.LineTo(x, Y0() - 1);
        }
        c.pen = Strichstift;
        c.MoveTo(x, Y0() - 3);
        c.LineTo(x, Y0() + 3);
        c.TextOut(x - c.TextWidth(text) / 2, Y0() + 8, text);
    }

    const TSkala s = Skala(Art.Absolut, Art.Logarithmisch);
    for (const TStrich& strich : s.Striche) {
        if (Art.Gitter) {
            c.pen = Gitterstift;
            c.MoveTo(51, strich.y);
            c.LineTo(XE(), strich.y);
        }
        c.pen = Strichstift;
        c.MoveTo(47, strich.y);
        c.LineTo(53, strich.y);
        c.TextOut(s.Textmitte - c.TextWidth(strich.Text) / 2, strich.y - 6, strich.Text);
    }

    c.pen = Strichstift;
    c.MoveTo(50, Oben);
    c.LineTo(50, Y0());
    c.MoveTo(50, Y0());
    c.LineTo(XE(), Y0());
    c.font.color = plat::clBlack;
    c.TextOut(10, 5, Art.Absolut ? "Absolute Häufigkeit" : "Relative Häufigkeit");
    c.TextOut(XE() + 10, Y0() - 7, "Ablenkwinkel");

    c.pen = plat::Pen{Art.Farbe, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    c.brush = plat::Brush{Art.Farbe, plat::BrushStyle::Solid};
    // A column reaches from its own degree to the start of the next, so the one for 180 degrees
    // extends past the end of the axis.
    for (const TWert& w : s.Werte) {
        const int x = w.Winkel * PixelProGrad + 50;
        if (Art.Saeulen)
            c.Rectangle(x, w.Oben, (w.Winkel + 1) * PixelProGrad + 50, Y0());
        else
            c.Ellipse(x - 2, w.Oben - 2, x + 2, w.Oben + 2);
    }
}

TWinkelverteilung::TSkala TWinkelverteilung::Skala(bool Absolut, bool Logarithmisch) const
{
    if (Absolut && Logarithmisch)
        return AbsolutLogarithmisch();
    if (Logarithmisch)
        return RelativLogarithmisch();
    if (!Absolut)
        return RelativLinear();
    return AbsolutLinear();
}

TWinkelverteilung::TSkala TWinkelverteilung::AbsolutLogarithmisch() const
{
    TSkala s;
    s.Textmitte = 25;
    const int m = DekadenAbsolut();
    // Pixels per decade. For 1000 particles and a height of 250, m is 3 and k about 83.33; a count
    // of 50 then lies trunc(1.699 * 83.33) = 141 pixels above the x axis.
    const float k = F(static_cast<Extended>(Diagrammhoehe) / m);
    std::string text = "1";
    for (int i = 0; i <= m; ++i) {
        s.Striche.push_back({Y0() - static_cast<int>(plat::Trunc(F(static_cast<Extended>(i) * k))), text});
        text += "0";
    }
    for (int i = 0; i <= 180; ++i) {
        const int n = h_.Haeufigkeit[static_cast<std::size_t>(i)];
        // Zero has no logarithm, so such an angle gets no entry. A count of 1 gets one, exactly at
        // Y0.
        if (n <= 0)
            continue;
        s.Werte.push_back(
            {i, Y0() - static_cast<int>(plat::Trunc(F(std::log10(static_cast<Extended>(n)) * k)))});
    }
    return s;
}

TWinkelverteilung::TSkala TWinkelverteilung::RelativLogarithmisch() const
{
    TSkala s;
    s.Textmitte = 25;
    const int m = DekadenRelativ();
    const float k = F(static_cast<Extended>(Diagrammhoehe) / m);
    // The share 1 is at the top and each further tick is a tenth of the one above, so rows count
    // down from Oben. With k = 83.33, tick 2 lies at round(166.67) + 27 = 194.
    for (int i = 0; i <= m; ++i)
        s.Striche.push_back({static_cast<int>(plat::Round(F(static_cast<Extended>(i) * k))) + Oben,
                             i == 0 ? std::string("1") : "10 ^ -" + plat::IntText(i)});
    for (int i = 0; i <= 180; ++i) {
        const float f = h_.RelativeHaeufigkeit(i);
        if (f <= 0.0f)
            continue;
        s.Werte.push_back(
            {i, Oben + static_cast<int>(plat::Trunc(F(-std::log10(static_cast<Extended>(f)) * k)))});
    }
    return s;
}

TWinkelverteilung::TSkala TWinkelverteilung::RelativLinear() const
{
    TSkala s;
    s.Textmitte = 27;
    Extended T;
    float schritt;
    int Nachkommastellen = 0;
    int Breite = 0;
    TeilungRelativLinear(T, schritt, Nachkommastellen, Breite);
    const float k = F(static_cast<Extended>(Diagrammhoehe) / T); // pixels per percent
    // The steps from 0.25 to 10 are exact in binary and T is a multiple of the step, so v meets T
    // without rounding error and the top tick is drawn.
    for (float v = 0.0f; static_cast<Extended>(v) <= T; v += schritt)
        s.Striche.push_back({Y0() - static_cast<int>(plat::Trunc(F(static_cast<Extended>(v) * k))),
                             (Nachkommastellen > 0 ? plat::FormatFixed(v, Nachkommastellen, Breite)
                                                   : plat::IntText(plat::Round(v))) +
                                 "%"});
    for (int i = 0; i <= 180; ++i) {
        const Extended f = h_.RelativeHaeufigkeit(i);
        // k is per percent, hence the factor 100. The extra pixel gives even an angle without
        // particles a height of 1. For a share of 0.05 on a scale to 10 % at height 250, k is 25
        // and the row 277 - 125 - 1 = 151.
        s.Werte.push_back({i, Y0() - static_cast<int>(plat::Trunc(F(f * k * 100.0L))) - 1});
    }
    return s;
}

TWinkelverteilung::TSkala TWinkelverteilung::AbsolutLinear() const
{
    TSkala s;
    s.Textmitte = 27;
    int T, t;
    float k;
    TeilungAbsolutLinear(T, t, k);
    for (int v = 0; v <= T; v += t)
        s.Striche.push_back(
            {Y0() - static_cast<int>(plat::Trunc(F(static_cast<Extended>(v / t) * k))), plat::IntText(v)});
    for (int i = 0; i <= 180; ++i) {
        const Extended n = h_.Haeufigkeit[static_cast<std::size_t>(i)];
        // A largest count of 37 gives T = 40, and at height 250 its column is trunc(231.25) + 1 =
        // 232 pixels high.
        const int hoehe = static_cast<int>(plat::Trunc(F(n * static_cast<Extended>(Diagrammhoehe) / T))) + 1;
        s.Werte.push_back({i, Y0() - hoehe});
    }
    return s;
}

void TWinkelverteilung::TeilungRelativLinear(Extended& T, float& schritt, int& Nachkommastellen,
                                             int& Breite) const
{
    // The share in percent as a float like the share itself, so that a beam with
    // exactly 7 % at one angle gets a scale to 7 %, not to 8 %.
    const Extended p = F(static_cast<Extended>(h_.MaxRelativeHaeufigkeit()) * 100.0L);
    Nachkommastellen = 0;
    Breite = 0;
    if (p <= 2.0L) {
        T = 2.0L;
        schritt = 0.25f;
        Nachkommastellen = 2;
        Breite = 3;
    } else if (p <= 5.0L) {
        T = static_cast<Extended>(plat::Ceil(p));
        schritt = 0.5f;
        Nachkommastellen = 1;
        Breite = 2;
    } else if (p <= 10.0L) {
        T = static_cast<Extended>(plat::Ceil(p));
        schritt = 1.0f;
    } else if (p <= 20.0L) {
        // Rounded up to a multiple of the step: 13 % gives 2 * ceil(6.5) = 14. The two coarser
        // scales do the same in fives and tens.
        T = 2.0L * static_cast<Extended>(plat::Ceil(p / 2.0L));
        schritt = 2.0f;
    } else if (p <= 50.0L) {
        T = 5.0L * static_cast<Extended>(plat::Ceil(p / 5.0L));
        schritt = 5.0f;
    } else {
        T = 10.0L * static_cast<Extended>(plat::Ceil(p / 10.0L));
        schritt = 10.0f;
    }
}

void TWinkelverteilung::TeilungAbsolutLinear(int& T, int& t, float& k) const
{
    // An empty beam draws the scale of a beam whose largest count is 1.
    const int M = h_.MaxHaeufigkeit() > 0 ? h_.MaxHaeufigkeit() : 1;
    int e = Dekaden(M);
    // q is the leading digit of M, and T becomes the next larger multiple of that power of ten. 37
    // has e = 1 and q = 3, giving T = 40 in four steps of 10; 950 has q = 9 and goes to 1000 in
    // ten steps of 100.
    int q = M / Zehnhoch(e);
    if (q == 9) {
        q = 1;
        ++e;
        T = Zehnhoch(e);
        if (T <= 10) {
            t = 1;
            k = F(static_cast<Extended>(Diagrammhoehe) / T);
        } else {
            t = T / 10;
            k = F(static_cast<Extended>(Diagrammhoehe) / 10);
        }
    } else {
        ++q;
        T = Zehnhoch(e) * q;
        t = T / q;
        k = F(static_cast<Extended>(Diagrammhoehe) / q);
    }
}

int TWinkelverteilung::DekadenAbsolut() const
{
    // m = Ceil(log10 N), the decades up to N, counted exactly (log10 of 1000 in
    // extended precision lies a little above 3). A beam of one particle would have no
    // decade at all; the scale keeps at least one.
    int m = 0;
    // p is a long long because beyond a billion particles it reaches ten billion, past a 32-bit
    // int. 1000 particles give 3, 1001 give 4.
    for (long long p = 1; p < h_.Anzahl; p *= 10)
        ++m;
    return m < 1 ? 1 : m;
}

int TWinkelverteilung::DekadenRelativ() const
{
    const float L = h_.Anzahl > 0 ? F(std::log10(static_cast<Extended>(h_.Anzahl))) : 0.0f;
    int m = static_cast<int>(plat::Trunc(L));
    // The tolerance absorbs a small excess over a power of ten: 1002 particles (3.00087) keep 3
    // decades, 1003 (3.0013) get 4. A logarithm rounded to slightly below 3 is cut to 2 and raised
    // to 3 here.
    if (static_cast<Extended>(L) - m >= 0.001L)
        ++m;
    return m < 1 ? 1 : m; // a beam of one particle still gets one decade
}

double TWinkelverteilung::Zeile(double Anzahl, bool Absolut, bool Logarithmisch) const
{
    // An empty beam counts as one particle, which keeps the divisions by N defined.
    const double N = h_.Anzahl > 0 ? h_.Anzahl : 1;
    if (Absolut && Logarithmisch)
        return Y0() - std::log10(Anzahl) * F(static_cast<Extended>(Diagrammhoehe) / DekadenAbsolut());
    if (Logarithmisch)
        return Oben - std::log10(Anzahl / N) * F(static_cast<Extended>(Diagrammhoehe) / DekadenRelativ());
    if (!Absolut) {
        Extended T;
        float schritt;
        int d, b;
        TeilungRelativLinear(T, schritt, d, b);
        // The final 1 is the extra pixel of RelativLinear; d and b only satisfy the call.
        return Y0() - Anzahl / N * 100.0 * F(static_cast<Extended>(Diagrammhoehe) / T) - 1.0;
    }
    int T, t;
    float k;
    TeilungAbsolutLinear(T, t, k);
    return Y0() - Anzahl * Diagrammhoehe / T - 1.0;
}
