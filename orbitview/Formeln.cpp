#include "orbitview/Formeln.h"

#include <cmath>
#include <cstdlib>
#include <emmintrin.h>

namespace orbitview {

namespace {

// Arguments evaluated side by side: enough independent recurrences that the
// divisions of one step overlap instead of waiting for each other.
constexpr int Breite = 8;

// Basis^k by repeated squaring, the integral case of Potenz.
inline double GanzePotenz(double Basis, unsigned long long k)
{
    double result = 1.0;
    double b = Basis;
    while (k > 0) {
        if (k & 1u)
            result *= b;
        b *= b;
        k /= 2;
    }
    return result;
}

// GanzePotenz(basis[q], k) for q < Breite, the same steps for every q side by side.
inline void GanzePotenzen(const double* basis, unsigned long long k, double* ergebnis)
{
    double b[Breite];
    for (int q = 0; q < Breite; ++q) {
        ergebnis[q] = 1.0;
        b[q] = basis[q];
    }
    while (k > 0) {
        if (k & 1u)
            for (int q = 0; q < Breite; ++q)
                ergebnis[q] *= b[q];
        for (int q = 0; q < Breite; ++q)
            b[q] *= b[q];
        k /= 2;
    }
}

// std::sqrt of each of the Breite values in place. A square root is correctly
// rounded, so the processor's packed instruction gives the library's values two at
// a time (std::sqrt itself stays one at a time, as it reports domain errors).
inline void Wurzeln(double* v)
{
    for (int q = 0; q < Breite; q += 2)
        _mm_storeu_pd(v + q, _mm_sqrt_pd(_mm_loadu_pd(v + q)));
}

// True for c = 1, 2, 4, …: dividing by such a c and multiplying by 1/c (exact) give
// the same double, the one nearest to the quotient, and the product is far cheaper.
inline bool ZweierPotenz(int c) { return c > 0 && (c & (c - 1)) == 0; }

} // namespace

double Potenz(double Basis, double Exponent)
{
    // Exponents beyond the range of a 64-bit integer are integral in double
    // anyway; clamp them so the truncation stays defined.
    double e = Exponent;
    if (std::isnan(e))
        return 0.0;
    if (e > 9.0e18)
        e = 9.0e18;
    if (e < -9.0e18)
        e = -9.0e18;
    const long long k = static_cast<long long>(e);
    if (static_cast<double>(k) != e) {
        if (Basis <= 0.0)
            return 0.0;
        return std::exp(e * std::log(Basis));
    }
    const double result = GanzePotenz(Basis, k < 0 ? 0ull - static_cast<unsigned long long>(k)
                                                   : static_cast<unsigned long long>(k));
    if (k < 0)
        return result == 0.0 ? 0.0 : 1.0 / result;
    return result;
}

double Radialfaktor(int N, int L, double r)
{
    // L < 0 is no state (and N − L − 1 could leave the int range).
    if (N < 1 || L < 0 || L > N - 1)
        return 0.0;
    const int k = N - L - 1;
    const double rho = 2.0 * r / N;
    double prev = 1.0; // Λ(0)
    double cur = 2.0 * L + 2.0 - rho; // Λ(1)
    double value = k == 0 ? prev : cur;
    if (k >= 2) {
        for (int i = 1; i <= k - 1; ++i) {
            const double next = ((2.0 * (i + L + 1) - rho) * cur - (2.0 * L + i + 1) * prev) / (i + 1);
            prev = cur;
            cur = next;
        }
        value = cur;
    }
    return Potenz(r, L) * std::exp(-r / N) * value;
}

void Radialfaktoren(int N, int L, const double* r, double* ergebnis, int anzahl)
{
    if (N < 1 || L < 0 || L > N - 1) {
        for (int j = 0; j < anzahl; ++j)
            ergebnis[j] = 0.0;
        return;
    }
    const int k = N - L - 1;
    int j = 0;
    for (; j + Breite <= anzahl; j += Breite) {
        // The steps of Radialfaktor, written out for Breite arguments at once.
        // Degree 0 is the constant 1 and needs no ρ.
        double rho[Breite], prev[Breite], cur[Breite], value[Breite];
        if (k == 0) {
            for (int q = 0; q < Breite; ++q)
                value[q] = 1.0;
        } else {
            for (int q = 0; q < Breite; ++q) {
                rho[q] = 2.0 * r[j + q] / N;
                prev[q] = 1.0;
                cur[q] = 2.0 * L + 2.0 - rho[q];
                value[q] = cur[q];
            }
        }
        if (k >= 2) {
            for (int i = 1; i <= k - 1; ++i) {
                const double a = 2.0 * (i + L + 1);
                const double b = 2.0 * L + i + 1;
                const int c = i + 1;
                if (ZweierPotenz(c)) {
                    const double kehrwert = 1.0 / c;
                    for (int q = 0; q < Breite; ++q) {
                        const double next = ((a - rho[q]) * cur[q] - b * prev[q]) * kehrwert;
                        prev[q] = cur[q];
                        cur[q] = next;
                    }
                } else {
                    for (int q = 0; q < Breite; ++q) {
                        const double next = ((a - rho[q]) * cur[q] - b * prev[q]) / c;
                        prev[q] = cur[q];
                        cur[q] = next;
                    }
                }
            }
            for (int q = 0; q < Breite; ++q)
                value[q] = cur[q];
        }
        double potenz[Breite];
        if (L >= 0)
            GanzePotenzen(r + j, unsigned(L), potenz);
        else
            for (int q = 0; q < Breite; ++q)
                potenz[q] = Potenz(r[j + q], L);
        for (int q = 0; q < Breite; ++q)
            ergebnis[j + q] = potenz[q] * std::exp(-r[j + q] / N) * value[q];
    }
    for (; j < anzahl; ++j)
        ergebnis[j] = Radialfaktor(N, L, r[j]);
}

double Winkelfaktor(int L, int M, double x)
{
    // |M| of the most negative int would overflow; such an M is outside every range.
    if (M < -L || M > L)
        return 0.0;
    const int mu = std::abs(M);
    const double s = std::sqrt(1.0 - x * x);
    double cur = Potenz(s, mu); // P(μ)
    double prev = 0.0; // P(μ−1)
    if (mu == L)
        return cur;
    for (int k = mu; k <= L - 1; ++k) {
        const double next = ((2.0 * k + 1) * x * cur - double(mu + k) * prev) / (k - mu + 1);
        prev = cur;
        cur = next;
    }
    return cur;
}

void Winkelfaktoren(int L, int M, const double* x, double* ergebnis, int anzahl)
{
    if (M < -L || M > L) {
        for (int j = 0; j < anzahl; ++j)
            ergebnis[j] = 0.0;
        return;
    }
    const int mu = std::abs(M);
    int j = 0;
    for (; j + Breite <= anzahl; j += Breite) {
        // The steps of Winkelfaktor, written out for Breite arguments at once.
        // Potenz(s, 0) is 1 whatever s, so order 0 needs no sine.
        double cur[Breite], prev[Breite] = {};
        if (mu == 0) {
            for (int q = 0; q < Breite; ++q)
                cur[q] = 1.0;
        } else {
            double s[Breite];
            for (int q = 0; q < Breite; ++q)
                s[q] = 1.0 - x[j + q] * x[j + q];
            Wurzeln(s);
            GanzePotenzen(s, unsigned(mu), cur);
        }
        for (int k = mu; k <= L - 1; ++k) {
            const double a = 2.0 * k + 1;
            const double b = double(mu + k);
            const int c = k - mu + 1;
            if (ZweierPotenz(c)) {
                const double kehrwert = 1.0 / c;
                for (int q = 0; q < Breite; ++q) {
                    const double next = (a * x[j + q] * cur[q] - b * prev[q]) * kehrwert;
                    prev[q] = cur[q];
                    cur[q] = next;
                }
            } else {
                for (int q = 0; q < Breite; ++q) {
                    const double next = (a * x[j + q] * cur[q] - b * prev[q]) / c;
                    prev[q] = cur[q];
                    cur[q] = next;
                }
            }
        }
        for (int q = 0; q < Breite; ++q)
            ergebnis[j + q] = cur[q];
    }
    for (; j < anzahl; ++j)
        ergebnis[j] = Winkelfaktor(L, M, x[j]);
}

} // namespace orbitview
