// Frames and figures: Panel, Bevel, Shape.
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
#include <optional>

namespace plat {

using namespace detail;

// --- Panel, Bevel, Shape ----------------------------------------------------------

Panel::Panel(QWidget* parent) : QWidget(parent)
{
    InstallAccessibleFactory();
    // With tracking off, moves arrive only while a mouse button is held, so MouseMove is not
    // emitted for a plain hover.
    setMouseTracking(false);
}

void Panel::SetBevelOuter(BevelCut cut)
{
    outer_ = cut;
    update();
}

void Panel::SetBevelInner(BevelCut cut)
{
    inner_ = cut;
    update();
}

void Panel::SetBevelWidth(int width)
{
    // At least one ring is kept: 0 or a negative width becomes 1, so a raised or lowered cut stays
    // visible.
    bevelWidth_ = std::max(1, width);
    update();
}

void Panel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Panel::SetColor(const QColor& color)
{
    // Only the Window role changes, in a copy of the palette; paintEvent fills the face with that
    // role.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

// Paints from the outside in. Each drawn edge shrinks `r`, so the next step works on what is left:
// at 100 x 40 with two cuts of width 2, the outer edge leaves 96 x 36 at (2, 2) and the inner one
// 92 x 32 at (4, 4), which is the area filled and used to centre the caption.
void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    // `r` is captured by reference because Frame3D shrinks it. A cut that is neither raised nor
    // lowered draws nothing and takes no room.
    auto edge = [&](BevelCut cut) {
        if (cut == BevelCut::Raised)
            Frame3D(p, r, BtnHighlight(this), BtnShadow(this), bevelWidth_);
        else if (cut == BevelCut::Lowered)
            Frame3D(p, r, BtnShadow(this), BtnHighlight(this), bevelWidth_);
    };
    edge(outer_);
    edge(inner_);
    // Must follow both edges: filling the full rectangle later would paint over them.
    p.fillRect(r, palette().color(QPalette::Window));
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

void Panel::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit MouseMove(e->buttons(), e->modifiers(), pos.x(), pos.y());
}

// Mouse events pass through to whatever lies beneath, so a bevel laid over other controls does not
// block them.
Bevel::Bevel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Bevel::SetShape(Shape shape)
{
    shape_ = shape;
    update();
}

void Bevel::SetStyle(BevelCut style)
{
    style_ = style;
    update();
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor light = BtnHighlight(this);
    const QColor dark = BtnShadow(this);
    const QColor c1 = style_ == BevelCut::Raised ? light : dark; // top and left
    const QColor c2 = style_ == BevelCut::Raised ? dark : light; // bottom and right
    const int w = width();
    const int h = height();
    // Every line is one design pixel wide and survives every scale (FrameLine).
    switch (shape_) {
    case Shape::Box: FrameRect(p, QRect(0, 0, w, h), c1, c2); break;
    case Shape::Frame:
        // Two outlines one pixel apart make the etched look. At 10 x 10 the c2 outline runs from 1
        // to 9 and the c1 outline from 0 to 8; c1 is drawn second and wins where they cross.
        FrameRect(p, QRect(1, 1, w - 1, h - 1), c2, c2);
        FrameRect(p, QRect(0, 0, w - 1, h - 1), c1, c1);
        break;
    case Shape::TopLine:
        FrameLine(p, QRect(0, 0, w, 1), false, c1);
        FrameLine(p, QRect(0, 1, w, 1), false, c2);
        break;
    case Shape::BottomLine:
        // `farSide` makes scaled bands grow upwards, so they stay inside the widget. At ratio 1.25
        // a band is 1.2 high: c1 covers h - 2.2 to h - 1, then c2 covers h - 1.2 to h and wins the
        // overlap.
        FrameLine(p, QRect(0, h - 2, w, 1), true, c1);
        FrameLine(p, QRect(0, h - 1, w, 1), true, c2);
        break;
    case Shape::LeftLine:
        FrameLine(p, QRect(0, 0, 1, h), false, c1);
        FrameLine(p, QRect(1, 0, 1, h), false, c2);
        break;
    case Shape::RightLine:
        FrameLine(p, QRect(w - 2, 0, 1, h), true, c1);
        FrameLine(p, QRect(w - 1, 0, 1, h), true, c2);
        break;
    }
}

Shape::Shape(QWidget* parent) : QWidget(parent) { }

void Shape::SetKind(Kind kind)
{
    kind_ = kind;
    update();
}

void Shape::SetPen(const QColor& color, int width)
{
    penColor_ = color;
    // 0 is allowed and means no outline; negative widths become 0.
    penWidth_ = std::max(0, width);
    update();
}

void Shape::SetBrush(const QColor& color)
{
    brushColor_ = color;
    // Choosing a colour also ends the clear state set by SetBrushClear.
    brushClear_ = false;
    update();
}

void Shape::SetBrushClear()
{
    brushClear_ = true;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The legacy geometry: the pen's centre line runs half a pen width inside.
    int x = penWidth_ / 2;
    int y = x;
    // Sized so that the outline's outer edge meets the widget's: width 20 with pen 3 gives x = 1,
    // w = 18 and a rectangle 17 wide, and the pen adds 3, which makes 20.
    int w = width() - penWidth_ + 1;
    int h = height() - penWidth_ + 1;
    if (penWidth_ == 0) {
        --w;
        --h;
    }
    // Cuts the longer side to the shorter and centres the result: 18 x 10 becomes 10 x 10, moved 4
    // to the right.
    if (kind_ == Kind::Square || kind_ == Kind::Circle) {
        if (w < h) {
            y += (h - w) / 2;
            h = w;
        } else {
            x += (w - h) / 2;
            w = h;
        }
    }
    if (penWidth_ > 0) {
        QPen pen(penColor_, penWidth_);
        // Qt's default join cuts the corners off; a mitred one keeps those of a thick outline
        // square.
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brushColor_));
    if (w <= 1 || h <= 1) {
        // A one pixel wide or high shape is a line.
        p.setPen(QPen(penWidth_ > 0 ? penColor_ : brushColor_, 1));
        // The rectangle below would have no extent here. The lower limit of 0 keeps the line from
        // running backwards when the pen is wider than the widget and w or h is negative.
        p.drawLine(x, y, x + std::max(0, w - 1), y + std::max(0, h - 1));
        return;
    }
    const QRect r(x, y, w - 1, h - 1);
    switch (kind_) {
    case Kind::Rectangle:
    case Kind::Square: p.drawRect(r); break;
    case Kind::RoundRect:
    case Kind::Circle:
    case Kind::Ellipse:
        if (kind_ == Kind::RoundRect) {
            // `s` is the corner's diameter, so the radius is half of it: 40 x 20 gives s = 5 and
            // radius 2.5.
            const int s = std::min(w, h) / 4;
            p.drawRoundedRect(r, s / 2.0, s / 2.0);
        } else {
            p.drawEllipse(r);
        }
        break;
    }
}

} // namespace plat
