#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The probe: a point of the pictures' plane that the pointer or the arrow keys put
/// on a density picture, and what a student reads there: r, ϑ and φ, |ψ|² against its
/// maximum and in r0⁻³, the colour band of the colour map and P(r′ < r). The point
/// lives in TSonde (part of the program-wide state); the windows draw its mark and
/// readout through the functions here. Lengths in units of r0.

#include "orbitview/Bildgrundlagen.h"
#include "orbitview/Orbitalansicht.h"
#include "orbitview/RadialBild.h"

#include "platform/Canvas.h"

#include <string>
#include <vector>

namespace orbitview {

/// A point of the pictures' plane, in length units: u to the right, v up in the dot
/// and colour pictures (towards the viewer in the 3-D picture), as PunktDerEbene.
struct TEbenenpunkt {
    double u = 0, v = 0;
    bool operator==(const TEbenenpunkt&) const = default;
};

/// The probe's state: off by default; while on, the point the pointer or the keys
/// have set (none before and after the pointer leaves), and the window it is read in.
struct TSonde {
    bool An = false;
    bool HatPunkt = false;
    TEbenenpunkt Punkt;
    int Fenster = 0; ///< window code (kFensterPunktdichte, …) whose picture shows the readout
    bool operator==(const TSonde&) const = default;
};

/// The plane point at pixel (x, y) of a dot or colour picture, and back (nearest pixel).
TEbenenpunkt PixelZuEbene(const TBildMasse& g, double x, double y);
plat::Point EbeneZuPixel(const TBildMasse& g, const TEbenenpunkt& e);

/// |ψ|² in r0⁻³ of the normalised state at a point (the real orbitals normalised as
/// well); 0 without a state.
double Dichte(int N, int L, int M, TBasis b, const TRaumpunkt& pt);
/// The factor K with |ψ|² = K·|Wellenwert|² (Wellenwert without constants).
double DichteFaktor(int N, int L, int M, TBasis b);
/// The largest |ψ|² anywhere in space, r0⁻³; 0 without a state.
double DichteMaximum(int N, int L, int M, TBasis b);

/// What the probe reads at a point of the plane.
struct TSondenwert {
    bool Gueltig = false; ///< a state to read (false: typed quantum numbers without one)
    double r = 0; ///< length units
    double Theta = 0; ///< degrees from the z axis, 0..180
    double Phi = 0; ///< degrees from the x axis towards y, 0 ≤ φ < 360
    bool PhiBestimmt = false; ///< false on the z axis, where φ has no value
    double Dichte = 0; ///< |ψ|², r0⁻³
    double Relativ = 0; ///< |ψ|² / its largest value in space
    int Band = 0; ///< band 0..13 of the colour map at this point
    double Anteil = 0; ///< P(r′ < r)
};
TSondenwert SondeMessen(const TBildParameter& p, const TAnsicht& a, const TEbenenpunkt& e);

/// The readout's lines: "r = 1.25 a0", "ϑ = 30.0°, φ = 0.0°", "|ψ|² = 42.3 % vom Maximum",
/// "|ψ|² = 1.23E-2 a0⁻³", "Farbstufe 41-50 %", "P(r′ < r) = 12.5 %"; empty when not valid.
std::vector<std::string> SondenZeilen(const TSondenwert& w, const std::string& einheit);
/// The lines as one sentence for screen readers ("Messpunkt: r = …; …").
std::string SondenBeschreibung(const std::vector<std::string>& zeilen);
/// The text of a band: "0-10 %", "11-20 %" … "91-100 %", "über 100 %".
std::string BandText(int band);

/// Colour of the probe's marks.
inline constexpr plat::Color SondenFarbe{255, 140, 0};

/// A cross in a ring at (x, y): filled where the point is visible, an open ring where
/// it is hidden (in the 3-D picture, behind the surface).
void ZeichneSondenMarke(plat::Bitmap& bild, int x, int y, bool sichtbar = true);
/// The readout in a box above right of (x, y), kept inside the bitmap: black on light yellow,
/// large enough to read on a projector.
void ZeichneSondenKasten(plat::Bitmap& bild, int x, int y, const std::vector<std::string>& zeilen);
/// The probe's radius on the radial picture's r axis (at the bottom, or in the middle
/// for R): a triangle on the axis and a dotted line up through the curve.
void ZeichneRadialSonde(plat::Bitmap& bild, const TBildParameter& p, TRadialArt art, double r);

/// The point moved by a key: (du, dv) times one hundredth of the size (a tenth with the
/// shift key), held inside the plane ±groesse·breit (breit ≥ 1 for wide windows).
TEbenenpunkt SondeVerschoben(const TEbenenpunkt& e, double du, double dv, bool gross, int groesse,
                             double breitU = 1, double breitV = 1);

} // namespace orbitview
