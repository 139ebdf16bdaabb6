#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The settings the dialogs write and the main window builds lattice and beam from.
/// One instance, owned by the main window and handed to the dialogs by reference.

#include "platform/Canvas.h"
#include "platform/Numbers.h"

#include <string>

/// The current lattice: one row of the element table plus its size and angle.
struct TGittereinstellungen {
    std::string Elementname = "Gold";
    Extended Atomradius = 1.4e-10L; ///< m
    int Ordnungszahl = 79;
    Extended Atommasse = 196.97L; ///< u
    plat::Color Folienfarbe{248, 218, 0};
    plat::Color Atomfarbe{172, 172, 172};
    int Breite = 20; ///< atom diameters
    int Hoehe = 40; ///< atom diameters
    int Winkel = 11; ///< degrees
};

/// The current beam. All zero until the beam dialog is first confirmed.
struct TSchareinstellungen {
    int Anzahl = 0;
    int Energie = 0; ///< MeV
    bool Zufaellig = false; ///< false: equal distances
};

/// The flight of the beam: how fast and how many of its particles.
struct TFlugeinstellungen {
    int Tempo = 200; ///< pixels per second at the start speed
    int Anzahl = 10000; ///< particles flying, spread over the beam
    bool Alle = false; ///< every particle of the beam flies
};

struct TEinstellungen {
    TGittereinstellungen Gitter;
    TSchareinstellungen Schar;
    TFlugeinstellungen Flug;
};
