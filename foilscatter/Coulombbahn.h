#pragma once
/// The accurate path method: inside an interaction circle the particle follows the
/// Coulomb hyperbola of the one nucleus exactly, instead of the program's explicit
/// Euler steps (which gain energy close to the nucleus). The orbit comes from the
/// conserved energy and angular momentum,
///     1 / r = c (e cos psi - 1),  c = K m / L^2,  e^2 = 1 + 2 E' L^2 / (m K^2),
/// E' = m v^2 / 2 + K / r the energy inside the circle; it is drawn as chords between
/// points of the orbit at most 0.05 rad of psi apart, each chord flown at the orbit's
/// speed at its start, so that kinetic plus potential energy is the same at every
/// step. The exit lies where the orbit meets the circle again, mirrored about the
/// apse line, with the orbit's velocity there.
///
/// With the force cut off at R the energy inside is raised by K / R (2 % at R = 50 d),
/// which lowers tan(theta / 2) by about 1 %; the exact deflection of the cut-off
/// force is DeflexionMitKappung below.

#include <vector>

#include "foilscatter/Alphateilchen.h"

/// The passage through the circle of radius R around C entered at X, the end of a
/// straight flight that is Bahn.back() (whose Dauer is set to reach X). Appends the
/// chords and a last step from the exit (just outside the circle) with the exit
/// velocity and Dauer 0. K the force constant (N m^2), m the particle's mass.
void DurchquereKreisExakt(std::vector<TBahnschritt>& Bahn, TPunkt C, TPunkt X, Extended R, Extended K,
                          Extended m);

/// The deflection (radians) of a particle at impact parameter b (0 < b < R) by the
/// Coulomb force cut off at R, d the head-on closest approach without cut-off:
///     theta = pi - 2 arccos((2 b^2 / (d R) + 1) / e) - 2 arcsin(b / R),
///     e = sqrt(1 + 4 (1 + d / R) b^2 / d^2);
/// for R -> infinity tan(theta / 2) = d / (2 b).
Extended DeflexionMitKappung(Extended d, Extended b, Extended R);
