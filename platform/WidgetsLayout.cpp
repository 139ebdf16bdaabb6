// Placing controls: absolute bounds, fitting text, edge alignment.
#include "platform/Application.h"
#include "platform/Widgets.h"
#include "platform/WidgetsPrivate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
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

namespace {

/// Keeps the aligned children of one parent in place (see SetAlign).
class Aligner : public QObject {
public:
    // The parent owns the Aligner as a child object, so parent_ stays valid while the Aligner
    // receives events.
    explicit Aligner(QWidget* parent) : QObject(parent), parent_(parent) { parent->installEventFilter(this); }

    static Aligner* Of(QWidget* parent)
    {
        // One Aligner serves all aligned children of a parent. It is looked up by dynamic_cast
        // because the class has no Q_OBJECT macro, which qobject_cast would need.
        for (QObject* c : parent->children())
            if (auto* a = dynamic_cast<Aligner*>(c))
                return a;
        return new Aligner(parent);
    }

    void Watch(QWidget* w)
    {
        // However often SetAlign is called for a widget, the filter stays installed once.
        w->removeEventFilter(this);
        w->installEventFilter(this);
        Arrange();
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const auto t = e->type();
        // Arrange resizes the very widgets being watched; busy_ keeps those resize events from
        // starting it again. Show and Hide count because a hidden child gives up its strip.
        if (!busy_ && (t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide ||
                       (watched == parent_ && t == QEvent::LayoutRequest)))
            Arrange();
        // The filter only listens; the event still reaches its widget.
        return false;
    }

    void Arrange()
    {
        busy_ = true;
        // r is the space still free. Each docked child takes a strip off it, so among children of
        // the same alignment the earlier one in the child list lies further out.
        QRect r = parent_->rect();
        std::vector<QWidget*> clients;
        auto pass = [&](Align which) {
            for (QObject* c : parent_->children()) {
                auto* w = qobject_cast<QWidget*>(c);
                if (!w || w->isWindow() || w->property(kAlignProperty).toInt() != int(which))
                    continue;
                // isHidden() is also true for a child that has simply not been shown yet, and such
                // a child must get its place. Only one hidden by an explicit call is passed over.
                if (w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden())
                    continue;
                switch (which) {
                case Align::Top:
                    w->setGeometry(r.left(), r.top(), r.width(), w->height());
                    r.setTop(r.top() + w->height());
                    break;
                case Align::Bottom:
                    // QRect::bottom() is the last row inside, hence the + 1. With rows 0 to 99
                    // free, a child 20 high goes to y = 80 and leaves 0 to 79.
                    w->setGeometry(r.left(), r.bottom() + 1 - w->height(), r.width(), w->height());
                    r.setBottom(r.bottom() - w->height());
                    break;
                case Align::Left:
                    w->setGeometry(r.left(), r.top(), w->width(), r.height());
                    r.setLeft(r.left() + w->width());
                    break;
                case Align::Right:
                    // right() is likewise the last column inside the rectangle.
                    w->setGeometry(r.right() + 1 - w->width(), r.top(), w->width(), r.height());
                    r.setRight(r.right() - w->width());
                    break;
                // r is not reduced here, so several client children would share the same
                // rectangle.
                case Align::Client: w->setGeometry(r); break;
                case Align::None: break;
                }
            }
        };
        // The order decides the corners: top and bottom strips span the full width, left and right
        // ones fit between them, and the client takes the rest. In 200 by 100, a top strip of 20
        // and a left one of 50 leave the client 150 by 80 at (50, 20).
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

void Place(QWidget* w, int x, int y, int width, int height)
{
    // A negative width or height keeps the current one, so a control can be moved without being
    // resized.
    w->setGeometry(x, y, width < 0 ? w->width() : width, height < 0 ? w->height() : height);
}

Label* NewLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new Label(parent, text);
    if (name)
        l->setObjectName(name);
    Place(l, x, y);
    return l;
}

Label* NewFixedLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                     int height, const QFont& font, const QColor& color)
{
    auto* l = new Label(parent, text);
    l->setObjectName(name);
    l->setFont(font);
    l->SetFontColor(color);
    l->SetTransparent();
    l->SetBounds(x, y, width, height);
    return l;
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                       int height)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Inside a dialog push buttons are auto-default unless told otherwise. Form::keyPressEvent
    // presses the focused button on Return only when this is off.
    b->setAutoDefault(false);
    Place(b, x, y, width, height);
    return b;
}

QString ShortHint(const QString& hint)
{
    // A hint may hold two texts divided by a bar: "Open|Opens a file" has the short form "Open"
    // and the long form "Opens a file". Without a bar both functions return the whole text.
    const auto i = hint.indexOf('|');
    return i < 0 ? hint : hint.left(i);
}

QString LongHint(const QString& hint)
{
    const auto i = hint.indexOf('|');
    return i < 0 ? hint : hint.mid(i + 1);
}

void SetHint(QWidget* w, const QString& hint)
{
    // The undivided text is kept as a property so that Hint can return it with both parts.
    w->setProperty("hint", hint);
    w->setToolTip(ShortHint(hint));
    w->setStatusTip(LongHint(hint));
}

QString Hint(const QWidget* w) { return w->property("hint").toString(); }

void Tell(QWidget* w, const Telling& telling)
{
    // An empty entry means leave as is, so Tell cannot clear a hint or a name set earlier.
    if (!telling.hint.isEmpty())
        SetHint(w, telling.hint);
    if (!telling.accessibleName.isEmpty())
        NameControl(w, telling.accessibleName);
}

Label* NewLabel(QWidget* parent, const char* name, const QString& text, int x, int y, const QFont& font,
                const Telling& telling)
{
    auto* l = new Label(parent, text);
    if (name)
        l->setObjectName(name);
    l->setFont(font);
    Place(l, x, y);
    Tell(l, telling);
    return l;
}

Edit* NewEdit(QWidget* parent, const char* name, const QString& text, int x, int y, int width, int height,
              const QFont& font, const Telling& telling)
{
    auto* e = new Edit(parent, text);
    e->setObjectName(name);
    e->setFont(font);
    Place(e, x, y, width, height);
    Tell(e, telling);
    return e;
}

void MakeBorderless(QLineEdit* edit)
{
    edit->setFrame(false);
    edit->setReadOnly(true);
    QPalette pal = edit->palette();
    // With the button face as its background and no frame, the field looks like plain text, yet
    // its content can still be selected and copied.
    pal.setColor(QPalette::Base, ButtonFace());
    edit->setPalette(pal);
    edit->setTextMargins(0, 0, 0, 0);
}

SpinButton* NewSpinButton(QWidget* parent, const char* name, int x, int y, int width, int height,
                          const Telling& telling)
{
    auto* s = new SpinButton(parent);
    s->setObjectName(name);
    Place(s, x, y, width, height);
    Tell(s, telling);
    return s;
}

Shape* NewShape(QWidget* parent, const char* name, int x, int y, int width, int height, const QColor& color,
                const Telling& telling)
{
    auto* s = new Shape(parent);
    s->setObjectName(name);
    s->SetPen(color);
    s->SetBrush(color);
    Place(s, x, y, width, height);
    Tell(s, telling);
    return s;
}

GroupBox* NewGroupBox(QWidget* parent, const char* name, const QString& caption, int x, int y, int width,
                      int height, const QFont& font)
{
    auto* g = new GroupBox(parent, caption);
    g->setObjectName(name);
    g->setFont(font);
    Place(g, x, y, width, height);
    return g;
}

RadioGroup* NewRadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items,
                          int itemIndex, int x, int y, int width, int height, const QFont& font,
                          const Telling& telling)
{
    auto* r = new RadioGroup(parent, caption);
    // The name must be set before the items, because SetItems builds the buttons' names from it,
    // such as name_0 and name_1.
    r->setObjectName(name);
    r->setFont(font);
    Place(r, x, y, width, height);
    // The items come before the index: SetItemIndex turns an index without a button into -1.
    // Selecting it this way emits no Click.
    r->SetItems(items);
    r->SetItemIndex(itemIndex);
    Tell(r, telling);
    return r;
}

ScrollBar* NewScrollBar(QWidget* parent, const char* name, int min, int max, int position, int largeChange,
                        int x, int y, int width, int height, const Telling& telling)
{
    auto* b = new ScrollBar(Qt::Horizontal, parent);
    b->setObjectName(name);
    // The range comes before the position, since a scroll bar limits its value to the range in
    // force at that moment.
    b->SetRange(min, max);
    b->SetPosition(position);
    b->SetLargeChange(largeChange);
    Place(b, x, y, width, height);
    Tell(b, telling);
    return b;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& text, bool checked, bool textLeft,
                       int x, int y, int width, int height, const QFont& font, const Telling& telling)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    // Right-to-left layout puts the box on the right of its text.
    if (textLeft)
        c->setLayoutDirection(Qt::RightToLeft);
    c->setFont(font);
    c->setChecked(checked);
    Place(c, x, y, width, height);
    Tell(c, telling);
    return c;
}

void FitTextWidth(QWidget* w, const QString& text, int maxWidth)
{
    QFont f = w->font();
    // Takes the widest spacing that fits: a text too wide at 94 percent but not at 93 gets 93.
    // Starting from 100 also undoes an earlier narrowing when a shorter text follows. If even 80
    // is too wide, 80 is kept and the text exceeds maxWidth.
    for (int percent = 100; percent >= 80; --percent) {
        f.setLetterSpacing(QFont::PercentageSpacing, percent);
        if (detail::DrawnAdvance(w, f, text) <= maxWidth)
            break;
    }
    w->setFont(f);
}

void SetAlign(QWidget* w, Align align)
{
    // The property must be set first, because Watch arranges at once and reads it. A widget
    // without a parent only records its alignment; nothing is arranged until SetAlign is called
    // again under a parent.
    w->setProperty(Aligner::kAlignProperty, int(align));
    if (QWidget* parent = w->parentWidget())
        Aligner::Of(parent)->Watch(w);
}

} // namespace plat
