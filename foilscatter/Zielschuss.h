#pragma once
/// One aimed alpha particle: shot from the lattice region's left edge past one
/// nucleus at a chosen impact parameter, with what it shows against the closed forms
/// of Coulomb scattering (tan(theta / 2) = d / (2 b), closest approach
/// d / 2 + sqrt(d^2 / 4 + b^2), d the head-on closest approach).
///
/// The particle sees only its own nucleus, computed by the program's path method,
/// so nothing else of the lattice changes its path.

#include <vector>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"

struct TZielschuss {
    int Ordnungszahl = 0;
    Extended EnergieMeV = 0.0L;
    Extended Stossparameter = 0.0L; ///< m; > 0: the particle passes above the nucleus (smaller y)
    TPunkt Kern; ///< where the nucleus sits
    Extended Minimalabstand = 0.0L; ///< d (m)
    Extended Ablenkwinkel = 0.0L; ///< measured from the last step's velocity, degrees 0 to 180
    Extended AblenkwinkelFormel = 0.0L; ///< 2 arctan(d / (2 |b|)), degrees
    /// The same for the force cut off at 50 d (DeflexionMitKappung), degrees; 0
    /// beyond 50 d.
    Extended AblenkwinkelGekappt = 0.0L;
    TBahnverfahren Verfahren = TBahnverfahren::Euler;
    Extended Naechster = 0.0L; ///< closest approach reached by the path's corners (m)
    Extended NaechsterFormel = 0.0L; ///< d / 2 + sqrt(d^2 / 4 + b^2) (m)
    std::vector<TBahnschritt> Bahn; ///< the path, from the left edge of Bereich to its border
};

/// Shoots a particle of EnergieMeV (> 0) in +x from the left edge of Bereich (5e-19 m
/// inside it) at the height Kern.y - b past a nucleus of the element at Kern, with the
/// beam's step widths and the given method. Kern must lie inside Bereich, farther
/// than 50 d from its edges. Throws std::invalid_argument unless EnergieMeV > 0.
TZielschuss Zielschuss(const TElement& Element, Extended EnergieMeV, Extended b, TPunkt Kern,
                       const TRechteck& Bereich, TBahnverfahren Verfahren = TBahnverfahren::Euler);

/// The nucleus an aimed particle is shot at: of the Gitteratome within one atom
/// radius of the height y, the one nearest the lattice's left edge (the first a
/// particle at that height meets); the first Gitteratom if none is that near.
TPunkt Zielkern(const TAtomgitter& Gitter, Extended y = 0.0L);

/// The aimed particles of a session, in the order they were shot.
struct TZielreihe {
    std::vector<TZielschuss> Schuesse;
    /// Whether the last one is drawn over the scene.
    bool LetztenZeigen = false;
};
