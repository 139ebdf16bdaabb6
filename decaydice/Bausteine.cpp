#include "decaydice/Bausteine.h"

#include "platform/Numbers.h"

#include <QFontMetrics>

void TNurOkFormular::OkSchliessen()
{
    okGedrueckt_ = true;
    Close();
    okGedrueckt_ = false;
}

void TNurOkFormular::showEvent(QShowEvent* e)
{
    okGedrueckt_ = false;
    plat::Form::showEvent(e);
}

QString WahrscheinlichkeitText(double p) { return QString::fromStdString(plat::FormatFixedLocale(p, 6, 8)); }

QString ZelleZentrieren(const QString& text, int spaltenbreite, const QFont& font)
{
    const QFontMetrics fm(font);
    const int blank = fm.horizontalAdvance(' ');
    if (blank <= 0)
        return text;
    const int n = (spaltenbreite - fm.horizontalAdvance(text)) / (2 * blank);
    return n > 0 ? QString(n, ' ') + text : text;
}
