/*
 * Lets the OK-only windows close through their own handler, and builds display texts: a diagram
 * description, a locale-formatted probability and a grid cell centred with blanks.
 */
#include "decaydice/Bausteine.h"

#include "decaydice/Diagramm.h"
#include "platform/Numbers.h"

#include <QFontMetrics>

void TNurOkFormular::OkSchliessen()
{
    // CloseQuery returns this flag, so it must be set before Close() and cleared afterwards; left
    // set, it would let later close requests through.
    okGedrueckt_ = true;
    Close();
    okGedrueckt_ = false;
}

void TNurOkFormular::showEvent(QShowEvent* e)
{
    okGedrueckt_ = false;
    plat::Form::showEvent(e);
}

QString DiagrammBeschreibung(const TDiagrammZeichner& d)
{
    if (d.N0() <= 0)
        return "Diagramm: noch keine Würfe";
    // The title's beginning decides the axis wording: unless it starts with "Zeit", the range is
    // given in throws.
    const bool zeit = d.XTitel().rfind("Zeit", 0) == 0;
    QString s = "Diagramm: Anzahl der Würfel (0 bis " + QString::number(d.YMax()) + ") über ";
    s += zeit ? "der Zeit, 0 bis " + QString::fromStdString(d.ZeitMax().ZeitText())
              : "der Zahl der Würfe, 0 bis " + QString::number(d.XMax()) + " Würfe";
    s += d.Flaechen() ? "; als Flächen" : "; als Kurve";
    if (!d.OhneGitter())
        s += ", mit Gitter";
    if (d.Halbwertmodus() == THalbwertlinien::Halbwert)
        s += ", mit Halbwertlinie";
    else if (d.Halbwertmodus() == THalbwertlinien::MitHalbwertszeit)
        s += ", mit Halbwertlinie und Halbwertszeiten";
    // The additions, when switched on, and the numbers written into the picture.
    const TDiagrammZusaetze& z = d.Zusaetze();
    if (z.LogAchse)
        s += ", Anzahl logarithmisch";
    if (z.Erwartung)
        s += ", mit erwarteter Anzahl";
    if (z.Band)
        s += ", mit Streuband";
    if (z.Anpassung)
        s += ", mit angepasstem Zerfall";
    for (const std::string& t : z.Texte)
        s += "; " + QString::fromStdString(t);
    return s;
}

QString WahrscheinlichkeitText(double p) { return QString::fromStdString(plat::FormatFixedLocale(p, 6, 8)); }

QString ZelleZentrieren(const QString& text, int spaltenbreite, const QFont& font)
{
    const QFontMetrics fm(font);
    const int blank = fm.horizontalAdvance(' ');
    // Keeps the division below from dividing by zero.
    if (blank <= 0)
        return text;
    // Half the free width goes in front: column 64, text 24 and blank 4 give 40 / 8 = 5 blanks.
    const int n = (spaltenbreite - fm.horizontalAdvance(text)) / (2 * blank);
    return n > 0 ? QString(n, ' ') + text : text;
}
