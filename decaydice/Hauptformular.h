#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// The main window "Kubiko": settings and counters, the six sub-steps of every throw
/// under the timer with three breakpoint modes and a speed bar, the history table,
/// the small diagram and the dice field. The run itself is a TAblauf; the window
/// forwards its events to it and shows what it says.

#include "decaydice/Ablauf.h"
#include "platform/Widgets.h"

#include <QTimer>

class QPushButton;
class TDiagrammSchalter;
class TSerien_Formular;

namespace plat {
class Hilfe;
}

class THaupt_Formular : public plat::Form {
    Q_OBJECT
public:
    /// The dice are thrown with seeds from `seeds` (the clock unless a test fixes them).
    explicit THaupt_Formular(plat::SeedSource seeds = plat::ClockSeed, QWidget* parent = nullptr);
    ~THaupt_Formular() override;

    /// The other windows, created after this one at program start; any may be null.
    /// They are not owned here.
    void SetzeFenster(plat::Form* auswertung, plat::Form* einstellungen, plat::Form* info, plat::Form* start);
    /// The series window (Ctrl+R), created after the others; may be null.
    void SetzeSerie(TSerien_Formular* serie) { serie_ = serie; }
    /// The program's help (F1 in every window).
    plat::Hilfe& Hilfe() { return *hilfe_; }
    /// The switches of the small diagram's additions.
    TDiagrammSchalter& Schalter() const { return *schalter_; }

    TAblauf& Ablauf() { return ablauf_; }
    TLaufzustand& Lauf() { return ablauf_.Lauf(); }
    const TLaufzustand& Lauf() const { return ablauf_.Lauf(); }
    QTimer* Timer1() const { return timer1_; }

    /// One transition of the sub-step machine (the timer's tick).
    void WeiterImAblauf();

protected:
    void FormShow() override;
    void FormPaint(QPainter& painter) override;
    void FormClose() override;

private:
    /// Hands the breakpoint choice and the speed bar to the run before an event.
    void BedienungUebergeben();
    /// Shows what the run says: timer, labels, table, diagram, buttons, field.
    void AnzeigeAktualisieren();
    void TimerAbgleichen();
    void TabelleAbgleichen();
    void DiagrammAbgleichen();
    void AuswertungsknopfAktualisieren();
    THaltepunkte Haltepunkte() const;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();
    void RadioGroup1Click();
    void TabControl1Change();
    void ZusaetzeEinrichten();

    TAblauf ablauf_;
    std::unique_ptr<plat::Hilfe> hilfe_;
    TDiagrammSchalter* schalter_ = nullptr;
    TSerien_Formular* serie_ = nullptr;
    bool initialisiert_ = false;
    // What the controls show already, so that only changes are written.
    unsigned timerAuftrag_ = 0;
    unsigned tabellenNeustart_ = 0;
    unsigned tabellenStand_ = 0;
    int gezeigteZeilen_ = 0;
    unsigned diagrammStand_ = 0;

    plat::Form* auswertung_ = nullptr;
    plat::Form* einstellungen_ = nullptr;
    plat::Form* info_ = nullptr;
    plat::Form* start_ = nullptr;

    plat::Label* Label6_;
    plat::Label* Label7_;
    plat::Label* Label8_;
    plat::Label* Label18_;
    plat::Label* Label9_;
    plat::Label* Label16_;
    plat::Label* Label10_;
    plat::Label* Label11_;
    plat::Label* Label12_;
    plat::ScrollBar* ScrollBar1_;
    plat::PictureRegion* Feld_;
    plat::RadioGroup* RadioGroup1_;
    plat::TabControl* TabControl1_;
    plat::Image* Image1_;
    plat::StringGrid* StringGrid1_;
    QPushButton* Button1_;
    QPushButton* Button2_;
    QPushButton* Button3_;
    QPushButton* Button4_;
    QPushButton* Button6_;
    QTimer* timer1_;
};
