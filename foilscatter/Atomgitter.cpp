/*
 * Builds the hexagonal lattice of foil atoms and a cell grid for searching it. ErzeugeGitter turns
 * sizes in atom diameters into two centred rectangles; the constructor widens them, has
 * BerechneAtome fill both atom lists and then builds raster_. That grid stores indices into
 * gitteratome_, so the list must not change afterwards.
 */
#include "foilscatter/Atomgitter.h"

#include <cmath>
#include <utility>

namespace {

void Erweitere(TRechteck& R, Extended um)
{
    R.P1.x = R.P1.x - um;
    R.P1.y = R.P1.y - um;
    R.P2.x = R.P2.x + um;
    R.P2.y = R.P2.y + um;
}

} // namespace

void Gitterfamilien(TPunkt S, const TRechteck& Bereich, Extended Atomradius, int Winkel, TParallelenschar& A,
                    TParallelenschar& B)
{
    const Extended d = 2.0L * Atomradius;
    const Extended alpha = Winkel * Pi / 180.0L;
    const Extended beta = (30 - Winkel) * Pi / 180.0L;
    // a1 lies 90 - Winkel degrees from the x axis and a2 30 - Winkel, hence always 60 degrees
    // apart. At Winkel 0 they are (0, d) and about (0.866 d, 0.5 d).
    const TVektor a1 = Vektor(d * std::sin(alpha), d * std::cos(alpha));
    const TVektor a2 = Vektor(d * std::cos(beta), d * std::sin(beta));
    Erzeuge(A, S, a2, a1, Bereich);
    Erzeuge(B, S, a1, a2, Bereich);
}

Extended Kernradius(Extended Atommasse) { return 1.4e-15L * std::pow(Atommasse, 1.0L / 3.0L); }

TRechteck ZentriertesRechteck(TPunkt M, int i, int j, Extended s)
{
    return Rechteck(M.x - i * s, M.y - j * s, M.x + i * s, M.y + j * s);
}

void BerechneAtome(const TRechteck& Gitterbereich, const TRechteck& Anzeigebereich, Extended Atomradius,
                   int Winkel, std::vector<TPunkt>& Gitteratome, std::vector<TPunkt>& Randatome)
{
    BerechneAtomeMit(Gitterbereich, Anzeigebereich, Atomradius, Winkel, Gitteratome, Randatome,
                     [&](const std::vector<TPunkt>& G) {
                         // This grid is built once the first pass has filled G and lives in the
                         // returned lambda. It holds only indices, so G must outlive it.
                         return [&G, Raster = TAtomraster(G, Gitterbereich, 2.0L * Atomradius)](TPunkt X) {
                             return Raster.EnthaeltGleichen(G, X);
                         };
                     });
}

TAtomgitter::TAtomgitter(std::string Elementname, int Ordnungszahl, Extended Atommasse, Extended Atomradius,
                         Extended Kernradius, TRechteck Gitterbereich, TRechteck Anzeigebereich, int Winkel)
    : elementname_(std::move(Elementname)), ordnungszahl_(Ordnungszahl), atommasse_(Atommasse),
      atomradius_(Atomradius), kernradius_(Kernradius), gitterbereich_(Gitterbereich),
      anzeigebereich_(Anzeigebereich), winkel_(Winkel)
{
    // Keeps atoms that rounding would push just over an edge; next to an atom diameter the margin
    // is negligible.
    Erweitere(gitterbereich_, 1e-19L);
    Erweitere(anzeigebereich_, 1e-19L);
    BerechneAtome(gitterbereich_, anzeigebereich_, atomradius_, winkel_, gitteratome_, randatome_);
    gitteratome_.shrink_to_fit();
    randatome_.shrink_to_fit();
    // This follows the choice of atoms because the larger regions could let in extra ones.
    Erweitere(gitterbereich_, 0.9L * atomradius_);
    Erweitere(anzeigebereich_, 0.9L * atomradius_);
    raster_ = TAtomraster(gitteratome_, gitterbereich_, 2.0L * atomradius_);
}

// raster_ reads the members, since the parameter Gitteratome has been moved from by then; it must
// therefore stay declared after gitteratome_ and gitterbereich_.
TAtomgitter::TAtomgitter(std::string Elementname, int Ordnungszahl, Extended Atommasse, Extended Atomradius,
                         Extended Kernradius, TRechteck Gitterbereich, std::vector<TPunkt> Gitteratome)
    : elementname_(std::move(Elementname)), ordnungszahl_(Ordnungszahl), atommasse_(Atommasse),
      atomradius_(Atomradius), kernradius_(Kernradius), gitterbereich_(Gitterbereich),
      anzeigebereich_(Gitterbereich), winkel_(0), gitteratome_(std::move(Gitteratome)),
      raster_(gitteratome_, gitterbereich_, 2.0L * atomradius_)
{
}

bool TAtomgitter::IstGitteratom(TPunkt P) const
{
    for (const TPunkt& A : gitteratome_)
        if (PunkteGleich(A, P))
            return true;
    return false;
}

std::unique_ptr<TAtomgitter> ErzeugeGitter(const TElement& Element, int B, int H, int Winkel, int Bildhoehe,
                                           int PixelProDurchmesser)
{
    const TPunkt M = Punkt(0.0L, 0.0L);
    const TRechteck Gitterbereich = ZentriertesRechteck(M, B, H, Element.Atomradius);
    // With 672 and 4 the picture holds 168 diameters: H = 10 gives Extra = 158 and a drawn height
    // of 172, H = 200 gives 0 and 204.
    const int Hoehe = Bildhoehe / PixelProDurchmesser - H;
    const int Extra = Hoehe > 0 ? Hoehe : 0;
    const TRechteck Anzeigebereich = ZentriertesRechteck(M, B, H + 4 + Extra, Element.Atomradius);
    return std::make_unique<TAtomgitter>(Element.Elementname, Element.Ordnungszahl, Element.Atommasse,
                                         Element.Atomradius, Kernradius(Element.Atommasse), Gitterbereich,
                                         Anzeigebereich, Winkel);
}
