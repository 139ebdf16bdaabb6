/*
 * Draws a history of dice counts into a bitmap owned by the class. Both drawing calls clear the
 * picture, choose an x range in throws and hand over to ZeichneMitBereich, which fixes axis ends
 * and ticks, then measures the labels, then derives the plot rectangle, and only then paints. The
 * painting steps share the scale fields left by that preparation, mostly through X, Y and YReell.
 * Functions that add curves, bands or texts to a finished picture read the same fields, so they
 * need a drawing first. Option and colour setters only store values for the next drawing.
 */
#include "decaydice/Diagramm.h"

#include "decaydice/Theorie.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kAnzahlWuerfel = "Anzahl Würfel";
const char* const kAnzahlSchritte = "Anzahl Schritte";
const char* const kZerfallen = "\"zerfallen\"";
const char* const kNichtZerfallen = "nicht \"zerfallen\"";

// The diagram texts use the canvas's plain sans-serif face.
const char* const kSchrift = "Tahoma";

// A whole number split for rounding by its two leading digits: 3472 gives b = 3, c = 4, d = 72, p
// = 1000 and q = 100.
struct Ziffern {
    long long b; // leading digit
    long long c; // second digit
    long long d; // the rest below the two leading digits
    long long p; // 10^e
    long long q; // 10^(e-1)
};

// Only for a > 10, so that there are at least two digits.
Ziffern Zerlegen(long long a)
{
    long long p = 1;
    // Dividing a instead of multiplying p in the test keeps p at or below a, so p cannot overflow
    // even for a near the 64-bit limit.
    while (a / p >= 10)
        p *= 10;
    const long long q = p / 10;
    const long long b = a / p;
    const long long c = (a - b * p) / q;
    return {b, c, a - b * p - c * q, p, q};
}

long long Zehnerpotenz(int e)
{
    long long p = 1;
    for (int i = 0; i < e; ++i)
        p *= 10;
    return p;
}

// Rounds a positive scaled amount up to a whole number; a fraction below 0.0001 is
// taken for an error of the floating-point product and cut off.
long long AufrundenMitToleranz(Extended v)
{
    // For example 7.00003 stays 7, while 7.2 becomes 8. Without the tolerance, a tiny product
    // error could push a round axis end up to the next step.
    const Extended ganz = std::floor(v);
    if (v - ganz < 0.0001L)
        return static_cast<long long>(ganz);
    return static_cast<long long>(ganz) + 1;
}

} // namespace

bool ZeitProSchrittZulaessig(const TZeitraum& t)
{
    // The order matters: the unit is checked before WertIn(6) converts the amount to years. A NaN
    // already fails the first comparison, and infinity fails the second.
    return t.Wert > 0 && std::isfinite(t.Wert) && t.Einheit <= 6 &&
           t.WertIn(6) <= kLaengsteZeitProSchrittJahre;
}

long long AchseAufrunden(long long a)
{
    if (a <= 10)
        return a;
    // Two digits decide the result, and d only tells whether something is left below them.
    // Examples: 113 gives 120, 125 gives 140, 37 gives 40, 251 gives 300 and 41 gives 50.
    const Ziffern z = Zerlegen(a);
    if (z.c == 0 && z.d == 0)
        return a;
    if (z.b == 1) {
        // Ends with leading digit 1 go up in steps of two in the second digit. A carry needs no
        // special case: for 195, c + 1 is 10, and 100 + 10 * 10 gives 200.
        if (z.c % 2 == 1)
            return z.b * z.p + (z.c + 1) * z.q;
        if (z.d == 0)
            return a;
        return z.b * z.p + (z.c + 2) * z.q;
    }
    if (z.b == 2 || z.b == 3) {
        if (z.c < 5 || (z.c == 5 && z.d == 0))
            return z.b * z.p + 5 * z.q;
        return (z.b + 1) * z.p;
    }
    return (z.b + 1) * z.p;
}

long long Teilung(long long a)
{
    // Expects an end from AchseAufrunden, which the spacing then divides without remainder: 120
    // gets 20 (6 intervals), 250 gets 50 (5), 40 gets 5 (8) and 100 gets 10 (10).
    if (a <= 10)
        return 1;
    const Ziffern z = Zerlegen(a);
    if (z.b == 1)
        return z.c == 0 ? z.q : 2 * z.q;
    if (z.b <= 4)
        return 5 * z.q;
    return z.p;
}

// ---- configuration -----------------------------------------------------------

TDiagrammZeichner::TDiagrammZeichner() = default;

void TDiagrammZeichner::SetzeFarben(const TDiagrammFarben& f)
{
    farbeRahmen_ = f.Rahmen;
    farbeHintergrund_ = f.Hintergrund;
    farbeAchsen_ = f.Achsen;
    farbeText_ = f.Text;
    farbeGitterHaupt_ = f.GitterHaupt;
    farbeGitterNeben_ = f.GitterNeben;
    farbeKurve_ = f.Kurve;
    farbeZerfallen_ = f.Zerfallen;
    farbeUnzerfallen_ = f.Unzerfallen;
    farbeEndmarke_ = f.Endmarke;
    farbeHalbwert_ = f.Halbwert;
}

void TDiagrammZeichner::SetzeGroesse(int Breite, int Hoehe, int RandX, int RandY)
{
    bild_.SetSize(Breite, Hoehe);
    randX_ = RandX;
    randY_ = RandY;
}

// Replaces all six options at once, so a value set earlier through a single setter is lost.
void TDiagrammZeichner::SetzeOptionen(const TDiagrammOptionen& o)
{
    SetzeFlaechen(o.Flaechen);
    SetzeZeitachse(o.Zeitachse);
    SetzeGitterAus(o.OhneGitter);
    ohneEndmarke_ = o.OhneEndmarke ? 1 : 0;
    SetzeHalbwertModus(o.Halbwert);
    gross_ = o.Gross ? 1 : 0;
}

void TDiagrammZeichner::SetzeFlaechen(bool Flaechen) { flaechen_ = Flaechen ? 1 : 0; }
void TDiagrammZeichner::SetzeZeitachse(bool Zeitachse) { zeitachse_ = Zeitachse ? 1 : 0; }
void TDiagrammZeichner::SetzeGitterAus(bool OhneGitter) { ohneGitter_ = OhneGitter ? 1 : 0; }

void TDiagrammZeichner::SetzeHalbwertModus(THalbwertlinien Halbwertmodus)
{
    // Stored as a number because the drawing code compares by rank: from 1 on the horizontal line
    // is drawn, and 2 adds the vertical one.
    halbwertmodus_ = static_cast<std::uint8_t>(Halbwertmodus);
}

void TDiagrammZeichner::SetzeZeitProSchritt(const TZeitraum& Zeit)
{
    zeitProSchritt_.Setze(Zeit.Einheit, Zeit.Wert);
}

void TDiagrammZeichner::SetzeWahrscheinlichkeit(double p) { wahrscheinlichkeit_ = p; }
void TDiagrammZeichner::SetzeRestanzahlEnde(double Restanzahl) { restanzahl_ = Restanzahl; }

void TDiagrammZeichner::Ausgeben(plat::Canvas& ziel, int x, int y) const { ziel.Draw(x, y, bild_); }

// ---- scale -------------------------------------------------------------------

bool TDiagrammZeichner::MitZeitachse() const
{
    // Without a time per throw there is nothing to scale a time axis by; the throw
    // axis stands in for it.
    return zeitachse_ != 0 && a_ > 0;
}

int TDiagrammZeichner::XStricheAktuell() const
{
    // At least 1, because Gitter and Achsen divide by this count.
    return std::max(1, MitZeitachse() ? zeitStriche_ : xStriche_);
}

int TDiagrammZeichner::X(long long i) const
{
    // Throw 0 falls on the y axis line at links_ - 1. a_ is the number of throws the whole time
    // axis spans and is usually fractional, so this branch rounds, while the throw axis below
    // truncates a whole-number division.
    if (MitZeitachse())
        return links_ - 1 + static_cast<int>(plat::Round(static_cast<Extended>(i) * breite_ / a_));
    return static_cast<int>(i * breite_ / xMax_) + links_ - 1;
}

int TDiagrammZeichner::Y(long long v) const
{
    if (zusaetze_.LogAchse)
        return YReell(static_cast<double>(v));
    // Multiplies before dividing, in 64 bits, so the only rounding is the final cut: 30 dice on an
    // axis to 40 with 200 pixels of height lie 150 pixels above the base line.
    return unten_ - static_cast<int>(v * hoehe_ / yMax_);
}

int TDiagrammZeichner::YReell(double v) const
{
    // Written as a negation so that NaN lands on the base line together with zero and negative
    // values.
    if (!(v > 0))
        return unten_;
    double hoch;
    // A logarithmic axis has no place for 0, so everything up to 1 sits on the base line. With two
    // decades over 200 pixels, 10 dice lie at 100 pixels.
    if (zusaetze_.LogAchse)
        hoch = v <= 1 ? 0 : std::floor(std::log10(v) / dekaden_ * hoehe_);
    else
        hoch = std::floor(v * hoehe_ / static_cast<double>(yMax_));
    // Limited to the plot height, so a curve or band that rises above the axis end runs along the
    // top edge. Y on the linear axis has no such limit; it relies on counts staying within yMax_.
    return unten_ - static_cast<int>(std::min(hoch, static_cast<double>(hoehe_)));
}

double TDiagrammZeichner::WurfBeiSpalte(int x) const
{
    // Margins and label space can use up the whole width of a small picture; there is no column to
    // convert then.
    if (breite_ <= 0)
        return 0;
    // Undoes the offset links_ - 1 of X, so sampled functions line up with the measured data.
    const double spalte = x - links_ + 1;
    if (MitZeitachse())
        return spalte * a_ / breite_;
    return spalte * static_cast<double>(xMax_) / breite_;
}

std::string TDiagrammZeichner::XBeschriftung(int j) const
{
    if (MitZeitachse()) {
        TZeitraum t;
        t.Setze(zeitTeilung_.Einheit, j * zeitTeilung_.Wert);
        return t.WertText();
    }
    return plat::IntText(j * xTeilung_);
}

std::string TDiagrammZeichner::XTitel() const
{
    if (!MitZeitachse())
        return kAnzahlSchritte;
    return gross_ ? "Zeit in " + zeitMax_.EinheitText() : "Zeit";
}

void TDiagrammZeichner::BereichInSchritten(long long bereich)
{
    // Both drawing calls pass a range of at least 1, so xMax_ can serve as a divisor. A range of
    // 23 throws gives an axis to 25 with spacing 5 and 5 tick intervals.
    schrittbereich_ = bereich;
    xMax_ = AchseAufrunden(schrittbereich_);
    xTeilung_ = Teilung(xMax_);
    xStriche_ = static_cast<int>(xMax_ / xTeilung_);
}

void TDiagrammZeichner::BereichInZeit()
{
    // Needs schrittbereich_ from BereichInSchritten. The time axis is rounded on its own in the
    // normalised unit, so its end is generally not a whole number of throws.
    zeitbereich_.SetzeVielfaches(zeitProSchritt_, static_cast<double>(schrittbereich_));
    zeitbereich_.Normalisieren();
    const double schritt = zeitProSchritt_.InMikrosekunden();
    // A zero a_ makes MitZeitachse fall back to the throw axis, which keeps the divisions by a_
    // from being reached.
    if (!(schritt > 0)) {
        zeitMax_.Setze(zeitbereich_.Einheit, 0);
        zeitTeilung_.Setze(zeitbereich_.Einheit, 0);
        zeitStriche_ = 0;
        a_ = 0;
        return;
    }

    const Extended x = zeitbereich_.Wert;
    long long b;
    double a;
    // AchseAufrunden works on whole numbers, so small amounts are scaled up first to keep one or
    // two decimals. A range of 3.42 becomes 34.2, then 35, which is already round, and the axis
    // ends at 3.5.
    if (x < 1) {
        b = AufrundenMitToleranz(x * 100);
        a = 100;
    } else if (x < 10) {
        b = AufrundenMitToleranz(x * 10);
        a = 10;
    } else {
        b = plat::Ceil(x);
        a = 1;
    }
    // A range so small that the tolerance cuts it to 0 would otherwise give an axis of length
    // zero.
    b = std::max(b, 1LL);
    zeitMax_.Setze(zeitbereich_.Einheit, static_cast<double>(AchseAufrunden(b)) / a);

    // The scale is chosen again from the rounded end, which can have moved into the next class:
    // 9.7 becomes 10 and needs no scaling any more. An end of 3.5 becomes 35, whose spacing 5
    // means 0.5, giving 7 intervals.
    const Extended y = zeitMax_.Wert;
    if (y < 1) {
        b = plat::Round(y * 100);
        a = 100;
    } else if (y < 10) {
        b = plat::Round(y * 10);
        a = 10;
    } else {
        b = plat::Round(y);
        a = 1;
    }
    zeitTeilung_.Setze(zeitbereich_.Einheit, static_cast<double>(Teilung(b)) / a);
    zeitStriche_ = static_cast<int>(plat::Round(static_cast<Extended>(zeitMax_.Wert) / zeitTeilung_.Wert));
    // The axis length in throws, the divisor used by X and WurfBeiSpalte on the time axis.
    a_ = zeitMax_.InMikrosekunden() / schritt;
}

void TDiagrammZeichner::TitelSchrift()
{
    auto& f = bild_.Canvas().font;
    f.face = kSchrift;
    f.pixelSize = plat::PointsToPixels(gross_ ? 10 : 8);
    f.bold = gross_ != 0;
    f.italic = false;
    f.color = farbeText_;
    bild_.Canvas().brush.style = plat::BrushStyle::Clear;
}

void TDiagrammZeichner::Beschriftungsplatz()
{
    // The font must be set before measuring, and it must be the one Achsen uses later, or the
    // reserved space would not fit the text.
    TitelSchrift();
    const plat::Canvas& c = bild_.Canvas();
    platzOben_ = c.TextHeight(kAnzahlWuerfel);
    if (gross_) {
        platzUnten_ = platzOben_ + 5;
        // Measures the topmost label of the count axis: the last decade on the logarithmic axis,
        // otherwise yMax_. Both must therefore be known before this call.
        platzLinks_ = c.TextWidth(plat::IntText(zusaetze_.LogAchse ? Zehnerpotenz(dekaden_) : yMax_)) + 23;
        platzRechts_ = c.TextWidth(XTitel());
        // The legend texts start 45 pixels right of the plot and the axis title only 10, hence the
        // extra 35.
        if (flaechen_)
            platzRechts_ = std::max(platzRechts_, c.TextWidth(kNichtZerfallen) + 35);
    } else {
        platzUnten_ = 0;
        platzLinks_ = c.TextWidth(kAnzahlWuerfel) / 5;
        platzRechts_ = c.TextWidth(XTitel());
    }
}

void TDiagrammZeichner::Aufteilung()
{
    const int w = bild_.Width();
    const int h = bild_.Height();
    // The constants fit together with Achsen: the x title starts 10 pixels right of the plot and,
    // at full width platzRechts_, ends exactly at the right margin. With width 600, margin 10,
    // left space 50 and right space 100, the plot starts at 62, is 418 wide and ends at 480; the
    // title runs from 490 to 590.
    links_ = randX_ + platzLinks_ + 2;
    unten_ = h - randY_ - platzUnten_ - 3;
    breite_ = w - 2 * randX_ - platzRechts_ - platzLinks_ - 12;
    hoehe_ = h - 2 * randY_ - platzOben_ - platzUnten_ - 12;
}

// ---- drawing -----------------------------------------------------------------

namespace {

void SetzeStift(plat::Canvas& c, plat::Color farbe, int breite, plat::PenStyle stil = plat::PenStyle::Solid)
{
    c.pen = plat::Pen{farbe, breite, stil, plat::PenMode::Copy};
}

void Linie(plat::Canvas& c, int x1, int y1, int x2, int y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void Zentriert(plat::Canvas& c, int x, int y, const std::string& text)
{
    c.TextOut(x - c.TextWidth(text) / 2, y, text);
}

} // namespace

void TDiagrammZeichner::Leeren()
{
    auto& c = bild_.Canvas();
    SetzeStift(c, farbeRahmen_, 1);
    c.brush = plat::Brush{farbeHintergrund_, plat::BrushStyle::Solid};
    c.Rectangle(0, 0, bild_.Width(), bild_.Height());
}

void TDiagrammZeichner::Gitter()
{
    auto& c = bild_.Canvas();
    if (zusaetze_.LogAchse) {
        // 2 to 9 times each decade in the minor colour, the decades in the major one.
        for (int d = 0; d < dekaden_; ++d) {
            for (int m = 2; m <= 10; ++m) {
                SetzeStift(c, m == 10 ? farbeGitterHaupt_ : farbeGitterNeben_, 1);
                const int y = YReell(m * static_cast<double>(Zehnerpotenz(d))) + 1;
                Linie(c, links_, y, links_ + breite_ - 1, y);
            }
        }
    } else {
        // Ten lines per tick interval, every fifth in the major colour, so ticks and their
        // midpoints stand out. An axis to 120 with 6 intervals gets 60 lines, one for every 2 dice
        // and a major one for every 10.
        const int ny = 10 * yStriche_;
        for (int j = 1; j <= ny; ++j) {
            SetzeStift(c, j % 5 == 0 ? farbeGitterHaupt_ : farbeGitterNeben_, 1);
            const int y = unten_ - j * hoehe_ / ny + 1;
            Linie(c, links_, y, links_ + breite_ - 1, y);
        }
    }
    const int nx = 10 * XStricheAktuell();
    for (int j = 1; j <= nx; ++j) {
        SetzeStift(c, j % 5 == 0 ? farbeGitterHaupt_ : farbeGitterNeben_, 1);
        const int x = j * breite_ / nx + links_ - 2;
        Linie(c, x, unten_, x, unten_ - hoehe_ + 1);
    }
}

void TDiagrammZeichner::Daten(const std::vector<int>& Verlauf)
{
    auto& c = bild_.Canvas();
    const long long n = static_cast<long long>(Verlauf.size()) - 1;
    const int rechts = links_ + breite_;
    if (!flaechen_) {
        SetzeStift(c, farbeKurve_, 2);
        for (long long i = 0; i < n; ++i) {
            const int x1 = X(i + 1);
            if (x1 > rechts)
                break; // x grows with i: every later line lies beyond the plot too
            // The extra row matches the grid and the x axis, which are also drawn one row below
            // the computed position.
            Linie(c, X(i), Y(Verlauf[i]) + 1, x1, Y(Verlauf[i + 1]) + 1);
        }
        return;
    }

    // Half a column, so that each bar is centred on its throw: 300 pixels for 30 throws give
    // columns of 10 and a shift of 5. A bar's right edge is the next bar's left edge, so no gaps
    // appear.
    int halb =
        MitZeitachse()
            ? static_cast<int>(plat::Round(static_cast<Extended>(breite_) / (2 * static_cast<Extended>(a_))))
            : static_cast<int>(breite_ / (2 * xMax_));
    halb = std::max(halb, 1);
    const int oben = Y(n0_);
    // All decayed parts first, then all undecayed parts, each filled and outlined in
    // its own colour.
    for (int teil = 0; teil < 2; ++teil) {
        const plat::Color farbe = teil == 0 ? farbeZerfallen_ : farbeUnzerfallen_;
        SetzeStift(c, farbe, 1);
        c.brush = plat::Brush{farbe, plat::BrushStyle::Solid};
        for (long long i = 0; i <= n; ++i) {
            const int x0 = X(i) - halb;
            const int x1 = X(i + 1) - halb;
            if (x1 > rechts)
                break;
            const int y = Y(Verlauf[i]);
            if (teil == 0)
                c.Rectangle(x0, oben, x1, y);
            else
                c.Rectangle(x0, y, x1, unten_);
        }
    }
}

void TDiagrammZeichner::Achsen()
{
    auto& c = bild_.Canvas();
    SetzeStift(c, farbeAchsen_, 2);
    Linie(c, links_ - 1, unten_ + 1, links_ + breite_ - 1, unten_ + 1);
    Linie(c, links_ - 1, unten_ + 1, links_ - 1, unten_ - hoehe_ + 1);

    const int xStriche = XStricheAktuell();
    // Changes only font and brush; the tick marks below still use the axis pen set above.
    TitelSchrift();
    if (gross_) {
        const int yTicks = zusaetze_.LogAchse ? dekaden_ : yStriche_;
        for (int j = 0; j <= yTicks; ++j) {
            const int y = unten_ - j * hoehe_ / yTicks + 1;
            Linie(c, links_ - 8, y, links_ + 4, y);
        }
        for (int j = 0; j <= xStriche; ++j) {
            const int x = j * breite_ / xStriche + links_ - 1;
            Linie(c, x, unten_ + 7, x, unten_ - 5);
        }

        const int yBeschriftung = platzLinks_ / 2 + randX_;
        if (zusaetze_.LogAchse) {
            for (int j = 0; j <= dekaden_; ++j)
                Zentriert(c, yBeschriftung, unten_ - j * hoehe_ / dekaden_ - 8,
                          plat::IntText(Zehnerpotenz(j)));
        } else {
            // Starts at 1 because the single "0" written further down labels the origin.
            for (int j = 1; j <= yStriche_; ++j)
                Zentriert(c, yBeschriftung, unten_ - j * hoehe_ / yStriche_ - 8,
                          plat::IntText(j * yTeilung_));
        }
        const int xOben = unten_ + platzUnten_ - 8;
        for (int j = 1; j <= xStriche; ++j)
            Zentriert(c, j * breite_ / xStriche + links_ - 2, xOben, XBeschriftung(j));
        Zentriert(c, yBeschriftung, xOben, "0");

        c.TextOut(links_ + breite_ + 10, unten_ - 10, XTitel());
        const int w = c.TextWidth(kAnzahlWuerfel);
        // Centred over the y axis only if the left half fits into the label space. A title 100
        // wide needs 50 pixels to the left; with a label space of 40 it starts at the margin
        // instead.
        if (w < 2 * platzLinks_)
            c.TextOut(links_ - w / 2, randY_, kAnzahlWuerfel);
        else
            c.TextOut(randX_, randY_, kAnzahlWuerfel);
    } else {
        c.TextOut(links_ + breite_ + 10, unten_ - 6, XTitel());
        c.TextOut(randX_, randY_, kAnzahlWuerfel);
    }
}

void TDiagrammZeichner::Halbwertlinien()
{
    auto& c = bild_.Canvas();
    SetzeStift(c, farbeHalbwert_, 2, plat::PenStyle::DashDot);
    // Uses the exact half, not the whole-number one: of 5 dice the line marks 2.5. The product is
    // formed in 64 bits because count times pixels can exceed an int.
    const int halbeHoehe = zusaetze_.LogAchse
                               ? unten_ - YReell(n0_ / 2.0)
                               : static_cast<int>(static_cast<long long>(n0_) * hoehe_ / (2 * yMax_));
    const int y = unten_ - halbeHoehe + 1;
    Linie(c, links_, y, links_ + breite_ - 1, y);
    if (halbwertmodus_ < 2 || halbwertSchritt_ < 0)
        return;
    // The crossing is fractional, so X, which takes whole throws, cannot place it; the same
    // scaling is repeated here with rounding. A crossing at or beyond the right end of the plot
    // gets no vertical line.
    const Extended s = halbwertSchritt_;
    const int q = MitZeitachse() ? links_ + static_cast<int>(plat::Round(s * breite_ / a_)) - 1
                                 : links_ + static_cast<int>(plat::Round(s * breite_ / xMax_)) - 1;
    if (q >= links_ + breite_)
        return;
    const int x = MitZeitachse() ? q : q - 1;
    Linie(c, x, unten_, x, unten_ - halbeHoehe);
}

void TDiagrammZeichner::Endmarke(const std::vector<int>& Verlauf)
{
    auto& c = bild_.Canvas();
    SetzeStift(c, farbeEndmarke_, 3);
    const long long n = static_cast<long long>(Verlauf.size()) - 1;
    const int x = X(n);
    // Shifted by one row like the curve, so the cross is centred on the curve's last point.
    const int y = Y(Verlauf.back()) + 1;
    const int k = gross_ ? 6 : 4;
    Linie(c, x - k, y - k, x + k, y + k);
    Linie(c, x - k, y + k, x + k, y - k);
}

void TDiagrammZeichner::Linienzug(const std::vector<plat::Point>& punkte, plat::Color farbe, int breite,
                                  plat::PenStyle stil)
{
    if (punkte.size() < 2)
        return;
    auto& c = bild_.Canvas();
    SetzeStift(c, farbe, breite, stil);
    c.Polyline(punkte);
}

void TDiagrammZeichner::KurveEinzeichnen(const std::vector<double>& Werte, plat::Color Farbe, int Breite)
{
    std::vector<plat::Point> punkte;
    for (std::size_t i = 0; i < Werte.size(); ++i) {
        const int x = X(static_cast<long long>(i));
        if (x > links_ + breite_)
            break;
        punkte.push_back({x, YReell(Werte[i]) + 1});
    }
    Linienzug(punkte, Farbe, Breite, plat::PenStyle::Solid);
}

void TDiagrammZeichner::BandEinzeichnen(const std::vector<double>& Unten, const std::vector<double>& Oben,
                                        plat::Color Farbe)
{
    auto& c = bild_.Canvas();
    SetzeStift(c, Farbe, 1);
    c.brush = plat::Brush{Farbe, plat::BrushStyle::Solid};
    // Rows of different length are cut to the shorter one; with fewer than two values nothing is
    // drawn.
    const std::size_t n = std::min(Unten.size(), Oben.size());
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const int x0 = X(static_cast<long long>(i));
        const int x1 = X(static_cast<long long>(i) + 1);
        if (x1 > links_ + breite_)
            break;
        c.Polygon({{x0, YReell(Oben[i]) + 1},
                   {x1, YReell(Oben[i + 1]) + 1},
                   {x1, YReell(Unten[i + 1]) + 1},
                   {x0, YReell(Unten[i]) + 1}});
    }
}

void TDiagrammZeichner::TexteEinzeichnen(const std::vector<std::string>& Texte)
{
    auto& c = bild_.Canvas();
    c.font.face = kSchrift;
    c.font.pixelSize = plat::PointsToPixels(gross_ ? 8 : 7);
    c.font.bold = false;
    c.font.italic = false;
    c.font.color = farbeText_;
    // A solid background keeps the text readable over grid and curve. The brush is set back to
    // clear at the end.
    c.brush = plat::Brush{farbeHintergrund_, plat::BrushStyle::Solid};
    int y = unten_ - hoehe_ + 2;
    for (const std::string& t : Texte) {
        c.TextOut(links_ + breite_ - 3 - c.TextWidth(t), y, t);
        y += c.TextHeight(t) + 1;
    }
    c.brush.style = plat::BrushStyle::Clear;
}

void TDiagrammZeichner::ZusaetzeVorDenDaten()
{
    // The band as a filled area under the curve; over bars it is drawn as two lines.
    if (!zusaetze_.Band || flaechen_)
        return;
    auto& c = bild_.Canvas();
    SetzeStift(c, kFarbeBand, 1);
    const double p = wahrscheinlichkeit_;
    // One vertical line per pixel column fills the band without gaps. The lower end goes one row
    // further, so the line keeps a length even where both limits fall on the same row.
    for (int x = links_; x < links_ + breite_; ++x) {
        const double k = WurfBeiSpalte(x);
        const double m = ErwarteteAnzahl(n0_, p, k), s = StreuungAnzahl(n0_, p, k);
        Linie(c, x, YReell(m + s) + 1, x, YReell(std::max(0.0, m - s)) + 2);
    }
}

void TDiagrammZeichner::ZusaetzeNachDenDaten()
{
    const double p = wahrscheinlichkeit_;
    const int n0 = n0_;
    // Here the band was left out before the data, because the bars would have covered it; its two
    // limits are drawn over them as dotted lines. The expectation comes last and so stays on top
    // of the fit.
    if (zusaetze_.Band && flaechen_) {
        FunktionEinzeichnen([&](double k) { return ErwarteteAnzahl(n0, p, k) + StreuungAnzahl(n0, p, k); },
                            kFarbeErwartung, 1, plat::PenStyle::Dot);
        FunktionEinzeichnen(
            [&](double k) { return std::max(0.0, ErwarteteAnzahl(n0, p, k) - StreuungAnzahl(n0, p, k)); },
            kFarbeErwartung, 1, plat::PenStyle::Dot);
    }
    if (zusaetze_.Anpassung && zusaetze_.AngepasstesP > 0) {
        const double pa = zusaetze_.AngepasstesP;
        FunktionEinzeichnen([&](double k) { return ErwarteteAnzahl(n0, pa, k); }, kFarbeAnpassung, 2,
                            plat::PenStyle::Dash);
    }
    if (zusaetze_.Erwartung)
        FunktionEinzeichnen([&](double k) { return ErwarteteAnzahl(n0, p, k); }, kFarbeErwartung, 2);
}

void TDiagrammZeichner::Legende()
{
    auto& c = bild_.Canvas();
    const int t = unten_ - hoehe_;
    const int r = links_ + breite_;
    SetzeStift(c, farbeRahmen_, 1);
    c.brush = plat::Brush{farbeZerfallen_, plat::BrushStyle::Solid};
    c.Rectangle(r + 19, t + 100, r + 37, t + 118);
    c.brush = plat::Brush{farbeUnzerfallen_, plat::BrushStyle::Solid};
    c.Rectangle(r + 19, t + 136, r + 37, t + 154);
    TitelSchrift();
    c.TextOut(r + 45, t + 100, kZerfallen);
    c.TextOut(r + 45, t + 136, kNichtZerfallen);
}

// ---- the two drawings --------------------------------------------------------

void TDiagrammZeichner::Zeichne(const std::vector<int>& Verlauf)
{
    Leeren();
    if (Verlauf.empty())
        return;
    const long long anzahl = static_cast<long long>(Verlauf.size());
    long long bereich = anzahl;
    // With 100 dice, a remaining count of 1.5 and p = 1/6 this is ln(0.015) / ln(5/6), about 23
    // throws. A start below the remaining count gives a negative result, and the length of the
    // data wins. The cap is compared before rounding, so a huge value is never converted to a
    // whole number.
    if (Verlauf[0] > 0) {
        // Throws after which `Restanzahl` dice are expected to be left.
        const Extended r = std::log(static_cast<Extended>(restanzahl_) / Verlauf[0]) /
                           std::log(1.0L - static_cast<Extended>(wahrscheinlichkeit_));
        // A probability of 0 (or one too small to tell from 0) gives no expected end;
        // the data alone set the range then.
        if (std::isfinite(r))
            bereich = std::max(anzahl, r > kGroessterBereich ? kGroessterBereich : plat::Round(r));
    }
    ZeichneMitBereich(Verlauf, bereich);
}

void TDiagrammZeichner::ZeichneGestreckt(const std::vector<int>& Verlauf, double Anteil)
{
    Leeren();
    if (Verlauf.empty())
        return;
    // s is the largest whole number below Anteil × N0, the share taken as the decimal
    // the caller wrote: a product that misses a whole number only by the error of the
    // binary fraction counts as that whole number.
    Extended grenze = static_cast<Extended>(Anteil) * Verlauf[0];
    const Extended ganz = std::round(grenze);
    if (std::fabs(grenze - ganz) < 1e-9L * std::max<Extended>(1, ganz))
        grenze = ganz;
    // For 0.07 of 100 dice the binary product lies slightly above 7 and would give 7 here; pulled
    // to 7 first, it gives 6, so the range ends at the first count below 7. If the count never
    // falls that far, the whole history sets the range.
    const long long s = plat::Ceil(grenze) - 1;
    long long bereich = static_cast<long long>(Verlauf.size());
    for (std::size_t i = 0; i < Verlauf.size(); ++i) {
        if (Verlauf[i] <= s) {
            bereich = static_cast<long long>(i) + 1;
            break;
        }
    }
    ZeichneMitBereich(Verlauf, bereich);
}

void TDiagrammZeichner::ZeichneMitBereich(const std::vector<int>& Verlauf, long long bereich)
{
    n0_ = Verlauf[0];
    // At least 1, so that a history starting at 0 dice still has a y axis.
    yMax_ = std::max(1LL, AchseAufrunden(std::max(0, n0_)));
    yTeilung_ = Teilung(yMax_);
    yStriche_ = static_cast<int>(yMax_ / yTeilung_);
    anzahlWerte_ = static_cast<int>(Verlauf.size());
    // The order is fixed: BereichInZeit multiplies the throw range set here, and label measuring
    // and layout below need the finished axis ends.
    BereichInSchritten(bereich);
    BereichInZeit();

    // Crossing of half the initial count, between the last value above N0 div 2 and
    // the first at or below it.
    halbwertSchritt_ = -1;
    // Interpolates linearly between two throws: for 100, 60, 40 the crossing is 1 + (60 - 50) /
    // (60 - 40) = 1.5. The previous value is always above N0 div 2 and the current one is not, so
    // the divisor is positive.
    for (std::size_t i = 1; n0_ > 0 && i < Verlauf.size(); ++i) {
        if (Verlauf[i] <= n0_ / 2) {
            const Extended vorher = Verlauf[i - 1];
            halbwertSchritt_ =
                static_cast<double>(static_cast<Extended>(i - 1) +
                                    (vorher - static_cast<Extended>(n0_) / 2) / (vorher - Verlauf[i]));
            break;
        }
    }

    // Decades needed to reach N0: 1000 gives 3, 1001 gives 4, and 1 is raised to 1 so the axis has
    // a length. The small deduction keeps a rounding error in the logarithm of an exact power of
    // ten from adding a decade.
    dekaden_ = std::max(1, static_cast<int>(std::ceil(std::log10(std::max(1, n0_)) - 1e-12)));
    Beschriftungsplatz();
    Aufteilung();
    if (!ohneGitter_)
        Gitter();
    ZusaetzeVorDenDaten();
    // Filled bars would cover the axis lines, so the axes follow them; a curve is drawn over the
    // axes instead.
    if (flaechen_) {
        Daten(Verlauf);
        Achsen();
    } else {
        Achsen();
        Daten(Verlauf);
    }
    ZusaetzeNachDenDaten();
    if (halbwertmodus_ >= 1)
        Halbwertlinien();
    if (!flaechen_ && !ohneEndmarke_)
        Endmarke(Verlauf);
    if (flaechen_ && gross_)
        Legende();
    if (!zusaetze_.Texte.empty())
        TexteEinzeichnen(zusaetze_.Texte);
}
