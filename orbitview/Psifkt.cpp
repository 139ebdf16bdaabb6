/*
 * Shows the formula of the current wave function in a child window, either as a typeset picture in
 * Image1 or, from n = 5 on, as a fixed note in Memo1. The constructor prepares both controls;
 * Aktualisieren then picks one by the quantum numbers in the shared state z and hides the other.
 * FormResize keeps the image 2 pixels smaller than the window, which the sizing in Aktualisieren
 * allows for.
 */
#include "orbitview/Psifkt.h"

#include "orbitview/Formelbilder.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"

#include <QMdiSubWindow>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace orbitview {

TForm4::TForm4(TOrbitalZustand& zustand) : TKindFenster(zustand, kKeinFenster, nullptr, Qt::white)
{
    setObjectName("Form4");
    SetCaption("Psi: Wellenfunktion");
    SetHinweis("Wellenfunktion");
    resize(181, 47);
    plat::SetAlign(Image1, plat::Align::None);
    Image1->SetCenter(true);
    Image1->SetStretch(true);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setGeometry(0, 0, 125, 41);
    Memo1->setFont(plat::LegacyFont("Arial", 13));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One pixel of margin above and below leaves 39 of the memo's 41 pixels, exactly three lines
    // of 13.
    Memo1->document()->setDocumentMargin(1);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, plat::ButtonFace());
    pal.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(pal);
    Memo1->setPlainText("Wellenfunktion \nnicht\nexplizit gespeichert");
    plat::NameControl(Memo1, "Wellenfunktion");
    // Three lines in the 41 pixels of the memo: 13-pixel lines for the 13-pixel font.
    QTextCursor alles(Memo1->document());
    alles.select(QTextCursor::Document);
    QTextBlockFormat zeilen;
    zeilen.setLineHeight(13, QTextBlockFormat::FixedHeight);
    alles.mergeBlockFormat(zeilen);
    Memo1->hide();
}

void TForm4::FormCreate(int bildschirmBreite, int mdiHoehe)
{
    // Integer division throughout: width 1920 and height 900 give left = 768 + 300 + 30 = 1098 and
    // top = 600.
    SetBounds((2 * bildschirmBreite) / 5 + mdiHoehe / 3 + 30, (mdiHoehe / 3) * 2, width(), height());
}

void TForm4::FormResize()
{
    // The picture keeps its bitmap; the image fills the client area less 2 pixels.
    Image1->setGeometry(0, 0, std::max(0, width() - 2), std::max(0, height() - 2));
}

void TForm4::FormLeer()
{
    plat::Canvas& c = Image1->Picture().Canvas();
    c.pen.color = plat::clWhite;
    c.brush.color = plat::clWhite;
}

QString TForm4::Bildname() const { return QString::fromStdString(Formelname(z.N, z.L, z.M)); }

void TForm4::Aktualisieren()
{
    if (z.N < 5) {
        // Typeset at the screen's resolution: a scaled window shows sharp letters, not
        // blocks of the picture's pixels.
        const double skala = devicePixelRatioF();
        plat::Bitmap bild;
        // The real basis passes the quantum numbers directly; any other basis looks its formula up
        // by Bildname.
        if (z.Ansicht.Basis == TBasis::Reell)
            ReellesFormelBild(z.N, z.L, z.M, bild, skala);
        else
            FormelBild(Bildname().toStdString(), bild, skala);
        QImage gesetzt = plat::QtImage(bild);
        // The bitmap is skala times larger than its place on screen: 300 pixels at a ratio of 1.5
        // count as 200 from here on.
        gesetzt.setDevicePixelRatio(skala);
        const QSize groesse =
            bild.Width() > 0 && bild.Height() > 0 ? gesetzt.deviceIndependentSize().toSize() : QSize(0, 0);
        Image1->SetPicture(groesse.isEmpty() ? QImage() : gesetzt);
        // Without NeuFormel the window keeps its size and the picture is stretched into it. The 2
        // extra pixels are those FormResize takes off.
        if (z.NeuFormel)
            SetClientSize(groesse.width() + 2, groesse.height() + 2);
        Memo1->hide();
        Image1->show();
        Image1->update();
    } else {
        Image1->hide();
        Memo1->show();
        SetClientSize(Memo1->width(), Memo1->height());
        repaint();
    }
}

} // namespace orbitview
