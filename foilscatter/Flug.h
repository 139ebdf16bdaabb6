#pragma once
/// Model unit (foilscatter_core): plain C++, no Qt header.
/// The flight of a beam: the particles leave the source's slot, fly along their
/// computed paths through the foil and on to the screen, each in its own time: a
/// path step is flown with the step's velocity for the step's duration, so a particle
/// slows down near a nucleus, turns and speeds up again. Times are seconds since the
/// particles left the source.
///
/// A flight animates some or all of the beam's particles. Its clock runs at a rate
/// the user sets in pixels per second (how fast a particle at the start speed crosses
/// the picture at the current zoom), pauses and moves on by single frames. The screen
/// counts the particles that have landed per sector of the ring.
///
/// The flight reads the beam through its public accessors and each path through
/// TBahn's readers; the beam must outlive the flight.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/EbeneGeometrie.h"

/// The hits on the screen ring per sector. The ring is cut into sectors of Breite
/// degrees centred on 0°, Breite, 2 Breite, ... counter-clockwise as seen on the
/// picture (0° undeflected, 90° up the picture, 180° back to the source). A particle
/// belongs to the sector of its Ablenkwinkel (whole degrees, as the angle distribution
/// counts it) on the side it leaves to, so the sectors of one angle range up and down
/// together count what the angle distribution counts for that range.
class TTrefferkarte {
public:
    /// Breite: an even divisor of 180 (2 to 90); any other value gives 30.
    explicit TTrefferkarte(int Breite = 30);

    int Breite() const { return breite_; }
    /// 360 / Breite.
    int Sektoren() const { return 360 / breite_; }
    /// The sector of a particle leaving with Ablenkwinkel a (0..180, clamped), upward
    /// on the picture (velocity y < 0) or not. The sectors about 0° and 180° take both
    /// sides.
    int Sektor(int a, bool oben) const;
    /// Centre of sector j in degrees counter-clockwise from +x (0 .. 360 - Breite).
    int Mitte(int j) const { return j * breite_; }
    /// The Ablenkwinkel sector j takes, von..bis inclusive.
    std::pair<int, int> Winkelbereich(int j) const;
    /// Whether sector j lies above the axis (its centre strictly between 0° and 180°).
    bool Oben(int j) const { return j > 0 && j < Sektoren() / 2; }

    void Zaehle(int j) { ++anzahl_[static_cast<std::size_t>(j)], ++gesamt_; }
    void Leere();
    int Anzahl(int j) const { return anzahl_[static_cast<std::size_t>(j)]; }
    int Gesamt() const { return gesamt_; }
    /// Share of sector j in percent of all hits counted (0 while there are none).
    double Anteil(int j) const;

private:
    int breite_;
    std::array<int, 180> anzahl_{};
    int gesamt_ = 0;
};

/// Where a beam flies besides its paths.
struct TFlugraum {
    Extended QuelleX = 0.0L; ///< m, x of the slot's back wall: each particle starts there level with its path
    TKreis Schirm; ///< the inner edge of the screen ring
};

/// What a particle is doing at the flight's time.
enum class TFlugphase : std::uint8_t { Anflug, Folie, Abflug, Gelandet };

/// The particles chosen to fly: Anzahl of the beam's, spread evenly over it (all when
/// Anzahl >= the beam's). Indices in increasing order.
std::vector<int> Flugauswahl(int ScharAnzahl, int Anzahl);

class TFlug {
public:
    /// Prepares the flight of the particles Auswahl (indices into Schar, each once)
    /// with the hit map's sector width. The clock stands at 0, paused. Throws
    /// std::invalid_argument for an index outside the beam.
    TFlug(const TAlphateilchenSchar& Schar, const TFlugraum& Raum, std::vector<int> Auswahl,
          int Sektorbreite = 30);

    // --- the particles -----------------------------------------------------------------
    /// Particles flying (the chosen ones).
    int Anzahl() const { return static_cast<int>(teilchen_.size()); }
    /// The beam's index of flying particle i.
    int Index(int i) const { return teilchen_[static_cast<std::size_t>(i)].Index; }
    /// Position (m) of flying particle i at the flight's time, as Stelle computes it.
    TPunkt Ort(int i) const { return orte_[static_cast<std::size_t>(i)]; }
    TFlugphase Phase(int i) const { return phasen_[static_cast<std::size_t>(i)]; }
    /// Position of flying particle i at time t (s; before 0 at the source, after its
    /// landing on the screen): on the line from the source to its path's start, on
    /// the step flown at t, then on the line to the screen.
    TPunkt Stelle(int i, Extended t) const;
    /// Its velocity (m/s) at time t; zero before 0 and after landing.
    TVektor Geschwindigkeit(int i, Extended t) const;
    /// The times (s) at which it reaches its path's start, its path's end, the screen.
    Extended Eintritt(int i) const { return teilchen_[static_cast<std::size_t>(i)].Eintritt; }
    Extended Austritt(int i) const;
    Extended Landung(int i) const { return teilchen_[static_cast<std::size_t>(i)].Landung; }
    /// Where it lands on the screen's inner edge, and in which sector.
    TPunkt Schirmpunkt(int i) const { return teilchen_[static_cast<std::size_t>(i)].Schirmpunkt; }
    int Sektor(int i) const { return teilchen_[static_cast<std::size_t>(i)].Sektor; }

    // --- the clock -----------------------------------------------------------------------
    Extended Zeit() const { return zeit_; }
    /// The time the last particle lands.
    Extended Ende() const { return ende_; }
    bool AmEnde() const { return zeit_ >= ende_; }
    /// Sets the time (clamped to 0 .. Ende) and moves every particle there.
    void SetzeZeit(Extended t);

    /// The start speed (m/s) the rate refers to: the first particle's.
    Extended Startgeschwindigkeit() const { return u_; }
    /// Flight seconds per real second at Tempo pixels per second and Massstab metres
    /// per pixel: a particle at the start speed crosses Tempo pixels a second.
    Extended Rate(Extended Massstab) const;
    /// Tempo in pixels per second (clamped to 1 .. 100000).
    void SetzeTempo(int PixelProSekunde);
    int Tempo() const { return tempo_; }

    bool Laeuft() const { return laeuft_; }
    /// Runs the clock (from the start again if it stood at the end).
    void Starte();
    void Pause() { laeuft_ = false; }
    /// A timer's tick Sekunden of real time after the last (clamped to 0 .. 0.1 s, so a
    /// stalled window does not jump): moves the time on while running. At the end the
    /// clock stops.
    void Takt(double Sekunden, Extended Massstab);
    /// Pauses and moves the time on by one frame of 1/60 s.
    void Einzelschritt(Extended Massstab);
    static constexpr double Bilddauer = 1.0 / 60.0; ///< s of real time, one frame
    /// Back to time 0, paused; the hit map empties.
    void Zuruecksetzen();

    /// Whether some particle is in flight inside Sicht now.
    bool InSicht(const TRechteck& Sicht) const;
    /// The earliest time >= the flight's time at which a particle not yet landed is
    /// inside Sicht (closed rectangle); Ende() if none will be.
    Extended NaechsterBesuch(const TRechteck& Sicht) const;
    /// If no particle is in flight inside Sicht, moves the time on to NaechsterBesuch
    /// (so a deep view does not wait for particles that are still far away, and a view
    /// that none will cross any more goes to the end). True if it moved.
    bool UeberspringeLeere(const TRechteck& Sicht);
    /// Whether the last move of the time was UeberspringeLeere going to the end because
    /// no particle would come into its view any more (near a nucleus in the shadow of
    /// those before it, say).
    bool SichtBleibtLeer() const { return leerBisEnde_; }

    // --- the screen --------------------------------------------------------------------
    /// The hits counted by the flight's time.
    const TTrefferkarte& Karte() const { return karte_; }
    /// Particles landed by the flight's time.
    int Gelandet() const { return static_cast<int>(gezaehlt_); }
    /// The landings in order of time: flying particle and time.
    struct Treffer {
        int Teilchen;
        Extended Zeit;
    };
    const std::vector<Treffer>& Landungen() const { return landungen_; }
    /// The landings with von < Zeit <= bis, as a range [first, second) of Landungen().
    std::pair<std::size_t, std::size_t> LandungenZwischen(Extended von, Extended bis) const;

private:
    struct Teilchen {
        int Index = 0;
        TPunkt Quelle; // start of the line to the path
        TPunkt Anfang; // the path's start
        TPunkt Ende; // of the last step
        TVektor V1; // velocity of the last step, on to the screen
        Extended Eintritt = 0; // at the path's start
        Extended Lauf = 0; // the path's steps together
        Extended Landung = 0;
        TPunkt Schirmpunkt;
        int Sektor = 0;
        std::uint32_t Block = 0; // first of its blocks' times in blockzeiten_
    };
    // The step a particle flies at its last position, kept so that the next frame
    // rarely has to decode its path.
    struct Zeiger {
        std::uint32_t Schritt = 0;
        Extended Von = 0; // step's start, relative to Eintritt
        TBahnschritt S;
        bool Gueltig = false;
    };
    const TBahn& Bahn(const Teilchen& p) const { return schar_.Teilchen(p.Index).Bahn(); }
    std::size_t Bloecke(const Teilchen& p) const;
    // Finds the step of p at tau (relative to Eintritt, 0 <= tau < Lauf) into z.
    void Suche(const Teilchen& p, Extended tau, Zeiger& z) const;
    TPunkt StelleMit(const Teilchen& p, Extended t, Zeiger& z, TFlugphase* phase) const;
    void Bewege();
    void Zaehle();

    const TAlphateilchenSchar& schar_;
    TFlugraum raum_;
    std::vector<Teilchen> teilchen_;
    std::vector<double> blockzeiten_; // per particle: start of every 16 steps, relative to Eintritt
    std::vector<Zeiger> zeiger_;
    std::vector<TPunkt> orte_;
    std::vector<TFlugphase> phasen_;
    std::vector<Treffer> landungen_;
    TTrefferkarte karte_;
    std::size_t gezaehlt_ = 0;
    Extended zeit_ = 0;
    Extended ende_ = 0;
    Extended u_ = 1;
    int tempo_ = 200;
    bool laeuft_ = false;
    bool leerBisEnde_ = false;
};

/// Where the beam's most deflected particle (the first of several) turns: its slowest
/// step. Zeit is that step's start counted from the path's start. Not for an empty beam.
struct TWende {
    int Teilchen = 0;
    std::size_t Schritt = 0;
    Extended Zeit = 0;
    TPunkt Ort;
};
TWende Wende(const TAlphateilchenSchar& Schar);

/// The flight's straightforward twin: the position of a particle's path at time tau
/// after it reached the path's start, found by walking the path from its first step
/// (for comparisons and the benchmark).
TPunkt StelleEinfach(const TBahn& Bahn, Extended tau);
/// Every flying particle's position at time t with StelleEinfach for the part on its
/// path; landed ones at their screen point.
std::vector<TPunkt> OrteEinfach(const TFlug& Flug, const TAlphateilchenSchar& Schar, Extended t);
