/*
 * Checks the widgets of a window, and images taken of it, for drawing damage that shows at
 * fractional device pixel ratios: cut text, vanished bevel lines and blended colours. For labels
 * and buttons, the text check works out where a line is placed, measures its real ink by drawing
 * it off screen, and compares the two with the room available. Line edits are asked what they show
 * instead, and the spin check reuses this by running the text check on each spin control at both
 * ends of its range. The image checks read pixels by device coordinates, and DeviceRect turns a
 * logical rectangle into such coordinates. Nothing is kept between calls; findings come back as
 * strings or counts.
 */
#include "platform/testing/Scaled.h"
#include "platform/Widgets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace plat::test {

namespace {

// Falls back to the class name when the widget has no object name, so an unnamed label reading
// Hello is reported as "QLabel: Hello".
std::string Entry(const QWidget* w, const QString& text)
{
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
               .toStdString() +
           ": " + text.toStdString();
}

// Where the ink of `line` lies when drawn with `font` at the widget's device pixel
// ratio, relative to the pen position on the baseline, in logical pixels. Found by
// drawing it: glyph outlines, hinting and letter spacing at this scale are what
// counts, not the metrics the layout was made with. Only clearly dark pixels count,
// not the faint edge of a smoothed glyph.
QRectF Ink(const QString& line, const QFont& font, double ratio)
{
    const QFontMetricsF fm(font);
    // A full line height of white on every side leaves space for strokes that reach beyond the
    // advance or the ascent, such as an italic overhang. Without it the image edge would cut them
    // and the measured ink would be too small.
    const double margin = fm.height();
    const QSizeF logical(fm.horizontalAdvance(line) + 2 * margin, fm.height() + 2 * margin);
    QImage img(int(std::ceil(logical.width() * ratio)), int(std::ceil(logical.height() * ratio)),
               QImage::Format_RGB32);
    // Must be set before painting: the painter then takes logical coordinates, while the pixel
    // loops below run over device pixels.
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read.
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(margin, margin + fm.ascent()), line);
    }
    // The bounds start inverted, so the first dark pixel sets all four, and right stays at -1 if
    // there is none.
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A line of blanks leaves no ink. The null rectangle returned here is what InkOutside accepts
    // as fitting.
    if (right < 0)
        return {};
    // Converts back to logical pixels and takes off the pen position used for drawing. At ratio 2
    // with a margin of 20, a leftmost dark column of 42 gives 42 / 2 - 20 = 1, so the ink starts
    // one pixel right of the pen. The + 1 turns the last dark column or row into its far edge.
    return QRectF(QPointF(left / ratio - margin, top / ratio - margin - fm.ascent()),
                  QPointF((right + 1) / ratio - margin, (bottom + 1) / ratio - margin - fm.ascent()));
}

// The x where a line starts when aligned in [left, left + width).
double LineStart(Qt::Alignment align, double left, double width, double advance)
{
    // The result may lie left of the room when the text is too wide: with left 0, width 50 and
    // advance 60, right alignment starts at -10 and centring at -5. That is how an overflow on the
    // left comes to light.
    if (align & Qt::AlignRight)
        return left + width - advance;
    if (align & Qt::AlignHCenter)
        return left + (width - advance) / 2;
    return left;
}

// Text is placed on the device pixel grid, so its ink may move by up to one device
// pixel from where the logical metrics put it; more than that is a cut stroke.
bool InkOutside(const QRectF& ink, double x, double baseline, const QRectF& room, double ratio)
{
    if (ink.isNull())
        return false;
    // One device pixel in logical units, for example 0.8 at ratio 1.25.
    const double slack = 1.0 / ratio;
    return x + ink.left() < room.left() - slack || x + ink.right() > room.right() + slack ||
           baseline + ink.top() < room.top() - slack || baseline + ink.bottom() > room.bottom() + slack;
}

// The room a check box or radio button leaves for its text: from where the style puts
// the text to the control's right edge.
double TextLeft(const QAbstractButton* b)
{
    QStyleOptionButton opt;
    // Gives the option the button's rectangle, state and font, from which the style computes the
    // contents rectangle.
    opt.initFrom(b);
    opt.text = b->text();
    const bool check = qobject_cast<const QCheckBox*>(b) != nullptr;
    return b->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b)
        .left();
}

} // namespace

std::vector<std::string> ClippedTexts(const QWidget* window)
{
    // Looks at descendants only, not at the window itself. Visibility is asked relative to the
    // window, so the window need not be on screen.
    std::vector<std::string> clipped;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const double ratio = w->devicePixelRatioF();
        const QFontMetricsF fm(w->font());
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            // The placement below assumes plain lines broken only at newlines, which does not hold
            // for wrapped text, rich text or a pixmap.
            if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
                !l->pixmap().isNull())
                continue;
            const QRectF room = QRectF(l->contentsRect());
            const QStringList lines = l->text().split(QLatin1Char('\n'));
            // The last line adds its height, not a full line spacing. Three lines with spacing 16
            // and height 15 make 2 * 16 + 15 = 47; centred in a room 40 high, the block starts 3.5
            // above it.
            const double block = (lines.size() - 1) * fm.lineSpacing() + fm.height();
            double top = room.top();
            if (l->alignment() & Qt::AlignBottom)
                top = room.bottom() - block;
            else if (l->alignment() & Qt::AlignVCenter)
                top = room.top() + (room.height() - block) / 2;
            // Collected over all lines so that a label is reported once, with its whole text,
            // however many lines are cut.
            bool outside = false;
            for (int i = 0; i < lines.size(); ++i) {
                const QString shown = QString(lines[i]).remove(QLatin1Char('&'));
                const double x =
                    LineStart(l->alignment(), room.left(), room.width(), fm.horizontalAdvance(shown));
                const QRectF ink = Ink(shown, w->font(), ratio);
                const double baseline = top + i * fm.lineSpacing() + fm.ascent();
                if (InkOutside(ink, x, baseline, room, ratio))
                    outside = true;
            }
            if (outside)
                clipped.push_back(Entry(w, l->text()));
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const QString text = QString(b->text()).remove(QLatin1Char('&'));
            if (text.isEmpty())
                continue;
            // The room is the whole button, frame included, so only ink past the control's own
            // edge is reported.
            const QRectF inner(b->rect());
            const double advance = fm.horizontalAdvance(text);
            const double baseline = inner.top() + (inner.height() - fm.height()) / 2 + fm.ascent();
            const double x = qobject_cast<const QPushButton*>(b)
                                 ? inner.left() + (inner.width() - advance) / 2
                                 : double(TextLeft(b));
            if (InkOutside(Ink(text, w->font(), ratio), x, baseline, inner, ratio))
                clipped.push_back(Entry(w, text));
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (!g->title().isEmpty() && fm.horizontalAdvance(g->title()) > g->width())
                clipped.push_back(Entry(w, g->title()));
        } else if (auto* e = qobject_cast<QLineEdit*>(const_cast<QWidget*>(w))) {
            // An edit scrolls a text that does not fit so that the cursor stays in
            // sight: with the cursor at the end, the start must still show.
            if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
                continue;
            // The check has to move the cursor, hence the const_cast above. The old position is
            // kept and put back before the result is used.
            const int cursor = e->cursorPosition();
            e->setCursorPosition(static_cast<int>(e->text().size()));
            e->grab(); // lays the text out and scrolls it as it is shown
            const QRect r = e->contentsRect();
            // Asks which character position lies at the left edge, halfway down. It is 0 while the
            // text is unscrolled and larger once the beginning has been pushed out of sight.
            const bool startShown = e->cursorPositionAt(QPoint(r.left() + 1, r.center().y())) == 0;
            e->setCursorPosition(cursor);
            if (!startShown) {
                // The edit inside a spin box is reported under the spin box, whose name is of more
                // use to the reader.
                const QWidget* named =
                    qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) ? e->parentWidget() : e;
                clipped.push_back(Entry(named, e->text()));
            }
        }
    }
    return clipped;
}

std::vector<std::string> ClippedSpinEditValues(QWidget* window)
{
    // The window is not const because the controls really take on other values during the check.
    std::vector<std::string> clipped;
    for (plat::SpinEdit* spin : window->findChildren<plat::SpinEdit*>()) {
        if (!spin->isVisibleTo(window))
            continue;
        // Kept as text and put back as text after both ends have been tried.
        const QString before = spin->Text();
        // The longest number lies at one of the ends: in a range from -100 to 20 it is the
        // minimum. A control that clips at both ends yields two entries, each with its own text.
        for (const int value : {spin->MinValue(), spin->MaxValue()}) {
            spin->SetValue(value);
            for (const std::string& entry : ClippedTexts(spin))
                clipped.push_back(entry);
        }
        spin->SetText(before);
    }
    return clipped;
}

std::vector<std::string> LostPanelEdges(const QWidget* window, const QImage& shown)
{
    std::vector<std::string> lost;
    const double d = window->devicePixelRatioF();
    // The image must show the window from its top left corner at the window's own pixel ratio,
    // since positions below are window coordinates times that ratio.
    const QImage img = shown.convertToFormat(QImage::Format_RGB32);
    // The device pixels [first, last] that the design pixel at `logical` covers.
    auto span = [d](int logical) {
        // Rounds outwards, so neighbouring design pixels may share a device pixel: at ratio 1.5,
        // pixel 0 covers [0, 1] and pixel 1 covers [1, 2].
        return std::pair<int, int>(int(std::floor(logical * d)), int(std::ceil((logical + 1) * d)) - 1);
    };
    for (const plat::Panel* panel : window->findChildren<plat::Panel*>()) {
        if (!panel->isVisibleTo(window) || panel->BevelOuter() == plat::BevelCut::None)
            continue;
        const QColor light = panel->palette().color(QPalette::Light);
        const QColor dark = panel->palette().color(QPalette::Dark);
        // Light falls from the top left: a raised panel has light left and top edges and dark
        // right and bottom ones. Any other bevel that is not None is taken the other way round.
        const bool raised = panel->BevelOuter() == plat::BevelCut::Raised;
        // In window coordinates. QRect's right and bottom are the last column and row inside, so a
        // panel at 10 that is 100 wide has its right edge at 109.
        const QRect g(panel->mapTo(window, QPoint(0, 0)), panel->size());
        const int midX = int(std::lround((g.left() + g.width() / 2.0) * d));
        const int midY = int(std::lround((g.top() + g.height() / 2.0) * d));
        struct Edge {
            const char* name;
            int line; ///< the design pixel's column or row
            bool vertical;
            QColor colour;
        };
        for (const Edge& e : {Edge{"left", g.left(), true, raised ? light : dark},
                              Edge{"top", g.top(), false, raised ? light : dark},
                              Edge{"right", g.right(), true, raised ? dark : light},
                              Edge{"bottom", g.bottom(), false, raised ? dark : light}}) {
            // An edge under a control of the panel is that control's to draw.
            const QPoint local = e.vertical ? QPoint(e.line - g.left(), g.height() / 2)
                                            : QPoint(g.width() / 2, e.line - g.top());
            // The geometry of a direct child is in panel coordinates, which is why the sample
            // point is tested relative to the panel.
            bool covered = false;
            for (const QWidget* c : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                covered |= c->isVisibleTo(panel) && c->geometry().contains(local);
            if (covered)
                continue;
            const auto [first, last] = span(e.line);
            bool seen = false;
            // Each edge is sampled across its thickness at the middle of the side only. One device
            // pixel of exactly the bevel colour is enough; a blended shade does not count.
            for (int i = first; i <= last && !seen; ++i) {
                const QPoint p = e.vertical ? QPoint(i, midY) : QPoint(midX, i);
                // The bounds test comes first because pixel() must not be asked outside the image.
                // An edge lying wholly outside therefore counts as lost.
                seen = img.rect().contains(p) && QColor(img.pixel(p)) == e.colour;
            }
            if (!seen)
                lost.push_back(panel->objectName().toStdString() + ": " + e.name);
        }
    }
    return lost;
}

int ForeignColours(const QImage& shown, QRect region, const QImage& source)
{
    // The set of colours in the source. Scaling that only repeats pixels adds none, while
    // smoothing does: grey between black and white is counted as foreign. With an empty source,
    // every pixel in the region is foreign.
    std::unordered_set<QRgb> own;
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            own.insert(src.pixel(x, y) | 0xFF000000u);
    const QImage img = shown.convertToFormat(QImage::Format_RGB32);
    // The region is in device pixels of the shown image. A region that misses the image gives an
    // empty rectangle and a count of 0.
    const QRect r = region.intersected(img.rect());
    int foreign = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            foreign += own.count(img.pixel(x, y) | 0xFF000000u) == 0;
    return foreign;
}

int ColourCount(const QImage& image, QRect region)
{
    // Alpha is forced to opaque, so only red, green and blue tell colours apart. A flat area gives
    // 1, and a region outside the image gives 0.
    std::unordered_set<QRgb> colours;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const QRect r = region.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(img.pixel(x, y) | 0xFF000000u);
    return int(colours.size());
}

QRect DeviceRect(QRect rect, double factor)
{
    // Rounds the edges rather than the size, so rectangles that touch before scaling still touch
    // afterwards. At factor 1.5, columns 1 to 3 become 2 to 5, and a neighbour starting at 4
    // begins at 6.
    const int l = int(std::lround(rect.left() * factor));
    const int t = int(std::lround(rect.top() * factor));
    const int r = int(std::lround((rect.right() + 1) * factor));
    const int b = int(std::lround((rect.bottom() + 1) * factor));
    // QRect takes its last pixel as the corner, hence the - 1. A very small rectangle can come out
    // empty: one column at 0 with factor 0.4 has both edges at 0.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

} // namespace plat::test
