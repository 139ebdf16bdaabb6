#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The program-wide state of orbitview: quantum numbers, size of the coordinate
/// systems, nucleus and orbiting particle with the derived reduced mass, length unit
/// and energy, and the redraw requests of the six child windows. Plus the rules of
/// the editing handlers (clamps, spin steps, size field, particle dialogs) as plain
/// functions, so that the windows only carry them out. No Qt header.

#include "orbitview/D3darBlick.h"
#include "orbitview/Messwerte.h"
#include "orbitview/Orbitalansicht.h"
#include "orbitview/Sonde.h"

#include <string>

namespace orbitview {

// Physical constants (SI), fixed at start.
inline constexpr double Epsilon0 = 8.8542E-12;
inline constexpr double Planck = 6.626176E-34;
inline constexpr double Elementarladung = 1.602189E-19;
inline constexpr double Elektronenmasse = 9.10953E-31;
inline constexpr double Myonenmasse = 206.7 * Elektronenmasse;
inline constexpr double Protonenmasse = 1.67261E-27;
inline constexpr double Lichtgeschwindigkeit = 299792458.0;

/// Codes of the child windows for `MaximiertesFenster`.
inline constexpr int kKeinFenster = 0;
inline constexpr int kFensterPunktdichte = 1;
inline constexpr int kFenster3D = 2;
inline constexpr int kFensterFarbe = 3;
inline constexpr int kFensterRadial = 5;
inline constexpr int kFensterKugel = 6;

/// Highest principal quantum number that is ever drawn; typed values above it (or
/// an l above kHoechstesL) are held but not drawn, so a picture never runs for ages.
inline constexpr int kHoechstesN = 20;
inline constexpr int kHoechstesL = kHoechstesN - 1;
inline constexpr int kGroesseMin = 1;
inline constexpr int kGroesseMax = 400;

struct TOrbitalZustand {
    TOrbitalZustand();

    int N = 1;
    int L = 0;
    int M = 0;
    int Groesse = 3; ///< length units across the shorter half of a picture, 1..400
    bool AutoGroesse = true; ///< "automatisch": the size follows the quantum numbers
    bool AutoLaeuft = false; ///< the program itself is moving the size scroll bar

    double KernMasse = Protonenmasse; ///< kg
    double KernLadung = 1; ///< elementary charges, whole, >= 1
    std::string KernName = "Proton";
    double TeilchenMasse = Elektronenmasse; ///< kg
    double TeilchenLadung = -1; ///< elementary charges, whole, <= -1
    std::string TeilchenName = "Elektron";
    double ReduzierteMasse = 0; ///< kg
    long double Laengeneinheit = 0; ///< r0 of the pair in metres (extended: absurd masses stay in range)
    std::string EinheitName = "a0";
    /// Basis, plane and phase of the pictures (the specified pictures by default).
    TAnsicht Ansicht;
    /// The marks drawn over the pictures (nodes, the boundary of a share), all off.
    TMessAnzeige Messen;
    /// The probe: off, without a point, until the menu switches it on.
    TSonde Sonde;
    /// How the 3-D surface is turned and tilted (the program's oblique view by default).
    TFlaechenblick Blick;

    // Redraw requests and the drawing machinery of the main window.
    bool NeuPunktdichte = true;
    bool NeuRadial = true;
    bool Neu3D = true;
    bool NeuFormel = true;
    bool NeuKugel = true;
    bool NeuFarbe = false;
    bool Bereit = true;
    int MaximiertesFenster = kKeinFenster;
    int MdiHoehe = 0;

    /// Recomputes reduced mass and length unit from masses and charges.
    void Ableiten();
    /// n in 1..20 and l in 0..19: the pictures may be computed. Typed values outside
    /// are shown in the labels but leave the pictures empty.
    bool Zeichenbar() const;
    bool IrgendeineAnforderung() const;
    void AlleAnfordern();
    void AnforderungenLoeschen();
    /// The child window with `code` may draw: no other child is maximised.
    bool DarfZeichnen(int code) const;
};

// ---------------------------------------------------------------------------------
// Derived quantities.

/// m1·m2/(m1+m2), computed so that no product overflows.
double ReduzierteMasseAus(double m1, double m2);
/// ε0·h²/(π·μ·e²·|q_o|·q_n) in metres (charges in elementary charges).
long double LaengeneinheitAus(long double mu, double teilchenLadung, double kernLadung);
/// Energy of level n in eV (negative); n must not be 0.
long double Energie(const TOrbitalZustand& z, int n);
/// The energy with 2 decimals, minimum width 4, decimal point ("-13.60", "-2527.75").
/// Magnitudes of 10^15 eV and more (only for absurd particle masses) are written in
/// exponent form, so the label never fills with hundreds of digits or "inf".
std::string EnergieText(const TOrbitalZustand& z, int n);
/// "a0 = 5.2947E-11 m": prefix, mantissa with 4 decimals, "E", exponent, " m".
std::string LaengeneinheitText(long double r0, const std::string& einheitName);
/// S P D F G H ... for l = 0, 1, 2, ...; codes beyond the letters wrap modulo 256
/// and are read as Latin-1; a code that is no printable character gives "?".
std::string Spektralbuchstabe(int l);
/// 3n² − l(l+1) clamped to 1..400, computed without overflow for any int n, l.
int AutoGroessenWert(int n, int l);
/// ⟨r⟩ = (3n² − l(l+1))/2 in length units.
double RadialerErwartungswert(int n, int l);
/// "radialer Erwartungswert :1.5 [a0]".
std::string ErwartungswertHinweis(int n, int l, const std::string& einheitName);

// ---------------------------------------------------------------------------------
// Number texts, always with a decimal point whatever the locale.

/// Fixed point with `decimals` decimals, right-aligned with blanks to `width`.
std::string PunktZahl(double x, int decimals, int width = 0);
/// The platform's integer conversion of a typed text: a whole number (blanks and a
/// sign allowed), saturated to the int range; anything else reads as 0.
int GanzzahlAusText(const std::string& text);

// ---------------------------------------------------------------------------------
// Clamps of the committed handlers.

struct TGeklemmt {
    int Wert = 0;
    bool Beep = false; ///< the value was out of range: beep and write it back
};
/// n: above 20 -> 20, then below 1 -> 1.
TGeklemmt KlemmeN(int v);
/// l: above n − 1 -> n − 1, then below 0 -> 0.
TGeklemmt KlemmeL(int v, int n);
/// m: above l -> l, then below −l -> −l.
TGeklemmt KlemmeM(int v, int l);
/// m after a typed l: above l -> l, then below −l -> −l (no beep; saturates to int).
int MNachTypedL(int m, int l);

/// A spin step of ±1 within lo..hi; a step that would leave the range is undone.
struct TSpinSchritt {
    int Wert = 0;
    bool Beep = false;
};
TSpinSchritt SpinSchritt(int wert, int schritt, long long lo, long long hi);

/// The size field: parse as a real number; a text that is not one is cut before the
/// first character that breaks it; nothing left or not finite counts as 0 (huge as
/// 400); clamped to 1..400 and rounded half to even.
int GroesseAusText(const std::string& text);

// ---------------------------------------------------------------------------------
// Particle dialogs.

/// Mass in kg of a rest energy `wert` in keV/c² (einheit 0), MeV/c² (1), GeV/c² (2).
double MasseInKg(double wert, int einheit);
/// The mass field's text with its first ',' read as '.'.
std::string KommaAlsPunkt(std::string text);
/// A usable mass value: a finite number > 0 whose mass in kg in unit `einheit` is a
/// finite positive normal double. Anything else is "not positive".
bool MasseBrauchbar(double wert, int einheit);

/// Result of leaving the mass field.
struct TMasseneingabe {
    std::string Text; ///< written back into the field
    double Wert = 1; ///< number in the chosen unit
};
/// Leaving the mass field: comma as point, not usable -> 1, written with 2 decimals
/// (minimum width 3); in the nucleus dialog a text "0.00" becomes "1.00" and the
/// value 1.
TMasseneingabe MasseVerlassen(const std::string& text, int einheit, bool kern);
/// Charge spin of the orbit dialog (stays <= −1) and of the nucleus dialog (>= 1).
double OrbitLadungSchritt(double ladung, int schritt);
double KernLadungSchritt(double ladung, int schritt);
/// The charge as shown in the field ("-1", "3").
std::string LadungsText(double ladung);

} // namespace orbitview
