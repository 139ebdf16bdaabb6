/*
 * Works out lattice atoms and angle counts the slow way: membership by linear search, counts by
 * one query per degree.
 */
#include "foilscatter/Referenz.h"

#include <cmath>

namespace {

bool IstEinesVon(const std::vector<TPunkt>& Atome, TPunkt P)
{
    for (const TPunkt& A : Atome)
        if (PunkteGleich(A, P))
            return true;
    return false;
}

} // namespace

void BerechneAtomeEinfach(const TRechteck& Gitterbereich, const TRechteck& Anzeigebereich,
                          Extended Atomradius, int Winkel, std::vector<TPunkt>& Gitteratome,
                          std::vector<TPunkt>& Randatome)
{
    // The inner test holds the list G by reference, so it must not be used once that list is gone.
    BerechneAtomeMit(
        Gitterbereich, Anzeigebereich, Atomradius, Winkel, Gitteratome, Randatome,
        [](const std::vector<TPunkt>& G) { return [&G](TPunkt X) { return IstEinesVon(G, X); }; });
}

std::array<int, 181> HaeufigkeitenEinfach(const TAlphateilchenSchar& Schar)
{
    std::array<int, 181> h{};
    for (int a = 0; a <= 180; ++a)
        h[static_cast<std::size_t>(a)] = Schar.ZaehleAblenkwinkel(a, a);
    return h;
}
