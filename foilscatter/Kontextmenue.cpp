/*
 * Gives a widget a context menu that opens by mouse, Menu key or Shift+F10. An event filter
 * catches these events, asks the caller's function for the actions at that point and pops up a
 * fresh menu without blocking. One pointer shared by all filters tracks the latest menu, so a
 * second request while it is visible does nothing.
 */
#include "foilscatter/Kontextmenue.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Becomes null by itself when the closed menu is deleted.
QPointer<QMenu> offen;

class Menuefilter : public QObject {
public:
    Menuefilter(QWidget* ziel, std::function<QList<QAction*>(QPoint)> aktionen, std::function<bool()> erlaubt)
        : QObject(ziel), ziel_(ziel), aktionen_(std::move(aktionen)), erlaubt_(std::move(erlaubt))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ContextMenu) {
            auto* c = static_cast<QContextMenuEvent*>(e);
            // Only mouse requests ask erlaubt_; an empty function permits them. A refused event
            // travels on to the widget.
            if (c->reason() == QContextMenuEvent::Mouse && erlaubt_ && !erlaubt_())
                return false;
            auto* w = static_cast<QWidget*>(o);
            // The position is relative to the receiver, which may be the viewport, so ziel_ would
            // map it wrongly.
            Oeffne(c->reason() == QContextMenuEvent::Mouse ? w->mapToGlobal(c->pos()) : Mitte());
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool shiftF10 = k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier;
            const bool menue = k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier;
            if (shiftF10 || menue) {
                Oeffne(Mitte());
                return true;
            }
        }
        return false;
    }

private:
    QPoint Mitte() const { return ziel_->mapToGlobal(ziel_->rect().center()); }
    void Oeffne(QPoint wo)
    {
        if (offen && offen->isVisible())
            return; // the Menu key may come as a key and as a menu request
        auto* menue = new QMenu(ziel_);
        menue->setObjectName("Kontextmenue");
        menue->setAttribute(Qt::WA_DeleteOnClose);
        // The menu does not own the actions, so they outlive it.
        menue->addActions(aktionen_(ziel_->mapFromGlobal(wo)));
        offen = menue;
        menue->popup(wo);
    }

    QWidget* ziel_;
    std::function<QList<QAction*>(QPoint)> aktionen_;
    std::function<bool()> erlaubt_;
};

} // namespace

void Kontextmenue(QWidget* ziel, std::function<QList<QAction*>(QPoint)> aktionen,
                  std::function<bool()> erlaubt)
{
    // The target owns the filter as its child.
    auto* f = new Menuefilter(ziel, std::move(aktionen), std::move(erlaubt));
    ziel->installEventFilter(f);
    if (auto* s = qobject_cast<QAbstractScrollArea*>(ziel))
        s->viewport()->installEventFilter(f);
}

QMenu* OffenesKontextmenue() { return offen && offen->isVisible() ? offen.data() : nullptr; }
