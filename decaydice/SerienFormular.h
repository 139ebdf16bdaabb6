#pragma once
/// The window "Versuchsreihe": many experiments with the main window's settings at
/// once, each throw's remainder drawn from the binomial distribution. It shows the
/// first histories faintly, their mean, the ±1σ and ±2σ bands and the law's curve on
/// the evaluation's axes; in the teacher edition the distribution of the measured
/// half-lives beside the law's half-life; and a table per throw. The series is
/// computed on worker threads while the window stays responsive (progress bar,
/// "Abbrechen").

#include "decaydice/Ausgabe.h"
#include "decaydice/Diagramm.h"
#include "decaydice/Laufzustand.h"
#include "decaydice/Serie.h"
#include "platform/Widgets.h"

#include <QElapsedTimer>

class QAction;
class QProgressBar;
class QPushButton;
class QTimer;

namespace plat {
class Hilfe;
}

class TSerien_Formular : public plat::Form {
    Q_OBJECT
public:
    /// `lauf` must outlive the window; its settings are read at every showing.
    TSerien_Formular(const TLaufzustand& lauf, TEdition ausgabe, QWidget* parent = nullptr);
    ~TSerien_Formular() override;

    void SetzeHilfe(plat::Hilfe* hilfe) { hilfe_ = hilfe; }
    /// Shows the window modally; `zeitachse`: the x axis in time, as the evaluation
    /// shows it (the main window passes true, the evaluation's own default).
    void Zeigen(bool zeitachse);

    /// Starts the series with the numbers in the fields (a running one is cancelled).
    void Starten();
    void Abbrechen();
    bool Rechnet() const;
    /// The last series that ended (empty before the first).
    const TSerienErgebnis& Ergebnis() const { return ergebnis_; }
    const TDiagrammZeichner& Diagramm() const { return diagramm_; }

protected:
    void FormShow() override;
    void FormClose() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Abfragen();
    void Zeichnen();
    void TabelleFuellen();
    void KnoepfeAbgleichen();
    TSerienEinstellung Einstellung() const;
    QString Zeiteinheit() const;

    const TLaufzustand& lauf_;
    const TEdition ausgabe_;
    plat::Hilfe* hilfe_ = nullptr;
    bool zeitachse_ = true;
    TSerienRechner rechner_;
    TSerienErgebnis ergebnis_;
    TSerienEinstellung laufend_;
    TDiagrammZeichner diagramm_;
    QElapsedTimer uhr_;
    double rechenzeit_ = 0;

    plat::Image* Bild_;
    plat::Image* Histogramm_;
    plat::SpinEdit* Anzahl_;
    plat::SpinEdit* Saat_;
    QPushButton* NeueSaat_;
    QPushButton* Starten_;
    QPushButton* Abbrechen_;
    QPushButton* Schliessen_;
    QProgressBar* Fortschritt_;
    plat::Label* Zusammenfassung_;
    plat::StringGrid* Tabelle_;
    QTimer* abfrage_;
    QAction* logAchse_;
};
