#pragma once
/// The run state of one dice experiment, shared by the main window (which owns it),
/// the settings dialog (which writes the settings) and the evaluation window (which
/// reads the history and draws with its own renderer).

#include "decaydice/Diagramm.h"
#include "decaydice/WuerfelKlassen.h"
#include "decaydice/Zeit.h"

#include <cstdint>
#include <memory>
#include <vector>

struct TLaufzustand {
    int Zustand = 1;                  ///< 1 ready, 2 running, 3 finished
    int Teilschritt = 1;              ///< sub-step 1..6 shown while running
    std::uint8_t Wuerfeltyp = 0;      ///< 0 Laplace, 1 abstract, 2 C14, 3 Rn220
    double Wahrscheinlichkeit = 1.0 / 6; ///< hit probability of the abstract types
    int AnfangsAnzahl = 500;          ///< 1..1,000,000
    int Schrittzaehler = 0;           ///< throw in progress; 0 before Start
    std::vector<int> Verlauf{500};    ///< [0] initial count, [k] left after throw k
    TZeitraum ZeitProSchritt;         ///< always normalised
    TZeitraum VerstricheneZeit;
    std::uint8_t Darstellungsart = 1; ///< 1 take decayed dice away, 0 keep them grey
    bool GroesseBeibehalten = false;

    std::unique_ptr<TWuerfler> Wuerfler;
    std::unique_ptr<TWuerfelErgebnisZeichner> WuerfelZeichner;
    std::unique_ptr<TDiagrammZeichner> VerlaufsDiagramm;
    std::unique_ptr<TDiagrammZeichner> AuswertungsDiagramm;

    /// "Treffer" for the abstract types, "Sechser" for the Laplace die.
    const char* TrefferWort() const { return Wuerfeltyp == 0 ? "Sechser" : "Treffer"; }
    /// The probability the throws use: 1/6 for the Laplace die.
    double LaufWahrscheinlichkeit() const { return Wuerfeltyp == 0 ? 1.0 / 6 : Wahrscheinlichkeit; }
};
