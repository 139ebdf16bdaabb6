#pragma once
/// Model unit (foilscatter_core): plain C++, no Qt header.
/// Plane geometry for the scattering model: value records for points, vectors,
/// segments, axis-parallel rectangles, lines, rays, circles and families of
/// parallel lines, and free functions on them. All numbers are Extended (80-bit).
/// Coordinates are metres in the experiment plane (x right, y down), but nothing
/// here depends on that orientation.
///
/// Comparisons: PunkteGleich, PunktAufStrecke and PunktAufGerade use the tolerance
/// Toleranz (1e-20); every other comparison is exact. The formulas keep a fixed
/// order of operations: the path computation depends on bit-identical results.

#include <cmath>
#include <vector>

#include "platform/Numbers.h"

struct TPunkt {
    Extended x = 0.0L;
    Extended y = 0.0L;
};

struct TVektor {
    Extended x = 0.0L;
    Extended y = 0.0L;
};

struct TStrecke {
    TPunkt P1;
    TPunkt P2;
};

/// Axis-parallel; P1 has the smaller x and y, P2 the larger. Never sorted here.
struct TRechteck {
    TPunkt P1;
    TPunkt P2;
};

struct TGerade {
    TPunkt Punkt;
    TVektor Richtung;
};

struct TStrahl {
    TPunkt Start;
    TVektor Richtung;
};

struct TKreis {
    TPunkt Mittelpunkt;
    Extended Radius = 0.0L;
};

/// Line i passes through Punkte[i] with direction Richtung; consecutive lines are
/// Abstandsvektor apart.
struct TParallelenschar {
    std::vector<TPunkt> Punkte;
    TVektor Richtung;
    TVektor Abstandsvektor;
};

inline constexpr Extended Pi = 3.14159265358979323846264338327950288L;

/// Equality tolerance of PunkteGleich, PunktAufStrecke and PunktAufGerade (m).
inline constexpr Extended Toleranz = 1e-20L;

// Constructors and conversions
inline TPunkt Punkt(Extended x, Extended y) { return TPunkt{x, y}; }
inline TVektor Vektor(Extended x, Extended y) { return TVektor{x, y}; }
/// Stores the corners unchanged.
TRechteck Rechteck(Extended x1, Extended y1, Extended x2, Extended y2);
TRechteck Rechteck(TPunkt P, Extended Breite, Extended Hoehe);
TStrecke Strecke(Extended x1, Extended y1, Extended x2, Extended y2);
TStrecke Strecke(TPunkt A, TPunkt B);
TGerade Gerade(TPunkt P, TVektor R);
/// The line through A and B (direction B - A).
TGerade Gerade(TPunkt A, TPunkt B);
TGerade Gerade(const TStrecke& S);
TGerade Gerade(const TStrahl& H);
TStrahl Strahl(TPunkt P, TVektor R);
/// The ray from A through B (direction B - A).
TStrahl Strahl(TPunkt A, TPunkt B);
TKreis Kreis(TPunkt M, Extended r);

// Points and vectors
inline void Verschiebe(TPunkt& P, Extended dx, Extended dy)
{
    P.x += dx;
    P.y += dy;
}
inline void VerschiebeUm(TPunkt& P, TVektor V) { Verschiebe(P, V.x, V.y); }
inline TPunkt PunktPlusVektor(TPunkt P, TVektor V)
{
    TPunkt Q = P;
    VerschiebeUm(Q, V);
    return Q;
}
/// A - B: the vector from B to A.
inline TVektor Differenzvektor(TPunkt A, TPunkt B) { return Vektor(A.x - B.x, A.y - B.y); }
inline TVektor Gegenvektor(TVektor V) { return Vektor(-V.x, -V.y); }
inline TVektor Vielfaches(TVektor V, Extended k) { return Vektor(k * V.x, k * V.y); }
inline Extended Betrag(TVektor V) { return std::sqrt(V.x * V.x + V.y * V.y); }
/// V must not be the zero vector.
inline TVektor Einheitsvektor(TVektor V)
{
    const Extended b = Betrag(V);
    return Vektor(V.x / b, V.y / b);
}
/// V turned by +90 degrees: (-V.y, V.x).
inline TVektor Orthogonalvektor(TVektor V) { return Vektor(-V.y, V.x); }
TVektor Normaleneinheitsvektor(TVektor V);
inline Extended Skalarprodukt(TVektor U, TVektor V) { return U.x * V.x + U.y * V.y; }
inline Extended Abstand(TPunkt P, TPunkt Q)
{
    const Extended dx = Q.x - P.x;
    const Extended dy = Q.y - P.y;
    return std::sqrt(dx * dx + dy * dy);
}
/// Abstand(P, Q) < Toleranz.
inline bool PunkteGleich(TPunkt P, TPunkt Q) { return Abstand(P, Q) < Toleranz; }
/// The end of S nearer to P; a tie gives S.P2.
TPunkt NaehererPunkt(TPunkt P, const TStrecke& S);

// Rectangles
Extended Breite(const TRechteck& R);
Extended Hoehe(const TRechteck& R);
TPunkt Mittelpunkt(const TRechteck& R);
/// Borders belong to the rectangle.
inline bool PunktInRechteck(TPunkt P, const TRechteck& R)
{
    return R.P1.x <= P.x && P.x <= R.P2.x && R.P1.y <= P.y && P.y <= R.P2.y;
}
bool RechteckInRechteck(const TRechteck& A, const TRechteck& B);
bool StreckeInRechteck(const TStrecke& S, const TRechteck& R);
/// Touching counts as overlapping.
bool RechteckeUeberlappen(const TRechteck& A, const TRechteck& B);
/// Not checked for emptiness; test RechteckeUeberlappen first.
TRechteck Schnittrechteck(const TRechteck& A, const TRechteck& B);
bool StreckeSchneidetRechteck(const TStrecke& S, const TRechteck& R);
/// A line running along an edge does not count.
bool GeradeSchneidetRechteck(const TGerade& G, const TRechteck& R);
/// The part of G inside R; G must cross R. P1/P2 follow the edge order.
TStrecke Rechteckssehne(const TGerade& G, const TRechteck& R);
/// Where the ray H, starting inside R, leaves R.
TPunkt Austrittspunkt(const TStrahl& H, const TRechteck& R);

// Lines, segments, circles
/// S must not be degenerate. End points belong to the segment.
bool PunktAufStrecke(TPunkt P, const TStrecke& S);
/// Measures the offset along y (along x for a vertical line).
bool PunktAufGerade(TPunkt P, const TGerade& G);
bool StreckeAufGerade(const TStrecke& S, const TGerade& G);
Extended AbstandPunktGerade(TPunkt P, const TGerade& G);
/// Not parallel (exact determinant test; a zero direction is parallel to all).
bool GeradenSchneidenSich(const TGerade& G1, const TGerade& G2);
/// Intersection of two non-parallel lines, computed on G1's parameterisation.
TPunkt Schnittpunkt(const TGerade& G1, const TGerade& G2);
TPunkt SchnittpunktStreckeGerade(const TStrecke& S, const TGerade& G);
bool StreckeSchneidetGerade(const TStrecke& S, const TGerade& G);
/// Collinear overlapping segments do not count.
bool StreckenSchneidenSich(const TStrecke& A, const TStrecke& B);
/// A tangent does not count.
bool GeradeSchneidetKreis(const TGerade& G, const TKreis& K);
/// Both intersection points; for a missing line twice the foot of the perpendicular.
TStrecke SchnittpunkteGeradeKreis(const TGerade& G, const TKreis& K);
/// The ray meets the circle at or ahead of its start.
bool StrahlTrifftKreis(const TStrahl& H, const TKreis& K);
/// The intersection points at or ahead of the start (one point in both fields if
/// only one qualifies). Undefined without a qualifying point.
TStrecke SchnittpunkteStrahlKreis(const TStrahl& H, const TKreis& K);
TPunkt ErsterSchnittpunktStrahlKreis(const TStrahl& H, const TKreis& K);
/// Where the ray first reaches the circle.
TPunkt Auftreffpunkt(const TStrahl& H, const TKreis& K);

// Families of parallel lines
/// Fills F with the line through Start and every further line, Abstandsvektor
/// apart on either side, that crosses Bereich: Start first, then the positive side
/// in increasing distance, then the negative side. Points are accumulated by
/// repeated addition.
void Erzeuge(TParallelenschar& F, TPunkt Start, TVektor Richtung, TVektor Abstandsvektor,
             const TRechteck& Bereich);
int AnzahlGeraden(const TParallelenschar& F);
/// i counted from 0.
TGerade GeradeNr(const TParallelenschar& F, int i);
