#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// All windows of the program, created once at start-up in their fixed order and
/// living until the program ends. The main window is owned here; the others are
/// its children and are owned by it (Qt deletes them with it), so each window has
/// exactly one owner. The pointers below only refer to them.

#include "decaydice/Ausgabe.h"
#include "decaydice/Auswertung.h"
#include "decaydice/EinstellungenFormular.h"
#include "decaydice/Hauptformular.h"
#include "decaydice/InfoFormular.h"
#include "decaydice/SerienFormular.h"
#include "decaydice/StartFormular.h"

#include <memory>

struct TFenster {
    /// `seeds` is handed to the run (the clock unless a test fixes the dice).
    explicit TFenster(TEdition ausgabe, plat::SeedSource seeds = plat::ClockSeed);

    std::unique_ptr<THaupt_Formular> Haupt;
    TAuswertung_Formular* Auswertung = nullptr;
    TEinstellungen_Formular* Einstellungen = nullptr;
    TForm5* Info = nullptr;
    TStart_Formular* Start = nullptr;
    /// Beside the specified windows, created after them.
    TSerien_Formular* Serie = nullptr;
};
