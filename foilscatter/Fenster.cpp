/*
 * Creates the main window first, because the others take it as parent and three of them are given
 * parts of its settings. SetzeFenster then hands it plain pointers, while the unique_ptrs here
 * stay the owners.
 */
#include "foilscatter/Fenster.h"

TFenster::TFenster()
{
    Haupt = std::make_unique<TForm3>();
    TEinstellungen& e = Haupt->Einstellungen();
    Warten = std::make_unique<TWartenFormular>(Haupt.get());
    Winkel = std::make_unique<TForm7>(e.Schar, Haupt.get());
    Gitterdialog = std::make_unique<TForm5>(e.Gitter, Haupt.get());
    Schardialog = std::make_unique<TForm6>(e.Schar, Haupt.get());
    Start = std::make_unique<TForm9>(Haupt.get());
    Fortschritt = std::make_unique<TForm8>(Haupt.get());
    Info = std::make_unique<TForm11>(Haupt.get());
    Haupt->SetzeFenster(Warten.get(), Winkel.get(), Gitterdialog.get(), Schardialog.get(), Start.get(),
                        Fortschritt.get(), Info.get());
}

TFenster::~TFenster()
{
    // The secondary windows first: they are children of the main window.
    Info.reset();
    Fortschritt.reset();
    Start.reset();
    Schardialog.reset();
    Gitterdialog.reset();
    Winkel.reset();
    Warten.reset();
    // Were Haupt deleted earlier, Qt would delete its child windows too and their unique_ptrs
    // would dangle.
    Haupt.reset();
}
