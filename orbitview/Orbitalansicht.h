#pragma once
/// How the density pictures look at a state: the basis of the angular functions
/// (the complex states ψ(n,l,m) or the real orbitals of chemistry), the plane the
/// pictures cut through the atom and its distance from the nucleus, and whether the
/// sign (real) or the phase (complex) of ψ is coloured. Plus the wave function at a
/// point of space as the pictures use it (without normalisation constants) and the
/// chemists' names of the real orbitals. No Qt header.
///
/// Conventions: x, y, z in length units, θ from the z axis, φ from the x axis
/// towards y. The complex states carry no factor (−1)^m (their angular factor starts
/// with +sin^|m| θ), so the real orbitals are, for μ = |m| > 0,
///   ψ(n,l,+μ)real = (ψ(n,l,−μ) + ψ(n,l,μ)) / √2   ∝ P(cos θ)·cos μφ,
///   ψ(n,l,−μ)real = i·(ψ(n,l,−μ) − ψ(n,l,μ)) / √2 ∝ P(cos θ)·sin μφ,
/// and m = 0 is the same in both bases: 2p_x is m = +1, 2p_y m = −1, 3d_xy m = −2.

#include <string>

namespace orbitview {

enum class TBasis { Komplex, Reell };
/// The plane of the pictures, named by the two axes in it (horizontal, vertical).
enum class TEbene { XZ, YZ, XY };

struct TAnsicht {
    TBasis Basis = TBasis::Komplex;
    TEbene Ebene = TEbene::XZ;
    /// Distance of the plane from the nucleus along its normal (y for x–z, x for y–z,
    /// z for x–y), in length units.
    double Abstand = 0;
    /// Colour the sign (real basis) or the phase (complex basis) of ψ.
    bool Phase = false;
    bool operator==(const TAnsicht&) const = default;
    /// The specified pictures: complex basis, x–z plane through the nucleus, no phase.
    bool Vorgabe() const { return *this == TAnsicht{}; }
};

/// True when the pictures of state m in view `a` are those of the default view: the
/// x–z plane through the nucleus without phase, and either the complex basis, m = 0,
/// or a cosine orbital (m > 0), whose density there equals the complex one.
bool WieVorgabe(const TAnsicht& a, int m);

/// Steps of the plane's distance: a tenth of the coordinate size, at most the size.
double AbstandsSchritt(int groesse);
/// `abstand` moved by `schritte` steps, held to −groesse..groesse.
double AbstandVerschoben(double abstand, int schritte, int groesse);

/// A point of space, in length units.
struct TRaumpunkt {
    double x = 0, y = 0, z = 0;
};
/// The point of the plane at picture coordinates u (to the right) and v (up).
/// x–z: (u, Abstand, v); y–z: (Abstand, u, v); x–y: (u, v, Abstand).
TRaumpunkt PunktDerEbene(TEbene e, double abstand, double u, double v);
/// Names of the picture's horizontal and vertical axes: "x", "z" for x–z, ...
const char* WaagrechteAchse(TEbene e);
const char* SenkrechteAchse(TEbene e);
/// The normal's axis: "y" for x–z, "x" for y–z, "z" for x–y.
const char* NormalenAchse(TEbene e);
/// "Ebene x–z", with the distance when it is not 0: "Ebene x–y, z = 1.5 a0".
std::string EbenenText(const TAnsicht& a, const std::string& einheit);

/// What a picture's caption adds to the specified one in view `a`: "" in the default
/// view, else " – " + the real orbital's name (real basis) + the plane text (with
/// its distance when `mitAbstand`): " – 3dxy, Ebene x–y".
std::string AnsichtZusatz(const TAnsicht& a, int n, int l, int m, const std::string& einheit,
                          bool mitAbstand);
/// The separator that starts AnsichtZusatz.
inline constexpr const char* AnsichtTrenner = " – ";

/// A complex number (ψ of the complex basis; the real basis has Im = 0).
struct TKomplex {
    double Re = 0, Im = 0;
};

/// The azimuthal factor at φ given by c = cos φ, s = sin φ: e^(imφ) (complex basis),
/// cos mφ (real, m > 0), sin |m|φ (real, m < 0), 1 for m = 0. Computed as a power of
/// c + i·s, so a factor that vanishes on an axis vanishes there exactly.
TKomplex Azimutfaktor(TBasis b, int m, double c, double s);

/// ψ at point p as the pictures use it: Radialfaktor · Winkelfaktor · Azimutfaktor,
/// without normalisation constants. At the nucleus cos θ counts as 0 and φ as 0.
TKomplex Wellenwert(int N, int L, int M, TBasis b, const TRaumpunkt& p);
/// The same with the radial factor R = Radialfaktor(N, L, |p|) already known.
TKomplex WellenwertMitRadial(double R, int L, int M, TBasis b, const TRaumpunkt& p);
/// ψ at the mirror image of a point of plane e, from ψ there: mirrored at the
/// vertical axis (the horizontal coordinate u negated) and/or at the horizontal one
/// (v negated). |ψ|² is the same at all four images; ψ changes by the parities of
/// the state: x → −x gives (−1)^|m| (cosine, complex conjugated) or −(−1)^|m| (sine),
/// y → −y conjugates (complex) or negates a sine orbital, z → −z multiplies by
/// (−1)^(l−|m|). Exactly Wellenwert at the mirrored point for a plane through the
/// nucleus, and for any distance from it, since the distance lies along the normal.
TKomplex Gespiegelt(const TKomplex& w, TEbene e, bool spiegelU, bool spiegelV, TBasis b, int L, int M);
/// |ψ|², 0 where it is not finite.
double Betragsquadrat(const TKomplex& w);
/// +1 for the positive family (Re ψ > 0, or Re ψ = 0 < Im ψ: arg ψ in (−90°, 90°]),
/// −1 for the negative one, 0 where ψ = 0.
int Vorzeichen(const TKomplex& w);

/// The chemists' name of the real orbital n, l, m as head and index: ("2p", "x"),
/// ("3d", "x²−y²"), ("4f", "xyz"); without a common name the index is |m| and c
/// (cosine) or s (sine): ("5g", "3s"); m = 0 of l ≥ 4 gives ("5g", "0").
struct TOrbitalName {
    std::string Kopf;
    std::string Index;
    std::string Text() const { return Kopf + Index; }
};
TOrbitalName ReellerName(int n, int l, int m);

} // namespace orbitview
