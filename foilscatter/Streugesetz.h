#pragma once
/// Rutherford's law of single scattering in the plane of this model, and the
/// nuclear charge a beam's counts imply.
///
/// A nucleus of charge Z e deflects an alpha particle of energy E that passes it at
/// the impact parameter b by theta with tan(theta / 2) = d / (2 b), d being the
/// head-on closest approach (Minimalabstand). Particles cross a foil whose nuclei,
/// seen along the beam, number n t per metre of height; with nuclei on both sides
/// of a particle's line of flight the particles deflected by more than theta are
///     N (n t) 2 b(theta) = N (n t) d cot(theta / 2),
/// and the density over the deflection's magnitude theta (radians) is
///     dN / dtheta = N (n t) d / (2 sin^2(theta / 2)).
/// The plane replaces the 1 / sin^4 of Rutherford's three-dimensional formula (a
/// ring of impact parameters, 2 pi b db) by 1 / sin^2 (two strips, 2 db). The law
/// holds while each particle meets at most one nucleus closely (a thin foil) and
/// ignores the force's cut-off at the rim of the interaction circles, which lowers
/// the smallest deflections (below a few degrees).

#include <array>
#include <vector>

#include "platform/Numbers.h"

class TAtomgitter;

/// Expected counts of a beam of Anzahl particles of EnergieMeV through nuclei of
/// charge Ordnungszahl e, n t = KerneProMeter.
class TStreugesetz {
public:
    TStreugesetz(int Ordnungszahl, Extended EnergieMeV, Extended KerneProMeter, int Anzahl);

    /// Head-on closest approach d (m).
    Extended Minimalabstand() const { return d_; }
    /// The impact parameter (m) that gives the deflection theta (radians, 0 < theta <= pi).
    Extended Stossparameter(Extended theta) const;
    /// dN / dtheta (particles per radian) at theta (radians, 0 < theta <= pi).
    Extended Dichte(Extended theta) const;
    /// Expected particles deflected by more than theta (radians, 0 < theta <= pi).
    Extended AnzahlUeber(Extended theta) const;
    /// Expected particles whose deflection rounds to the whole degrees von..bis
    /// (1 <= von, bis <= 180): deflections from von - 1/2 to bis + 1/2 degrees, the
    /// last range ending at 180 degrees. 0 if bis < von.
    Extended AnzahlImWinkelbereich(int von, int bis) const;

private:
    Extended d_;
    Extended faktor_; // N (n t) d
};

/// n t of a beam spread evenly (or at random) from yAnfang to yEnde over the nuclei
/// of a lattice: the nuclei per metre of the beam's height. Every nucleus must lie
/// well inside the beam (farther than the largest impact parameter of interest).
Extended KerneProMeter(int AnzahlKerne, Extended yAnfang, Extended yEnde);
/// n t of the main window's beam on Gitter (which starts 5e-19 m inside the
/// lattice region's upper and lower edges).
Extended KerneProMeterStandard(const TAtomgitter& Gitter);

/// Z from the counts of the whole degrees AbGrad..180 (Rutherford's inference):
/// the counted particles divided by those one elementary charge would deflect that
/// far; Fehler is the standard deviation of the count (its square root, at least 1
/// when nothing was counted) carried over to Z.
struct TKernladung {
    int AbGrad = 0;
    int Gezaehlt = 0;
    Extended ProLadung = 0.0L; ///< expected count for Z = 1
    Extended Z = 0.0L;
    Extended Fehler = 0.0L;
};
/// Anzahl >= 1, EnergieMeV > 0, KerneProMeter > 0, 1 <= AbGrad <= 180.
TKernladung SchaetzeKernladung(const std::array<int, 181>& Haeufigkeit, int Anzahl, Extended EnergieMeV,
                               Extended KerneProMeter, int AbGrad);

/// Measured and predicted particles of one range of whole degrees.
struct TGesetzvergleich {
    int Von = 0, Bis = 0;
    int Gemessen = 0;
    Extended Erwartet = 0.0L;
    /// Gemessen / Erwartet and its statistical error sqrt(Gemessen) / Erwartet (with
    /// 1 for Gemessen = 0).
    Extended Verhaeltnis = 0.0L;
    Extended Fehler = 0.0L;
};
/// The ranges 1..2, 3..4, 5..9, 10..19, 20..39, 40..89 and 90..180 degrees.
const std::vector<std::array<int, 2>>& Vergleichsbereiche();
std::vector<TGesetzvergleich> VergleicheMitGesetz(const std::array<int, 181>& Haeufigkeit,
                                                  const TStreugesetz& Gesetz,
                                                  const std::vector<std::array<int, 2>>& Bereiche);
