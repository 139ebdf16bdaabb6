#pragma once
/// Platform unit for window code (platform_widgets): Qt Widgets.
// Drawing and key helpers shared by the control families (Widgets*.cpp); not for
// programs.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace plat::detail {

/// The width `text` in font `f` takes where `w` draws it. Unscaled, glyphs are hinted
/// to whole pixels and the integer advance is what shows; scaled (device pixel ratio
/// not 1) they sit at fractional places, so the fractional extent counts, rounded up:
/// the advance, or the last glyph's ink where it reaches further (narrowed letter
/// spacing), or the last letter would be cut.
inline int DrawnAdvance(const QWidget* w, const QFont& f, const QString& text)
{
    if (w->devicePixelRatioF() == 1.0)
        return QFontMetrics(f).horizontalAdvance(text);
    const QFontMetricsF fm(f);
    return static_cast<int>(std::ceil(std::max(fm.horizontalAdvance(text), fm.boundingRect(text).right())));
}

// Legacy 3-D colours: button highlight and button shadow.
inline QColor BtnHighlight(const QWidget* w) { return w->palette().color(QPalette::Light); }
inline QColor BtnShadow(const QWidget* w) { return w->palette().color(QPalette::Dark); }

/// A line of a frame, one pixel wide in the window's design: the horizontal or
/// vertical line through the pixels `line` covers (one column or one row). Unscaled it
/// is exactly those pixels. Scaled, a line of one logical pixel falls between device
/// pixels at some places and vanished there (the left or right edge of a panel at the
/// factor 1.40625): it is drawn as a band at least 1.5 device pixels wide, which always
/// covers a whole device pixel inside the widget, laid from the line's pixel towards
/// the inside (`farSide`: the line is a right or bottom edge, the band grows left or
/// up).
inline void FrameLine(QPainter& p, QRect line, bool farSide, const QColor& color)
{
    const qreal d = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (d == 1.0) {
        p.setPen(color);
        p.drawLine(line.topLeft(), line.bottomRight());
        return;
    }
    const qreal e = std::max<qreal>(1.0, 1.5 / d);
    QRectF band(line);
    if (line.width() == 1) {
        band.setWidth(e);
        if (farSide)
            band.moveLeft(line.left() + 1 - e);
    } else {
        band.setHeight(e);
        if (farSide)
            band.moveTop(line.top() + 1 - e);
    }
    p.fillRect(band, color);
}

/// The four lines of `r` (its outermost pixels): top and left in `topLeft`, right
/// and bottom in `bottomRight`, each one logical pixel wide (see FrameLine).
inline void FrameRect(QPainter& p, QRect r, const QColor& topLeft, const QColor& bottomRight)
{
    FrameLine(p, QRect(r.left(), r.top(), 1, r.height()), false, topLeft);
    FrameLine(p, QRect(r.left(), r.top(), r.width(), 1), false, topLeft);
    FrameLine(p, QRect(r.right(), r.top(), 1, r.height()), true, bottomRight);
    FrameLine(p, QRect(r.left(), r.bottom(), r.width(), 1), true, bottomRight);
}

/// Draws `width` rings of a 3-D edge just inside `r` (top and left in `top`, right
/// and bottom in `bottom`) and shrinks `r` to what is inside them.
inline void Frame3D(QPainter& p, QRect& r, const QColor& top, const QColor& bottom, int width)
{
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        FrameRect(p, r, top, bottom);
        r.adjust(1, 1, -1, -1);
    }
}

/// Character code of a key event as the legacy key-press event sees it; 0 for keys
/// that produce no character.
inline int KeyChar(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    const QString t = e->text();
    return t.isEmpty() ? 0 : t.at(0).unicode();
}

} // namespace plat::detail
