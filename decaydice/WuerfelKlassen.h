#pragma once
/// Model unit (decaydice_core): plain C++, no Qt header.
/// The dice of one experiment: throws, counts and the bookkeeping that turns new
/// hits into decayed dice; and the renderer that lays them out in the dice field.

#include "platform/Canvas.h"
#include "platform/Random.h"

#include <array>
#include <cstdint>
#include <vector>

/// Die codes: 1..5 Laplace faces, 6 a new six; 7 miss and 8 new hit of the abstract
/// die; 9 and 10 a decayed six or hit kept on the field.
class TWuerfler {
public:
    /// Seeds come from the clock unless a test injects its own source.
    explicit TWuerfler(plat::SeedSource seeds = plat::ClockSeed);

    /// One code per die; the index is the die's place in the field (row by row).
    std::vector<std::uint8_t> Wuerfel;

    void NeuWuerfelnLaplace(int Anzahl);
    void NeuWuerfelnAbstrakt(int Anzahl, double p);
    /// Re-throws every die in place except the decayed ones (9, 10).
    void RestWuerfelnLaplace();
    void RestWuerfelnAbstrakt(double p);

    int AnzahlUebrig() const; ///< codes 1..5 and 7
    int AnzahlTreffer() const; ///< codes 6 and 8
    int AnzahlZerfallen() const; ///< codes 9 and 10

    /// Stable removal of the new hits (6, 8).
    void TrefferEntfernen();
    /// 6 becomes 9, 8 becomes 10, in place.
    void TrefferAlsZerfallenMarkieren();

private:
    std::uint8_t WurfAbstrakt(double p) { return zufall_.NextReal() > p ? 7 : 8; }
    std::uint8_t WurfLaplace() { return static_cast<std::uint8_t>(zufall_.NextInt(6) + 1); }

    plat::SeedSource seeds_;
    plat::Random zufall_;
};

/// The colours of the dice field.
inline constexpr plat::Color FeldHintergrund{0, 153, 17};
inline constexpr plat::Color WuerfelNormal{255, 255, 232};
inline constexpr plat::Color WuerfelTreffer{255, 0, 0};
inline constexpr plat::Color WuerfelZerfallen{136, 136, 136};
inline constexpr plat::Color MischNormal{119, 119, 8};
inline constexpr plat::Color MischTreffer{136, 0, 0};
inline constexpr plat::Color MischZerfallen{68, 68, 68};

/// Die and outline/corner colours per variant (index 0 normal, 1 new hit, 2 decayed)
/// and the background; the defaults are the main window's.
struct TWuerfelFarben {
    std::array<plat::Color, 3> Wuerfel{WuerfelNormal, WuerfelTreffer, WuerfelZerfallen};
    std::array<plat::Color, 3> Misch{MischNormal, MischTreffer, MischZerfallen};
    plat::Color Hintergrund = FeldHintergrund;
};

/// The kinds of picture of the dice field; the values are the legacy ones.
enum class TBildArt : int {
    Normal = 1, ///< every die in its normal look
    TrefferRot = 2, ///< new hits (codes 6, 8) in red
    OhneTreffer = 3, ///< new hits left out
};

/// One size level of the dice field.
struct TWuerfelGroesse {
    std::uint8_t Groesse = 0; ///< edge of one die in pixels
    std::uint8_t Abstand = 0; ///< grid pitch in pixels
    std::uint8_t Bild = 0; ///< 1: a prepared die picture is copied
    std::uint8_t Umriss = 0; ///< squares: 1 outline in the fill colour, 2 black, 3 Mischfarbe
    constexpr bool operator==(const TWuerfelGroesse&) const = default;
};

/// Where the dice sit: die i has its top-left corner at
/// (Links + pitch * (i mod Spalten), Oben + pitch * (i div Spalten)).
struct TWuerfelRaster {
    int Spalten = 0, Zeilen = 0, Links = 0, Oben = 0;
    constexpr bool operator==(const TWuerfelRaster&) const = default;
};

/// Draws the dice of a TWuerfler into the off-screen field `Feld`: pictures with pips
/// (or "N"/"T") up to 3150 dice, plain squares beyond, single pixels from 96,526 on,
/// and a pie chart of the three groups above 386,100 dice.
class TWuerfelErgebnisZeichner {
public:
    /// A field of Breite x Hoehe pixels with a margin of Rand pixels.
    TWuerfelErgebnisZeichner(const TWuerfelFarben& Farben, int Breite, int Hoehe, int Rand);
    TWuerfelErgebnisZeichner(const TWuerfelErgebnisZeichner&) = delete;
    TWuerfelErgebnisZeichner& operator=(const TWuerfelErgebnisZeichner&) = delete;

    /// Keep the die size while the number of dice shrinks (until GroesseZuruecksetzen).
    bool GroesseBeibehalten = true;
    /// The dice of this experiment have been thrown at least once; only the pie chart
    /// looks at it (before the first throw it is a plain disc).
    bool Geworfen = false;
    /// The dice field.
    plat::Bitmap Feld;
    int Rand;
    plat::Color Hintergrundfarbe;
    /// The level used last and the number of dice it was used for: -1 after creation
    /// and after GroesseZuruecksetzen, -2 after a pie chart.
    TWuerfelGroesse GemerkteGroesse{};
    int GemerkteAnzahl = -1;
    /// Die colour and outline/corner colour per variant; index 0 normal, 1 new hit, 2 decayed.
    std::array<plat::Color, 3> Wuerfelfarbe;
    std::array<plat::Color, 3> Mischfarbe;
    /// Prepared die pictures [size 9, 14, 30, 50][variant - 1][face - 1]; faces 1..6
    /// pips, 7 "N" (miss), 8 "T" (hit) of the abstract die.
    std::array<std::array<std::array<plat::Bitmap, 8>, 3>, 4> Bilder;

    /// The twelve levels, largest first.
    static constexpr std::array<TWuerfelGroesse, 12> Stufen{{
        {50, 55, 1, 0},
        {30, 33, 1, 0},
        {14, 16, 1, 0},
        {9, 11, 1, 0},
        {8, 9, 0, 2},
        {7, 8, 0, 3},
        {6, 7, 0, 3},
        {5, 6, 0, 1},
        {4, 5, 0, 1},
        {3, 3, 0, 1},
        {2, 2, 0, 1},
        {1, 1, 0, 1},
    }};

    /// Draws the whole field in the kind of picture Art. Faktor (pie chart only) scales the disc's
    /// radius; the caller passes sqrt(dice now / dice at the start).
    void Zeichne(const TWuerfler& Wuerfler, TBildArt Art, double Faktor);
    /// The same picture as Zeichne, but every die through its own canvas call
    /// (picture copy, rectangle or pixel). Zeichne writes the pixel rows directly.
    void ZeichneEinfach(const TWuerfler& Wuerfler, TBildArt Art, double Faktor);
    /// The whole field in the background colour (the dice have been gathered up).
    void Leeren();
    /// Copies the field unchanged onto Ziel with its top-left corner at (x, y).
    void Ausgeben(plat::Canvas& Ziel, int x, int y) const;
    /// The next Zeichne chooses the die size afresh.
    void GroesseZuruecksetzen() { GemerkteAnzahl = -1; }

    /// Dice that fit into the field inside the margin at this level.
    int Kapazitaet(const TWuerfelGroesse& Stufe) const;
    /// The centred grid for n dice at the given pitch.
    TWuerfelRaster Raster(int n, int Abstand) const;

private:
    // The level for n dice (the kept one while allowed), null when even single pixels
    // do not fit.
    const TWuerfelGroesse* Groesse(int n) const;
    void ZeichneFeld(const TWuerfler& Wuerfler, TBildArt Art, double Faktor, bool Zeilenweise);
    void ZeichneTorte(const TWuerfler& Wuerfler, TBildArt Art, double Faktor);
    void Beschriftung(const char* Text, plat::Color Zuerst, plat::Color Danach);

    int breite_;
    int hoehe_;
};
