#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// The three numerical primitives of every orbital picture: a power function, the
/// radial factor R(n, l; r) and the angular factor P(l, m; cos θ) of a hydrogen-like
/// stationary state. Pure functions without normalisation constants; r is measured
/// in units of the pair's length unit r0.

namespace orbitview {

/// Basis raised to Exponent. An integral exponent uses repeated squaring
/// (Potenz(x, 0) = 1 for every x, also 0); a zero base with a negative integral
/// exponent gives 0. A fractional exponent gives exp(e·ln b) for b > 0 and 0 for b ≤ 0.
double Potenz(double Basis, double Exponent);

/// r^L · e^(−r/N) · Λ(N−L−1, 2L+1; 2r/N), signed, Λ the associated Laguerre
/// polynomial in its usual normalisation. 0 when N < 1, L < 0 or L > N − 1.
double Radialfaktor(int N, int L, double r);

/// Radialfaktor(N, L, r[i]) for i < anzahl into ergebnis[i], bit for bit the same
/// values: several independent recurrences run side by side so their steps overlap.
void Radialfaktoren(int N, int L, const double* r, double* ergebnis, int anzahl);

/// Associated Legendre function of degree L and order |M| at x = cos θ, scaled so
/// that the start value of order |M| is sin^|M| θ. 0 when |M| > L.
double Winkelfaktor(int L, int M, double x);

/// Winkelfaktor(L, M, x[i]) for i < anzahl into ergebnis[i], bit for bit the same
/// values, several recurrences side by side. `ergebnis` may be `x`.
void Winkelfaktoren(int L, int M, const double* x, double* ergebnis, int anzahl);

} // namespace orbitview
