#pragma once
/// Model unit (foilscatter_core): plain C++, no Qt header.
/// Alpha particles shot through the foil lattice: the path of one particle
/// (TEinAlphateilchen) and the beam (TAlphateilchenSchar) with its counts per whole
/// degree of deflection. Lengths in m, times in s, velocities in m/s, energies in
/// MeV unless stated.
///
/// A path is computed in small explicit Euler steps inside the interaction circle
/// of one nucleus at a time and in straight flights between circles. The beam
/// computes its particles on worker threads; results do not depend on the number
/// of threads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foilscatter/Atomgitter.h"
#include "foilscatter/EbeneGeometrie.h"
#include "platform/Numbers.h"

// Paths keep the ten significant bytes of each extended value (TBahn).
static_assert(std::numeric_limits<Extended>::digits == 64 && sizeof(Extended) >= 10,
              "the packed path storage needs the 80-bit x87 extended type");

/// The extended value whose ten significant bytes start at p (any alignment).
inline Extended ExtendedAusBytes(const unsigned char* p)
{
    // One load of the ten bytes straight into the FPU. Copying them into a local first
    // stores eight and two bytes and then reads ten, which the processor cannot
    // forward from its store buffer: every read of a path step then waits for memory.
    Extended x;
    asm("fldt %1" : "=t"(x) : "m"(*reinterpret_cast<const unsigned char(*)[10]>(p)));
    return x;
}

/// One straight step of a path. Its end is Start + Dauer * Geschwindigkeit.
struct TBahnschritt {
    TPunkt Start;
    TVektor Geschwindigkeit; ///< m/s, during the whole step
    Extended Dauer = 0.0L; ///< s
};

/// E (MeV) in J.
Extended EnergieInJoule(Extended E);
/// Closest approach (m) of a head-on alpha particle of energy E (MeV, > 0) to a
/// nucleus of charge Z e: Z e^2 / (2 pi eps0 E).
Extended Minimalabstand(int Z, Extended E);
inline TPunkt Endpunkt(const TBahnschritt& S)
{
    return PunktPlusVektor(S.Start, Vielfaches(S.Geschwindigkeit, S.Dauer));
}
/// Length (m) of a step that starts at distance x from the nucleus: SchrittInnen at
/// x = Minimalabstand, SchrittAussen at x = Radiusfaktor * Minimalabstand, linear in
/// between and beyond (so it falls to 0 a little inside Minimalabstand).
Extended Schrittlaenge(Extended x, Extended Minimalabstand, Extended Radiusfaktor, Extended SchrittAussen,
                       Extended SchrittInnen);
/// Whole degrees 0 to 180 between the step's velocity and +x, rounded half to even.
int Richtungswinkel(const TBahnschritt& S);

/// What the Euler steps inside the interaction circles of one beam share, and the two
/// formulas of such a step. The path computation and the replay of a stored path
/// (TBahn) both step with these functions, so that a replayed step is bit for bit the
/// computed one.
struct TEulerfeld {
    Extended K = 0.0L; ///< the force at distance r is K / r^2
    Extended Masse = 0.0L; ///< kg
    Extended R = 0.0L; ///< m, radius of the interaction circles
    Extended Minimalabstand = 0.0L;
    Extended Achse = 0.0L, Steigung = 0.0L; ///< Schrittlaenge(x) = Achse + Steigung * x / Minimalabstand
    Extended Untergrenze = 0.0L; ///< the step-length floor
    bool Schutz = true; ///< whether the floor applies

    /// The field of a nucleus of charge Z e for the given step widths.
    static TEulerfeld Aus(int Z, Extended Minimalabstand, Extended Radiusfaktor, Extended SchrittAussen,
                          Extended SchrittInnen, bool Schutz);

    /// The length of a step starting at distance x from the nucleus; Angehoben tells
    /// whether the floor raised it.
    Extended Schritt(Extended x, bool& Angehoben) const
    {
        const Extended L = Achse + Steigung * x / Minimalabstand;
        Angehoben = Schutz && !(L >= Untergrenze);
        return Angehoben ? Untergrenze : L;
    }
    /// The velocity of the step after S inside the circle of the nucleus at C, S.Start
    /// lying at distance abstand from C: S's velocity changed over S.Dauer by the
    /// acceleration at S.Start.
    TVektor Folgegeschwindigkeit(const TBahnschritt& S, Extended abstand, TPunkt C) const
    {
        const TVektor D = Differenzvektor(S.Start, C);
        const Extended a = K / (Masse * (abstand * abstand));
        const TVektor A = Vektor(a * (D.x / abstand), a * (D.y / abstand));
        return Vektor(S.Geschwindigkeit.x + S.Dauer * A.x, S.Geschwindigkeit.y + S.Dauer * A.y);
    }
};

/// A passage of a path through the interaction circle of one nucleus, as the beam's
/// Euler steps make it.
struct TKreuzung {
    std::uint32_t Atom = 0; ///< index in Gitteratome
    std::uint32_t Austritt = 0; ///< the step that leaves the circle (the next straight flight)
};

/// A path, stored compactly with the ten significant bytes of each extended value.
/// Three layouts, each giving back every step exactly as computed:
/// - replayed (the beam's paths): the start, the first velocity, each nucleus passed
///   with the duration of the straight flight to it and the step that leaves its
///   circle, the last duration, and the start and velocity of every 16th step; every
///   other step is replayed with the beam's TEulerfeld, as the computation formed it
///   (some 3 bytes a step);
/// - chained (every step starts where the one before ends, bit for bit): velocity and
///   duration of each step and the start of every 16th step (some 31 bytes a step);
/// - in full, for any other sequence of steps (50 bytes a step).
class TBahn {
public:
    TBahn() = default;
    /// Holds the steps in its own storage.
    explicit TBahn(const std::vector<TBahnschritt>& Schritte);
    /// Writes the steps to Ziel (Bytebedarf(Schritte) bytes), which must outlive
    /// the path; a beam keeps its paths in large blocks this way.
    TBahn(const std::vector<TBahnschritt>& Schritte, unsigned char* Ziel);

    /// Bytes the steps take.
    static std::size_t Bytebedarf(const std::vector<TBahnschritt>& Schritte);

    std::size_t size() const { return anzahl_; }
    bool empty() const { return anzahl_ == 0; }
    /// Step i (i < size()); recomputes at most 15 steps.
    TBahnschritt operator[](std::size_t i) const;
    TBahnschritt back() const { return (*this)[anzahl_ - 1]; }
    /// Calls f(const TBahnschritt&) for every step in order.
    template <class F> void FuerJedenSchritt(F&& f) const;
    /// Calls f(const TBahnschritt&, TPunkt Ende) for the steps von to bis - 1 in order,
    /// Ende being the step's Endpunkt; recomputes at most 15 steps before von.
    template <class F> void FuerSchritte(std::size_t von, std::size_t bis, F&& f) const;
    /// Bytes held for the steps.
    std::size_t Speicherbedarf() const
    {
        return art_ == Art::Nachgerechnet ? BytesNachgerechnet(anzahl_, kreuzungen_)
                                          : Bytes(anzahl_, art_ == Art::Verkettet);
    }

    static constexpr std::size_t Wertbytes = 10;
    static constexpr std::size_t Stuetzabstand = 16; ///< a start is kept every 16 steps

private:
    enum class Art : std::uint8_t { Voll, Verkettet, Nachgerechnet };
    static constexpr std::size_t VolleSchrittbytes = 5 * Wertbytes;
    static constexpr std::size_t Schrittbytes = 3 * Wertbytes; // velocity and duration
    static constexpr std::size_t Startbytes = 2 * Wertbytes;
    // Replayed layout: head (start, first velocity, last duration), then per crossing
    // the nucleus, the duration of the straight flight to it and its Austritt, then
    // start and velocity of the steps 16, 32, ...
    static constexpr std::size_t Kopfbytes = 5 * Wertbytes;
    static constexpr std::size_t Kreuzungsbytes = 3 * Wertbytes + 4;
    static constexpr std::size_t Stuetzbytes = 4 * Wertbytes;
    static std::size_t Bytes(std::size_t n, bool verkettet)
    {
        return verkettet ? n * Schrittbytes + (n + Stuetzabstand - 1) / Stuetzabstand * Startbytes
                         : n * VolleSchrittbytes;
    }
    static std::size_t BytesNachgerechnet(std::size_t n, std::size_t kreuzungen)
    {
        return Kopfbytes + kreuzungen * Kreuzungsbytes + (n - 1) / Stuetzabstand * Stuetzbytes;
    }
    static bool Verkettet(const std::vector<TBahnschritt>& Schritte);
    friend class TAlphateilchenSchar;
    TBahn(const std::vector<TBahnschritt>& Schritte, unsigned char* Ziel, bool verkettet);
    // The replayed layout of Schritte, computed with Feld and passing the nuclei of
    // Kreuzungen (of Atome), written to Ziel (BytesNachgerechnet bytes; own storage if null).
    TBahn(const std::vector<TBahnschritt>& Schritte, const std::vector<TKreuzung>& Kreuzungen,
          const std::vector<TPunkt>& Atome, const TEulerfeld& Feld, unsigned char* Ziel);
    void Fuelle(const std::vector<TBahnschritt>& Schritte, unsigned char* Ziel) const;
    static Extended Lies(const unsigned char* p) { return ExtendedAusBytes(p); }
    TBahnschritt Voll(std::size_t i) const;
    // Step i with the given start (chained layout).
    TBahnschritt MitStart(std::size_t i, TPunkt Start) const
    {
        const unsigned char* p = daten_ + i * Schrittbytes;
        return TBahnschritt{Start, TVektor{Lies(p), Lies(p + Wertbytes)}, Lies(p + 2 * Wertbytes)};
    }
    TPunkt Stuetzpunkt(std::size_t k) const
    {
        const unsigned char* p = daten_ + anzahl_ * Schrittbytes + k * Startbytes;
        return TPunkt{Lies(p), Lies(p + Wertbytes)};
    }

    // Replays the steps of the replayed layout one after the other.
    struct Laeufer {
        TBahnschritt s; // step i
        Extended abstand = 0.0L; // of s.Start from the nucleus, inside a circle
        TPunkt C; // the nucleus of crossing c
        std::size_t i = 0;
        std::uint32_t c = 0; // the crossing step i belongs to or flies towards
        bool innen = false; // step i lies inside crossing c's circle
    };
    const unsigned char* Kreuzungsdaten(std::uint32_t c) const
    {
        return daten_ + Kopfbytes + c * Kreuzungsbytes;
    }
    std::uint32_t Austritt(std::uint32_t c) const
    {
        std::uint32_t a;
        std::memcpy(&a, Kreuzungsdaten(c) + 3 * Wertbytes, 4);
        return a;
    }
    // The duration of the straight flight towards crossing c (the last one if c is past them all).
    Extended Flugdauer(std::uint32_t c) const
    {
        return c < kreuzungen_ ? Lies(Kreuzungsdaten(c) + 2 * Wertbytes) : Lies(daten_ + 4 * Wertbytes);
    }
    TPunkt Kern(std::uint32_t c) const
    {
        const unsigned char* p = Kreuzungsdaten(c);
        return TPunkt{Lies(p), Lies(p + Wertbytes)};
    }
    // The walker at step j, a multiple of Stuetzabstand.
    Laeufer Stuetze(std::size_t j) const;
    // Moves the walker on by one step; Ende is Endpunkt(l.s).
    void Weiter(Laeufer& l, TPunkt Ende) const
    {
        bool angehoben;
        if (!l.innen) {
            // The first step inside: no force yet.
            l.C = Kern(l.c);
            l.s.Start = Ende;
            l.abstand = Abstand(Ende, l.C);
            l.s.Dauer = feld_->Schritt(l.abstand, angehoben) / Betrag(l.s.Geschwindigkeit);
            l.innen = true;
        } else {
            const Extended abstandEnde = Abstand(Ende, l.C);
            l.s.Geschwindigkeit = feld_->Folgegeschwindigkeit(l.s, l.abstand, l.C);
            l.s.Start = Ende;
            if (l.i + 1 == Austritt(l.c)) {
                l.innen = false;
                ++l.c;
                l.s.Dauer = Flugdauer(l.c);
            } else {
                l.abstand = abstandEnde;
                l.s.Dauer = feld_->Schritt(abstandEnde, angehoben) / Betrag(l.s.Geschwindigkeit);
            }
        }
        ++l.i;
    }

    const unsigned char* daten_ = nullptr;
    std::size_t anzahl_ = 0;
    const TEulerfeld* feld_ = nullptr; // of the replayed layout
    std::uint32_t kreuzungen_ = 0;
    Art art_ = Art::Verkettet;
    std::unique_ptr<unsigned char[]> eigen_;
};

/// The atoms a particle meets: Rutherford's point nuclei or Thomson's spheres of
/// spread charge (Thomsonatom.h).
enum class TAtommodell { Rutherford, Thomson };

/// How a path crosses an interaction circle: the program's explicit Euler steps, or
/// the exact Coulomb orbit (Coulombbahn.h).
enum class TBahnverfahren { Euler, Exakt };

/// How a path is computed. The defaults are the program's; the others exist to
/// compare implementations.
struct TBahnoptionen {
    /// Scan every Gitteratom for the next circle instead of the lattice's cell grid.
    bool Einfach = false;
    /// Keep the step length inside a circle from falling below SchrittInnen / 10
    /// (with the beam's values: closer than about 0.55 Minimalabstand, where no
    /// particle can come without the energy the Euler steps gain). Without it such
    /// a particle may approach the point where the step-length line falls to 0
    /// (about 0.505 Minimalabstand), take ever shorter, finally zero-length steps
    /// and never end. A particle that never comes that close is computed exactly
    /// as without the floor.
    bool Schrittschutz = true;
    /// Upper bound on the steps of one path, a last resort that no setting of the
    /// dialogs has been seen to reach (the longest paths have some 2000 steps);
    /// when it is reached the particle stops interacting and flies straight to the
    /// border.
    std::size_t MaxSchritte = 200000;
    /// Point nuclei (the program's) or Thomson atoms.
    TAtommodell Atommodell = TAtommodell::Rutherford;
    TBahnverfahren Verfahren = TBahnverfahren::Euler;
};

/// Step lengths and interaction radius of a path computation.
struct TSchrittweiten {
    Extended Radiusfaktor = 50.0L; ///< radius of the interaction circles, times Minimalabstand; != 1
    Extended SchrittAussen = 0.0L; ///< m, step length at the rim of a circle
    Extended SchrittInnen = 0.0L; ///< m, step length at distance Minimalabstand
};

/// Where and how a beam starts.
struct TStrahlangaben {
    int Anzahl = 0; ///< particles; <= 0 gives an empty beam
    Extended StartX = 0.0L;
    Extended yAnfang = 0.0L; ///< start points from yAnfang to yEnde
    Extended yEnde = 0.0L;
    bool Zufaellig = false; ///< at random instead of at equal distances
    Extended Energie = 0.0L; ///< MeV, > 0
};

class TAlphateilchenSchar;

class TEinAlphateilchen {
public:
    /// Computes the whole path. Start must lie inside Bereich, Richtung must not be
    /// zero. Throws std::invalid_argument unless Energie (MeV) > 0.
    TEinAlphateilchen(TPunkt Start, TVektor Richtung, Extended Energie, const TRechteck& Bereich,
                      const TAtomgitter& Gitter, const TSchrittweiten& Schritte,
                      const TBahnoptionen& Optionen = {});

    Extended Energie() const { return energie_; }
    Extended Minimalabstand() const { return minimalabstand_; }
    /// Never empty.
    const TBahn& Bahn() const { return bahn_; }
    /// Richtungswinkel of the last step: the direction in which it leaves Bereich.
    int Ablenkwinkel() const { return ablenkwinkel_; }

    /// Steps whose length the step-length floor raised (0 for nearly every particle).
    int Schutzeingriffe() const { return schutzeingriffe_; }
    /// Whether the path reached MaxSchritte and was cut short.
    bool Abgebrochen() const { return abgebrochen_; }

    /// A particle without a path: a slot of a beam before its path is computed.
    /// Bahn is empty and Ablenkwinkel must not be called.
    TEinAlphateilchen() = default;

private:
    friend class TAlphateilchenSchar;
    // Computes the path into Puffer and sets everything but bahn_. With Kreuzungen, the
    // program's Euler steps note there each circle they cross (others leave it empty).
    void Berechne(TPunkt Start, TVektor Richtung, Extended Energie, const TRechteck& Bereich,
                  const TAtomgitter& Gitter, Extended Radiusfaktor, Extended SchrittAussen,
                  Extended SchrittInnen, const TBahnoptionen& Optionen, std::vector<TBahnschritt>& Puffer,
                  std::vector<TKreuzung>* Kreuzungen = nullptr);

    Extended energie_ = 0.0L;
    Extended minimalabstand_ = 0.0L;
    TBahn bahn_;
    int ablenkwinkel_ = -1; // of the last step, kept with the path
    int schutzeingriffe_ = 0;
    bool abgebrochen_ = false;
};

/// Progress of a long computation, shown by a window. Called on the thread that
/// constructs the beam, never on a worker.
struct IFortschritt {
    virtual ~IFortschritt() = default;
    /// Show the window with this caption and a bar from 0 to Gesamt, and the
    /// hourglass cursor.
    virtual void Beginne(const std::string& Titel, int Gesamt) = 0;
    /// About every 40 ms while the workers compute, and once with Fertig = Gesamt.
    virtual void Fortschritt(int Fertig, int Gesamt) = 0;
    /// Close the window and restore the cursor.
    virtual void Beende() = 0;
};

struct TScharOptionen {
    /// Progress display; none if null.
    IFortschritt* Anzeige = nullptr;
    /// Seed of the random start points; from the clock if not given.
    std::optional<std::uint64_t> Saat;
    /// Worker threads; 0: one per CPU the process may run on. If fewer can be started,
    /// those that run share all the work (the calling thread does it if none starts).
    int Threads = 0;
    TBahnoptionen Bahn;
};

class TAlphateilchenSchar {
public:
    /// Computes Strahl.Anzahl paths from (StartX, y), y spread over yAnfang..yEnde at
    /// equal distances (the first on yAnfang, the last on yEnde) or at random, all in
    /// +x with Strahl.Energie (MeV), then counts them per deflection angle. Bereich,
    /// Gitter and Schritte go unchanged to every particle. Anzahl <= 0 gives an empty
    /// beam without any progress display. An energy that is not > 0 throws
    /// std::invalid_argument before anything is computed. If a worker fails (out of
    /// memory, say) or the progress display throws, the other workers stop, the
    /// display is closed and the first exception is rethrown here.
    TAlphateilchenSchar(const TStrahlangaben& Strahl, const TRechteck& Bereich, const TAtomgitter& Gitter,
                        const TSchrittweiten& Schritte, const TScharOptionen& Optionen = {});

    int Anzahl() const { return static_cast<int>(teilchen_.size()); }
    /// k counted from 0.
    const TEinAlphateilchen& Teilchen(int k) const { return teilchen_[static_cast<std::size_t>(k)]; }
    /// Particles whose Ablenkwinkel is i (0..180).
    int Haeufigkeit(int i) const { return haeufigkeit_[static_cast<std::size_t>(i)]; }
    /// Sum of Haeufigkeit over von..bis; 0 if bis < von.
    int AnzahlImWinkelbereich(int von, int bis) const;
    /// Particles whose Ablenkwinkel lies in von..bis, counted over the particles.
    int ZaehleAblenkwinkel(int von, int bis) const;
    /// The smallest angle with the largest count.
    int HaeufigsterWinkel() const;
    int MaxHaeufigkeit() const;
    /// Haeufigkeit(i) / Anzahl, rounded to float. Not for an empty beam.
    float RelativeHaeufigkeit(int i) const;
    float MaxRelativeHaeufigkeit() const;

    /// The counts of every angle in one pass over the particles (equal to
    /// ZaehleAblenkwinkel(a, a) for each a).
    std::array<int, 181> ZaehleAlleAblenkwinkel() const;

    /// The start points of a beam (all with x = StartX), in order.
    static std::vector<TPunkt> Startpunkte(int Anzahl, Extended StartX, Extended yAnfang, Extended yEnde,
                                           bool Zufaellig, std::uint64_t Saat);

    /// Caption of the progress window.
    static constexpr const char* Fortschrittstitel =
        " Bitte warten. Bahnen der Alphateilchen werden berechnet ...";

    ~TAlphateilchenSchar();
    TAlphateilchenSchar(const TAlphateilchenSchar&) = delete;
    TAlphateilchenSchar& operator=(const TAlphateilchenSchar&) = delete;

    struct Block;

private:
    // Window tests place hand-made paths in an empty beam (a computed beam always
    // starts on one line).
    friend struct TScharTestzugang;
    struct Werkbank;
    void BerechneBahnen(const TStrahlangaben& Strahl, const TRechteck& Bereich, const TAtomgitter& Gitter,
                        const TSchrittweiten& Schritte, const TScharOptionen& Optionen);

    std::vector<std::unique_ptr<Block>> bloecke_; // storage of the paths, released last
    std::unique_ptr<TEulerfeld> feld_; // what the stored paths replay their steps with
    std::vector<TEinAlphateilchen> teilchen_;
    std::array<int, 181> haeufigkeit_{};
};

/// Step lengths and interaction radius of the program's beam.
inline constexpr Extended StandardRadiusfaktor = 50.0L;
inline constexpr Extended StandardSchrittAussen = 5.0L; ///< times Minimalabstand
inline constexpr Extended StandardSchrittInnen = 0.05L; ///< times Minimalabstand

/// The main window's beam: starts 5e-19 m inside the left, upper and lower edges of
/// the lattice region, radius factor 50, steps 5 and 0.05 Minimalabstand, paths
/// ending on the lattice region's border.
std::unique_ptr<TAlphateilchenSchar> ErzeugeStandardschar(const TAtomgitter& Gitter, int Anzahl,
                                                          int EnergieMeV, bool Zufaellig,
                                                          const TScharOptionen& Optionen = {});

template <class F> void TBahn::FuerSchritte(std::size_t von, std::size_t bis, F&& f) const
{
    if (bis > anzahl_)
        bis = anzahl_;
    if (von >= bis)
        return;
    if (art_ == Art::Voll) {
        for (std::size_t i = von; i < bis; ++i) {
            const TBahnschritt s = Voll(i);
            f(s, Endpunkt(s));
        }
        return;
    }
    if (art_ == Art::Nachgerechnet) {
        Laeufer l = Stuetze(von - von % Stuetzabstand);
        TPunkt E = Endpunkt(l.s);
        while (l.i < von) {
            Weiter(l, E);
            E = Endpunkt(l.s);
        }
        for (;;) {
            f(static_cast<const TBahnschritt&>(l.s), E);
            if (l.i + 1 >= bis)
                return;
            Weiter(l, E);
            E = Endpunkt(l.s);
        }
    }
    std::size_t i = von - von % Stuetzabstand;
    TPunkt P = Stuetzpunkt(i / Stuetzabstand);
    for (; i < von; ++i)
        P = Endpunkt(MitStart(i, P));
    for (; i < bis; ++i) {
        if (i % Stuetzabstand == 0)
            P = Stuetzpunkt(i / Stuetzabstand);
        const TBahnschritt s = MitStart(i, P);
        P = Endpunkt(s);
        f(s, P);
    }
}

template <class F> void TBahn::FuerJedenSchritt(F&& f) const
{
    if (art_ == Art::Voll) {
        for (std::size_t i = 0; i < anzahl_; ++i)
            f(Voll(i));
        return;
    }
    if (art_ == Art::Nachgerechnet) {
        FuerSchritte(0, anzahl_, [&](const TBahnschritt& s, TPunkt) { f(s); });
        return;
    }
    TPunkt P;
    for (std::size_t i = 0; i < anzahl_; ++i) {
        if (i % Stuetzabstand == 0)
            P = Stuetzpunkt(i / Stuetzabstand);
        const TBahnschritt s = MitStart(i, P);
        f(s);
        P = Endpunkt(s);
    }
}
