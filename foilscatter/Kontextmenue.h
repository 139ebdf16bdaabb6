#pragma once
/// Context menus of the pictures and tables: opened by the right mouse button, the
/// Menu key and Shift+F10, each with the actions (and their keys) its window offers.

#include <QList>
#include <QPoint>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QWidget;

/// Gives `ziel` a context menu of the actions `aktionen` returns at the moment it
/// opens, given the point it was asked for at (in `ziel`'s coordinates: the mouse, or
/// the control's centre for the keys). The menu opens without waiting (a popup) at the mouse, or for the keys at
/// the control's centre, and is named "Kontextmenue". While `erlaubt` (if given)
/// returns false the right button is left to the control (where it means something
/// else there), but the keys still open the menu. For a table the menu also
/// answers the mouse on its cells.
void Kontextmenue(QWidget* ziel, std::function<QList<QAction*>(QPoint)> aktionen,
                  std::function<bool()> erlaubt = {});

/// The context menu open at the moment, if any (for tests).
QMenu* OffenesKontextmenue();
