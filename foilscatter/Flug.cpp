/*
 * Replays an already computed beam as a flight in time: approach from the source, path through the
 * foil, straight departure to the screen, with the landings counted per angular sector. The TFlug
 * constructor fixes the times and end points of the chosen particles and sorts the landings.
 * Afterwards the clock moves through SetzeZeit, which places the particles first and then counts
 * the landings that are due. Frame ticks, single steps, resets and jumps over stretches with an
 * empty view all go through it. The free functions at the end work out positions step by step
 * without block times or cursors, and find the slowest point of the most deflected path.
 */
#include "foilscatter/Flug.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

// --- the hit map ---------------------------------------------------------------------

TTrefferkarte::TTrefferkarte(int Breite)
    : breite_(Breite >= 2 && Breite <= 90 && Breite % 2 == 0 && 180 % Breite == 0 ? Breite : 30)
{
}

// Sectors are centred on multiples of the width and run once around the circle; the two straight
// ones, 0 and n, are shared by both sides. With width 30, n is 6: 14 degrees gives sector 0, 15
// gives 1, and 90 gives 3 above but 12 - 3 = 9 below.
int TTrefferkarte::Sektor(int a, bool oben) const
{
    a = std::clamp(a, 0, 180);
    const int n = 180 / breite_;
    const int c = (a + breite_ / 2) / breite_; // sector centre in steps of Breite, 0..n
    if (c == 0 || c == n)
        return c;
    return oben ? c : 2 * n - c;
}

// The inverse of Sektor, in whole degrees with both ends included. With width 30, j = 9 folds back
// to c = 3 and gives 75 to 104; the end sectors are cut to 0 to 14 and 165 to 180.
std::pair<int, int> TTrefferkarte::Winkelbereich(int j) const
{
    const int n = 180 / breite_;
    const int c = j <= n ? j : 2 * n - j;
    const int h = breite_ / 2;
    return {c == 0 ? 0 : c * breite_ - h, c == n ? 180 : c * breite_ + h - 1};
}

void TTrefferkarte::Leere()
{
    anzahl_.fill(0);
    gesamt_ = 0;
}

// A percentage of all landings counted so far; the test avoids 0 / 0 before the first hit.
double TTrefferkarte::Anteil(int j) const { return gesamt_ > 0 ? 100.0 * Anzahl(j) / gesamt_ : 0.0; }

// --- choosing the particles ---------------------------------------------------------

std::vector<int> Flugauswahl(int ScharAnzahl, int Anzahl)
{
    std::vector<int> a;
    if (ScharAnzahl <= 0 || Anzahl <= 0)
        return a;
    const long long n = std::min(ScharAnzahl, Anzahl);
    a.reserve(static_cast<std::size_t>(n));
    // Spreads the choice evenly over the beam: 4 out of 10 gives 0, 2, 5, 7. As n never exceeds
    // ScharAnzahl, the indices rise strictly and none occurs twice. The long long counter keeps
    // the product from overflowing int.
    for (long long i = 0; i < n; ++i)
        a.push_back(static_cast<int>(i * ScharAnzahl / n));
    return a;
}

// --- the flight ----------------------------------------------------------------------

namespace {

constexpr std::size_t Block = TBahn::Stuetzabstand;

// The earliest s in [smin, 1] at which A + s (B - A) lies in V (closed), or a negative
// number if there is none.
Extended ErsterAnteilIn(TPunkt A, TPunkt B, const TRechteck& V, Extended smin)
{
    // The interval [ein, aus] is narrowed by one axis after the other. Moving from x = 0 to 10
    // through a rectangle from 2 to 4 leaves [0.2, 0.4]; if the interval ends up reversed, the
    // segment misses.
    Extended ein = smin, aus = 1;
    auto achse = [&](Extended a, Extended b, Extended lo, Extended hi) {
        const Extended d = b - a;
        // Without movement along this axis there is nothing to divide by: the segment is either
        // within the bounds throughout or never.
        if (d == 0)
            return lo <= a && a <= hi;
        Extended s0 = (lo - a) / d, s1 = (hi - a) / d;
        if (s0 > s1)
            std::swap(s0, s1);
        ein = std::max(ein, s0);
        aus = std::min(aus, s1);
        return true;
    };
    if (!achse(A.x, B.x, V.P1.x, V.P2.x) || !achse(A.y, B.y, V.P1.y, V.P2.y) || ein > aus)
        return -1;
    return ein;
}

} // namespace

TFlug::TFlug(const TAlphateilchenSchar& Schar, const TFlugraum& Raum, std::vector<int> Auswahl,
             int Sektorbreite)
    : schar_(Schar), raum_(Raum), karte_(Sektorbreite)
{
    teilchen_.reserve(Auswahl.size());
    for (const int k : Auswahl) {
        if (k < 0 || k >= Schar.Anzahl())
            throw std::invalid_argument("TFlug: particle outside the beam");
        const TEinAlphateilchen& a = Schar.Teilchen(k);
        const TBahn& bahn = a.Bahn();
        Teilchen p;
        p.Index = k;
        // The particles' block times lie one after the other in a single array; this is the offset
        // of the particle's first one.
        p.Block = static_cast<std::uint32_t>(blockzeiten_.size());
        const TBahnschritt s0 = bahn[0];
        p.Quelle = Punkt(Raum.QuelleX, s0.Start.y);
        p.Anfang = s0.Start;
        const Extended v0 = Betrag(s0.Geschwindigkeit);
        // The approach is flown at the speed of the path's first step, so it joins the path
        // without a jump in speed.
        p.Eintritt = v0 > 0 ? Abstand(p.Quelle, s0.Start) / v0 : 0.0L;
        // Step times from the path's start; every 16 steps the sum is rounded to the
        // stored block time, exactly as the frames later add them up.
        Extended t = 0;
        std::size_t i = 0;
        TBahnschritt letzter;
        bahn.FuerJedenSchritt([&](const TBahnschritt& s) {
            if (i % Block == 0) {
                blockzeiten_.push_back(static_cast<double>(t));
                // Continuing from the rounded value, not the exact sum, lets Suche start at any
                // block and still reproduce the same step times and the same Lauf.
                t = static_cast<Extended>(blockzeiten_.back());
            }
            t += s.Dauer;
            letzter = s;
            ++i;
        });
        p.Lauf = t;
        p.Ende = Endpunkt(letzter);
        p.V1 = letzter.Geschwindigkeit;
        const Extended v1 = Betrag(p.V1);
        if (v1 > 0) {
            p.Schirmpunkt = Auftreffpunkt(Strahl(p.Ende, p.V1), Raum.Schirm);
            p.Landung = p.Eintritt + p.Lauf + Abstand(p.Ende, p.Schirmpunkt) / v1;
        } else {
            // A particle without final speed cannot reach the screen; it lands where its path
            // ends, so the departure phase has no length.
            p.Schirmpunkt = p.Ende;
            p.Landung = p.Eintritt + p.Lauf;
        }
        // y points down, so a negative y component means the particle leaves upwards.
        p.Sektor = karte_.Sektor(a.Ablenkwinkel(), p.V1.y < 0);
        teilchen_.push_back(p);
    }
    if (!teilchen_.empty()) {
        // The first chosen particle's speed is the reference by which Rate converts for the whole
        // flight; the fallback of 1 prevents a division by zero.
        u_ = Betrag(Schar.Teilchen(teilchen_.front().Index).Bahn()[0].Geschwindigkeit);
        if (!(u_ > 0))
            u_ = 1;
    }
    zeiger_.resize(teilchen_.size());
    orte_.resize(teilchen_.size());
    phasen_.resize(teilchen_.size(), TFlugphase::Anflug);
    landungen_.reserve(teilchen_.size());
    for (std::size_t j = 0; j < teilchen_.size(); ++j) {
        // Treffer holds the position in teilchen_, not the index in the beam.
        landungen_.push_back(Treffer{static_cast<int>(j), teilchen_[j].Landung});
        ende_ = std::max(ende_, teilchen_[j].Landung);
    }
    std::stable_sort(landungen_.begin(), landungen_.end(),
                     [](const Treffer& a, const Treffer& b) { return a.Zeit < b.Zeit; });
    Bewege();
}

// Rounded up, so that a last, partly filled block counts: with 16 steps per block, 33 steps give
// 3.
std::size_t TFlug::Bloecke(const Teilchen& p) const { return (Bahn(p).size() + Block - 1) / Block; }

Extended TFlug::Austritt(int i) const
{
    const Teilchen& p = teilchen_[static_cast<std::size_t>(i)];
    return p.Eintritt + p.Lauf;
}

// Finds the step that is under way at tau, counted from the path's start, and leaves it in z. A
// binary search over the block times picks the block, then the step durations are added up within
// it.
void TFlug::Suche(const Teilchen& p, Extended tau, Zeiger& z) const
{
    const double* bz = blockzeiten_.data() + p.Block;
    const std::size_t nb = Bloecke(p);
    // The last block that starts at or before tau.
    std::size_t b = static_cast<std::size_t>(std::upper_bound(bz, bz + nb, static_cast<double>(tau)) - bz);
    b = b > 0 ? b - 1 : 0;
    // The double comparison may pick a block one too far when tau lies within rounding
    // of its start; the block's own start time decides.
    while (b > 0 && static_cast<Extended>(bz[b]) > tau)
        --b;
    Extended t = static_cast<Extended>(bz[b]);
    std::size_t i = b * Block;
    z.Gueltig = false;
    Bahn(p).FuerSchritte(b * Block, (b + 1) * Block, [&](const TBahnschritt& s, TPunkt) {
        // Later steps overwrite earlier ones as long as they start by tau, so the last such step
        // stays. The second condition accepts the block's first step in any case, so z does not
        // remain empty.
        if (t <= tau || !z.Gueltig) {
            z.Schritt = static_cast<std::uint32_t>(i);
            z.Von = t;
            z.S = s;
            z.Gueltig = true;
        }
        t += s.Dauer;
        ++i;
    });
}

// The phases are tested in order of time, with landing before departure. The cursor z must belong
// to the same particle p, because nothing here checks that.
TPunkt TFlug::StelleMit(const Teilchen& p, Extended t, Zeiger& z, TFlugphase* phase) const
{
    auto setze = [phase](TFlugphase f) {
        if (phase)
            *phase = f;
    };
    // The negated comparison also catches a NaN time, which then counts as the start.
    if (t < p.Eintritt || !(t > 0)) {
        setze(TFlugphase::Anflug);
        if (!(t > 0) || p.Eintritt <= 0)
            return p.Quelle;
        const TPunkt A = p.Anfang;
        const Extended s = t / p.Eintritt;
        return Punkt(p.Quelle.x + (A.x - p.Quelle.x) * s, p.Quelle.y + (A.y - p.Quelle.y) * s);
    }
    if (t >= p.Landung) {
        setze(TFlugphase::Gelandet);
        return p.Schirmpunkt;
    }
    const Extended tau = t - p.Eintritt;
    if (tau >= p.Lauf) {
        setze(TFlugphase::Abflug);
        return PunktPlusVektor(p.Ende, Vielfaches(p.V1, tau - p.Lauf));
    }
    setze(TFlugphase::Folie);
    // From frame to frame a particle often stays in the same step; the search runs only when tau
    // has left the remembered one, forwards or backwards.
    if (!(z.Gueltig && z.Von <= tau && tau < z.Von + z.S.Dauer))
        Suche(p, tau, z);
    return PunktPlusVektor(z.S.Start, Vielfaches(z.S.Geschwindigkeit, tau - z.Von));
}

TPunkt TFlug::Stelle(int i, Extended t) const
{
    // A fresh cursor costs a search but leaves those of the running animation untouched.
    Zeiger z;
    return StelleMit(teilchen_[static_cast<std::size_t>(i)], t, z, nullptr);
}

TVektor TFlug::Geschwindigkeit(int i, Extended t) const
{
    const Teilchen& p = teilchen_[static_cast<std::size_t>(i)];
    if (!(t >= 0) || t >= p.Landung)
        return Vektor(0, 0);
    // Here 0 <= t < Eintritt, so the divisor is positive.
    if (t < p.Eintritt)
        return Vielfaches(Differenzvektor(p.Anfang, p.Quelle), 1 / p.Eintritt);
    const Extended tau = t - p.Eintritt;
    if (tau >= p.Lauf)
        return p.V1;
    Zeiger z;
    Suche(p, tau, z);
    return z.S.Geschwindigkeit;
}

void TFlug::Bewege()
{
    for (std::size_t i = 0; i < teilchen_.size(); ++i)
        orte_[i] = StelleMit(teilchen_[i], zeit_, zeiger_[i], &phasen_[i]);
}

void TFlug::Zaehle()
{
    // Relies on the landings being sorted by time: gezaehlt_ marks the first one not yet counted,
    // so each enters the map once however large the time step.
    while (gezaehlt_ < landungen_.size() && landungen_[gezaehlt_].Zeit <= zeit_) {
        karte_.Zaehle(teilchen_[static_cast<std::size_t>(landungen_[gezaehlt_].Teilchen)].Sektor);
        ++gezaehlt_;
    }
}

void TFlug::SetzeZeit(Extended t)
{
    if (!(t > 0))
        t = 0;
    if (t > ende_)
        t = ende_;
    // Counting only goes forward; after a step back the map is emptied and refilled from the first
    // landing.
    if (t < zeit_) {
        karte_.Leere();
        gezaehlt_ = 0;
    }
    // The note that the view stays empty holds until the clock really moves: the tick
    // after a skip to the end keeps the time and must not take it back.
    if (t != zeit_)
        leerBisEnde_ = false;
    zeit_ = t;
    // Both calls read zeit_ and therefore have to follow its assignment.
    Bewege();
    Zaehle();
}

// Flight time per second of real time. At 200 pixels per second, 1e-12 m per pixel and a start
// speed of 2e7 m/s this is 200 * 1e-12 / 2e7 = 1e-17.
Extended TFlug::Rate(Extended Massstab) const { return tempo_ * Massstab / u_; }

void TFlug::SetzeTempo(int PixelProSekunde) { tempo_ = std::clamp(PixelProSekunde, 1, 100000); }

void TFlug::Starte()
{
    // Without the rewind, the next tick would find the flight at its end and stop it at once.
    if (AmEnde())
        SetzeZeit(0);
    laeuft_ = true;
}

void TFlug::Takt(double Sekunden, Extended Massstab)
{
    if (!laeuft_)
        return;
    if (!(Sekunden > 0))
        Sekunden = 0;
    // A long pause between two ticks, say 2 s, advances the flight by only 0.1 s' worth instead of
    // making it leap.
    Sekunden = std::min(Sekunden, 0.1);
    SetzeZeit(zeit_ + static_cast<Extended>(Sekunden) * Rate(Massstab));
    if (AmEnde())
        laeuft_ = false;
}

void TFlug::Einzelschritt(Extended Massstab)
{
    laeuft_ = false;
    SetzeZeit(zeit_ + static_cast<Extended>(Bilddauer) * Rate(Massstab));
}

void TFlug::Zuruecksetzen()
{
    laeuft_ = false;
    SetzeZeit(0);
}

bool TFlug::InSicht(const TRechteck& Sicht) const
{
    // Uses the places and phases of the last Bewege; landed particles do not count, even if their
    // screen point is in view.
    for (std::size_t i = 0; i < teilchen_.size(); ++i)
        if (phasen_[i] != TFlugphase::Gelandet && PunktInRechteck(orte_[i], Sicht))
            return true;
    return false;
}

// Gives ende_ if no particle still flying enters the view. Each hit lowers best, and segments
// starting at or after it are skipped.
Extended TFlug::NaechsterBesuch(const TRechteck& Sicht) const
{
    Extended best = ende_;
    // Segment from A at time ta to B at time tb: the earliest time >= zeit_ and < best
    // at which it is inside Sicht.
    auto pruefe = [&](TPunkt A, TPunkt B, Extended ta, Extended tb) {
        if (tb < zeit_ || ta >= best)
            return;
        // Leaves out the part already flown: for a segment from time 2 to 6 and a clock at 3, the
        // search starts at 0.25.
        const Extended smin = tb > ta && zeit_ > ta ? (zeit_ - ta) / (tb - ta) : 0.0L;
        const Extended s = ErsterAnteilIn(A, B, Sicht, std::min<Extended>(smin, 1));
        if (s < 0)
            return;
        best = std::min(best, std::max(zeit_, ta + s * (tb - ta)));
    };
    for (const Teilchen& p : teilchen_) {
        if (p.Landung <= zeit_)
            continue;
        const TBahn& bahn = Bahn(p);
        pruefe(p.Quelle, p.Anfang, 0, p.Eintritt);
        if (p.Eintritt + p.Lauf >= zeit_ && p.Eintritt < best) {
            // From the block the flight's time lies in, step by step.
            const double* bz = blockzeiten_.data() + p.Block;
            const std::size_t nb = Bloecke(p);
            const Extended tau = zeit_ - p.Eintritt;
            std::size_t b =
                static_cast<std::size_t>(std::upper_bound(bz, bz + nb, static_cast<double>(tau)) - bz);
            // During the approach tau is negative and no block qualifies; the search then starts
            // at the path's first step.
            b = b > 0 ? b - 1 : 0;
            std::size_t i = b * Block;
            Extended t = static_cast<Extended>(bz[b]);
            bahn.FuerSchritte(b * Block, bahn.size(), [&](const TBahnschritt& s, TPunkt E) {
                // Takes the stored time at each block start, so that these step times agree with
                // those of Suche.
                if (i % Block == 0)
                    t = static_cast<Extended>(bz[i / Block]);
                pruefe(s.Start, E, p.Eintritt + t, p.Eintritt + t + s.Dauer);
                t += s.Dauer;
                ++i;
            });
        }
        pruefe(p.Ende, p.Schirmpunkt, p.Eintritt + p.Lauf, p.Landung);
    }
    return best;
}

bool TFlug::UeberspringeLeere(const TRechteck& Sicht)
{
    if (AmEnde() || InSicht(Sicht))
        return false;
    const Extended t = NaechsterBesuch(Sicht);
    if (!(t > zeit_))
        return false;
    SetzeZeit(t);
    // Must come after SetzeZeit, which clears the note whenever the clock moves.
    leerBisEnde_ = AmEnde();
    return true;
}

// An index range into the sorted landings, end excluded, for times after von up to and including
// bis. With landings at 1, 2, 2 and 5, the span from 1 to 2 gives {1, 3}; a reversed span gives an
// empty range.
std::pair<std::size_t, std::size_t> TFlug::LandungenZwischen(Extended von, Extended bis) const
{
    auto nach = [this](Extended t) {
        return static_cast<std::size_t>(
            std::upper_bound(landungen_.begin(), landungen_.end(), t,
                             [](Extended x, const Treffer& h) { return x < h.Zeit; }) -
            landungen_.begin());
    };
    const std::size_t a = nach(von);
    return {a, std::max(a, nach(bis))};
}

TPunkt StelleEinfach(const TBahn& Bahn, Extended tau)
{
    if (!(tau > 0))
        return Bahn[0].Start;
    Extended t = 0;
    for (std::size_t i = 0; i < Bahn.size(); ++i) {
        const TBahnschritt s = Bahn[i];
        // The last step takes all remaining times, and the min holds the particle at its end
        // point.
        if (tau < t + s.Dauer || i + 1 == Bahn.size())
            return PunktPlusVektor(s.Start, Vielfaches(s.Geschwindigkeit, std::min(tau - t, s.Dauer)));
        t += s.Dauer;
    }
    return Bahn[0].Start;
}

// Entry, exit and landing times and the screen points come from Flug; the positions in between are
// computed anew from the beam's paths.
std::vector<TPunkt> OrteEinfach(const TFlug& Flug, const TAlphateilchenSchar& Schar, Extended t)
{
    std::vector<TPunkt> orte;
    orte.reserve(static_cast<std::size_t>(Flug.Anzahl()));
    for (int i = 0; i < Flug.Anzahl(); ++i) {
        const TBahn& bahn = Schar.Teilchen(Flug.Index(i)).Bahn();
        const TBahnschritt s0 = bahn[0];
        // At time 0 Stelle returns the source, which supplies its x coordinate.
        const TPunkt Q = Punkt(Flug.Stelle(i, 0).x, s0.Start.y);
        if (t >= Flug.Landung(i)) {
            orte.push_back(Flug.Schirmpunkt(i));
        } else if (t < Flug.Eintritt(i)) {
            const Extended s = t > 0 ? t / Flug.Eintritt(i) : 0.0L;
            orte.push_back(Punkt(Q.x + (s0.Start.x - Q.x) * s, Q.y + (s0.Start.y - Q.y) * s));
        } else if (t < Flug.Austritt(i)) {
            orte.push_back(StelleEinfach(bahn, t - Flug.Eintritt(i)));
        } else {
            const TBahnschritt l = bahn.back();
            orte.push_back(PunktPlusVektor(Endpunkt(l), Vielfaches(l.Geschwindigkeit, t - Flug.Austritt(i))));
        }
    }
    return orte;
}

// Needs a beam with at least one particle. Among equal deflections the earlier particle stays,
// among equal speeds the earlier step. Zeit counts from the start of the path, without the
// approach from the source.
TWende Wende(const TAlphateilchenSchar& Schar)
{
    TWende w;
    for (int j = 1; j < Schar.Anzahl(); ++j)
        if (Schar.Teilchen(j).Ablenkwinkel() > Schar.Teilchen(w.Teilchen).Ablenkwinkel())
            w.Teilchen = j;
    Extended t = 0, langsamste = 0;
    std::size_t i = 0;
    Schar.Teilchen(w.Teilchen).Bahn().FuerJedenSchritt([&](const TBahnschritt& s) {
        const Extended v = Betrag(s.Geschwindigkeit);
        if (i == 0 || v < langsamste) {
            langsamste = v;
            w.Schritt = i;
            w.Zeit = t;
            w.Ort = s.Start;
        }
        t += s.Dauer;
        ++i;
    });
    return w;
}
