// The frame: start-up, the editing rules in their order of effects, the redraw
// machinery with its status texts, maximised and minimised children, arrangements.
#include "Fixture.h"
#include "orbitview/D3dar.h"
#include "orbitview/Farbend.h"
#include "orbitview/Hinweise.h"
#include "orbitview/Kugel.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Psifkt.h"
#include "orbitview/Radial.h"
#include "platform/CanvasQt.h"
#include "platform/Numbers.h"
#include "platform/testing/AccessTesting.h"

#include <QCheckBox>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyleOptionButton>
#include <QTextEdit>

using namespace orbitview;

namespace {

using Haupt = OrbitFenster;

// Texts and window order are read before anything is drawn: the fixture has stopped the timer, so
// the requests raised at start-up are still pending and the status has no word after its colon.
// Starting the timer near the end lets a tick serve them.
TEST_F(Haupt, StartTexteUndFensterreihenfolge)
{
    EXPECT_EQ(h->windowTitle(), "Orbitview -> Proton - Elektron");
    EXPECT_EQ(Beschriftung("Label9"), "Energie: -13.6eV");
    EXPECT_EQ(Text("Edit6"), "a0 = 5.2947E-11 m");
    EXPECT_EQ(Text("Edit5"), "Größe [a0]:");
    EXPECT_EQ(Beschriftung("Label13"), "S");
    EXPECT_EQ(Beschriftung("Label14"), "1");
    EXPECT_EQ(Text("Edit1"), "1");
    EXPECT_EQ(Text("Edit2"), "0");
    EXPECT_EQ(Text("Edit3"), "0");
    EXPECT_EQ(Text("Edit4"), "3");
    EXPECT_TRUE(P<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(P<plat::RadioGroup>("RadioGroup1")->ItemIndex(), 1);
    EXPECT_EQ(Beschriftung("Label1"), "Status:");

    // Creation order does not depend on which window was last activated, so the list is stable.
    // Form1 is created last.
    QStringList namen, titel;
    for (QMdiSubWindow* sw : h->MdiArea->subWindowList(QMdiArea::CreationOrder)) {
        namen << sw->widget()->objectName();
        titel << sw->windowTitle();
    }
    EXPECT_EQ(namen, (QStringList{"Form2", "Form3", "Form4", "Form5", "Form6", "Form1"}));
    EXPECT_EQ(titel, (QStringList{"3-dim Darstellung von |Psi|^2", "Farbdarstellung  von |Psi|^2",
                                  "Psi: Wellenfunktion", "Radialfunktion", "Kugelflächenfunktion",
                                  "Punktdichtedarstellung von |Psi|^2"}));
    // Five requests at start; the first tick draws them.
    EXPECT_TRUE(z->NeuPunktdichte && z->NeuRadial && z->Neu3D && z->NeuFormel && z->NeuKugel);
    h->Timer1->start();
    PLAT_TRY_COMPARE(Beschriftung("Label1"), QString("Status: bereit"), 5000);
    EXPECT_FALSE(z->IrgendeineAnforderung());
    EXPECT_TRUE(z->Bereit);
}

// Expected rectangles are recomputed from the frame width and the height of the child area, so the
// test holds for menu bars of different heights.
TEST_F(Haupt, StartgeometrieAusMdiHoehe)
{
    const int w = h->BildschirmBreite(), mh = z->MdiHoehe;
    ASSERT_EQ(w, 1200);
    // Frame height less menu bar and the two bars.
    EXPECT_EQ(mh, 800 - h->menuBar()->height() - 89 - 24);
    // Whole-number division makes the order of the operations part of the rule. Widths multiply
    // first: with w = 1200, Form2 starts at 2400 / 3 = 800 and is 395 wide. Heights divide first:
    // mh = 650 would give 216 * 2 = 432, whereas 1300 / 3 would give 433.
    struct Fall {
        TKindFenster* k;
        QRect soll;
    };
    for (const Fall& f : {Fall{h->Form2, QRect((2 * w) / 3, 0, w / 3 - 5, (mh / 3) * 2 - 5)},
                          Fall{h->Form3, QRect(w / 3, 0, w / 3 - 5, (mh / 3) * 2 - 5)},
                          Fall{h->Form5, QRect(0, (mh / 3) * 2, (2 * w) / 5, mh / 3 - 20)},
                          Fall{h->Form6, QRect((2 * w) / 5 + 10, (mh / 3) * 2, mh / 3 - 20, mh / 3 - 20)},
                          Fall{h->Form1, QRect(0, 0, mh - 50, mh - 50)}})
        EXPECT_EQ(f.k->Rahmen()->geometry(), f.soll) << f.k->objectName().toStdString();
    // Only the position is compared, because the size of the formula window follows its picture.
    EXPECT_EQ(h->Form4->Rahmen()->pos(), QPoint((2 * w) / 5 + mh / 3 + 30, (mh / 3) * 2));
}

// One step from n = 1 to n = 2 with l = 0. The energy goes with 1/n², 13.6 / 4 = 3.40, and the
// automatic size is 3·n² − l·(l + 1) = 12. Writing that size into its field must not count as
// typing by the user, so the check box stays on.
TEST_F(Haupt, NHochMitDemSpinknopf)
{
    Spin("SpinButton1", true);
    EXPECT_EQ(z->N, 2);
    EXPECT_EQ(z->L, 0);
    EXPECT_EQ(Beschriftung("Label13"), "S");
    EXPECT_EQ(Beschriftung("Label14"), "2");
    EXPECT_EQ(Beschriftung("Label9"), "Energie: -3.40eV");
    EXPECT_EQ(Text("Edit4"), "12");
    EXPECT_EQ(z->Groesse, 12);
    EXPECT_TRUE(P<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(z->NeuFormel && z->NeuRadial && z->NeuKugel);
    EXPECT_EQ(h->Pieptoene(), 0);
}

// A step that would leave the range changes nothing and beeps once. The first three clicks are all
// refused: n is at its lower limit, and with n = 1 both l and m can only be 0.
TEST_F(Haupt, SpinknoepfeAnDenGrenzenPiepen)
{
    Spin("SpinButton1", false); // n = 1 down
    EXPECT_EQ(z->N, 1);
    EXPECT_EQ(h->Pieptoene(), 1);
    Spin("SpinButton2", true); // l = 0 up with n = 1
    EXPECT_EQ(z->L, 0);
    Spin("SpinButton3", false); // m = 0 down with l = 0
    EXPECT_EQ(z->M, 0);
    EXPECT_EQ(h->Pieptoene(), 3);
    // From n = 1, 19 of the 25 clicks succeed and reach 20; the other 6 are refused and add 6
    // beeps to the 3 from before.
    for (int i = 0; i < 25; ++i)
        Spin("SpinButton1", true);
    EXPECT_EQ(z->N, 20);
    EXPECT_EQ(Text("Edit1"), "20");
    EXPECT_EQ(h->Pieptoene(), 3 + 6);
}

// The numbers are entered in the order n, l, m, because the limits of l depend on n and those of m
// on l. In another order the values would be clamped on leaving their fields.
TEST_F(Haupt, KleineresNZiehtLUndMNach)
{
    Tippen("Edit1", "3");
    Verlassen("Edit1");
    Tippen("Edit2", "2");
    Verlassen("Edit2");
    Tippen("Edit3", "-2");
    Verlassen("Edit3");
    ASSERT_EQ(z->M, -2);
    EXPECT_EQ(Beschriftung("Label13"), "D");
    // With n = 2 the largest l is 1, so l falls from 2 to 1; then m = −2 lies outside −1..1 and
    // becomes −1, keeping its sign. These follow-up corrections do not beep, since the typed n
    // itself was valid.
    Tippen("Edit1", "2");
    Verlassen("Edit1");
    EXPECT_EQ(z->L, 1);
    EXPECT_EQ(z->M, -1);
    EXPECT_EQ(Text("Edit2"), "1");
    EXPECT_EQ(Text("Edit3"), "-1");
    EXPECT_EQ(Beschriftung("Label13"), "P");
    EXPECT_EQ(h->Form6->Caption(), "|Y(1,-1)|^2: |zugeordnete Kugelflächenfunktion|^2");
    EXPECT_EQ(h->Pieptoene(), 0);
}

// Typing and leaving are two stages: each change event takes the text as it is, and only the leave
// event clamps it to 1..20 and beeps.
TEST_F(Haupt, ZuGrossesNWirdBeimVerlassenGeklemmt)
{
    Tippen("Edit1", "25");
    // While typing, the labels follow the text unchecked.
    EXPECT_EQ(z->N, 25);
    EXPECT_EQ(Beschriftung("Label14"), "25");
    Verlassen("Edit1");
    EXPECT_EQ(Text("Edit1"), "20");
    EXPECT_EQ(z->N, 20);
    EXPECT_EQ(h->Pieptoene(), 1);
    // The automatic size for n = 20, l = 0 would be 3·400 = 1200, so it stops at the upper limit
    // of 400. The energy is 13.6 / 400 = 0.034, shown with two decimals.
    EXPECT_EQ(Text("Edit4"), "400");
    EXPECT_EQ(Beschriftung("Label9"), "Energie: -0.03eV");
}

TEST_F(Haupt, GetippteQuantenzahlenOhneGrenzen)
{
    // The cases share one window and build on each other. The one with n = 0 has to come first,
    // since it expects the energy label still to hold its start-up text. The number with eleven
    // digits does not fit an int and is held at the largest one.
    struct Fall {
        const char* feld;
        const char* text;
        const char* label;
        const char* soll;
    };
    // n typed 0: the energy label is not touched; letters for any typed l.
    for (const Fall f :
         {Fall{"Edit1", "0", "Label9", "Energie: -13.6eV"}, Fall{"Edit1", "-7", "Label14", "-7"},
          Fall{"Edit1", "99999999999", "Label14", "2147483647"}, Fall{"Edit2", "-1", "Label13", "B"},
          Fall{"Edit2", "100000", "Label13", "\u00e5"}, Fall{"Edit2", "13", "Label13", "Q"},
          Fall{"Edit2", "15", "Label13", "T"}}) {
        // The expected letters fit a running character code: l = −1 gives B, the letter two places
        // before D for l = 2 being off by the jump from P, while between 13 (Q) and 15 (T) the S
        // is passed over.
        Tippen(f.feld, f.text);
        EXPECT_EQ(Beschriftung(f.label), f.soll) << f.feld << " " << f.text;
        // Reads as an implication: if n is above 20 or l above 19, Zeichenbar() has to be false.
        // For values below the range this line demands nothing.
        EXPECT_FALSE(z->Zeichenbar() && (z->N > 20 || z->L > 19));
    }
    // Enter draws the typed values without leaving the field: nothing hangs and the
    // pictures of a state beyond the drawable range stay empty.
    int gezeichnet = 0;
    // The hooks stand in for the drawing of both pictures and only count. BildR2 is the one that
    // matters for the radial window, because item 1, the square of R, is selected at start.
    h->Form5->BildR2 = [&](plat::Bitmap&, const TOrbitalZustand&) { ++gezeichnet; };
    h->Form6->Bild = [&](plat::Bitmap&, const TOrbitalZustand&) { ++gezeichnet; };
    Tippen("Edit2", "100000");
    QLineEdit* e2 = P<QLineEdit>("Edit2");
    QTest::keyClick(e2, Qt::Key_Return);
    EXPECT_EQ(Beschriftung("Label1"), "Status: bereit");
    EXPECT_EQ(e2->text(), "100000");
    EXPECT_EQ(gezeichnet, 0);
    // Only moving from the n field to the l field committed (and clamped) the typed n.
    EXPECT_EQ(h->Pieptoene(), 1);
    EXPECT_EQ(Text("Edit1"), "20");
}

TEST_F(Haupt, IntGrenzenGetipptUndEnter)
{
    // Each limit typed into n, l or m and Enter: every picture is drawn or left empty,
    // the formula window shows no formula of another state (an empty picture is 1 x 1),
    // and leaving the field clamps.
    for (const char* feld : {"Edit1", "Edit2", "Edit3"})
        for (const char* text : {"2147483647", "-2147483648", "-2147483647", "99999999999", "-99999999999"}) {
            // Each round begins with a valid state, because the round before ended by leaving its
            // field. So just one of the three numbers is extreme at a time, and the two others may
            // be adjusted to it on leaving.
            Tippen(feld, text);
            QTest::keyClick(P<QLineEdit>(feld), Qt::Key_Return);
            EXPECT_EQ(Beschriftung("Label1"), "Status: bereit") << feld << " " << text;
            for (const char* label : {"Label9", "Label13", "Label14"}) {
                const QString t = Beschriftung(label);
                EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << label << " " << t.toStdString();
            }
            const plat::Bitmap& formel = std::as_const(*h->Form4->Image1).Picture();
            // This names the states that have a formula: n from 1 to 4 with l and m inside their
            // limits. The order of the terms matters: l >= 0 is tested before −l is formed, since
            // negating the smallest int would overflow.
            if (!(z->N >= 1 && z->N <= 4 && z->L >= 0 && z->L < z->N && z->M >= -z->L && z->M <= z->L)) {
                EXPECT_TRUE(h->Form4->Image1->isHidden() || (formel.Width() <= 1 && formel.Height() <= 1))
                    << feld << " " << text;
            }
            // After the leave event the whole state has to be valid, not just the typed number: a
            // clamped n limits l, and l limits m.
            Verlassen(feld);
            EXPECT_TRUE(z->N >= 1 && z->N <= 20) << feld << " " << text;
            EXPECT_TRUE(z->L >= 0 && z->L < z->N) << feld << " " << text;
            EXPECT_TRUE(z->M >= -z->L && z->M <= z->L) << feld << " " << text;
        }
}

// Enter and leaving a field are different things: Enter draws with the state as typed, without
// clamping, beeping or changing the text.
TEST_F(Haupt, EnterZeichnetOhneDasFeldZuVerlassen)
{
    int radial = 0;
    TOrbitalZustand gesehen;
    // The state is copied at the moment of drawing, so that the check below sees what the picture
    // was given and not what the state has become since.
    h->Form5->BildR2 = [&](plat::Bitmap&, const TOrbitalZustand& s) {
        ++radial;
        gesehen = s;
    };
    // Two steps lead to n = 3, for which l may be at most 2; the typed 5 is therefore out of
    // range.
    Spin("SpinButton1", true);
    Spin("SpinButton1", true);
    Tippen("Edit2", "5");
    QLineEdit* e2 = P<QLineEdit>("Edit2");
    QTest::keyClick(e2, Qt::Key_Return);
    // Drawn with the typed (unchecked) l = 5; the field keeps its text.
    EXPECT_EQ(radial, 1);
    EXPECT_EQ(gesehen.L, 5);
    EXPECT_EQ(e2->text(), "5");
    EXPECT_EQ(h->Pieptoene(), 0);
}

// A size is a whole number from 1 to 400, and on leaving, the field, the state and the scroll bar
// have to agree on it. Text without a number and an empty field give 1, 2.5 loses its fraction,
// and 999 as well as 1e999, which is too large even for a double, give 400.
TEST_F(Haupt, Groessenfeld)
{
    struct Fall {
        const char* text;
        const char* bleibt;
        int groesse;
    };
    for (const Fall f : {Fall{"abc", "1", 1}, Fall{"2.5", "2", 2}, Fall{"999", "400", 400},
                         Fall{"17", "17", 17}, Fall{"1e999", "400", 400}, Fall{"", "1", 1}}) {
        Tippen("Edit4", f.text);
        Verlassen("Edit4");
        EXPECT_EQ(Text("Edit4"), f.bleibt) << f.text;
        EXPECT_EQ(z->Groesse, f.groesse) << f.text;
        EXPECT_EQ(P<plat::ScrollBar>("ScrollBar1")->Position(), f.groesse) << f.text;
    }
    // A size typed by the user switches the automatic size off.
    EXPECT_FALSE(P<QCheckBox>("CheckBox1")->isChecked());
}

// Automatic size and sizes set by hand exclude each other. Moving the scroll bar switches the
// automatic off, after which a new l leaves the size alone; ticking the box again recomputes it at
// once from the current numbers instead of waiting for their next change.
TEST_F(Haupt, SchieberUndAutomatisch)
{
    Spin("SpinButton1", true);
    Spin("SpinButton1", true); // n = 3: size 27
    auto* bar = P<plat::ScrollBar>("ScrollBar1");
    ASSERT_EQ(bar->Position(), 27);
    // triggerAction takes the path of a user's single step, which a plain setValue would not do in
    // full.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(z->Groesse, 28);
    EXPECT_EQ(Text("Edit4"), "28");
    EXPECT_FALSE(P<QCheckBox>("CheckBox1")->isChecked());
    Spin("SpinButton2", true); // l = 1: the size stays 28
    EXPECT_EQ(z->Groesse, 28);
    P<QCheckBox>("CheckBox1")->click();
    EXPECT_EQ(z->Groesse, 25); // 3·9 − 1·2
    EXPECT_TRUE(z->AutoGroesse);
}

TEST_F(Haupt, MyonUndBenutzerdefinierteLadung)
{
    // Texts keep their decimal point under a German locale.
    const QLocale vorher;
    // The default locale belongs to the whole process, so it is put back at the end of the test.
    // The checks in between are EXPECTs, which do not return early, so a failed one does not skip
    // that.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Aktion("Myon1");
    EXPECT_EQ(Text("Edit6"), "r0 = 2.8483E-13 m");
    EXPECT_EQ(Beschriftung("Label9"), "Energie:-2527.75eV  ");
    EXPECT_EQ(h->windowTitle(), "Orbitview ->Proton - Myon");
    EXPECT_EQ(Text("Edit5"), "Größe [r0]:");
    EXPECT_EQ(Hinweis(P<QWidget>("Edit5")), "Größe der Koordinatensysteme in r0");
    EXPECT_TRUE(testhilfe::Find<QAction>(h.get(), "Myon1")->isChecked());
    EXPECT_FALSE(testhilfe::Find<QAction>(h.get(), "Elektron1")->isChecked());
    // A choice draws at once, the colour map included.
    EXPECT_EQ(Beschriftung("Label1"), "Status: bereit");

    // Choosing a built-in particle has to reset the charge: if −3 stayed in force, the radius
    // would not come out the same as after the first choice.
    z->TeilchenLadung = -3; // as after a user-defined particle of charge −3
    Aktion("Myon1");
    EXPECT_EQ(Text("Edit6"), "r0 = 2.8483E-13 m");
    Aktion("Elektron1");
    EXPECT_EQ(Text("Edit6"), "a0 = 5.2947E-11 m");
    EXPECT_EQ(h->windowTitle(), "Orbitview ->Proton - Elektron");
    // After a choice the label is formatted differently from start-up: no blank after the colon,
    // two decimals and two blanks at the end. The comparison is exact, so these blanks count.
    EXPECT_EQ(Beschriftung("Label9"), "Energie:-13.60eV  ");
    QLocale::setDefault(vorher);
}

TEST_F(Haupt, ZeichneFensterMitStatustextenInDerReihenfolge)
{
    QStringList folge;
    QList<QColor> farben;
    // Builds a hook that notes the status text and its colour at the moment its picture is drawn.
    // `was` is captured by value because it is a parameter that ends with this call; the lists are
    // captured by reference and belong to the test body, so nothing may be drawn once that body
    // has ended.
    auto merken = [&](const char* was) {
        return [&, was](plat::Bitmap&, const TOrbitalZustand&) {
            folge << QString(was) + "|" + Beschriftung("Label1");
            farben << static_cast<plat::Label*>(testhilfe::Find<QLabel>(h.get(), "Label1"))->FontColor();
        };
    };
    h->Form1->Bild = merken("Punkte");
    h->Form3->Bild = merken("Farbe");
    h->Form2->Bild = merken("3D");
    h->Form6->Bild = merken("Kugel");
    // All three radial hooks write the same word, so the list shows how often the radial window is
    // drawn, whichever mode is selected.
    h->Form5->BildRR2 = merken("Radial");
    h->Form5->BildR = merken("Radial");
    h->Form5->BildR2 = merken("Radial");
    P<QPushButton>("Button1")->click();
    // The status texts are filled up with blanks to fixed lengths: this one has 31 characters and
    // gets 9 blanks.
    const QString radial40 = QString("Status: Berechne Radialfunktion").leftJustified(40);
    // The order is that of the drawing: dots, colour, 3-D, sphere, radial, which is neither the
    // order of creation nor that of the hooks above. Each text has to be in place before its
    // picture begins, and the radial window appears once, for the selected mode only.
    EXPECT_EQ(folge, (QStringList{"Punkte|Status: Berechne Punktdichtedarstellung ",
                                  "Farbe|" + QString("Status: Berechne Farbdarstellung").leftJustified(56),
                                  "3D|" + QString("Status: Berechne 3-D Wellenfunktion").leftJustified(56),
                                  "Kugel|" + QString("Status: Berechne Kugelfunktion").leftJustified(37),
                                  "Radial|" + radial40}));
    EXPECT_EQ(QString("Status: Berechne Punktdichtedarstellung ").size(), 40);
    // The text is red while a picture is being computed and black again once everything is drawn.
    for (const QColor& c : farben)
        EXPECT_EQ(c, QColor(255, 0, 0));
    EXPECT_EQ(Beschriftung("Label1"), "Status: bereit");
    EXPECT_EQ(static_cast<plat::Label*>(testhilfe::Find<QLabel>(h.get(), "Label1"))->FontColor(),
              QColor(Qt::black));

    // The other radial modes show the 51-character text first, then the 40-character one.
    folge.clear();
    // The mode is switched before the list is read, so only its last entry counts. The hook sees
    // just the text in force when it is called, which is the shorter one.
    P<plat::RadioGroup>("RadioGroup1")->Button(2)->click();
    EXPECT_EQ(h->Form5->Caption(), "r^2*R(n,l)^2: r^2*Radialfunktion^2");
    P<QPushButton>("Button1")->click();
    EXPECT_EQ(folge.last(), "Radial|" + radial40);
}

// While one child is maximised, the others are hidden behind it, and the button draws that one
// alone. The state keeps a code for the maximised window, and this test follows the code and the
// requests through maximising, restoring and minimising.
TEST_F(Haupt, NurDasMaximierteFensterWirdGezeichnet)
{
    QStringList gezeichnet;
    h->Form1->Bild = [&](plat::Bitmap&, const TOrbitalZustand&) { gezeichnet << "Punkte"; };
    h->Form6->Bild = [&](plat::Bitmap&, const TOrbitalZustand&) { gezeichnet << "Kugel"; };
    h->Form5->BildR2 = [&](plat::Bitmap&, const TOrbitalZustand&) { gezeichnet << "Radial"; };
    h->Form6->Rahmen()->showMaximized();
    // Event processing lets the change of window state reach the program before its result is
    // read; the same holds after each further change below.
    QApplication::processEvents();
    EXPECT_EQ(z->MaximiertesFenster, kFensterKugel);
    P<QPushButton>("Button1")->click();
    EXPECT_EQ(gezeichnet, QStringList{"Kugel"});

    // Back to normal: the code is cleared and the window asks for its picture.
    gezeichnet.clear();
    h->Form6->Rahmen()->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(z->MaximiertesFenster, kKeinFenster);
    EXPECT_TRUE(z->NeuKugel);

    // A minimised window is skipped and drawn when restored.
    h->Form1->Rahmen()->showMinimized();
    QApplication::processEvents();
    // Sphere and radial window are open here and may be drawn; what counts is only that the
    // minimised dot window is left out.
    P<QPushButton>("Button1")->click();
    EXPECT_FALSE(gezeichnet.contains("Punkte"));
    gezeichnet.clear();
    h->Form1->Rahmen()->showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(z->NeuPunktdichte);
    // No button this time: the request raised by restoring has to be enough for the timer to draw
    // the dot window.
    h->Timer1->start();
    PLAT_TRY_VERIFY(gezeichnet.contains("Punkte"), 5000);
}

// Closing a child must not destroy it, because the frame goes on working with its six windows
// through pointers such as Form5. The close is turned into minimising, and the number of windows
// stays at 6.
TEST_F(Haupt, SchliessknopfVerkleinertNur)
{
    QMdiSubWindow* sw = h->Form5->Rahmen();
    sw->close();
    QApplication::processEvents();
    EXPECT_TRUE(sw->isMinimized());
    EXPECT_EQ(h->MdiArea->subWindowList().size(), 6);
    EXPECT_TRUE(testhilfe::Find<QAction>(h.get(), "WindowMinimizeItem")->isEnabled());
    EXPECT_FALSE(testhilfe::Find<QAction>(h.get(), "WindowArrangeItem")->isVisible());
}

TEST_F(Haupt, AlleVerkleinernUndAlleSichtbar)
{
    Aktion("WindowMinimizeItem");
    QApplication::processEvents();
    for (QMdiSubWindow* sw : h->MdiArea->subWindowList())
        EXPECT_TRUE(sw->isMinimized()) << sw->windowTitle().toStdString();
    // Clears what is pending, so that the requests checked at the end can only come from the
    // arrangement itself.
    z->AnforderungenLoeschen();
    Aktion("NormalEinstellung1");
    QApplication::processEvents();
    const int w = h->BildschirmBreite(), mh = z->MdiHoehe;
    struct Fall {
        TKindFenster* k;
        QRect soll;
    };
    // This differs from the arrangement at start: Form1 is no longer a large square over the
    // others but takes the left third, 395 wide for w = 1200, and the lower row uses the full mh /
    // 3 without the 20 pixels taken off at start.
    for (const Fall& f : {Fall{h->Form1, QRect(0, 0, w / 3 - 5, (mh / 3) * 2 - 5)},
                          Fall{h->Form3, QRect(w / 3, 0, w / 3 - 5, (mh / 3) * 2 - 5)},
                          Fall{h->Form2, QRect((2 * w) / 3, 0, w / 3 - 5, (mh / 3) * 2 - 5)},
                          Fall{h->Form5, QRect(0, (mh / 3) * 2, (2 * w) / 5, mh / 3)},
                          Fall{h->Form6, QRect((2 * w) / 5 + 10, (mh / 3) * 2, mh / 3, mh / 3)}}) {
        EXPECT_FALSE(f.k->Minimiert());
        EXPECT_EQ(f.k->Rahmen()->geometry(), f.soll) << f.k->objectName().toStdString();
    }
    EXPECT_EQ(h->Form4->Rahmen()->pos(), QPoint((2 * w) / 3, (mh / 3) * 2));
    EXPECT_TRUE(z->NeuFormel && z->NeuRadial && z->NeuKugel);
    // The resized density windows ask for their pictures themselves.
    EXPECT_TRUE(z->NeuPunktdichte && z->NeuFarbe && z->Neu3D);
}

TEST_F(Haupt, UeberlappendLaesstJedesFensterBenutzbar)
{
    // Drawing first gives the formula window the size of its picture, which is the size it has to
    // keep through both rounds.
    P<QPushButton>("Button1")->click();
    const QSize formel = h->Form4->Rahmen()->size();
    ASSERT_EQ(formel, QSize(202, 56)); // the picture of 1s and 2 pixels
    // Two rounds, because the starting sizes differ: once as after start-up and once after the
    // side-by-side arrangement, whose smaller windows the cascade has to enlarge again.
    for (const bool vorherAlleSichtbar : {false, true}) {
        SCOPED_TRACE(vorherAlleSichtbar ? "nach Alle Fenster sichtbar" : "frisch");
        if (vorherAlleSichtbar)
            Aktion("NormalEinstellung1");
        // Stacking order runs from back to front, so the last entry is the front window. It is
        // noted before cascading and compared afterwards.
        QMdiSubWindow* vorn = h->MdiArea->subWindowList(QMdiArea::StackingOrder).last();
        z->AnforderungenLoeschen();
        Aktion("WindowCascadeItem");
        QApplication::processEvents();
        // The viewport is the visible part of the area; a window reaching beyond it would be
        // partly out of reach.
        const QRect bereich = h->MdiArea->viewport()->rect();
        QList<QPoint> ecken;
        for (QMdiSubWindow* sw : h->MdiArea->subWindowList(QMdiArea::StackingOrder)) {
            const std::string name = sw->widget()->objectName().toStdString();
            EXPECT_FALSE(sw->isMinimized()) << name;
            EXPECT_TRUE(bereich.contains(sw->geometry())) << name;
            ecken << sw->pos();
            if (sw->widget() == h->Form4) {
                EXPECT_EQ(sw->size(), formel) << "the formula window keeps the size of its picture";
                continue;
            }
            // A usable size: more than half the area each way, the picture with it.
            EXPECT_GT(sw->width(), bereich.width() / 2) << name;
            EXPECT_GT(sw->height(), bereich.height() / 2) << name;
            EXPECT_GT(static_cast<TKindFenster*>(sw->widget())->Image1->height(), bereich.height() / 3)
                << name;
        }
        // A staircase: each window one step lower and further right than the one behind it,
        // so that every title bar shows; the front window stays in front.
        ASSERT_EQ(ecken.size(), 6);
        // The step is measured from the two rearmost windows and then demanded of every
        // neighbouring pair, equally in x and y; 10 pixels is the least that is accepted.
        const int stufe = ecken[1].x() - ecken[0].x();
        EXPECT_GE(stufe, 10);
        for (int i = 1; i < ecken.size(); ++i)
            EXPECT_EQ(ecken[i] - ecken[i - 1], QPoint(stufe, stufe)) << i;
        EXPECT_EQ(h->MdiArea->subWindowList(QMdiArea::StackingOrder).last(), vorn);
        // The resized windows ask for their pictures.
        EXPECT_TRUE(z->NeuPunktdichte && z->NeuFarbe && z->Neu3D && z->NeuRadial && z->NeuKugel);
    }
}

// The raised 2s are fields of their own, laid over the radio buttons, so they do not move with the
// text by themselves. The test computes from style and font where the ink of the letter ends and
// compares it with where the ink of the 2 begins.
TEST_F(Haupt, HochgestellteZweienStehenHinterIhrenBuchstaben)
{
    // The items read R, R² and r²·R²: each raised 2 begins just right of the ink of
    // its letter, never on it.
    auto* radio = P<plat::RadioGroup>("RadioGroup1");
    struct Fall {
        int item;
        QString davor; ///< the item's text up to the letter
        const char* zwei;
    };
    for (const Fall& f : {Fall{1, "R", "Edit7"}, Fall{2, "r", "Edit8"}, Fall{2, "r  R", "Edit9"}}) {
        SCOPED_TRACE(f.zwei);
        QRadioButton* b = radio->Button(f.item);
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // The style decides where the label of a radio button starts, to the right of the round
        // indicator; asking it keeps the test independent of the indicator's width.
        const QRect inhalt = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        const QFontMetrics fm(b->font());
        const QChar buchstabe = f.davor.back();
        // Adds up three parts in the coordinates of Panel1: the left edge of the label, the
        // advance of the text before the letter, and the right edge of the letter's own ink. For
        // "r  R" the text before is "r  ", so only the R is measured by its ink.
        const int buchstabeEnde = b->mapTo(h->findChild<QWidget*>("Panel1"), inhalt.topLeft()).x() +
                                  fm.horizontalAdvance(f.davor.chopped(1)) +
                                  fm.boundingRect(buchstabe).right();
        auto* zwei = P<QLineEdit>(f.zwei);
        const int zweiAnfang = zwei->x() + QFontMetrics(zwei->font()).boundingRect('2').left();
        EXPECT_GT(zweiAnfang, buchstabeEnde);
        // At most 7 pixels of gap, so that the 2 still reads as belonging to its letter.
        EXPECT_LE(zweiAnfang, buchstabeEnde + 7);
    }
}

TEST_F(Haupt, NebeneinanderDehntDasFormelbildNicht)
{
    // The formula window takes its size from the drawn picture, so a drawing has to come before
    // the size is noted.
    P<QPushButton>("Button1")->click();
    const QSize formel = h->Form4->Rahmen()->size();
    Aktion("WindowTileItem");
    QApplication::processEvents();
    EXPECT_EQ(h->Form4->Rahmen()->size(), formel);
    const QRect bereich = h->MdiArea->viewport()->rect();
    for (QMdiSubWindow* sw : h->MdiArea->subWindowList()) {
        EXPECT_TRUE(bereich.contains(sw->geometry())) << sw->widget()->objectName().toStdString();
        if (sw->widget() == h->Form4)
            continue;
        // An even share for six windows would be a sixth of the area; at least half of that is
        // demanded, since tiling need not divide evenly.
        EXPECT_GT(sw->width() * sw->height(), bereich.width() * bereich.height() / 12)
            << sw->widget()->objectName().toStdString();
    }
}

// Follows the mark for the mean radius through the radial modes, then the captions and hints that
// go with them. The mark shows for r²·R² and disappears with the next drawing in mode R.
TEST_F(Haupt, RadialmarkeUndKugelhinweis)
{
    auto* radio = P<plat::RadioGroup>("RadioGroup1");
    radio->Button(2)->click();
    P<QPushButton>("Button1")->click();
    plat::Shape* marke = h->Form5->Shape1;
    ASSERT_TRUE(marke->isVisible());
    // The axis covers the start size of 3, so s is the number of pixels per a0. For 1s the mean
    // radius is 1.5 a0: a picture 300 wide gives s = 100 and puts the mark at 150 + 14 = 164.
    const double s = static_cast<double>(h->Form5->Image1->Picture().Width()) / 3;
    EXPECT_EQ(marke->x(), static_cast<int>(plat::Round(s * 1.5 + 14)));
    EXPECT_EQ(Hinweis(marke), "radialer Erwartungswert :1.5 [a0]");
    radio->Button(0)->click();
    // Caption and hint change with the click on the mode already, before anything is drawn again.
    EXPECT_EQ(h->Form5->Caption(), "R(n,l): Radialfunktion");
    EXPECT_EQ(Hinweis(h->Form5), "R(n,l): Radialfunktion");
    P<QPushButton>("Button1")->click();
    EXPECT_FALSE(marke->isVisible());

    // m = 0: caption of the spherical harmonic; hint with "|" in front.
    P<QPushButton>("Button1")->click();
    EXPECT_EQ(h->Form6->Caption(), "|Y(0,0)|^2: |Kugelflächenfunktion|^2");
    // The hint has one bar more than the caption. With nothing in front of that first bar, the
    // tooltip stays empty.
    EXPECT_EQ(Hinweis(h->Form6), "||Y(0,0)|^2: |Kugelflächenfunktion|^2");
    EXPECT_EQ(h->Form6->toolTip(), "");
}

TEST_F(Haupt, GekuerzteTitelLesenSichInDerStatuszeile)
{
    // The spherical window of the standard arrangement on a 1024 × 768 screen is too
    // narrow for its caption; over its title bar the status line reads it in full.
    Tippen("Edit2", "0");
    P<QPushButton>("Button1")->click();
    QMdiSubWindow* rahmen = h->Form6->Rahmen();
    rahmen->resize(210, 210);
    QApplication::processEvents();
    const QString titel = "|Y(0,0)|^2: |Kugelflächenfunktion|^2";
    ASSERT_EQ(rahmen->windowTitle(), titel);
    // Makes sure that the title really is cut short, with 60 pixels allowed for what else the
    // title bar holds; otherwise the test would prove nothing.
    ASSERT_GT(rahmen->fontMetrics().horizontalAdvance(titel), rahmen->width() - 60);
    // The point (50, 5) lies in the title bar. The event is sent by hand, so the test does not
    // depend on where the mouse pointer is.
    QEnterEvent hinein(QPointF(50, 5), QPointF(50, 5), rahmen->mapToGlobal(QPointF(50, 5)));
    QApplication::sendEvent(rahmen, &hinein);
    EXPECT_EQ(Beschriftung("Label7"), titel);
    // It follows the caption.
    Tippen("Edit1", "2");
    Verlassen("Edit1");
    Tippen("Edit2", "1");
    Tippen("Edit3", "-1");
    P<QPushButton>("Button1")->click();
    QApplication::sendEvent(rahmen, &hinein);
    EXPECT_EQ(Beschriftung("Label7"), "|Y(1,-1)|^2: |zugeordnete Kugelflächenfunktion|^2");
}

// With l = 1 the typed m = 5 has no spherical harmonic. Enter draws it unclamped, so the caption
// falls back to its general form without numbers.
TEST_F(Haupt, KeineInterpretationBeiZuGrossemM)
{
    Spin("SpinButton1", true);
    Spin("SpinButton2", true); // n = 2, l = 1
    Tippen("Edit3", "5");
    QTest::keyClick(P<QLineEdit>("Edit3"), Qt::Key_Return);
    EXPECT_EQ(h->Form6->Caption(), "Y(l,m): Kugelflächenfunktion");
    // Counts dark pixels in a strip at the top left, 14 rows high and up to 120 wide. More than 20
    // of them mean that something is written there and the picture has not just been left blank.
    const QImage bild = plat::QtImage(h->Form6->Image1->Picture());
    int schwarz = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < std::min(bild.width(), 120); ++x)
            schwarz += bild.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(schwarz, 20);
    // Leaving the field now clamps m to the largest value for l = 1 and beeps once.
    Verlassen("Edit3");
    EXPECT_EQ(Text("Edit3"), "1");
    EXPECT_EQ(h->Pieptoene(), 1);
}

// The window fits itself to what it shows: the formula's picture, or a text field when n has no
// stored formulas. A width of 0 in the table means that only the height is compared.
TEST_F(Haupt, FormelfensterGroesseNachZustand)
{
    struct Fall {
        int n, l, m;
        const char* name;
        QSize client;
        bool memo;
    };
    for (const Fall f : {Fall{1, 0, 0, "Formel100", QSize(202, 56), false},
                         Fall{4, 3, -3, "Formel43m3", QSize(0, 56), false},
                         Fall{5, 0, 0, "Formel500", QSize(125, 41), true}}) {
        z->N = f.n;
        z->L = f.l;
        z->M = f.m;
        z->NeuFormel = true;
        h->Form4->Aktualisieren();
        QApplication::processEvents();
        // The picture's name is put together from n, l and m, with an m in place of the minus
        // sign: 4, 3, −3 gives Formel43m3.
        EXPECT_EQ(h->Form4->Bildname(), f.name);
        if (f.client.width() > 0)
            EXPECT_EQ(h->Form4->size(), f.client) << f.name;
        else
            EXPECT_EQ(h->Form4->height(), f.client.height()) << f.name;
        EXPECT_EQ(h->Form4->Memo1->isVisible(), f.memo) << f.name;
        EXPECT_EQ(h->Form4->Image1->isVisible(), !f.memo) << f.name;
    }
    // Relies on the case with n = 5 being the last one in the loop, as its text is still in the
    // field.
    EXPECT_EQ(h->Form4->Memo1->toPlainText(), "Wellenfunktion \nnicht\nexplizit gespeichert");
    // A typed state without a formula: an empty picture and a 2 × 2 client area.
    z->N = 3;
    z->L = 7;
    z->M = 0;
    z->NeuFormel = true;
    h->Form4->Aktualisieren();
    EXPECT_EQ(h->Form4->size(), QSize(2, 2));
}

TEST_F(Haupt, AenderungenLeerenDieBilderSofortAufDemSchirm)
{
    // What the screen shows of a picture (not the picture itself, which is cleared at once):
    // the number of pixels that differ from the colour the window is cleared with.
    auto fremd = [&](TKindFenster* f, QColor leer) {
        // Lets the pending repaint reach the screen before it is captured.
        QApplication::processEvents();
        QWidget* bild = f->Image1;
        // The capture is taken from the frame's window, so the corner of the picture is needed in
        // frame coordinates.
        const QPoint oben = bild->mapTo(h.get(), QPoint(0, 0));
        const QImage gezeigt =
            h->screen()->grabWindow(h->winId(), oben.x(), oben.y(), bild->width(), bild->height()).toImage();
        int n = 0;
        for (int y = 0; y < gezeigt.height(); ++y)
            for (int x = 0; x < gezeigt.width(); ++x)
                n += gezeigt.pixelColor(x, y) != leer;
        return n;
    };
    const QColor weiss(Qt::white), schwarz(Qt::black);
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        std::vector<TKindFenster*> leer;
    };
    // Each entry lists the windows that have to go blank after its change; windows not listed are
    // not checked. The entries build on each other: l = 1 is typed before m = 1, which would
    // otherwise be out of range. Typing n = 3 over an existing 3 still counts as a change, because
    // Tippen empties the field first.
    const std::vector<Fall> faelle = {
        {"Größe",
         [&] {
             Tippen("Edit4", "3");
             Verlassen("Edit4");
         },
         {h->Form5, h->Form1, h->Form2, h->Form3}},
        {"n getippt", [&] { Tippen("Edit1", "3"); }, {h->Form5, h->Form1, h->Form2, h->Form3}},
        {"l getippt", [&] { Tippen("Edit2", "1"); }, {h->Form5, h->Form6, h->Form1}},
        {"m getippt", [&] { Tippen("Edit3", "1"); }, {h->Form6, h->Form2}},
        {"Radialart", [&] { P<plat::RadioGroup>("RadioGroup1")->Button(0)->click(); }, {h->Form5}},
    };
    Aktion("NormalEinstellung1"); // side by side: each picture shows on the screen in full
    Spin("SpinButton1", true);
    Spin("SpinButton1", true); // 3s, size 27
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Every round starts from freshly drawn pictures, since the round before has left some of
        // them blank.
        P<QPushButton>("Button1")->click();
        for (TKindFenster* k : f.leer) {
            const QColor leer = k == h->Form1 || k == h->Form3 ? schwarz : weiss;
            // Proof that there was something to clear: without it, a picture that was blank from
            // the beginning would pass the check for 0 below.
            ASSERT_GT(fremd(k, leer), 50) << k->objectName().toStdString();
            ASSERT_FALSE(plat::test::AccessibleDescription(k->Image1).starts_with("Leer"));
        }
        f.aendern();
        for (TKindFenster* k : f.leer) {
            const QColor leer = k == h->Form1 || k == h->Form3 ? schwarz : weiss;
            // No drawing is asked for in between, so the blank picture has to come from the change
            // itself. Not one foreign pixel is allowed, which is why the windows must not overlap.
            EXPECT_EQ(fremd(k, leer), 0) << k->objectName().toStdString();
            // Screen readers no longer hear the state the blank picture showed.
            EXPECT_EQ(plat::test::AccessibleDescription(k->Image1),
                      "Leer: nach der letzten Änderung noch nicht neu gezeichnet")
                << k->objectName().toStdString();
        }
    }
}

TEST_F(Haupt, HinweiseAlsTooltipUndStatus)
{
    EXPECT_EQ(P<QWidget>("Edit4")->toolTip(), "Größe Koordinatensysteme in [a0]");
    EXPECT_EQ(P<QWidget>("Button1")->toolTip(), "Alle Fenster neu zeichnen");
    EXPECT_EQ(P<QWidget>("ScrollBar1")->toolTip(), "nach links verkleinern, nach rechts vergrößern");
    EXPECT_EQ(P<QWidget>("CheckBox1")->toolTip(), "Maßstab ändert sich mit den Quantenzahlen");
    // Status tips reach Label7.
    QStatusTipEvent tip("Anwendung beenden");
    QApplication::sendEvent(P<QWidget>("Edit1"), &tip);
    EXPECT_EQ(Beschriftung("Label7"), "Anwendung beenden");
    EXPECT_EQ(testhilfe::Find<QAction>(h.get(), "WindowCascadeItem")->statusTip(),
              "Fenster überlappend anordnen");
    EXPECT_EQ(testhilfe::Find<QAction>(h.get(), "Programmbedienung1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(testhilfe::Find<QAction>(h.get(), "Quantenmechanik1")->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_F1));
}

} // namespace
