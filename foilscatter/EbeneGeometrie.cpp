/*
 * Implements the plane geometry on plain value records, without any shared state. Most
 * intersection tests come down to Schnittpunkt, which solves for a parameter along its first line,
 * and PunktAufStrecke, which checks whether the result lies within a segment. Rectangles are
 * handled through their four edges in a fixed order, circles through a quadratic equation.
 * Functions that compute a point mostly assume that the matching test has already succeeded.
 * Erzeuge builds on the rectangle test to fill an area with parallel lines.
 */
#include "foilscatter/EbeneGeometrie.h"

#include <cmath>

// Every formula below is written in one fixed order of operations. The particle
// paths are compared bit for bit between implementations, so do not "simplify".

TRechteck Rechteck(Extended x1, Extended y1, Extended x2, Extended y2)
{
    return TRechteck{Punkt(x1, y1), Punkt(x2, y2)};
}

TRechteck Rechteck(TPunkt P, Extended Breite, Extended Hoehe)
{
    return TRechteck{P, Punkt(P.x + Breite, P.y + Hoehe)};
}

TStrecke Strecke(Extended x1, Extended y1, Extended x2, Extended y2)
{
    return TStrecke{Punkt(x1, y1), Punkt(x2, y2)};
}

TStrecke Strecke(TPunkt A, TPunkt B) { return TStrecke{A, B}; }
TGerade Gerade(TPunkt P, TVektor R) { return TGerade{P, R}; }
TGerade Gerade(TPunkt A, TPunkt B) { return TGerade{A, Differenzvektor(B, A)}; }
TGerade Gerade(const TStrecke& S) { return Gerade(S.P1, S.P2); }
TGerade Gerade(const TStrahl& H) { return TGerade{H.Start, H.Richtung}; }
TStrahl Strahl(TPunkt P, TVektor R) { return TStrahl{P, R}; }
TStrahl Strahl(TPunkt A, TPunkt B) { return TStrahl{A, Differenzvektor(B, A)}; }
TKreis Kreis(TPunkt M, Extended r) { return TKreis{M, r}; }

TVektor Normaleneinheitsvektor(TVektor V) { return Einheitsvektor(Orthogonalvektor(V)); }

TPunkt NaehererPunkt(TPunkt P, const TStrecke& S)
{
    return Abstand(P, S.P1) < Abstand(P, S.P2) ? S.P1 : S.P2;
}

Extended Breite(const TRechteck& R) { return R.P2.x - R.P1.x; }
Extended Hoehe(const TRechteck& R) { return R.P2.y - R.P1.y; }

TPunkt Mittelpunkt(const TRechteck& R) { return Punkt((R.P1.x + R.P2.x) / 2.0L, (R.P1.y + R.P2.y) / 2.0L); }

bool RechteckInRechteck(const TRechteck& A, const TRechteck& B)
{
    // Two opposite corners suffice because both rectangles are axis-parallel with ordered corners.
    return PunktInRechteck(A.P1, B) && PunktInRechteck(A.P2, B);
}

bool StreckeInRechteck(const TStrecke& S, const TRechteck& R)
{
    return PunktInRechteck(S.P1, R) && PunktInRechteck(S.P2, R);
}

bool RechteckeUeberlappen(const TRechteck& A, const TRechteck& B)
{
    return B.P1.x <= A.P2.x && B.P1.y <= A.P2.y && B.P2.x >= A.P1.x && B.P2.y >= A.P1.y;
}

TRechteck Schnittrechteck(const TRechteck& A, const TRechteck& B)
{
    // Takes the larger of the lower bounds and the smaller of the upper ones: (0,0)-(4,4) and
    // (2,1)-(6,3) give (2,1)-(4,3).
    return Rechteck(A.P1.x > B.P1.x ? A.P1.x : B.P1.x, A.P1.y > B.P1.y ? A.P1.y : B.P1.y,
                    A.P2.x < B.P2.x ? A.P2.x : B.P2.x, A.P2.y < B.P2.y ? A.P2.y : B.P2.y);
}

namespace {

// The edges of a rectangle, always in this order: x = P1.x, x = P2.x, y = P1.y, y = P2.y.
struct Kanten {
    TStrecke E[4];
};

Kanten KantenVon(const TRechteck& R)
{
    return Kanten{{Strecke(R.P1.x, R.P1.y, R.P1.x, R.P2.y), Strecke(R.P2.x, R.P2.y, R.P2.x, R.P1.y),
                   Strecke(R.P1.x, R.P1.y, R.P2.x, R.P1.y), Strecke(R.P2.x, R.P2.y, R.P1.x, R.P2.y)}};
}

} // namespace

bool StreckeSchneidetRechteck(const TStrecke& S, const TRechteck& R)
{
    const Kanten K = KantenVon(R);
    for (const TStrecke& E : K.E)
        if (StreckenSchneidenSich(S, E))
            return true;
    // A segment wholly inside meets no edge, so its end points have to decide.
    return PunktInRechteck(S.P1, R) || PunktInRechteck(S.P2, R);
}

bool GeradeSchneidetRechteck(const TGerade& G, const TRechteck& R)
{
    const Kanten K = KantenVon(R);
    // This needs its own loop ahead of the crossing test: a line along one edge also meets the two
    // perpendicular edges at their corners and would otherwise count as crossing.
    for (const TStrecke& E : K.E)
        if (StreckeAufGerade(E, G))
            return false;
    for (const TStrecke& E : K.E)
        if (StreckeSchneidetGerade(E, G))
            return true;
    return false;
}

TStrecke Rechteckssehne(const TGerade& G, const TRechteck& R)
{
    // Collects up to two different hits, with n as their count, the vertical edges first. For
    // (0,0)-(4,2) and the line through (0,0) with direction (1,1), the left edge gives (0,0), the
    // right edge nothing, the top edge (0,0) again, which is skipped, and the bottom edge (2,2).
    const Kanten K = KantenVon(R);
    TStrecke S;
    int n = 0;
    if (StreckeSchneidetGerade(K.E[0], G)) {
        S.P1 = SchnittpunktStreckeGerade(K.E[0], G);
        n = 1;
    }
    if (StreckeSchneidetGerade(K.E[1], G)) {
        const TPunkt X = SchnittpunktStreckeGerade(K.E[1], G);
        if (n == 1)
            S.P2 = X;
        else
            S.P1 = X;
        ++n;
    }
    for (int k = 2; k < 4 && n < 2; ++k) {
        if (!StreckeSchneidetGerade(K.E[k], G))
            continue;
        const TPunkt X = SchnittpunktStreckeGerade(K.E[k], G);
        if (n == 0) {
            S.P1 = X;
            n = 1;
        } else if (!PunkteGleich(X, S.P1)) {
            // A corner shared with an edge already counted is not taken twice.
            S.P2 = X;
            n = 2;
        }
    }
    // A line that only touches a corner gives a chord of length zero.
    if (n == 1)
        S.P2 = S.P1;
    return S;
}

TPunkt Austrittspunkt(const TStrahl& H, const TRechteck& R)
{
    const TStrecke S = Rechteckssehne(Gerade(H), R);
    // If the ray starts at one end of the chord, the other end is returned without looking at the
    // direction, so such a ray must point into R.
    if (PunkteGleich(H.Start, S.P1))
        return S.P2;
    if (PunkteGleich(H.Start, S.P2))
        return S.P1;
    // From a start between the ends, the exit is the end towards which the ray points; only the
    // sign of the product matters.
    if (Skalarprodukt(Einheitsvektor(Differenzvektor(S.P2, S.P1)), Einheitsvektor(H.Richtung)) > 0.0L)
        return S.P2;
    return S.P1;
}

bool PunktAufStrecke(TPunkt P, const TStrecke& S)
{
    const TVektor D = Differenzvektor(S.P2, S.P1);
    if (D.x != 0.0L) {
        // t is the position along S, 0 at P1 and 1 at P2. Its limits are exact; only the offset
        // from the line has a tolerance. For (0,0)-(4,2) and P = (2,1), t = 0.5 and the offset is
        // 0.
        const Extended t = (P.x - S.P1.x) / D.x;
        if (t < 0.0L || t > 1.0L)
            return false;
        return std::fabs(t * D.y + S.P1.y - P.y) < Toleranz;
    }
    // Reached only for a vertical segment, where dividing by D.x is impossible.
    const Extended t = (P.y - S.P1.y) / D.y;
    if (t < 0.0L || t > 1.0L)
        return false;
    return std::fabs(t * D.x + S.P1.x - P.x) < Toleranz;
}

bool PunktAufGerade(TPunkt P, const TGerade& G)
{
    Extended d;
    if (G.Richtung.x == 0.0L) {
        d = std::fabs(P.x - G.Punkt.x);
    } else {
        const Extended t = (P.x - G.Punkt.x) / G.Richtung.x;
        d = std::fabs(P.y - (t * G.Richtung.y + G.Punkt.y));
    }
    return d < Toleranz;
}

bool StreckeAufGerade(const TStrecke& S, const TGerade& G)
{
    return PunktAufGerade(S.P1, G) && PunktAufGerade(S.P2, G);
}

Extended AbstandPunktGerade(TPunkt P, const TGerade& G)
{
    // Projects the vector from a point of the line onto the unit normal; the direction must not be
    // zero.
    return std::fabs(Skalarprodukt(Normaleneinheitsvektor(G.Richtung), Differenzvektor(P, G.Punkt)));
}

namespace {

// Determinant of the matrix with columns a and -b, which arises from setting the points of two
// lines equal. It is zero exactly when computed as parallel.
Extended Determinante(const TVektor& a, const TVektor& b) { return a.x * (-b.y) - a.y * (-b.x); }

} // namespace

bool GeradenSchneidenSich(const TGerade& G1, const TGerade& G2)
{
    return Determinante(G1.Richtung, G2.Richtung) != 0.0L;
}

TPunkt Schnittpunkt(const TGerade& G1, const TGerade& G2)
{
    const TVektor a = G1.Richtung;
    const TVektor b = G2.Richtung;
    const Extended det = Determinante(a, b);
    // Cramer's rule for the parameter on G1. With G1 through (0,0) along (1,1) and G2 through
    // (4,0) along (0,1), det = -1 and t = 4, giving (4,4). Parallel lines would divide by zero, so
    // test GeradenSchneidenSich first.
    const Extended t = ((G2.Punkt.x - G1.Punkt.x) * (-b.y) - (G2.Punkt.y - G1.Punkt.y) * (-b.x)) / det;
    return PunktPlusVektor(G1.Punkt, Vielfaches(a, t));
}

// G goes first, as in StreckeSchneidetGerade, so the point returned is bit for bit the one tested
// there.
TPunkt SchnittpunktStreckeGerade(const TStrecke& S, const TGerade& G) { return Schnittpunkt(G, Gerade(S)); }

bool StreckeSchneidetGerade(const TStrecke& S, const TGerade& G)
{
    const TGerade L = Gerade(S);
    if (!GeradenSchneidenSich(G, L))
        return false;
    return PunktAufStrecke(Schnittpunkt(G, L), S);
}

bool StreckenSchneidenSich(const TStrecke& A, const TStrecke& B)
{
    const TGerade LA = Gerade(A);
    const TGerade LB = Gerade(B);
    if (!GeradenSchneidenSich(LA, LB))
        return false;
    const TPunkt X = Schnittpunkt(LA, LB);
    return PunktAufStrecke(X, A) && PunktAufStrecke(X, B);
}

bool GeradeSchneidetKreis(const TGerade& G, const TKreis& K)
{
    return AbstandPunktGerade(K.Mittelpunkt, G) < K.Radius;
}

TStrecke SchnittpunkteGeradeKreis(const TGerade& G, const TKreis& K)
{
    const TPunkt p = G.Punkt;
    const TVektor d = G.Richtung;
    const TPunkt c = K.Mittelpunkt;
    const Extended r = K.Radius;
    // Inserting p + t * d into the circle equation gives a * t^2 + b * t + q = 0. For p = (0,3), d
    // = (1,0) and radius 5 about the origin, a = 1, b = 0, q = -16 and D = 64, so t is 4 and -4.
    const Extended a = d.x * d.x + d.y * d.y;
    const Extended b = 2.0L * (p.x * d.x - c.x * d.x + p.y * d.y - c.y * d.y);
    const Extended q =
        (p.x * p.x + p.y * p.y) + c.x * c.x + c.y * c.y - r * r - 2.0L * (c.x * p.x + c.y * p.y);
    Extended D = b * b - 4.0L * a * q;
    // Keeps the square root from yielding NaN when the line misses or rounding pushes a
    // near-tangent below zero.
    if (D < 0.0L)
        D = 0.0L;
    const Extended w = std::sqrt(D);
    // As a is positive, t1 is never less than t2: P1 is the point further along the direction.
    const Extended t1 = (w - b) / (2.0L * a);
    const Extended t2 = (-w - b) / (2.0L * a);
    return Strecke(PunktPlusVektor(p, Vielfaches(d, t1)), PunktPlusVektor(p, Vielfaches(d, t2)));
}

bool StrahlTrifftKreis(const TStrahl& H, const TKreis& K)
{
    const TGerade L = Gerade(H);
    // Must come first, because SchnittpunkteGeradeKreis returns a point even for a line that
    // misses.
    if (!GeradeSchneidetKreis(L, K))
        return false;
    const TStrecke X = SchnittpunkteGeradeKreis(L, K);
    for (const TPunkt& P : {X.P1, X.P2}) {
        const TVektor V = Differenzvektor(P, H.Start);
        if (Betrag(V) == 0.0L || Skalarprodukt(V, H.Richtung) > 0.0L)
            return true;
    }
    return false;
}

TStrecke SchnittpunkteStrahlKreis(const TStrahl& H, const TKreis& K)
{
    const TVektor U = Einheitsvektor(H.Richtung);
    const TStrecke X = SchnittpunkteGeradeKreis(Gerade(H), K);
    TStrecke S;
    int n = 0;
    auto qualifiziert = [&](TPunkt P) {
        const TVektor V = Differenzvektor(P, H.Start);
        return Betrag(V) == 0.0L || Skalarprodukt(V, U) > 0.0L;
    };
    if (qualifiziert(X.P1)) {
        // Filling both fields lets NaehererPunkt work unchanged when only one point qualifies.
        S.P1 = S.P2 = X.P1;
        n = 1;
    }
    if (qualifiziert(X.P2)) {
        if (n == 0)
            S.P1 = S.P2 = X.P2;
        else
            S.P2 = X.P2;
    }
    return S;
}

TPunkt ErsterSchnittpunktStrahlKreis(const TStrahl& H, const TKreis& K)
{
    // First means the field order, not the distance: for a ray crossing the circle from outside,
    // P1 is the farther point. Auftreffpunkt gives the nearer one.
    return SchnittpunkteStrahlKreis(H, K).P1;
}

TPunkt Auftreffpunkt(const TStrahl& H, const TKreis& K)
{
    return NaehererPunkt(H.Start, SchnittpunkteStrahlKreis(H, K));
}

void Erzeuge(TParallelenschar& F, TPunkt Start, TVektor Richtung, TVektor Abstandsvektor,
             const TRechteck& Bereich)
{
    F.Punkte.clear();
    F.Punkte.push_back(Start);
    F.Richtung = Richtung;
    F.Abstandsvektor = Abstandsvektor;
    TPunkt P = Start;
    VerschiebeUm(P, Abstandsvektor);
    // Stops at the first line that does not cross Bereich, so Abstandsvektor must lead away from
    // the line; a zero vector or one parallel to Richtung could loop forever. With x from 0 to 10,
    // vertical lines, spacing 4 and Start at x = 5, the lines lie at 5, 9 and 1.
    while (GeradeSchneidetRechteck(Gerade(P, Richtung), Bereich)) {
        F.Punkte.push_back(P);
        VerschiebeUm(P, Abstandsvektor);
    }
    const TVektor Zurueck = Gegenvektor(Abstandsvektor);
    // Starts again from Start, which is already stored, so the first step back comes before the
    // test.
    P = Start;
    VerschiebeUm(P, Zurueck);
    while (GeradeSchneidetRechteck(Gerade(P, Richtung), Bereich)) {
        F.Punkte.push_back(P);
        VerschiebeUm(P, Zurueck);
    }
}

int AnzahlGeraden(const TParallelenschar& F) { return static_cast<int>(F.Punkte.size()); }

TGerade GeradeNr(const TParallelenschar& F, int i)
{
    // i is not checked; it must lie from 0 to AnzahlGeraden(F) - 1.
    return Gerade(F.Punkte[static_cast<std::size_t>(i)], F.Richtung);
}
