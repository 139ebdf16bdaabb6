// Screen readers and the clipboard: every control and picture of every window has a
// name, pictures say what they show, Ctrl+C copies tables as text and pictures as
// images.
#include "Hilfen.h"
#include "decaydice/Auswertung.h"
#include "platform/CanvasQt.h"
#include "platform/testing/AccessTesting.h"

#include <QClipboard>
#include <QRadioButton>
#include <QTabBar>

namespace {

using plat::test::AccessibleDescription;
using plat::test::AccessibleName;

using plat::test::Find;

class Zugang : public FensterTest<> {
protected:
    void SetUp() override
    {
        // The base fixture creates the windows and sets h, which Entwurfsgroesse resizes, so it
        // has to run first.
        FensterTest::SetUp();
        Entwurfsgroesse();
    }
    // Plays the experiment to its end without waiting for the timer: the click on Button2 starts
    // the run, then the loop takes each step itself until the state is no longer Laeuft. The loop
    // relies on the click having started a run; otherwise its body is skipped.
    void BisZumEnde()
    {
        Find<plat::RadioGroup>(h, "RadioGroup1")->Button(2)->click();
        Find<QPushButton>(h, "Button2")->click();
        while (h->Lauf().Zustand == TZustand::Laeuft)
            h->WeiterImAblauf();
    }
};

TEST_F(Zugang, JedesFensterNenntJedeBedienungUndJedesBild)
{
    QStringList namenlos;
    auto* tabs = Find<plat::TabControl>(h, "TabControl1");
    plat::test::CollectNameless(namenlos, h, "Hauptfenster bereit");
    tabs->TabBar()->setCurrentIndex(0);
    plat::test::CollectNameless(namenlos, h, "Hauptfenster Tabelle");
    tabs->TabBar()->setCurrentIndex(1);

    // The settings in each die type (the abstract ones show other fields).
    auto* e = fenster->Einstellungen;
    // The answer has to exist before the click further down: the click opens the dialog modally,
    // and the lambda runs while it is open and must close it with Button1 for the test to go on.
    auto einstellungen = plat::test::AnswerModal([&] {
        for (int typ = 0; typ < 4; ++typ) {
            Find<plat::RadioGroup>(e, "RadioGroup1")->Button(typ)->click();
            plat::test::CollectNameless(namenlos, e, "Einstellungen Typ " + QString::number(typ));
        }
        // OK takes over what the dialog shows, so the type goes back from 3 to 0 first; the run
        // played later in this test is then one of type 0.
        Find<plat::RadioGroup>(e, "RadioGroup1")->Button(0)->click();
        Find<QPushButton>(e, "Button1")->click();
    });
    Find<QPushButton>(h, "Button1")->click();

    auto info = plat::test::AnswerModal([&] {
        plat::test::CollectNameless(namenlos, fenster->Info, "Info");
        Find<QPushButton>(fenster->Info, "Button1")->click();
    });
    Find<QPushButton>(h, "Button4")->click();

    auto start = plat::test::AnswerModal([&] {
        plat::test::CollectNameless(namenlos, fenster->Start, "Start");
        Find<QPushButton>(fenster->Start, "Button1")->click();
    });
    // The start screen is opened directly, a second time: SetUp has already answered it once when
    // the main window was shown.
    fenster->Start->ShowModal();

    BisZumEnde();
    plat::test::CollectNameless(namenlos, h, "Hauptfenster beendet");
    auto* a = fenster->Auswertung;
    auto auswertung = plat::test::AnswerModal([&] {
        plat::test::CollectNameless(namenlos, a, "Auswertung");
        Find<plat::RadioGroup>(a, "RadioGroup2")->Button(1)->click();
        plat::test::CollectNameless(namenlos, a, "Auswertung Flächen");
        Find<QPushButton>(a, "Button1")->click();
    });
    Find<QPushButton>(h, "Button3")->click();

    EXPECT_EQ(namenlos.join('\n').toStdString(), "");
}

TEST_F(Zugang, FeldUndVerlaufsdiagrammSagenWasSieZeigen)
{
    auto* feld = Find<plat::PictureRegion>(h, "Feld");
    auto* diagramm = Find<plat::Image>(h, "Image1");
    EXPECT_EQ(AccessibleName(feld), "Würfelfeld");
    EXPECT_EQ(AccessibleName(diagramm), "Verlaufsdiagramm");
    // 500 Laplace dice: after k throws 500 (5/6)^k are left on average, 1.5 after
    // ln(1000/3)/ln(6/5) = 31.9 throws of 1 s; the time axis ends at the next round
    // value, 35 s. The small diagram has no grid.
    EXPECT_EQ(AccessibleDescription(diagramm),
              "Diagramm: Anzahl der Würfel (0 bis 500) über der Zeit, 0 bis 35 s; als Kurve");
    EXPECT_TRUE(AccessibleDescription(feld).ends_with("noch nicht zerfallen: 500 Würfel"))
        << AccessibleDescription(feld);
    EXPECT_EQ(feld->geometry(), QRect(8, 300, 1000, 400));

    BisZumEnde();
    EXPECT_TRUE(AccessibleDescription(feld).ends_with("noch nicht zerfallen: 0 Würfel"))
        << AccessibleDescription(feld);
    EXPECT_TRUE(AccessibleDescription(feld).starts_with("Ende nach ")) << AccessibleDescription(feld);
}

TEST_F(Zugang, StrgCKopiertFeldDiagrammUndVerlaufstabelle)
{
    BisZumEnde();
    auto* feld = Find<plat::PictureRegion>(h, "Feld");
    // A click must give the field the focus, since the copy keys act on the focused control; the
    // diagram and the table are driven by PressCopy instead.
    QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(feld->hasFocus());
    QTest::keySequence(feld, QKeySequence::Copy);
    EXPECT_EQ(plat::test::ClipboardImage(), plat::QtImage(h->Ablauf().Feld()));

    auto* diagramm = Find<plat::Image>(h, "Image1");
    plat::test::PressCopy(diagramm);
    EXPECT_EQ(plat::test::ClipboardImage(), plat::QtImage(diagramm->Picture()));

    Find<plat::TabControl>(h, "TabControl1")->TabBar()->setCurrentIndex(0);
    auto* tabelle = Find<plat::StringGrid>(h, "StringGrid1");
    plat::test::PressCopy(tabelle);
    const QStringList zeilen = QGuiApplication::clipboard()->text().split('\n');
    // RowCount includes the header row. A line break after the last row would split off an empty
    // entry and make the list one longer, so the text must end without one.
    ASSERT_EQ(zeilen.size(), tabelle->RowCount());
    EXPECT_EQ(zeilen[0], "Schritt:\tWürfel:\tSechser:\tAnteil:");
    // The first throw starts from all 500 dice.
    EXPECT_TRUE(zeilen[1].startsWith("1\t500\t")) << zeilen[1].toStdString();
}

// --- the evaluation window with a run of its own -----------------------------------

class ZugangAuswertung : public ::testing::Test {
protected:
    // Needs no main window: the run is written by hand and handed to an evaluation window of its
    // own, so each count in the tests is known beforehand.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        plat::ApplyApplicationDefaults();
        lauf.Zustand = TZustand::Beendet;
        lauf.Wuerfeltyp = TWuerfeltyp::Abstrakt;
        lauf.Wahrscheinlichkeit = 0.3;
        lauf.ZeitProSchritt.Setze(2, 30.0);
        lauf.ZeitProSchritt.Normalisieren();
        // The number of dice at the start and after each of three throws: 3 hits, then none, then
        // the remaining 7, so the table meets an ordinary throw, one without hits and one that
        // takes the rest.
        lauf.Verlauf = {10, 7, 7, 0};
        fenster = std::make_unique<TAuswertung_Formular>(lauf, TEdition::Lehrer);
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }
    // Declared before the window so that it is destroyed after it; the window is built from this
    // run.
    TLaufzustand lauf;
    std::unique_ptr<TAuswertung_Formular> fenster;
};

TEST_F(ZugangAuswertung, TabelleWirdAlsTextMitTabulatorenKopiert)
{
    plat::test::PressCopy(Find<plat::StringGrid>(fenster.get(), "StringGrid1"));
    // Row k stands for the time k times 30 s, written in minutes from 60 s on: row 3 is 90 s, so
    // 1,5 min. The share is hits by dice before the throw, 3/10 = 30,0% and 7/7 = 100,0%, not the
    // set probability of 0.3. The last row has no dice left to throw, hence the dashes.
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        "Schritt Nr.:\tverstrichene Zeit:\tAnzahl Würfel vorher:\tAnzahl Würfel nachher:\tAnzahl Treffer:\t"
        "Anteil Treffer:\n"
        "1\t30 s\t10\t7\t3\t30,0%\n"
        "2\t1,0 min\t7\t7\t0\t0,0%\n"
        "3\t1,5 min\t7\t0\t7\t100,0%\n"
        "4\t2,0 min\t0\t-\t-\t-");
}

TEST_F(ZugangAuswertung, DiagrammBeschreibungFolgtDenOptionen)
{
    auto* bild = Find<plat::Image>(fenster.get(), "Image1");
    EXPECT_EQ(AccessibleName(bild), "Auswertungsdiagramm");
    struct Fall {
        const char* gruppe;
        int punkt;
        const char* beschreibung;
    };
    // Ten dice, three throws: both axes end at their data (round values up to 10).
    const Fall faelle[] = {
        {"RadioGroup1", 0,
         "Diagramm: Anzahl der Würfel (0 bis 10) über der Zahl der Würfe, 0 bis 5 Würfe; als Kurve, mit "
         "Gitter"},
        {"RadioGroup2", 1,
         "Diagramm: Anzahl der Würfel (0 bis 10) über der Zahl der Würfe, 0 bis 5 Würfe; als Flächen"},
    };
    // The cases build on each other: the second changes only RadioGroup2 and keeps the throws axis
    // chosen by the first, so their order matters. Three throws give an axis that ends at the
    // round value 5.
    for (const Fall& f : faelle) {
        Find<plat::RadioGroup>(fenster.get(), f.gruppe)->Button(f.punkt)->click();
        EXPECT_EQ(AccessibleDescription(bild), f.beschreibung);
    }
    Find<plat::RadioGroup>(fenster.get(), "RadioGroup1")->Button(1)->click();
    EXPECT_TRUE(AccessibleDescription(bild).find("über der Zeit, 0 bis ") != std::string::npos)
        << AccessibleDescription(bild);

    plat::test::PressCopy(bild);
    EXPECT_EQ(plat::test::ClipboardImage(), plat::QtImage(bild->Picture()));
}

} // namespace
