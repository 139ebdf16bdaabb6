/*
 * Shows the angular function of the current L and M in a child window. FormPaint sets the caption
 * even when drawing is not allowed, then clears the picture and hands it to the routine in Bild,
 * or goes to FormPaint3 when |M| > L. With no routine set, the picture stays white.
 */
#include "orbitview/Kugel.h"

#include "platform/Application.h"

#include <cstdlib>

namespace orbitview {

TForm6::TForm6(TOrbitalZustand& zustand) : TKindFenster(zustand, kFensterKugel, &zustand.NeuKugel, Qt::white)
{
    setObjectName("Form6");
    SetCaption("Kugelflächenfunktion");
    SetHinweis("Kugelfunktion");
    resize(201, 161);
    // Drawn through the canvas only: in a scaled window its text and lines stay sharp.
    Image1->SetDeviceResolution(true);
    Image1->Picture().Canvas().font = plat::Font{"Arial", 10, true, false, plat::clBlack};
}

void TForm6::FormCreate(int bildschirmBreite, int mdiHoehe)
{
    // With mdiHoehe 900 and screen width 1000 this gives a 280 x 280 window at left 410, top 600.
    const int hoehe = mdiHoehe / 3 - 20;
    SetBounds((2 * bildschirmBreite) / 5 + 10, (mdiHoehe / 3) * 2, hoehe, hoehe);
}

QString TForm6::CaptionFuer(int l, int m)
{
    const QString kopf = "|Y(" + QString::number(l) + "," + QString::number(m) + ")|^2: ";
    return kopf + (m == 0 ? "|Kugelflächenfunktion|^2" : "|zugeordnete Kugelflächenfunktion|^2");
}

void TForm6::CaptionSetzen()
{
    const QString c = CaptionFuer(z.L, z.M);
    SetCaption(c);
    // The added "|" makes the short part empty, so the tooltip is too; without it the caption's
    // own first bar would be taken as the separator.
    SetHinweis("|" + c);
}

void TForm6::FormPaint()
{
    CaptionSetzen();
    if (!DarfZeichnen())
        return;
    FormLeer();
    // Winkelfaktor is 0 for every angle exactly when |m| > l: no angular function.
    if (std::llabs(static_cast<long long>(z.M)) > z.L) {
        FormPaint3();
        return;
    }
    if (Bild && z.Zeichenbar())
        Bild(Image1->Picture(), z);
    Image1->Repaint();
}

void TForm6::FormPaint3()
{
    FormLeer();
    SetCaption("Y(l,m): Kugelflächenfunktion");
    if (DarfZeichnen())
        Image1->Picture().Canvas().TextOut(0, 0, "Keine physikalische Interpretation möglich");
    Image1->Repaint();
}

void TForm6::FormLeer() { Fuellen(plat::clWhite); }

void TForm6::FormLeer2() { Fuellen(plat::clWhite); }

} // namespace orbitview
