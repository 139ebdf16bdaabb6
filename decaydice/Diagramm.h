#pragma once
/// Model unit (decaydice_core): plain C++, no Qt header.
/// History diagram of a dice experiment: the undecayed dice against the throws or
/// against the simulated time, drawn into an off-screen bitmap. The same class draws
/// the small diagram of the main window and the large one of the evaluation window.
/// It picks round axis ranges and tick spacings itself; the x range reaches to where
/// the decay is expected to be complete (or, stretched, to where the count has
/// fallen to a share of the start).

#include "decaydice/Zeit.h"
#include "platform/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

/// Upper bound of the x range in throws: a hit probability so small that the expected
/// decay takes longer than this is drawn with this range (the axis stays readable and
/// every product of throws and pixels stays within 64 bits).
inline constexpr long long kGroessterBereich = 1'000'000'000'000LL;

/// The longest time one throw may stand for, in years. With the x range capped at
/// kGroessterBereich throws the time axis then ends at 10^18 a at most, inside the
/// 64-bit whole numbers (up to 9.2 * 10^18) its end and ticks are computed in; ten
/// times more could overflow them. A million years is far beyond any nuclide the
/// program is meant to show (C14: 100 a per throw).
inline constexpr double kLaengsteZeitProSchrittJahre = 1e6;

/// A time per throw the diagrams can show: a positive finite amount of at most
/// kLaengsteZeitProSchrittJahre years.
bool ZeitProSchrittZulaessig(const TZeitraum& t);

/// The round axis end at or above a (a >= 0): a itself up to 10, otherwise the next
/// of ..., 10, 12, 14, ..., 20, 25, 30, 35, 40, 50, ..., 90, 100, 120, ... (values
/// that are already round stay).
long long AchseAufrunden(long long a);
/// The tick spacing for an axis end a: 1 up to 10, else 10^(e-1), 2*10^(e-1),
/// 5*10^(e-1) or 10^e by the leading digits (e = number of digits - 1).
long long Teilung(long long a);

/// The colours of a diagram; the defaults are those of the main window's small one.
struct TDiagrammFarben {
    plat::Color Rahmen = plat::clBlack;
    plat::Color Hintergrund = plat::clWhite;
    plat::Color Achsen = plat::clBlack;
    plat::Color Text = plat::clBlack;
    plat::Color GitterHaupt{128, 128, 128};
    plat::Color GitterNeben{255, 0, 0};
    plat::Color Kurve{0, 0, 255};
    plat::Color Zerfallen{136, 136, 136};
    plat::Color Unzerfallen{255, 255, 232};
    plat::Color Endmarke{255, 0, 0};
    plat::Color Halbwert{0, 128, 0};
};

/// The colours of the evaluation window's large diagram: a lighter grid.
inline TDiagrammFarben AuswertungsFarben()
{
    TDiagrammFarben f;
    f.GitterHaupt = {170, 170, 170};
    f.GitterNeben = {221, 221, 221};
    return f;
}

/// Which automatic lines mark the half value; the values are the legacy ones.
enum class THalbwertlinien : std::uint8_t { Keine = 0, Halbwert = 1, MitHalbwertszeit = 2 };

/// How a diagram is drawn; all off by default.
struct TDiagrammOptionen {
    bool Flaechen = false; ///< bars instead of a curve
    bool Zeitachse = false; ///< x axis in time instead of throws
    bool OhneGitter = false;
    bool OhneEndmarke = false;
    THalbwertlinien Halbwert = THalbwertlinien::Keine;
    bool Gross = false; ///< tick marks, tick labels, bold titles
};

/// What the diagram adds beside the measurement; all off by default, and then the
/// picture is exactly the plain one.
struct TDiagrammZusaetze {
    bool Erwartung = false; ///< the law's mean N0 q^k (q = 1 - the probability set)
    bool Band = false; ///< one experiment's spread: mean ± sigma, sigma² = N0 q^k (1 - q^k)
    bool LogAchse = false; ///< logarithmic count axis, decades 1, 10, 100, ...
    bool Anpassung = false; ///< a fitted decay N0 (1 - AngepasstesP)^k
    double AngepasstesP = 0;
    std::vector<std::string> Texte; ///< lines written at the top right of the plot
};

/// The colours of the additions; none of them is used by the plain pictures.
inline constexpr plat::Color kFarbeErwartung{230, 120, 0};
inline constexpr plat::Color kFarbeBand{255, 222, 180};
inline constexpr plat::Color kFarbeAnpassung{0, 150, 150};

class TDiagrammZeichner {
public:
    /// An empty 0x0 picture, all colours black, options all off (curve, throw axis,
    /// grid, end marker, no half-value lines, small style), time per throw 0 µs,
    /// probability 0, remaining count 1.5. Callers configure it before drawing.
    TDiagrammZeichner();

    void SetzeFarben(const TDiagrammFarben& Farben);
    /// Picture size in pixels (the picture is cleared to white) and the horizontal
    /// and vertical margins in pixels.
    void SetzeGroesse(int Breite, int Hoehe, int RandX, int RandY);
    void SetzeOptionen(const TDiagrammOptionen& Optionen);
    void SetzeFlaechen(bool Flaechen);
    void SetzeZeitachse(bool Zeitachse);
    void SetzeGitterAus(bool OhneGitter);
    void SetzeHalbwertModus(THalbwertlinien Halbwertmodus);
    /// Copies unit and amount of the time one throw stands for.
    void SetzeZeitProSchritt(const TZeitraum& Zeit);
    /// Hit probability per throw, 0 < p < 1.
    void SetzeWahrscheinlichkeit(double p);
    /// Expected remaining count at which the x range ends (the callers use 1.5).
    void SetzeRestanzahlEnde(double Restanzahl);

    /// Draws the whole picture of the history (element 0 the initial count, element
    /// k the undecayed dice after throw k). The x range reaches to the throw after
    /// which `Restanzahl` dice are expected to be left, or to the data if longer. An
    /// empty history leaves a cleared picture. The data are not changed.
    void Zeichne(const std::vector<int>& Verlauf);
    /// The same, but the x range ends one throw after the count has first fallen
    /// below Anteil × initial count (callers pass 0.03); data beyond it are cut off.
    void ZeichneGestreckt(const std::vector<int>& Verlauf, double Anteil);
    /// The additions used by the next drawings.
    void SetzeZusaetze(const TDiagrammZusaetze& Zusaetze) { zusaetze_ = Zusaetze; }
    const TDiagrammZusaetze& Zusaetze() const { return zusaetze_; }

    /// Drawing into the plot of the last drawing (for pictures built on its axes):
    /// a line through the values at throws 0, 1, 2, ... and a band between two such
    /// rows, both cut at the plot's right end; and a function of the (fractional)
    /// throw, sampled at every pixel column of the plot.
    void KurveEinzeichnen(const std::vector<double>& Werte, plat::Color Farbe, int Breite);
    void BandEinzeichnen(const std::vector<double>& Unten, const std::vector<double>& Oben,
                         plat::Color Farbe);
    template <class F>
    void FunktionEinzeichnen(F f, plat::Color Farbe, int Breite, plat::PenStyle Stil = plat::PenStyle::Solid)
    {
        std::vector<plat::Point> punkte;
        for (int x = links_; x < links_ + breite_; ++x)
            punkte.push_back({x, YReell(f(WurfBeiSpalte(x))) + 1});
        Linienzug(punkte, Farbe, Breite, Stil);
    }
    /// Lines of text at the top right of the plot, right-aligned, on the background.
    void TexteEinzeichnen(const std::vector<std::string>& Texte);

    /// Copies the picture unchanged onto `ziel` with its top-left corner at x, y.
    void Ausgeben(plat::Canvas& ziel, int x, int y) const;

    const plat::Bitmap& Bild() const { return bild_; }
    /// Device pixels per picture pixel (plat::Bitmap::SetDeviceScale): a window passes
    /// its device pixel ratio so that the diagram stays sharp when scaled. Clears the
    /// picture; sizes and coordinates stay in picture pixels.
    void SetzeGeraeteskala(double Skala) { bild_.SetDeviceScale(Skala); }

    /// Text of tick label j >= 1 of the x axis of the last drawing: j × XTeilung on the
    /// throw axis, the value text of j × ZeitTeilung (without unit) on the time axis.
    std::string XBeschriftung(int j) const;
    /// Title of the x axis of the last drawing in the current style.
    std::string XTitel() const;

    // Options.
    bool Flaechen() const { return flaechen_ != 0; }
    bool Zeitachse() const { return zeitachse_ != 0; }
    bool OhneGitter() const { return ohneGitter_ != 0; }
    bool OhneEndmarke() const { return ohneEndmarke_ != 0; }
    THalbwertlinien Halbwertmodus() const { return static_cast<THalbwertlinien>(halbwertmodus_); }
    bool Gross() const { return gross_ != 0; }
    int RandX() const { return randX_; }
    int RandY() const { return randY_; }

    // Scale of the last drawing.
    int N0() const { return n0_; }
    long long YMax() const { return yMax_; }
    long long YTeilung() const { return yTeilung_; }
    int YStriche() const { return yStriche_; }
    int AnzahlWerte() const { return anzahlWerte_; }
    long long Schrittbereich() const { return schrittbereich_; }
    long long XMax() const { return xMax_; }
    long long XTeilung() const { return xTeilung_; }
    int XStriche() const { return xStriche_; }
    const TZeitraum& Zeitbereich() const { return zeitbereich_; }
    const TZeitraum& ZeitMax() const { return zeitMax_; }
    const TZeitraum& ZeitTeilung() const { return zeitTeilung_; }
    int ZeitStriche() const { return zeitStriche_; }
    /// Throws on the scale of the time axis: ZeitMax / ZeitProSchritt.
    double ZeitFaktor() const { return a_; }
    /// Crossing of half the initial count in throws (fractional), or -1 when the
    /// data have not fallen to half of it.
    double HalbwertSchritt() const { return halbwertSchritt_; }

    // Label space and plot rectangle of the last drawing.
    int PlatzLinks() const { return platzLinks_; }
    int PlatzRechts() const { return platzRechts_; }
    int PlatzOben() const { return platzOben_; }
    int PlatzUnten() const { return platzUnten_; }
    int Links() const { return links_; } ///< x of the y axis
    int Unten() const { return unten_; } ///< y of the x axis
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }

    /// Pixel column of throw i on the current x axis.
    int X(long long i) const;
    /// Pixel row of count v.
    int Y(long long v) const;
    /// Pixel row of a real count v >= 0 (the same as Y for whole numbers).
    int YReell(double v) const;
    /// The (fractional) throw at pixel column x on the current x axis.
    double WurfBeiSpalte(int x) const;
    /// Decades of the logarithmic axis of the last drawing (0 when linear).
    int Dekaden() const { return zusaetze_.LogAchse ? dekaden_ : 0; }

private:
    void ZeichneMitBereich(const std::vector<int>& Verlauf, long long bereich);
    void BereichInSchritten(long long bereich);
    void BereichInZeit();
    void Beschriftungsplatz();
    void Aufteilung();
    void Gitter();
    void Daten(const std::vector<int>& Verlauf);
    void Leeren();
    void Achsen();
    void Halbwertlinien();
    void Endmarke(const std::vector<int>& Verlauf);
    void Legende();
    void ZusaetzeVorDenDaten();
    void ZusaetzeNachDenDaten();
    void Linienzug(const std::vector<plat::Point>& punkte, plat::Color farbe, int breite,
                   plat::PenStyle stil);
    int XStricheAktuell() const;
    bool MitZeitachse() const;
    void TitelSchrift();

    plat::Bitmap bild_;

    plat::Color farbeRahmen_{}, farbeHintergrund_{}, farbeAchsen_{}, farbeText_{}, farbeGitterHaupt_{},
        farbeGitterNeben_{}, farbeKurve_{}, farbeZerfallen_{}, farbeUnzerfallen_{}, farbeEndmarke_{},
        farbeHalbwert_{};

    int randX_ = 0, randY_ = 0;
    TZeitraum zeitProSchritt_;
    double wahrscheinlichkeit_ = 0;
    double restanzahl_ = 1.5;

    std::uint8_t flaechen_ = 0, zeitachse_ = 0, ohneGitter_ = 0, ohneEndmarke_ = 0, halbwertmodus_ = 0,
                 gross_ = 0;

    int n0_ = 0;
    long long yMax_ = 0, yTeilung_ = 1;
    int yStriche_ = 0;
    int anzahlWerte_ = 0;
    long long schrittbereich_ = 0, xMax_ = 0, xTeilung_ = 1;
    int xStriche_ = 0;
    TZeitraum zeitbereich_, zeitMax_, zeitTeilung_;
    int zeitStriche_ = 0;
    TZeitraum beschriftung_;
    double a_ = 0;
    double halbwertSchritt_ = -1;

    int platzLinks_ = 0, platzRechts_ = 0, platzOben_ = 0, platzUnten_ = 0;
    int links_ = 0, unten_ = 0, breite_ = 0, hoehe_ = 0;

    TDiagrammZusaetze zusaetze_;
    int dekaden_ = 1;
};
