// Text and number controls: Label, Edit, SpinEdit, SpinButton.
#include "platform/Numbers.h"
#include "platform/Widgets.h"
#include "platform/WidgetsPrivate.h"
#include <QCloseEvent>
#include <QFontInfo>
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

// --- Label ------------------------------------------------------------------------

Label::Label(QWidget* parent, const QString& caption) : QLabel(parent)
{
    // Plain text shows a caption containing markup characters literally; QLabel would otherwise
    // guess the format.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // AdjustBounds measures the text alone, so margin and indent must add nothing to it.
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

void Label::SetBounds(int x, int y, int width, int height)
{
    // Explicit bounds end automatic sizing; otherwise the next caption or font change would
    // override them.
    autoSize_ = false;
    setGeometry(x, y, width, height);
}

void Label::SetAlignment(Qt::Alignment horizontal)
{
    // Only the horizontal part of the argument counts; the text stays at the top.
    setAlignment((horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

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

void Label::SetColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    // Without this the Window colour would only sit in the palette. SetTransparent turns the
    // filling off again and leaves the colour stored.
    setAutoFillBackground(true);
}

void Label::SetTransparent() { setAutoFillBackground(false); }

// Does nothing unless automatic sizing is on. Wrapped text keeps the label's width and sets only
// its height; unwrapped text sets both.
void Label::AdjustBounds()
{
    if (!autoSize_)
        return;
    const QFontMetrics fm(font());
    // An empty label keeps the height of one line, as the legacy one measures a blank.
    const QString t = text().isEmpty() ? QStringLiteral(" ") : text();
    if (wordWrap()) {
        // The height of 100000 leaves room for any number of lines that occurs in practice, and
        // the width of at least 1 keeps the rectangle valid for a label not yet sized.
        const QRect b = fm.boundingRect(QRect(0, 0, std::max(1, width()), 100000),
                                        int(alignment()) | Qt::TextWordWrap, t);
        resize(width(), b.height());
        return;
    }
    // Measured like the legacy text extent: the widest line's advance, line height
    // times the number of lines.
    const QStringList lines = t.split(QLatin1Char('\n'));
    int textWidth = 0;
    for (const QString& line : lines)
        textWidth = std::max(textWidth, DrawnAdvance(this, font(), line));
    const QSize s(textWidth, fm.height() * static_cast<int>(lines.size()));
    if (alignment() & Qt::AlignRight) {
        // Right-aligned text keeps its right edge in place: at x = 50 and width 100 the edge is
        // 150, so a new width of 60 moves the label to x = 90.
        const int right = x() + width();
        setGeometry(right - s.width(), y(), s.width(), s.height());
    } else {
        resize(s);
    }
}

void Label::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        AdjustBounds();
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // Pressing another button clears the flag, so a click needs a left press followed by a left
    // release inside the label.
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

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
    // textChanged also fires for changes made by the program, so Change is not limited to typing.
    // The initial text is set before this connection and raises no Change.
    connect(this, &QLineEdit::textChanged, this, &Edit::Change);
}

void Edit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // Comes after the base class has finished its own focus handling.
    emit Exit();
}

void Edit::keyPressEvent(QKeyEvent* e)
{
    // Emitted before the line edit handles the key, so receivers still see the old text. Keys
    // without a character, such as the arrows, give 0 and are not reported.
    if (const int key = KeyChar(e))
        emit KeyPress(key);
    QLineEdit::keyPressEvent(e);
}

// --- SpinEdit ---------------------------------------------------------------------

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    // Set before the connections below, so the initial text raises no Change.
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Change);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::FitText);
}

// Finds the largest font size and then the widest letter spacing at which the text fits, and sets
// them on the inner edit. It measures from the spin box's own font, not the edit's narrowed one,
// so repeated calls do not shrink the text further and shorter text gets its full size back.
void SpinEdit::FitText()
{
    QLineEdit* edit = lineEdit();
    // The room QLineEdit gives its text: its width less the text margins, its own
    // margin of 2 pixels on each side and the cursor.
    const QMargins m = edit->textMargins();
    // An edit 60 wide without text margins leaves 60 - 4 - 1 = 55.
    const int room = edit->width() - m.left() - m.right() - 2 * 2 - 1;
    // pixelSize() is -1 for a font given in points; QFontInfo then supplies the size in pixels.
    const int full = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    // The largest size that fits with letters a little closer (down to 85 %), the
    // letters still apart; a number too wide even then at the smallest size gets
    // closer letters still (down to kNarrowestSpacing).
    auto fits = [&](int size, int percent) {
        QFont f = font();
        f.setPixelSize(size);
        f.setLetterSpacing(QFont::PercentageSpacing, percent);
        return DrawnAdvance(edit, f, edit->text()) <= room;
    };
    int size = full;
    int percent = 100;
    // Three quarters of the full size, rounded up: 13 gives 10, 12 gives 9.
    const int smallest = std::max(1, (full * 3 + 3) / 4);
    // With no room yet, as before layout, nothing could fit; the full size is kept until a later
    // call.
    bool found = room <= 0 || fits(full, 100);
    // Spacing is used up before size: for 13 pixels the order is 13 at 100, 95, 90 and 85 %, then
    // 12 at 100 % and so on.
    for (int s = full; !found && s >= smallest; --s)
        for (int p = 100; !found && p >= 85; p -= 5)
            if (fits(s, p)) {
                size = s;
                percent = p;
                found = true;
            }
    if (!found) {
        size = smallest;
        // Narrows by one percent at a time and stops at kNarrowestSpacing, even if the text is
        // still too wide there.
        for (percent = 85; percent > kNarrowestSpacing && !fits(size, percent); --percent) { }
    }
    // An unchanged result skips setFont and the layout work it would cause.
    if (size == fittedSize_ && percent == spacing_)
        return;
    fittedSize_ = size;
    spacing_ = percent;
    // Only what differs is set on the edit; everything else it inherits.
    QFont narrowed;
    if (size != full)
        narrowed.setPixelSize(size);
    if (percent != 100)
        narrowed.setLetterSpacing(QFont::PercentageSpacing, percent);
    // When nothing is narrowed this is a default font, which removes an earlier narrowing.
    edit->setFont(narrowed);
}

void SpinEdit::SetRange(int minValue, int maxValue)
{
    min_ = minValue;
    // Keeps min_ <= max_, which std::clamp requires: SetRange(10, 5) gives 10 to 10. The text
    // shown is not adjusted here.
    max_ = std::max(minValue, maxValue);
}

// Reads the number from the text on demand and never changes the text. Text that is not a number
// counts as min_; with a range of 0 to 100, "500" counts as 100.
int SpinEdit::Value() const
{
    const std::optional<long long> v = ParseInt(Text().toStdString());
    if (!v)
        return min_;
    // Limited as long long before the cast, so a number beyond int ends at the limit instead of
    // wrapping.
    return static_cast<int>(std::clamp<long long>(*v, min_, max_));
}

// The text is the only store of the value, so a changed text also triggers Change and FitText.
void SpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(std::clamp(value, min_, max_))); }

QString SpinEdit::Text() const { return lineEdit()->text(); }

void SpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

void SpinEdit::stepBy(int steps)
{
    // Computed in long long so that steps times increment cannot overflow int. From 98, one step
    // of 5 gives 103, which a maximum of 100 turns into 100.
    const long long next = static_cast<long long>(Value()) + static_cast<long long>(steps) * increment_;
    SetValue(static_cast<int>(std::clamp<long long>(next, min_, max_)));
    selectAll();
}

// Accepts all input so that half-typed numbers are not blocked; the range is applied in Value and
// on leaving the field.
QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both directions stay enabled at the limits, where stepBy clamps the result.
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void SpinEdit::focusOutEvent(QFocusEvent* e)
{
    // A number out of range is corrected when the field is left; other text stays.
    if (const std::optional<long long> v = ParseInt(Text().toStdString()); v && (*v < min_ || *v > max_))
        SetValue(static_cast<int>(std::clamp<long long>(*v, min_, max_)));
    // Runs after the correction, so receivers of editingFinished already read the corrected
    // number.
    QAbstractSpinBox::focusOutEvent(e);
}

void SpinEdit::keyPressEvent(QKeyEvent* e)
{
    if (const int key = KeyChar(e))
        emit KeyPress(key);
    QAbstractSpinBox::keyPressEvent(e);
}

void SpinEdit::resizeEvent(QResizeEvent* e)
{
    QAbstractSpinBox::resizeEvent(e);
    FitText();
}

void SpinEdit::showEvent(QShowEvent* e)
{
    QAbstractSpinBox::showEvent(e);
    FitText(); // the device pixel ratio is known now
}

void SpinEdit::changeEvent(QEvent* e)
{
    QAbstractSpinBox::changeEvent(e);
    // FitText sets the font of the inner edit, not of this widget, so it does not lead back here.
    if (e->type() == QEvent::FontChange)
        FitText();
}

// --- SpinButton -------------------------------------------------------------------

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    for (QToolButton* b : {up_, down_}) {
        // A held button emits clicked again and again, first after 400 ms and then every 100 ms,
        // so UpClick and DownClick repeat too.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(100);
        // Clicking an arrow leaves the keyboard focus where it is.
        b->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    connect(up_, &QToolButton::clicked, this, &SpinButton::UpClick);
    connect(down_, &QToolButton::clicked, this, &SpinButton::DownClick);
}

void SpinButton::resizeEvent(QResizeEvent*)
{
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11, with no gap.
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace plat
