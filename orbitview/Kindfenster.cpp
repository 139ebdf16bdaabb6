#include "orbitview/Kindfenster.h"

#include "orbitview/Hinweise.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace orbitview {

namespace {

/// Sub-window whose close button minimises instead of closing: the child windows
/// are always open inside the frame. Tab leads out of it in the frame's order.
class TUnzerstoerbar : public QMdiSubWindow {
public:
    TUnzerstoerbar(QWidget* parent, TKindFenster* kind) : QMdiSubWindow(parent), kind_(kind) { }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        showMinimized();
    }
    bool focusNextPrevChild(bool next) override
    {
        return kind_->TabWeiter ? kind_->TabWeiter(next) : QMdiSubWindow::focusNextPrevChild(next);
    }

private:
    TKindFenster* kind_;
};

} // namespace

TKindFenster::TKindFenster(TOrbitalZustand& zustand, int code, bool* neu, const QColor& hintergrund)
    : z(zustand), code_(code), neu_(neu)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, hintergrund);
    setPalette(pal);
    Image1 = new plat::Image(this);
    Image1->setObjectName("Image1");
    plat::SetAlign(Image1, plat::Align::Client);
    // Clicking the window or its picture asks for a new picture.
    connect(Image1, &plat::Image::Click, this, [this] { FormResize(); });
}

void TKindFenster::InRahmen(QMdiArea* area, bool ohneRand)
{
    rahmen_ = new TUnzerstoerbar(area, this);
    rahmen_->setObjectName(objectName() + "Rahmen");
    rahmen_->setWidget(this);
    rahmen_->setAttribute(Qt::WA_DeleteOnClose, false);
    if (ohneRand)
        rahmen_->setWindowFlags(Qt::FramelessWindowHint);
    rahmen_->setStatusTip(statusTip());
    area->addSubWindow(rahmen_);
    // Restoring from an icon, maximising and back: the window asks for its picture.
    connect(rahmen_, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates alt, Qt::WindowStates neu) {
                if ((alt ^ neu) & (Qt::WindowMinimized | Qt::WindowMaximized))
                    FormResize();
            });
    rahmen_->show();
}

void TKindFenster::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (rahmen_)
        rahmen_->setWindowTitle(caption);
}

void TKindFenster::SetHinweis(const QString& hinweis)
{
    SetzeHinweis(this, hinweis);
    SetzeHinweis(Image1, hinweis);
    // Over the title bar too: a caption cut short in a narrow window reads in full in the
    // status line (the bar itself shows the whole caption as its tooltip then).
    if (rahmen_)
        rahmen_->setStatusTip(statusTip());
}

void TKindFenster::SetBounds(int left, int top, int width, int height)
{
    if (rahmen_)
        rahmen_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    else
        setGeometry(left, top, width, height);
}

void TKindFenster::SetClientSize(int width, int height)
{
    if (!rahmen_) {
        resize(width, height);
        return;
    }
    // Border and title bar are outer minus client size: 210 x 190 around 200 x 160 gives 10 x 30,
    // added to the new size.
    const QSize rand = rahmen_->size() - size();
    rahmen_->resize(QSize(width, height) + (rahmen_->widget() ? rand : QSize()));
}

bool TKindFenster::Minimiert() const { return rahmen_ && rahmen_->isMinimized(); }

bool TKindFenster::Maximiert() const { return rahmen_ && rahmen_->isMaximized(); }

bool TKindFenster::DarfZeichnen() const { return !Minimiert() && z.DarfZeichnen(code_); }

void TKindFenster::MaximiertMerken()
{
    if (code_ == kKeinFenster)
        return;
    // A window that is not maximised clears the entry only if it holds its own code, so another
    // child's entry survives.
    if (Maximiert())
        z.MaximiertesFenster = code_;
    else if (z.MaximiertesFenster == code_)
        z.MaximiertesFenster = kKeinFenster;
}

void TKindFenster::FormResize()
{
    ueberlagert_ = false;
    const QSize s = Bildgroesse();
    Image1->Picture().SetSize(std::max(1, s.width()), std::max(1, s.height()));
    Image1->update();
    MaximiertMerken();
    if (neu_)
        *neu_ = true;
}

void TKindFenster::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FormResize();
}

void TKindFenster::keyPressEvent(QKeyEvent* e)
{
    const bool ohneUmschalter = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (ohneUmschalter &&
        (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)) {
        FormResize();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TKindFenster::Fuellen(plat::Color farbe)
{
    // A new picture begins: marks drawn over the old one go with it.
    ueberlagert_ = false;
    grund_ = plat::Bitmap();
    plat::Bitmap& b = Image1->Picture();
    plat::Canvas& c = b.Canvas();
    c.pen.color = farbe;
    c.brush.color = farbe;
    c.brush.style = plat::BrushStyle::Solid;
    c.Rectangle(0, 0, std::max(b.Width(), width()), std::max(b.Height(), height()));
    // Like every change of the picture, the window shows it at its next paint.
    Image1->Refresh();
}

void TKindFenster::LeerBeschreiben()
{
    plat::SetPictureDescription(Image1, Caption(),
                                "Leer: nach der letzten Änderung noch nicht neu gezeichnet");
}

void TKindFenster::Ueberlagern(const std::function<void(plat::Bitmap&)>& marken)
{
    plat::Bitmap& bild = Image1->Picture();
    if (!ueberlagert_) {
        if (!marken)
            return;
        grund_ = bild;
    }
    bild = grund_;
    ueberlagert_ = static_cast<bool>(marken);
    if (marken)
        marken(bild);
    else
        grund_ = plat::Bitmap();
    Image1->update();
}

void TKindFenster::LeerZeigen(plat::Color farbe)
{
    Fuellen(farbe);
    Image1->update();
}

void TKindFenster::BildZeichnen(plat::Color farbe, const TBildRoutine& bild)
{
    if (!DarfZeichnen())
        return;
    LeerZeigen(farbe);
    if (bild && z.Zeichenbar())
        bild(Image1->Picture(), z);
    Image1->Repaint();
    if (NachDemBild)
        NachDemBild();
}

} // namespace orbitview
