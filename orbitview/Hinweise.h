#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// Hints in the legacy form "short|long": the short part shows as a tooltip when the
/// mouse rests on the control, the long part goes to the status line (through Qt's
/// status tips, which travel to the main window). Without "|" both parts are the
/// whole text. General, for any window.

#include <QString>

class QAction;
class QWidget;

namespace orbitview {

QString KurzerHinweis(const QString& hinweis);
QString LangerHinweis(const QString& hinweis);

/// Sets tooltip and status tip of `w` from `hinweis`; the text itself is kept in the
/// property "hint" for tests.
void SetzeHinweis(QWidget* w, const QString& hinweis);
void SetzeHinweis(QAction* a, const QString& hinweis);
QString Hinweis(const QWidget* w);

} // namespace orbitview
