#pragma once
/// Model unit (foilscatter_core): plain C++, no Qt header.
/// A uniform grid of atom indices over a rectangle, for the two searches that
/// would otherwise scan every atom: "is there an atom equal to this point" while
/// the lattice is built, and "which interaction circles can this ray meet" while
/// a particle path is computed. Both searches give exactly the answers of the
/// full scan; the grid only skips atoms that cannot qualify.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "foilscatter/EbeneGeometrie.h"

class TAtomraster {
public:
    TAtomraster() = default;
    /// Sorts the indices of Atome into square cells of side Zellgroesse (m) covering
    /// Bereich; within a cell the indices keep their array order. Atoms outside
    /// Bereich go to the nearest border cell.
    TAtomraster(const std::vector<TPunkt>& Atome, const TRechteck& Bereich, Extended Zellgroesse);

    /// Same answer as scanning every atom with PunkteGleich.
    bool EnthaeltGleichen(const std::vector<TPunkt>& Atome, TPunkt P) const;

    /// Calls f(index, x, y) for every atom whose centre may lie within Breite (m) of the
    /// ray from Start in direction Richtung, or up to 2 Breite behind its start.
    /// Every atom that truly lies there is visited (the bounds carry generous
    /// margins), some others too; the order is by cell, not by index. x and y are
    /// the atom's coordinates rounded to double, for quick rejection.
    template <class F>
    void FuerAtomeLaengsStrahl(TPunkt Start, TVektor Richtung, Extended Breite, F&& f) const
    {
        FuerAtomeLaengsStrahl(Start, Richtung, Breite, f,
                              [] { return std::numeric_limits<double>::infinity(); });
    }
    /// The same, stopping once the cells ahead begin farther than Reichweite() (m,
    /// asked before each column of cells) from Start along the main axis of travel
    /// (x if |Richtung.x| >= |Richtung.y| in double, else y): a search that has found what
    /// lies nearer needs no atom beyond. Atoms beyond the bound may be visited too.
    template <class F, class G>
    void FuerAtomeLaengsStrahl(TPunkt Start, TVektor Richtung, Extended Breite, F&& f, G&& Reichweite) const;

    int Spalten() const { return nx_; }
    int Zeilen() const { return ny_; }

private:
    int ZellindexX(double x) const { return Klemme(std::floor((x - x0_) / zelle_), nx_); }
    int ZellindexY(double y) const { return Klemme(std::floor((y - y0_) / zelle_), ny_); }
    static int Klemme(double i, int n)
    {
        if (!(i >= 0.0))
            return 0;
        if (i >= n - 1)
            return n - 1;
        return static_cast<int>(i);
    }
    template <class F, class G>
    void ZeilenLaengsX(double sx, double sy, double m, int schritt, double w, int c0, F& f,
                       G& Reichweite) const;
    template <class F> void Zelle(int ix, int iy, F& f) const
    {
        const std::size_t z =
            static_cast<std::size_t>(iy) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(ix);
        for (std::uint32_t k = anfang_[z]; k < anfang_[z + 1]; ++k)
            f(static_cast<int>(indizes_[k]), xs_[k], ys_[k]);
    }

    double x0_ = 0.0, y0_ = 0.0, zelle_ = 1.0;
    int nx_ = 1, ny_ = 1;
    std::vector<std::uint32_t> anfang_{0, 0}; // cell z holds indizes_[anfang_[z] .. anfang_[z+1])
    std::vector<std::uint32_t> indizes_;
    std::vector<double> xs_, ys_; // coordinates of indizes_[k], in the same order
};

template <class F, class G>
void TAtomraster::FuerAtomeLaengsStrahl(TPunkt Start, TVektor Richtung, Extended Breite, F&& f,
                                        G&& Reichweite) const
{
    // Work in double with margins far above its rounding errors: coordinates are
    // at most about 1e-6 m, so errors stay below 1e-21 m, while the widening is
    // at least a few 1e-16 m.
    const double w = static_cast<double>(Breite) * 1.01 + zelle_ * 1e-9;
    const double sx = static_cast<double>(Start.x), sy = static_cast<double>(Start.y);
    const double vx = static_cast<double>(Richtung.x), vy = static_cast<double>(Richtung.y);
    const bool entlangX = std::fabs(vx) >= std::fabs(vy);
    // a: the main axis of travel, b: the cross axis.
    const double sa = entlangX ? sx : sy, sb = entlangX ? sy : sx;
    const double va = entlangX ? vx : vy, vb = entlangX ? vy : vx;
    const double a0 = entlangX ? x0_ : y0_, b0 = entlangX ? y0_ : x0_;
    const int na = entlangX ? nx_ : ny_, nb = entlangX ? ny_ : nx_;
    const double m = vb / va; // |m| <= 1
    const int schritt = va > 0.0 ? 1 : -1;
    // Multiplying by the inverse may misplace a bound by a rounding error, far less
    // than the margins in w.
    const double jeZelle = 1.0 / zelle_;

    // Candidates lie at or beyond sa - 2w along the direction of travel.
    const double hinten = sa - schritt * 2.0 * w;
    const double ersteSpalte = std::floor((hinten - a0) / zelle_);
    int c;
    if (schritt > 0) {
        if (ersteSpalte > na - 1)
            return;
        c = ersteSpalte < 0.0 ? 0 : static_cast<int>(ersteSpalte);
    } else {
        if (ersteSpalte < 0.0)
            return;
        c = ersteSpalte > na - 1 ? na - 1 : static_cast<int>(ersteSpalte);
    }
    if (entlangX) {
        // Cells of one row are neighbours in memory: walk the rows the band about the
        // line crosses, each over the columns where the band meets it.
        ZeilenLaengsX(sx, sy, m, schritt, w, c, f, Reichweite);
        return;
    }
    for (; c >= 0 && c < na; c += schritt) {
        // The column's near edge; an atom in it lies at least this far ahead (its
        // cell is the floor of its coordinate, up to a rounding error of some 1e-24 m).
        const double vorn = schritt > 0 ? a0 + c * zelle_ - sa : sa - (a0 + (c + 1) * zelle_);
        if (vorn > Reichweite())
            return;
        // The line's cross coordinate over the column widened by w, then widened by w.
        const double ca0 = a0 + c * zelle_ - w, ca1 = a0 + (c + 1) * zelle_ + w;
        const double bA = sb + (ca0 - sa) * m, bB = sb + (ca1 - sa) * m;
        const double bmin = (bA < bB ? bA : bB) - w, bmax = (bA < bB ? bB : bA) + w;
        const double r0 = std::floor((bmin - b0) * jeZelle), r1 = std::floor((bmax - b0) * jeZelle);
        if (r1 < 0.0 || r0 > nb - 1)
            continue;
        const int z0 = r0 < 0.0 ? 0 : static_cast<int>(r0);
        const int z1 = r1 > nb - 1 ? nb - 1 : static_cast<int>(r1);
        for (int r = z0; r <= z1; ++r) {
            if (entlangX)
                Zelle(c, r, f);
            else
                Zelle(r, c, f);
        }
    }
}

template <class F, class G>
void TAtomraster::ZeilenLaengsX(double sx, double sy, double m, int schritt, double w, int c0, F& f,
                                G& Reichweite) const
{
    // An atom within w of the line lies within w * sqrt(1 + m^2) <= 1.5 w of it in y.
    const double w2 = 1.5 * w;
    const int cEnde = schritt > 0 ? nx_ - 1 : 0;
    // The line's y where the walk begins and where it leaves the grid: the rows between
    // (widened by w2) hold every candidate.
    const double aAnfang = x0_ + (schritt > 0 ? c0 : c0 + 1) * zelle_;
    const double aEnde = x0_ + (schritt > 0 ? nx_ : 0) * zelle_;
    const double bAnfang = sy + (aAnfang - sx) * m, bEnde = sy + (aEnde - sx) * m;
    const double jeZelle = 1.0 / zelle_;
    auto zeile = [&](double y) {
        const double r = std::floor((y - y0_) * jeZelle);
        return r < 0.0 ? 0 : r > ny_ - 1 ? ny_ - 1 : static_cast<int>(r);
    };
    const double bVon = std::min(bAnfang, bEnde) - w2, bBis = std::max(bAnfang, bEnde) + w2;
    if (bBis < y0_ || bVon > y0_ + ny_ * zelle_)
        return;
    const int r0 = zeile(bVon), r1 = zeile(bBis);
    // Rows in the order the line reaches them.
    const bool abwaerts = (bEnde >= bAnfang);
    for (int n = 0; n <= r1 - r0; ++n) {
        const int r = abwaerts ? r0 + n : r1 - n;
        // The columns where the band meets row r, one more on each side for rounding.
        double cVon = schritt > 0 ? c0 : cEnde, cBis = schritt > 0 ? cEnde : c0;
        if (m != 0.0) {
            const double u = (y0_ + r * zelle_ - w2 - sy) / m, v = (y0_ + (r + 1) * zelle_ + w2 - sy) / m;
            const double a0 = sx + std::min(u, v), a1 = sx + std::max(u, v);
            cVon = std::max(cVon, std::floor((a0 - x0_) * jeZelle) - 1.0);
            cBis = std::min(cBis, std::floor((a1 - x0_) * jeZelle) + 1.0);
            if (!(cVon <= cBis))
                continue;
        }
        const int von = static_cast<int>(cVon), bis = static_cast<int>(cBis);
        const std::uint32_t* anfang =
            anfang_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(nx_);
        for (int c = schritt > 0 ? von : bis; schritt > 0 ? c <= bis : c >= von; c += schritt) {
            // The column's near edge; an atom in it lies at least this far ahead (its
            // cell is the floor of its coordinate, up to a rounding error of some 1e-24 m).
            const double vorn = schritt > 0 ? x0_ + c * zelle_ - sx : sx - (x0_ + (c + 1) * zelle_);
            if (vorn > Reichweite())
                break;
            for (std::uint32_t k = anfang[c]; k < anfang[c + 1]; ++k)
                f(static_cast<int>(indizes_[k]), xs_[k], ys_[k]);
        }
    }
}
