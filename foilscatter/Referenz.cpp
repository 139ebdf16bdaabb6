#include "foilscatter/Referenz.h"

#include <cmath>

namespace {


bool IstEinesVon(const std::vector<TPunkt>& Atome, TPunkt P)
{
    for (const TPunkt& A : Atome)
        if (PunkteGleich(A, P)) return true;
    return false;
}

void Familien(TPunkt S, const TRechteck& Bereich, Extended Atomradius, int Winkel, TParallelenschar& A,
              TParallelenschar& B)
{
    const Extended d = 2.0L * Atomradius;
    const Extended alpha = Winkel * Pi / 180.0L;
    const Extended beta = (30 - Winkel) * Pi / 180.0L;
    const TVektor a1 = Vektor(d * std::sin(alpha), d * std::cos(alpha));
    const TVektor a2 = Vektor(d * std::cos(beta), d * std::sin(beta));
    Erzeuge(A, S, a2, a1, Bereich);
    Erzeuge(B, S, a1, a2, Bereich);
}

} // namespace

void BerechneAtomeVollsuche(const TRechteck& Gitterbereich, const TRechteck& Anzeigebereich,
                            Extended Atomradius, int Winkel, std::vector<TPunkt>& Gitteratome,
                            std::vector<TPunkt>& Randatome)
{
    Gitteratome.clear();
    Randatome.clear();
    TParallelenschar A, B;
    Familien(Gitterbereich.P1, Gitterbereich, Atomradius, Winkel, A, B);
    for (int i = 0; i < AnzahlGeraden(A); ++i)
        for (int j = 0; j < AnzahlGeraden(B); ++j) {
            const TPunkt X = Schnittpunkt(GeradeNr(A, i), GeradeNr(B, j));
            if (PunktInRechteck(X, Gitterbereich)) Gitteratome.push_back(X);
        }
    Familien(Gitterbereich.P1, Anzeigebereich, Atomradius, Winkel, A, B);
    for (int i = 0; i < AnzahlGeraden(A); ++i)
        for (int j = 0; j < AnzahlGeraden(B); ++j) {
            const TPunkt X = Schnittpunkt(GeradeNr(A, i), GeradeNr(B, j));
            if (PunktInRechteck(X, Anzeigebereich) && !IstEinesVon(Gitteratome, X))
                Randatome.push_back(X);
        }
}

std::array<int, 181> HaeufigkeitenEinzeln(const TAlphateilchenSchar& Schar)
{
    std::array<int, 181> h{};
    for (int a = 0; a <= 180; ++a) h[static_cast<std::size_t>(a)] = Schar.ZaehleAblenkwinkel(a, a);
    return h;
}
