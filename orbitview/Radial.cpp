/*
 * Paints the radial window in one of three modes that differ in caption, picture routine and
 * marker. Each paint method lets Beginn set up the window and stops if drawing is not allowed,
 * then fills the picture white and hands it to Zeichnen, which runs the routine on the shared
 * state z and repaints. The routines are public members to be set from outside; while one is empty
 * its picture stays white.
 */
#include "orbitview/Radial.h"

#include "orbitview/Hinweise.h"
#include "platform/Application.h"
#include "platform/Numbers.h"

namespace orbitview {

TForm5::TForm5(TOrbitalZustand& zustand)
    : TKindFenster(zustand, kFensterRadial, &zustand.NeuRadial, Qt::white)
{
    setObjectName("Form5");
    SetCaption("Radialfunktion");
    SetHinweis("Radialfunktion");
    resize(169, 117);
    Shape1 = new plat::Shape(this);
    Shape1->setObjectName("Shape1");
    Shape1->SetPen(QColor(0, 0, 255));
    Shape1->SetBrush(QColor(0, 0, 255));
    Shape1->hide();
    // Drawn through the canvas only: in a scaled window its text and lines stay sharp.
    Image1->SetDeviceResolution(true);
    Image1->Picture().Canvas().font =
        plat::Font{"Arial", plat::PointsToPixels(8), true, false, plat::clBlack};
}

void TForm5::FormCreate(int bildschirmBreite, int mdiHoehe)
{
    // Dividing before doubling places the top at two whole thirds: mdiHoehe = 601 gives top 400
    // and height 200 - 20 = 180.
    SetBounds(0, (mdiHoehe / 3) * 2, (2 * bildschirmBreite) / 5, mdiHoehe / 3 - 20);
}

bool TForm5::Beginn(const QString& caption, bool hinweisAuch)
{
    // Hidden before DarfZeichnen is asked, so the bar of an earlier r²·R² picture disappears even
    // when nothing new is drawn.
    Shape1->hide();
    SetCaption(caption);
    if (hinweisAuch)
        SetHinweis(caption);
    return DarfZeichnen();
}

void TForm5::Zeichnen(const TBildRoutine& routine)
{
    // Typed quantum numbers outside the drawable range leave the picture white.
    if (routine && z.Zeichenbar())
        routine(Image1->Picture(), z);
    Image1->Repaint();
}

void TForm5::FormPaint()
{
    if (!Beginn(CaptionR2(), true))
        return;
    FormLeer();
    Zeichnen(BildR2);
}

void TForm5::FormPaint2()
{
    if (!Beginn(CaptionRR2(), false))
        return;
    FormLeer2();
    const int w = Image1->Picture().Width();
    const int h = Image1->Picture().Height();
    if (z.Zeichenbar() && z.Groesse > 0) {
        // The bar stands at ⟨r⟩ on the r axis, which starts at x = 15.
        const double s = static_cast<double>(w) / z.Groesse;
        // With w = 300, Groesse = 10 and ⟨r⟩ = 5 the left edge is 30 · 5 + 14 = 164; the bar, two
        // pixels wide, then covers the columns 164 and 165.
        const long long links =
            plat::Round(static_cast<long double>(s) * RadialerErwartungswert(z.N, z.L) + 14);
        // Limited while still a long long, so that the cast to int keeps the value.
        Shape1->setGeometry(static_cast<int>(std::clamp<long long>(links, -10, 100000)), 0, 2,
                            std::max(0, h - 15));
        SetzeHinweis(Shape1, QString::fromStdString(ErwartungswertHinweis(z.N, z.L, z.EinheitName)));
        Shape1->show();
        Shape1->raise();
        Shape1->repaint();
    }
    Zeichnen(BildRR2);
}

void TForm5::FormPaint3()
{
    if (!Beginn(CaptionR(), false))
        return;
    FormLeer2();
    Zeichnen(BildR);
}

void TForm5::FormLeer()
{
    Fuellen(plat::clWhite);
    Image1->Repaint();
}

void TForm5::FormLeer2() { Fuellen(plat::clWhite); }

} // namespace orbitview
