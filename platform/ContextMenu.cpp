/*
 * Keeps a widget's menu actions in a dynamic property and opens them from an event filter owned by
 * that widget. SetContextMenu writes the list and installs the filter on the first call; the
 * filter reads the list back through ContextMenuActions whenever a menu opens, so a new list needs
 * no new filter. OpenContextMenu hands the same filter a key press of its own making, so that
 * calls and keys take one path.
 */
#include "platform/ContextMenu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace plat {

namespace {

const char* const kAktionen = "plat_contextMenuActions";
const char* const kFilter = "plat_contextMenuFilter";

class MenueFilter : public QObject {
public:
    MenueFilter(QWidget* w, bool mitMaus) : QObject(w), w_(w), mitMaus_(mitMaus) { setObjectName(kFilter); }
    void SetzeMitMaus(bool an) { mitMaus_ = an; }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::ContextMenu) {
            auto* c = static_cast<QContextMenuEvent*>(e);
            // The keys are handled below, on the key press itself.
            if (c->reason() == QContextMenuEvent::Keyboard)
                return true;
            // Returning true ends the event here; passed on, it could reach a parent and open that
            // parent's menu.
            if (!mitMaus_)
                return true;
            Oeffnen(c->globalPos());
            return true;
        }
        // The filter may also sit on a scroll area's viewport. Keys count only when they arrive at
        // the widget itself.
        if (e->type() == QEvent::KeyPress && objekt == w_) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool menue = k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier;
            const bool shiftF10 = k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier;
            if (menue || shiftF10) {
                Oeffnen(w_->mapToGlobal(w_->rect().center()));
                return true;
            }
        }
        return false;
    }

private:
    void Oeffnen(QPoint wo)
    {
        const QList<QAction*> aktionen = ContextMenuActions(w_);
        if (aktionen.isEmpty())
            return;
        QMenu menue(w_);
        menue.setObjectName("Kontextmenue");
        for (QAction* a : aktionen) {
            if (a)
                menue.addAction(a);
            else
                menue.addSeparator();
        }
        // exec blocks until the menu closes. The menu does not own the actions added to it, so
        // they survive its end.
        menue.exec(wo);
    }

    QWidget* w_;
    bool mitMaus_;
};

} // namespace

void SetContextMenu(QWidget* w, const QList<QAction*>& actions, bool withMouse)
{
    QList<QAction*> alte = ContextMenuActions(w);
    for (QAction* a : alte)
        if (a)
            w->removeAction(a);
    // The property holds plain pointers, so an action must live as long as it is listed here. A
    // null entry stays null on the way back and marks a separator.
    QVariantList liste;
    for (QAction* a : actions) {
        liste << QVariant::fromValue(static_cast<QObject*>(a));
        if (a)
            w->addAction(a);
    }
    w->setProperty(kAktionen, liste);
    // (MenueFilter has no meta object of its own: it is found by its name.)
    auto* filter = static_cast<MenueFilter*>(w->findChild<QObject*>(kFilter, Qt::FindDirectChildrenOnly));
    if (filter) {
        filter->SetzeMitMaus(withMouse);
        return;
    }
    filter = new MenueFilter(w, withMouse);
    w->installEventFilter(filter);
    // A scroll area gets its mouse events on its viewport.
    if (auto* bereich = qobject_cast<QAbstractScrollArea*>(w))
        bereich->viewport()->installEventFilter(filter);
}

QList<QAction*> ContextMenuActions(const QWidget* w)
{
    QList<QAction*> aktionen;
    for (const QVariant& v : w->property(kAktionen).toList())
        aktionen << qobject_cast<QAction*>(v.value<QObject*>());
    return aktionen;
}

void OpenContextMenu(QWidget* w)
{
    // Must match the Shift+F10 test in eventFilter, and `w` must be passed as the watched object,
    // or the filter lets the event pass.
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    if (QObject* filter = w->findChild<QObject*>(kFilter, Qt::FindDirectChildrenOnly))
        filter->eventFilter(w, &taste);
}

QAction* NewAction(QWidget* owner, const char* name, const QString& text, const QKeySequence& key,
                   bool checkable)
{
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setCheckable(checkable);
    // The menu shows the key beside the text.
    a->setShortcutVisibleInContextMenu(true);
    return a;
}

} // namespace plat
