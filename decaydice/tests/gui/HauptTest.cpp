// Drives the real main window and settings dialog offscreen.
#include "Hilfen.h"
#include "decaydice/Fenster.h"
#include "platform/Application.h"
#include "platform/testing/Testing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using plat::test::Find;

// Names such as "Button1" and "RadioGroup1" occur in several windows, so the search has to start
// at the right root widget.
QString Text(QWidget* root, const char* label) { return Find<QLabel>(root, label)->text(); }

/// Answers every warning box that opens while `action` runs, collecting its texts.
QStringList Warnungen(const std::function<void()>& action)
{
    // Declared before the timer because the timer's lambda holds a reference to it; locals are
    // destroyed in reverse order, so the list outlives the timer.
    QStringList texte;
    QTimer waechter;
    // A warning box blocks `action` in its own event loop, and the timer still fires there. That
    // is how this lambda gets to run while the click that opened the box has not yet returned.
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // Only visible boxes with the warning's object name count. An accepted box is hidden,
            // so a later tick does not collect it twice.
            if (box && box->isVisible() && box->objectName() == plat::kWarnungName) {
                EXPECT_EQ(box->windowTitle(), "Fehler");
                EXPECT_EQ(box->icon(), QMessageBox::Warning);
                texte << box->text();
                // Closing the box lets `action` continue. If a second warning follows, a later
                // tick picks it up, so the texts end up in the order in which the boxes appeared.
                box->accept();
            }
        }
    });
    // Must run before `action`; started afterwards, it would never get the chance to close a box
    // that is already blocking.
    waechter.start(20);
    action();
    return texte;
}

// Fixture for the window tests, with shortcuts for the controls they use most. Items of
// `Haltepunkte`: 0 waits at sub-steps from the third on, 1 waits once per throw at sub-step 4, 2
// runs without confirmation. `Schnell` moves the speed bar to 100, where the timer interval is 30
// ms.
class Haupt : public FensterTest<> {
protected:
    QPushButton* Knopf(const char* name) { return Find<QPushButton>(h, name); }
    void Haltepunkte(int item) { Find<plat::RadioGroup>(h, "RadioGroup1")->Button(item)->click(); }
    void Schnell() { Find<plat::ScrollBar>(h, "ScrollBar1")->SetPosition(100); }
    plat::StringGrid* Tabelle() { return Find<plat::StringGrid>(h, "StringGrid1"); }

    /// Opens "Neu" and lets `eingeben` fill the dialog before it is closed with OK.
    QStringList Neu(const std::function<void(TEinstellungen_Formular*)>& eingeben)
    {
        auto* d = fenster->Einstellungen;
        QStringList texte;
        // The answer has to be set up before the click on "Button1", because that click opens the
        // dialog and comes back only once it is closed. The result must stay in a named variable
        // until then.
        auto antwort = plat::test::AnswerModal([&] {
            eingeben(d);
            // OK is clicked only once here, so `eingeben` has to leave values the dialog accepts.
            // A refused value keeps the dialog open, and the click in the main window would not
            // return.
            texte = Warnungen([&] { Find<QPushButton>(d, "Button1")->click(); });
        });
        Knopf("Button1")->click();
        return texte;
    }
};

TEST_F(Haupt, StartzustandMit500LaplaceWuerfeln)
{
    // A reference, not a copy: later reads through it show the current state of the run.
    const auto& z = h->Lauf();
    EXPECT_EQ(h->windowTitle(), "Kubiko");
    EXPECT_EQ(z.Zustand, TZustand::Bereit);
    EXPECT_EQ(z.Wuerfler->Wuerfel.size(), 500u); // thrown before the first Start
    // The history begins with the starting count, so before the first throw it already has one
    // entry.
    EXPECT_EQ(z.Verlauf, std::vector<int>{500});
    EXPECT_EQ(Text(h, "Label6"), "Üblicher Laplace-Würfel");
    // 1/6 rounded to six places, with a decimal comma as in the other number labels.
    EXPECT_EQ(Text(h, "Label7"), "0,166667");
    EXPECT_EQ(Text(h, "Label8"), "500");
    EXPECT_EQ(Text(h, "Label18"), "1,0 s");
    EXPECT_EQ(Text(h, "Label12"), "       Zum Würfeln bitte \"Start\" drücken!");
    EXPECT_EQ(Knopf("Button2")->text(), "Start");
    EXPECT_FALSE(Knopf("Button3")->isVisible());
    EXPECT_FALSE(h->Timer1()->isActive());
}

TEST_F(Haupt, OhneBestaetigungLaeuftBisZumEnde)
{
    Haltepunkte(2);
    Schnell();
    Knopf("Button2")->click();
    EXPECT_EQ(h->Timer1()->interval(), 30);
    // The timer drives the first throws; the rest follow at once, tick by tick.
    PLAT_TRY_VERIFY(h->Lauf().Verlauf.size() >= 3 || h->Lauf().Zustand == TZustand::Beendet, 10000);
    // Calling the tick directly spares the waiting time between ticks. The loop ends as soon as
    // the state leaves `Laeuft`, which happens when the last die is gone.
    while (h->Lauf().Zustand == TZustand::Laeuft)
        h->WeiterImAblauf();
    const auto& v = h->Lauf().Verlauf;
    // Entry 0 of the history is the starting count, so the number of throws is one less than its
    // size.
    const int k = static_cast<int>(v.size()) - 1;
    EXPECT_EQ(v.back(), 0);
    EXPECT_EQ(Text(h, "Label11"), QString("Ende nach %1 Schritten:").arg(k));
    EXPECT_EQ(Text(h, "Label12"), "Keine Würfel mehr übrig!");
    EXPECT_EQ(Knopf("Button2")->text(), "-");
    EXPECT_FALSE(Knopf("Button2")->isEnabled());
    EXPECT_FALSE(h->Timer1()->isActive());
    EXPECT_TRUE(Knopf("Button3")->isVisible());

    auto* g = Tabelle();
    // One heading row, k rows for the throws and a closing row for the empty remainder. ASSERT
    // instead of EXPECT, since the cell checks below would otherwise read rows that might not
    // exist.
    ASSERT_EQ(g->RowCount(), k + 2);
    EXPECT_EQ(g->Cells(0, 0), "   Schritt:");
    EXPECT_EQ(g->Cells(2, 0), "     Sechser:");
    int summe = 0;
    // Row r shows the dice before throw r and how many of them were removed. With a history of
    // 500, 417, ... row 1 holds 500 and 83, and row 2 starts with 417.
    for (int r = 1; r <= k; ++r) {
        EXPECT_EQ(g->Cells(0, r).trimmed().toInt(), r);
        EXPECT_EQ(g->Cells(1, r).trimmed().toInt(), v[r - 1]);
        EXPECT_EQ(g->Cells(2, r).trimmed().toInt(), v[r - 1] - v[r]);
        EXPECT_TRUE(g->Cells(3, r).endsWith('%'));
        summe += g->Cells(2, r).trimmed().toInt();
    }
    // The differences telescope to v[0] - v[k] = 500 - 0, so each die is removed exactly once over
    // the whole run.
    EXPECT_EQ(summe, 500);
    // The closing row carries the number of the throw that no longer takes place; with zero dice
    // there is neither a count of sixes nor a percentage, hence the dashes.
    EXPECT_EQ(g->Cells(0, k + 1).trimmed(), QString::number(k + 1));
    EXPECT_EQ(g->Cells(1, k + 1).trimmed(), "0");
    EXPECT_EQ(g->Cells(2, k + 1).trimmed(), "-");
    EXPECT_EQ(g->Cells(3, k + 1).trimmed(), "-");

    // "Auswertung" only on the diagram tab.
    auto* tabs = Find<plat::TabControl>(h, "TabControl1");
    tabs->TabBar()->setCurrentIndex(0);
    EXPECT_FALSE(Knopf("Button3")->isVisible());
    tabs->TabBar()->setCurrentIndex(1);
    EXPECT_TRUE(Knopf("Button3")->isVisible());

    // "Auswertung" opens the evaluation window with the whole experiment.
    auto* a = fenster->Auswertung;
    // Read while the evaluation window is open and compared after it has closed; the grid must
    // have as many rows as the table in the main window.
    int zeilen = 0;
    auto antwort2 = plat::test::AnswerModal([&] {
        zeilen = Find<plat::StringGrid>(a, "StringGrid1")->RowCount();
        Find<QPushButton>(a, "Button1")->click();
    });
    Knopf("Button3")->click();
    EXPECT_EQ(zeilen, k + 2);
    EXPECT_FALSE(a->isVisible());
}

TEST_F(Haupt, InfoOeffnetDenInfoBildschirmWaehrendDerLaufWeitergeht)
{
    Haltepunkte(2);
    Schnell();
    Knopf("Button2")->click();
    bool sichtbar = false;
    int teilschritteVorher = 0;
    // The checks on the open screen run inside the answer, because the click on "Button4" returns
    // only after the screen is closed.
    auto antwort3 = plat::test::AnswerModal([&] {
        sichtbar = fenster->Info->isVisible();
        // Throw and sub-step are joined into one rising number, as the sub-step alone falls from 6
        // back to 1. Throw 1 at sub-step 6 gives 12, throw 2 at sub-step 1 gives 13.
        teilschritteVorher = h->Lauf().Schrittzaehler * 6 + h->Lauf().Teilschritt;
        // The timer keeps running behind the modal info screen.
        QTest::qWait(300);
        // At 30 ms per tick, 300 ms leave room for about ten ticks: enough to see progress, far
        // too few to use up 500 dice.
        EXPECT_GT(h->Lauf().Schrittzaehler * 6 + h->Lauf().Teilschritt, teilschritteVorher);
        Find<QPushButton>(fenster->Info, "Button1")->click();
    });
    Knopf("Button4")->click();
    EXPECT_TRUE(sichtbar);
    EXPECT_FALSE(fenster->Info->isVisible());
}

TEST_F(Haupt, JedenSchrittBestaetigenHaeltNurBeiTeilschritt4)
{
    Haltepunkte(1);
    Schnell();
    Knopf("Button2")->click();
    // Three throws are enough to show that the halt repeats. The state is part of the condition
    // because a run may in principle end early, after which there is nothing left to confirm.
    for (int wurf = 1; wurf <= 3 && h->Lauf().Zustand == TZustand::Laeuft; ++wurf) {
        PLAT_TRY_VERIFY(!h->Timer1()->isActive() || h->Lauf().Zustand == TZustand::Beendet, 10000);
        // The end of a run stops the timer too, so a stopped timer alone does not prove a halt at
        // sub-step 4.
        if (h->Lauf().Zustand == TZustand::Beendet)
            break;
        EXPECT_EQ(h->Lauf().Teilschritt, 4);
        EXPECT_EQ(h->Lauf().Schrittzaehler, wurf);
        EXPECT_TRUE(Text(h, "Label12").startsWith("Darunter sind "));
        EXPECT_TRUE(Text(h, "Label12").endsWith(" Sechser"));
        EXPECT_EQ(Knopf("Button2")->text(), "weiter");
        EXPECT_TRUE(Knopf("Button2")->isEnabled());
        Knopf("Button2")->click();
        // Confirming restarts the timer and locks the button again until the next halt, so a
        // second click cannot skip ahead.
        EXPECT_TRUE(h->Timer1()->isActive());
        EXPECT_FALSE(Knopf("Button2")->isEnabled());
    }
}

TEST_F(Haupt, JedenTeilschrittBestaetigenWartetAbTeilschritt3)
{
    Haltepunkte(0);
    Schnell();
    Knopf("Button2")->click();
    EXPECT_FALSE(Knopf("Button2")->isEnabled()); // sub-step 1
    // Sub-steps 1 and 2 pass on the timer even in this mode; the first stop is at 3.
    PLAT_TRY_VERIFY(!h->Timer1()->isActive(), 5000);
    EXPECT_EQ(h->Lauf().Teilschritt, 3);
    EXPECT_TRUE(Text(h, "Label12").startsWith("Ergebnis beim 1.Mal Würfeln:"));
    // From here on each click moves exactly one sub-step and leaves the timer off. The step is
    // done within the click itself, so no waiting is needed.
    for (int s = 4; s <= 6; ++s) {
        Knopf("Button2")->click();
        EXPECT_EQ(h->Lauf().Teilschritt, s);
        EXPECT_FALSE(h->Timer1()->isActive());
        EXPECT_TRUE(Knopf("Button2")->isEnabled());
    }
    EXPECT_TRUE(Text(h, "Label12").startsWith("Übrig bleiben "));
    Knopf("Button2")->click(); // 6 -> 1 closes the throw and runs on
    // The starting count and the count after throw 1: the history grows only when the throw is
    // closed, not when the sixes are found.
    EXPECT_EQ(h->Lauf().Verlauf.size(), 2u);
    EXPECT_EQ(Tabelle()->Cells(0, 1).trimmed(), "1");
    // Both outcomes are allowed, since the run would be over if the first throw had left no dice.
    EXPECT_TRUE(h->Timer1()->isActive() || h->Lauf().Zustand == TZustand::Beendet);
}

TEST_F(Haupt, UmschaltenAufKeineBestaetigungLaeuftSofortWeiter)
{
    Haltepunkte(1);
    Schnell();
    Knopf("Button2")->click();
    PLAT_TRY_VERIFY(!h->Timer1()->isActive(), 5000);
    // Changing the mode during a halt must restart the run by itself; otherwise the button would
    // have to be pressed once more although nothing is to be confirmed.
    Haltepunkte(2);
    EXPECT_TRUE(h->Timer1()->isActive());
    EXPECT_EQ(h->Timer1()->interval(), 30);
    EXPECT_EQ(Knopf("Button2")->text(), "Pause");
    // Without confirmations the same button serves as a pause: it stops the timer and then offers
    // to go on.
    Knopf("Button2")->click();
    EXPECT_FALSE(h->Timer1()->isActive());
    EXPECT_EQ(Knopf("Button2")->text(), "weiter");
    EXPECT_TRUE(Knopf("Button2")->isEnabled());
}

TEST_F(Haupt, GeschwindigkeitsbalkenSetztDieIntervalle)
{
    // The run computes the intervals; the window hands over the bar's position.
    auto* bar = Find<plat::ScrollBar>(h, "ScrollBar1");
    // The middle position is the default after start-up.
    EXPECT_EQ(bar->Position(), 50);
    Haltepunkte(2);
    bar->SetPosition(0);
    Knopf("Button2")->click();
    EXPECT_EQ(h->Timer1()->interval(), 3030);
    bar->SetPosition(100);
    // The bar is read when the run computes its next interval, so a tick is made by hand after
    // each move. The three intervals therefore belong to successive ticks; 2530 at position 50 is
    // not the midpoint of 30 and 3030, which would be 1530.
    h->WeiterImAblauf();
    EXPECT_EQ(h->Timer1()->interval(), 30);
    bar->SetPosition(50);
    h->WeiterImAblauf();
    EXPECT_EQ(h->Timer1()->interval(), 2530);
}

// --- settings dialog ---------------------------------------------------------------

TEST_F(Haupt, WahrscheinlichkeitEingaben)
{
    const QString fehler = "Kein gültiger Zahlenwert für die \"Zerfalls\"-Wahrscheinlichkeit!";
    struct Fall {
        const char* text;
        bool gueltig;
        double p;
    };
    // Accepted are numbers strictly between 0 and 1, with comma or point, with an exponent and
    // with a leading blank. A trailing blank, both limits and an empty field are refused.
    const Fall faelle[] = {
        {"0,5", true, 0.5},       {"0.5", true, 0.5},         {"5E-01", true, 0.5}, {" 0,5", true, 0.5},
        {"0,0123", true, 0.0123}, {"1,23E-02", true, 0.0123}, {"0,5 ", false, 0},   {"1", false, 0},
        {"0", false, 0},          {"-0,1", false, 0},         {"1,5", false, 0},    {"", false, 0},
        {"abc", false, 0},
    };
    for (const auto& f : faelle) {
        auto* d = fenster->Einstellungen;
        QStringList meldungen;
        auto antwort4 = plat::test::AnswerModal([&] {
            // Item 1 is the abstract die, the type for which the probability field is used. It is
            // chosen anew in each round, since a refused case leaves the dialog on the Laplace
            // die.
            Find<plat::RadioGroup>(d, "RadioGroup1")->Button(1)->click();
            Find<QLineEdit>(d, "Edit1")->setText(f.text);
            meldungen = Warnungen([&] { Find<QPushButton>(d, "Button1")->click(); });
            // Still visible means the input was refused; an accepted one has already closed the
            // dialog.
            if (d->isVisible()) {
                // Back to the Laplace die, which ignores the field, to close.
                Find<plat::RadioGroup>(d, "RadioGroup1")->Button(0)->click();
                Find<QPushButton>(d, "Button1")->click();
            }
        });
        Knopf("Button1")->click();
        if (f.gueltig) {
            EXPECT_TRUE(meldungen.isEmpty()) << f.text;
            EXPECT_EQ(h->Lauf().Wuerfeltyp, TWuerfeltyp::Abstrakt) << f.text;
            EXPECT_DOUBLE_EQ(h->Lauf().Wahrscheinlichkeit, f.p) << f.text;
            EXPECT_EQ(Text(h, "Label6"), "\"Abstrakter\" Würfel");
        } else {
            EXPECT_EQ(meldungen, QStringList{fehler}) << f.text;
            // Laplace here comes from the fallback above: the refused value must not have reached
            // the run.
            EXPECT_EQ(h->Lauf().Wuerfeltyp, TWuerfeltyp::Laplace) << f.text;
        }
    }
}

TEST_F(Haupt, ZeitdauerEingabenUndBeideMeldungen)
{
    auto* d = fenster->Einstellungen;
    // 0,005 µs is refused and the field reset; both checks failing: probability first.
    QStringList meldungen;
    QString feldDanach;
    auto antwort5 = plat::test::AnswerModal([&] {
        Find<plat::RadioGroup>(d, "RadioGroup1")->Button(1)->click();
        Find<QLineEdit>(d, "Edit1")->setText("2");
        Find<QLineEdit>(d, "Edit2")->setText("0,005");
        // Index 0 is µs, 1 is ms, 2 is s; the same number can thus be too small in one unit and
        // valid in the next.
        Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(0);
        meldungen = Warnungen([&] { Find<QPushButton>(d, "Button1")->click(); });
        feldDanach = Find<QLineEdit>(d, "Edit2")->text();
        Find<QLineEdit>(d, "Edit1")->setText("0,5");
        Find<QLineEdit>(d, "Edit2")->setText("0,005");
        // 0,005 is typed again, as the refusal replaced it with 0,01. As ms it equals 5 µs and
        // lies above the limit, which shows that the time is tested and not the bare number.
        Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(1);
        Find<QPushButton>(d, "Button1")->click();
    });
    Knopf("Button1")->click();
    EXPECT_EQ(meldungen, (QStringList{"Kein gültiger Zahlenwert für die \"Zerfalls\"-Wahrscheinlichkeit!",
                                      "Die Zeitdauer muss mindestens 0,01 µs betragen!"}));
    EXPECT_EQ(feldDanach, "0,01");
    EXPECT_EQ(h->Lauf().ZeitProSchritt.Einheit, 0); // 0,005 ms -> 5 µs
    EXPECT_DOUBLE_EQ(h->Lauf().ZeitProSchritt.Wert, 5.0);
    EXPECT_EQ(Text(h, "Label18"), "5,0 µs");

    // A negative amount is refused; the dialog stays open until it is mended.
    QStringList zweite;
    // Only the time is changed in this round; the single message expected below also shows that
    // the probability of 0,5 is still accepted.
    auto antwort6 = plat::test::AnswerModal([&] {
        Find<QLineEdit>(d, "Edit2")->setText("-3");
        zweite = Warnungen([&] { Find<QPushButton>(d, "Button1")->click(); });
        EXPECT_TRUE(d->isVisible());
        Find<QLineEdit>(d, "Edit2")->setText("90");
        Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(2);
        Find<QPushButton>(d, "Button1")->click();
    });
    Knopf("Button1")->click();
    EXPECT_EQ(zweite, QStringList{"Keine gültige Maßzahl für die Zeitdauer!"});
    EXPECT_EQ(Text(h, "Label18"), "1,5 min"); // 90 s normalised
}

TEST_F(Haupt, ZeitdauerMindestensEinHundertstelMikrosekundeInJederEinheit)
{
    // Below 0.01 µs a throw would stand for "0,00 µs" and the time axis could not be
    // scaled; in any unit the dialog refuses it and offers 0,01 µs.
    struct Fall {
        const char* text;
        int einheit;
        bool gueltig;
        const char* label;
    };
    // 1e-8 s is exactly 0,01 µs and just passes, 1e-9 s is a tenth of that. 1e-323 is a subnormal
    // double above zero, so a mere test for positive values would let it through. Unit 5 is days:
    // 0,000001 d = 0,0864 s, shown as 86 ms.
    const Fall faelle[] = {
        {"1e-323", 2, false, ""}, {"1e-9", 2, false, ""},       {"1e-20", 6, false, ""},
        {"1e-12", 4, false, ""},  {"1e-8", 2, true, "0,01 µs"}, {"0,000001", 5, true, "86 ms"},
    };
    auto* d = fenster->Einstellungen;
    for (const Fall& f : faelle) {
        QStringList meldungen;
        QString feld;
        int einheit = -1;
        auto antwort = plat::test::AnswerModal([&] {
            Find<QLineEdit>(d, "Edit2")->setText(f.text);
            Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(f.einheit);
            meldungen = Warnungen([&] { Find<QPushButton>(d, "Button1")->click(); });
            // Read after the warnings are closed and before the second OK, so that these are the
            // values the dialog itself has put in.
            feld = Find<QLineEdit>(d, "Edit2")->text();
            einheit = Find<QComboBox>(d, "ComboBox1")->currentIndex();
            // The replaced value is valid, so a second OK closes the dialog without any new input.
            if (d->isVisible())
                Find<QPushButton>(d, "Button1")->click();
        });
        Knopf("Button1")->click();
        if (f.gueltig) {
            EXPECT_TRUE(meldungen.isEmpty()) << f.text;
            EXPECT_EQ(Text(h, "Label18"), f.label) << f.text;
        } else {
            EXPECT_EQ(meldungen, QStringList{"Die Zeitdauer muss mindestens 0,01 µs betragen!"}) << f.text;
            EXPECT_EQ(feld, "0,01") << f.text;
            EXPECT_EQ(einheit, 0) << f.text;
            EXPECT_EQ(Text(h, "Label18"), "0,01 µs") << f.text;
        }
    }
}

TEST_F(Haupt, ZeitdauerHoechstensEineMillionJahre)
{
    // Longer times per throw would overflow the diagrams' axes.
    const QString fehler = "Keine gültige Maßzahl für die Zeitdauer!";
    struct Fall {
        const char* text;
        int einheit;
        bool gueltig;
        const char* label;
    };
    // Unit 6 is years, and the limit itself is still accepted. 3,2E19 µs are 3,2E13 s or about
    // 1,01 million years, just too long. 5000 days are about 13,7 years, shown as 14 a.
    const Fall faelle[] = {
        {"1e18", 6, false, ""},        {"1E300", 6, false, ""},  {"1000001", 6, false, ""},
        {"1E6", 6, true, "1000000 a"}, {"3,2E19", 0, false, ""}, {"5000", 5, true, "14 a"},
    };
    auto* d = fenster->Einstellungen;
    for (const Fall& f : faelle) {
        QStringList meldungen;
        auto antwort = plat::test::AnswerModal([&] {
            Find<QLineEdit>(d, "Edit2")->setText(f.text);
            Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(f.einheit);
            meldungen = Warnungen([&] { Find<QPushButton>(d, "Button1")->click(); });
            // Unlike the check for the smallest time, this test enters a valid time itself before
            // closing; the "1,0 s" expected below comes from here.
            if (d->isVisible()) {
                Find<QLineEdit>(d, "Edit2")->setText("1");
                Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(2);
                Find<QPushButton>(d, "Button1")->click();
            }
        });
        Knopf("Button1")->click();
        if (f.gueltig) {
            EXPECT_TRUE(meldungen.isEmpty()) << f.text;
            EXPECT_EQ(Text(h, "Label18"), f.label) << f.text;
        } else {
            EXPECT_EQ(meldungen, QStringList{fehler}) << f.text;
            EXPECT_EQ(Text(h, "Label18"), "1,0 s") << f.text;
        }
    }
}

TEST_F(Haupt, VoreinstellungenC14UndRn220)
{
    struct Fall {
        int item;
        const char* feld;
        double p;
        const char* zeit;
        int einheit;
    };
    // The probabilities follow from 1 - 0,5^(t/T) for a time t per throw and a half-life T. For
    // C14 with t = 100 a and T = 5730 a this gives 0,012024; for Rn220 with t = 2 s, T = 56 s
    // gives 0,024451.
    for (const Fall f :
         {Fall{2, "0,012024", 0.012024, "100 a", 6}, Fall{3, "0,024451", 0.024451, "2,0 s", 2}}) {
        auto* d = fenster->Einstellungen;
        QString edit1, edit2;
        bool gesperrt = false;
        Neu([&](TEinstellungen_Formular*) {
            Find<plat::RadioGroup>(d, "RadioGroup1")->Button(f.item)->click();
            edit1 = Find<QLineEdit>(d, "Edit1")->text();
            edit2 = Find<QLineEdit>(d, "Edit2")->text();
            // All three inputs must be locked, because a preset fixes probability, time and unit
            // together.
            gesperrt = !Find<QLineEdit>(d, "Edit1")->isEnabled() &&
                       !Find<QLineEdit>(d, "Edit2")->isEnabled() &&
                       !Find<QComboBox>(d, "ComboBox1")->isEnabled();
            EXPECT_EQ(Find<QComboBox>(d, "ComboBox1")->currentIndex(), f.einheit);
        });
        EXPECT_EQ(edit1, f.feld);
        EXPECT_TRUE(gesperrt);
        // The cast works only while the order of the radio items matches the order of the values
        // in `TWuerfeltyp`.
        EXPECT_EQ(h->Lauf().Wuerfeltyp, static_cast<TWuerfeltyp>(f.item));
        EXPECT_DOUBLE_EQ(h->Lauf().Wahrscheinlichkeit, f.p);
        EXPECT_EQ(QString::fromStdString(h->Lauf().ZeitProSchritt.ZeitText()), f.zeit);
    }
    // From a preset back to the abstract die: the preset's probability is shown.
    QString edit1;
    // Depends on the loop above having ended with Rn220, whose probability is expected here;
    // another order of the cases would change the result.
    Neu([&](TEinstellungen_Formular* d) {
        Find<plat::RadioGroup>(d, "RadioGroup1")->Button(1)->click();
        edit1 = Find<QLineEdit>(d, "Edit1")->text();
        EXPECT_TRUE(Find<QLineEdit>(d, "Edit1")->isEnabled());
    });
    EXPECT_EQ(edit1, "0,024451");
}

TEST_F(Haupt, AnzahlWirdGelesenUndBegrenzt)
{
    struct Fall {
        const char* text;
        int anzahl;
        bool mitEnter;
    };
    // Counts are limited to 1 to 1000000, and text without a number becomes 1. No warning is
    // involved, so the dialog closes in each case, and the upper limit is tried with OK and with
    // Enter.
    for (const Fall f : {Fall{"abc", 1, false}, Fall{"2000000", 1000000, false},
                         Fall{"2000000", 1000000, true}, Fall{"0", 1, false}, Fall{"250", 250, true}}) {
        auto* d = fenster->Einstellungen;
        auto antwort7 = plat::test::AnswerModal([&] {
            auto* spin = Find<plat::SpinEdit>(d, "SpinEdit1");
            spin->SetText(f.text);
            if (f.mitEnter) {
                spin->setFocus();
                // Enter in the number field has to close the dialog just as OK does, taking over
                // the typed text first; OK is not clicked in this branch.
                QTest::keyClick(spin, Qt::Key_Return);
            } else {
                Find<QPushButton>(d, "Button1")->click();
            }
        });
        Knopf("Button1")->click();
        EXPECT_FALSE(d->isVisible()) << f.text;
        EXPECT_EQ(h->Lauf().AnfangsAnzahl, f.anzahl) << f.text;
        // The dice are thrown as soon as the dialog closes, so their number must already fit
        // before "Start" is pressed.
        EXPECT_EQ(h->Lauf().Wuerfler->Wuerfel.size(), static_cast<std::size_t>(f.anzahl)) << f.text;
        EXPECT_EQ(h->Lauf().Verlauf, std::vector<int>{f.anzahl}) << f.text;
    }
}

TEST_F(Haupt, SchliessenUeberTitelleisteUebernimmtWieOK)
{
    auto* d = fenster->Einstellungen;
    auto antwort8 = plat::test::AnswerModal([&] {
        Find<plat::SpinEdit>(d, "SpinEdit1")->SetText("42");
        Find<plat::RadioGroup>(d, "RadioGroup2")->Button(1)->click();
        // The second item keeps the dice in place, which implies keeping their size: the box is
        // checked and locked.
        EXPECT_FALSE(Find<QCheckBox>(d, "CheckBox1")->isEnabled());
        EXPECT_TRUE(Find<QCheckBox>(d, "CheckBox1")->isChecked());
        d->close();
    });
    Knopf("Button1")->click();
    // Closing the window by other means than OK does not discard the input; the new values reach
    // the run.
    EXPECT_EQ(h->Lauf().AnfangsAnzahl, 42);
    EXPECT_EQ(h->Lauf().Darstellungsart, TDarstellung::Behalten);
    EXPECT_TRUE(h->Lauf().GroesseBeibehalten);
    // The first item again unchecks the box.
    auto antwort9 = plat::test::AnswerModal([&] {
        // The dialog still stands on the second item from the round before, so this click is a
        // real change and has to release the box as well as uncheck it.
        Find<plat::RadioGroup>(d, "RadioGroup2")->Button(0)->click();
        EXPECT_TRUE(Find<QCheckBox>(d, "CheckBox1")->isEnabled());
        EXPECT_FALSE(Find<QCheckBox>(d, "CheckBox1")->isChecked());
        d->close();
    });
    Knopf("Button1")->click();
    EXPECT_FALSE(h->Lauf().GroesseBeibehalten);
    EXPECT_EQ(h->Lauf().Darstellungsart, TDarstellung::Wegnehmen);
}

} // namespace
