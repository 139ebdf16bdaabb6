#pragma once
/// Model unit (foilscatter_draw): plain C++, no Qt header.
/// The scene's path drawing (TAusgabe's SetzeSchar and the paths of
/// Zeichne). A beam is prepared once into an index of its paths (Bahnindex); a drawing
/// then runs TBahnzeichnung's stages:
///   1. Fenster:    the visible window, its margins and the pixel it maps to;
///   2. Schaetzer:  bounds of the error of pixel estimates in double precision, which
///                  decide most steps without the extended division;
///   3. Masken:     one mask, one table of recent segments and one row of entry line
///                  ends per worker;
///   4. Pfade:      the workers turn paths into pixel segments (entry, pieces, exit)
///                  and draw them into their masks with the exactly clipped line;
///   5. Faerben:    the masks colour the bitmap.
/// The pixels are those of the plain loop over every step (ZeichneEinfach): every skip
/// below is one that cannot change them. No Qt.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "foilscatter/Ausgabe.h"
#include "foilscatter/Paarweise.h"

/// A box of path points in floats, rounded outwards so that it still contains every point.
struct TKasten {
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = std::numeric_limits<float>::infinity();
    float x1 = -std::numeric_limits<float>::infinity();
    float y1 = -std::numeric_limits<float>::infinity();
};

/// A point of a run of short steps, to 1/65535 of its run's box in each direction: the
/// drawing decides with it which pixel a step end lies in, without decoding the run's
/// steps from the path storage, unless it lies too close to a pixel border to tell.
struct TFeinpunkt {
    std::uint16_t x = 0, y = 0;
    static TFeinpunkt Aus(TPunkt P, const TKasten& k);
};

/// A path as the drawing sees it: long steps (straight flights between nuclei) one by
/// one, and each run of short steps (the passage through the field of one nucleus, a
/// few 1e-12 m across) as one piece, each with its bounding box. A run that reaches
/// over more than one block of 16 steps (the blocks the path storage decodes from) also
/// keeps the box of each of its blocks, so that a run lying across a pixel border
/// decodes only the blocks that do. The walk over the pieces reads one word per piece,
/// and the record of a run or a long step only where it needs it.
struct TAusgabe::Bahnindex {
    static constexpr Extended Lang = 1e-11L; ///< m; a step at least this long is a piece of its own
    static constexpr std::uint32_t Kein = 0xFFFFFFFFu;
    static constexpr std::uint32_t Block = static_cast<std::uint32_t>(TBahn::Stuetzabstand);
    /// A piece: LangBit and its index in Lange, or its index in Kurzlaeufe.
    using Stueck = std::uint32_t;
    static constexpr std::uint32_t LangBit = 0x80000000u;
    /// A run of short steps.
    struct Kurzlauf {
        TKasten Box;
        std::uint32_t Von = 0; ///< first step
        std::uint32_t Anzahl = 0; ///< steps
        std::uint32_t Teil = Kein; ///< over several blocks: the first block's box in Bloecke
        std::uint32_t Fein = Kein; ///< its points (start, then every step's end) in Feinpunkte
    };
    /// A point with the ten significant bytes of each coordinate, exactly.
    struct Gepackt {
        unsigned char b[2 * TBahn::Wertbytes];
        static Gepackt Aus(TPunkt P);
        TPunkt Punkt() const { return TPunkt{ExtendedAusBytes(b), ExtendedAusBytes(b + TBahn::Wertbytes)}; }
    };
    /// A point where a piece starts or ends, rounded to double: the drawing estimates
    /// its pixel from it, with an error that the largest coordinate bounds.
    struct Knoten {
        double x = 0, y = 0;
        static Knoten Aus(TPunkt P) { return Knoten{static_cast<double>(P.x), static_cast<double>(P.y)}; }
    };
    /// The ends of a long step: where the estimates of its Knoten do not tell (or are
    /// of no use), the drawing decides from them without the path storage.
    struct Langschritt {
        Gepackt Start, Ende;
    };
    struct Pfad {
        Gepackt Start; ///< of the first step
        Gepackt Ende; ///< of the last step
        Gepackt Schirm; ///< where the exit segment meets the screen
        double Richtung[2] = {0, 0}; ///< of the exit segment, of length 1 (in double precision)
        double Quadrat = 0; ///< |Ende|^2 in double precision
        std::uint32_t Knoten = 0; ///< its start in its worker's Knotenpunkte, then each piece's end
        TKasten Box; ///< of every step
        std::uint32_t Stueck = 0; ///< first piece in its worker's Stuecke
        std::uint32_t Stuecke = 0;
        std::uint8_t Arbeiter = 0; ///< whose part holds the pieces
    };
    /// What one worker of the preparation found, kept where it was written (joining the
    /// parts would need their room twice). Indices in Stueck refer to the same part.
    struct Teil {
        std::vector<Stueck> Stuecke;
        std::vector<Kurzlauf> Kurzlaeufe;
        std::vector<Langschritt> Lange;
        std::vector<TKasten> Bloecke;
        std::vector<TFeinpunkt> Feinpunkte;
        std::vector<Knoten> Knotenpunkte;
    };
    std::vector<Pfad> Pfade;
    std::vector<Teil> Teile;
    double Betrag = 0; ///< no coordinate of a Knoten or a box is larger

    /// Indexes path k of the beam into part t (stage of SetzeSchar).
    void Nimm(int t, int k, const TBahn& bahn, const TAusgabe& szene);
};

/// A pixel estimated in double precision from a point.
struct TSchaetzung {
    double vx = 0, vy = 0; ///< the quotients
    double x = 0, y = 0; ///< rounded
    bool Sicher = false; ///< rounding them surely gives the exact pixel
    bool Innen = false; ///< the point surely lies inside the window
    Paar g = {}; ///< x and y rounded, side by side (set by the estimates that use Paar)
};

/// What the pixel estimates of one run's Feinpunkte share.
struct TFeinRahmen {
    Paar a = {}, b = {}; ///< pixel estimate a + q b of a grid point q, x and y side by side
    Paar t = {}; ///< bound of the estimates' error in pixels
    bool Brauchbar = false;
};

/// The pixel border a run's box reaches in each direction, in the units of its grid
/// (TFeinpunkt): the points of a run decide their pixels by whole-number comparisons,
/// without a pixel estimate each. A grid value f above Oben lies surely beyond the border,
/// one below Unten surely before it; one from Unten to Oben may lie on either side.
struct TFeinGrenzen {
    /// Points that Klassiere reads at once (the array must hold that many).
    static constexpr unsigned Gelesen = 20;
    /// Whether the box reaches at most one border in each direction, well clear of the
    /// ends of the grid's reach.
    bool Brauchbar = false;
    int Basis[2] = {0, 0}; ///< the pixel (x, y) before the border, or of every point
    std::uint16_t Unten[2] = {0, 0}; ///< no border: 0 ...
    std::uint16_t Oben[2] = {65535, 65535}; ///< ... and 65535
    std::uint64_t Achsen = 0; ///< the bits of Klassiere that belong to a direction with a border
    /// The borders of the box whose points r estimates (TBahnzeichnung::Rahmen); of no use
    /// unless all its estimates lie between 1 and 2^30 pixels.
    static TFeinGrenzen Aus(const TFeinRahmen& r);
    /// Classifies fein[0] to fein[Punkte - 1] (1 <= Punkte <= Gelesen; fein[0] to
    /// fein[Gelesen - 1] are read): bit 2 i of Jenseits tells whether point i lies beyond
    /// the border in x, bit 2 i + 1 the same in y. False if one of them may lie on either
    /// side.
    bool Klassiere(const TFeinpunkt* fein, unsigned Punkte, std::uint64_t& Jenseits) const;
    /// The pixel of point i of a classification.
    TPixel Pixel(std::uint64_t Jenseits, unsigned i) const
    {
        return TPixel{static_cast<long long>(Basis[0]) + static_cast<long long>((Jenseits >> (2 * i)) & 1u),
                      static_cast<long long>(Basis[1]) +
                          static_cast<long long>((Jenseits >> (2 * i + 1)) & 1u)};
    }
};

/// A segment between two pixels.
struct TSegment {
    TPixel a, b;
    bool operator==(const TSegment&) const = default;
};

/// The segments one worker drew lately, in a small table indexed by a hash: a segment
/// found there was drawn already and is skipped. Many paths share their entry or exit
/// line; a segment that slips through is only drawn twice, with the same pixels.
class TZuletzt {
public:
    void Leere() { std::fill(plaetze_.begin(), plaetze_.end(), Platz{}); }
    /// Whether s is new (and now noted). A segment with a coordinate beyond 32 bits is
    /// always new.
    bool Neu(const TSegment& s)
    {
        auto eng = [](long long v) { return static_cast<std::int32_t>(v) == v; };
        if (!(eng(s.a.x) && eng(s.a.y) && eng(s.b.x) && eng(s.b.y)))
            return true;
        // Both ends, each in 64 bits: equal keys are equal segments.
        auto schluessel = [](TPixel p) {
            return static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32 |
                   static_cast<std::uint32_t>(p.y);
        };
        const Platz neu{schluessel(s.a), schluessel(s.b)};
        std::uint64_t h = neu.a * 0x9E3779B97F4A7C15ull ^ neu.b * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
        Platz& platz = plaetze_[h & (Groesse - 1)];
        const bool gleich = (platz.a == neu.a) & (platz.b == neu.b);
        platz = neu;
        return !gleich;
    }

private:
    // The empty table holds the segment from pixel (0, 0) to itself, which draws nothing.
    struct Platz {
        std::uint64_t a = 0, b = 0;
    };
    static constexpr std::size_t Groesse = 1024;
    std::vector<Platz> plaetze_ = std::vector<Platz>(Groesse);
};

/// What the path drawing keeps from one drawing to the next to save allocations.
struct TAusgabe::Puffer {
    std::vector<TZuletzt> Mengen;
    std::vector<std::vector<std::uint8_t>> Masken;
    /// Per worker and row of the bitmap, where the longest entry line from the left
    /// edge ends (-1: none).
    std::vector<std::vector<long long>> Eintritte;
};

/// One drawing of the paths of a beam, stage by stage (see the top of this file).
class TBahnzeichnung {
public:
    /// Stages 1 to 3 for the scene's view as it is now.
    explicit TBahnzeichnung(TAusgabe& szene);
    /// Stages 4 and 5; the background is drawn by one worker meanwhile if asked for.
    void Zeichne(bool MitHintergrund);

private:
    using Pixelpaar = std::optional<std::pair<TPixel, TPixel>>;
    struct Ziel; // a worker's mask and table of recent segments
    struct Knotenschaetzungen; // of the Knoten of a path's pieces, a few at a time

    // 1. Fenster
    void Fenster();
    bool ImFenster(const TKasten& k) const;
    bool ImFenster(TAusgabe::Bahnindex::Knoten a, TAusgabe::Bahnindex::Knoten b) const;
    bool Drinnen(const TKasten& k) const;
    bool Nahe(TPunkt A, TPunkt B) const;
    // 2. Schaetzer
    void Schaetzer();
    TSchaetzung Schaetze(TPunkt P) const;
    TSchaetzung AusPaar(Paar v, Paar fehler) const;
    TFeinRahmen Rahmen(const TKasten& k) const;
    TSchaetzung SchaetzeFein(const TFeinRahmen& r, TFeinpunkt f) const;
    TSchaetzung SchaetzeKnoten(TAusgabe::Bahnindex::Knoten q) const;
    TPixel Pixel(const TSchaetzung& s, TPunkt P) const;
    int EineSpalte(double v0, double v1, double u) const;
    int EineSpalteSchnell(double v0, double v1, double u) const;
    template <class Spalte> bool NachSpalten(const TKasten& k, const Spalte& spalte) const;
    bool EinPixel(const TKasten& k) const;
    TPixel Kurzende(const TSchaetzung& l, double fehler, const TAusgabe::Bahnindex::Pfad& P) const;
    bool Abseits(const TSchaetzung& p, const TSchaetzung& q) const;
    bool Quer(Paar a, Paar b) const;
    // 3. Masken
    void Masken();
    // 4. Pfade
    void Strich(Ziel& z, TPixel a, TPixel b, bool geteilt = false) const;
    void Melde(Ziel& z, const Pixelpaar& p, bool geteilt = false) const;
    void Innen(Ziel& z, const TSchaetzung& anfang, const TSchaetzung& ende, TPunkt A, TPunkt E) const;
    void Pfad(int t, int k) const;
    void Eintritt(Ziel& z, const TAusgabe::Bahnindex::Pfad& P) const;
    template <bool Ganz> void Stuecke(Ziel& z, int k, const TAusgabe::Bahnindex::Pfad& P) const;
    void Schaetze(Knotenschaetzungen& s, const TAusgabe::Bahnindex::Knoten* q, std::uint32_t n) const;
    template <bool Ganz>
    void SchaetzeEinen(Knotenschaetzungen& s, const TAusgabe::Bahnindex::Knoten* q, std::uint32_t i) const;
    template <bool Ganz>
    void Langschritt(Ziel& z, const TAusgabe::Bahnindex::Teil& teil, const Knotenschaetzungen& s,
                     std::uint32_t i, std::uint32_t l) const;
    template <bool Ganz>
    void Lauf(Ziel& z, const TBahn& bahn, const TAusgabe::Bahnindex::Teil& teil,
              const TAusgabe::Bahnindex::Kurzlauf& st) const;
    void Decodiere(Ziel& z, const TBahn& bahn, const TFeinRahmen& rahmen, const TFeinGrenzen& grenzen,
                   const TFeinpunkt* fein, bool drin, std::uint32_t von, std::uint32_t bis) const;
    template <bool Drin>
    bool FeinLauf(Ziel& z, const TFeinRahmen& rahmen, const TFeinGrenzen& grenzen, const TFeinpunkt* fein,
                  std::uint32_t von, std::uint32_t bis) const;
    void Austritt(Ziel& z, const TAusgabe::Bahnindex::Pfad& P) const;
    // 5. Faerben
    void Faerbe() const;

    TAusgabe& szene_;
    const TAusgabe::Bahnindex& index_;
    const TAlphateilchenSchar& schar_;
    int T_ = 1; // workers
    int W_ = 0, H_ = 0; // the bitmap

    // 1. Fenster
    TRechteck V_;
    Extended m_ = 0; // beyond the tolerance of the visibility test and any rounding
    TKasten Vk_, Vinnen_;
    double Vd_[4] = {}; // the window grown for the Knoten of long steps: left, top, right, bottom
    bool kurz_ = false; // entry and exit segments are shortened
    double eintrittVx_ = 0; // the entry point's x as a pixel estimate (error far below 1e-12 of it)

    // 2. Schaetzer
    Extended ux_ = 0, uy_ = 0, massstab_ = 0, sichtbreite_ = 0;
    double kehrwert_ = 0, breite_ = 0, hoehe_ = 0, uxd_ = 0, uyd_ = 0, flaeche_ = 0;
    double quadratFehler_ = 0; // Kurzende's bound of the error per |L|^2
    Paar innenVon_ = {}, innenBis_ = {};
    double groesste_ = 0, knotenFehler_ = 0, spaltenFehler_ = 0;
    bool knotenBrauchbar_ = false, spaltenBrauchbar_ = false;
    Paar ursprungPaar_ = {}, kehrPaar_ = {}, knotenFehlerPaar_ = {}, spaltenFehlerPaar_ = {},
         aussenRandPaar_ = {};
    Paar gitterPaar_ = {}, gitterFehlerPaar_ = {}, rundungPaar_ = {};
};
