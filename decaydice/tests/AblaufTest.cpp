#include "decaydice/Ablauf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

namespace {

std::uint64_t FesteSaat() { return 4711; }

// An abstract die that always scores: a uniform real in [0,1) never exceeds the
// largest double below 1. And one that practically never scores (only a draw of
// exactly 0 would).
const double kImmer = std::nextafter(1.0, 0.0);
const double kNie = 1e-300;

struct Einstellung {
    TWuerfeltyp typ = TWuerfeltyp::Laplace;
    double p = 1.0 / 6;
    int anzahl = 500;
    TDarstellung darstellung = TDarstellung::Wegnehmen;
    bool groesseBeibehalten = true;
};

/// "Neu" with the given settings, as the settings dialog writes them.
void Neu(TAblauf& a, const Einstellung& e)
{
    a.Anhalten();
    auto& z = a.Lauf();
    z.Wuerfeltyp = e.typ;
    z.Wahrscheinlichkeit = e.p;
    z.AnfangsAnzahl = e.anzahl;
    z.Darstellungsart = e.darstellung;
    z.GroesseBeibehalten = e.darstellung == TDarstellung::Behalten || e.groesseBeibehalten;
    a.Neu();
}

/// Ten abstract dice that all score, started without breakpoints: `jeTeilschritt`
/// sees the run after "Start" (s = 0) and after each transition to sub-steps 2..6.
void ZehnTreffer(TDarstellung d, const std::function<void(const TAblauf&, int s)>& jeTeilschritt)
{
    TAblauf a(FesteSaat);
    Neu(a, {TWuerfeltyp::Abstrakt, kImmer, 10, d});
    a.Haltepunkte = THaltepunkte::Keine;
    a.Knopf2();
    for (int s = 0; s < 6; ++s) {
        if (s > 0)
            a.WeiterImAblauf();
        jeTeilschritt(a, s);
    }
    // The closing transition ends the run: every die scored.
    a.WeiterImAblauf();
    jeTeilschritt(a, 6);
}

/// Counts the pixels of one colour in the dice field.
int Pixel(const plat::Bitmap& b, plat::Color farbe)
{
    const std::uint32_t f = farbe.Rgb32() & 0xFFFFFFu;
    int n = 0;
    for (int y = 0; y < b.Height(); ++y) {
        const std::uint32_t* z = b.ScanLine(y);
        for (int x = 0; x < b.Width(); ++x)
            n += (z[x] & 0xFFFFFFu) == f;
    }
    return n;
}

TEST(Ablauf, BereitMit500LaplaceWuerfeln)
{
    TAblauf a(FesteSaat);
    const auto& z = a.Lauf();
    EXPECT_EQ(z.Zustand, TZustand::Bereit);
    EXPECT_EQ(z.Verlauf, std::vector<int>{500});
    EXPECT_EQ(z.Wuerfler->Wuerfel.size(), 500u); // thrown before the first Start
    EXPECT_FALSE(a.Timer().Laeuft);
    const TAnzeige t = a.Anzeige();
    EXPECT_EQ(t.Wuerfeltyp, "Üblicher Laplace-Würfel");
    EXPECT_EQ(t.Anfangsanzahl, "500");
    EXPECT_EQ(t.ZeitProSchritt, "1,0 s");
    EXPECT_EQ(t.Schritte, "");
    EXPECT_EQ(t.Verstrichen, "");
    EXPECT_EQ(t.Uebrig, "500");
    EXPECT_EQ(t.Status1, "");
    EXPECT_EQ(t.Status2, "       Zum Würfeln bitte \"Start\" drücken!");
    EXPECT_EQ(t.Knopf2, "Start");
    EXPECT_TRUE(t.Knopf2Aktiv);
    // The thrown dice are on the field: 500 dice at 14 px leave most of it green.
    EXPECT_GT(Pixel(a.Feld(), WuerfelNormal), 0);
}

TEST(Ablauf, IntervalleFolgenDemGeschwindigkeitsbalken)
{
    // 30 + k (100 - P) with k = 30 at the start, 40, 50, 60, 50, 50 for the
    // transitions 1->2 .. 5->6 and 30 again after the throw.
    struct Fall {
        int p;
        std::array<int, 7> ms;
    };
    const Fall faelle[] = {
        {0, {3030, 4030, 5030, 6030, 5030, 5030, 3030}},
        {50, {1530, 2030, 2530, 3030, 2530, 2530, 1530}},
        {100, {30, 30, 30, 30, 30, 30, 30}},
    };
    for (const Fall& f : faelle) {
        TAblauf a(FesteSaat);
        Neu(a, {TWuerfeltyp::Abstrakt, kNie, 100});
        a.Haltepunkte = THaltepunkte::Keine;
        a.Geschwindigkeit = f.p;
        a.Knopf2();
        std::array<int, 7> ms{};
        ms[0] = a.Timer().Intervall;
        for (int i = 1; i < 7; ++i) {
            a.WeiterImAblauf();
            ASSERT_TRUE(a.Timer().Laeuft) << f.p << " " << i;
            ms[static_cast<std::size_t>(i)] = a.Timer().Intervall;
        }
        EXPECT_EQ(ms, f.ms) << f.p;
    }
}

TEST(Ablauf, HaltepunkteBestimmenWoDerTimerSteht)
{
    // After "Start" (sub-step 1) and after each transition to sub-step 2..6, 1:
    // does the timer run, and what does Button2 show?
    struct Fall {
        THaltepunkte h;
        const char* laeuft; // '+' runs, '-' stands; sub-steps 1..6, then 1
        const char* knopf; // 'w' "weiter" enabled, 'x' "weiter" disabled, 'P' "Pause"
    };
    const Fall faelle[] = {
        {THaltepunkte::JederTeilschritt, "++----+", "xxwwwwx"},
        {THaltepunkte::JederSchritt, "+++-+++", "xxxwxxx"},
        {THaltepunkte::Keine, "+++++++", "PPPPPPP"},
    };
    for (const Fall& f : faelle) {
        TAblauf a(FesteSaat);
        Neu(a, {TWuerfeltyp::Abstrakt, kNie, 100});
        a.Haltepunkte = f.h;
        a.Knopf2();
        for (int i = 0; i < 7; ++i) {
            if (i > 0)
                a.WeiterImAblauf();
            EXPECT_EQ(a.Lauf().Teilschritt, i % 6 + 1);
            EXPECT_EQ(a.Timer().Laeuft, f.laeuft[i] == '+') << int(f.h) << " " << i;
            const TAnzeige t = a.Anzeige();
            const char k = f.knopf[i];
            EXPECT_EQ(t.Knopf2, k == 'P' ? "Pause" : "weiter") << int(f.h) << " " << i;
            EXPECT_EQ(t.Knopf2Aktiv, k != 'x') << int(f.h) << " " << i;
        }
        EXPECT_EQ(a.Lauf().Verlauf, (std::vector<int>{100, 100}));
    }
}

TEST(Ablauf, KnopfWeiterGehtEinenTeilschrittUndPauseSchaltetDenTimer)
{
    TAblauf a(FesteSaat);
    Neu(a, {TWuerfeltyp::Abstrakt, kNie, 100});
    a.Haltepunkte = THaltepunkte::JederTeilschritt;
    a.Knopf2();
    a.WeiterImAblauf();
    a.WeiterImAblauf();
    ASSERT_EQ(a.Lauf().Teilschritt, 3);
    ASSERT_FALSE(a.Timer().Laeuft);
    a.Knopf2();
    EXPECT_EQ(a.Lauf().Teilschritt, 4);

    // Switching to "Keine Bestätigungen" while standing runs on at once with 30 ms.
    a.Geschwindigkeit = 0;
    a.HaltepunkteGewaehlt(THaltepunkte::Keine);
    EXPECT_TRUE(a.Timer().Laeuft);
    EXPECT_EQ(a.Timer().Intervall, 30);
    EXPECT_EQ(a.Anzeige().Knopf2, "Pause");
    a.Knopf2();
    EXPECT_FALSE(a.Timer().Laeuft);
    EXPECT_EQ(a.Lauf().Teilschritt, 4);
    EXPECT_EQ(a.Anzeige().Knopf2, "weiter");
    EXPECT_TRUE(a.Anzeige().Knopf2Aktiv);
    a.Knopf2();
    EXPECT_TRUE(a.Timer().Laeuft);
    EXPECT_EQ(a.Timer().Intervall, 30);

    // A running timer is left alone by another choice: no new order.
    const unsigned auftrag = a.Timer().Auftrag;
    a.HaltepunkteGewaehlt(THaltepunkte::JederSchritt);
    EXPECT_EQ(a.Timer().Auftrag, auftrag);
}

TEST(Ablauf, StatuszeilenJeTeilschrittUndDarstellung)
{
    // Ten abstract dice that all score in the first throw.
    struct Fall {
        TDarstellung d;
        std::array<const char*, 6> status; // after Start and the transitions to 2..6
    };
    const Fall faelle[] = {
        {TDarstellung::Wegnehmen,
         {"Restliche 10 Würfel einsammeln ...", "Neu würfeln ...", "Ergebnis beim 1.Mal Würfeln:",
          "Darunter sind 10 Treffer", "Treffer wegnehmen ...", "Übrig bleiben 0 Würfel"}},
        {TDarstellung::Behalten,
         {"Mit restlichen Würfeln neu würfeln ...", "Mit restlichen Würfeln neu würfeln ...",
          "Ergebnis beim 1.Mal Würfeln:", "Darunter sind 10 Treffer",
          "Treffer \"zerfallen\":", "Noch nicht \"zerfallen\" sind 0 Würfel"}},
    };
    for (const Fall& f : faelle) {
        ZehnTreffer(f.d, [&](const TAblauf& a, int s) {
            const TAnzeige t = a.Anzeige();
            if (s < 6) {
                EXPECT_EQ(t.Status1, "Schritt 1:");
                EXPECT_EQ(t.Status2, f.status[static_cast<std::size_t>(s)]) << s;
                EXPECT_EQ(t.Schritte, "0");
                EXPECT_EQ(t.Uebrig, "10");
                return;
            }
            EXPECT_EQ(t.Status1, "Ende nach 1 Schritten:");
            EXPECT_EQ(t.Status2, f.d == TDarstellung::Wegnehmen ? "Keine Würfel mehr übrig!"
                                                                : "Alle Würfel sind \"zerfallen\"!");
            EXPECT_EQ(t.Knopf2, "-");
            EXPECT_FALSE(t.Knopf2Aktiv);
        });
    }
}

TEST(Ablauf, LetzterWurfSchreibtZweiZeilenUndBeendet)
{
    struct Fall {
        TDarstellung d;
        std::size_t wuerfelDanach; // the dice array after the run
    };
    for (const Fall f : {Fall{TDarstellung::Wegnehmen, 0}, Fall{TDarstellung::Behalten, 1}}) {
        TAblauf a(FesteSaat);
        Neu(a, {TWuerfeltyp::Abstrakt, kImmer, 1, f.d});
        a.Haltepunkte = THaltepunkte::Keine;
        a.Knopf2();
        for (int i = 0; i < 6; ++i)
            a.WeiterImAblauf();
        const auto& z = a.Lauf();
        EXPECT_EQ(z.Zustand, TZustand::Beendet);
        EXPECT_TRUE(a.Beendet());
        EXPECT_FALSE(a.Timer().Laeuft);
        EXPECT_EQ(z.Verlauf, (std::vector<int>{1, 0}));
        EXPECT_EQ(z.Wuerfler->Wuerfel.size(), f.wuerfelDanach);
        const std::vector<TTabellenzeile> erwartet{
            {"   Schritt:", "     Würfel:", "     Treffer:", "     Anteil:"},
            {"1", "1", "1", "100,0%"},
            {"2", "0", "-", "-"},
        };
        EXPECT_EQ(a.Tabelle(), erwartet);
        EXPECT_EQ(a.Anzeige().Schritte, "1");
        EXPECT_EQ(a.Anzeige().Verstrichen, "1,0 s");
        // A tick still queued after the end changes nothing.
        a.WeiterImAblauf();
        EXPECT_EQ(z.Verlauf, (std::vector<int>{1, 0}));
        EXPECT_EQ(a.Tabelle().size(), 3u);
    }
}

TEST(Ablauf, WurfOhneTrefferDurchlaeuftAlleTeilschritte)
{
    TAblauf a(FesteSaat);
    Neu(a, {TWuerfeltyp::Abstrakt, kNie, 40});
    a.Lauf().ZeitProSchritt.Setze(3, 1.5);
    a.Haltepunkte = THaltepunkte::Keine;
    a.Knopf2();
    for (int wurf = 1; wurf <= 3; ++wurf)
        for (int i = 0; i < 6; ++i)
            a.WeiterImAblauf();
    EXPECT_EQ(a.Lauf().Verlauf, (std::vector<int>{40, 40, 40, 40}));
    const std::vector<TTabellenzeile> erwartet{
        {"   Schritt:", "     Würfel:", "     Treffer:", "     Anteil:"},
        {"1", "40", "0", "0,0%"},
        {"2", "40", "0", "0,0%"},
        {"3", "40", "0", "0,0%"},
    };
    EXPECT_EQ(a.Tabelle(), erwartet);
    EXPECT_EQ(a.Lauf().Zustand, TZustand::Laeuft);
    EXPECT_EQ(a.Anzeige().Status1, "Schritt 4:");
    // Three throws of 1,5 min each.
    EXPECT_EQ(a.Anzeige().Verstrichen, "4,5 min");
}

TEST(Ablauf, BeideDarstellungenUndGrosseMengenStimmenMitDemVerlauf)
{
    struct Fall {
        int anzahl;
        TDarstellung d;
    };
    for (const Fall f : {Fall{300, TDarstellung::Wegnehmen}, Fall{6000, TDarstellung::Behalten},
                         Fall{6000, TDarstellung::Wegnehmen}}) {
        TAblauf a(FesteSaat);
        Neu(a, {TWuerfeltyp::Laplace, 1.0 / 6, f.anzahl, f.d});
        a.Haltepunkte = THaltepunkte::Keine;
        a.Knopf2();
        const auto& z = a.Lauf();
        int schritte = 0;
        while (z.Zustand == TZustand::Laeuft && schritte < 100000) {
            a.WeiterImAblauf();
            ++schritte;
            if (z.Teilschritt != 1)
                continue;
            const int n = z.Verlauf.back();
            ASSERT_LE(n, z.Verlauf[z.Verlauf.size() - 2]);
            if (f.d == TDarstellung::Behalten) {
                ASSERT_EQ(z.Wuerfler->Wuerfel.size(), static_cast<std::size_t>(f.anzahl));
                ASSERT_EQ(z.Wuerfler->AnzahlZerfallen(), f.anzahl - n);
            } else {
                ASSERT_EQ(z.Wuerfler->Wuerfel.size(), static_cast<std::size_t>(n));
            }
        }
        ASSERT_EQ(z.Zustand, TZustand::Beendet);
        EXPECT_EQ(z.Verlauf.back(), 0);
        // One row per throw, the header and the closing row.
        ASSERT_EQ(a.Tabelle().size(), z.Verlauf.size() + 1);
        long long summe = 0;
        for (std::size_t r = 1; r + 1 < a.Tabelle().size(); ++r)
            summe += std::stoll(a.Tabelle()[r][2]);
        EXPECT_EQ(summe, f.anzahl);
        EXPECT_EQ(a.Tabelle().back()[0], std::to_string(z.Verlauf.size()));
    }
}

TEST(Ablauf, DasFeldZeigtDenTeilschritt)
{
    // Ten dice that all score: which colours the field shows after "Start" and after
    // each transition.
    struct Fall {
        TDarstellung d;
        std::array<const char*, 6> bild; // 'l' empty, 'n' normal dice, 'r' red ones, 'g' grey
    };
    const Fall faelle[] = {
        {TDarstellung::Wegnehmen, {"l", "l", "n", "r", "l", "l"}},
        {TDarstellung::Behalten, {"n", "n", "n", "r", "g", "g"}},
    };
    for (const Fall& f : faelle) {
        ZehnTreffer(f.d, [&](const TAblauf& a, int s) {
            // After the end: no die left, or every die grey.
            const std::string b = s < 6                            ? f.bild[static_cast<std::size_t>(s)]
                                  : f.d == TDarstellung::Wegnehmen ? "l"
                                                                   : "g";
            EXPECT_EQ(Pixel(a.Feld(), WuerfelNormal) > 0, b == "n") << s;
            EXPECT_EQ(Pixel(a.Feld(), WuerfelTreffer) > 0, b == "r") << s;
            EXPECT_EQ(Pixel(a.Feld(), WuerfelZerfallen) > 0, b == "g") << s;
        });
    }
}

TEST(Ablauf, NeuWaehltDieWuerfelgroesseFrisch)
{
    // The field holds (990 div pitch) x (390 div pitch) dice: pitch 55 holds 126,
    // 33 holds 330, 16 holds 1464, 11 holds 3150, 9 holds 4730, 2 holds 96,525.
    struct Fall {
        int vorher, nachher, groesse;
    };
    for (const Fall f : {Fall{500, 100, 50}, Fall{96526, 3151, 8}, Fall{3151, 127, 30}, Fall{127, 126, 50}}) {
        TAblauf a(FesteSaat);
        Neu(a, {TWuerfeltyp::Laplace, 1.0 / 6, f.vorher});
        Neu(a, {TWuerfeltyp::Laplace, 1.0 / 6, f.nachher});
        EXPECT_EQ(a.Zeichner().GemerkteGroesse.Groesse, f.groesse) << f.vorher << " -> " << f.nachher;
    }
    // Within one run the size is kept while dice disappear.
    TAblauf a(FesteSaat);
    Neu(a, {TWuerfeltyp::Abstrakt, 0.5, 127});
    EXPECT_EQ(a.Zeichner().GemerkteGroesse.Groesse, 30);
    a.Haltepunkte = THaltepunkte::Keine;
    a.Knopf2();
    for (int i = 0; i < 6; ++i)
        a.WeiterImAblauf();
    ASSERT_LE(a.Lauf().Verlauf.back(), 126);
    EXPECT_EQ(a.Zeichner().GemerkteGroesse.Groesse, 30);
}

TEST(Ablauf, NeuBeginntEinenNeuenVerlauf)
{
    TAblauf a(FesteSaat);
    a.Haltepunkte = THaltepunkte::Keine;
    a.Knopf2();
    for (int i = 0; i < 13; ++i)
        a.WeiterImAblauf();
    ASSERT_EQ(a.Lauf().Verlauf.size(), 3u);
    const unsigned neustarts = a.TabellenNeustarts();
    const unsigned diagramme = a.DiagrammStand();
    Neu(a, {TWuerfeltyp::C14, 0.012024, 250});
    const auto& z = a.Lauf();
    EXPECT_EQ(z.Zustand, TZustand::Bereit);
    EXPECT_FALSE(a.Timer().Laeuft);
    EXPECT_EQ(z.Schrittzaehler, 0);
    EXPECT_EQ(z.Verlauf, std::vector<int>{250});
    EXPECT_EQ(z.Wuerfler->Wuerfel.size(), 250u);
    EXPECT_EQ(a.Tabelle(), (std::vector<TTabellenzeile>{{}, {}}));
    EXPECT_GT(a.TabellenNeustarts(), neustarts);
    EXPECT_GT(a.DiagrammStand(), diagramme);
    EXPECT_EQ(a.Anzeige().Wuerfeltyp, "\"Abstrakter\" Würfel (simuliert C14)");
    EXPECT_EQ(a.Anzeige().Status2, "       Zum Würfeln bitte \"Start\" drücken!");
}

TEST(Ablauf, AnteilText)
{
    struct Fall {
        long long vorher, nachher;
        const char* text;
    };
    const Fall faelle[] = {
        {500, 416, "16,8%"}, {40, 40, "0,0%"},          {1, 0, "100,0%"}, {3, 2, "33,3%"},
        {0, 0, "0,0%"},      {1000000, 999999, "0,0%"}, {8, 7, "12,5%"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AnteilText(f.vorher, f.nachher), f.text) << f.vorher << " " << f.nachher;
}

TEST(Ablauf, Wuerfeltypnamen)
{
    EXPECT_STREQ(WuerfeltypName(TWuerfeltyp::Laplace), "Üblicher Laplace-Würfel");
    EXPECT_STREQ(WuerfeltypName(TWuerfeltyp::Abstrakt), "\"Abstrakter\" Würfel");
    EXPECT_STREQ(WuerfeltypName(TWuerfeltyp::C14), "\"Abstrakter\" Würfel (simuliert C14)");
    EXPECT_STREQ(WuerfeltypName(TWuerfeltyp::Rn220), "\"Abstrakter\" Würfel (simuliert Rn220)");
}

} // namespace
