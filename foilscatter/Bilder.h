#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The pictures of the start and info screens, painted at start-up by the program
/// itself. Both are deterministic: every call gives the same pixels.

#include <QImage>

/// The scattering experiment at night: a source housing on the left, a beam of
/// alpha particles through a gold foil, most of them straight on, a few deflected,
/// and the circular screen; 649 x 410 pixels, Format_RGB32.
QImage StreuversuchBild();

/// A close-up of the foil: grey atoms of a hexagonal lattice with their nuclei and
/// the path of one particle bent by a nucleus; 175 x 257 pixels, Format_RGB32.
QImage AtomgitterBild();

#include <QPixmap>

/// The pictures of the main window's navigation buttons.
enum class TGlyphe { Oben, Unten, Links, Rechts, Hinein, Heraus };
enum class TGlyphenzustand { Normal, Gesperrt, Gedrueckt };

/// An arrow in the button's direction, blue when enabled and grey when disabled, or a
/// magnifier with "+" or "-"; 24 x 24 pixels, transparent around the figure.
QPixmap Glyphe(TGlyphe art, TGlyphenzustand zustand);
