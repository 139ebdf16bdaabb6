/*
 * Runs the dice experiment as a small state machine: ready, running with sub-steps 1 to 6,
 * finished. A timer tick or the button leads to WeiterImAblauf, which enters the next sub-step,
 * changes the dice set and orders the timer; the wrap from 6 to 1 appends the surviving count to
 * the history and SchrittAbschliessen turns it into a table row and a new diagram. The history's
 * last entry is the number of dice to throw, so it must be filled before Wuerfeln, Anzeige or a
 * drawing uses it. Timer, table and diagram carry counters by which a window notices changes.
 */
#include "decaydice/Ablauf.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

std::string Zahl(long long n) { return plat::IntText(n); }

// Joins texts front to back (GCC 12 misreads a literal prepended to a temporary).
std::string Verbinde(std::initializer_list<std::string_view> teile)
{
    // The views only need to last for the call, so temporaries such as Zahl(...) may be passed:
    // they live until the end of the full expression.
    std::string s;
    for (const std::string_view t : teile)
        s += t;
    return s;
}

} // namespace

const char* WuerfeltypName(TWuerfeltyp typ)
{
    switch (typ) {
    case TWuerfeltyp::Laplace: return "Üblicher Laplace-Würfel";
    case TWuerfeltyp::Abstrakt: return "\"Abstrakter\" Würfel";
    case TWuerfeltyp::C14: return "\"Abstrakter\" Würfel (simuliert C14)";
    case TWuerfeltyp::Rn220: return "\"Abstrakter\" Würfel (simuliert Rn220)";
    }
    return "";
}

std::string AnteilText(long long vorher, long long nachher)
{
    // 500 dice before and 416 after give 84 * 100 / 500 = 16.8, shown as "16,8%". The test on
    // vorher keeps a throw of no dice from dividing by zero.
    const double anteil = vorher > 0 ? double((vorher - nachher) * 100) / double(vorher) : 0.0;
    return plat::CommaDecimal(plat::FormatFixed(anteil, 1, 3)) + "%";
}

TAblauf::TAblauf(plat::SeedSource seeds) : seeds_(std::move(seeds)), zeichner_(TWuerfelFarben{}, 1000, 400, 5)
{
    Initialisieren();
}

int TAblauf::Intervall(int k, int geschwindigkeit)
{
    // At speed 50 the factor 30 gives 30 + 30 * 50 = 1530 ms; at speed 100 every factor gives 30
    // ms. The clamp keeps the interval from falling below 30 ms for the positive factors used
    // here.
    return 30 + k * (100 - std::clamp(geschwindigkeit, 0, 100));
}

void TAblauf::TimerAnMs(int ms)
{
    timer_.Laeuft = true;
    timer_.Intervall = ms;
    // Counted even if the interval is unchanged, so that each order is seen as new.
    ++timer_.Auftrag;
}

void TAblauf::TimerAn(int k) { TimerAnMs(Intervall(k, Geschwindigkeit)); }

void TAblauf::TimerAus()
{
    // The interval is left as it was, because Knopf2 resumes a paused run with it.
    timer_.Laeuft = false;
    ++timer_.Auftrag;
}

void TAblauf::TabelleNeu(TTabellenzeile kopf)
{
    // The header and one empty row, which the first throw fills.
    tabelle_ = {std::move(kopf), TTabellenzeile{}};
    ++tabellenNeustarts_;
    ++tabellenStand_;
}

void TAblauf::Initialisieren()
{
    auto& z = lauf_;
    z.ZeitProSchritt.Setze(2, 1.0);
    z.VerstricheneZeit.Setze(2, 0.0);
    z.Zustand = TZustand::Bereit;
    z.Wuerfeltyp = TWuerfeltyp::Laplace;
    z.AnfangsAnzahl = 500;
    z.Schrittzaehler = 0;
    z.Darstellungsart = TDarstellung::Wegnehmen;
    z.Verlauf = {500};
    // The thrower must exist before Wuerfeln and FeldZeichnen below, which both dereference it.
    z.Wuerfler = std::make_unique<TWuerfler>(seeds_);

    zeichner_.GroesseBeibehalten = true;
    zeichner_.Geworfen = false;
    zeichner_.GroesseZuruecksetzen();

    diagramm_.SetzeFarben(TDiagrammFarben{});
    diagramm_.SetzeGroesse(353, 218, 8, 9);
    TDiagrammOptionen optionen;
    optionen.Zeitachse = true;
    optionen.OhneGitter = true;
    diagramm_.SetzeOptionen(optionen);
    diagramm_.SetzeZeitProSchritt(z.ZeitProSchritt);
    diagramm_.SetzeWahrscheinlichkeit(1.0 / 6);
    diagramm_.SetzeRestanzahlEnde(1.5);
    DiagrammZeichnen();

    TabelleNeu({});
    TimerAus();
    Wuerfeln();
    FeldZeichnen();
}

void TAblauf::Wuerfeln()
{
    auto& z = lauf_;
    // Throws as many dice as the last history entry says. Laplace dice need no probability; the
    // other types take it from the settings.
    if (z.Wuerfeltyp == TWuerfeltyp::Laplace)
        z.Wuerfler->NeuWuerfelnLaplace(z.Verlauf.back());
    else
        z.Wuerfler->NeuWuerfelnAbstrakt(z.Verlauf.back(), z.Wahrscheinlichkeit);
}

void TAblauf::SetzeDiagrammskala(double Skala)
{
    diagramm_.SetzeGeraeteskala(Skala);
    DiagrammZeichnen();
}

void TAblauf::SetzeDiagrammZusaetze(const TDiagrammZusaetze& Zusaetze)
{
    diagramm_.SetzeZusaetze(Zusaetze);
    DiagrammZeichnen();
}

void TAblauf::DiagrammZeichnen()
{
    diagramm_.Zeichne(lauf_.Verlauf);
    // Drawing goes through this method so that the counter moves with each new picture.
    ++diagrammStand_;
}

void TAblauf::FeldZeichnen()
{
    const auto& z = lauf_;
    // The square root turns a ratio of counts into one of lengths: with 125 of 500 dice in the set
    // the factor is 0.5. A start count of zero gives 0 instead of a division by zero.
    const double faktor = z.AnfangsAnzahl > 0
                              ? std::sqrt(static_cast<double>(z.Wuerfler->Wuerfel.size()) / z.AnfangsAnzahl)
                              : 0.0;
    const bool wegnehmen = z.Wegnehmen();
    TBildArt art = TBildArt::Normal;
    if (z.Zustand == TZustand::Laeuft) {
        switch (z.Teilschritt) {
        case 1:
        case 2:
            // The dice have been gathered up for the next throw.
            if (wegnehmen) {
                // In sub-step 2 the set already holds the new throw, but the field stays empty
                // until sub-step 3 shows it.
                zeichner_.Leeren();
                return;
            }
            break;
        case 4: art = TBildArt::TrefferRot; break;
        // When hits are taken away they are still in the set here and are only left out of the
        // picture; sub-step 6 removes them.
        case 5: art = wegnehmen ? TBildArt::OhneTreffer : TBildArt::Normal; break;
        default: break;
        }
    }
    zeichner_.Zeichne(*z.Wuerfler, art, faktor);
}

void TAblauf::Anhalten()
{
    TimerAus();
    lauf_.Zustand = TZustand::Bereit;
    FeldZeichnen();
}

void TAblauf::Neu()
{
    auto& z = lauf_;
    z.Zustand = TZustand::Bereit;
    z.Schrittzaehler = 0;
    // Set before the diagram is drawn and the dice are thrown, since both read the history.
    z.Verlauf = {z.AnfangsAnzahl};
    zeichner_.GroesseBeibehalten = z.GroesseBeibehalten;
    zeichner_.Geworfen = false;
    zeichner_.GroesseZuruecksetzen();
    TabelleNeu({});
    diagramm_.SetzeZeitProSchritt(z.ZeitProSchritt);
    diagramm_.SetzeWahrscheinlichkeit(z.LaufWahrscheinlichkeit());
    DiagrammZeichnen();
    TimerAus();
    Wuerfeln();
    FeldZeichnen();
}

void TAblauf::Start()
{
    auto& z = lauf_;
    const std::string w = z.TrefferWort();
    TabelleNeu({"   Schritt:", "     Würfel:", Verbinde({"     ", w, ":"}), "     Anteil:"});
    z.Zustand = TZustand::Laeuft;
    // The counter names the step in progress, so Schrittzaehler - 1 steps are complete. The throw
    // shown while ready is not counted.
    z.Schrittzaehler += 1;
    z.Teilschritt = 1;
    TimerAn(30);
    FeldZeichnen();
}

void TAblauf::Knopf2()
{
    switch (lauf_.Zustand) {
    case TZustand::Bereit: Start(); return;
    case TZustand::Beendet: return;
    case TZustand::Laeuft: break;
    }
    // Without breakpoints the button pauses and resumes; otherwise it makes the next transition at
    // once, without waiting for a tick.
    if (Haltepunkte == THaltepunkte::Keine) {
        if (timer_.Laeuft)
            TimerAus();
        else
            TimerAnMs(timer_.Intervall);
    } else {
        WeiterImAblauf();
    }
}

void TAblauf::HaltepunkteGewaehlt(THaltepunkte h)
{
    Haltepunkte = h;
    // A run waiting at a breakpoint would stand still without this order, as no tick is due. A
    // timer already running is left alone.
    if (!timer_.Laeuft && h == THaltepunkte::Keine && lauf_.Zustand == TZustand::Laeuft)
        TimerAnMs(30);
}

void TAblauf::Beenden() { TimerAus(); }

void TAblauf::HaltOderWeiter(int k)
{
    // Only the finest breakpoint mode stops here. JederSchritt runs on and stops once per step, in
    // sub-step 4.
    if (Haltepunkte == THaltepunkte::JederTeilschritt)
        TimerAus();
    else
        TimerAn(k);
}

void TAblauf::NaechsterTeilschritt()
{
    lauf_.Teilschritt = lauf_.Teilschritt == 6 ? 1 : lauf_.Teilschritt + 1;
}

void TAblauf::WeiterImAblauf()
{
    auto& z = lauf_;
    if (z.Zustand != TZustand::Laeuft) {
        // A tick can still be queued after the run has ended or been reset.
        if (timer_.Laeuft)
            TimerAus();
        return;
    }
    // Advanced first, so the cases below name the sub-step being entered, not the one left.
    NaechsterTeilschritt();
    const int n = z.Verlauf.back();
    const bool wegnehmen = z.Wegnehmen();
    const bool abstrakt = z.Wuerfeltyp != TWuerfeltyp::Laplace;
    switch (z.Teilschritt) {
    case 2: // 1 -> 2
        if (wegnehmen) {
            // Taking away throws a whole new set of the remaining dice here. The other mode keeps
            // its set and rethrows the rest in sub-step 3.
            zeichner_.Geworfen = true;
            Wuerfeln();
        }
        TimerAn(40);
        break;
    case 3: // 2 -> 3
        if (!wegnehmen) {
            zeichner_.Geworfen = true;
            if (abstrakt)
                z.Wuerfler->RestWuerfelnAbstrakt(z.Wahrscheinlichkeit);
            else
                z.Wuerfler->RestWuerfelnLaplace();
        }
        HaltOderWeiter(50);
        break;
    case 4: // 3 -> 4
        // Both breakpoint modes stop here, where the hits are shown in red.
        if (Haltepunkte == THaltepunkte::Keine)
            TimerAn(60);
        else
            TimerAus();
        break;
    case 5: // 4 -> 5
        if (!wegnehmen)
            z.Wuerfler->TrefferAlsZerfallenMarkieren();
        HaltOderWeiter(50);
        break;
    case 6: // 5 -> 6
        if (wegnehmen) {
            // From 5000 dice on the hits are not compacted away: the set is rebuilt
            // at the new length as misses, which gives the same count.
            if (n < 5000)
                z.Wuerfler->TrefferEntfernen();
            else
                z.Wuerfler->NeuWuerfelnAbstrakt(n - z.Wuerfler->AnzahlTreffer(), 0.0);
        }
        HaltOderWeiter(50);
        break;
    case 1: // 6 -> 1
        z.Schrittzaehler += 1;
        // After taking away, the set holds only survivors, so its size is the count; otherwise the
        // decayed dice are still in it and must be left out. SchrittAbschliessen relies on this
        // entry and on the raised counter.
        z.Verlauf.push_back(wegnehmen ? static_cast<int>(z.Wuerfler->Wuerfel.size())
                                      : z.Wuerfler->AnzahlUebrig());
        SchrittAbschliessen();
        break;
    }
    FeldZeichnen();
}

void TAblauf::SchrittAbschliessen()
{
    auto& z = lauf_;
    // Computed from the number of completed steps rather than added up from step to step.
    z.VerstricheneZeit.SetzeVielfaches(z.ZeitProSchritt, z.Schrittzaehler - 1);
    z.VerstricheneZeit.Normalisieren();

    const int vorher = z.Verlauf[z.Verlauf.size() - 2];
    const int nachher = z.Verlauf.back();
    // A first throw from 500 to 416 finds the counter at 2 and gives the row "1", "500", "84",
    // "16,8%".
    const TTabellenzeile zeile{Zahl(z.Schrittzaehler - 1), Zahl(vorher), Zahl(vorher - nachher),
                               AnteilText(vorher, nachher)};
    // The first throw fills the row that "Start" left empty.
    if (z.Schrittzaehler == 2 && tabelle_.size() == 2)
        tabelle_[1] = zeile;
    else
        tabelle_.push_back(zeile);
    ++tabellenStand_;

    DiagrammZeichnen();

    if (nachher == 0) {
        z.Zustand = TZustand::Beendet;
        // The closing row carries the number of the step that would follow, with no dice left to
        // throw.
        tabelle_.push_back({Zahl(z.Schrittzaehler), "0", "-", "-"});
        ++tabellenStand_;
        TimerAus();
    } else {
        // Ordered in every breakpoint mode: sub-steps 1 and 2 pass without a confirmation.
        TimerAn(30);
    }
}

TAnzeige TAblauf::Anzeige() const
{
    const auto& z = lauf_;
    TAnzeige a;
    a.Wuerfeltyp = WuerfeltypName(z.Wuerfeltyp);
    a.Anfangsanzahl = Zahl(z.AnfangsAnzahl);
    a.ZeitProSchritt = z.ZeitProSchritt.ZeitText();
    if (z.Zustand != TZustand::Bereit) {
        a.Schritte = Zahl(z.Schrittzaehler - 1);
        a.Verstrichen = z.VerstricheneZeit.ZeitText();
    }
    // This count stays the same through a whole step, because the history grows only at the wrap
    // to sub-step 1.
    a.Uebrig = Zahl(z.Verlauf.back());

    const std::string w = z.TrefferWort();
    const std::string n = Zahl(z.Schrittzaehler);
    const bool wegnehmen = z.Wegnehmen();
    switch (z.Zustand) {
    case TZustand::Bereit:
        a.Status2 = "       Zum Würfeln bitte \"Start\" drücken!";
        a.Knopf2 = "Start";
        a.Knopf2Aktiv = true;
        return a;
    case TZustand::Beendet:
        a.Status1 = Verbinde({"Ende nach ", Zahl(z.Schrittzaehler - 1), " Schritten:"});
        a.Status2 = wegnehmen ? "Keine Würfel mehr übrig!" : "Alle Würfel sind \"zerfallen\"!";
        a.Knopf2 = std::string(1, '-'); // (GCC 12 warns wrongly on assigning "-")
        a.Knopf2Aktiv = false;
        return a;
    case TZustand::Laeuft: break;
    }
    a.Status1 = Verbinde({"Schritt ", n, ":"});
    switch (z.Teilschritt) {
    case 1:
        a.Status2 = wegnehmen ? Verbinde({"Restliche ", a.Uebrig, " Würfel einsammeln ..."})
                              : "Mit restlichen Würfeln neu würfeln ...";
        break;
    case 2: a.Status2 = wegnehmen ? "Neu würfeln ..." : "Mit restlichen Würfeln neu würfeln ..."; break;
    case 3: a.Status2 = Verbinde({"Ergebnis beim ", n, ".Mal Würfeln:"}); break;
    case 4: a.Status2 = Verbinde({"Darunter sind ", Zahl(z.Wuerfler->AnzahlTreffer()), " ", w}); break;
    case 5: a.Status2 = wegnehmen ? Verbinde({w, " wegnehmen ..."}) : Verbinde({w, " \"zerfallen\":"}); break;
    case 6:
        a.Status2 =
            wegnehmen
                ? Verbinde(
                      {"Übrig bleiben ", Zahl(static_cast<long long>(z.Wuerfler->Wuerfel.size())), " Würfel"})
                : Verbinde({"Noch nicht \"zerfallen\" sind ", Zahl(z.Wuerfler->AnzahlUebrig()), " Würfel"});
        break;
    default: break;
    }
    switch (Haltepunkte) {
    case THaltepunkte::JederTeilschritt:
        a.Knopf2 = "weiter";
        // Sub-steps 1 and 2 run on by the timer, so the button is locked until the run waits in
        // sub-step 3.
        a.Knopf2Aktiv = z.Teilschritt >= 3;
        break;
    case THaltepunkte::JederSchritt:
        a.Knopf2 = "weiter";
        // Active only while the run stands, which in this mode happens in sub-step 4.
        a.Knopf2Aktiv = !timer_.Laeuft;
        break;
    case THaltepunkte::Keine:
        a.Knopf2 = timer_.Laeuft ? "Pause" : "weiter";
        a.Knopf2Aktiv = true;
        break;
    }
    return a;
}
