// Mouse areas and the controls that show pictures: MouseArea, Image, PaintBox.
#include "platform/CanvasQt.h"
#include "platform/Widgets.h"
#include "platform/WidgetsPrivate.h"
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace plat {

using namespace detail;

// --- MouseArea --------------------------------------------------------------------

MouseArea::MouseArea(QWidget* parent) : QWidget(parent)
{
    // Moves must arrive without a button held too, for MouseMove to report hovering.
    setMouseTracking(true);
    SetUpPicture(this);
}

// Offers the key in a fixed order: the copy helper, then keyHandler_, then QWidget. CopyPicture
// runs for each key press, before the helper looks at the key, so it should stay cheap.
void MouseArea::keyPressEvent(QKeyEvent* e)
{
    if (CopyImageOnKey(e, CopyPicture()))
        return;
    if (keyHandler_ && keyHandler_(e->key(), e->modifiers())) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void MouseArea::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        leftPressed_ = true;
        // Kept for the whole press: the drag threshold is measured from here, and DragStart
        // reports this point.
        pressPos_ = p;
    }
    emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void MouseArea::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // While a button is held Qt keeps sending moves here and holds back the leave
    // event; the legacy control reports leaving at once.
    if (!rect().contains(p) && inside_) {
        // Clearing the flag here keeps leaveEvent from reporting the same leave a second time.
        inside_ = false;
        emit MouseLeave();
    } else if (rect().contains(p)) {
        inside_ = true;
    }
    emit MouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
    if (!dragEnabled_ || !leftPressed_ || !(e->buttons() & Qt::LeftButton))
        return;
    // Either axis alone is enough. With a threshold of 5 and a press at (10, 10), a move to (14,
    // 14) starts nothing, while (15, 10) starts the drag.
    if (!dragging_ && (std::abs(p.x() - pressPos_.x()) >= dragThreshold_ ||
                       std::abs(p.y() - pressPos_.y()) >= dragThreshold_)) {
        dragging_ = true;
        // Has to be read before setCursor, which sets this attribute itself. It tells a cursor of
        // the widget's own from an inherited one, so that EndDrag can restore either.
        hadCursor_ = testAttribute(Qt::WA_SetCursor);
        cursorBefore_ = cursor();
        setCursor(dragCursor_);
        emit DragStart(pressPos_.x(), pressPos_.y());
    }
    if (dragging_)
        emit DragOver(p.x(), p.y());
}

// State and cursor are restored before DragEnd goes out, so its receivers already find the drag
// over.
void MouseArea::EndDrag(int x, int y)
{
    dragging_ = false;
    if (hadCursor_)
        setCursor(cursorBefore_);
    else
        unsetCursor();
    emit DragEnd(x, y);
}

// MouseUp comes first, then at most one of DragEnd and Click. A release outside the area without a
// drag gives neither.
void MouseArea::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit MouseUp(e->button(), e->modifiers(), p.x(), p.y());
    if (e->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        if (dragging_)
            EndDrag(p.x(), p.y());
        else if (rect().contains(p))
            emit Click();
    }
}

void MouseArea::enterEvent(QEnterEvent* e)
{
    inside_ = true;
    QWidget::enterEvent(e);
}

void MouseArea::leaveEvent(QEvent* e)
{
    if (inside_) {
        inside_ = false;
        emit MouseLeave();
    }
    QWidget::leaveEvent(e);
}

// --- Image, PaintBox --------------------------------------------------------------

Image::Image(QWidget* parent) : MouseArea(parent) { }

Bitmap& Image::Picture()
{
    // The picture is created at first use, in the widget's current size. At least 1 x 1 is needed,
    // since a zero side counts as no picture. Drawing through the returned reference schedules no
    // paint; Refresh or Repaint does that.
    if (picture_.Width() == 0 || picture_.Height() == 0)
        picture_.SetSize(std::max(1, width()), std::max(1, height()));
    return picture_;
}

void Image::SetPicture(const QImage& image)
{
    const double scale = image.isNull() ? 1.0 : image.devicePixelRatio();
    // The picture is sized in logical pixels: an image of 300 x 200 pixels at ratio 2 gives 150 x
    // 100 with device scale 2. A null image leaves a 1 x 1 picture at scale 1.
    const QSize logical = image.isNull() ? QSize(1, 1) : image.deviceIndependentSize().toSize();
    picture_.SetDeviceScale(scale);
    picture_.SetSize(std::max(1, logical.width()), std::max(1, logical.height()));
    if (!image.isNull())
        QtImage(picture_) = image.convertToFormat(QImage::Format_RGB32);
    FitToPicture();
    update();
}

void Image::SetDeviceResolution(bool on)
{
    // The ratio is read once, at this call; a later change of screen is not followed here.
    picture_.SetDeviceScale(on ? devicePixelRatioF() : 1.0);
    update();
}

// Switching on resizes the widget at once; switching off leaves it at the size it has.
void Image::SetAutoSize(bool on)
{
    autoSize_ = on;
    FitToPicture();
}

void Image::SetStretch(bool on)
{
    stretch_ = on;
    update();
}

void Image::SetCenter(bool on)
{
    center_ = on;
    update();
}

void Image::Refresh()
{
    FitToPicture();
    update();
}

void Image::Repaint()
{
    FitToPicture();
    // Paints before returning, where Refresh only schedules a paint that the event loop may merge
    // with others.
    repaint();
}

void Image::FitToPicture()
{
    if (autoSize_ && picture_.Width() > 0 && picture_.Height() > 0)
        resize(picture_.Width(), picture_.Height());
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.Width() == 0 || picture_.Height() == 0)
        return;
    const QImage& img = QtImage(static_cast<const Bitmap&>(picture_));
    QPainter p(this);
    // Scaled windows show each picture pixel as a block of device pixels: sharp, never
    // blurred by smoothing.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Stretching wins over centring when both are set.
    if (stretch_)
        p.drawImage(rect(), img);
    else if (center_)
        p.drawImage(QPoint((width() - picture_.Width()) / 2, (height() - picture_.Height()) / 2), img);
    else
        p.drawImage(QPoint(0, 0), img);
}

QImage Image::CopyPicture() const
{
    if (picture_.Width() == 0 || picture_.Height() == 0)
        return {};
    return QtImage(picture_);
}

PaintBox::PaintBox(QWidget* parent) : MouseArea(parent) { }

// Without a source the null image stands for nothing to copy.
QImage PaintBox::CopyPicture() const { return copySource_ ? copySource_() : QImage(); }

void PaintBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The painter lives only until this handler returns, so receivers must draw during the signal
    // and not keep a reference to it.
    emit Paint(p);
}

} // namespace plat
