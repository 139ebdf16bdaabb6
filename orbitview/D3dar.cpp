/*
 * Places the 3-D plot window and passes its painting to the inherited LeerZeigen and BildZeichnen,
 * the latter drawing with the routine held in Bild.
 */
#include "orbitview/D3dar.h"

namespace orbitview {

TForm2::TForm2(TOrbitalZustand& zustand) : TKindFenster(zustand, kFenster3D, &zustand.Neu3D, Qt::white)
{
    setObjectName("Form2");
    SetCaption("3-dim Darstellung von |Psi|^2");
    SetHinweis("3-dim Darstellung");
    resize(182, 120);
    Image1->Picture().Canvas().font = plat::Font{"Arial", 11, false, false, plat::clBlack};
}

void TForm2::FormCreate(int bildschirmBreite, int mdiHoehe)
{
    // Integer division truncates: a 1200 wide screen and height 900 give 800, 0, 395, 595.
    SetBounds((2 * bildschirmBreite) / 3, 0, bildschirmBreite / 3 - 5, (mdiHoehe / 3) * 2 - 5);
}

void TForm2::FormLeer() { LeerZeigen(plat::clWhite); }

void TForm2::FormPaint() { BildZeichnen(plat::clWhite, Bild); }

} // namespace orbitview
