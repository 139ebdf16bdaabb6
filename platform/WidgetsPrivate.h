#pragma once
/// Platform unit for window code (platform_widgets): Qt Widgets.
// Drawing and key helpers shared by the control families (Widgets*.cpp); not for
// programs.

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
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

/// Draws `width` rings of a 3-D edge just inside `r` (top and left in `top`, right
/// and bottom in `bottom`) and shrinks `r` to what is inside them.
inline void Frame3D(QPainter& p, QRect& r, const QColor& top, const QColor& bottom, int width)
{
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        p.setPen(top);
        p.drawLine(r.left(), r.bottom(), r.left(), r.top());
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.setPen(bottom);
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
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
