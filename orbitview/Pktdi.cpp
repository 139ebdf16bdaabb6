/*
 * Sets up the black dot-density child window; on a resize it blanks the picture before repainting,
 * while FormPaint has the stored routine `Bild` draw the dots.
 */
#include "orbitview/Pktdi.h"

#include "platform/Application.h"

namespace orbitview {

TForm1::TForm1(TOrbitalZustand& zustand)
    : TKindFenster(zustand, kFensterPunktdichte, &zustand.NeuPunktdichte, Qt::black)
{
    setObjectName("Form1");
    SetCaption("Punktdichtedarstellung von |Psi|^2");
    SetHinweis("Punktdichtedarstellung");
    resize(138, 155);
    Image1->Picture().Canvas().font =
        plat::Font{"Arial", plat::PointsToPixels(8), false, false, plat::clBlack};
}

void TForm1::FormCreate(int /*bildschirmBreite*/, int mdiHoehe)
{
    // Square, 50 less than the MDI height: 800 gives 750 by 750.
    SetBounds(0, 0, mdiHoehe - 50, mdiHoehe - 50);
}

void TForm1::FormResize()
{
    TKindFenster::FormResize();
    FormLeer();
    Image1->Repaint();
}

void TForm1::FormLeer() { LeerZeigen(plat::clBlack); }

void TForm1::FormPaint() { BildZeichnen(plat::clBlack, Bild); }

} // namespace orbitview
