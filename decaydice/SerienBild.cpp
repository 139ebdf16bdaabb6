/*
 * Turns a computed series into two pictures. The first borrows the evaluation's diagram drawer for
 * axes and scaling and lays bands, sample histories, mean and law over it, back to front. The
 * second takes two steps: HistogrammAus sorts the half-lives into classes, then ZeichneHistogramm
 * paints the finished counts without seeing the values again. Both take their round widths from
 * RundeSchrittweite. No state is kept here between calls, but ZeichneSerie leaves the drawer's
 * additions changed.
 */
#include "decaydice/SerienBild.h"

#include "decaydice/Theorie.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

void ZeichneSerie(TDiagrammZeichner& d, const TSerienErgebnis& serie, const std::vector<std::string>& texte)
{
    const int n0 = serie.Einstellung.N0;
    // Starts from the drawer's present additions, so a choice of the caller such as the
    // logarithmic axis survives; just three overlays and the texts are switched off.
    TDiagrammZusaetze z = d.Zusaetze();
    z.Erwartung = false;
    z.Band = false;
    z.Anpassung = false;
    z.Texte.clear();
    d.SetzeZusaetze(z);
    d.Zeichne({n0});

    const std::size_t L = serie.Mittel.size();
    std::vector<double> u1(L), o1(L), u2(L), o2(L);
    // Streuung is read with Mittel's index, so it must be at least as long. Lower edges stop at 0:
    // mean 1.2 with spread 0.9 gives a 2σ band from 0 to 3.0, not from -0.6.
    for (std::size_t k = 0; k < L; ++k) {
        const double m = serie.Mittel[k], s = serie.Streuung[k];
        u1[k] = std::max(0.0, m - s);
        o1[k] = m + s;
        u2[k] = std::max(0.0, m - 2 * s);
        o2[k] = m + 2 * s;
    }
    // The wide band goes first; drawn later it would cover the narrow one.
    d.BandEinzeichnen(u2, o2, kFarbeBand2);
    d.BandEinzeichnen(u1, o1, kFarbeBand1);
    for (const std::vector<int>& kurve : serie.Kurven)
        d.KurveEinzeichnen(std::vector<double>(kurve.begin(), kurve.end()), kFarbeEinzelkurve, 1);
    d.KurveEinzeichnen(serie.Mittel, kFarbeMittel, 2);
    const double p = serie.Einstellung.p;
    d.FunktionEinzeichnen([&](double k) { return ErwarteteAnzahl(n0, p, k); }, kFarbeErwartung, 2);
    d.TexteEinzeichnen(texte);
}

int THistogramm::Groesste() const
{
    return Anzahl.empty() ? 0 : *std::max_element(Anzahl.begin(), Anzahl.end());
}

namespace {

// A round step near `ungefaehr`: 1, 2 or 5 times a power of ten.
double RundeSchrittweite(double ungefaehr)
{
    // Written as a negation so that NaN is caught too, not just zero and negative widths.
    if (!(ungefaehr > 0))
        return 1;
    const double zehner = std::pow(10.0, std::floor(std::log10(ungefaehr)));
    // Takes the smallest candidate not below the request: 0.0167 gives zehner 0.01 and the step
    // 0.02, while 0.07 needs the factor 10 and gives 0.1.
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (m * zehner >= ungefaehr)
            return m * zehner;
    return 10 * zehner;
}

} // namespace

THistogramm HistogrammAus(const std::vector<double>& werte, int Klassen, double mindestBreite)
{
    THistogramm h;
    Klassen = std::max(1, Klassen);
    h.Anzahl.assign(static_cast<std::size_t>(Klassen), 0);
    double summe = 0, quadrate = 0;
    int n = 0;
    for (double v : werte) {
        if (v < 0)
            continue;
        summe += v;
        quadrate += v * v;
        ++n;
    }
    // Without a measured value the range stays 0 to 1 with all counts zero, and the division by n
    // below is avoided.
    if (n == 0)
        return h;
    const double mittel = summe / n;
    // Rounding can push the difference slightly below 0 when the values are nearly equal; the root
    // would then be NaN.
    const double sd = std::sqrt(std::max(0.0, quadrate / n - mittel * mittel));
    const double breite = std::max(8 * sd, mindestBreite);
    const double schritt = RundeSchrittweite(breite / Klassen);
    // Example with 24 classes, mean 3.81 and breite 0.4: the step is 0.02, Von = floor(3.61 /
    // 0.02) * 0.02 = 3.60 and Bis = 3.60 + 0.48 = 4.08.
    h.Von = std::floor((mittel - breite / 2) / schritt) * schritt;
    h.Bis = h.Von + schritt * Klassen;
    // Moves the whole range instead of cutting it, so the class width stays round: -1 to 5 becomes
    // 0 to 6.
    if (h.Von < 0) {
        h.Bis -= h.Von;
        h.Von = 0;
    }
    const double w = (h.Bis - h.Von) / Klassen;
    // The class index is capped because the division by w may round up to Klassen for a value just
    // below Bis.
    for (double v : werte) {
        if (v < 0)
            continue;
        if (v < h.Von)
            ++h.Unterhalb;
        else if (v >= h.Bis)
            ++h.Oberhalb;
        else
            ++h.Anzahl[std::min(static_cast<std::size_t>(Klassen) - 1,
                                static_cast<std::size_t>((v - h.Von) / w))];
    }
    return h;
}

void ZeichneHistogramm(plat::Bitmap& bild, const THistogramm& h, double erwartet, double mittel,
                       double faktor, const std::string& einheit, const std::vector<std::string>& texte)
{
    auto& c = bild.Canvas();
    const int w = bild.Width(), hh = bild.Height();
    c.pen = plat::Pen{plat::clBlack, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    c.brush = plat::Brush{plat::clWhite, plat::BrushStyle::Solid};
    c.Rectangle(0, 0, w, hh);
    c.font = plat::Font{"Tahoma", plat::PointsToPixels(8), false, false, plat::clBlack};
    const int zeile = c.TextHeight("Ag") + 1;
    const int oben = 8 + zeile * static_cast<int>(texte.size()) + 6;
    const int links = 40, rechts = w - 14, unten = hh - 2 * zeile - 8;
    c.brush.style = plat::BrushStyle::Clear;
    int y = 6;
    for (const std::string& t : texte) {
        c.TextOut(8, y, t);
        y += zeile;
    }
    const int klassen = static_cast<int>(h.Anzahl.size());
    if (klassen == 0 || rechts <= links || unten <= oben)
        return;
    // At least 1, so that an empty histogram still gets a usable count axis.
    const int groesste = std::max(1, h.Groesste());
    const long long yMax = AchseAufrunden(groesste);
    const long long yTeil = Teilung(yMax);
    auto Y = [&](double v) { return unten - static_cast<int>(std::floor(v * (unten - oben) / yMax)); };
    auto X = [&](double v) {
        return links + static_cast<int>(std::lround((v - h.Von) / (h.Bis - h.Von) * (rechts - links)));
    };

    // Bars.
    c.pen.color = kFarbeSaeule;
    c.brush = plat::Brush{kFarbeSaeule, plat::BrushStyle::Solid};
    const double breite = (h.Bis - h.Von) / klassen;
    for (int i = 0; i < klassen; ++i) {
        if (h.Anzahl[static_cast<std::size_t>(i)] == 0)
            continue;
        // Neighbouring bars compute their common edge from the same expression, and the extra
        // pixel keeps rounding from opening a gap.
        c.Rectangle(X(h.Von + i * breite), Y(h.Anzahl[static_cast<std::size_t>(i)]),
                    X(h.Von + (i + 1) * breite) + 1, unten + 1);
    }
    // Axes with ticks and labels.
    c.pen = plat::Pen{plat::clBlack, 1, plat::PenStyle::Solid, plat::PenMode::Copy};
    c.brush.style = plat::BrushStyle::Clear;
    c.MoveTo(links, unten + 1);
    c.LineTo(rechts + 1, unten + 1);
    c.MoveTo(links - 1, unten + 1);
    c.LineTo(links - 1, oben - 1);
    for (long long j = 0; j <= yMax; j += yTeil) {
        const int yy = Y(static_cast<double>(j));
        c.MoveTo(links - 5, yy);
        c.LineTo(links, yy);
        const std::string t = plat::IntText(j);
        c.TextOut(links - 8 - c.TextWidth(t), yy - zeile / 2, t);
    }
    const double spanne = (h.Bis - h.Von) * faktor;
    // The step is rounded in the displayed unit and converted back, so the labels are round: 3.6
    // to 4.08 with faktor 10 spans 4.8, which gives steps of 1 and labels 36 to 40.
    const double schritt = RundeSchrittweite(spanne / 5) / faktor;
    const double erster = std::ceil(h.Von / schritt - 1e-9) * schritt;
    for (double v = erster; v <= h.Bis + 1e-9 * schritt; v += schritt) {
        const int xx = X(v);
        c.MoveTo(xx, unten + 1);
        c.LineTo(xx, unten + 6);
        const std::string t = ZahlTextFest(v * faktor, std::max(0, DezimalenFuer(schritt * faktor, 1)));
        c.TextOut(xx - c.TextWidth(t) / 2, unten + 7, t);
    }
    const std::string titel = "gemessene Halbwertszeit in " + einheit;
    c.TextOut(rechts - c.TextWidth(titel), unten + 7 + zeile, titel);
    // The law's half-life solid, the measured mean dashed.
    if (erwartet >= h.Von && erwartet <= h.Bis) {
        c.pen = plat::Pen{kFarbeErwartung, 2, plat::PenStyle::Solid, plat::PenMode::Copy};
        c.MoveTo(X(erwartet), unten);
        c.LineTo(X(erwartet), oben);
    }
    if (mittel >= h.Von && mittel <= h.Bis) {
        c.pen = plat::Pen{kFarbeMittel, 2, plat::PenStyle::Dash, plat::PenMode::Copy};
        c.MoveTo(X(mittel), unten);
        c.LineTo(X(mittel), oben);
    }
}
