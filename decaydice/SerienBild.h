#pragma once
/// The pictures of a series of experiments: the histories on the evaluation's axes
/// (the first ones faintly, the mean, the ±1σ and ±2σ bands of the experiments, the
/// law's mean), and the distribution of the measured half-lives as a histogram
/// beside the law's half-life. Plain C++, no Qt.

#include "decaydice/Diagramm.h"
#include "decaydice/Serie.h"

#include <string>
#include <vector>

inline constexpr plat::Color kFarbeEinzelkurve{175, 175, 205};
inline constexpr plat::Color kFarbeBand1{180, 200, 240};
inline constexpr plat::Color kFarbeBand2{222, 230, 250};
inline constexpr plat::Color kFarbeMittel{0, 0, 255};
inline constexpr plat::Color kFarbeSaeule{150, 165, 200};

/// Draws the histories of a series into `d`, which must be set up like the
/// evaluation's large diagram (size, colours, options, time per throw, probability).
/// `texte`: lines at the top right.
void ZeichneSerie(TDiagrammZeichner& d, const TSerienErgebnis& serie, const std::vector<std::string>& texte);

/// A histogram of values: `Klassen` classes of equal width from `Von` to `Bis`.
struct THistogramm {
    double Von = 0, Bis = 1;
    std::vector<int> Anzahl;
    int Unterhalb = 0, Oberhalb = 0; ///< values outside the range
    int Groesste() const;
};
/// Classes around the values: from mean - 4 sd to mean + 4 sd of the values (at least
/// `mindestBreite` wide), cut to round bounds; negative values (not measured) are left out.
THistogramm HistogrammAus(const std::vector<double>& werte, int Klassen, double mindestBreite);

/// Draws the histogram of the measured half-lives into `bild` (its size as it is):
/// bars, an x axis in `einheit` (values times `faktor`), the count axis, a solid line
/// at `erwartet` (the law's half-life) and a dashed one at the values' mean, and the
/// title lines `texte`.
void ZeichneHistogramm(plat::Bitmap& bild, const THistogramm& h, double erwartet, double mittel,
                       double faktor, const std::string& einheit, const std::vector<std::string>& texte);
