/*
 * Gives Qt widgets the geometry, painting and events of an older control set, from self-sizing
 * labels and a text grid to a form with modal results. Setters store a value and then schedule a
 * repaint or run a layout helper again, and resize and font events lead back to the same helpers.
 * Input handlers translate Qt events into the controls' own signals, which Qt delivers to whoever
 * is connected. Flags such as busy_, updating_, syncing_ and setting_ mark changes the code itself
 * is making, so that these do not come back as user actions. A form closes along one path: done()
 * stores the result and calls close(), and closeEvent() asks, reports and finally ends the dialog.
 */
#include "platform/Widgets.h"
#include "platform/Numbers.h"

#include "platform/CanvasQt.h"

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

namespace {

// Legacy 3-D colours: button highlight and button shadow.
QColor BtnHighlight(const QWidget* w) { return w->palette().color(QPalette::Light); }
QColor BtnShadow(const QWidget* w) { return w->palette().color(QPalette::Dark); }

/// Draws `width` rings of a 3-D edge just inside `r` (top and left in `top`, right
/// and bottom in `bottom`) and shrinks `r` to what is inside them.
void Frame3D(QPainter& p, QRect& r, const QColor& top, const QColor& bottom, int width)
{
    // Stops early once `r` is used up, so a wide edge on a tiny rectangle is harmless. A 10x10
    // rectangle with width 2 ends as 6x6. The `bottom` colour is drawn second and therefore owns
    // the top right and bottom left corner pixels.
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
int KeyChar(const QKeyEvent* e)
{
    // These keys get fixed codes before the event text is looked at, so main and keypad Enter both
    // give 13 whatever text the event carries.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    // Only the first UTF-16 unit counts: "a" gives 97, and a key without text, such as an arrow,
    // gives 0.
    const QString t = e->text();
    return t.isEmpty() ? 0 : t.at(0).unicode();
}


/// Keeps the aligned children of one parent in place (see SetAlign).
class Aligner : public QObject {
public:
    // Being a QObject child of the parent widget, the aligner is found again by Of() and is
    // deleted together with that widget.
    explicit Aligner(QWidget* parent) : QObject(parent), parent_(parent)
    {
        // The parent is watched as well as the aligned children, because its resize changes the
        // space there is to divide.
        parent->installEventFilter(this);
    }

    // Returns the parent's one aligner and creates it on first use. The search uses dynamic_cast
    // because the class has no Q_OBJECT macro, without which qobject_cast cannot recognise it.
    static Aligner* Of(QWidget* parent)
    {
        for (QObject* c : parent->children())
            if (auto* a = dynamic_cast<Aligner*>(c))
                return a;
        return new Aligner(parent);
    }

    // Registers a child and lays out the parent at once. It may be called repeatedly for the same
    // widget, for instance when its alignment changes; taking the filter off first keeps it
    // installed just once.
    void Watch(QWidget* w)
    {
        w->removeEventFilter(this);
        w->installEventFilter(this);
        Arrange();
    }

    // Runs the layout again when the parent or a watched child changes size or visibility. It
    // returns false so that the event still reaches the widget it was meant for.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Arrange() itself resizes children, which sends Resize events back to this filter; busy_
        // keeps that from starting a nested layout.
        const auto t = e->type();
        if (!busy_ && (t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide ||
                       (watched == parent_ && t == QEvent::LayoutRequest)))
            Arrange();
        return false;
    }

    // Hands out the parent's area from the outside in: each placed child cuts its strip off `r`,
    // and client children get what remains. In a 200x100 parent, a top child 20 high and a left
    // child 50 wide leave the client 150x80 at (50, 20).
    void Arrange()
    {
        busy_ = true;
        QRect r = parent_->rect();
        std::vector<QWidget*> clients;
        // One pass places the children of a single alignment in child order, so of two top
        // children the earlier one sits above the later one.
        auto pass = [&](Align which) {
            for (QObject* c : parent_->children()) {
                auto* w = qobject_cast<QWidget*>(c);
                // Child windows such as dialogs have this parent too, but they keep their own
                // position on the screen.
                if (!w || w->isWindow() || w->property(kAlignProperty).toInt() != int(which))
                    continue;
                // Qt marks a new child as hidden until it is first shown, so isHidden() alone
                // would leave it out of a layout made before the form appears. Only a child that
                // was hidden explicitly gives up its space.
                if (w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden())
                    continue;
                switch (which) {
                case Align::Top:
                    w->setGeometry(r.left(), r.top(), r.width(), w->height());
                    r.setTop(r.top() + w->height());
                    break;
                case Align::Bottom:
                    // QRect::bottom() is the last row inside the rectangle, hence the + 1: in a
                    // parent 100 high, a child 20 high goes to y = 99 + 1 - 20 = 80. The right
                    // edge below works the same way.
                    w->setGeometry(r.left(), r.bottom() + 1 - w->height(), r.width(), w->height());
                    r.setBottom(r.bottom() - w->height());
                    break;
                case Align::Left:
                    w->setGeometry(r.left(), r.top(), w->width(), r.height());
                    r.setLeft(r.left() + w->width());
                    break;
                case Align::Right:
                    w->setGeometry(r.right() + 1 - w->width(), r.top(), w->width(), r.height());
                    r.setRight(r.right() - w->width());
                    break;
                case Align::Client: w->setGeometry(r); break;
                case Align::None: break;
                }
            }
        };
        // The order decides who owns the corners: top and bottom strips take the full width, left
        // and right ones only the height between them. Client has to come last because it does not
        // reduce `r`.
        for (Align a : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client})
            pass(a);
        busy_ = false;
    }

    static constexpr const char* kAlignProperty = "platAlign";

private:
    QWidget* parent_;
    bool busy_ = false;
};

} // namespace

// A negative width or height keeps the widget's present one, so a control can be moved without
// knowing its size.
void Place(QWidget* w, int x, int y, int width, int height)
{
    w->setGeometry(x, y, width < 0 ? w->width() : width, height < 0 ? w->height() : height);
}

// Squeezes text into maxWidth by tightening the letter spacing one percent at a time and keeps the
// first value that fits. At 80 percent it gives up, and the text may then still be too wide. Each
// call starts again from 100, so a shorter text gets its normal spacing back.
void FitTextWidth(QWidget* w, const QString& text, int maxWidth)
{
    QFont f = w->font();
    for (int percent = 100; percent >= 80; --percent) {
        f.setLetterSpacing(QFont::PercentageSpacing, percent);
        if (QFontMetrics(f).horizontalAdvance(text) <= maxWidth)
            break;
    }
    w->setFont(f);
}

// Stores the alignment on the widget and lets the parent's aligner apply it at once. Without a
// parent only the property is set and nothing moves.
void SetAlign(QWidget* w, Align align)
{
    w->setProperty(Aligner::kAlignProperty, int(align));
    if (QWidget* parent = w->parentWidget())
        Aligner::Of(parent)->Watch(w);
}

// --- MouseArea --------------------------------------------------------------------

MouseArea::MouseArea(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

// Remembers that the left button went down here; mouseReleaseEvent() needs this to recognise a
// click.
void MouseArea::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton)
        leftPressed_ = true;
    emit MouseDown(e->button(), e->modifiers(), p.x(), p.y());
}

void MouseArea::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // While a button is held Qt keeps sending moves here and holds back the leave
    // event; the legacy control reports leaving at once.
    if (!rect().contains(p) && inside_) {
        // Clearing the flag also keeps leaveEvent() from reporting the same departure again once
        // the button is released.
        inside_ = false;
        emit MouseLeave();
    } else if (rect().contains(p)) {
        // Coming back with the button still held counts as being inside again, so the next
        // departure is reported too.
        inside_ = true;
    }
    // Follows MouseLeave when both apply. During a drag the coordinates may lie outside the widget
    // and can be negative.
    emit MouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
}

// MouseUp goes out before Click. A click needs a left press that began here and a release inside
// the widget, so dragging out before letting go cancels it.
void MouseArea::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit MouseUp(e->button(), e->modifiers(), p.x(), p.y());
    if (e->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        if (rect().contains(p))
            emit Click();
    }
}

void MouseArea::enterEvent(QEnterEvent* e)
{
    inside_ = true;
    QWidget::enterEvent(e);
}

// Emits only if mouseMoveEvent() has not already reported that the pointer left.
void MouseArea::leaveEvent(QEvent* e)
{
    if (inside_) {
        inside_ = false;
        emit MouseLeave();
    }
    QWidget::leaveEvent(e);
}

// --- Label ------------------------------------------------------------------------

Label::Label(QWidget* parent, const QString& caption) : QLabel(parent)
{
    // Plain text makes markup characters in a caption show as they are. Margin and indent are zero
    // so that the text fills exactly the size AdjustBounds() measures.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setMouseTracking(true);
    setText(caption);
    AdjustBounds();
}

void Label::SetCaption(const QString& caption)
{
    setText(caption);
    AdjustBounds();
}

void Label::SetAutoSize(bool on)
{
    autoSize_ = on;
    AdjustBounds();
}

// Explicit bounds end automatic sizing; otherwise the next caption or font change would replace
// them.
void Label::SetBounds(int x, int y, int width, int height)
{
    autoSize_ = false;
    setGeometry(x, y, width, height);
}

// Takes only the horizontal part of the argument, and the text stays at the top. The bounds are
// not measured again here, so a switch to right alignment affects them from the next
// AdjustBounds() on.
void Label::SetAlignment(Qt::Alignment horizontal)
{
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// Wrapping changes which dimension AdjustBounds() may alter, so the label is measured again at
// once.
void Label::SetWordWrap(bool on)
{
    setWordWrap(on);
    AdjustBounds();
}

void Label::SetFontColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor Label::FontColor() const { return palette().color(QPalette::WindowText); }

// A label does not fill its background by default, so the palette colour shows only with auto-fill
// on. SetTransparent() turns the filling off but leaves the colour in the palette.
void Label::SetColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Label::SetTransparent() { setAutoFillBackground(false); }

// Sizes the label to its text unless automatic sizing is off. A wrapped label keeps its width and
// changes only its height; an unwrapped one takes both from the text.
void Label::AdjustBounds()
{
    if (!autoSize_)
        return;
    const QFontMetrics fm(font());
    // An empty label keeps the height of one line, as the legacy one measures a blank.
    const QString t = text().isEmpty() ? QStringLiteral(" ") : text();
    if (wordWrap()) {
        // The rectangle is far higher than a normal caption, so only the width forces line breaks.
        // The width is at least 1 because a label may still have none.
        const QRect b = fm.boundingRect(QRect(0, 0, std::max(1, width()), 100000),
                                        int(alignment()) | Qt::TextWordWrap, t);
        resize(width(), b.height());
        return;
    }
    // Measured like the legacy text extent: the widest line's advance, line height
    // times the number of lines.
    const QStringList lines = t.split(QLatin1Char('\n'));
    // Empty lines count as well: with a line height of 15, "ab\nc" measures 30 high and "ab\n"
    // does too.
    int textWidth = 0;
    for (const QString& line : lines)
        textWidth = std::max(textWidth, fm.horizontalAdvance(line));
    const QSize s(textWidth, fm.height() * static_cast<int>(lines.size()));
    // Right-aligned text keeps its right edge in place: a label at x = 100 with width 50 whose
    // text needs 30 moves to x = 120.
    if (alignment() & Qt::AlignRight) {
        const int right = x() + width();
        setGeometry(right - s.width(), y(), s.width(), s.height());
    } else {
        resize(s);
    }
}

// The base class handles the change first. A font inherited from the parent also arrives here as
// FontChange, so the label follows that too.
void Label::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        AdjustBounds();
}

// Accepting the event keeps it from travelling on to the parent widget. A press of another button
// while the left one is held resets pressed_ and so cancels the click.
void Label::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

// Click needs a left press on this label and a release inside it. Releasing any button ends the
// pending press.
void Label::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && pressed_ && rect().contains(e->position().toPoint()))
        emit Click();
    pressed_ = false;
    e->accept();
}

void Label::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit MouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
    e->accept();
}

// --- Edit -------------------------------------------------------------------------

Edit::Edit(QWidget* parent, const QString& text) : QLineEdit(text, parent)
{
    // textChanged also fires when code sets the text, so Change is not limited to typing. The
    // initial text is set by the base constructor before this connection exists and therefore
    // stays silent.
    connect(this, &QLineEdit::textChanged, this, &Edit::Change);
}

// The line edit finishes its own focus handling before Exit is emitted.
void Edit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    emit Exit();
}

// KeyPress is emitted before the line edit handles the key, so a directly connected receiver still
// sees the old text. Keys for which KeyChar() gives 0, such as the arrows, raise no signal.
void Edit::keyPressEvent(QKeyEvent* e)
{
    if (const int key = KeyChar(e))
        emit KeyPress(key);
    QLineEdit::keyPressEvent(e);
}

// --- GroupBox ---------------------------------------------------------------------

GroupBox::GroupBox(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) {}

// Paints the whole box itself instead of calling the base class, so the style's own frame never
// appears. The frame's top edge runs through the middle of the caption: a font height of 16 puts
// it at y = 7.
void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int h = fm.height();
    const int top = h / 2 - 1;
    // Etched frame: a highlight rectangle one pixel right and down under a shadow one.
    p.setBrush(Qt::NoBrush);
    p.setPen(BtnHighlight(this));
    // An outline drawn with a one pixel pen covers one pixel more than the rectangle's size.
    // Starting at 1 with width() - 2 it therefore ends on the last column, and the height works
    // out the same way.
    p.drawRect(QRect(1, top + 1, width() - 2, height() - top - 2));
    p.setPen(BtnShadow(this));
    p.drawRect(QRect(0, top, width() - 2, height() - top - 2));
    if (!title().isEmpty()) {
        const QRect textRect(8, 0, fm.horizontalAdvance(title()), h);
        // Wipes out the piece of frame behind the caption; it has to come after the frame and
        // before the text.
        p.fillRect(textRect, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled,
                                 QPalette::WindowText));
        p.setFont(font());
        p.drawText(QPoint(8, fm.ascent()), title());
    }
}

// --- RadioGroup -------------------------------------------------------------------

RadioGroup::RadioGroup(QWidget* parent, const QString& caption) : GroupBox(parent, caption) {}

// Replaces all buttons, so pointers obtained from Button() earlier are no longer valid afterwards.
// The selected index is kept if the new list still has it, and no Click is emitted.
void RadioGroup::SetItems(const QStringList& items)
{
    for (QRadioButton* b : buttons_)
        delete b;
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        // The name is built from the group's own name, for example "mode_0", so the group has to
        // be named before its items are set.
        b->setObjectName(objectName() + QStringLiteral("_") + QString::number(i));
        // A click is a change when the index before the press differs; the toggle
        // in between has already moved itemIndex_.
        connect(b, &QRadioButton::pressed, this, [this] { indexAtPress_ = itemIndex_; });
        // For a button that is pressed and released, Qt emits pressed, then toggled, then clicked.
        // Comparing with itemIndex_ here would therefore never show a difference, while
        // indexAtPress_ still holds the old index.
        connect(b, &QRadioButton::clicked, this, [this, i] {
            if (updating_ || i == indexAtPress_)
                return;
            itemIndex_ = i;
            emit Click();
        });
        connect(b, &QRadioButton::toggled, this, [this, b](bool checked) { ButtonToggled(b, checked); });
        b->show();
        buttons_.push_back(b);
    }
    // With index 3 selected and only two new items, nothing is selected afterwards.
    const int keep = itemIndex_ < Count() ? itemIndex_ : -1;
    itemIndex_ = -1;
    SetItemIndex(keep);
    ArrangeButtons();
}

// At least one column, because ArrangeButtons() divides by this number.
void RadioGroup::SetColumns(int columns)
{
    columns_ = std::max(1, columns);
    ArrangeButtons();
}

// Selects by code without emitting Click. An index out of range means no selection, as -1 does;
// updating_ keeps ButtonToggled() quiet meanwhile.
void RadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= Count())
        index = -1;
    updating_ = true;
    if (index < 0) {
        // Auto-exclusive buttons cannot all be unchecked one by one.
        for (QRadioButton* b : buttons_) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    } else {
        // The buttons share one parent and are auto-exclusive, so checking this one unchecks the
        // previous one.
        buttons_[index]->setChecked(true);
    }
    itemIndex_ = index;
    updating_ = false;
}

// Gives null for an index out of range. The button stays owned by the group and lives until the
// next SetItems().
QRadioButton* RadioGroup::Button(int index) const
{
    return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

// A change of selection toggles two buttons; only the one that becomes checked determines the
// index. No Click is emitted from here.
void RadioGroup::ButtonToggled(QRadioButton* button, bool checked)
{
    // Keyboard navigation checks buttons too; keep the index in step with them.
    if (!checked || updating_)
        return;
    const auto it = std::find(buttons_.begin(), buttons_.end(), button);
    if (it != buttons_.end())
        itemIndex_ = static_cast<int>(it - buttons_.begin());
}

void RadioGroup::ArrangeButtons()
{
    if (buttons_.empty())
        return;
    // The legacy arrangement: columns of equal width from x = 8, the rows spread
    // evenly over the height below the caption.
    const int count = Count();
    // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, with items 0 to 2
    // on the left and 3 to 4 on the right. At a width of 210 each column is 100 wide and the
    // second starts at x = 108.
    const int perCol = (count + columns_ - 1) / columns_;
    const int buttonWidth = (width() - 10) / columns_;
    const int textHeight = QFontMetrics(font()).height();
    const int space = height() - textHeight - 5;
    const int buttonHeight = space / perCol;
    // Half of the pixels lost in the division go above the first row. With height 100, text height
    // 15 and 3 rows, the space is 80, each button is 26 high and the first starts at 16 + 1 = 17.
    const int topMargin = textHeight + 1 + (space % perCol) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[i]->setGeometry((i / perCol) * buttonWidth + 8, (i % perCol) * buttonHeight + topMargin,
                                 buttonWidth, buttonHeight);
}

void RadioGroup::resizeEvent(QResizeEvent* e)
{
    GroupBox::resizeEvent(e);
    ArrangeButtons();
}

void RadioGroup::changeEvent(QEvent* e)
{
    GroupBox::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        ArrangeButtons();
}

// --- SpinEdit ---------------------------------------------------------------------

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    // The text is set before the connection below, so construction emits no Change.
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Change);
}

// A maximum below the minimum is raised to it, which the std::clamp calls in this class rely on.
// The text is left alone here; Value() applies the new limits when it is read.
void SpinEdit::SetRange(int minValue, int maxValue)
{
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
}

// Derives the number from the text on each call. Text that ParseInt() does not accept counts as
// the minimum, and a number outside the limits is clamped: with 0 to 100, "250" reads as 100 while
// the field still shows 250.
int SpinEdit::Value() const
{
    const std::optional<long long> v = ParseInt(Text().toStdString());
    if (!v)
        return min_;
    return static_cast<int>(std::clamp<long long>(*v, min_, max_));
}

// Writes the clamped number as text, so Change is emitted only if the text really differs.
void SpinEdit::SetValue(int value)
{
    lineEdit()->setText(QString::number(std::clamp(value, min_, max_)));
}

QString SpinEdit::Text() const { return lineEdit()->text(); }

void SpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

// Computes in 64 bits so that a large step cannot overflow before it is clamped: with increment 10
// and maximum 100, one step up from 95 gives 100. Since it starts from Value(), unreadable text
// steps from the minimum.
void SpinEdit::stepBy(int steps)
{
    const long long next = static_cast<long long>(Value()) + static_cast<long long>(steps) * increment_;
    SetValue(static_cast<int>(std::clamp<long long>(next, min_, max_)));
    selectAll();
}

// Accepts whatever is typed, so half-finished input is not blocked. The limits are applied in
// Value() and when the focus leaves.
QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

// Both arrows stay enabled at the limits, where stepBy() simply clamps; only a read-only field
// disables them.
QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void SpinEdit::focusOutEvent(QFocusEvent* e)
{
    // A number out of range is corrected when the field is left; other text stays.
    if (const std::optional<long long> v = ParseInt(Text().toStdString()); v && (*v < min_ || *v > max_))
        SetValue(static_cast<int>(std::clamp<long long>(*v, min_, max_)));
    // The base class announces the end of editing, so the correction has to be made before this
    // call.
    QAbstractSpinBox::focusOutEvent(e);
}

// As in Edit, the signal precedes the change of the text.
void SpinEdit::keyPressEvent(QKeyEvent* e)
{
    if (const int key = KeyChar(e))
        emit KeyPress(key);
    QAbstractSpinBox::keyPressEvent(e);
}

// --- SpinButton -------------------------------------------------------------------

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    // Holding a button repeats its click after 400 ms and then every 100 ms. Without focus of
    // their own, the buttons leave the keyboard with the field that has it.
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        b->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, &SpinButton::UpClick);
    connect(down_, &QToolButton::clicked, this, &SpinButton::DownClick);
}

// With an odd height the lower button gets the extra pixel: 21 is split into 10 and 11.
void SpinButton::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// --- ScrollBar --------------------------------------------------------------------

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    // valueChanged also fires when code sets the value, so Change does not imply a user action.
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
}

// --- StringGrid -------------------------------------------------------------------

StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    // Sets up five columns 64 wide. cells_ is indexed by row first and must hold rowCount_ rows
    // with one entry per column; the setters below keep it so.
    colWidths_.assign(5, 64);
    cells_.assign(rowCount_, std::vector<QString>(colWidths_.size()));
    UpdateScrollBar();
}

// There is always at least one column. New columns are 64 wide and empty, removed ones lose their
// text, and the current column moves back to the last one if it was cut off.
void StringGrid::SetColCount(int count)
{
    count = std::max(1, count);
    colWidths_.resize(count, 64);
    for (auto& row : cells_)
        row.resize(count);
    col_ = std::min(col_, count - 1);
    viewport()->update();
}

// Keeps at least one row below the fixed ones, so the clamp ranges below are never reversed.
// rowCount_ must be set before topRow_ is clamped, because MaxTopRow() reads it. A changed top row
// emits no TopLeftChanged here.
void StringGrid::SetRowCount(int count)
{
    count = std::max(fixedRows_ + 1, count);
    rowCount_ = count;
    cells_.resize(count, std::vector<QString>(colWidths_.size()));
    row_ = std::clamp(row_, fixedRows_, count - 1);
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    UpdateScrollBar();
    viewport()->update();
}

// At least one row stays scrollable. The current and the top row are pushed down if they would now
// fall among the fixed rows.
void StringGrid::SetFixedRows(int count)
{
    fixedRows_ = std::clamp(count, 0, rowCount_ - 1);
    row_ = std::max(row_, fixedRows_);
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    UpdateScrollBar();
    viewport()->update();
}

// Ignores an unknown column and treats a negative width as 0. A column of width 0 still takes one
// pixel for its grid line.
void StringGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= ColCount())
        return;
    colWidths_[col] = std::max(0, width);
    viewport()->update();
}

int StringGrid::ColWidth(int col) const
{
    return col >= 0 && col < ColCount() ? colWidths_[col] : 0;
}

void StringGrid::SetColWidths(const std::vector<int>& widths)
{
    SetColCount(static_cast<int>(widths.size()));
    for (int c = 0; c < ColCount(); ++c)
        SetColWidth(c, widths[c]);
}

// The row height determines how many rows fit, so the top row and the scroll bar are adjusted as
// well.
void StringGrid::SetDefaultRowHeight(int height)
{
    rowHeight_ = std::max(1, height);
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    UpdateScrollBar();
    viewport()->update();
}

// A position outside the grid reads as empty text, and SetCells() ignores one in the same way.
QString StringGrid::Cells(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_)
        return {};
    return cells_[row][col];
}

void StringGrid::SetCells(int col, int row, const QString& text)
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= rowCount_)
        return;
    cells_[row][col] = text;
    viewport()->update();
}

void StringGrid::ClearRow(int row)
{
    for (int c = 0; c < ColCount(); ++c)
        SetCells(c, row, QString());
}

int StringGrid::VisibleRowCount() const
{
    // Measured on the frame's inside, which is right even before the first show.
    const int avail = contentsRect().height() - fixedRows_ * (rowHeight_ + 1);
    // Counts whole rows only, each with one pixel for its grid line. With 100 pixels inside, rows
    // 24 high and one fixed row, 75 / 25 gives 3.
    return std::max(0, avail / (rowHeight_ + 1));
}

// The top row at which the last row is just fully visible: 10 rows with 3 visible give 7, showing
// 7 to 9. If everything fits, the result is fixedRows_ and there is nothing to scroll.
int StringGrid::MaxTopRow() const
{
    return std::max(fixedRows_, rowCount_ - std::max(1, VisibleRowCount()));
}

// Clamps the row and emits TopLeftChanged only for a real change. The scroll bar is moved under
// syncing_, so scrollContentsBy() does not report the same step again.
void StringGrid::SetTopRow(int row)
{
    row = std::clamp(row, fixedRows_, MaxTopRow());
    if (row == topRow_)
        return;
    topRow_ = row;
    UpdateScrollBar();
    viewport()->update();
    emit TopLeftChanged();
}

// Moves the current cell and scrolls just far enough to show it. The clamping lets callers pass a
// position one step or page too far. With top row 1 and 3 visible rows, going to row 6 makes 4 the
// top row.
void StringGrid::SetCell(int col, int row)
{
    col_ = std::clamp(col, 0, ColCount() - 1);
    row_ = std::clamp(row, fixedRows_, rowCount_ - 1);
    if (row_ < topRow_)
        SetTopRow(row_);
    else if (row_ >= topRow_ + std::max(1, VisibleRowCount()))
        SetTopRow(row_ - std::max(1, VisibleRowCount()) + 1);
    viewport()->update();
}

// Copies the grid's state to the scroll bar, whose value 0 stands for the first row below the
// fixed ones: 10 rows, one fixed and 3 visible give the range 0 to 6. Setting range and value can
// trigger scrollContentsBy(), which syncing_ silences.
void StringGrid::UpdateScrollBar()
{
    syncing_ = true;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, MaxTopRow() - fixedRows_);
    bar->setPageStep(std::max(1, VisibleRowCount()));
    bar->setSingleStep(1);
    bar->setValue(topRow_ - fixedRows_);
    syncing_ = false;
}

// Called by Qt when the scroll bar moves. The pixel offsets are ignored: the bar counts rows, so
// the new top row is read from it and the viewport is repainted.
void StringGrid::scrollContentsBy(int, int)
{
    if (syncing_)
        return;
    const int row = verticalScrollBar()->value() + fixedRows_;
    if (row != topRow_) {
        topRow_ = row;
        viewport()->update();
        emit TopLeftChanged();
    }
}

// A higher grid shows more rows, so the old top row may now lie beyond MaxTopRow().
void StringGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    UpdateScrollBar();
}

void StringGrid::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QPalette& pal = palette();
    p.fillRect(viewport()->rect(), pal.color(QPalette::Base));
    p.setFont(font());
    const QFontMetrics fm(font());
    const int pitch = rowHeight_ + 1;
    const int vh = viewport()->height();

    // Rows on screen: the fixed ones, then the scrolled ones from TopRow.
    std::vector<std::pair<int, int>> rows; // (row, y)
    int y = 0;
    // Both loops go on until the viewport is full, so a row cut off at the bottom is included
    // although VisibleRowCount() does not count it.
    for (int r = 0; r < fixedRows_ && y < vh; ++r, y += pitch)
        rows.emplace_back(r, y);
    const int fixedBottom = y;
    for (int r = topRow_; r < rowCount_ && y < vh; ++r, y += pitch)
        rows.emplace_back(r, y);
    const int gridBottom = y;
    int gridRight = 0;
    for (int w : colWidths_)
        gridRight += w + 1;

    // Draws the cells first and leaves a one pixel gap after each for the grid lines. The current
    // cell is highlighted only while the grid lacks the focus; with the focus it keeps the normal
    // background and gets a focus rectangle.
    for (const auto& [r, ry] : rows) {
        int x = 0;
        const bool fixed = r < fixedRows_;
        for (int c = 0; c < ColCount(); ++c) {
            const QRect cell(x, ry, colWidths_[c], rowHeight_);
            QColor textColor = pal.color(QPalette::Text);
            if (fixed) {
                p.fillRect(cell, pal.color(QPalette::Button));
                QRect edge = cell;
                Frame3D(p, edge, BtnHighlight(this), BtnShadow(this), 1);
                textColor = pal.color(QPalette::ButtonText);
            } else if (c == col_ && r == row_ && !hasFocus()) {
                p.fillRect(cell, pal.color(QPalette::Highlight));
                textColor = pal.color(QPalette::HighlightedText);
            } else {
                p.fillRect(cell, pal.color(QPalette::Base));
            }
            const QString& text = cells_[r][c];
            if (!text.isEmpty()) {
                p.save();
                // Keeps long text out of the neighbouring cells; the restore() below removes the
                // clip again.
                p.setClipRect(cell);
                p.setPen(textColor);
                p.drawText(QPoint(cell.left() + 2, cell.top() + 2 + fm.ascent()), text);
                p.restore();
            }
            if (!fixed && c == col_ && r == row_ && hasFocus()) {
                // Drawn after the text so that the text cannot cover the rectangle.
                QStyleOptionFocusRect opt;
                opt.initFrom(this);
                opt.rect = cell;
                opt.backgroundColor = pal.color(QPalette::Base);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
            }
            x += colWidths_[c] + 1;
        }
    }

    // Grid lines: black around the fixed cells, silver between the others.
    const QColor fixedLine(Qt::black);
    const QColor line(192, 192, 192);
    // Each line lies in the gap to the right of its column: two columns 64 wide have lines at x =
    // 64 and x = 129. The part beside the fixed rows is drawn separately because its colour
    // differs.
    int x = 0;
    for (int w : colWidths_) {
        x += w;
        if (fixedBottom > 0) {
            p.setPen(fixedLine);
            p.drawLine(x, 0, x, fixedBottom - 1);
        }
        if (gridBottom > fixedBottom) {
            p.setPen(line);
            p.drawLine(x, fixedBottom, x, gridBottom - 1);
        }
        x += 1;
    }
    for (const auto& [r, ry] : rows) {
        p.setPen(r < fixedRows_ ? fixedLine : line);
        // gridRight is one past the last vertical line, so the horizontal lines end exactly on it.
        p.drawLine(0, ry + rowHeight_, gridRight - 1, ry + rowHeight_);
    }
}

void StringGrid::mousePressEvent(QMouseEvent* e)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = e->position().toPoint();
    const int pitch = rowHeight_ + 1;
    int row = pos.y() / pitch;
    if (row >= fixedRows_)
        row = topRow_ + row - fixedRows_;
    int col = -1;
    for (int c = 0, x = 0; c < ColCount(); ++c) {
        // The pixel of the grid line belongs to the column on its left. A click to the right of
        // the last column leaves col at -1 and selects nothing, as does one on a fixed row.
        x += colWidths_[c] + 1;
        if (pos.x() < x) {
            col = c;
            break;
        }
    }
    if (col >= 0 && row >= fixedRows_ && row < rowCount_)
        SetCell(col, row);
}

// Navigation relies on SetCell() to clamp at the edges and to scroll. Other keys go to the base
// class, and the early return leaves accepting them to it.
void StringGrid::keyPressEvent(QKeyEvent* e)
{
    const int page = std::max(1, VisibleRowCount());
    switch (e->key()) {
    case Qt::Key_Up: SetCell(col_, row_ - 1); break;
    case Qt::Key_Down: SetCell(col_, row_ + 1); break;
    case Qt::Key_PageUp: SetCell(col_, row_ - page); break;
    case Qt::Key_PageDown: SetCell(col_, row_ + page); break;
    case Qt::Key_Left: SetCell(col_ - 1, row_); break;
    case Qt::Key_Right: SetCell(col_ + 1, row_); break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    e->accept();
}

void StringGrid::wheelEvent(QWheelEvent* e)
{
    // A notch is 120 units and moves one row. Turning the wheel away from the user gives a
    // positive delta and so a smaller top row.
    const int notches = e->angleDelta().y() / 120;
    if (notches != 0)
        SetTopRow(topRow_ - notches);
    e->accept();
}

// The current cell looks different with and without the focus, so gaining or losing it needs a
// repaint.
void StringGrid::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

// --- TabControl -------------------------------------------------------------------

TabControl::TabControl(QWidget* parent) : QWidget(parent)
{
    bar_ = new QTabBar(this);
    bar_->setObjectName(QStringLiteral("tabs"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    // Passes on only changes that the user makes; SetTabs() and SetTabIndex() raise setting_ while
    // they work.
    connect(bar_, &QTabBar::currentChanged, this, [this](int) {
        if (!setting_)
            emit Change();
    });
    ArrangeBar();
}

// Removing and adding tabs moves the current index several times, which setting_ hides from
// receivers. The bar is arranged afterwards because its preferred width depends on the tabs.
void TabControl::SetTabs(const QStringList& tabs)
{
    setting_ = true;
    while (bar_->count() > 0)
        bar_->removeTab(0);
    for (const QString& t : tabs)
        bar_->addTab(t);
    setting_ = false;
    ArrangeBar();
}

int TabControl::TabIndex() const { return bar_->currentIndex(); }

void TabControl::SetTabIndex(int index)
{
    setting_ = true;
    bar_->setCurrentIndex(index);
    setting_ = false;
}

// The area for page content, 4 pixels inside the frame below the tabs. A 200x100 control with a
// bar 22 high gives 192x70 at (4, 26).
QRect TabControl::DisplayRect() const
{
    return QRect(0, bar_->height(), width(), height() - bar_->height()).adjusted(4, 4, -4, -4);
}

void TabControl::ArrangeBar()
{
    // Tabs about as high as the legacy ones: a line of text plus a small margin.
    const int h = QFontMetrics(font()).height() + 7;
    // The bar takes its preferred width but leaves 2 pixels free on either side; the inner max()
    // keeps a very narrow control from yielding a negative width.
    bar_->setGeometry(2, 0, std::min(bar_->sizeHint().width(), std::max(0, width() - 4)), h);
    bar_->raise();
}

void TabControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    // The frame starts one pixel above the bar's lower edge so that the two overlap. The bar's
    // size and position are passed along so that the style can fit the frame to the tabs.
    opt.rect = QRect(0, bar_->height() - 1, width(), height() - bar_->height() + 1);
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarSize = bar_->size();
    opt.tabBarRect = bar_->geometry();
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

void TabControl::resizeEvent(QResizeEvent*) { ArrangeBar(); }

void TabControl::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        ArrangeBar();
}

// Qt puts new children on top of older ones, hence the raise. The test of bar_ covers the tab
// bar's own arrival, which is reported before the constructor has stored the pointer.
void TabControl::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    // Controls placed on the tab control must not cover the tabs.
    if (e->type() == QEvent::ChildAdded && bar_ && e->child() != bar_)
        bar_->raise();
}

// --- Panel, Bevel, Shape ----------------------------------------------------------

Panel::Panel(QWidget* parent) : QWidget(parent) { setMouseTracking(false); }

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
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    update();
}

// Draws from the outside in: Frame3D() shrinks `r`, so the inner bevel lies within the outer one
// and the fill covers the rest. A 100x40 panel with two bevels of width 2 fills 92x32. Any other
// cut draws nothing and takes no space.
void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    auto edge = [&](BevelCut cut) {
        if (cut == BevelCut::Raised)
            Frame3D(p, r, BtnHighlight(this), BtnShadow(this), bevelWidth_);
        else if (cut == BevelCut::Lowered)
            Frame3D(p, r, BtnShadow(this), BtnHighlight(this), bevelWidth_);
    };
    edge(outer_);
    edge(inner_);
    p.fillRect(r, palette().color(QPalette::Window));
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

// The constructor leaves mouse tracking off, so by default moves arrive only while a button is
// held.
void Panel::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit MouseMove(e->buttons(), e->modifiers(), pos.x(), pos.y());
}

Bevel::Bevel(QWidget* parent) : QWidget(parent)
{
    // A bevel is decoration only: mouse events pass through it to the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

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
    auto rectEdges = [&](QRect r, const QColor& tl, const QColor& br) {
        p.setPen(tl);
        p.drawLine(r.left(), r.bottom(), r.left(), r.top());
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.setPen(br);
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    };
    switch (shape_) {
    case Shape::Box: rectEdges(QRect(0, 0, w, h), c1, c2); break;
    case Shape::Frame:
        // Two outlines offset by one pixel look like a groove or a ridge. The second is drawn over
        // the first and wins where they cross.
        rectEdges(QRect(1, 1, w - 1, h - 1), c2, c2);
        rectEdges(QRect(0, 0, w - 1, h - 1), c1, c1);
        break;
    // The line shapes consist of two adjacent one pixel lines along one edge, with c1 above or to
    // the left of c2.
    case Shape::TopLine:
        p.setPen(c1);
        p.drawLine(0, 0, w - 1, 0);
        p.setPen(c2);
        p.drawLine(0, 1, w - 1, 1);
        break;
    case Shape::BottomLine:
        p.setPen(c1);
        p.drawLine(0, h - 2, w - 1, h - 2);
        p.setPen(c2);
        p.drawLine(0, h - 1, w - 1, h - 1);
        break;
    case Shape::LeftLine:
        p.setPen(c1);
        p.drawLine(0, 0, 0, h - 1);
        p.setPen(c2);
        p.drawLine(1, 0, 1, h - 1);
        break;
    case Shape::RightLine:
        p.setPen(c1);
        p.drawLine(w - 2, 0, w - 2, h - 1);
        p.setPen(c2);
        p.drawLine(w - 1, 0, w - 1, h - 1);
        break;
    }
}

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::SetKind(Kind kind)
{
    kind_ = kind;
    update();
}

// Width 0 means no outline, and negative widths are treated as 0.
void Shape::SetPen(const QColor& color, int width)
{
    penColor_ = color;
    penWidth_ = std::max(0, width);
    update();
}

void Shape::SetBrush(const QColor& color)
{
    brushColor_ = color;
    brushClear_ = false;
    update();
}

// Only switches the filling off and keeps the colour; SetBrush() switches it on again.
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
    // With width 100 and pen width 3, x is 1 and w is 98, so the centre line runs from 1 to 98 and
    // the pen covers 0 to 99.
    int w = width() - penWidth_ + 1;
    int h = height() - penWidth_ + 1;
    if (penWidth_ == 0) {
        --w;
        --h;
    }
    // Squares and circles use the shorter side and are centred along the longer one: 100x60 with
    // pen width 1 becomes 60x60 at x = 20.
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
        // Qt's default join would cut off the corners of a thick outline.
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(brushClear_ ? QBrush(Qt::NoBrush) : QBrush(brushColor_));
    if (w <= 1 || h <= 1) {
        // A one pixel wide or high shape is a line.
        p.setPen(QPen(penWidth_ > 0 ? penColor_ : brushColor_, 1));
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
            // A quarter of the shorter side is the diameter of the corner arcs, hence the halved
            // radius: a side of 40 gives 10 and a radius of 5.
            const int s = std::min(w, h) / 4;
            p.drawRoundedRect(r, s / 2.0, s / 2.0);
        } else {
            p.drawEllipse(r);
        }
        break;
    }
}

// --- Image, PaintBox --------------------------------------------------------------

Image::Image(QWidget* parent) : MouseArea(parent) {}

// Creates the bitmap on first use in the widget's present size, at least 1x1. Callers draw into
// the returned reference and then have to call Refresh() or Repaint() to make the result visible.
Bitmap& Image::Picture()
{
    if (picture_.Width() == 0 || picture_.Height() == 0)
        picture_.SetSize(std::max(1, width()), std::max(1, height()));
    return picture_;
}

// A null image leaves a 1x1 bitmap rather than none. Other images are converted to RGB32, which
// has no alpha channel.
void Image::SetPicture(const QImage& image)
{
    picture_.SetSize(std::max(1, image.width()), std::max(1, image.height()));
    if (!image.isNull())
        QtImage(picture_) = image.convertToFormat(QImage::Format_RGB32);
    FitToPicture();
    update();
}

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

// Schedules a paint for later, while Repaint() paints before it returns. Both first adapt the
// widget, as the picture may have been resized through Picture().
void Image::Refresh()
{
    FitToPicture();
    update();
}

void Image::Repaint()
{
    FitToPicture();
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
    // Painting only reads the picture, so the cast asks for const access.
    const QImage& img = QtImage(static_cast<const Bitmap&>(picture_));
    QPainter p(this);
    // Stretching takes precedence over centring. A centred picture larger than the widget gets a
    // negative offset and shows its middle: 200 wide in a width of 100 starts at -50.
    if (stretch_)
        p.drawImage(rect(), img);
    else if (center_)
        p.drawImage(QPoint((width() - img.width()) / 2, (height() - img.height()) / 2), img);
    else
        p.drawImage(QPoint(0, 0), img);
}

PaintBox::PaintBox(QWidget* parent) : MouseArea(parent) {}

// The painter exists only during the signal, so receivers must draw at once through a direct
// connection and must not keep it.
void PaintBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    emit Paint(p);
}

// --- SpeedButton ------------------------------------------------------------------

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    // Checkable so that Qt can hold the down state; nextCheckState() decides whether a click
    // changes it. Click is emitted for each click, even if the state stays the same.
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, &SpeedButton::Click);
}

// The buttons of the same parent with the same group number, this one included. Group 0 means no
// group and gives an empty list, as does a missing parent.
std::vector<SpeedButton*> SpeedButton::Group() const
{
    std::vector<SpeedButton*> group;
    if (groupIndex_ == 0 || !parentWidget())
        return group;
    for (SpeedButton* b : parentWidget()->findChildren<SpeedButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->groupIndex_ == groupIndex_)
            group.push_back(b);
    return group;
}

// A button outside any group cannot stay down, so it is released on leaving.
void SpeedButton::SetGroupIndex(int index)
{
    groupIndex_ = std::max(0, index);
    if (groupIndex_ == 0)
        setChecked(false);
}

// Applies to all present members of the group, so they agree on whether the last button may come
// up.
void SpeedButton::SetAllowAllUp(bool on)
{
    allowAllUp_ = on;
    for (SpeedButton* b : Group())
        b->allowAllUp_ = on;
}

// Has no effect on a button without a group. Before this one goes down the others are released, so
// at most one is down. Setting the state by code emits no Click.
void SpeedButton::SetDown(bool down)
{
    if (groupIndex_ == 0 || down == isChecked())
        return;
    if (!down && !allowAllUp_)
        return; // the last down button of a group without all-up stays down
    if (down)
        for (SpeedButton* b : Group())
            if (b != this)
                b->setChecked(false);
    setChecked(down);
}

// Qt calls this on a click, before the clicked signal, in place of its plain toggling. A receiver
// of Click therefore already sees the new state.
void SpeedButton::nextCheckState()
{
    if (groupIndex_ == 0)
        return; // a plain button springs back up
    if (isChecked()) {
        if (allowAllUp_)
            setChecked(false);
        return;
    }
    SetDown(true);
}

void SpeedButton::SetGlyphs(const QPixmap& normal, const QPixmap& disabled, const QPixmap& down)
{
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
    // The On state is the down button. A missing down or disabled picture falls back to the normal
    // one, whose size also becomes the icon size.
    icon.addPixmap(down.isNull() ? normal : down, QIcon::Normal, QIcon::On);
    const QPixmap& off = disabled.isNull() ? normal : disabled;
    icon.addPixmap(off, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(off, QIcon::Disabled, QIcon::On);
    setIcon(icon);
    setIconSize(normal.size());
}

// --- Form -------------------------------------------------------------------------

Form::Form(QWidget* parent) : QDialog(parent)
{
    setSizeGripEnabled(false);
    ApplyFlags();
}

// Rebuilds the window flags from the stored settings. CustomizeWindowHint turns off the default
// decorations, so only those added here are requested; minimize and maximize need the system menu
// as well.
void Form::ApplyFlags()
{
    Qt::WindowFlags f = borderStyle_ == BorderStyle::Dialog ? Qt::Dialog : Qt::Window;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderStyle_ == BorderStyle::None)
        f |= Qt::FramelessWindowHint;
    if (borderIcons_ & biSystemMenu) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize)
            f |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_ & biMaximize)
            f |= Qt::WindowMaximizeButtonHint;
    }
    if (stayOnTop_)
        f |= Qt::WindowStaysOnTopHint;
    // Changing the flags hides a visible window, so it has to be shown again. That goes through
    // setVisible(), so FormShow() and the placement run once more.
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible)
        show();
}

// Does nothing until a client size has been set. A sizeable form must first drop the limits that
// an earlier setFixedSize() left behind, or it could not be resized.
void Form::ApplySize()
{
    if (!clientSize_.isValid())
        return;
    if (borderStyle_ == BorderStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(clientSize_);
    } else {
        setFixedSize(clientSize_);
    }
}

void Form::SetClientSize(int width, int height)
{
    clientSize_ = QSize(width, height);
    ApplySize();
}

void Form::SetBorderStyle(BorderStyle style)
{
    borderStyle_ = style;
    ApplyFlags();
    ApplySize();
}

void Form::SetBorderIcons(unsigned icons)
{
    borderIcons_ = icons;
    ApplyFlags();
}

void Form::SetStayOnTop(bool on)
{
    stayOnTop_ = on;
    ApplyFlags();
}

void Form::SetEscapeCloses(bool on) { escapeRule_ = on ? 1 : 0; }

// Blocks until the form is closed and returns the result closeEvent() passes to QDialog::done().
// modal_ lets the default Escape rule recognise this state.
int Form::ShowModal()
{
    pendingResult_ = mrNone;
    modal_ = true;
    const int result = exec();
    modal_ = false;
    return result;
}

QImage Form::ClientImage() { return grab().toImage(); }

// Replaces QDialog's immediate closing. The result is parked in pendingResult_, and if
// CloseQuery() refuses, the form stays open.
void Form::done(int result)
{
    // Every way of closing (OK buttons, Escape, reject()) goes through the query.
    pendingResult_ = result;
    close();
}

void Form::setVisible(bool visible)
{
    // FormShow() runs before the window appears and before it is placed, so size changes made
    // there are included in the centring. Showing a form that is already visible skips all this.
    if (visible && !isVisible()) {
        FormShow();
        if (maximized_) {
            // Without a window manager nobody else gives the window the screen.
            if (const QScreen* s = QGuiApplication::primaryScreen())
                setGeometry(s->availableGeometry());
            setWindowState(windowState() | Qt::WindowMaximized);
        } else if (centered_) {
            const QScreen* s = QGuiApplication::primaryScreen();
            const QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
            // On a 1024x768 screen at the origin, a 400x300 form goes to (312, 234).
            move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
        }
    }
    QDialog::setVisible(visible);
}

void Form::closeEvent(QCloseEvent* e)
{
    // A form that is already hidden accepts the event without asking CloseQuery() or calling
    // FormClose() again.
    if (!isVisible()) {
        e->accept();
        return;
    }
    if (!CloseQuery()) {
        // Forgets the refused result; otherwise a later close from the title bar would report it.
        pendingResult_ = mrNone;
        e->ignore();
        return;
    }
    FormClose();
    // Closing without done(), as from the title bar, has no stored result and counts as mrCancel.
    const int result = pendingResult_ != mrNone ? pendingResult_ : mrCancel;
    pendingResult_ = mrNone;
    // The base version must be named here, because Form::done() would call close() again.
    QDialog::done(result);
    e->accept();
}

void Form::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // An escapeRule_ of 1 always closes and 0 never does. With -1, Escape closes only a modal
        // form that has a border and a system menu.
        const bool closes = escapeRule_ == 1 ||
                            (escapeRule_ == -1 && (modal_ || isModal()) && (borderIcons_ & biSystemMenu) &&
                             borderStyle_ != BorderStyle::None);
        if (closes)
            close();
        // Accepted even if the form stays open, so that QDialog does not apply its own Escape
        // handling.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Form::FormPaint(QPainter&) {}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    FormPaint(p);
}

// Collects the wheel movement until a full notch of 120 units is reached, so fine-grained devices
// work too. Three events of 50 emit one MouseWheelUp and leave 30 for the next event.
void Form::wheelEvent(QWheelEvent* e)
{
    wheelRest_ += e->angleDelta().y();
    while (wheelRest_ >= 120) {
        wheelRest_ -= 120;
        emit MouseWheelUp();
    }
    while (wheelRest_ <= -120) {
        wheelRest_ += 120;
        emit MouseWheelDown();
    }
    e->accept();
}

} // namespace plat
