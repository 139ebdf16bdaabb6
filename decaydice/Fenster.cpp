#include "decaydice/Fenster.h"

TFenster::TFenster(TAusgabe ausgabe)
{
    Haupt = std::make_unique<THaupt_Formular>();
    Auswertung = std::make_unique<TAuswertung_Formular>(Haupt->Lauf(), ausgabe, Haupt.get());
    Einstellungen = std::make_unique<TEinstellungen_Formular>(Haupt->Lauf(), Haupt.get());
    Info = std::make_unique<TForm5>(ausgabe, Haupt.get());
    Start = std::make_unique<TStart_Formular>(ausgabe, Haupt.get());
    Haupt->SetzeFenster(Auswertung.get(), Einstellungen.get(), Info.get(), Start.get());
}

TFenster::~TFenster()
{
    // The secondary windows first: they are children of the main window.
    Start.reset();
    Info.reset();
    Einstellungen.reset();
    Auswertung.reset();
    Haupt.reset();
}
