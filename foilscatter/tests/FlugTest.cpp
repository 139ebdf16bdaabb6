#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>

#include "foilscatter/Flug.h"

namespace {

const TElement& Gold = Elementtabelle[0];

// The main window's apparatus: the slot's back wall half a screen radius left of the
// centre, the screen of radius 0.1 m about the origin.
const TFlugraum Raum{-0.05L, TKreis{Punkt(0, 0), 0.1L}};

struct Versuch {
    std::unique_ptr<TAtomgitter> Gitter;
    std::unique_ptr<TAlphateilchenSchar> Schar;
};

const Versuch& Aufbau(int Anzahl, int MeV)
{
    static std::map<std::pair<int, int>, Versuch> versuche;
    Versuch& v = versuche[{Anzahl, MeV}];
    if (!v.Schar) {
        v.Gitter = ErzeugeGitter(Gold, 20, 40, 11);
        TScharOptionen o;
        o.Saat = 1;
        v.Schar = ErzeugeStandardschar(*v.Gitter, Anzahl, MeV, false, o);
    }
    return v;
}

std::vector<int> Alle(int n) { return Flugauswahl(n, n); }

double D(Extended x) { return static_cast<double>(x); }

TEST(Trefferkarte, SektorenUmDenSchirm)
{
    // 30-degree sectors centred on the degree scale's labels: 0 and 180 take both
    // sides, the others count up (counter-clockwise) and down apart.
    struct Fall {
        int breite, winkel;
        bool oben;
        int sektor;
    };
    for (const Fall f :
         {Fall{30, 0, true, 0}, Fall{30, 14, false, 0}, Fall{30, 15, true, 1}, Fall{30, 15, false, 11},
          Fall{30, 44, true, 1}, Fall{30, 45, true, 2}, Fall{30, 90, true, 3}, Fall{30, 90, false, 9},
          Fall{30, 164, false, 7}, Fall{30, 165, true, 6}, Fall{30, 180, false, 6}, Fall{10, 4, false, 0},
          Fall{10, 5, true, 1}, Fall{10, 5, false, 35}, Fall{10, 175, true, 18}, Fall{7, 15, true, 1},
          Fall{30, 200, true, 6}, Fall{30, -3, false, 0}}) {
        const TTrefferkarte k(f.breite);
        EXPECT_EQ(k.Sektor(f.winkel, f.oben), f.sektor) << f.breite << " " << f.winkel << " " << f.oben;
    }
    EXPECT_EQ(TTrefferkarte(7).Breite(), 30); // not a divisor of 180
    EXPECT_EQ(TTrefferkarte(10).Sektoren(), 36);
    // Every angle on both sides lies in the range of its own sector, and every sector's
    // range maps back to it.
    for (const int b : {2, 10, 30, 90}) {
        const TTrefferkarte k(b);
        for (int a = 0; a <= 180; ++a)
            for (const bool oben : {false, true}) {
                const int j = k.Sektor(a, oben);
                const auto [von, bis] = k.Winkelbereich(j);
                EXPECT_LE(von, a);
                EXPECT_GE(bis, a);
                EXPECT_EQ(k.Oben(j), oben && j != 0 && j != k.Sektoren() / 2) << b << " " << a;
            }
    }
    TTrefferkarte k;
    EXPECT_EQ(k.Anteil(0), 0.0);
    k.Zaehle(0);
    k.Zaehle(0);
    k.Zaehle(0);
    k.Zaehle(3);
    EXPECT_DOUBLE_EQ(k.Anteil(0), 75.0);
    EXPECT_DOUBLE_EQ(k.Anteil(3), 25.0);
    k.Leere();
    EXPECT_EQ(k.Gesamt(), 0);
    EXPECT_EQ(k.Anzahl(0), 0);
}

TEST(Flug, AuswahlVerteiltSichUeberDieSchar)
{
    EXPECT_EQ(Flugauswahl(10, 3), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(Flugauswahl(4, 10), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Flugauswahl(5, 0).empty());
    EXPECT_TRUE(Flugauswahl(0, 5).empty());
    const auto a = Flugauswahl(200000, 10000);
    ASSERT_EQ(a.size(), 10000u);
    for (std::size_t i = 1; i < a.size(); ++i)
        EXPECT_EQ(a[i] - a[i - 1], 20);
    const Versuch& v = Aufbau(50, 4);
    EXPECT_THROW(TFlug(*v.Schar, Raum, {0, 50}), std::invalid_argument);
    EXPECT_THROW(TFlug(*v.Schar, Raum, {-1}), std::invalid_argument);
}

TEST(Flug, GeradeBahnMitDerStartgeschwindigkeit)
{
    // A particle that meets no interaction circle flies straight at the start speed
    // u = sqrt(2 E / m) = 1.38889e7 m/s for 4 MeV: it covers u t, from the slot to the
    // screen point (sqrt(R^2 - y^2), y).
    const Versuch& v = Aufbau(200, 4);
    const double u = std::sqrt(2 * 4 * 1.6022e-13 / 6.6446616e-27);
    int geprueft = 0;
    for (int k = 0; k < v.Schar->Anzahl() && geprueft < 5; ++k) {
        const TBahn& bahn = v.Schar->Teilchen(k).Bahn();
        if (bahn.size() != 1)
            continue;
        ++geprueft;
        const TFlug f(*v.Schar, Raum, {k});
        const double y = D(bahn[0].Start.y);
        EXPECT_NEAR(D(f.Startgeschwindigkeit()) / u, 1.0, 1e-9);
        const double xs = std::sqrt(0.01 - y * y);
        EXPECT_NEAR(D(f.Landung(0)) * u, xs + 0.05, 1e-12);
        EXPECT_NEAR(D(f.Eintritt(0)) * u, D(bahn[0].Start.x) + 0.05, 1e-15);
        for (const double anteil : {0.1, 0.5, 0.9, 0.99999999}) {
            const double t = anteil * D(f.Landung(0));
            const TPunkt P = f.Stelle(0, t);
            EXPECT_NEAR(D(P.x), -0.05 + u * t, 1e-12) << anteil;
            EXPECT_NEAR(D(P.y), y, 1e-18);
            EXPECT_NEAR(D(Betrag(f.Geschwindigkeit(0, t))) / u, 1.0, 1e-9);
        }
        // Inside the lattice, to the picometre.
        const Extended t = f.Eintritt(0) + 0.5L * (f.Austritt(0) - f.Eintritt(0));
        EXPECT_NEAR(D(f.Stelle(0, t).x - bahn[0].Start.x), u * D(t - f.Eintritt(0)), 1e-20);
        EXPECT_EQ(f.Stelle(0, -1).x, -0.05L);
        EXPECT_EQ(f.Geschwindigkeit(0, f.Landung(0)).x, 0.0L);
    }
    EXPECT_EQ(geprueft, 5);
}

TEST(Flug, FliegtDieSchritteInIhrerZeit)
{
    // A particle through the field of a nucleus: during every step it moves with that
    // step's velocity, from the step's start, and is where the step-by-step walk from
    // the path's start puts it; near the nucleus it is slower than at the start.
    const Versuch& v = Aufbau(400, 1);
    int k = 0;
    for (int j = 0; j < v.Schar->Anzahl(); ++j)
        if (v.Schar->Teilchen(j).Bahn().size() > v.Schar->Teilchen(k).Bahn().size())
            k = j;
    const TBahn& bahn = v.Schar->Teilchen(k).Bahn();
    ASSERT_GT(bahn.size(), 40u);
    const TFlug f(*v.Schar, Raum, {k});
    Extended t = f.Eintritt(0);
    Extended langsamste = f.Startgeschwindigkeit();
    for (std::size_t i = 0; i < bahn.size(); ++i) {
        const TBahnschritt s = bahn[i];
        if (s.Dauer > 0) {
            const Extended mitte = t + s.Dauer / 2;
            const TVektor V = f.Geschwindigkeit(0, mitte);
            EXPECT_NEAR(D(V.x / s.Geschwindigkeit.x), 1.0, 1e-12) << i;
            EXPECT_NEAR(D(V.y - s.Geschwindigkeit.y), 0.0, 1e-9 * D(Betrag(V))) << i;
            const TPunkt P = f.Stelle(0, mitte);
            const TPunkt Q = PunktPlusVektor(s.Start, Vielfaches(s.Geschwindigkeit, s.Dauer / 2));
            // Within a hundredth of the deepest zoom's pixel (2.4e-16 m): the times
            // count from the source, some 1e-9 s before.
            EXPECT_LT(D(Abstand(P, Q)), 2e-18) << i;
            EXPECT_LT(D(Abstand(P, StelleEinfach(bahn, mitte - f.Eintritt(0)))), 2e-18) << i;
            langsamste = std::min(langsamste, Betrag(V));
        }
        t += s.Dauer;
    }
    EXPECT_LT(D(langsamste / f.Startgeschwindigkeit()), 0.9);
    EXPECT_NEAR(D((t - f.Austritt(0)) / (f.Austritt(0) - f.Eintritt(0))), 0.0, 1e-15);
}

TEST(Flug, KursorWieDerWegVomAnfang)
{
    // Frames forward in small and large strides and jumps back: every particle is where
    // the walk from its path's start puts it.
    const Versuch& v = Aufbau(300, 1);
    TFlug f(*v.Schar, Raum, Alle(300));
    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> anteil(0.0, 1.0);
    // Times inside the lattice, where the steps are, and anywhere in the flight.
    const Extended a = f.Eintritt(0), b = a + 3 * (f.Austritt(0) - a);
    std::vector<Extended> zeiten;
    for (int i = 0; i < 200; ++i)
        zeiten.push_back(a + (b - a) * (i / 200.0L));
    for (int i = 0; i < 40; ++i)
        zeiten.push_back(f.Ende() * static_cast<Extended>(anteil(zufall)));
    for (int i = 0; i < 40; ++i)
        zeiten.push_back(a + (b - a) * static_cast<Extended>(anteil(zufall)));
    for (const Extended t : zeiten) {
        f.SetzeZeit(t);
        const std::vector<TPunkt> orte = OrteEinfach(f, *v.Schar, t);
        for (int i = 0; i < f.Anzahl(); ++i)
            ASSERT_LT(D(Abstand(f.Ort(i), orte[static_cast<std::size_t>(i)])), 2e-18)
                << "particle " << i << " at " << D(t);
    }
}

TEST(Flug, WendeDesAmMeistenAbgelenkten)
{
    // The most deflected particle is slowest where it turns, within a few head-on
    // distances d of a nucleus and at well below its start speed.
    const Versuch& v = Aufbau(400, 1);
    const TWende w = Wende(*v.Schar);
    for (int j = 0; j < v.Schar->Anzahl(); ++j)
        EXPECT_LE(v.Schar->Teilchen(j).Ablenkwinkel(), v.Schar->Teilchen(w.Teilchen).Ablenkwinkel());
    EXPECT_GT(v.Schar->Teilchen(w.Teilchen).Ablenkwinkel(), 45);
    const TBahn& bahn = v.Schar->Teilchen(w.Teilchen).Bahn();
    const TBahnschritt s = bahn[w.Schritt];
    EXPECT_EQ(s.Start.x, w.Ort.x);
    EXPECT_EQ(s.Start.y, w.Ort.y);
    Extended t = 0, langsamste = Betrag(s.Geschwindigkeit);
    for (std::size_t i = 0; i < bahn.size(); ++i) {
        if (i < w.Schritt)
            t += bahn[i].Dauer;
        EXPECT_GE(Betrag(bahn[i].Geschwindigkeit), langsamste) << i;
    }
    EXPECT_NEAR(D(w.Zeit / t), 1.0, 1e-15);
    Extended r = 1;
    for (const TPunkt& K : v.Gitter->Gitteratome())
        r = std::min(r, Abstand(K, w.Ort));
    EXPECT_LT(D(r / Minimalabstand(79, 1)), 3.0);
    EXPECT_LT(D(langsamste / Betrag(bahn[0].Geschwindigkeit)), 0.7);
}

TEST(Flug, AmEndeStehtJedesTeilchenAmEndeSeinerBahn)
{
    const Versuch& v = Aufbau(300, 1);
    TFlug f(*v.Schar, Raum, Alle(v.Schar->Anzahl()));
    ASSERT_EQ(f.Anzahl(), 300);
    for (int i = 0; i < f.Anzahl(); ++i) {
        const TBahn& bahn = v.Schar->Teilchen(f.Index(i)).Bahn();
        // At its path's start exactly, at its end to a hundredth of the deepest
        // zoom's pixel, and on the screen where the scene's exit line meets it.
        EXPECT_EQ(f.Stelle(i, f.Eintritt(i)).x, bahn[0].Start.x);
        EXPECT_EQ(f.Stelle(i, f.Eintritt(i)).y, bahn[0].Start.y);
        const TPunkt L = Endpunkt(bahn.back());
        EXPECT_LT(D(Abstand(f.Stelle(i, f.Austritt(i)), L)), 2e-18);
        const TPunkt E = Auftreffpunkt(Strahl(L, bahn.back().Geschwindigkeit), Raum.Schirm);
        EXPECT_EQ(f.Schirmpunkt(i).x, E.x);
        EXPECT_EQ(f.Schirmpunkt(i).y, E.y);
        EXPECT_NEAR(D(Abstand(f.Schirmpunkt(i), Punkt(0, 0))), 0.1, 1e-12);
    }
    f.SetzeZeit(f.Ende());
    EXPECT_TRUE(f.AmEnde());
    for (int i = 0; i < f.Anzahl(); ++i) {
        EXPECT_EQ(f.Phase(i), TFlugphase::Gelandet);
        EXPECT_EQ(f.Ort(i).x, f.Schirmpunkt(i).x);
        EXPECT_EQ(f.Ort(i).y, f.Schirmpunkt(i).y);
    }
    EXPECT_EQ(f.Gelandet(), 300);
}

TEST(Flug, TrefferkarteZaehltWieDieWinkelverteilung)
{
    // At the end the sectors of each angle range, up and down together, hold exactly
    // the angle distribution's count of that range; part of the way only the particles
    // landed so far, in order of their landing.
    const Versuch& v = Aufbau(3000, 1);
    const TAlphateilchenSchar& S = *v.Schar;
    for (const int breite : {30, 10}) {
        TFlug f(S, Raum, Alle(S.Anzahl()), breite);
        f.SetzeZeit(f.Landungen()[1000].Zeit);
        EXPECT_EQ(f.Gelandet(), 1001);
        EXPECT_EQ(f.Karte().Gesamt(), 1001);
        EXPECT_EQ(f.LandungenZwischen(-1, f.Zeit()).second, 1001u);
        f.SetzeZeit(f.Ende());
        const TTrefferkarte& k = f.Karte();
        EXPECT_EQ(k.Gesamt(), S.Anzahl());
        int abgelenkt = 0;
        for (int j = 0; j <= k.Sektoren() / 2; ++j) {
            const auto [von, bis] = k.Winkelbereich(j);
            const int gegenueber = k.Sektoren() - j;
            const int zusammen = k.Anzahl(j) + (k.Oben(j) ? k.Anzahl(gegenueber) : 0);
            EXPECT_EQ(zusammen, S.AnzahlImWinkelbereich(von, bis)) << breite << " " << j;
            if (j > 0)
                abgelenkt += zusammen;
        }
        EXPECT_GT(abgelenkt, 0); // the fixture shows deflections beyond the first sector
        double summe = 0;
        for (int j = 0; j < k.Sektoren(); ++j)
            summe += k.Anteil(j);
        EXPECT_NEAR(summe, 100.0, 1e-9);
        // Back in time the counts start again.
        f.SetzeZeit(f.Landungen()[9].Zeit);
        EXPECT_EQ(f.Karte().Gesamt(), 10);
    }
    // A chosen number counts its own particles: up and down as they leave.
    TFlug f(S, Raum, Flugauswahl(S.Anzahl(), 700));
    f.SetzeZeit(f.Ende());
    TTrefferkarte erwartet;
    for (int i = 0; i < f.Anzahl(); ++i) {
        const TEinAlphateilchen& a = S.Teilchen(f.Index(i));
        erwartet.Zaehle(erwartet.Sektor(a.Ablenkwinkel(), a.Bahn().back().Geschwindigkeit.y < 0));
    }
    for (int j = 0; j < 12; ++j)
        EXPECT_EQ(f.Karte().Anzahl(j), erwartet.Anzahl(j)) << j;
}

TEST(Flug, PauseUndEinzelschritt)
{
    const Versuch& v = Aufbau(50, 4);
    TFlug f(*v.Schar, Raum, Alle(50));
    const Extended M = 1e-4L; // m per pixel
    const Extended rate = 200 * M / f.Startgeschwindigkeit(); // 200 pixels a second
    EXPECT_EQ(f.Tempo(), 200);
    EXPECT_EQ(f.Rate(M), rate);
    EXPECT_FALSE(f.Laeuft());
    EXPECT_EQ(f.Zeit(), 0.0L);
    f.Takt(0.05, M); // paused: the clock stands
    EXPECT_EQ(f.Zeit(), 0.0L);
    f.Starte();
    f.Takt(0.05, M);
    EXPECT_NEAR(D(f.Zeit() / rate), 0.05, 1e-15);
    f.Takt(5.0, M); // a stalled window moves at most a tenth of a second on
    EXPECT_NEAR(D(f.Zeit() / rate), 0.15, 1e-15);
    f.Takt(-1.0, M);
    EXPECT_NEAR(D(f.Zeit() / rate), 0.15, 1e-15);
    f.Pause();
    f.Takt(0.05, M);
    EXPECT_NEAR(D(f.Zeit() / rate), 0.15, 1e-15);
    f.Einzelschritt(M);
    EXPECT_FALSE(f.Laeuft());
    EXPECT_NEAR(D(f.Zeit() / rate), 0.15 + 1.0 / 60, 1e-15);
    // The particles are where the clock says.
    for (int i = 0; i < f.Anzahl(); ++i) {
        EXPECT_EQ(f.Ort(i).x, f.Stelle(i, f.Zeit()).x);
        EXPECT_EQ(f.Ort(i).y, f.Stelle(i, f.Zeit()).y);
    }
    f.SetzeTempo(1000);
    EXPECT_EQ(f.Rate(M), 5 * rate);
    f.SetzeTempo(0);
    EXPECT_EQ(f.Tempo(), 1);
    // Running into the end stops there; starting again begins from 0.
    f.SetzeTempo(100000);
    f.Starte();
    for (int i = 0; i < 100 && f.Laeuft(); ++i)
        f.Takt(0.1, 1e-3L);
    EXPECT_FALSE(f.Laeuft());
    EXPECT_EQ(f.Zeit(), f.Ende());
    EXPECT_EQ(f.Gelandet(), 50);
    f.Starte();
    EXPECT_TRUE(f.Laeuft());
    EXPECT_EQ(f.Zeit(), 0.0L);
    EXPECT_EQ(f.Gelandet(), 0);
    f.SetzeZeit(f.Ende() / 2);
    f.Zuruecksetzen();
    EXPECT_FALSE(f.Laeuft());
    EXPECT_EQ(f.Zeit(), 0.0L);
    EXPECT_EQ(f.Karte().Gesamt(), 0);
    for (int i = 0; i < f.Anzahl(); ++i)
        EXPECT_EQ(f.Phase(i), TFlugphase::Anflug);
}

TEST(Flug, LeereStreckenWerdenUebersprungen)
{
    const Versuch& v = Aufbau(100, 4);
    TFlug f(*v.Schar, Raum, Alle(100));
    // A view 1e-10 m wide inside the lattice: at the start nobody is there; the clock
    // moves on to the first particle that comes into it.
    const TPunkt M = f.Stelle(37, f.Eintritt(37) + (f.Austritt(37) - f.Eintritt(37)) / 3);
    const TRechteck Sicht = Rechteck(M.x - 5e-11L, M.y - 5e-11L, M.x + 5e-11L, M.y + 5e-11L);
    EXPECT_FALSE(f.InSicht(Sicht));
    const Extended t = f.NaechsterBesuch(Sicht);
    EXPECT_GT(t, 0.0L);
    EXPECT_LT(t, f.Eintritt(37) + (f.Austritt(37) - f.Eintritt(37)) / 3);
    EXPECT_TRUE(f.UeberspringeLeere(Sicht));
    EXPECT_EQ(f.Zeit(), t);
    EXPECT_FALSE(f.SichtBleibtLeer());
    // Someone is at the window's edge now and inside it a moment later, and nobody was
    // inside it a moment earlier.
    const Extended d = 1e-3L * (f.Austritt(37) - f.Eintritt(37));
    bool spaeter = false, frueher = false;
    for (int i = 0; i < f.Anzahl(); ++i) {
        spaeter |= PunktInRechteck(f.Stelle(i, t + d), Sicht);
        frueher |= PunktInRechteck(f.Stelle(i, t - d), Sicht);
    }
    EXPECT_TRUE(spaeter);
    EXPECT_FALSE(frueher);
    f.SetzeZeit(t + d);
    EXPECT_TRUE(f.InSicht(Sicht));
    EXPECT_FALSE(f.UeberspringeLeere(Sicht)); // someone is there: nothing to skip
    // A corner of the apparatus that no particle reaches: on to the end.
    const TRechteck Ecke = Rechteck(-0.12L, -0.12L, -0.11L, -0.11L);
    EXPECT_EQ(f.NaechsterBesuch(Ecke), f.Ende());
    f.Starte(); // as the window does: start, then skip
    EXPECT_TRUE(f.UeberspringeLeere(Ecke));
    EXPECT_TRUE(f.AmEnde());
    EXPECT_TRUE(f.SichtBleibtLeer());
    EXPECT_FALSE(f.UeberspringeLeere(Ecke));
    f.Takt(0.016, 1e-4L); // the running clock's next tick finds it at the end
    EXPECT_FALSE(f.Laeuft());
    EXPECT_TRUE(f.SichtBleibtLeer()) << "the tick after the skip keeps the note";
    f.Starte(); // from the start again
    EXPECT_FALSE(f.SichtBleibtLeer());
}

} // namespace
