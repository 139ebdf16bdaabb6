#include "foilscatter/Bausteine.h"

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Ausgabe.h"

#include <QString>

#include <cmath>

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

QString SzenenBeschreibung(const TAusgabe& szene, bool mitBahnen)
{
    // Each zoom step multiplies the scale by the zoom-in factor.
    const int stufe = static_cast<int>(
        std::lround(std::log(static_cast<double>(szene.MassstabMax() / szene.Massstab())) /
                    std::log(1.0 / static_cast<double>(szene.Einstellungen().FaktorHinein))));
    QString s = "Versuchsaufbau, Zoomstufe " + QString::number(stufe) +
                ", Maßstab: 100 Pixel = " + QString::fromStdString(Massstabtext(100 * szene.Massstab()));
    if (!szene.Schar())
        s += "; keine Alphateilchen";
    else
        s += "; " + QString::number(szene.Schar()->Anzahl()) + " Alphateilchen" +
             (mitBahnen ? ", Bahnen dargestellt" : ", Bahnen nicht dargestellt");
    return s;
}
