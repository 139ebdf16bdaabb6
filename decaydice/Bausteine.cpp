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

QPushButton* NeuerKnopf(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    plat::Place(b, x, y, w, h);
    return b;
}

plat::Label* NeuesLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new plat::Label(parent, text);
    if (name)
        l->setObjectName(name);
    plat::Place(l, x, y);
    return l;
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
