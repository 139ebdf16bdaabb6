#include "decaydice/Fenster.h"

TFenster::TFenster(TAusgabe)
{
    Haupt = std::make_unique<THaupt_Formular>();
    Einstellungen = std::make_unique<TEinstellungen_Formular>(Haupt->Lauf(), Haupt.get());
    Haupt->SetzeFenster(nullptr, Einstellungen.get(), nullptr, nullptr);
}

TFenster::~TFenster()
{
    // Dialogs first: they are children of the main window.
    Einstellungen.reset();
    Haupt.reset();
}
