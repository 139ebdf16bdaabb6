#include "decaydice/Bausteine.h"

#include "platform/Numbers.h"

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

QString AnteilText(long long vorher, long long nachher)
{
    const double anteil = vorher > 0 ? double((vorher - nachher) * 100) / double(vorher) : 0.0;
    return QString::fromStdString(plat::CommaDecimal(plat::FormatFixed(anteil, 1, 3))) + "%";
}
