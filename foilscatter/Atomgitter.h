#pragma once
/// Model unit (foilscatter_core): plain C++, no Qt header.
/// The metal foil: a plane hexagonal lattice of atoms of one element, cut to a
/// rectangle and centred on the origin (metres, x right, y down). The particle
/// paths see only Gitteratome; Randatome fill the taller drawn foil.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foilscatter/Atomraster.h"
#include "foilscatter/EbeneGeometrie.h"
#include "platform/Canvas.h"
#include "platform/Numbers.h"

/// One foil element as the lattice dialog lists it.
struct TElement {
    const char* Elementname;
    Extended Atomradius; ///< m
    int Ordnungszahl;
    Extended Atommasse; ///< u
    plat::Color Folienfarbe;
    plat::Color Atomfarbe;
};

/// Gold, Silber, Kupfer, Aluminium (dialog index 0 to 3).
inline constexpr std::array<TElement, 4> Elementtabelle{{
    {"Gold", 1.4e-10L, 79, 196.97L, {248, 218, 0}, {172, 172, 172}},
    {"Silber", 1.6e-10L, 47, 107.87L, {192, 192, 192}, {172, 172, 172}},
    {"Kupfer", 1.4e-10L, 29, 63.546L, {255, 81, 27}, {172, 172, 172}},
    {"Aluminium", 1.3e-10L, 13, 26.982L, {220, 232, 221}, {172, 172, 172}},
}};

/// Nucleus radius in m: 1.4e-15 m * Atommasse^(1/3).
Extended Kernradius(Extended Atommasse);

/// Rectangle centred on M, 2 i s wide and 2 j s high.
TRechteck ZentriertesRechteck(TPunkt M, int i, int j, Extended s);

/// The two line families whose intersections are the lattice points: every point is
/// S + k a1 + m a2, with a1 (one atom diameter long) turned by Winkel degrees against
/// the y axis and a2 60 degrees from it; only lines that cross Bereich.
void Gitterfamilien(TPunkt S, const TRechteck& Bereich, Extended Atomradius, int Winkel, TParallelenschar& A,
                    TParallelenschar& B);

/// Calls f(X) for the intersection X of every line of A with every line of B, the
/// lines of A in the outer loop.
template <class F> void FuerJedenSchnittpunkt(const TParallelenschar& A, const TParallelenschar& B, F&& f)
{
    for (int i = 0; i < AnzahlGeraden(A); ++i) {
        const TGerade Gi = GeradeNr(A, i);
        for (int j = 0; j < AnzahlGeraden(B); ++j)
            f(Schnittpunkt(Gi, GeradeNr(B, j)));
    }
}

/// The two passes of the lattice construction: Gitteratome, the intersections of the
/// two families inside Gitterbereich in family order; then Randatome, those inside
/// Anzeigebereich for which the test made by MachTest(Gitteratome) (called once the
/// first pass is done) finds no equal Gitteratom. Both passes build their lines from
/// the same start by the same additions, so a point of the first pass comes out bit
/// for bit the same in the second.
template <class MachTest>
void BerechneAtomeMit(const TRechteck& Gitterbereich, const TRechteck& Anzeigebereich, Extended Atomradius,
                      int Winkel, std::vector<TPunkt>& Gitteratome, std::vector<TPunkt>& Randatome,
                      MachTest&& Mach)
{
    Gitteratome.clear();
    Randatome.clear();
    TParallelenschar A, B;
    Gitterfamilien(Gitterbereich.P1, Gitterbereich, Atomradius, Winkel, A, B);
    FuerJedenSchnittpunkt(A, B, [&](TPunkt X) {
        if (PunktInRechteck(X, Gitterbereich))
            Gitteratome.push_back(X);
    });
    const auto IstGitteratom = Mach(Gitteratome);
    Gitterfamilien(Gitterbereich.P1, Anzeigebereich, Atomradius, Winkel, A, B);
    FuerJedenSchnittpunkt(A, B, [&](TPunkt X) {
        if (PunktInRechteck(X, Anzeigebereich) && !IstGitteratom(X))
            Randatome.push_back(X);
    });
}

/// Fills Gitteratome and Randatome for the given (already 1e-19-widened) regions:
/// the intersections of the two line families in family order, Gitteratome inside
/// Gitterbereich, Randatome inside Anzeigebereich but not equal to a Gitteratom.
/// Membership is tested through a cell grid; the arrays equal those of the full
/// scan element for element.
void BerechneAtome(const TRechteck& Gitterbereich, const TRechteck& Anzeigebereich, Extended Atomradius,
                   int Winkel, std::vector<TPunkt>& Gitteratome, std::vector<TPunkt>& Randatome);

class TAtomgitter {
public:
    /// Builds the lattice. Gitterbereich and Anzeigebereich are the bare rectangles;
    /// afterwards both are widened by 1e-19 m + 0.9 Atomradius on every side.
    /// Winkel in whole degrees (0 to 29). Takes milliseconds even for the largest
    /// lattice the dialog allows.
    TAtomgitter(std::string Elementname, int Ordnungszahl, Extended Atommasse, Extended Atomradius,
                Extended Kernradius, TRechteck Gitterbereich, TRechteck Anzeigebereich, int Winkel);

    /// A lattice of the given nuclei, for experiments with hand-placed atoms.
    /// Gitterbereich is taken as the final region; there are no Randatome and the
    /// drawn region equals Gitterbereich.
    TAtomgitter(std::string Elementname, int Ordnungszahl, Extended Atommasse, Extended Atomradius,
                Extended Kernradius, TRechteck Gitterbereich, std::vector<TPunkt> Gitteratome);

    const std::string& Elementname() const { return elementname_; }
    int Ordnungszahl() const { return ordnungszahl_; }
    Extended Atommasse() const { return atommasse_; }
    Extended Atomradius() const { return atomradius_; }
    Extended Kernradius() const { return kernradius_; }
    const TRechteck& Gitterbereich() const { return gitterbereich_; }
    const TRechteck& Anzeigebereich() const { return anzeigebereich_; }
    int Winkel() const { return winkel_; }
    const std::vector<TPunkt>& Gitteratome() const { return gitteratome_; }
    const std::vector<TPunkt>& Randatome() const { return randatome_; }

    /// True if some Gitteratom is PunkteGleich to P (a scan from the first atom).
    bool IstGitteratom(TPunkt P) const;

    /// Cell grid of Gitteratome over the final Gitterbereich, one atom diameter per
    /// cell; the path computation searches it.
    const TAtomraster& Raster() const { return raster_; }

private:
    std::string elementname_;
    int ordnungszahl_;
    Extended atommasse_;
    Extended atomradius_;
    Extended kernradius_;
    TRechteck gitterbereich_;
    TRechteck anzeigebereich_;
    int winkel_;
    std::vector<TPunkt> gitteratome_;
    std::vector<TPunkt> randatome_;
    TAtomraster raster_;
};

/// Height in pixels of the main window's picture, and the pixels an atom diameter
/// covers when atoms are first drawn; together they size the drawn foil.
inline constexpr int Bildhoehe = 672;
inline constexpr int PixelProDurchmesser = 4;

/// The lattice of the main window: element row, width B and height H in atom
/// diameters, angle in degrees. The drawn foil is as wide as the lattice and
/// H + 4 + max(0, Bildhoehe div PixelProDurchmesser - H) diameters high.
std::unique_ptr<TAtomgitter> ErzeugeGitter(const TElement& Element, int B, int H, int Winkel,
                                           int Bildhoehe = ::Bildhoehe,
                                           int PixelProDurchmesser = ::PixelProDurchmesser);
