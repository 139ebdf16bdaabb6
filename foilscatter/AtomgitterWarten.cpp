/*
 * Sets up a small centred dialog that says the lattice is being computed; it has no border icons
 * and ignores Escape, so closing it is left to the code that shows it.
 */
#include "foilscatter/AtomgitterWarten.h"

#include "platform/Application.h"

TWartenFormular::TWartenFormular(QWidget* parent) : plat::Form(parent)
{
    setObjectName("TWartenFormular");
    SetCaption("Bitte warten");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(0);
    SetEscapeCloses(false);
    SetStayOnTop(true);
    SetCentered(true);
    SetClientSize(300, 49);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    Label1_ = new plat::Label(this, "Atomgitter wird berechnet ...");
    Label1_->setObjectName("Label1");
    Label1_->SetBounds(41, 16, 217, 16);
}

void TWartenFormular::FormShow() { Label1_->SetFontColor(QColor(0, 0, 0)); }
