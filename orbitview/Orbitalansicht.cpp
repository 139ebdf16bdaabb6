/*
 * Turns a picture coordinate into a point of space, evaluates the unnormalised ψ there, and builds
 * the caption texts for the chosen view. PunktDerEbene gives the point, and Wellenwert multiplies
 * the radial, polar and azimuthal factors. Gespiegelt derives the values at mirrored points from
 * one already computed, so its signs must follow Azimutfaktor and the parity of Winkelfaktor. The
 * functions share no mutable state and can be called in any order.
 */
#include "orbitview/Orbitalansicht.h"

#include "orbitview/Formeln.h"
#include "orbitview/Orbitalzustand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orbitview {

// In the x–z plane through the nucleus φ is 0 or 180°, so a cosine factor is ±1 and has the
// modulus of the complex one, while a sine factor vanishes. That is why m < 0 counts only in the
// complex basis.
bool WieVorgabe(const TAnsicht& a, int m)
{
    if (a.Ebene != TEbene::XZ || a.Abstand != 0 || a.Phase)
        return false;
    return a.Basis == TBasis::Komplex || m >= 0;
}

// Clamping the size first keeps the step at 0.1 or more, so AbstandVerschoben can divide by it.
double AbstandsSchritt(int groesse) { return std::clamp(groesse, kGroesseMin, kGroesseMax) / 10.0; }

double AbstandVerschoben(double abstand, int schritte, int groesse)
{
    const double g = std::clamp(groesse, kGroesseMin, kGroesseMax);
    // Whole steps: the distance stays a multiple of the step shown with one decimal.
    const double schritt = AbstandsSchritt(groesse);
    // Snaps to the grid of the current size before stepping: at size 3 the step is 0.3, so 0.6
    // plus one step gives k = 3 and 0.9. A distance left from another size lands on the new grid.
    double k = std::round(abstand / schritt) + schritte;
    const double v = k * schritt;
    // A NaN would pass through the clamp below, so anything not finite returns to the plane
    // through the nucleus.
    if (!std::isfinite(v))
        return 0;
    return std::clamp(v, -g, g);
}

TRaumpunkt PunktDerEbene(TEbene e, double abstand, double u, double v)
{
    switch (e) {
    case TEbene::YZ: return {abstand, u, v};
    case TEbene::XY: return {u, v, abstand};
    case TEbene::XZ: break;
    }
    return {u, abstand, v};
}

const char* WaagrechteAchse(TEbene e) { return e == TEbene::YZ ? "y" : "x"; }

const char* SenkrechteAchse(TEbene e) { return e == TEbene::XY ? "y" : "z"; }

const char* NormalenAchse(TEbene e)
{
    switch (e) {
    case TEbene::YZ: return "x";
    case TEbene::XY: return "z";
    case TEbene::XZ: break;
    }
    return "y";
}

std::string EbenenText(const TAnsicht& a, const std::string& einheit)
{
    std::string s = std::string("Ebene ") + WaagrechteAchse(a.Ebene) + "–" + SenkrechteAchse(a.Ebene);
    if (a.Abstand != 0)
        s += std::string(", ") + NormalenAchse(a.Ebene) + " = " + PunktZahl(a.Abstand, 1) + " " + einheit;
    return s;
}

std::string AnsichtZusatz(const TAnsicht& a, int n, int l, int m, const std::string& einheit, bool mitAbstand)
{
    if (a.Vorgabe())
        return "";
    std::string s = AnsichtTrenner;
    // With quantum numbers that form no state, the name is dropped and only the plane is written.
    if (a.Basis == TBasis::Reell && n >= 1 && l >= 0 && l < n && m >= -l && m <= l)
        s += ReellerName(n, l, m).Text() + ", ";
    TAnsicht ebene = a;
    if (!mitAbstand)
        ebene.Abstand = 0;
    return s + EbenenText(ebene, einheit);
}

TKomplex Azimutfaktor(TBasis b, int m, double c, double s)
{
    const int mu = std::abs(m);
    // (c + i·s)^mu by repeated multiplication: mu ≤ 19 for every drawn state.
    double re = 1, im = 0;
    // Each pass turns the angle on by φ. For φ = 90° (c = 0, s = 1) and mu = 2: (1, 0), (0, 1),
    // (−1, 0), with an exact 0 for the sine.
    for (int k = 0; k < mu; ++k) {
        const double r = re * c - im * s;
        im = re * s + im * c;
        re = r;
    }
    if (b == TBasis::Komplex)
        return m < 0 ? TKomplex{re, -im} : TKomplex{re, im};
    if (m > 0)
        return {re, 0};
    if (m < 0)
        return {im, 0};
    return {1, 0};
}

TKomplex Wellenwert(int N, int L, int M, TBasis b, const TRaumpunkt& p)
{
    const double r = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    return WellenwertMitRadial(Radialfaktor(N, L, r), L, M, b, p);
}

TKomplex WellenwertMitRadial(double R, int L, int M, TBasis b, const TRaumpunkt& p)
{
    if (R == 0)
        return {};
    const double rho2 = p.x * p.x + p.y * p.y;
    const double r = std::sqrt(rho2 + p.z * p.z);
    const double kosinus = r > 0 ? p.z / r : 0.0;
    const double P = Winkelfaktor(L, M, std::clamp(kosinus, -1.0, 1.0));
    if (P == 0)
        return {};
    const double rho = std::sqrt(rho2);
    // On the whole z axis φ is undefined; taking it as 0 avoids dividing 0 by 0.
    const double c = rho > 0 ? p.x / rho : 1.0, s = rho > 0 ? p.y / rho : 0.0;
    const TKomplex a = Azimutfaktor(b, M, c, s);
    const double f = R * P;
    return {f * a.Re, f * a.Im};
}

namespace {

// ψ at (−x, y, z), (x, −y, z), (x, y, −z) from ψ at (x, y, z).
TKomplex XGespiegelt(TKomplex w, TBasis b, int M)
{
    const int mu = std::abs(M);
    const double vz = mu % 2 == 0 ? 1.0 : -1.0;
    if (b == TBasis::Komplex)
        return {vz * w.Re, -vz * w.Im};
    if (M < 0)
        return {-vz * w.Re, -vz * w.Im};
    return M > 0 ? TKomplex{vz * w.Re, vz * w.Im} : w;
}

// y → −y takes φ to −φ, so cosine orbitals and m = 0 stay unchanged.
TKomplex YGespiegelt(TKomplex w, TBasis b, int M)
{
    if (b == TBasis::Komplex)
        return {w.Re, -w.Im};
    return M < 0 ? TKomplex{-w.Re, -w.Im} : w;
}

// z → −z negates cos θ, so the sign flips for odd L − |M|: L = 1, M = 0 flips, L = 1, M = 1 does
// not.
TKomplex ZGespiegelt(TKomplex w, int L, int M)
{
    const int ungerade = (L - std::abs(M)) % 2 != 0;
    return ungerade ? TKomplex{-w.Re, -w.Im} : w;
}

} // namespace

// The horizontal axis is y only in the y–z plane, the vertical one only in x–y. The two
// reflections commute, so their order does not matter.
TKomplex Gespiegelt(const TKomplex& w, TEbene e, bool spiegelU, bool spiegelV, TBasis b, int L, int M)
{
    TKomplex g = w;
    if (spiegelU)
        g = e == TEbene::YZ ? YGespiegelt(g, b, M) : XGespiegelt(g, b, M);
    if (spiegelV)
        g = e == TEbene::XY ? YGespiegelt(g, b, M) : ZGespiegelt(g, L, M);
    return g;
}

double Betragsquadrat(const TKomplex& w)
{
    const double v = w.Re * w.Re + w.Im * w.Im;
    return std::isfinite(v) ? v : 0.0;
}

// The half-open split gives w and −w opposite signs, even on the imaginary axis.
int Vorzeichen(const TKomplex& w)
{
    if (w.Re > 0)
        return 1;
    if (w.Re < 0)
        return -1;
    return w.Im > 0 ? 1 : w.Im < 0 ? -1 : 0;
}

TOrbitalName ReellerName(int n, int l, int m)
{
    std::string kopf = std::to_string(n);
    std::string buchstabe = Spektralbuchstabe(l);
    for (char& ch : buchstabe)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    kopf += buchstabe;
    // Null means no common name, unlike the empty index of s orbitals. The tables run from m = −l
    // to l, so m = −2 of d reads entry 0, "xy".
    const char* index = nullptr;
    switch (l) {
    case 0: index = ""; break;
    case 1: index = m > 0 ? "x" : m < 0 ? "y" : "z"; break;
    case 2: {
        static const char* const d[] = {"xy", "yz", "z²", "xz", "x²−y²"};
        if (std::abs(m) <= 2)
            index = d[m + 2];
        break;
    }
    case 3: {
        static const char* const f[] = {"y(3x²−y²)", "xyz", "yz²", "z³", "xz²", "z(x²−y²)", "x(x²−3y²)"};
        if (std::abs(m) <= 3)
            index = f[m + 3];
        break;
    }
    default: break;
    }
    if (index)
        return {kopf, index};
    if (m == 0)
        return {kopf, "0"};
    return {kopf, std::to_string(std::abs(m)) + (m > 0 ? "c" : "s")};
}

} // namespace orbitview
