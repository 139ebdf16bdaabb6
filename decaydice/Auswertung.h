#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// The evaluation window "Auswertung:", shown modally after a finished experiment:
/// the large history diagram with its options, a table of every throw, a title line
/// with the settings, segments drawn into the diagram by hand and printing.
///
/// It reads the run state and draws with its own diagram renderer; it changes
/// neither the history nor the settings. Every showing rebuilds title,
/// table and diagram from the run state and resets the options.

#include "decaydice/Ausgabe.h"
#include "decaydice/Diagramm.h"
#include "decaydice/Laufzustand.h"
#include "platform/Widgets.h"

class QAction;
class QCheckBox;
class QPushButton;
class TDiagrammSchalter;
class TSerien_Formular;

namespace plat {
class Hilfe;
}

class TAuswertung_Formular : public plat::Form {
    Q_OBJECT
public:
    /// `lauf` must outlive the window. In the student edition "Halbwert" is never
    /// enabled, so neither automatic line can be shown.
    TAuswertung_Formular(const TLaufzustand& lauf, TEdition ausgabe, QWidget* parent = nullptr);

    /// What "Drucken" prints: the client area as the screen shows it.
    QImage DruckBild();
    /// The large diagram as it was drawn last.
    const TDiagrammZeichner& Diagramm() const { return diagramm_; }

    /// The help (F1) and the series window (Ctrl+R) reached from here; either may be null.
    void SetzeHilfe(plat::Hilfe* hilfe) { hilfe_ = hilfe; }
    void SetzeSerie(TSerien_Formular* serie) { serie_ = serie; }
    /// The switches of the diagram's additions (context menu, keys).
    TDiagrammSchalter& Schalter() const { return *schalter_; }

protected:
    void FormShow() override;

private:
    void ZusaetzeEinrichten();
    /// The additions switched on, with the half-life texts of the teacher edition.
    TDiagrammZusaetze Zusaetze() const;
    void TitelzeileSchreiben();
    void OptionenZuruecksetzen();
    void TabelleFuellen();
    void DiagrammEinrichten();
    /// Draws the diagram anew (stretched or not) onto Image1; removes every segment.
    void DiagrammNeuZeichnen();
    /// Draws the rubber band from StreckenAnfang to StreckenEnde in inverting mode;
    /// drawing it twice restores the picture.
    void GummibandZeichnen();

    void RadioGroup1Click();
    void RadioGroup2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Image1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Image1MouseLeave();
    void Button2Click();
    void Button1Click();

    const TLaufzustand& lauf_;
    const TEdition ausgabe_;
    TDiagrammZeichner diagramm_;
    TDiagrammSchalter* schalter_ = nullptr;
    plat::Hilfe* hilfe_ = nullptr;
    TSerien_Formular* serie_ = nullptr;

    // The segment being drawn with the mouse, in pixels of the diagram picture.
    bool StreckeAktiv = false;
    plat::Point StreckenAnfang;
    plat::Point StreckenEnde;

    plat::Image* Image1_;
    plat::Label* Label1_;
    plat::StringGrid* StringGrid1_;
    plat::RadioGroup* RadioGroup2_;
    QCheckBox* CheckBox1_;
    QCheckBox* CheckBox2_;
    QCheckBox* CheckBox4_;
    QCheckBox* CheckBox3_;
    plat::RadioGroup* RadioGroup1_;
    QPushButton* Button2_;
    QPushButton* Button1_;
};
