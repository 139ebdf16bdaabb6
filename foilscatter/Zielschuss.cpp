/*
 * Computes one shot past a single nucleus and sets what the path shows beside the closed Coulomb
 * formulas. Zielkern picks the target from a full lattice; Zielschuss then builds a lattice
 * holding that one nucleus, runs the path through it and reads distance and angle off its steps.
 * Lengths are in metres, angles in degrees.
 */
#include "foilscatter/Zielschuss.h"

#include <cmath>

#include "foilscatter/Coulombbahn.h"

TZielschuss Zielschuss(const TElement& Element, Extended EnergieMeV, Extended b, TPunkt Kern,
                       const TRechteck& Bereich, TBahnverfahren Verfahren)
{
    TZielschuss z;
    z.Ordnungszahl = Element.Ordnungszahl;
    z.EnergieMeV = EnergieMeV;
    z.Stossparameter = b;
    z.Kern = Kern;
    z.Verfahren = Verfahren;
    // Written negated so that NaN is refused as well.
    if (!(EnergieMeV > 0.0L))
        throw std::invalid_argument("Die Energie der Alphateilchen muss größer als 0 MeV sein.");
    z.Minimalabstand = Minimalabstand(Element.Ordnungszahl, EnergieMeV);
    const Extended d = z.Minimalabstand;
    const TAtomgitter einer(Element.Elementname, Element.Ordnungszahl, Element.Atommasse, Element.Atomradius,
                            Kernradius(Element.Atommasse), Bereich, {Kern});
    TBahnoptionen optionen;
    optionen.Verfahren = Verfahren;
    const TEinAlphateilchen t(
        Punkt(Bereich.P1.x + 5e-19L, Kern.y - b), Vektor(1, 0), EnergieMeV, Bereich, einer,
        TSchrittweiten{StandardRadiusfaktor, StandardSchrittAussen * d, StandardSchrittInnen * d}, optionen);
    z.Bahn.reserve(t.Bahn().size());
    Extended naechster = Abstand(t.Bahn()[0].Start, Kern);
    t.Bahn().FuerJedenSchritt([&](const TBahnschritt& s) {
        z.Bahn.push_back(s);
        const Extended a = Abstand(s.Start, Kern);
        if (a < naechster)
            naechster = a;
    });
    // The loop looks at step starts, so the last end point is added here.
    const Extended ende = Abstand(Endpunkt(z.Bahn.back()), Kern);
    z.Naechster = ende < naechster ? ende : naechster;
    const TVektor v = z.Bahn.back().Geschwindigkeit;
    // The absolute vy drops the side: (1, 1) and (1, -1) both give 45 degrees.
    z.Ablenkwinkel = std::atan2(std::fabs(v.y), v.x) * 180.0L / Pi;
    const Extended betrag = std::fabs(b);
    // atan2 allows b = 0: atan2(d, 0) is 90 degrees, doubled 180.
    z.AblenkwinkelFormel = 2.0L * std::atan2(d, 2.0L * betrag) * 180.0L / Pi;
    z.NaechsterFormel = d / 2.0L + std::sqrt(d * d / 4.0L + b * b);
    const Extended R = StandardRadiusfaktor * d;
    z.AblenkwinkelGekappt = betrag < R ? DeflexionMitKappung(d, betrag, R) * 180.0L / Pi : 0.0L;
    return z;
}

TPunkt Zielkern(const TAtomgitter& Gitter, Extended y)
{
    const std::vector<TPunkt>& atome = Gitter.Gitteratome();
    const TPunkt* bester = nullptr;
    for (const TPunkt& P : atome)
        if (std::fabs(P.y - y) <= Gitter.Atomradius() && (!bester || P.x < bester->x))
            bester = &P;
    // Needs a lattice with at least one atom.
    return bester ? *bester : atome.front();
}
