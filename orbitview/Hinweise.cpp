/*
 * Passes widget hints on to the platform helpers, but sets those of actions itself, because a
 * QAction is not a QWidget.
 */
#include "orbitview/Hinweise.h"

#include "platform/Widgets.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace orbitview {

QString KurzerHinweis(const QString& hinweis) { return plat::ShortHint(hinweis); }

QString LangerHinweis(const QString& hinweis) { return plat::LongHint(hinweis); }

void SetzeHinweis(QWidget* w, const QString& hinweis) { plat::SetHint(w, hinweis); }

void SetzeHinweis(QAction* a, const QString& hinweis)
{
    // Keeps the unsplit text, "|" included; the status tip below gets only the long part.
    a->setProperty("hint", hinweis);
    a->setStatusTip(LangerHinweis(hinweis));
}

QString Hinweis(const QWidget* w) { return plat::Hint(w); }

} // namespace orbitview
