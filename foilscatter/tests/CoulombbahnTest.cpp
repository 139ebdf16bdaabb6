#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "foilscatter/Coulombbahn.h"
#include "foilscatter/Zielschuss.h"

namespace {

constexpr double Grad = 180 / 3.14159265358979323846;
const TElement& Gold = Elementtabelle[0];

TAtomgitter EinKern()
{
    return TAtomgitter(Gold.Elementname, 79, Gold.Atommasse, Gold.Atomradius, Kernradius(Gold.Atommasse),
                       Rechteck(-1.3e-10L, -1.3e-10L, 1.3e-10L, 1.3e-10L), {Punkt(0, 0)});
}

TBahnoptionen Exakt()
{
    TBahnoptionen o;
    o.Verfahren = TBahnverfahren::Exakt;
    return o;
}

TEST(Coulombbahn, KappungInGeschlossenerForm)
{
    // Without the cut-off (R far away) the formula is Rutherford's tan(theta / 2) = d / (2 b).
    for (const double f : {0.1, 0.5, 1.0, 2.0, 10.0})
        EXPECT_NEAR(static_cast<double>(DeflexionMitKappung(1, f, 1e7)), 2 * std::atan(1 / (2 * f)), 1e-6)
            << f;
    // With R = 50 d: at b = d / 2 (90 degrees without it) e = sqrt(1 + 1.02), the
    // arccos and arcsin terms as written (89.427 degrees).
    const double e = std::sqrt(2.02);
    const double erwartet =
        3.141592653589793 - 2 * std::acos((2 * 0.25 / 50 + 1) / e) - 2 * std::asin(0.5 / 50);
    EXPECT_NEAR(static_cast<double>(DeflexionMitKappung(1, 0.5L, 50)), erwartet, 1e-15);
    EXPECT_NEAR(erwartet * Grad, 89.427, 0.001); // the cut-off takes 0.57 degrees here
}

TEST(Coulombbahn, EinzelstreuungExakt)
{
    // One nucleus: the exact method's deflection is the cut-off orbit's closed form
    // to 1e-9 degrees at every impact parameter, its energy at every step that of the
    // start to 1e-10. Against Rutherford's formula the cut-off takes 0.22 to 0.57
    // degrees for b from 0.1 d to 2 d, 0.17 at 5 d, 0.27 (of 2.86) at 20 d.
    const TAtomgitter G = EinKern();
    const Extended m = 6.6446616e-27L;
    for (const Extended E : {1.0L, 4.0L, 6.0L})
        for (const Extended f : {0.1L, 0.25L, 0.5L, 1.0L, 2.0L, 5.0L, 20.0L, 45.0L}) {
            const Extended d = Minimalabstand(79, E);
            const TEinAlphateilchen t(Punkt(G.Gitterbereich().P1.x + 5e-19L, -f * d), Vektor(1, 0), E,
                                      G.Gitterbereich(), G, TSchrittweiten{50, 5 * d, 0.05L * d}, Exakt());
            const TVektor v = t.Bahn().back().Geschwindigkeit;
            const double theta = std::atan2(-static_cast<double>(v.y), static_cast<double>(v.x)) * Grad;
            const double gekappt = static_cast<double>(DeflexionMitKappung(d, f * d, 50 * d)) * Grad;
            EXPECT_NEAR(theta, gekappt, 1e-9)
                << static_cast<double>(E) << " MeV, b = " << static_cast<double>(f) << " d";
            const double rutherford = 2 * std::atan(1 / (2 * static_cast<double>(f))) * Grad;
            if (f <= 2) {
                EXPECT_GT(rutherford - theta, 0.2);
                EXPECT_LT(rutherford - theta, 0.6);
            }
            const Extended K = d * EnergieInJoule(E);
            const Extended R = 50 * d;
            for (std::size_t i = 0; i < t.Bahn().size(); ++i) {
                const TBahnschritt s = t.Bahn()[i];
                const Extended r = Betrag(Differenzvektor(s.Start, Punkt(0, 0)));
                const Extended pot = r < R ? K / r - K / R : 0;
                const Extended kin = m * Skalarprodukt(s.Geschwindigkeit, s.Geschwindigkeit) / 2;
                ASSERT_NEAR(static_cast<double>((kin + pot) / EnergieInJoule(E)), 1.0, 1e-10) << i;
            }
        }
    // Head-on: back the way it came, with its energy.
    const Extended d = Minimalabstand(79, 4);
    const TEinAlphateilchen t(Punkt(G.Gitterbereich().P1.x + 5e-19L, 0), Vektor(1, 0), 4, G.Gitterbereich(),
                              G, TSchrittweiten{50, 5 * d, 0.05L * d}, Exakt());
    EXPECT_EQ(t.Ablenkwinkel(), 180);
    EXPECT_EQ(t.Bahn().back().Geschwindigkeit.y, 0.0L);
}

// Energy (J) at the start of every step of a path through a lattice: kinetic plus the
// cut-off Coulomb potential of the nucleus whose circle the step starts in.
struct Energiepruefung {
    explicit Energiepruefung(const TAtomgitter& G, Extended E)
        : gitter(G), d(Minimalabstand(G.Ordnungszahl(), E))
    {
        zelle = 2 * G.Atomradius();
        for (const TPunkt& P : G.Gitteratome())
            zellen[Schluessel(P)].push_back(P);
    }
    std::pair<long long, long long> Schluessel(TPunkt P) const
    {
        return {static_cast<long long>(std::floor(P.x / zelle)),
                static_cast<long long>(std::floor(P.y / zelle))};
    }
    Extended Potential(TPunkt P, Extended K) const
    {
        const auto [i, j] = Schluessel(P);
        for (long long a = i - 1; a <= i + 1; ++a)
            for (long long b = j - 1; b <= j + 1; ++b) {
                const auto it = zellen.find({a, b});
                if (it == zellen.end())
                    continue;
                for (const TPunkt& C : it->second) {
                    const Extended r = Abstand(P, C);
                    if (r < 50 * d)
                        return K / r - K / (50 * d);
                }
            }
        return 0;
    }
    // The largest relative change of energy along the particle's path.
    Extended Abweichung(const TEinAlphateilchen& t, Extended E) const
    {
        const Extended E0 = EnergieInJoule(E), K = d * E0, m = 6.6446616e-27L;
        Extended groesste = 0;
        t.Bahn().FuerJedenSchritt([&](const TBahnschritt& s) {
            const Extended e =
                m * Skalarprodukt(s.Geschwindigkeit, s.Geschwindigkeit) / 2 + Potential(s.Start, K);
            groesste = std::max(groesste, std::fabs(e / E0 - 1));
        });
        return groesste;
    }
    const TAtomgitter& gitter;
    Extended d, zelle;
    std::map<std::pair<long long, long long>, std::vector<TPunkt>> zellen;
};

TEST(Coulombbahn, EnergieAufJederBahnEinesStrahls)
{
    // 200,000 particles through the default lattice at 1 MeV: with the exact method
    // no path changes its energy by 1e-6 anywhere; the program's Euler steps change
    // some by far more than 10 %.
    const auto G = ErzeugeGitter(Gold, 20, 40, 11);
    const Energiepruefung pruefung(*G, 1);
    for (const TBahnverfahren verfahren : {TBahnverfahren::Exakt, TBahnverfahren::Euler}) {
        TScharOptionen o;
        o.Saat = 8;
        o.Bahn.Verfahren = verfahren;
        const auto schar = ErzeugeStandardschar(*G, 200000, 1, true, o);
        Extended groesste = 0;
        int ueber10 = 0;
        for (int k = 0; k < schar->Anzahl(); ++k) {
            const Extended a = pruefung.Abweichung(schar->Teilchen(k), 1);
            groesste = std::max(groesste, a);
            ueber10 += a > 0.1L;
        }
        if (verfahren == TBahnverfahren::Exakt) {
            EXPECT_LT(groesste, 1e-6L) << static_cast<double>(groesste);
        } else {
            EXPECT_GT(groesste, 0.1L);
            EXPECT_GT(ueber10, 100);
        }
        RecordProperty(verfahren == TBahnverfahren::Exakt ? "exakt" : "euler",
                       std::to_string(static_cast<double>(groesste) * 1e6) + " ppm largest, " +
                           std::to_string(ueber10) + " beyond 10 %");
    }
}

} // namespace
