#pragma once
/// Model unit (foilscatter_core): plain C++, no Qt header.
/// The straightforward versions of the algorithms that the model runs faster:
/// kept to measure against and to prove that the fast ones give the same results.
/// The straightforward path computation is TEinAlphateilchen with
/// TBahnoptionen::Einfach on one thread.

#include <array>
#include <vector>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"

/// BerechneAtome with the membership test as a scan over every Gitteratom.
void BerechneAtomeEinfach(const TRechteck& Gitterbereich, const TRechteck& Anzeigebereich,
                          Extended Atomradius, int Winkel, std::vector<TPunkt>& Gitteratome,
                          std::vector<TPunkt>& Randatome);

/// The counts per angle as 181 passes of ZaehleAblenkwinkel(a, a).
std::array<int, 181> HaeufigkeitenEinfach(const TAlphateilchenSchar& Schar);
