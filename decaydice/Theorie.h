#pragma once
/// The decay law beside the dice: what the law expects of an experiment of N0 dice
/// with hit probability p per throw (q = 1 - p), and what one experiment's history
/// tells about it. A die survives a throw with probability q, independently of the
/// others, so the remainder after k throws is binomial B(N0, q^k):
///   mean N0 q^k, variance N0 q^k (1 - q^k);
/// the decay constant per throw is lambda = -ln q and the half-life ln 2 / lambda
/// throws. Plain C++, no Qt.

#include "decaydice/Zeit.h"

#include <string>
#include <vector>

/// Mean remainder after k throws (k may be fractional): N0 q^k. p in [0, 1].
double ErwarteteAnzahl(int N0, double p, double k);
/// Standard deviation of the remainder after k throws: sqrt(N0 q^k (1 - q^k)).
double StreuungAnzahl(int N0, double p, double k);
/// Decay constant per throw, -ln(1 - p); infinite for p >= 1.
double Zerfallskonstante(double p);
/// Half-life in throws, ln 2 / -ln(1 - p); infinite for p <= 0.
double Halbwertszeit(double p);

/// The crossing of half the initial count in throws, by the rule of the evaluation
/// window's half-life line: i is the first throw with at most N0 div 2 dice left,
/// s = (i - 1) + (D(i-1) - N0/2) / (D(i-1) - D(i)). -1 when the history has not
/// fallen that far (or is empty or starts at 0).
double GemesseneHalbwertszeit(const std::vector<int>& Verlauf);
/// Standard error of that measured half-life over repeated experiments, in throws, to
/// first order in the scatter: the rule draws a chord between the counts D(i-1) and
/// D(i) around the half-life, whose variances and covariance the binomial law gives
/// (Var D(j) = N0 u_j (1 - u_j), Cov(D(j), D(k)) = N0 u_k (1 - u_j) for j < k, u = q^j).
/// About 1 / (lambda sqrt(N0)). Valid for large N0 (a few hundred dice and more).
double FehlerGemesseneHalbwertszeit(int N0, double p);

/// The decay law fitted to one history by maximum likelihood: every throw of an
/// undecayed die is one trial that decays with probability p, so p^ = decays /
/// trials, with standard error sqrt(p^ (1 - p^) / trials); lambda and the half-life
/// follow, their errors by propagation.
struct TAnpassung {
    bool Gueltig = false; ///< at least one decay and one survival
    long long Versuche = 0; ///< sum of D(k) over the throws made
    long long Zerfaelle = 0; ///< D(0) - D(last)
    double p = 0, FehlerP = 0;
    double Lambda = 0, FehlerLambda = 0; ///< per throw
    double Halbwertszeit = 0, FehlerHalbwertszeit = 0; ///< in throws
};
TAnpassung AnpassungAn(const std::vector<int>& Verlauf);

/// A number with `stellen` significant digits (at least 0 decimals) and a decimal
/// comma: 3.8017 -> "3,80", 5730.4 -> "5730", 0.18232 -> "0,182".
std::string ZahlText(double v, int stellen);
/// A number with `dezimalen` decimals and a decimal comma.
std::string ZahlTextFest(double v, int dezimalen);
/// Decimals that show `stellen` significant digits of v.
int DezimalenFuer(double v, int stellen);

/// How the texts beside the diagram write a span of throws: in throws ("Würfe"), or
/// as time in the unit of the time axis.
struct TZeitangabe {
    bool Zeitachse = false;
    TZeitraum ZeitProSchritt; ///< when Zeitachse
    std::uint8_t Einheit = 2; ///< unit of the axis, when Zeitachse
    /// The span of `wuerfe` throws in the chosen measure.
    double Wert(double wuerfe) const;
    /// "Würfe" or the unit symbol.
    std::string Einheitstext() const;
};

/// "T½ gemessen 3,82 ± 0,25 Würfe · erwartet 3,80 Würfe" (without the measured part
/// when the history has not fallen to half).
std::string HalbwertszeitText(const std::vector<int>& Verlauf, double p, const TZeitangabe& z);
/// "Anpassung: λ = 0,181 ± 0,004 pro Wurf · T½ = 3,83 ± 0,09 Würfe" (per unit of time
/// on the time axis), or "" when the fit is not valid.
std::string AnpassungText(const TAnpassung& a, const TZeitangabe& z);
