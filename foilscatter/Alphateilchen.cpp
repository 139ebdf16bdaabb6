/*
 * Traces alpha particles through a grid of atoms as chains of straight steps and counts a beam of
 * them by final direction. In the Rutherford model a search finds the next circle hit and a
 * crossing appends the steps bent by the repulsion; the two alternate until no circle is hit or
 * the step limit is reached. The finished list is then packed into a byte layout, one of which
 * keeps only crossings and support points and recomputes the other steps on reading. A beam does
 * this in parallel, with a workbench per worker, and afterwards builds a histogram over whole
 * degrees from 0 to 180.
 */
#include "foilscatter/Alphateilchen.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <new>

#include "foilscatter/Coulombbahn.h"
#include "foilscatter/Thomsonatom.h"
#include "platform/Check.h"
#include "platform/MappedMemory.h"
#include "platform/Parallel.h"
#include "platform/Random.h"

namespace {

constexpr Extended Elementarladung = 1.6022e-19L; // C
// With 2 pi instead of 4 pi below the fraction, the factor 2 of the alpha particle's double charge
// is already cancelled: 2e * Ze / (4 pi eps0) = e * e * Z / (2 pi eps0). The formulas for K and
// the closest approach rely on this and show no 2.
constexpr Extended ZweiPiEpsilon0 = 5.5632579346829494585e-11L; // F/m, 2 pi * 8.8542e-12
constexpr Extended Alphamasse = 6.6446616e-27L; // kg
constexpr Extended JouleProMeV = 1.6022e-13L;

// Alpha particles of no or negative energy have no path (the closest approach and
// the speed would be infinite or imaginary).
void PruefeEnergie(Extended Energie)
{
    // Written as a negated comparison so that NaN is rejected too; Energie <= 0 would let it pass.
    if (!(Energie > 0.0L))
        throw std::invalid_argument("Die Energie der Alphateilchen muss größer als 0 MeV sein.");
}

// The working values of one path computation.
class Bahnrechnung {
public:
    // Region, grid, options and both output vectors are held by reference or pointer, so they must
    // outlive this object. Kreuzungen may be null, in which case no crossings are noted.
    Bahnrechnung(const TRechteck& Bereich, const TAtomgitter& Gitter, Extended Minimalabstand,
                 Extended Radiusfaktor, Extended SchrittAussen, Extended SchrittInnen,
                 const TBahnoptionen& Optionen, std::vector<TBahnschritt>& Bahn,
                 std::vector<TKreuzung>* Kreuzungen)
        : bereich_(Bereich), gitter_(Gitter), atome_(Gitter.Gitteratome()), optionen_(Optionen),
          rho_(Minimalabstand), radiusfaktor_(Radiusfaktor), aussen_(SchrittAussen), innen_(SchrittInnen),
          feld_(TEulerfeld::Aus(Gitter.Ordnungszahl(), Minimalabstand, Radiusfaktor, SchrittAussen,
                                SchrittInnen, Optionen.Schrittschutz)),
          untergrenze_(feld_.Untergrenze), R_(feld_.R), K_(feld_.K), bahn_(Bahn), kreuzungen_(Kreuzungen)
    {
    }

    // At the top of each round the last step in bahn_ has a start and a velocity but no valid
    // duration yet. Either the crossing sets it, once the entry point is known, or the final
    // flight below does.
    void Berechne(TPunkt Start, TVektor Richtung, Extended Energie)
    {
        // Speed from the classical kinetic energy, v = sqrt(2 E / m). For 5 MeV that is
        // sqrt(1.6022e-12 / 6.6446616e-27), about 1.55e7 m/s.
        const Extended u = std::sqrt(2.0L * EnergieInJoule(Energie) / Alphamasse);
        bahn_.clear();
        // Only the direction of Richtung counts; its length is normalised away before the speed is
        // applied, so it must not be the zero vector.
        bahn_.push_back(TBahnschritt{Start, Vielfaches(Einheitsvektor(Richtung), u), 0.0L});
        while (!abgebrochen_) {
            // Tested before each search, because a particle may go from circle to circle for very
            // long. An Euler crossing can still add its exit step after the limit is met, so such
            // a path holds at most MaxSchritte + 1 steps.
            if (bahn_.size() >= optionen_.MaxSchritte) {
                abgebrochen_ = true;
                break;
            }
            if (!(optionen_.Einfach ? SucheTrefferEinfach() : SucheTrefferRaster()))
                break;
            DurchquereKreis();
        }
        // Final flight to the border of the region.
        TBahnschritt& letzter = bahn_.back();
        // Done after an abort as well, so the last step is given a duration up to the border in
        // that case too.
        const TPunkt X = Austrittspunkt(Strahl(letzter.Start, letzter.Geschwindigkeit), bereich_);
        letzter.Dauer = Abstand(letzter.Start, X) / Betrag(letzter.Geschwindigkeit);
    }

    int Eingriffe() const { return eingriffe_; }
    bool Abgebrochen() const { return abgebrochen_; }

private:
    // Every atom in array order; of equal distances the first wins.
    bool SucheTrefferEinfach()
    {
        const TStrahl H = Strahl(bahn_.back().Start, bahn_.back().Geschwindigkeit);
        bool getroffen = false;
        Extended bester = 0.0L;
        for (std::size_t i = 0; i < atome_.size(); ++i) {
            const TKreis Ki = Kreis(atome_[i], R_);
            if (!StrahlTrifftKreis(H, Ki))
                continue;
            const TPunkt X = Auftreffpunkt(H, Ki);
            const Extended d = Abstand(X, H.Start);
            // The strict comparison keeps the earlier index on a tie. The raster search has to
            // reproduce exactly this choice, or the two modes would follow different atoms.
            if (!getroffen || d < bester) {
                getroffen = true;
                bester = d;
                treffer_ = i;
                eintritt_ = X;
            }
        }
        return getroffen;
    }

    // The same choice as SucheTrefferEinfach: only atoms near the ray are tested, with
    // the same tests, and a tie in distance goes to the smaller index.
    bool SucheTrefferRaster()
    {
        const TStrahl H = Strahl(bahn_.back().Start, bahn_.back().Geschwindigkeit);
        // The prefilter runs in double for speed; the decisive tests below use the Extended ray
        // and circle again.
        const double sx = static_cast<double>(H.Start.x), sy = static_cast<double>(H.Start.y);
        const double vx = static_cast<double>(H.Richtung.x), vy = static_cast<double>(H.Richtung.y);
        const double vb = std::sqrt(vx * vx + vy * vy);
        const double ux = vx / vb, uy = vy / vb;
        // One percent wider than the circle, so rounding to double cannot drop an atom that the
        // exact test would accept.
        const double w = static_cast<double>(R_) * 1.01;
        bool getroffen = false;
        Extended bester = 0.0L;
        // A circle whose nucleus lies more than x ahead along the main axis of travel is
        // entered more than x - 2 R along the ray: beyond the one found, with room to
        // spare for the rounding to double.
        const double reserve = static_cast<double>(R_) * 2.002 + 1e-20;
        // Unlimited until the first hit, since before that no atom may be ruled out by distance.
        double reichweite = std::numeric_limits<double>::infinity();
        gitter_.Raster().FuerAtomeLaengsStrahl(
            H.Start, H.Richtung, R_,
            [&](int i, double x, double y) {
                const double dx = x - sx, dy = y - sy;
                // Far from the line, or more than a radius behind the start: cannot qualify.
                if (std::fabs(dx * uy - dy * ux) > w || dx * ux + dy * uy < -2.0 * w)
                    return;
                const std::size_t k = static_cast<std::size_t>(i);
                const TKreis Ki = Kreis(atome_[k], R_);
                if (!StrahlTrifftKreis(H, Ki))
                    return;
                const TPunkt X = Auftreffpunkt(H, Ki);
                const Extended d = Abstand(X, H.Start);
                // The raster need not deliver atoms in index order, so the tie must be settled
                // explicitly by the smaller index. Without the third condition the result would
                // depend on the order of the visit.
                if (!getroffen || d < bester || (d == bester && k < treffer_)) {
                    getroffen = true;
                    bester = d;
                    treffer_ = k;
                    eintritt_ = X;
                    // Example: with the best entry at 10 R the limit becomes about 12.002 R. A
                    // nucleus 12.1 R ahead has its circle entered no sooner than 11.1 R, so it
                    // cannot win.
                    reichweite = static_cast<double>(bester) + reserve;
                }
            },
            [&] { return reichweite; });
        return getroffen;
    }

    // Length of the next step at distance x from the nucleus. The fast mode takes it from the
    // coefficients prepared in feld_, the simple mode derives them anew on each call; both count
    // how often the lower limit had to step in.
    Extended Schritt(Extended x)
    {
        if (!optionen_.Einfach) {
            bool angehoben;
            const Extended L = feld_.Schritt(x, angehoben);
            eingriffe_ += angehoben;
            return L;
        }
        const Extended L = Schrittlaenge(x, rho_, radiusfaktor_, aussen_, innen_);
        // The negated form also catches NaN. The limit is a tenth of the inner step length, which
        // keeps the particle advancing when the straight line of Schrittlaenge falls to zero or
        // below close to the nucleus.
        if (optionen_.Schrittschutz && !(L >= untergrenze_)) {
            ++eingriffe_;
            return untergrenze_;
        }
        return L;
    }

    // Acceleration (away from C) at P.
    TVektor Beschleunigung(TPunkt P, TPunkt C) const
    {
        // Points from the nucleus to the particle, so the resulting acceleration is a repulsion. P
        // must not coincide with C, because both the division and the unit vector need a nonzero
        // distance.
        const TVektor D = Differenzvektor(P, C);
        const Extended b = Betrag(D);
        const Extended a = K_ / (Alphamasse * (b * b));
        return Vielfaches(Einheitsvektor(D), a);
    }

    // One explicit Euler step: the new position follows from the old velocity, and the new
    // velocity from the acceleration at the old start, acting for the old duration. The duration
    // of vorher must therefore be set before the call; that of the result is left at 0 for the
    // caller.
    TBahnschritt Folgeschritt(const TBahnschritt& vorher, TPunkt C) const
    {
        const TVektor A = Beschleunigung(vorher.Start, C);
        const TVektor dV = Vielfaches(A, vorher.Dauer);
        return TBahnschritt{Endpunkt(vorher),
                            Vektor(vorher.Geschwindigkeit.x + dV.x, vorher.Geschwindigkeit.y + dV.y), 0.0L};
    }

    void DurchquereKreis()
    {
        // The search must have run just before, because all variants take the atom and the entry
        // point from treffer_ and eintritt_. Only the fast Euler crossing notes its crossings.
        if (optionen_.Verfahren == TBahnverfahren::Exakt)
            DurchquereKreisExakt(bahn_, atome_[treffer_], eintritt_, R_, K_, Alphamasse);
        else
            optionen_.Einfach ? DurchquereKreisEinfach() : DurchquereKreisSchnell();
    }

    // The crossing as written: every quantity recomputed where it is used.
    void DurchquereKreisEinfach()
    {
        const TPunkt C = atome_[treffer_];
        {
            // The reference lives in its own block because the push_back below may move the
            // vector's elements and leave it dangling.
            TBahnschritt& letzter = bahn_.back();
            letzter.Dauer = Abstand(letzter.Start, eintritt_) / Betrag(letzter.Geschwindigkeit);
        }
        // First step inside: no force yet.
        TBahnschritt N{Endpunkt(bahn_.back()), bahn_.back().Geschwindigkeit, 0.0L};
        N.Dauer = Schritt(Abstand(N.Start, C)) / Betrag(N.Geschwindigkeit);
        bahn_.push_back(N);
        // Looks ahead at the end point of the last step: while it still lies in the circle, or
        // exactly on its edge, another inner step follows.
        while (Abstand(Endpunkt(bahn_.back()), C) <= R_) {
            if (bahn_.size() >= optionen_.MaxSchritte) {
                abgebrochen_ = true;
                break;
            }
            N = Folgeschritt(bahn_.back(), C);
            N.Dauer = Schritt(Abstand(N.Start, C)) / Betrag(N.Geschwindigkeit);
            bahn_.push_back(N);
        }
        // Leaving the circle: one more velocity change; the duration is set by the
        // next straight flight.
        bahn_.push_back(Folgeschritt(bahn_.back(), C));
    }

    // The same crossing, computing each value once: the end point of a step is the
    // start of the next, its distance from C serves both the loop test and the next
    // step length, and |start - C| of a step is the distance the acceleration uses
    // (the squares of a difference and of its negation are equal).
    void DurchquereKreisSchnell()
    {
        const TPunkt C = atome_[treffer_];
        // A copy, not a reference, since bahn_ may reallocate on push_back. The duration therefore
        // has to be written back to the stored element separately.
        TBahnschritt vorher = bahn_.back();
        vorher.Dauer = Abstand(vorher.Start, eintritt_) / Betrag(vorher.Geschwindigkeit);
        bahn_.back().Dauer = vorher.Dauer;
        TBahnschritt N{Endpunkt(vorher), vorher.Geschwindigkeit, 0.0L};
        Extended abstandN = Abstand(N.Start, C);
        N.Dauer = Schritt(abstandN) / Betrag(N.Geschwindigkeit);
        bahn_.push_back(N);
        vorher = N;
        Extended abstandVorher = abstandN;
        TPunkt ende = Endpunkt(vorher);
        Extended abstandEnde = Abstand(ende, C);
        for (;;) {
            const bool innen = abstandEnde <= R_;
            // The limit counts only if another inner step would follow; a particle that is leaving
            // anyway finishes its crossing normally.
            if (innen && bahn_.size() >= optionen_.MaxSchritte)
                abgebrochen_ = true;
            N.Start = ende;
            // Needs vorher with its final duration and the distance of its start, not of its end.
            // That is why vorher and abstandVorher are advanced together at the end of the loop.
            N.Geschwindigkeit = feld_.Folgegeschwindigkeit(vorher, abstandVorher, C);
            if (!innen || abgebrochen_) {
                // Leaving the circle; the next straight flight sets the duration.
                N.Dauer = 0.0L;
                bahn_.push_back(N);
                // Notes the atom and the index of the exit step just appended. This step is also
                // the straight flight to the next circle, so these indices are enough to split the
                // path into flights and crossings when it is replayed.
                if (kreuzungen_)
                    kreuzungen_->push_back(TKreuzung{static_cast<std::uint32_t>(treffer_),
                                                     static_cast<std::uint32_t>(bahn_.size() - 1)});
                return;
            }
            N.Dauer = Schritt(abstandEnde) / Betrag(N.Geschwindigkeit);
            bahn_.push_back(N);
            vorher = N;
            abstandVorher = abstandEnde;
            ende = Endpunkt(vorher);
            abstandEnde = Abstand(ende, C);
        }
    }

    const TRechteck& bereich_;
    const TAtomgitter& gitter_;
    const std::vector<TPunkt>& atome_;
    const TBahnoptionen& optionen_;
    Extended rho_, radiusfaktor_, aussen_, innen_;
    // Must stay declared before untergrenze_, R_ and K_: members are initialised in the order of
    // declaration, and those three are copied from this one.
    TEulerfeld feld_;
    Extended untergrenze_, R_, K_;
    std::vector<TBahnschritt>& bahn_;
    std::vector<TKreuzung>* kreuzungen_;
    // Atom index and entry point of the last successful search, handed to the crossing. They mean
    // nothing while no hit has been found.
    std::size_t treffer_ = 0;
    TPunkt eintritt_;
    int eingriffe_ = 0;
    bool abgebrochen_ = false;
};

// Copies only the significant bytes of the value and moves p behind them. The padding of an
// Extended is left out, which saves space and keeps indeterminate bytes out of the storage.
void Packe(unsigned char*& p, Extended x)
{
    std::memcpy(p, &x, TBahn::Wertbytes);
    p += TBahn::Wertbytes;
}

// The ten significant bytes are equal (so +0 and -0 differ, unlike with ==).
bool Bitgleich(Extended a, Extended b)
{
    // Mantissa in the first 8 bytes, sign and exponent in the next 2. Comparing the objects whole
    // would include the padding, whose content is arbitrary.
    std::uint64_t ma, mb;
    std::uint16_t ea, eb;
    std::memcpy(&ma, &a, 8);
    std::memcpy(&mb, &b, 8);
    std::memcpy(&ea, reinterpret_cast<const unsigned char*>(&a) + 8, 2);
    std::memcpy(&eb, reinterpret_cast<const unsigned char*>(&b) + 8, 2);
    return ma == mb && ea == eb;
}

} // namespace

Extended EnergieInJoule(Extended E) { return E * JouleProMeV; }

// Prepares the constants shared by all steps of one energy and atomic number. Radiusfaktor must
// differ from 1, because it stands in the denominator of the slope.
TEulerfeld TEulerfeld::Aus(int Z, Extended Minimalabstand, Extended Radiusfaktor, Extended SchrittAussen,
                           Extended SchrittInnen, bool Schutz)
{
    TEulerfeld f;
    f.K = Elementarladung * Elementarladung * Z / ZweiPiEpsilon0;
    f.Masse = Alphamasse;
    f.R = Radiusfaktor * Minimalabstand;
    f.Minimalabstand = Minimalabstand;
    f.Steigung = (SchrittAussen - SchrittInnen) / (Radiusfaktor - 1.0L);
    // Value of the step length line at x = 0, the same term that Schrittlaenge writes as
    // SchrittInnen - b. It is negative when the slope exceeds the inner step length.
    f.Achse = SchrittInnen - f.Steigung;
    f.Untergrenze = SchrittInnen / 10.0L;
    f.Schutz = Schutz;
    return f;
}

// Distance at which a head-on particle has turned all its kinetic energy into potential energy, K
// / rho = E. For Z = 79 and 5 MeV this gives about 4.55e-14 m; twice the energy halves it.
Extended Minimalabstand(int Z, Extended E)
{
    return Elementarladung * Elementarladung * Z / (EnergieInJoule(E) * ZweiPiEpsilon0);
}

Extended Schrittlaenge(Extended x, Extended Minimalabstand, Extended Radiusfaktor, Extended SchrittAussen,
                       Extended SchrittInnen)
{
    // Straight line through SchrittInnen at x = Minimalabstand and SchrittAussen at the edge of
    // the circle. With Radiusfaktor 5 and lengths 0.1 and 0.5 the slope is 0.1, so at three times
    // the closest approach the step is 0 + 0.1 * 3 = 0.3.
    const Extended b = (SchrittAussen - SchrittInnen) / (Radiusfaktor - 1.0L);
    return (SchrittInnen - b) + b * x / Minimalabstand;
}

// Angle between the velocity and the positive x axis in whole degrees, 0 to 180. Deflections up
// and down are not told apart: (1, 1) and (1, -1) both give 45.
int Richtungswinkel(const TBahnschritt& S)
{
    const TVektor V = S.Geschwindigkeit;
    // Must come first, since the later cases divide by V.x.
    if (V.x == 0.0L)
        return 90;
    if (V.y == 0.0L)
        return V.x > 0.0L ? 0 : 180;
    if (V.x > 0.0L)
        return static_cast<int>(plat::Round(std::fabs(std::atan(V.y / V.x)) * 180.0L / Pi));
    // Backwards and down: for (-1, -1) the arctangent is -45 degrees, giving 135. The mirrored
    // case (-1, 1) has +45 and is subtracted from 180, with the same result.
    if (V.y < 0.0L)
        return static_cast<int>(plat::Round(std::atan(-V.y / V.x) * 180.0L / Pi + 180.0L));
    return static_cast<int>(plat::Round(180.0L - std::atan(-V.y / V.x) * 180.0L / Pi));
}

// Tells whether each start can be rebuilt from the step before it down to the last bit, so that
// the starts need not be stored. An ordinary == would accept +0 for -0, and the rebuilt path would
// then not be identical. Empty and one-step paths count as chained.
bool TBahn::Verkettet(const std::vector<TBahnschritt>& Schritte)
{
    for (std::size_t i = 1; i < Schritte.size(); ++i) {
        const TPunkt E = Endpunkt(Schritte[i - 1]);
        if (!Bitgleich(E.x, Schritte[i].Start.x) || !Bitgleich(E.y, Schritte[i].Start.y))
            return false;
    }
    return true;
}

std::size_t TBahn::Bytebedarf(const std::vector<TBahnschritt>& Schritte)
{
    return Bytes(Schritte.size(), Verkettet(Schritte));
}

// Allocates and owns its bytes. The layout has to be settled before Speicherbedarf() and Fuelle(),
// which is why art_ is set in the initialiser list.
TBahn::TBahn(const std::vector<TBahnschritt>& Schritte)
    : anzahl_(Schritte.size()), art_(Verkettet(Schritte) ? Art::Verkettet : Art::Voll)
{
    eigen_.reset(new unsigned char[Speicherbedarf()]);
    daten_ = eigen_.get();
    Fuelle(Schritte, eigen_.get());
}

// Writes into storage owned by the caller, which must provide Bytebedarf(Schritte) bytes and keep
// them alive as long as the path is read.
TBahn::TBahn(const std::vector<TBahnschritt>& Schritte, unsigned char* Ziel)
    : TBahn(Schritte, Ziel, Verkettet(Schritte))
{
}

// For callers that have already tested the chain, to save a second pass. Passing true for a path
// that is not chained would lose its real starts, as only the support points are written then.
TBahn::TBahn(const std::vector<TBahnschritt>& Schritte, unsigned char* Ziel, bool verkettet)
    : daten_(Ziel), anzahl_(Schritte.size()), art_(verkettet ? Art::Verkettet : Art::Voll)
{
    Fuelle(Schritte, Ziel);
}

// The replay layout: a head of start, velocity and last duration, then one record per crossing,
// then a support point every Stuetzabstand steps. The path keeps a pointer to Feld, which must
// outlive it and hold the constants the steps were computed with, or the replay would drift from
// the original.
TBahn::TBahn(const std::vector<TBahnschritt>& Schritte, const std::vector<TKreuzung>& Kreuzungen,
             const std::vector<TPunkt>& Atome, const TEulerfeld& Feld, unsigned char* Ziel)
    : anzahl_(Schritte.size()), feld_(&Feld), kreuzungen_(static_cast<std::uint32_t>(Kreuzungen.size())),
      art_(Art::Nachgerechnet)
{
    PLAT_CHECK(!Schritte.empty() && Schritte.size() <= 0xFFFFFFFFu);
    // Replay relies on the path ending with the exit step of its last crossing. Without crossings
    // there can be only the single straight flight.
    PLAT_CHECK(Kreuzungen.empty() ? Schritte.size() == 1 : Kreuzungen.back().Austritt + 1 == Schritte.size());
    if (!Ziel) {
        eigen_.reset(new unsigned char[Speicherbedarf()]);
        Ziel = eigen_.get();
    }
    daten_ = Ziel;
    unsigned char* p = Ziel;
    Packe(p, Schritte[0].Start.x);
    Packe(p, Schritte[0].Start.y);
    Packe(p, Schritte[0].Geschwindigkeit.x);
    Packe(p, Schritte[0].Geschwindigkeit.y);
    // The last flight leads to no crossing and so has no record of its own; its duration goes into
    // the head.
    Packe(p, Schritte.back().Dauer);
    std::size_t gerade = 0; // the straight flight towards the crossing
    for (const TKreuzung& k : Kreuzungen) {
        Packe(p, Atome[k.Atom].x);
        Packe(p, Atome[k.Atom].y);
        // Durations of flights depend on entry points, which the replay does not search for again,
        // so they are stored. With exits at steps 40 and 95 the records hold the durations of
        // steps 0 and 40, and the head that of step 95.
        Packe(p, Schritte[gerade].Dauer);
        // Copied bytewise because p is generally not aligned for a 32-bit integer after the packed
        // values.
        std::memcpy(p, &k.Austritt, 4);
        p += 4;
        gerade = k.Austritt;
    }
    // Starts at Stuetzabstand, not at 0, because step 0 is already in the head. No durations are
    // written; Stuetze recovers them.
    for (std::size_t i = Stuetzabstand; i < Schritte.size(); i += Stuetzabstand) {
        Packe(p, Schritte[i].Start.x);
        Packe(p, Schritte[i].Start.y);
        Packe(p, Schritte[i].Geschwindigkeit.x);
        Packe(p, Schritte[i].Geschwindigkeit.y);
    }
}

// Sets up a runner at support step j, complete with duration and, inside a circle, nucleus and
// distance. j must be 0 or a multiple of Stuetzabstand below the number of steps.
TBahn::Laeufer TBahn::Stuetze(std::size_t j) const
{
    Laeufer l;
    l.i = j;
    if (j == 0) {
        l.s = TBahnschritt{TPunkt{Lies(daten_), Lies(daten_ + Wertbytes)},
                           TVektor{Lies(daten_ + 2 * Wertbytes), Lies(daten_ + 3 * Wertbytes)}, Flugdauer(0)};
        return l;
    }
    // The - 1 accounts for step 0, which lives in the head: the first record belongs to step
    // Stuetzabstand.
    const unsigned char* p =
        daten_ + Kopfbytes + kreuzungen_ * Kreuzungsbytes + (j / Stuetzabstand - 1) * Stuetzbytes;
    l.s.Start = TPunkt{Lies(p), Lies(p + Wertbytes)};
    l.s.Geschwindigkeit = TVektor{Lies(p + 2 * Wertbytes), Lies(p + 3 * Wertbytes)};
    // The first crossing that step j belongs to or flies towards: the steps that leave
    // a circle are the straight flights.
    std::uint32_t von = 0, bis = kreuzungen_;
    // Binary search for the first exit index not below j; it needs the exits in ascending order,
    // as the crossings are noted. With exits 40, 95 and 200, j = 64 yields crossing 1, inside its
    // circle, while j = 95 hits the exit itself and goes on to crossing 2.
    while (von < bis) {
        const std::uint32_t m = von + (bis - von) / 2;
        if (Austritt(m) < j)
            von = m + 1;
        else
            bis = m;
    }
    l.c = von;
    if (l.c < kreuzungen_ && Austritt(l.c) == j) {
        ++l.c;
        l.s.Dauer = Flugdauer(l.c);
        return l;
    }
    bool angehoben;
    l.innen = true;
    l.C = Kern(l.c);
    l.abstand = Abstand(l.s.Start, l.C);
    // Same expression as in the fast crossing, step length over speed. Changing the calculation in
    // one place only would make replayed steps differ from the computed ones.
    l.s.Dauer = feld_->Schritt(l.abstand, angehoben) / Betrag(l.s.Geschwindigkeit);
    return l;
}

// Writes the two directly stored layouts, chosen by art_. The full one has five values per step;
// the chained one has velocity and duration of every step, followed by the start of every
// Stuetzabstand-th step, beginning with step 0.
void TBahn::Fuelle(const std::vector<TBahnschritt>& Schritte, unsigned char* Ziel) const
{
    unsigned char* p = Ziel;
    if (art_ == Art::Voll) {
        for (const TBahnschritt& s : Schritte) {
            Packe(p, s.Start.x);
            Packe(p, s.Start.y);
            Packe(p, s.Geschwindigkeit.x);
            Packe(p, s.Geschwindigkeit.y);
            Packe(p, s.Dauer);
        }
        return;
    }
    for (const TBahnschritt& s : Schritte) {
        Packe(p, s.Geschwindigkeit.x);
        Packe(p, s.Geschwindigkeit.y);
        Packe(p, s.Dauer);
    }
    for (std::size_t i = 0; i < Schritte.size(); i += Stuetzabstand) {
        Packe(p, Schritte[i].Start.x);
        Packe(p, Schritte[i].Start.y);
    }
}

TBahnschritt TBahn::Voll(std::size_t i) const
{
    const unsigned char* p = daten_ + i * VolleSchrittbytes;
    return TBahnschritt{TPunkt{Lies(p), Lies(p + Wertbytes)},
                        TVektor{Lies(p + 2 * Wertbytes), Lies(p + 3 * Wertbytes)}, Lies(p + 4 * Wertbytes)};
}

// Returned by value, since the step may first have to be rebuilt. Apart from the full layout,
// access goes back to the nearest support point and walks at most Stuetzabstand - 1 steps forward,
// so reading a whole path by index repeats much of this work.
TBahnschritt TBahn::operator[](std::size_t i) const
{
    PLAT_CHECK(i < anzahl_);
    if (art_ == Art::Voll)
        return Voll(i);
    if (art_ == Art::Nachgerechnet) {
        Laeufer l = Stuetze(i - i % Stuetzabstand);
        while (l.i < i)
            Weiter(l, Endpunkt(l.s));
        return l.s;
    }
    const std::size_t k = i / Stuetzabstand;
    TPunkt P = Stuetzpunkt(k);
    // Each stored velocity and duration is joined with the running start, and its end point
    // becomes the start of the next step. This is the same sum that Verkettet found to be
    // bit-identical.
    for (std::size_t j = k * Stuetzabstand; j < i; ++j)
        P = Endpunkt(MitStart(j, P));
    return MitStart(i, P);
}

TEinAlphateilchen::TEinAlphateilchen(TPunkt Start, TVektor Richtung, Extended Energie,
                                     const TRechteck& Bereich, const TAtomgitter& Gitter,
                                     const TSchrittweiten& Schritte, const TBahnoptionen& Optionen)
{
    PruefeEnergie(Energie);
    // A temporary list is enough, because TBahn copies what it needs. The angle is taken from the
    // last step, whose velocity is the final one.
    std::vector<TBahnschritt> puffer;
    Berechne(Start, Richtung, Energie, Bereich, Gitter, Schritte.Radiusfaktor, Schritte.SchrittAussen,
             Schritte.SchrittInnen, Optionen, puffer);
    bahn_ = TBahn(puffer);
    ablenkwinkel_ = Richtungswinkel(puffer.back());
}

// Computes into the caller's buffer and sets energy, closest approach and, for Rutherford, the
// guard counters. Packing the path and setting the deflection angle remain with the caller, so
// that a beam can reuse one buffer for many particles.
void TEinAlphateilchen::Berechne(TPunkt Start, TVektor Richtung, Extended Energie, const TRechteck& Bereich,
                                 const TAtomgitter& Gitter, Extended Radiusfaktor, Extended SchrittAussen,
                                 Extended SchrittInnen, const TBahnoptionen& Optionen,
                                 std::vector<TBahnschritt>& Puffer, std::vector<TKreuzung>* Kreuzungen)
{
    energie_ = Energie;
    minimalabstand_ = ::Minimalabstand(Gitter.Ordnungszahl(), Energie);
    // The vector is reused from particle to particle, so old crossings must go even when this run
    // notes none.
    if (Kreuzungen)
        Kreuzungen->clear();
    // This model works without the step lengths and the radius factor, and notes no crossings.
    if (Optionen.Atommodell == TAtommodell::Thomson) {
        BerechneThomsonbahn(Start, Richtung, Energie, Bereich, Gitter, Puffer, Optionen.MaxSchritte);
        return;
    }
    // Only the fast Euler crossing fills the list. In the other modes null is passed on, and the
    // caller's list stays empty.
    const bool notieren = Kreuzungen && !Optionen.Einfach && Optionen.Verfahren == TBahnverfahren::Euler;
    Bahnrechnung rechnung(Bereich, Gitter, minimalabstand_, Radiusfaktor, SchrittAussen, SchrittInnen,
                          Optionen, Puffer, notieren ? Kreuzungen : nullptr);
    rechnung.Berechne(Start, Richtung, Energie);
    schutzeingriffe_ = rechnung.Eingriffe();
    abgebrochen_ = rechnung.Abgebrochen();
}

// A large zeroed region for many paths. Asking for huge pages keeps the number of
// page faults small; that matters when a beam fills hundreds of megabytes.
struct TAlphateilchenSchar::Block {
    explicit Block(std::size_t n) : speicher(n), daten(speicher.Data()) { }
    // Declared before daten, which is initialised from it.
    plat::MappedMemory speicher;
    unsigned char* daten;
};

// Defined here because Block is complete only in this file, and destroying the unique_ptrs to it
// needs the complete type.
TAlphateilchenSchar::~TAlphateilchenSchar() = default;

// Start points on a vertical line at StartX, either random or evenly spaced with both ends
// included. Five points from 0 to 8 have a spacing of 2: 0, 2, 4, 6, 8. A count of zero or less
// gives an empty list.
std::vector<TPunkt> TAlphateilchenSchar::Startpunkte(int Anzahl, Extended StartX, Extended yAnfang,
                                                     Extended yEnde, bool Zufaellig, std::uint64_t Saat)
{
    std::vector<TPunkt> punkte;
    if (Anzahl <= 0)
        return punkte;
    punkte.reserve(static_cast<std::size_t>(Anzahl));
    if (Zufaellig) {
        // Drawn in sequence from one generator before any worker starts, so the same Saat gives
        // the same points whatever the number of threads.
        plat::Random zufall(Saat);
        for (int i = 1; i <= Anzahl; ++i) {
            const Extended r = zufall.NextReal();
            punkte.push_back(Punkt(StartX, yAnfang + r * (yEnde - yAnfang)));
        }
    } else if (Anzahl == 1) {
        punkte.push_back(Punkt(StartX, yAnfang));
    } else {
        const Extended delta = (yEnde - yAnfang) / (Anzahl - 1);
        for (int i = 1; i <= Anzahl; ++i)
            punkte.push_back(Punkt(StartX, yAnfang + (i - 1) * delta));
    }
    return punkte;
}

namespace {

// Closes the progress window however the computation ends: normally, by a worker's
// failure or by an exception out of the display itself (its last update too).
class Fortschrittsfenster {
public:
    Fortschrittsfenster(IFortschritt* anzeige, int Anzahl) : anzeige_(anzeige)
    {
        // If Beginne throws, the object was never completed and its destructor does not run, so
        // Beende is not called for it.
        if (anzeige_)
            anzeige_->Beginne(TAlphateilchenSchar::Fortschrittstitel, Anzahl);
    }
    ~Fortschrittsfenster()
    {
        if (!anzeige_)
            return;
        try {
            anzeige_->Beende();
        } catch (...) {
            // Already leaving with an exception: the first one is the one to report.
        }
    }
    Fortschrittsfenster(const Fortschrittsfenster&) = delete;
    Fortschrittsfenster& operator=(const Fortschrittsfenster&) = delete;
    void Fortschritt(int Fertig, int Gesamt)
    {
        if (anzeige_)
            anzeige_->Fortschritt(Fertig, Gesamt);
    }
    void Beende()
    {
        // The pointer is cleared before the call. Should Beende throw, the destructor finds null
        // and does not close the window a second time.
        if (IFortschritt* a = std::exchange(anzeige_, nullptr))
            a->Beende();
    }

private:
    IFortschritt* anzeige_;
};

} // namespace

// What one worker keeps from path to path: the steps of the path it computes, and the
// rest of its own storage block, which its short paths fill one after the other (a
// long path gets storage of its own).
struct TAlphateilchenSchar::Werkbank {
    static constexpr std::size_t Blockgroesse = std::size_t{8} << 20;
    std::vector<TBahnschritt> Puffer;
    std::vector<TKreuzung> Kreuzungen;
    unsigned char* Frei = nullptr;
    std::size_t Rest = 0;

    // n bytes of the block, or null for a path too long to share one.
    unsigned char* Platz(std::size_t n, std::vector<std::unique_ptr<Block>>& bloecke, std::mutex& m)
    {
        // Paths above an eighth of a block get their own storage. This bounds the waste, because
        // less than the requested n bytes is abandoned at the end of a block when a new one is
        // begun.
        if (n > Blockgroesse / 8)
            return nullptr;
        if (n > Rest) {
            auto block = std::make_unique<Block>(Blockgroesse);
            Frei = block->daten;
            Rest = block->speicher.Size();
            // Only the shared list needs the lock; mapping the block and handing out pieces of it
            // concern this worker alone. Growth of the list moves the unique_ptrs, not the blocks,
            // so pointers already handed out stay valid.
            const std::lock_guard<std::mutex> lock(m);
            bloecke.push_back(std::move(block));
        }
        unsigned char* p = Frei;
        Frei += n;
        Rest -= n;
        return p;
    }
};

TAlphateilchenSchar::TAlphateilchenSchar(const TStrahlangaben& Strahl, const TRechteck& Bereich,
                                         const TAtomgitter& Gitter, const TSchrittweiten& Schritte,
                                         const TScharOptionen& Optionen)
{
    if (Strahl.Anzahl > 0) {
        // Before any progress display or worker: a worker must not meet a bad energy.
        PruefeEnergie(Strahl.Energie);
        BerechneBahnen(Strahl, Bereich, Gitter, Schritte, Optionen);
    }
    // Also runs for a beam without particles and then gives 181 zeros.
    haeufigkeit_ = ZaehleAlleAblenkwinkel();
}

void TAlphateilchenSchar::BerechneBahnen(const TStrahlangaben& Strahl, const TRechteck& Bereich,
                                         const TAtomgitter& Gitter, const TSchrittweiten& Schritte,
                                         const TScharOptionen& Optionen)
{
    const int Anzahl = Strahl.Anzahl;
    // Without a given Saat the clock is used, so random beams then differ from run to run.
    const std::uint64_t saat = Optionen.Saat ? *Optionen.Saat : plat::ClockSeed();
    const std::vector<TPunkt> start =
        Startpunkte(Anzahl, Strahl.StartX, Strahl.yAnfang, Strahl.yEnde, Strahl.Zufaellig, saat);
    const TVektor richtung = Vektor(1.0L, 0.0L);
    // Sized once before the workers start, so that each can write to its slot without locking and
    // no element moves meanwhile.
    teilchen_.resize(static_cast<std::size_t>(Anzahl));
    Fortschrittsfenster fenster(Optionen.Anzeige, Anzahl);

    std::vector<Werkbank> werkbaenke(static_cast<std::size_t>(plat::WorkerCount(Optionen.Threads)));
    std::mutex blockMutex;
    std::atomic<int> fertig{0};
    // The program's Euler steps keep only what their replay needs (TBahn).
    const bool nachrechnen = !Optionen.Bahn.Einfach && Optionen.Bahn.Verfahren == TBahnverfahren::Euler &&
                             Optionen.Bahn.Atommodell == TAtommodell::Rutherford;
    // One field serves the whole beam because all particles share energy and atomic number. It
    // sits on the heap, so the pointers kept by the paths do not depend on where the beam object
    // itself lies.
    if (nachrechnen)
        feld_ = std::make_unique<TEulerfeld>(
            TEulerfeld::Aus(Gitter.Ordnungszahl(), ::Minimalabstand(Gitter.Ordnungszahl(), Strahl.Energie),
                            Schritte.Radiusfaktor, Schritte.SchrittAussen, Schritte.SchrittInnen,
                            Optionen.Bahn.Schrittschutz));
    auto berechne = [&](int k, Werkbank& w) {
        TEinAlphateilchen& t = teilchen_[static_cast<std::size_t>(k)];
        t.Berechne(start[static_cast<std::size_t>(k)], richtung, Strahl.Energie, Bereich, Gitter,
                   Schritte.Radiusfaktor, Schritte.SchrittAussen, Schritte.SchrittInnen, Optionen.Bahn,
                   w.Puffer, nachrechnen ? &w.Kreuzungen : nullptr);
        // Must be read before the worker's next particle overwrites the buffer.
        t.ablenkwinkel_ = Richtungswinkel(w.Puffer.back());
        if (nachrechnen) {
            unsigned char* ziel = w.Platz(TBahn::BytesNachgerechnet(w.Puffer.size(), w.Kreuzungen.size()),
                                          bloecke_, blockMutex);
            // ziel may be null for a long path; this constructor then allocates for itself. The
            // other layouts have separate constructors for that, hence the case distinction
            // further down.
            t.bahn_ = TBahn(w.Puffer, w.Kreuzungen, Gitter.Gitteratome(), *feld_, ziel);
            return;
        }
        const bool verkettet = TBahn::Verkettet(w.Puffer);
        unsigned char* ziel = w.Platz(TBahn::Bytes(w.Puffer.size(), verkettet), bloecke_, blockMutex);
        t.bahn_ = ziel ? TBahn(w.Puffer, ziel, verkettet) : TBahn(w.Puffer);
    };
    // Workers take blocks of particles in turn; each particle lands in its own slot, so
    // the result does not depend on the number of threads.
    plat::ParallelOptions o;
    o.Workers = Optionen.Threads;
    if (Optionen.Anzeige)
        o.Waiting = [&] { fenster.Fortschritt(fertig.load(std::memory_order_relaxed), Anzahl); };
    plat::ParallelFor(
        Anzahl, 16,
        [&](long long von, long long bis, int worker) {
            Werkbank& w = werkbaenke[static_cast<std::size_t>(worker)];
            if (w.Puffer.capacity() == 0)
                w.Puffer.reserve(4096); // by the worker, in memory near its core
            for (long long k = von; k < bis; ++k)
                berechne(static_cast<int>(k), w);
            // Relaxed order suffices, as the counter only feeds the display and no other data is
            // read on the strength of it.
            fertig.fetch_add(static_cast<int>(bis - von), std::memory_order_relaxed);
        },
        o);
    fenster.Fortschritt(Anzahl, Anzahl);
    // Closed explicitly so that an exception from the display reaches the caller; the destructor
    // would swallow it.
    fenster.Beende();
}

std::array<int, 181> TAlphateilchenSchar::ZaehleAlleAblenkwinkel() const
{
    std::array<int, 181> h{};
    // The angle is used directly as an index, which relies on Richtungswinkel returning 0 to 180.
    for (const TEinAlphateilchen& t : teilchen_)
        ++h[static_cast<std::size_t>(t.Ablenkwinkel())];
    return h;
}

// Sums the finished histogram, both limits included; von > bis gives 0. ZaehleAblenkwinkel answers
// the same question by walking through the particles.
int TAlphateilchenSchar::AnzahlImWinkelbereich(int von, int bis) const
{
    int summe = 0;
    for (int i = von; i <= bis; ++i)
        summe += Haeufigkeit(i);
    return summe;
}

int TAlphateilchenSchar::ZaehleAblenkwinkel(int von, int bis) const
{
    int n = 0;
    for (const TEinAlphateilchen& t : teilchen_) {
        const int w = t.Ablenkwinkel();
        if (von <= w && w <= bis)
            ++n;
    }
    return n;
}

int TAlphateilchenSchar::HaeufigsterWinkel() const
{
    int best = 0;
    // The strict comparison lets the smallest angle win a tie: with equal peaks at 2 and 7 degrees
    // the result is 2. An empty beam gives 0.
    for (int i = 1; i <= 180; ++i)
        if (haeufigkeit_[static_cast<std::size_t>(best)] < haeufigkeit_[static_cast<std::size_t>(i)])
            best = i;
    return best;
}

int TAlphateilchenSchar::MaxHaeufigkeit() const { return Haeufigkeit(HaeufigsterWinkel()); }

float TAlphateilchenSchar::RelativeHaeufigkeit(int i) const
{
    // Converted before dividing, since two integers would give an integer quotient: 3 of 8 becomes
    // 0.375, not 0. At least one particle is needed.
    return static_cast<float>(static_cast<Extended>(Haeufigkeit(i)) / Anzahl());
}

float TAlphateilchenSchar::MaxRelativeHaeufigkeit() const
{
    return static_cast<float>(static_cast<Extended>(MaxHaeufigkeit()) / Anzahl());
}

std::unique_ptr<TAlphateilchenSchar> ErzeugeStandardschar(const TAtomgitter& Gitter, int Anzahl,
                                                          int EnergieMeV, bool Zufaellig,
                                                          const TScharOptionen& Optionen)
{
    const TRechteck& G = Gitter.Gitterbereich();
    // The start line and both ends of the beam are moved slightly inwards, so that particles do
    // not begin exactly on the border of the grid region.
    const Extended StartX = G.P1.x + 5e-19L;
    const Extended yAnfang = G.P1.y + 5e-19L;
    const Extended yEnde = G.P2.y - 5e-19L;
    const Extended E = EnergieMeV;
    const Extended rho = Minimalabstand(Gitter.Ordnungszahl(), E);
    // The standard step lengths are multiples of the closest approach, so they shrink with it as
    // the energy grows: twice the energy means half the step length and half the circle radius.
    return std::make_unique<TAlphateilchenSchar>(
        TStrahlangaben{Anzahl, StartX, yAnfang, yEnde, Zufaellig, E}, G, Gitter,
        TSchrittweiten{StandardRadiusfaktor, StandardSchrittAussen * rho, StandardSchrittInnen * rho},
        Optionen);
}
