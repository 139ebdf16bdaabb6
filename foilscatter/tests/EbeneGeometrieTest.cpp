/*
 * Pins down the plane geometry functions with small cases whose results can be worked out by hand.
 * The cases go from points and rectangles through lines and segments to circles, rays and families
 * of parallel lines. Much of the weight lies on the borders: edges, corners, tangents, ties,
 * parallel lines and null directions. Some predicates are exact while others allow a small
 * tolerance, and the tests fix which is which. They also fix the order in which paired points and
 * generated lines come back.
 */
#include <gtest/gtest.h>

#include "foilscatter/EbeneGeometrie.h"

namespace {

// Compares without tolerance, unlike PunkteGleich, so the expected points use whole and half
// coordinates, which floating point holds exactly.
bool Gleich(TPunkt a, TPunkt b) { return a.x == b.x && a.y == b.y; }

TEST(EbeneGeometrie, RechteckRaenderGehoerenDazu)
{
    const TRechteck R = Rechteck(0.0L, 0.0L, 2.0L, 1.0L);
    struct Fall {
        TPunkt P;
        bool drin;
    };
    // Corners and edges count as inside, but there is no tolerance: a point only 1e-30 below the
    // lower edge is already outside.
    const Fall faelle[] = {{Punkt(0, 0), true},       {Punkt(2, 1), true},
                           {Punkt(1, 0), true},       {Punkt(2, 0.5L), true},
                           {Punkt(1, 0.5L), true},    {Punkt(2.0000001L, 0.5L), false},
                           {Punkt(1, -1e-30L), false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(PunktInRechteck(f.P, R), f.drin) << f.P.x << "," << f.P.y;
    EXPECT_TRUE(RechteckeUeberlappen(R, Rechteck(2.0L, 0.0L, 3.0L, 1.0L))); // shared edge
    EXPECT_FALSE(RechteckeUeberlappen(R, Rechteck(2.1L, 0.0L, 3.0L, 1.0L)));
    // The overlap takes the larger lower bounds and the smaller upper ones: x from max(0, 1) = 1
    // to min(2, 5) = 2, y from max(0, -1) = 0 to min(1, 0.5) = 0.5.
    const TRechteck S = Schnittrechteck(R, Rechteck(1.0L, -1.0L, 5.0L, 0.5L));
    EXPECT_TRUE(Gleich(S.P1, Punkt(1, 0)) && Gleich(S.P2, Punkt(2, 0.5L)));
    EXPECT_TRUE(Gleich(Mittelpunkt(R), Punkt(1, 0.5L)));
    // With a point as first argument the two numbers are width and height, not a second corner;
    // read as a corner, (3, 4) would give 2 by 2.
    EXPECT_EQ(Breite(Rechteck(Punkt(1, 2), 3, 4)), 3.0L);
    EXPECT_EQ(Hoehe(Rechteck(Punkt(1, 2), 3, 4)), 4.0L);
}

TEST(EbeneGeometrie, ToleranzGleichheit)
{
    // The tolerance is absolute and lies between 1e-21 and 1e-19, far below the 1e-9 size of the
    // coordinates used here.
    EXPECT_TRUE(PunkteGleich(Punkt(1e-9L, 0), Punkt(1e-9L + 1e-21L, 0)));
    EXPECT_FALSE(PunkteGleich(Punkt(1e-9L, 0), Punkt(1e-9L + 1e-19L, 0)));
    // The on-line tests measure the offset along y, along x for vertical lines.
    const TGerade diagonale = Gerade(Punkt(0, 0), Vektor(1, 1));
    EXPECT_TRUE(PunktAufGerade(Punkt(1e-9L, 1e-9L + 1e-21L), diagonale));
    EXPECT_FALSE(PunktAufGerade(Punkt(1e-9L, 1e-9L + 1e-19L), diagonale));
    EXPECT_TRUE(PunktAufGerade(Punkt(3, 7), Gerade(Punkt(3, 0), Vektor(0, 1))));
    // A tie goes to P2.
    const TStrecke S = Strecke(0, 0, 2, 0);
    EXPECT_TRUE(Gleich(NaehererPunkt(Punkt(1, 5), S), S.P2));
    // Just left of the middle the tie is broken: the squared distances are 25.81 to P1 and 26.21
    // to P2.
    EXPECT_TRUE(Gleich(NaehererPunkt(Punkt(0.9L, 5), S), S.P1));
}

TEST(EbeneGeometrie, PunktAufStrecke)
{
    const TStrecke S = Strecke(1, 1, 3, 2);
    EXPECT_TRUE(PunktAufStrecke(S.P1, S));
    EXPECT_TRUE(PunktAufStrecke(S.P2, S));
    EXPECT_TRUE(PunktAufStrecke(Punkt(2, 1.5L), S));
    EXPECT_FALSE(PunktAufStrecke(Punkt(3.2L, 2.1L), S)); // on the line, beyond P2
    // The x range of a vertical segment is a single value, which (0, 4.5) meets as well, so only
    // the y range can reject that point.
    const TStrecke senkrecht = Strecke(0, 0, 0, 4);
    EXPECT_TRUE(PunktAufStrecke(Punkt(0, 4), senkrecht));
    EXPECT_FALSE(PunktAufStrecke(Punkt(0, 4.5L), senkrecht));
}

TEST(EbeneGeometrie, GeradenUndSchnittpunkt)
{
    EXPECT_FALSE(GeradenSchneidenSich(Gerade(Punkt(0, 0), Vektor(1, 0)), Gerade(Punkt(0, 1), Vektor(2, 0))));
    // The test for parallel lines is exact: a tilt of 1e-30 already counts as crossing.
    EXPECT_TRUE(
        GeradenSchneidenSich(Gerade(Punkt(0, 0), Vektor(1, 0)), Gerade(Punkt(0, 1), Vektor(1, 1e-30L))));
    // A null direction counts as parallel to everything, so no crossing is reported.
    EXPECT_FALSE(GeradenSchneidenSich(Gerade(Punkt(0, 0), Vektor(1, 0)), Gerade(Punkt(0, 1), Vektor(0, 0))));
    // y = x and x + y = 4 meet at (2, 2).
    EXPECT_TRUE(Gleich(Schnittpunkt(Gerade(Punkt(0, 0), Punkt(1, 1)), Gerade(Punkt(4, 0), Vektor(-1, 1))),
                       Punkt(2, 2)));
    EXPECT_TRUE(StreckeSchneidetGerade(Strecke(2, -1, 2, 1), Gerade(Punkt(0, 0), Vektor(1, 0))));
    EXPECT_FALSE(StreckeSchneidetGerade(Strecke(2, 1, 2, 3), Gerade(Punkt(0, 0), Vektor(1, 0))));
    EXPECT_FALSE(
        StreckeSchneidetGerade(Strecke(1, 0, 3, 0), Gerade(Punkt(0, 0), Vektor(1, 0)))); // lies on it
    EXPECT_TRUE(StreckenSchneidenSich(Strecke(0, 0, 2, 2), Strecke(0, 2, 2, 0)));
    EXPECT_FALSE(StreckenSchneidenSich(Strecke(0, 0, 2, 0), Strecke(1, 0, 3, 0))); // collinear overlap
    // The cross product of (3, 4) and (0, 5) is 15; divided by the direction's length 5 this gives
    // 3.
    EXPECT_NEAR(static_cast<double>(AbstandPunktGerade(Punkt(0, 5), Gerade(Punkt(0, 0), Vektor(3, 4)))), 3.0,
                1e-15);
    EXPECT_EQ(Betrag(Vektor(3, 4)), 5.0L);
    EXPECT_EQ(Skalarprodukt(Vektor(1, 2), Vektor(3, 4)), 11.0L);
    // A quarter turn maps (x, y) to (-y, x); the sign matters to whoever relies on the side it
    // points to.
    const TVektor o = Orthogonalvektor(Vektor(1, 2));
    EXPECT_TRUE(o.x == -2.0L && o.y == 1.0L);
}

TEST(EbeneGeometrie, GeradeUndRechteck)
{
    const TRechteck R = Rechteck(0, 0, 4, 2);
    EXPECT_FALSE(GeradeSchneidetRechteck(Gerade(Punkt(-1, 0), Vektor(1, 0)), R)); // along an edge
    EXPECT_FALSE(GeradeSchneidetRechteck(Gerade(Punkt(4, 5), Vektor(0, 1)), R));
    EXPECT_TRUE(GeradeSchneidetRechteck(Gerade(Punkt(0, 1), Vektor(1, 0)), R));
    EXPECT_FALSE(GeradeSchneidetRechteck(Gerade(Punkt(0, 3), Vektor(1, 0)), R));
    // Through the corner (0,0) and the interior: two distinct points.
    const TStrecke diagonal = Rechteckssehne(Gerade(Punkt(0, 0), Vektor(2, 1)), R);
    EXPECT_TRUE(Gleich(diagonal.P1, Punkt(0, 0)));
    EXPECT_TRUE(Gleich(diagonal.P2, Punkt(4, 2)));
    // Touching the corner (4,0) only: both points equal.
    const TStrecke ecke = Rechteckssehne(Gerade(Punkt(4, 0), Vektor(1, 1)), R);
    EXPECT_TRUE(Gleich(ecke.P1, Punkt(4, 0)));
    EXPECT_TRUE(Gleich(ecke.P2, Punkt(4, 0)));
    // The order follows the edges: x = P1.x first even for a ray going left.
    const TStrecke quer = Rechteckssehne(Gerade(Punkt(3, 1), Vektor(-1, 0)), R);
    EXPECT_TRUE(Gleich(quer.P1, Punkt(0, 1)) && Gleich(quer.P2, Punkt(4, 1)));
    // The same chord as above, but here the ray's direction picks the end: left gives (0, 1),
    // right gives (4, 1).
    EXPECT_TRUE(Gleich(Austrittspunkt(Strahl(Punkt(3, 1), Vektor(-1, 0)), R), Punkt(0, 1)));
    EXPECT_TRUE(Gleich(Austrittspunkt(Strahl(Punkt(3, 1), Vektor(1, 0)), R), Punkt(4, 1)));
    // A start on the edge is not taken for the exit; the far side is.
    EXPECT_TRUE(Gleich(Austrittspunkt(Strahl(Punkt(1, 0), Vektor(0, 1)), R), Punkt(1, 2)));
    // A segment wholly inside counts as a hit although it crosses no edge.
    EXPECT_TRUE(StreckeSchneidetRechteck(Strecke(1, 1, 2, 1), R)); // inside
    EXPECT_TRUE(StreckeSchneidetRechteck(Strecke(-1, 1, 1, 1), R));
    EXPECT_FALSE(StreckeSchneidetRechteck(Strecke(-1, 3, 5, 3), R));
}

TEST(EbeneGeometrie, KreisSchnitte)
{
    const TKreis K = Kreis(Punkt(0, 0), 1);
    const TStrecke tangente = SchnittpunkteGeradeKreis(Gerade(Punkt(-5, 1), Vektor(1, 0)), K);
    EXPECT_TRUE(Gleich(tangente.P1, Punkt(0, 1)) && Gleich(tangente.P2, Punkt(0, 1)));
    // A line that misses the circle yields the foot of the perpendicular from the centre, twice.
    // Equal points therefore do not prove contact: (0, 3) is 3 from the centre of a circle of
    // radius 1.
    const TStrecke vorbei = SchnittpunkteGeradeKreis(Gerade(Punkt(-5, 3), Vektor(1, 0)), K);
    EXPECT_TRUE(Gleich(vorbei.P1, Punkt(0, 3)) && Gleich(vorbei.P2, Punkt(0, 3)));
    // The point farther along the direction comes first, and the direction need not have unit
    // length.
    const TStrecke quer = SchnittpunkteGeradeKreis(Gerade(Punkt(-5, 0), Vektor(2, 0)), K);
    EXPECT_TRUE(Gleich(quer.P1, Punkt(1, 0)) && Gleich(quer.P2, Punkt(-1, 0)));

    EXPECT_FALSE(StrahlTrifftKreis(Strahl(Punkt(5, 0), Vektor(1, 0)), K)); // behind
    EXPECT_FALSE(StrahlTrifftKreis(Strahl(Punkt(-5, 1), Vektor(1, 0)), K)); // tangent
    EXPECT_TRUE(StrahlTrifftKreis(Strahl(Punkt(0.5L, 0), Vektor(1, 0)), K)); // starts inside
    EXPECT_TRUE(StrahlTrifftKreis(Strahl(Punkt(-5, 0.5L), Vektor(1, 0)), K));
    // Entry point, not exit point; a ray starting inside gets the forward point only.
    EXPECT_TRUE(Gleich(Auftreffpunkt(Strahl(Punkt(-5, 0), Vektor(1, 0)), K), Punkt(-1, 0)));
    EXPECT_TRUE(Gleich(Auftreffpunkt(Strahl(Punkt(5, 0), Vektor(-1, 0)), K), Punkt(1, 0)));
    const TStrecke innen = SchnittpunkteStrahlKreis(Strahl(Punkt(0.5L, 0), Vektor(1, 0)), K);
    EXPECT_TRUE(Gleich(innen.P1, Punkt(1, 0)) && Gleich(innen.P2, Punkt(1, 0)));
    // For this ray the result is the far point (1, 0), while Auftreffpunkt gives the entry (-1,
    // 0); the two are not interchangeable.
    EXPECT_TRUE(Gleich(ErsterSchnittpunktStrahlKreis(Strahl(Punkt(-5, 0), Vektor(1, 0)), K), Punkt(1, 0)));
}

TEST(EbeneGeometrie, Parallelenschar)
{
    // Horizontal lines one apart, from y = 0; the rectangle spans y in [0.5, 3.5].
    TParallelenschar F;
    Erzeuge(F, Punkt(0, 0), Vektor(1, 0), Vektor(0, 1), Rechteck(0, 0.5L, 10, 3.5L));
    // The start line y = 0 plus 1, 2 and 3; the next one, y = 4, lies above 3.5.
    ASSERT_EQ(AnzahlGeraden(F), 4);
    const Extended erwartet[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(GeradeNr(F, i).Punkt.y, erwartet[i]);
    // Start in the middle: the positive side first, then the negative side.
    Erzeuge(F, Punkt(0, 2), Vektor(1, 0), Vektor(0, 1), Rechteck(0, 0.5L, 10, 3.5L));
    // A count of 3 also shows that Erzeuge replaces the four lines already in F instead of
    // appending.
    ASSERT_EQ(AnzahlGeraden(F), 3);
    EXPECT_EQ(F.Punkte[1].y, 3.0L);
    EXPECT_EQ(F.Punkte[2].y, 1.0L);
    // The start line is kept even when it misses the rectangle.
    Erzeuge(F, Punkt(0, 50), Vektor(1, 0), Vektor(0, 1), Rechteck(0, 0.5L, 10, 3.5L));
    EXPECT_EQ(AnzahlGeraden(F), 1);
}

} // namespace
