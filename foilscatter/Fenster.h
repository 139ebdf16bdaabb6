#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// All windows of the program, created once at start-up in their fixed order and
/// living until the program ends.

#include "foilscatter/AtomgitterWarten.h"
#include "foilscatter/FortschrittsanzeigeFormular.h"
#include "foilscatter/Hauptformular.h"
#include "foilscatter/InfoFormular.h"
#include "foilscatter/ParameterFormular1.h"
#include "foilscatter/ParameterFormular2.h"
#include "foilscatter/StartFormular.h"
#include "foilscatter/WinkelverteilungsFormular.h"

#include <memory>

struct TFenster {
    TFenster();
    ~TFenster();

    std::unique_ptr<TForm3> Haupt;
    std::unique_ptr<TWartenFormular> Warten;
    std::unique_ptr<TForm7> Winkel;
    std::unique_ptr<TForm5> Gitterdialog;
    std::unique_ptr<TForm6> Schardialog;
    std::unique_ptr<TForm9> Start;
    std::unique_ptr<TForm8> Fortschritt;
    std::unique_ptr<TForm11> Info;
};
