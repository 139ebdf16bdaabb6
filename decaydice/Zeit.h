#pragma once
/// Model unit (decaydice_core): plain C++, no Qt header.
/// A simulated span of time as an amount and a unit from microseconds to years,
/// written in the short German style of every screen of the dice experiment.

#include <cstdint>
#include <string>

/// Unit indices: 0 µs, 1 ms, 2 s, 3 min, 4 h, 5 d, 6 a (365.25 days).
class TZeitraum {
public:
    double Wert = 0; ///< the amount, 0 or positive
    std::uint8_t Einheit = 0; ///< the unit index 0..6

    void Setze(std::uint8_t einheit, double wert);
    /// Unit of the source, amount source × factor (not normalised).
    void SetzeVielfaches(const TZeitraum& quelle, double faktor);
    /// The amount in the target unit; the object is not changed.
    double WertIn(std::uint8_t ziel) const;
    double InMikrosekunden() const { return WertIn(0); }
    /// Moves to the largest unit in which the amount is at least 1 (µs if none).
    void Normalisieren();
    /// "0,05", "1,5", "10", "5700": two decimals below 0.95, one below 9.95, else whole.
    std::string WertText() const;
    std::string EinheitText() const;
    /// WertText + " " + EinheitText, e.g. "1,5 min".
    std::string ZeitText() const;
};
