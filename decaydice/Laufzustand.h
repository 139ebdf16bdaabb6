#pragma once
/// Model unit (decaydice_core): plain C++, no Qt header.
/// The run state of one dice experiment, shared by the run controller (which owns
/// it), the settings dialog (which writes the settings) and the evaluation window
/// (which reads the history).

#include "decaydice/WuerfelKlassen.h"
#include "decaydice/Zeit.h"

#include <cstdint>
#include <memory>
#include <vector>

/// The three states of an experiment; the values are the legacy ones.
enum class TZustand : int { Bereit = 1, Laeuft = 2, Beendet = 3 };

/// How decayed dice are shown; the values are the legacy ones.
enum class TDarstellung : std::uint8_t { Behalten = 0, Wegnehmen = 1 };

/// The breakpoint modes, in the order of the main window's radio group.
enum class THaltepunkte : int { JederTeilschritt = 0, JederSchritt = 1, Keine = 2 };

/// The die types, in the order of the settings dialog's radio group.
enum class TWuerfeltyp : std::uint8_t { Laplace = 0, Abstrakt = 1, C14 = 2, Rn220 = 3 };

/// The type's name as the main window and the evaluation window write it.
const char* WuerfeltypName(TWuerfeltyp typ);

struct TLaufzustand {
    TZustand Zustand = TZustand::Bereit;
    int Teilschritt = 1; ///< sub-step 1..6 shown while running
    TWuerfeltyp Wuerfeltyp = TWuerfeltyp::Laplace;
    double Wahrscheinlichkeit = 1.0 / 6; ///< hit probability of the abstract types
    int AnfangsAnzahl = 500; ///< 1..1,000,000
    int Schrittzaehler = 0; ///< throw in progress; 0 before Start
    std::vector<int> Verlauf{500}; ///< [0] initial count, [k] left after throw k
    TZeitraum ZeitProSchritt; ///< always normalised
    TZeitraum VerstricheneZeit;
    TDarstellung Darstellungsart = TDarstellung::Wegnehmen;
    bool GroesseBeibehalten = false;

    std::unique_ptr<TWuerfler> Wuerfler;

    /// "Treffer" for the abstract types, "Sechser" for the Laplace die.
    const char* TrefferWort() const { return Wuerfeltyp == TWuerfeltyp::Laplace ? "Sechser" : "Treffer"; }
    /// The probability the throws use: 1/6 for the Laplace die.
    double LaufWahrscheinlichkeit() const
    {
        return Wuerfeltyp == TWuerfeltyp::Laplace ? 1.0 / 6 : Wahrscheinlichkeit;
    }
    bool Wegnehmen() const { return Darstellungsart == TDarstellung::Wegnehmen; }
};
