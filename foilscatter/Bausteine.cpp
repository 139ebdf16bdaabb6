/*
 * Builds German status sentences from the state of the scene and the flight. The flight's text
 * begins with a semicolon, so it can be appended directly to the scene's.
 */
#include "foilscatter/Bausteine.h"

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Ausgabe.h"
#include "foilscatter/Flug.h"
#include "platform/Numbers.h"

#include <QString>

#include <cmath>

// The zoom level is the logarithm of the scale ratio to the base of one zoom step, rounded so that
// floating-point noise cannot shift it: a ratio of 4 with factor 0.5 gives log 4 / log 2 = 2. The
// factor must be positive and not 1.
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

QString FlugBeschreibung(const TFlug& flug)
{
    QString s = "; Flug der Alphateilchen ";
    s += flug.AmEnde() ? "am Ende" : flug.Laeuft() ? "läuft" : "angehalten";
    if (flug.SichtBleibtLeer())
        s += ", hier kommt kein Teilchen vorbei";
    else
        s += ", gelandet: " + QString::fromStdString(plat::IntText(flug.Gelandet())) + " von " +
             QString::fromStdString(plat::IntText(flug.Anzahl()));
    return s;
}
