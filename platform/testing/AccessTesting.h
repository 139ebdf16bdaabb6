#pragma once
/// Checks for window tests: what a screen reader finds in a window.

#include <QStringList>
#include <QWidget>

namespace plat::test {

/// Every control or picture below `window` that assistive technology would present
/// without a name, found by walking the window's QAccessible tree: buttons, check
/// boxes, radio buttons, edits, spin boxes, combo boxes, scroll bars, sliders, tabs,
/// lists, tables, progress bars, menu items, graphics, and anything else that takes
/// the focus. One line per offender: role, objectName, class and the names of its
/// parents. Controls hidden at the moment are skipped unless `withHidden` is set.
QStringList NamelessControls(QWidget* window, bool withHidden = false);

} // namespace plat::test
