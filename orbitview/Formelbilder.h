#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The closed formulas of the normalised hydrogen-like wave functions for n <= 4,
/// from one table, and their pictures: black on white, typeset on the canvas.
///
///   ψ(n,l,m) = p·√s / (q·√(t·π·r0^(3+2l))) · r^l · P(r/r0) · A(ϑ) · e^(−r/(n·r0)) · e^(i·m·φ)
///
/// P is the associated Laguerre polynomial of the state with whole, coprime
/// coefficients, A a polynomial in cos ϑ and sin ϑ with whole coefficients. No Qt.

#include "platform/Canvas.h"

#include <string>
#include <vector>

namespace orbitview {

struct TFormel {
    int N = 1;
    int L = 0;
    int MBetrag = 0; ///< |m|; the picture of −m differs only in e^(−i·|m|·φ)
    std::vector<int> Polynom; ///< coefficients of (r/r0)^0, (r/r0)^1, ...
    int P = 1, S = 1; ///< numerator p·√s of the constant
    int Q = 1, T = 1; ///< denominator q·√(t·π·r0^(3+2l))
};

/// One row per n, l, |m| with n <= 4 (20 rows).
const std::vector<TFormel>& Formeltabelle();
/// The row of n, l, |m|, nullptr when there is none.
const TFormel* FormelFuer(int n, int l, int m);

/// ψ / e^(i·m·φ) at r (in units of r0, with r0 = 1) and ϑ, from the table row.
double FormelWert(const TFormel& f, double r, double theta);
/// The normalisation constant p·√s / (q·√(t·π)) (with r0 = 1).
double FormelKonstante(const TFormel& f);

/// "Formel" + digit of n + digit of l + digit of m, or "m" and the digit of |m| for
/// negative m (characters 48 + value, also for values beyond 9; a value whose character
/// would lie outside 0..255 gives '?', so no typed value aliases a formula's name).
std::string Formelname(int n, int l, int m);
/// The 30 names FORMEL100 ... FORMEL43M3 in the order of n, l, m.
std::vector<std::string> AlleFormelnamen();
/// Draws the picture of the formula `name` (case does not matter) into `bild`, sized
/// to the picture (about 200 to 470 × 54 pixels). With `skala` > 1 the same picture is
/// typeset for a scaled window: every size times `skala`, so that the bitmap holds
/// round(width·skala) × round(54·skala) pixels shaped at that resolution. An unknown
/// name gives an empty 0 × 0 bitmap and false. `satz`, when given, receives every piece
/// of text set (main line, subscripts, exponents) in drawing order.
/// One piece of text as the picture sets it, in the bitmap's pixels.
struct TGesetzt {
    enum Art { Zeile, Index, Exponent, IndexImExponenten } art = Zeile;
    std::string text;
    int links = 0, grundlinie = 0; ///< start and baseline
    int breite = 0, oberlaenge = 0; ///< advance and ascent of its font
};
bool FormelBild(const std::string& name, plat::Bitmap& bild, double skala = 1.0,
                std::vector<TGesetzt>* satz = nullptr);

/// The real orbital n, l, m (n <= 4) in the same form: the radial and angle parts of
/// the complex row of n, l, |m|, its constant times √2 in lowest terms for m ≠ 0, and
/// cos |m|φ (m > 0) or sin |m|φ (m < 0) in place of e^(i·m·φ); m = 0 is the complex
/// state itself.
struct TReelleFormel {
    const TFormel* Zeile = nullptr; ///< nullptr: no formula for these numbers
    int M = 0;
    int P = 1, S = 1; ///< numerator p·√s
    int Q = 1, T = 1; ///< denominator q·√(t·π·r0^(3+2l))
};
TReelleFormel ReelleFormelFuer(int n, int l, int m);
/// p·√s / (q·√(t·π)) (with r0 = 1).
double ReelleFormelKonstante(const TReelleFormel& f);
/// ψ at r (in units of r0, r0 = 1), ϑ and φ.
double ReelleFormelWert(const TReelleFormel& f, double r, double theta, double phi);
/// Draws the picture of the real formula, headed by the orbital's name ("ψ(2px) = ").
/// `skala` as for FormelBild. Numbers without a formula give an empty 0 × 0 bitmap and
/// false.
bool ReellesFormelBild(int n, int l, int m, plat::Bitmap& bild, double skala = 1.0);

} // namespace orbitview
