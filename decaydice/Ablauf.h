#pragma once
/// Model unit (decaydice_core): plain C++, no Qt header.
/// The run of one dice experiment: the six sub-steps of every throw, the history,
/// the counters, the table rows and the status texts, the dice field and the small
/// history diagram. No window toolkit: the main window forwards its events (the
/// timer's tick, the buttons, the breakpoint choice) and shows what this class says,
/// starting or stopping its timer as `Timer()` asks.

#include "decaydice/Diagramm.h"
#include "decaydice/Laufzustand.h"
#include "decaydice/WuerfelKlassen.h"
#include "platform/Canvas.h"
#include "platform/Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// What the window's timer is to do. `Auftrag` counts the orders: the window acts
/// only when it has changed, so a timer left running keeps its phase.
struct TTimerAuftrag {
    bool Laeuft = false;
    int Intervall = 0; ///< milliseconds
    unsigned Auftrag = 0;
};

/// One row of the history table, four cells: step, dice before, hits, share.
using TTabellenzeile = std::array<std::string, 4>;

/// What the main window shows besides the pictures.
struct TAnzeige {
    std::string Wuerfeltyp; ///< Label6
    std::string Anfangsanzahl; ///< Label8
    std::string ZeitProSchritt; ///< Label18
    std::string Schritte; ///< Label9, empty while ready
    std::string Verstrichen; ///< Label16, empty while ready
    std::string Uebrig; ///< Label10: the count thrown in the current step
    std::string Status1; ///< Label11
    std::string Status2; ///< Label12
    std::string Knopf2; ///< Button2's caption
    bool Knopf2Aktiv = false;
};

/// Share of the thrown dice that scored, "16,8%": one decimal, at least three
/// characters, decimal comma. 0,0% when nothing was thrown.
std::string AnteilText(long long vorher, long long nachher);

class TAblauf {
public:
    /// Every new dice set re-seeds from `seeds` (the clock unless a test injects one).
    explicit TAblauf(plat::SeedSource seeds = plat::ClockSeed);
    TAblauf(const TAblauf&) = delete;
    TAblauf& operator=(const TAblauf&) = delete;

    /// Settings and history, written by the settings dialog and read by the
    /// evaluation window.
    TLaufzustand& Lauf() { return lauf_; }
    const TLaufzustand& Lauf() const { return lauf_; }

    /// The breakpoint mode and the speed bar (0 slow .. 100 fast), read whenever an
    /// interval is set; the window keeps them up to date before forwarding an event.
    THaltepunkte Haltepunkte = THaltepunkte::JederTeilschritt;
    int Geschwindigkeit = 50;

    // --- events ---
    /// Start-up: 500 Laplace dice, 1 s per throw, thrown once and drawn.
    void Initialisieren();
    /// "Neu" before its settings dialog opens: the run stops and is ready again.
    void Anhalten();
    /// "Neu" after the settings dialog has written the settings: a new history and
    /// a new throw, whose die size is chosen afresh.
    void Neu();
    /// Button2: "Start" when ready; else toggles the timer without breakpoints or
    /// goes one sub-step on.
    void Knopf2();
    /// One transition of the sub-step machine (the timer's tick).
    void WeiterImAblauf();
    /// A new breakpoint choice: "Keine Bestätigungen" sets a standing run going.
    void HaltepunkteGewaehlt(THaltepunkte h);
    /// The window closes: the timer stops.
    void Beenden();

    // --- what to show ---
    const TTimerAuftrag& Timer() const { return timer_; }
    TAnzeige Anzeige() const;
    /// The table, row 0 the header; raw texts (the window centres the numbers).
    const std::vector<TTabellenzeile>& Tabelle() const { return tabelle_; }
    /// Counts the times the table was started afresh; rows of one start only grow,
    /// except that row 1 is filled in place after the first throw.
    unsigned TabellenNeustarts() const { return tabellenNeustarts_; }
    /// Counts every change of the table.
    unsigned TabellenStand() const { return tabellenStand_; }
    /// The dice field as the current state shows it (1000 x 400).
    const plat::Bitmap& Feld() const { return zeichner_.Feld; }
    /// The small history diagram (353 x 218); `DiagrammStand` counts its drawings.
    const plat::Bitmap& Diagramm() const { return diagramm_.Bild(); }
    unsigned DiagrammStand() const { return diagrammStand_; }
    /// "Auswertung" may be offered: the run is finished.
    bool Beendet() const { return lauf_.Zustand == TZustand::Beendet; }

    const TWuerfelErgebnisZeichner& Zeichner() const { return zeichner_; }
    const TDiagrammZeichner& VerlaufsDiagramm() const { return diagramm_; }
    /// Keeps the small diagram at `Skala` device pixels per picture pixel (a scaled
    /// window's device pixel ratio, see plat::Bitmap::SetDeviceScale) and draws it anew.
    void SetzeDiagrammskala(double Skala);
    /// Draws the small diagram with these additions from now on (none at first).
    void SetzeDiagrammZusaetze(const TDiagrammZusaetze& Zusaetze);

    /// Interval of the timer for the factor k at speed bar position P: 30 + k (100 - P) ms.
    static int Intervall(int k, int geschwindigkeit);

private:
    void Start();
    void NaechsterTeilschritt();
    void SchrittAbschliessen();
    void Wuerfeln();
    void DiagrammZeichnen();
    void FeldZeichnen();
    void TimerAn(int k);
    void TimerAnMs(int ms);
    void TimerAus();
    /// Waits for "weiter" when every sub-step is confirmed, else runs on with factor k.
    void HaltOderWeiter(int k);
    void TabelleNeu(TTabellenzeile kopf);

    plat::SeedSource seeds_;
    TLaufzustand lauf_;
    TWuerfelErgebnisZeichner zeichner_;
    TDiagrammZeichner diagramm_;
    TTimerAuftrag timer_;
    std::vector<TTabellenzeile> tabelle_;
    unsigned tabellenNeustarts_ = 0;
    unsigned tabellenStand_ = 0;
    unsigned diagrammStand_ = 0;
};
