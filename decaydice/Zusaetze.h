#pragma once
/// What the windows of the dice experiment offer beside the specified controls: the
/// additions to the diagrams (switched in context menus and by keys), saving tables
/// and pictures, and the help.

#include "decaydice/Ausgabe.h"
#include "decaydice/Diagramm.h"
#include "decaydice/Tabellen.h"

#include <QObject>
#include <QString>

class QAction;
class QImage;
class QWidget;

namespace plat {
class Hilfe;
}

/// The name of the help file (Kubiko.qch, in share/decaydice/hilfe when installed).
inline constexpr const char* kHilfedatei = "Kubiko";

/// Opens the help at keyword `stichwort`; `ueber` is the modal window open now (or
/// null). Does nothing without a help.
void HilfeZeigen(plat::Hilfe* hilfe, const QString& stichwort, QWidget* ueber);

/// Asks for a file name and writes the rows as CSV; a failure shows a "Fehler" box.
void TabelleSpeichern(QWidget* eltern, const TZeilen& zeilen, const QString& vorschlag);
/// Asks for a file name and writes the picture as PNG at its own (the screen's) resolution.
void BildSpeichern(QWidget* eltern, const QImage& bild, const QString& vorschlag);

/// The switches of a diagram's additions, as checkable actions of `fenster` with their
/// keys: Ctrl+E the law's mean, Ctrl+B the spread band, Ctrl+L the logarithmic axis,
/// and in the teacher edition's evaluation Ctrl+H the half-life numbers and Ctrl+A
/// the fitted decay. `Geaendert` fires when one is switched.
class TDiagrammSchalter : public QObject {
    Q_OBJECT
public:
    TDiagrammSchalter(QWidget* fenster, bool mitHalbwertszeit);

    QAction* Erwartung;
    QAction* Band;
    QAction* LogAchse;
    QAction* Halbwertszeit = nullptr; ///< null in the student edition and the small diagram
    QAction* Anpassung = nullptr; ///< likewise

    /// The actions in menu order.
    QList<QAction*> Aktionen() const;
    /// All off.
    void Zuruecksetzen();
    /// The switches as diagram additions (without texts and fit).
    TDiagrammZusaetze Zusaetze() const;

signals:
    void Geaendert();
};
