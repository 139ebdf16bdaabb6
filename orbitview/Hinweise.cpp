/*
 * Cuts hint texts at the first "|" only, so "a|b|c" gives "a" for the tooltip and "b|c" for the
 * status line.
 */
#include "orbitview/Hinweise.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace orbitview {

QString KurzerHinweis(const QString& hinweis)
{
    const auto i = hinweis.indexOf('|');
    return i < 0 ? hinweis : hinweis.left(i);
}

QString LangerHinweis(const QString& hinweis)
{
    const auto i = hinweis.indexOf('|');
    return i < 0 ? hinweis : hinweis.mid(i + 1);
}

void SetzeHinweis(QWidget* w, const QString& hinweis)
{
    w->setProperty("hint", hinweis);
    w->setToolTip(KurzerHinweis(hinweis));
    w->setStatusTip(LangerHinweis(hinweis));
}

void SetzeHinweis(QAction* a, const QString& hinweis)
{
    // An action gets no tooltip here, only the status tip and the kept text.
    a->setProperty("hint", hinweis);
    a->setStatusTip(LangerHinweis(hinweis));
}

QString Hinweis(const QWidget* w) { return w->property("hint").toString(); }

} // namespace orbitview
