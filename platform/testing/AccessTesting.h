#pragma once
/// Test helper (platform_testing): for the window tests of every program.
/// Checks for window tests: what a screen reader finds in a window.

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <string>

namespace plat::test {

/// Every control or picture below `window` that assistive technology would present
/// without a name, found by walking the window's QAccessible tree: buttons, check
/// boxes, radio buttons, edits, spin boxes, combo boxes, scroll bars, sliders, tabs,
/// lists, tables, progress bars, menu items, graphics, and anything else that takes
/// the focus. One line per offender: role, objectName, class and the names of its
/// parents. Controls hidden at the moment are skipped unless `withHidden` is set.
QStringList NamelessControls(QWidget* window, bool withHidden = false);

/// Appends NamelessControls(window) to `list`, each line prefixed with `state` (what
/// the window showed), after pending events have been handled.
void CollectNameless(QStringList& list, QWidget* window, const QString& state);

/// The name and the description assistive technology gets for `w` (UTF-8).
std::string AccessibleName(QWidget* w);
std::string AccessibleDescription(QWidget* w);

/// Focuses `control` (a failed assertion when it cannot take the focus), puts a
/// marker text on the clipboard and presses Ctrl+C on the control.
void PressCopy(QWidget* control);
/// The image on the clipboard, as RGB32 for comparing with bitmaps.
QImage ClipboardImage();

} // namespace plat::test
