#pragma once
/// Model unit (foilscatter_draw): plain C++, no Qt header.
/// The scene renderer: draws the scattering experiment into an off-screen bitmap at
/// any magnification, from the whole table-top apparatus (source in its housing,
/// foil, circular screen with a degree scale) down to a single nucleus, and keeps the
/// view state with its zoom and pan rules.
///
/// World coordinates are metres in the experiment plane, x right (beam direction),
/// y down, origin at the centre of foil and lattice. A world point P maps to the
/// pixel (Round((P.x - Ursprung.x) / Massstab), Round((P.y - Ursprung.y) / Massstab)),
/// rounded half to even.
///
/// The renderer refers to the lattice, the beam and the bitmap without owning them;
/// they must outlive it (the beam may be replaced with SetzeSchar).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"
#include "foilscatter/EbeneGeometrie.h"
#include "platform/Canvas.h"

/// A pixel position; 64-bit, as world points far outside the window map far outside
/// the bitmap.
struct TPixel {
    long long x = 0;
    long long y = 0;
    constexpr bool operator==(const TPixel&) const = default;
};

/// Colours, factors and sizes of a renderer.
struct TAusgabeEinstellungen {
    plat::Color FarbeHintergrund{221, 221, 153};
    plat::Color FarbeFolie{248, 218, 0};
    plat::Color FarbeAtom{172, 172, 172};
    plat::Color FarbeKern{255, 51, 51};
    plat::Color FarbeBahn{0, 0, 0};
    Extended FaktorHinein = 0.8L; ///< factor of Massstab for one zoom-in step
    Extended FaktorHeraus = 1.25L; ///< factor of Massstab for one zoom-out step
    Extended Verschiebeanteil = 0.2L; ///< an arrow pan step, share of the visible width/height
    Extended MinimaleSichtbreite = 0.0L; ///< m, visible width at the deepest zoom
    int PixelProDurchmesser = 4; ///< atoms are drawn once a diameter covers this many pixels
    TRechteck Gesamtbereich; ///< the whole apparatus area (m)
    Extended Schirmradius = 0.1L; ///< m
    Extended Schirmdicke = 0.007L; ///< m, radial thickness of the screen ring
    Extended Folienbreite = 0.0L; ///< m
    Extended Folienhoehe = 0.01L; ///< m
    bool Kerne = true; ///< nuclei drawn in large atoms (Thomson's atoms have none)
};

/// The main window's renderer settings for a lattice of the given element: screen
/// radius 0.1 m, ring 7 mm, apparatus area 0.13 m on every side of the origin, foil as
/// wide as the lattice region and 1 cm high, deepest view 20 nuclear radii wide.
TAusgabeEinstellungen StandardAusgabe(const TAtomgitter& Gitter, const TElement& Element);

/// The scale bar's label for a length in metres: two significant digits with a decimal
/// comma whatever the locale, the exponent after "*10^" with its sign if negative and
/// at least two digits, then " m" ("3,9*10^-02 m", "2,5*10^02 m").
std::string Massstabtext(Extended Meter);

/// Kinds of path segments; entry and exit segments are shortened at deep zoom.
enum class TSegmentart { Eintritt, Innen, Austritt };

class TAusgabe {
public:
    /// Fully zoomed out: Massstab = MassstabMax, Ursprung = P1 of Gesamtbereich. The
    /// bitmap must already have its final size. Schar may be null (no paths).
    TAusgabe(const TAusgabeEinstellungen& Einstellungen, const TAtomgitter& Gitter,
             const TAlphateilchenSchar* Schar, plat::Bitmap& Bild);
    ~TAusgabe();
    TAusgabe(const TAusgabe&) = delete;
    TAusgabe& operator=(const TAusgabe&) = delete;

    // View state
    TRechteck Sichtbereich() const;
    Extended SichtBreite() const;
    Extended SichtHoehe() const;
    TPixel PunktZuPixel(TPunkt P) const // inline: the path drawing asks for millions
    {
        return TPixel{plat::RoundInline((P.x - ursprung_.x) / massstab_),
                      plat::RoundInline((P.y - ursprung_.y) / massstab_)};
    }
    TPunkt PixelZuPunkt(long long px, long long py) const;

    /// Pans by (dx, dy) metres, each direction only inside the lattice region.
    void VerschiebeSicht(Extended dx, Extended dy);
    void NachLinks();
    void NachRechts();
    void NachOben();
    void NachUnten();
    /// One zoom step about the window centre (zooming out far re-centres on the origin).
    void Hineinzoomen();
    void Herauszoomen();
    /// One zoom step that brings the world point under pixel (px, py) to the centre.
    void HineinzoomenAn(long long px, long long py);
    void HerauszoomenAn(long long px, long long py);
    /// Puts C at the window centre as far as the apparatus area and the lattice
    /// region allow (a window larger than the lattice region in a direction is
    /// centred on the foil in that direction).
    void Zentriere(TPunkt C);

    /// Draws the whole scene into the bitmap. The paths come out exactly as the plain
    /// loop over every step draws them (see ZeichneEinfach), only faster; drawing may
    /// throw std::bad_alloc.
    void Zeichne(bool MitBahnen, bool MitMassstab);

    /// Replaces the beam (null: none) and prepares its paths for drawing (an index of
    /// some 50 bytes a path step; for a large beam a good part of a second). If that
    /// fails (std::bad_alloc), the renderer is left without a beam and the exception
    /// passes on.
    void SetzeSchar(const TAlphateilchenSchar* Schar);
    const TAlphateilchenSchar* Schar() const { return schar_; }
    const TAtomgitter& Gitter() const { return gitter_; }
    plat::Bitmap& Bild() const { return bild_; }

    Extended Massstab() const { return massstab_; }
    Extended MassstabMin() const { return massstabMin_; }
    Extended MassstabMax() const { return massstabMax_; }
    Extended GrenzeApparatur() const { return grenzeApparatur_; }
    Extended GrenzeAtome() const { return grenzeAtome_; }
    Extended GrenzeGitter() const { return grenzeGitter_; }
    TPunkt Ursprung() const { return ursprung_; }
    const TRechteck& Gesamtbereich() const { return gesamtbereich_; }
    const TKreis& Schirm() const { return schirm_; }
    const TRechteck& Folie() const { return folie_; }
    const TAusgabeEinstellungen& Einstellungen() const { return e_; }
    /// How atoms look from the next drawing on: their colour and whether the large
    /// ones show their nucleus.
    void SetzeAtome(plat::Color FarbeAtom, bool Kerne)
    {
        e_.FarbeAtom = FarbeAtom;
        e_.Kerne = Kerne;
    }

    /// The two pixels of a path segment from A to B as the scene draws it (from the
    /// first towards the second, the second left out), or nothing if the segment is
    /// not visible. Entry and exit segments are shortened while the window lies in the
    /// square of 1e-6 m about the origin.
    std::optional<std::pair<TPixel, TPixel>> Segmentpixel(TSegmentart Art, TPunkt A, TPunkt B) const;
    /// Where the entry segment of a path starting at S begins: level with S at the
    /// back wall of the source's slot.
    TPunkt Eintrittspunkt(TPunkt S) const { return Punkt(eintrittX_, S.y); }
    /// Where a path whose last step is Letzter meets the inner edge of the screen.
    TPunkt Schirmpunkt(const TBahnschritt& Letzter) const;

    /// Steps 1 to 4 of a drawing: background, apparatus, foil, atoms. Einfach draws
    /// every atom with its own ellipse, as the plain reference drawing does; otherwise
    /// atoms of one size are drawn once and their pixels set at every atom's place.
    void ZeichneHintergrund(bool AtomeEinfach = false);
    /// Steps 6 and 7: labels and degree scale, scale bar.
    void ZeichneBeschriftung(bool MitMassstab);

    /// Threads that turn paths into pixel segments (0: one per CPU the process may run on).
    void SetzeThreads(int n) { threads_ = n; }

    /// The index of a beam's paths and the buffers of the path drawing
    /// (foilscatter/Bahnzeichnung.h).
    struct Bahnindex;
    struct Puffer;

private:
    friend class TBahnzeichnung; // the path drawing's stages
    void ZeichneApparatur();
    void ZeichneFolie();
    void ZeichneAtome(bool Einfach);
    void ZeichneKern(int px, int py);
    void ZeichneBahnen(bool MitHintergrund);
    void ZeichneMassstab(int rechts, int unten, int L);
    TPunkt Austrittsende(bool kurz, TPunkt L, TPunkt E) const;
    std::optional<std::pair<TPixel, TPixel>> SegmentpixelIn(const TRechteck& V, bool kurz, TSegmentart Art,
                                                            TPunkt A, TPunkt B) const;
    void Zoomschritt(Extended Faktor);
    TPunkt Relativ(Extended dx, Extended dy) const;

    TAusgabeEinstellungen e_;
    TRechteck gesamtbereich_;
    TKreis schirm_;
    Extended eintrittX_; // of the entry segments: half a screen radius left of the centre
    Extended schirmdicke_;
    TRechteck folie_;
    TPunkt ursprung_;
    Extended massstab_;
    Extended massstabMax_;
    Extended massstabMin_;
    Extended grenzeApparatur_;
    Extended grenzeAtome_;
    Extended grenzeGitter_;
    const TAtomgitter& gitter_;
    const TAlphateilchenSchar* schar_ = nullptr;
    plat::Bitmap& bild_;
    std::unique_ptr<Bahnindex> index_;
    std::unique_ptr<Puffer> puffer_;
    int threads_ = 0;
};

/// Draws the pixels of the line from a to b, b left out, in one colour, clipped
/// exactly to the bitmap: the same pixels as walking the whole line pixel by pixel.
void ZeichneLinie(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe);
/// The same line with its clipping computed in 128-bit numbers whatever the coordinates
/// (ZeichneLinie takes 64 bits where they cannot overflow): a reference for tests.
void ZeichneLinieBreit(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe);
