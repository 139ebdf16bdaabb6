// Button families: GroupBox, RadioGroup, ScrollBar, SpeedButton.
#include "platform/Widgets.h"
#include "platform/WidgetsPrivate.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace plat {

using namespace detail;

// --- GroupBox ---------------------------------------------------------------------

GroupBox::GroupBox(QWidget* parent, const QString& caption) : QGroupBox(caption, parent) { }

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int h = fm.height();
    const int top = h / 2 - 1;
    // Etched frame: a highlight rectangle one pixel right and down under a shadow one
    // (drawRect's outline of QRect(x, y, w, h) covers w + 1 by h + 1 pixels).
    const QColor light = BtnHighlight(this);
    const QColor dark = BtnShadow(this);
    FrameRect(p, QRect(1, top + 1, width() - 1, height() - top - 1), light, light);
    FrameRect(p, QRect(0, top, width() - 1, height() - top - 1), dark, dark);
    if (!title().isEmpty()) {
        const QRect textRect(8, 0, fm.horizontalAdvance(title()), h);
        p.fillRect(textRect, palette().color(QPalette::Window));
        p.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::WindowText));
        p.setFont(font());
        p.drawText(QPoint(8, fm.ascent()), title());
    }
}

// --- RadioGroup -------------------------------------------------------------------

RadioGroup::RadioGroup(QWidget* parent, const QString& caption) : GroupBox(parent, caption) { }

// Rebuilds the buttons from scratch. The chosen index survives if the new list still reaches that
// far, else it becomes -1; no Click is sent either way.
void RadioGroup::SetItems(const QStringList& items)
{
    for (QRadioButton* b : buttons_)
        delete b;
    buttons_.clear();
    items_ = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items.at(i), this);
        b->setObjectName(objectName() + QStringLiteral("_") + QString::number(i));
        // A click is a change when the index before the press differs; the toggle
        // in between has already moved itemIndex_.
        connect(b, &QRadioButton::pressed, this, [this] { indexAtPress_ = itemIndex_; });
        // With index 0, pressing button 2 stores 0 in indexAtPress_, the toggle sets itemIndex_ to
        // 2, and the click compares 2 with 0 and sends Click. Pressing button 2 again compares 2
        // with 2 and stays silent.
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
    const int keep = itemIndex_ < Count() ? itemIndex_ : -1;
    itemIndex_ = -1;
    SetItemIndex(keep);
    ArrangeButtons();
}

void RadioGroup::SetColumns(int columns)
{
    columns_ = std::max(1, columns);
    ArrangeButtons();
}

// Selects a button without sending Click; an index out of range means no choice. While updating_
// is set, ButtonToggled() ignores the toggles caused here, and itemIndex_ is written once at the
// end.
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
        buttons_[index]->setChecked(true);
    }
    itemIndex_ = index;
    updating_ = false;
}

QRadioButton* RadioGroup::Button(int index) const
{
    return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

// Only the button being checked sets the index; the one it replaces reports checked = false and is
// skipped.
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
    // Rounded up, so that the last column takes the shortfall: 5 buttons in 2 columns give 3 per
    // column, and button 3 starts column 1 at row 0. The early return above keeps perCol from
    // being 0.
    const int perCol = (count + columns_ - 1) / columns_;
    const int buttonWidth = (width() - 10) / columns_;
    const int textHeight = QFontMetrics(font()).height();
    const int space = height() - textHeight - 5;
    const int buttonHeight = space / perCol;
    // Pixels left over by the division are shared between top and bottom: a space of 101 for 3
    // rows gives a height of 33 and moves the buttons down by 1.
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

// --- ScrollBar --------------------------------------------------------------------

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    // Reached with Tab and moved with the arrow, page and Home/End keys.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
}

void ScrollBar::keyPressEvent(QKeyEvent* e)
{
    // The thumb moves the way the key points (Qt's scroll bars turn the horizontal
    // arrows round): left and up towards the minimum, right and down towards the
    // maximum, the page keys by the large change, Home and End to the ends.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (m != Qt::NoModifier) {
        QScrollBar::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: SetPosition(Position() - singleStep()); break;
    case Qt::Key_Right:
    case Qt::Key_Down: SetPosition(Position() + singleStep()); break;
    case Qt::Key_PageUp: SetPosition(Position() - pageStep()); break;
    case Qt::Key_PageDown: SetPosition(Position() + pageStep()); break;
    case Qt::Key_Home: SetPosition(Min()); break;
    case Qt::Key_End: SetPosition(Max()); break;
    default: QScrollBar::keyPressEvent(e); return;
    }
    e->accept();
}

void ScrollBar::paintEvent(QPaintEvent* e)
{
    QScrollBar::paintEvent(e);
    if (!hasFocus())
        return;
    // The style draws no focus on a scroll bar: a frame around the thumb shows it.
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
    QPainter p(this);
    QRegion ring(thumb);
    ring -= QRegion(thumb.adjusted(2, 2, -2, -2));
    for (const QRect& r : ring)
        p.fillRect(r, palette().color(QPalette::Highlight));
}

// --- SpeedButton ------------------------------------------------------------------

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    detail::InstallAccessibleFactory();
    setCheckable(true);
    // Reached with Tab and pressed with the space bar; a click leaves the focus where
    // it is, as the legacy speed buttons did.
    setFocusPolicy(Qt::TabFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, &SpeedButton::Click);
}

// Finds the buttons with the same index directly on the same parent, this one included. Index 0
// means no group and gives an empty list.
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

void SpeedButton::SetGroupIndex(int index)
{
    groupIndex_ = std::max(0, index);
    // Cleared with setChecked(), because SetDown() does nothing once the index is 0.
    if (groupIndex_ == 0)
        setChecked(false);
}

// The setting belongs to the whole group, so it is copied to the other members; without a group it
// changes this button alone.
void SpeedButton::SetAllowAllUp(bool on)
{
    allowAllUp_ = on;
    for (SpeedButton* b : Group())
        b->allowAllUp_ = on;
}

void SpeedButton::SetDown(bool down)
{
    if (groupIndex_ == 0 || down == isChecked())
        return;
    if (!down && !allowAllUp_)
        return; // the last down button of a group without all-up stays down
    // The others are released with setChecked(), since SetDown(false) would refuse when the group
    // does not allow all buttons up.
    if (down)
        for (SpeedButton* b : Group())
            if (b != this)
                b->setChecked(false);
    setChecked(down);
}

// Qt calls this on a click before it emits clicked(), so Click handlers already see the new state.
// It replaces the plain toggle of a checkable button with the group rules.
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

// A null picture for the disabled or down state falls back to the normal one, whose size also sets
// the icon size.
void SpeedButton::SetGlyphs(const QPixmap& normal, const QPixmap& disabled, const QPixmap& down)
{
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
    icon.addPixmap(down.isNull() ? normal : down, QIcon::Normal, QIcon::On);
    const QPixmap& off = disabled.isNull() ? normal : disabled;
    icon.addPixmap(off, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(off, QIcon::Disabled, QIcon::On);
    setIcon(icon);
    setIconSize(normal.size());
}

} // namespace plat
