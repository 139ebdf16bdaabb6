/*
 * Turns results into rows of text cells, header first, ready to be written as CSV. Whole counts
 * and degree limits go through IntText, the other numbers through CsvZahl. Only position ties a
 * cell to its title, so a column added or moved in a header needs the same change in the rows
 * below it.
 */
#include "foilscatter/Tabellendatei.h"

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"
#include "foilscatter/Streugesetz.h"
#include "foilscatter/Zielschuss.h"

std::string CsvZahl(Extended x, int Dezimalen)
{
    return plat::CommaDecimal(plat::FormatFixed(static_cast<double>(x), Dezimalen));
}

TTabelle Winkeltabelle(const TAlphateilchenSchar& Schar)
{
    TTabelle t{{"Ablenkwinkel in Grad", "Absolute Häufigkeit", "Relative Häufigkeit in %"}};
    const int N = Schar.Anzahl();
    for (int i = 0; i <= 180; ++i) {
        const int n = Schar.AnzahlImWinkelbereich(i, i);
        // An empty beam gets "0" instead of a division by zero. Otherwise 3 of 200 give 1.5,
        // written as "1,5000".
        t.push_back({plat::IntText(i), plat::IntText(n),
                     N > 0 ? CsvZahl(static_cast<Extended>(n) * 100.0L / N, 4) : std::string("0")});
    }
    return t;
}

TTabelle Gesetztabelle(const std::vector<TGesetzvergleich>& Vergleich)
{
    TTabelle t{{"von Grad", "bis Grad", "gemessen", "nach dem Gesetz", "gemessen : Gesetz", "Fehler"}};
    for (const TGesetzvergleich& v : Vergleich)
        t.push_back({plat::IntText(v.Von), plat::IntText(v.Bis), plat::IntText(v.Gemessen),
                     CsvZahl(v.Erwartet, 2), CsvZahl(v.Verhaeltnis, 4), CsvZahl(v.Fehler, 4)});
    return t;
}

TTabelle Zieltabelle(const std::vector<TZielschuss>& Schuesse)
{
    TTabelle t{{"Element", "E in MeV", "b in fm", "b in Einheiten von d", "Ablenkwinkel gemessen in Grad",
                "Ablenkwinkel nach tan(ϑ/2) = d/(2b) in Grad", "Ablenkwinkel mit der Kraft bis 50·d in Grad",
                "kleinster Abstand gemessen in fm", "kleinster Abstand nach der Formel in fm", "Bahn"}};
    for (const TZielschuss& z : Schuesse) {
        // Stays empty if no entry of the table has this Ordnungszahl.
        std::string name;
        for (const TElement& e : Elementtabelle)
            if (e.Ordnungszahl == z.Ordnungszahl)
                name = e.Elementname;
        // Lengths are held in metres, so 1e15 turns them into fm: 2.5e-14 m becomes "25,0000".
        t.push_back({name, CsvZahl(z.EnergieMeV, 0), CsvZahl(z.Stossparameter * 1e15L, 4),
                     CsvZahl(z.Stossparameter / z.Minimalabstand, 4), CsvZahl(z.Ablenkwinkel, 4),
                     CsvZahl(z.AblenkwinkelFormel, 4), CsvZahl(z.AblenkwinkelGekappt, 4),
                     CsvZahl(z.Naechster * 1e15L, 4), CsvZahl(z.NaechsterFormel * 1e15L, 4),
                     z.Verfahren == TBahnverfahren::Exakt ? "exakt" : "Euler"});
    }
    return t;
}
