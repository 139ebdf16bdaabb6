#include "orbitview/D3dar.h"

#include <QTimer>

namespace orbitview {

TForm2::TForm2(TOrbitalZustand& zustand) : TKindFenster(zustand, kFenster3D, &zustand.Neu3D, Qt::white)
{
    setObjectName("Form2");
    SetCaption("3-dim Darstellung von |Psi|^2");
    SetHinweis("3-dim Darstellung");
    resize(182, 120);
    Image1->Picture().Canvas().font = plat::Font{"Arial", 11, false, false, plat::clBlack};
    // A click still asks for a new picture; moving with the button held turns.
    Image1->SetDragEnabled(true);
    Image1->SetDragCursor(Qt::SizeAllCursor);
    connect(Image1, &plat::Image::DragStart, this, &TForm2::ZiehenBeginnen);
    connect(Image1, &plat::Image::DragOver, this, &TForm2::Ziehen);
    connect(Image1, &plat::Image::DragEnd, this, &TForm2::ZiehenBeenden);
    // Moves of the mouse come faster than pictures: each picture takes the latest view.
    zeichner_ = new QTimer(this);
    zeichner_->setObjectName("Drehzeichner");
    zeichner_->setSingleShot(true);
    zeichner_->setInterval(0);
    connect(zeichner_, &QTimer::timeout, this, &TForm2::Nachzeichnen);
}

void TForm2::FormCreate(int bildschirmBreite, int mdiHoehe)
{
    // Integer division truncates: a 1200 wide screen and height 900 give 800, 0, 395, 595.
    SetBounds((2 * bildschirmBreite) / 3, 0, bildschirmBreite / 3 - 5, (mdiHoehe / 3) * 2 - 5);
}

void TForm2::FormLeer() { LeerZeigen(plat::clWhite); }

void TForm2::FormPaint() { BildZeichnen(plat::clWhite, Bild); }

void TForm2::Drehen(double dAzimut, double dNeigung) { BlickSetzen(Gedreht(z.Blick, dAzimut, dNeigung)); }

void TForm2::BlickZuruecksetzen() { BlickSetzen(TFlaechenblick{}); }

void TForm2::BlickSetzen(const TFlaechenblick& b)
{
    if (b == z.Blick)
        return;
    z.Blick = b;
    zeichner_->start();
}

void TForm2::ZiehenBeginnen(int x, int y)
{
    startBlick_ = z.Blick;
    startX_ = x;
    startY_ = y;
}

void TForm2::Ziehen(int x, int y)
{
    const QSize s = Image1->size();
    BlickSetzen(Gezogen(startBlick_, x - startX_, y - startY_, s.width(), s.height()));
}

void TForm2::ZiehenBeenden(int x, int y) { Ziehen(x, y); }

void TForm2::Nachzeichnen()
{
    // While the frame redraws its windows this one waits for its turn.
    if (!z.Bereit) {
        zeichner_->start(50);
        return;
    }
    if (!DarfZeichnen() || !z.Zeichenbar())
        return;
    FormPaint();
    Beschreibung();
}

} // namespace orbitview
