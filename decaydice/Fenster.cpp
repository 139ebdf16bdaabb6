#include "decaydice/Fenster.h"

TFenster::TFenster(TEdition ausgabe, plat::SeedSource seeds)
    : Haupt(std::make_unique<THaupt_Formular>(std::move(seeds)))
{
    THaupt_Formular* h = Haupt.get();
    Auswertung = new TAuswertung_Formular(h->Lauf(), ausgabe, h);
    Einstellungen = new TEinstellungen_Formular(h->Lauf(), h);
    Info = new TForm5(ausgabe, h);
    Start = new TStart_Formular(ausgabe, h);
    h->SetzeFenster(Auswertung, Einstellungen, Info, Start);
    Serie = new TSerien_Formular(h->Lauf(), ausgabe, h);
    Serie->SetzeHilfe(&h->Hilfe());
    h->SetzeSerie(Serie);
    Auswertung->SetzeHilfe(&h->Hilfe());
    Auswertung->SetzeSerie(Serie);
}
