/*
 * Sorts atom indices into square cells by counting, so that a search for an equal point reads at
 * most nine cells. The constructor counts the atoms per cell, sums the counts into start offsets
 * and then places each atom. Searches must be given the same atom array, as the grid keeps only
 * indices and rounded coordinates.
 */
#include "foilscatter/Atomraster.h"

TAtomraster::TAtomraster(const std::vector<TPunkt>& Atome, const TRechteck& Bereich, Extended Zellgroesse)
    : x0_(static_cast<double>(Bereich.P1.x)), y0_(static_cast<double>(Bereich.P1.y)),
      zelle_(static_cast<double>(Zellgroesse))
{
    // The extra column gives atoms exactly on the far edge a cell: a width of 10 cells makes 11,
    // and such an atom gets index 10.
    nx_ = static_cast<int>(std::ceil(static_cast<double>(Breite(Bereich)) / zelle_)) + 1;
    ny_ = static_cast<int>(std::ceil(static_cast<double>(Hoehe(Bereich)) / zelle_)) + 1;
    const std::size_t zellen = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    std::vector<std::uint32_t> zelleVon(Atome.size());
    anfang_.assign(zellen + 1, 0);
    for (std::size_t i = 0; i < Atome.size(); ++i) {
        const std::size_t z = static_cast<std::size_t>(ZellindexY(static_cast<double>(Atome[i].y))) * nx_ +
                              static_cast<std::size_t>(ZellindexX(static_cast<double>(Atome[i].x)));
        zelleVon[i] = static_cast<std::uint32_t>(z);
        ++anfang_[z + 1];
    }
    // Counts become start offsets: 2, 0 and 1 atoms turn 0, 2, 0, 1 into 0, 2, 2, 3.
    for (std::size_t z = 0; z < zellen; ++z)
        anfang_[z + 1] += anfang_[z];
    indizes_.resize(Atome.size());
    // The next free slot of each cell, as a copy because anfang_ must keep the starts.
    std::vector<std::uint32_t> fuell(anfang_.begin(), anfang_.end() - 1);
    xs_.resize(Atome.size());
    ys_.resize(Atome.size());
    for (std::size_t i = 0; i < Atome.size(); ++i) {
        const std::uint32_t k = fuell[zelleVon[i]]++;
        indizes_[k] = static_cast<std::uint32_t>(i);
        xs_[k] = static_cast<double>(Atome[i].x);
        ys_[k] = static_cast<double>(Atome[i].y);
    }
}

bool TAtomraster::EnthaeltGleichen(const std::vector<TPunkt>& Atome, TPunkt P) const
{
    // A point within Toleranz of P lies in P's cell or a neighbouring one: the cells
    // are some 1e-10 m wide, the tolerance 1e-20 m, and clamping keeps far points
    // next to the border cells they would have to match.
    const int ix = ZellindexX(static_cast<double>(P.x));
    const int iy = ZellindexY(static_cast<double>(P.y));
    bool gefunden = false;
    // Zelle cannot be stopped midway, so the flag skips the remaining comparisons in a cell after
    // a match.
    auto pruefe = [&](int i, double, double) {
        if (!gefunden && PunkteGleich(Atome[static_cast<std::size_t>(i)], P))
            gefunden = true;
    };
    for (int y = iy - 1; y <= iy + 1; ++y) {
        if (y < 0 || y >= ny_)
            continue;
        for (int x = ix - 1; x <= ix + 1; ++x) {
            if (x < 0 || x >= nx_)
                continue;
            Zelle(x, y, pruefe);
            if (gefunden)
                return true;
        }
    }
    return false;
}
