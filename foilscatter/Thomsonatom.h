#pragma once
/// Thomson's atom: the positive charge Z e of each atom spread evenly over a sphere
/// of the atomic radius a and neutralised outside it. In the plane through the
/// sphere's centre an alpha particle inside it is pushed outward by F = K r / a^3
/// (K = 2 Z e^2 / (4 pi eps0), the Coulomb constant of the point nucleus); outside
/// no force acts. Inside, the motion is that of a repulsive oscillator and is solved
/// exactly: r(t) = r0 cosh(w t) + (v0 / w) sinh(w t), w^2 = K / (m a^3), so the
/// energy the particle leaves an atom with is the energy it entered with.
///
/// A particle passing at the impact parameter b < a is deflected by
///     theta = d b sqrt(a^2 - b^2) / a^3
/// (small-angle impulse; d the head-on closest approach to a point nucleus), at most
/// d / (2 a) at b = a / sqrt 2: for gold at 4 MeV 0.012 degrees.

#include <vector>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"

/// w = sqrt(K / (m a^3)) (1/s) for the charge Z e in a sphere of radius a (m).
Extended ThomsonKreisfrequenz(int Ordnungszahl, Extended Atomradius);

/// Leaving the sphere around C of radius a, entered (or sat in) at P with velocity v.
struct TThomsonDurchgang {
    TPunkt Austritt;
    TVektor Geschwindigkeit; ///< at the exit
    Extended Dauer = 0.0L; ///< s inside
    TPunkt Mitte; ///< where the particle is after half the time
};
TThomsonDurchgang DurchquereThomsonatom(TPunkt P, TVektor v, TPunkt C, Extended a, Extended w);

/// The small-angle deflection (radians) at impact parameter |b| < a: d b sqrt(a^2 - b^2) / a^3.
Extended ThomsonAblenkung(Extended d, Extended a, Extended b);

/// An upper bound on the deflection (radians) after a path of length L through
/// Thomson atoms that do not overlap: every atom's share is at most d / a^2 times
/// half its chord, and the chords add up to at most L, so d L / (2 a^2).
Extended ThomsonSchranke(Extended d, Extended a, Extended L);

/// The path of a particle through a lattice of Thomson atoms (one around every
/// Gitteratom, radius Atomradius) from Start in Richtung with Energie (MeV > 0): a
/// straight flight between atoms, two straight chords through every atom it crosses
/// (entry to the middle of its passage, middle to exit) and the exact velocity after
/// it. Ends where the path leaves Bereich (or, if that happens inside an atom, at
/// that atom's exit).
void BerechneThomsonbahn(TPunkt Start, TVektor Richtung, Extended Energie, const TRechteck& Bereich,
                         const TAtomgitter& Gitter, std::vector<TBahnschritt>& Bahn,
                         std::size_t MaxSchritte = 200000);
