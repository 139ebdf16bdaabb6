// Clipboard and screen readers: copying tables and pictures with Ctrl+C, naming
// pictures, panels and grids for assistive technology.
#include "platform/Widgets.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QToolButton>

namespace plat {

namespace {

/// A picture: a graphic whose name and description the window sets.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) { }
};

/// A panel: its caption is painted, not a label, so it is its name.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* w) : QAccessibleWidget(w, QAccessible::Pane) { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const Panel*>(widget())->Caption();
        return QAccessibleWidget::text(t);
    }
};

/// A grid: a table whose name the window sets; the description tells its size and
/// column heads.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(StringGrid* w) : QAccessibleWidget(w, QAccessible::Table) { }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
            return QAccessibleWidget::text(t);
        const auto* g = static_cast<const StringGrid*>(widget());
        const int rows = g->RowCount() - g->FixedRows();
        QString d = QString::number(rows) + (rows == 1 ? " Zeile" : " Zeilen");
        QStringList heads;
        for (int c = 0; g->FixedRows() > 0 && c < g->ColCount(); ++c)
            heads << g->Cells(c, 0).simplified();
        if (!heads.isEmpty())
            d += ", Spalten: " + heads.join(" | ");
        return d;
    }
};

/// A window: a main window (no owner) is a window for screen readers, a window with
/// an owner a dialog.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) { }
    QAccessible::Role role() const override
    {
        return widget()->parentWidget() ? QAccessible::Dialog : QAccessible::Window;
    }
};

/// A speed button is a button, also while it is down (Qt would call a tool button that
/// can stay down a check box); one of a group is a toggle button that can be pressed.
class SpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(SpeedButton* w) : QAccessibleWidget(w, QAccessible::Button) { }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* b = static_cast<const SpeedButton*>(widget());
        if (b->GroupIndex() > 0) {
            s.checkable = true;
            s.checked = b->Down();
        }
        s.pressed = b->isDown();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = static_cast<const SpeedButton*>(widget())->toolTip();
        return text;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && widget()->isEnabled())
            static_cast<SpeedButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("plat::Form"))
        return new FormAccessible(w);
    if (className == QLatin1String("plat::SpeedButton"))
        return new SpeedButtonAccessible(static_cast<SpeedButton*>(w));
    if (className == QLatin1String("plat::Image") || className == QLatin1String("plat::PaintBox") ||
        className == QLatin1String("plat::PictureRegion"))
        return new PictureAccessible(w);
    if (className == QLatin1String("plat::Panel"))
        return new PanelAccessible(static_cast<Panel*>(w));
    if (className == QLatin1String("plat::TabControl"))
        return new QAccessibleWidget(w, QAccessible::Pane);
    if (className == QLatin1String("plat::StringGrid"))
        return new GridAccessible(static_cast<StringGrid*>(w));
    return nullptr;
}

} // namespace

namespace detail {

void InstallAccessibleFactory()
{
    // Every time, not once: the list of factories is emptied when an application
    // ends, and a program that measures the screen with a first, short-lived
    // application would otherwise run its real one without ours. Qt keeps a factory
    // once.
    QAccessible::installFactory(&Factory);
}

} // namespace detail

namespace {

void InstallFactory() { detail::InstallAccessibleFactory(); }

/// Moves a picture behind the other controls of its window in the tab order the
/// first time it is shown, when all controls of the window exist.
class TabOrderOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        QWidget* win = w->window();
        QWidget* first = nullptr;
        QWidget* last = nullptr;
        for (QWidget* n = win->nextInFocusChain(); n && n != win; n = n->nextInFocusChain()) {
            if (n == w || w->isAncestorOf(n) || n->focusPolicy() == Qt::NoFocus)
                continue;
            if (!first)
                first = n;
            last = n;
        }
        // The chain is a ring: a picture right at its start already counts as
        // following the last control, so it is first moved behind the first one.
        if (first)
            QWidget::setTabOrder(first, w);
        if (last && last != first)
            QWidget::setTabOrder(last, w);
        // A window about to appear gives the focus to its first control, not to the
        // picture it may have picked before the picture moved to the end.
        if (first && (!win->focusWidget() || win->focusWidget() == w) && !win->isActiveWindow())
            first->setFocus(Qt::OtherFocusReason);
        w->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

/// The focus frame of a picture: a ring just outside the picture's pixels, drawn by a
/// widget of its own beside the picture, so that the picture itself looks the same
/// with and without the focus. Where the picture reaches its parent's edge there is
/// no room outside, and that side of the ring lies on the picture's outermost pixels.
class FocusRing : public QWidget {
public:
    static constexpr int kWidth = 2;

    explicit FocusRing(QWidget* picture) : QWidget(picture->parentWidget()), picture_(picture)
    {
        setObjectName(QStringLiteral("Fokusrahmen"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QString()); // not a control of its own
        hide();
    }

    void Follow()
    {
        if (!picture_ || !parentWidget())
            return;
        const bool focused = picture_->hasFocus() && picture_->isVisible();
        if (!focused) {
            hide();
            return;
        }
        // The part of the picture its parent shows (a picture may reach past it).
        const QRect g = picture_->geometry().intersected(parentWidget()->rect());
        const QRect outer = g.adjusted(-kWidth, -kWidth, kWidth, kWidth).intersected(parentWidget()->rect());
        QRect inner = g;
        if (outer.left() > g.left() - kWidth)
            inner.setLeft(g.left() + kWidth);
        if (outer.top() > g.top() - kWidth)
            inner.setTop(g.top() + kWidth);
        if (outer.right() < g.right() + kWidth)
            inner.setRight(g.right() - kWidth);
        if (outer.bottom() < g.bottom() + kWidth)
            inner.setBottom(g.bottom() - kWidth);
        setGeometry(outer);
        setMask(QRegion(outer.translated(-outer.topLeft())) - QRegion(inner.translated(-outer.topLeft())));
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Highlight));
    }

private:
    QPointer<QWidget> picture_;
};

/// Shows and places a picture's focus ring.
class FocusRingKeeper : public QObject {
public:
    explicit FocusRingKeeper(QWidget* picture) : QObject(picture) { }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* picture = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::FocusIn:
            if (!ring_ && picture->parentWidget()) {
                ring_ = new FocusRing(picture);
                connect(picture, &QObject::destroyed, ring_.data(), &QObject::deleteLater);
            }
            [[fallthrough]];
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (ring_)
                ring_->Follow();
            break;
        case QEvent::ParentChange: delete ring_; break;
        default: break;
        }
        return false;
    }

private:
    QPointer<FocusRing> ring_;
};

} // namespace

// Panels and grids are named from the start, also where no picture exists.
Q_COREAPP_STARTUP_FUNCTION(InstallFactory)

namespace detail {

void SetUpPicture(QWidget* picture)
{
    InstallFactory();
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->installEventFilter(new TabOrderOnShow(picture));
    picture->installEventFilter(new FocusRingKeeper(picture));
}

bool CopyImageOnKey(QKeyEvent* e, const QImage& image)
{
    if (!e->matches(QKeySequence::Copy) || image.isNull())
        return false;
    QGuiApplication::clipboard()->setImage(image);
    e->accept();
    return true;
}

void CopyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

} // namespace detail

PictureRegion::PictureRegion(QWidget* parent, std::function<QImage()> source)
    : QWidget(parent), source_(std::move(source))
{
    detail::SetUpPicture(this);
}

void PictureRegion::keyPressEvent(QKeyEvent* e)
{
    if (!detail::CopyImageOnKey(e, CopyPicture()))
        QWidget::keyPressEvent(e);
}

QString GridText(const StringGrid& grid)
{
    QStringList lines;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.ColCount(); ++c) {
            QString cell = grid.Cells(c, r);
            cell.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
            cells << cell.trimmed();
        }
        lines << cells.join('\t');
    }
    return lines.join('\n');
}

void SetPictureDescription(QWidget* picture, const QString& name, const QString& description)
{
    InstallFactory();
    if (picture->accessibleName() != name)
        picture->setAccessibleName(name);
    if (picture->accessibleDescription() != description)
        picture->setAccessibleDescription(description);
}

void NameControl(QWidget* control, const QString& caption)
{
    QString name = caption.trimmed();
    if (name.endsWith(':'))
        name = name.chopped(1).trimmed();
    control->setAccessibleName(name);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        area->verticalScrollBar()->setAccessibleName(name + ": Bildlauf senkrecht");
        area->horizontalScrollBar()->setAccessibleName(name + ": Bildlauf waagerecht");
    }
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->view()->setAccessibleName(name + ": Auswahlliste");
    if (auto* spin = qobject_cast<SpinButton*>(control)) {
        spin->UpButton()->setAccessibleName(name + " erhöhen");
        spin->DownButton()->setAccessibleName(name + " verringern");
    }
}

} // namespace plat
