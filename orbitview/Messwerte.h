#pragma once
/// Model unit (orbitview_core): plain C++, no Qt header.
/// What a student reads off the pictures besides the pictures themselves: the
/// normalised radial function and its table, the probability inside a radius, the
/// nodes of ψ (radii of the radial ones, angles of the cones and planes) and the
/// density that bounds the region holding a given share of the probability. Lengths
/// in units of the pair's length unit r0, densities in r0⁻³.

#include "orbitview/Orbitalansicht.h"

#include "platform/Canvas.h"

#include <string>
#include <vector>

namespace orbitview {

/// R(n, l; r) normalised so that ∫ r²R² dr = 1 over 0..∞ (r0^(−3/2)); 0 without a state.
double RadialNormiert(int N, int L, double r);
/// The constant C with RadialNormiert = C·Radialfaktor; 0 without a state.
double RadialNormierung(int N, int L);

/// P(r′ < r): the probability of finding the particle within radius r.
double AnteilInnerhalb(int N, int L, double r);

/// The radial function as a table for a spreadsheet: a header row, then
/// `schritte` + 1 rows r = 0 … groesse with r, R, R², r²R² (numbers as CsvNumber
/// writes them; units named by `einheit` in the header).
std::vector<std::vector<std::string>> RadialTabelle(int N, int L, int groesse, const std::string& einheit,
                                                    int schritte = 1000);

/// The n − l − 1 radii where R vanishes, ascending.
std::vector<double> RadialeKnoten(int N, int L);
/// The l − |m| cones where the angular factor vanishes: their angles θ from the z axis
/// in degrees, ascending (90° is the x–y plane).
std::vector<double> Kegelwinkel(int L, int M);
/// The |m| planes through the z axis where a real orbital vanishes: their angles φ
/// from the x axis in degrees, 0 ≤ φ < 180. The complex states have none.
std::vector<double> Ebenenwinkel(TBasis b, int M);
/// "2 radiale, 1 Winkelknoten" (one radial node: "1 radialer, …").
std::string KnotenText(int N, int L);
/// The readout of what the pictures of state N, L, M in basis b show: KnotenText for
/// m = 0; for a real orbital with m ≠ 0 its l − |m| cones and |m| planes ("1 radialer,
/// 2 Winkelknoten: 1 Kegel + 1 Ebene"); for a complex state with m ≠ 0, whose |ψ|²
/// does not depend on φ, the l − |m| cones and the z axis as a nodal line ("0 radiale,
/// 1 Winkelknoten (Kegel), Knotenlinie: z-Achse").
std::string KnotenText(int N, int L, int M, TBasis b);

/// The density bound of a share: the value c such that the region where |ψ|² > c
/// holds `anteil` of the probability, in r0⁻³, and the factor K that turns the
/// pictures' |Wellenwert|² into that density (|ψ|² = K·|Wellenwert|²).
struct TDichteGrenze {
    double c = 0;
    double K = 0;
};
TDichteGrenze DichteGrenze(int N, int L, int M, TBasis b, double anteil = 0.9);

/// What is drawn over the pictures; all off by default, so the pictures stay as they are.
struct TMessAnzeige {
    bool Knoten = false; ///< nodes: radial circles, cones and planes, and the readout
    bool Grenze = false; ///< the boundary of the region holding `Anteil`
    double Anteil = 0.9;
    bool operator==(const TMessAnzeige&) const = default;
};

/// Colours of the marks.
inline constexpr plat::Color RadialKnotenFarbe{0, 200, 0};
inline constexpr plat::Color WinkelKnotenFarbe{0, 200, 255};
inline constexpr plat::Color GrenzFarbe{255, 0, 255};

struct TBildParameter;
/// Draws the switched-on marks over a dot or colour picture of view `a` (the same
/// geometry as the picture): the nodes where ψ's radial or angular factor changes
/// its sign (and, for a complex state with m ≠ 0, the z axis, where the angular factor
/// is 0 between values of one sign: its nodal line), and the line where |ψ|² crosses
/// the bound of `m.Anteil`.
void ZeichneMessungen(plat::Bitmap& bild, const TBildParameter& p, const TAnsicht& a, const TMessAnzeige& m);
/// Over the radial picture: a dashed line at each radial node and the readout
/// ("1 radialer, 1 Winkelknoten", the radii and the angles) in the top right corner.
void ZeichneRadialMessungen(plat::Bitmap& bild, const TBildParameter& p, TBasis b, const TMessAnzeige& m);
/// The readout's lines: the counts, the radii, the cone and plane angles.
std::vector<std::string> KnotenZeilen(const TBildParameter& p, TBasis b);

} // namespace orbitview
