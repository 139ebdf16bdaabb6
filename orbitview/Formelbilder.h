#pragma once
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
/// negative m (characters 48 + value, also for values beyond 9).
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

} // namespace orbitview
