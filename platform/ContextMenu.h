#pragma once
/// Context menus that a keyboard reaches too: the Menu key and Shift+F10 open the menu
/// of the focused control (or of the nearest parent that has one), the right mouse
/// button opens it where a window gives that button no other meaning.

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace plat {

/// Gives `w` a context menu of `actions`, in this order (nullptr: a separator). The
/// actions are added to `w` too, so their shortcuts work as their shortcut context
/// says. `withMouse`: the right mouse button opens the menu as well; without it a
/// right click on `w` opens nothing (not even a parent's menu). Calling it again
/// replaces the list.
void SetContextMenu(QWidget* w, const QList<QAction*>& actions, bool withMouse = true);
/// The actions of `w`'s context menu (separators as nullptr), empty if it has none.
QList<QAction*> ContextMenuActions(const QWidget* w);
/// Opens `w`'s context menu now at `w`'s centre, as the keys do; returns when it closes.
void OpenContextMenu(QWidget* w);

/// A checkable or plain action for a context menu: German text, object name, shortcut.
QAction* NewAction(QWidget* owner, const char* name, const QString& text, const QKeySequence& key,
                   bool checkable = false);

} // namespace plat
