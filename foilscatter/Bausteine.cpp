#include "foilscatter/Bausteine.h"


QPushButton* Knopf(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    plat::Place(b, x, y, w, h);
    return b;
}

plat::Label* Beschriftung(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* l = new plat::Label(parent, text);
    if (name)
        l->setObjectName(name);
    plat::Place(l, x, y);
    return l;
}
