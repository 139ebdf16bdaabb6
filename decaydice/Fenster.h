#pragma once
/// All windows of the program, created once at start-up in their fixed order and
/// living until the program ends.

#include "decaydice/Ausgabe.h"
#include "decaydice/EinstellungenFormular.h"
#include "decaydice/Hauptformular.h"

#include <memory>

struct TFenster {
    explicit TFenster(TAusgabe ausgabe);
    ~TFenster();

    std::unique_ptr<THaupt_Formular> Haupt;
    std::unique_ptr<TEinstellungen_Formular> Einstellungen;
};
