#pragma once
/// All windows of the program, created once at start-up in their fixed order and
/// living until the program ends.

#include "decaydice/Ausgabe.h"
#include "decaydice/Auswertung.h"
#include "decaydice/EinstellungenFormular.h"
#include "decaydice/Hauptformular.h"
#include "decaydice/InfoFormular.h"
#include "decaydice/StartFormular.h"

#include <memory>

struct TFenster {
    explicit TFenster(TAusgabe ausgabe);
    ~TFenster();

    std::unique_ptr<THaupt_Formular> Haupt;
    std::unique_ptr<TAuswertung_Formular> Auswertung;
    std::unique_ptr<TEinstellungen_Formular> Einstellungen;
    std::unique_ptr<TForm5> Info;
    std::unique_ptr<TStart_Formular> Start;
};
