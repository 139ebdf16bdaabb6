/*
 * Connects the experiment's windows to the platform's help, file dialogs and writers, and manages
 * the checkable diagram actions. The two save functions ask for a name first and write only if one
 * comes back. The switch object keeps no state of its own: the checked flags live in the actions,
 * whose toggles it merges into one signal and which it reads afresh for each query.
 */
#include "decaydice/Zusaetze.h"

#include "platform/ContextMenu.h"
#include "platform/Csv.h"
#include "platform/Help.h"
#include "platform/Saving.h"

#include <QAction>
#include <QImage>

void HilfeZeigen(plat::Hilfe* hilfe, const QString& stichwort, QWidget* ueber)
{
    if (hilfe)
        hilfe->Stichwort(kHilfedatei, stichwort, ueber);
}

void TabelleSpeichern(QWidget* eltern, const TZeilen& zeilen, const QString& vorschlag)
{
    const QString datei =
        plat::AskSaveFileName(eltern, "Tabelle speichern", vorschlag, "CSV-Dateien (*.csv)", "csv");
    if (datei.isEmpty())
        return;
    const std::string text = plat::CsvText(zeilen);
    // The explicit length makes the byte array take the whole text instead of stopping at a zero
    // byte.
    plat::WriteFileSafely(eltern, datei, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

void BildSpeichern(QWidget* eltern, const QImage& bild, const QString& vorschlag)
{
    const QString datei =
        plat::AskSaveFileName(eltern, "Bild speichern", vorschlag, "PNG-Bilder (*.png)", "png");
    if (!datei.isEmpty())
        plat::SavePng(eltern, bild, datei);
}

TDiagrammSchalter::TDiagrammSchalter(QWidget* fenster, bool mitHalbwertszeit) : QObject(fenster)
{
    Erwartung = plat::NewAction(fenster, "Erwartung", "Erwartete Anzahl N₀·qᵏ", QKeySequence("Ctrl+E"), true);
    Band = plat::NewAction(fenster, "Band", "Streuung eines Experiments (±1σ)", QKeySequence("Ctrl+B"), true);
    LogAchse = plat::NewAction(fenster, "LogAchse", "Logarithmische Achse", QKeySequence("Ctrl+L"), true);
    // Both pointers are set together or both stay null, so Aktionen() tests only the first.
    if (mitHalbwertszeit) {
        Halbwertszeit = plat::NewAction(fenster, "HalbwertszeitVergleich",
                                        "Halbwertszeit gemessen und erwartet", QKeySequence("Ctrl+H"), true);
        Anpassung = plat::NewAction(fenster, "Anpassung", "Angepasster Zerfall (λ, T½)",
                                    QKeySequence("Ctrl+A"), true);
    }
    // Must follow the creation above, because Aktionen() reads the member pointers.
    for (QAction* a : Aktionen())
        connect(a, &QAction::toggled, this, &TDiagrammSchalter::Geaendert);
}

QList<QAction*> TDiagrammSchalter::Aktionen() const
{
    QList<QAction*> a{Erwartung, Band, LogAchse};
    if (Halbwertszeit)
        a << Halbwertszeit << Anpassung;
    return a;
}

void TDiagrammSchalter::Zuruecksetzen()
{
    for (QAction* a : Aktionen()) {
        // Blocks toggled, so Geaendert stays silent during a reset and the caller has to refresh
        // the diagram itself.
        const QSignalBlocker still(a);
        a->setChecked(false);
    }
}

TDiagrammZusaetze TDiagrammSchalter::Zusaetze() const
{
    // Halbwertszeit and Anpassung are not carried over; their state has to be read from the
    // actions.
    TDiagrammZusaetze z;
    z.Erwartung = Erwartung->isChecked();
    z.Band = Band->isChecked();
    z.LogAchse = LogAchse->isChecked();
    return z;
}
