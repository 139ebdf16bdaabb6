#include "foilscatter/Coulombbahn.h"

#include <cmath>

namespace {

Extended Skalar(TVektor a, TVektor b) { return a.x * b.x + a.y * b.y; }

constexpr Extended Winkelschritt = 0.05L; // rad of psi between two points of the orbit

} // namespace

void DurchquereKreisExakt(std::vector<TBahnschritt>& Bahn, TPunkt C, TPunkt X, Extended R, Extended K,
                          Extended m)
{
    {
        TBahnschritt& letzter = Bahn.back();
        letzter.Dauer = Abstand(letzter.Start, X) / Betrag(letzter.Geschwindigkeit);
    }
    const TPunkt E0 = Endpunkt(Bahn.back());
    const TVektor v = Bahn.back().Geschwindigkeit;
    const TVektor r0 = Differenzvektor(E0, C);
    const Extended r = Betrag(r0);
    const Extended vv = Skalar(v, v);
    const Extended Eeff = m * vv / 2.0L + K / r;
    const Extended L = m * (r0.x * v.y - r0.y * v.x);
    auto tempo = [&](Extended rk) { return std::sqrt(std::fmax(2.0L / m * (Eeff - K / rk), 0.0L)); };
    // Chords from the end of the path to P, flown at the orbit's speed at their start.
    // rS: the distance of the chord's start from C, known from the orbit.
    auto sehne = [&](TPunkt P, Extended rS) {
        const TPunkt S = Endpunkt(Bahn.back());
        const TVektor s = Differenzvektor(P, S);
        const Extended laenge = Betrag(s);
        // At the turning point of a head-on particle the speed is 0: that one chord
        // is flown at the speed at its end.
        Extended u = tempo(rS);
        if (!(u > 0.0L))
            u = tempo(Abstand(P, C));
        if (!(laenge > 0.0L) || !(u > 0.0L))
            return;
        Bahn.push_back(TBahnschritt{S, Vielfaches(s, u / laenge), laenge / u});
    };
    // The exit just outside the circle, so that the next search does not meet it again.
    const Extended aussen = R * (1.0L + 1e-12L);

    if (std::fabs(L) <= 1e-15L * m * r * std::sqrt(vv)) {
        // Head-on: in along the line to the turning point K / E', and back.
        const Extended rmin = K / Eeff;
        const TVektor e = Vielfaches(r0, 1.0L / r);
        const int n = 24;
        auto radius = [&](int k) { return r * std::pow(rmin / r, static_cast<Extended>(k) / n); };
        for (int k = 1; k <= n; ++k) // geometric spacing, dense near the turn
            sehne(PunktPlusVektor(C, Vielfaches(e, radius(k))), radius(k - 1));
        for (int k = n - 1; k >= 0; --k)
            sehne(PunktPlusVektor(C, Vielfaches(e, k == 0 ? aussen : radius(k))), radius(k + 1));
        Bahn.push_back(TBahnschritt{Endpunkt(Bahn.back()), Vektor(-v.x, -v.y), 0.0L});
        return;
    }
    const Extended c = K * m / (L * L);
    const Extended vr = Skalar(r0, v) / r;
    const Extended ecos = 1.0L / (r * c) + 1.0L;
    const Extended esin = vr * m / (L * c);
    const Extended e = std::hypot(ecos, esin);
    const Extended psi0 = std::atan2(esin, ecos);
    const Extended phi0 = std::atan2(r0.y, r0.x);
    // An even number of chords: the periapsis (psi = 0) is one of the points.
    int n = std::max(4, static_cast<int>(std::ceil(2.0L * std::fabs(psi0) / Winkelschritt)));
    n += n % 2;
    // psi and phi advance by the same step: both turned by one rotation per point
    // instead of three trigonometric calls (the error after some 60 turns is a few
    // units in the last place).
    const Extended schritt = -2.0L * psi0 / n;
    const Extended cd = std::cos(schritt), sd = std::sin(schritt);
    Extended cpsi = std::cos(psi0), spsi = std::sin(psi0);
    Extended cphi = r0.x / r, sphi = r0.y / r;
    Extended rk = r, rBahn = r;
    for (int k = 1; k <= n; ++k) {
        const Extended cp = cpsi * cd - spsi * sd, sp = spsi * cd + cpsi * sd;
        cpsi = cp;
        spsi = sp;
        const Extended cf = cphi * cd - sphi * sd, sf = sphi * cd + cphi * sd;
        cphi = cf;
        sphi = sf;
        rBahn = 1.0L / (c * (e * cpsi - 1.0L));
        const Extended rn = k == n ? std::fmax(rBahn, aussen) : rBahn;
        sehne(Punkt(C.x + rn * cphi, C.y + rn * sphi), rk);
        rk = rn;
    }
    const Extended psi1 = -psi0;
    const Extended r1 = rBahn; // on the orbit, not the point moved just outside
    // The orbit's velocity at the exit: radial (L c e sin psi) / m, around L / (m r).
    const Extended phi1 = phi0 + (psi1 - psi0);
    const Extended wr = L * c * e * std::sin(psi1) / m;
    const Extended wphi = L / (m * r1);
    const TVektor w =
        Vektor(wr * std::cos(phi1) - wphi * std::sin(phi1), wr * std::sin(phi1) + wphi * std::cos(phi1));
    Bahn.push_back(TBahnschritt{Endpunkt(Bahn.back()), w, 0.0L});
}

Extended DeflexionMitKappung(Extended d, Extended b, Extended R)
{
    const Extended e = std::sqrt(1.0L + 4.0L * (1.0L + d / R) * b * b / (d * d));
    return Pi - 2.0L * std::acos((2.0L * b * b / (d * R) + 1.0L) / e) - 2.0L * std::asin(b / R);
}
