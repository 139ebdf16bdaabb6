#pragma once
/// Model unit (foilscatter_draw): plain C++, no Qt header.
/// The distribution of the deflection angles as a diagram in a bitmap of its own:
/// angle 0 to 180 degrees on the x axis, the count or the share of the particles per
/// whole degree on the y axis, linear or logarithmic, as columns or as dots, with or
/// without dotted grid lines.
///
/// Bitmap geometry in pixels (origin top left, y down): width PixelProGrad * 180 + 130,
/// height Diagrammhoehe + 52; the y axis at x = 50, the x axis at y = Diagrammhoehe + 27,
/// the top of the plotting area at y = 27; angle a at x = a * PixelProGrad + 50.

#include <array>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Numbers.h"

class TAlphateilchenSchar;

/// The counts a diagram shows: particles per whole degree of deflection.
struct TWinkelhaeufigkeiten {
    std::array<int, 181> Haeufigkeit{};
    int Anzahl = 0; ///< particles of the beam

    /// The counts of a computed beam.
    static TWinkelhaeufigkeiten Von(const TAlphateilchenSchar& Schar);
    /// The largest count (0 for an empty beam).
    int MaxHaeufigkeit() const;
    /// Haeufigkeit(i) / Anzahl, rounded to float; 0 for an empty beam.
    float RelativeHaeufigkeit(int i) const;
    float MaxRelativeHaeufigkeit() const;
};

/// What Zeichne shows.
struct TDiagrammart {
    bool Absolut = true; ///< counts (true) or shares of the beam (false)
    bool Logarithmisch = false; ///< logarithmic y axis
    bool Gitter = false; ///< dotted grey grid lines
    bool Saeulen = true; ///< columns (true) or dots (false)
    plat::Color Farbe{255, 0, 0}; ///< columns and dots
};

class TWinkelverteilung {
public:
    /// Reads the beam's counts (the beam is not kept; it must not change while the
    /// diagram is shown). PixelProGrad >= 1, Diagrammhoehe >= 1.
    TWinkelverteilung(const TAlphateilchenSchar& Schar, int PixelProGrad, int Diagrammhoehe);
    /// A diagram of given counts.
    TWinkelverteilung(const TWinkelhaeufigkeiten& Haeufigkeiten, int PixelProGrad, int Diagrammhoehe);

    int BildBreite() const { return PixelProGrad * 180 + 50 + 80; }
    int BildHoehe() const { return Diagrammhoehe + 27 + 25; }
    /// The diagram as last drawn (white before the first Zeichne).
    const plat::Bitmap& Bild() const { return bild_; }
    plat::Bitmap& Bild() { return bild_; }
    const TWinkelhaeufigkeiten& Haeufigkeiten() const { return h_; }

    /// Redraws the whole bitmap.
    void Zeichne(const TDiagrammart& Art);
    void Zeichne(bool Absolut, bool Logarithmisch, bool Gitter, bool Saeulen, plat::Color Farbe)
    {
        Zeichne(TDiagrammart{Absolut, Logarithmisch, Gitter, Saeulen, Farbe});
    }

    const int PixelProGrad;
    const int Diagrammhoehe;

    /// y of the x axis.
    int Y0() const { return Diagrammhoehe + 27; }
    /// x of the end of the x axis (180 degrees).
    int XE() const { return PixelProGrad * 180 + 50; }

    /// One tick of the y scale: its pixel row and its label.
    struct TStrich {
        int y;
        std::string Text;
    };
    /// One value: the angle and the pixel row of the top of its column or the centre
    /// of its dot.
    struct TWert {
        int Winkel;
        int Oben;
    };
    /// The y scale and the values of one of the four modes.
    struct TSkala {
        std::vector<TStrich> Striche; ///< bottom to top (counts) or top to bottom (log shares)
        int Textmitte; ///< x about which the labels are centred
        std::vector<TWert> Werte; ///< in increasing angle
    };
    TSkala Skala(bool Absolut, bool Logarithmisch) const;
    /// The pixel row (a real) of a count per whole degree (Anzahl > 0, fractions
    /// allowed) on the y scale of a mode: the top of the column such a count would
    /// get, before it is cut to whole pixels. Rows above 27 lie beyond the scale's
    /// top, rows below Y0 under its lowest decade.
    double Zeile(double Anzahl, bool Absolut, bool Logarithmisch) const;

private:
    TSkala AbsolutLogarithmisch() const;
    TSkala RelativLogarithmisch() const;
    TSkala RelativLinear() const;
    TSkala AbsolutLinear() const;
    // The decades of the two logarithmic modes and the tops and steps of the two
    // linear ones.
    int DekadenAbsolut() const;
    int DekadenRelativ() const;
    void TeilungRelativLinear(Extended& T, float& schritt, int& Nachkommastellen, int& Breite) const;
    void TeilungAbsolutLinear(int& T, int& t, float& k) const;

    TWinkelhaeufigkeiten h_;
    plat::Bitmap bild_;
};
