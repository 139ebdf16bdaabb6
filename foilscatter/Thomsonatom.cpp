/*
 * Traces an alpha particle through a lattice of evenly charged spheres as a list of straight
 * steps. BerechneThomsonbahn looks for the next atom along the line of flight, lets
 * DurchquereThomsonatom solve the passage and goes on with the exit velocity. The last step in
 * Bahn stays open with duration 0 until the next atom or the region's edge sets its length.
 */
#include "foilscatter/Thomsonatom.h"

#include <cmath>

namespace {

constexpr Extended Alphamasse = 6.6446616e-27L; // kg, as the point-nucleus paths use

Extended Punktprodukt(TVektor a, TVektor b) { return a.x * b.x + a.y * b.y; }

} // namespace

Extended ThomsonKreisfrequenz(int Ordnungszahl, Extended Atomradius)
{
    // K = d E for any energy: take 1 MeV.
    const Extended K = Minimalabstand(Ordnungszahl, 1.0L) * EnergieInJoule(1.0L);
    return std::sqrt(K / (Alphamasse * Atomradius * Atomradius * Atomradius));
}

// P must lie inside the sphere or on its rim, v must not be zero, and w must be positive because
// the solution divides by it.
TThomsonDurchgang DurchquereThomsonatom(TPunkt P, TVektor v, TPunkt C, Extended a, Extended w)
{
    const TVektor r0 = Differenzvektor(P, C);
    auto ort = [&](Extended t) {
        const Extended ch = std::cosh(w * t), sh = std::sinh(w * t);
        return Vektor(r0.x * ch + v.x / w * sh, r0.y * ch + v.y / w * sh);
    };
    auto tempo = [&](Extended t) {
        const Extended ch = std::cosh(w * t), sh = std::sinh(w * t);
        return Vektor(r0.x * w * sh + v.x * ch, r0.y * w * sh + v.y * ch);
    };
    // The straight line's exit time, then Newton on |r(t)|^2 = a^2; the force bends
    // the path only a little, so a few steps reach the last digit.
    const Extended vv = Punktprodukt(v, v), rv = Punktprodukt(r0, v), rr = Punktprodukt(r0, r0);
    // Rounding at a grazing entry can make the difference slightly negative; fmax keeps the root
    // real. The plus sign below picks the exit: r0 = (-3, 4), v = (2, 0) and a = 5 give t = (6 +
    // 6) / 4 = 3.
    const Extended wurzel = std::sqrt(std::fmax(rv * rv - vv * (rr - a * a), 0.0L));
    Extended t = (-rv + wurzel) / vv;
    for (int i = 0; i < 8; ++i) {
        const TVektor r = ort(t), u = tempo(t);
        const Extended f = Punktprodukt(r, r) - a * a;
        const Extended df = 2.0L * Punktprodukt(r, u);
        // Written as a negation so that NaN ends the loop too.
        if (!(df > 0.0L))
            break;
        const Extended neu = t - f / df;
        if (neu == t)
            break;
        t = neu;
    }
    TThomsonDurchgang d;
    d.Dauer = t;
    d.Austritt = PunktPlusVektor(C, ort(t));
    d.Geschwindigkeit = tempo(t);
    d.Mitte = PunktPlusVektor(C, ort(t / 2.0L));
    return d;
}

Extended ThomsonAblenkung(Extended d, Extended a, Extended b)
{
    const Extended betrag = std::fabs(b);
    // A miss returns early, which also keeps the root's argument positive. Inside, b = 0.6 a gives
    // 0.6 * 0.8 = 0.48 times d / a.
    if (betrag >= a)
        return 0.0L;
    return d * betrag * std::sqrt(a * a - betrag * betrag) / (a * a * a);
}

Extended ThomsonSchranke(Extended d, Extended a, Extended L) { return d * L / (2.0L * a * a); }

void BerechneThomsonbahn(TPunkt Start, TVektor Richtung, Extended Energie, const TRechteck& Bereich,
                         const TAtomgitter& Gitter, std::vector<TBahnschritt>& Bahn, std::size_t MaxSchritte)
{
    const Extended a = Gitter.Atomradius();
    const Extended w = ThomsonKreisfrequenz(Gitter.Ordnungszahl(), a);
    const Extended u = std::sqrt(2.0L * EnergieInJoule(Energie) / Alphamasse);
    const std::vector<TPunkt>& atome = Gitter.Gitteratome();
    Bahn.clear();
    Bahn.push_back(TBahnschritt{Start, Vielfaches(Einheitsvektor(Richtung), u), 0.0L});
    std::size_t zuletzt = atome.size(); // the atom just left: its rim is where the path is
    // Each atom adds three steps, so room is checked first: MaxSchritte = 10 lets the size go 1,
    // 4, 7, 10, which is three atoms.
    while (Bahn.size() + 3 <= MaxSchritte) {
        const TBahnschritt& letzter = Bahn.back();
        // P and v are copies, since the push_backs below may move Bahn's storage and leave letzter
        // dangling.
        const TPunkt P = letzter.Start;
        const TVektor v = letzter.Geschwindigkeit;
        const Extended tempo = Betrag(v);
        const TVektor e = Vielfaches(v, 1.0L / tempo);
        // The atom the straight flight enters first: the nearest entry ahead, or one
        // the particle is already in.
        bool gefunden = false;
        std::size_t treffer = 0;
        Extended bester = 0.0L;
        Gitter.Raster().FuerAtomeLaengsStrahl(P, v, a, [&](int i, double, double) {
            const std::size_t k = static_cast<std::size_t>(i);
            // The particle sits on this atom's rim, where rounding could count it as inside and
            // enter it again.
            if (k == zuletzt)
                return;
            const TVektor r = Differenzvektor(atome[k], P);
            const Extended s = Punktprodukt(r, e);
            const Extended abstand2 = Punktprodukt(r, r) - s * s;
            if (abstand2 >= a * a)
                return;
            // The entry lies half a chord before the closest point: s = 10, a = 5 and abstand2 = 9
            // give 10 - 4 = 6.
            Extended eintritt = s - std::sqrt(a * a - abstand2);
            if (Punktprodukt(r, r) < a * a)
                eintritt = 0.0L; // inside already
            else if (eintritt < 0.0L)
                return; // behind
            // Ties go to the lower index, so the path does not depend on the order in which the
            // grid reports atoms.
            if (!gefunden || eintritt < bester || (eintritt == bester && k < treffer)) {
                gefunden = true;
                bester = eintritt;
                treffer = k;
            }
        });
        if (!gefunden)
            break;
        Bahn.back().Dauer = bester / tempo;
        const TPunkt E = Endpunkt(Bahn.back());
        const TThomsonDurchgang d = DurchquereThomsonatom(E, v, atome[treffer], a, w);
        const Extended halb = d.Dauer / 2.0L;
        // The velocity is chord over time, not the particle's true speed, so that the step reaches
        // Mitte after half the passage.
        TBahnschritt erster{E, Vielfaches(Differenzvektor(d.Mitte, E), 1.0L / halb), halb};
        Bahn.push_back(erster);
        const TPunkt M = Endpunkt(erster);
        Bahn.push_back(TBahnschritt{M, Vielfaches(Differenzvektor(d.Austritt, M), 1.0L / halb), halb});
        Bahn.push_back(TBahnschritt{Endpunkt(Bahn.back()), d.Geschwindigkeit, 0.0L});
        zuletzt = treffer;
        if (!PunktInRechteck(Bahn.back().Start, Bereich))
            return; // left the region inside that atom
    }
    TBahnschritt& letzter = Bahn.back();
    if (PunktInRechteck(letzter.Start, Bereich)) {
        // With no further atom, or no room for more steps, the open step runs straight to the
        // edge.
        const TPunkt X = Austrittspunkt(Strahl(letzter.Start, letzter.Geschwindigkeit), Bereich);
        letzter.Dauer = Abstand(letzter.Start, X) / Betrag(letzter.Geschwindigkeit);
    }
}
