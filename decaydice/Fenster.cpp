/*
 * Creates the windows and connects them through the main window. Haupt comes first, since the
 * others are its children and some work on its run state. SetzeFenster and SetzeSerie then tell it
 * which forms to open.
 */
#include "decaydice/Fenster.h"

#include "decaydice/Zusaetze.h"
#include "platform/ContextMenu.h"

#include <QAction>

namespace {

// F1 and a context menu with the help in a window that has no other additions.
void HilfeAnbieten(plat::Form* fenster, plat::Hilfe* hilfe, const char* stichwort)
{
    auto* a = plat::NewAction(fenster, "Hilfe", "Hilfe", QKeySequence(Qt::Key_F1));
    plat::SetContextMenu(fenster, {a});
    // The lambda keeps the bare pointer stichwort, so callers must pass text that outlives the
    // window, such as a literal. Whether the window is modal is asked at each call.
    QObject::connect(a, &QAction::triggered, fenster, [fenster, hilfe, stichwort] {
        HilfeZeigen(hilfe, stichwort, fenster->isModal() ? fenster : nullptr);
    });
}

} // namespace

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
    HilfeAnbieten(Einstellungen, &h->Hilfe(), "Einstellungen");
    HilfeAnbieten(Info, &h->Hilfe(), "Kubiko");
}
