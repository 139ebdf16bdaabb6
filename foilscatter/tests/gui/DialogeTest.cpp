// The lattice and beam dialogs, the wait and the progress window.
#include "Hilfen.h"
#include "foilscatter/AtomgitterWarten.h"
#include "foilscatter/FortschrittsanzeigeFormular.h"
#include "foilscatter/ParameterFormular1.h"
#include "foilscatter/ParameterFormular2.h"
#include "platform/testing/Scaled.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Both texts are compared character for character with what the message shows, so a change of
// wording in the dialog has to be made here too.
const QString kHoeheKleiner = "Die Höhe muss mindestens gleich der Breite sein!";
const QString kProdukt = "Es muss \"Höhe mal Breite <= 10000\" gelten!";

// --- lattice dialog -----------------------------------------------------------------

class Gitterdialog : public ::testing::Test {
protected:
    // Declared before the dialog because members are constructed in this order and the dialog is
    // built on these settings. OK writes into this same object, which is how the tests see the
    // result.
    TGittereinstellungen g;
    TForm5 dialog{g};

    plat::SpinEdit* Feld(const char* name) { return Find<plat::SpinEdit>(&dialog, name); }
    /// Opens the dialog, runs `eingabe` in it, presses OK and expects it to close.
    void Bedienen(const std::function<void()>& eingabe)
    {
        // Read while the dialog is still running, since after ModalZeigen returns it could no
        // longer tell whether OK had closed it.
        bool offen = false;
        ModalZeigen(
            dialog,
            [&] {
                eingabe();
                Find<QPushButton>(&dialog, "Button1")->click();
                offen = dialog.isVisible();
                // If OK was refused, the dialog is hidden here by hand so that the test goes on to
                // the expectation below and fails there.
                if (offen)
                    dialog.hide();
            },
            "Button1");
        EXPECT_FALSE(offen) << "OK did not close the dialog";
    }
    // Meant to be called from inside the input given to Bedienen: it presses OK for the refused
    // attempt and returns the warning's text, and the OK that Bedienen presses afterwards is then
    // the second attempt.
    QString OkMitMeldung()
    {
        return WarnungNach([&] { Find<QPushButton>(&dialog, "Button1")->click(); });
    }
};

TEST_F(Gitterdialog, Aufbau)
{
    EXPECT_EQ(dialog.windowTitle(), "Atomgitter definieren");
    EXPECT_EQ(dialog.ClientSize(), QSize(414, 429));
    auto* combo = Find<QComboBox>(&dialog, "ComboBox1");
    EXPECT_FALSE(combo->isEditable());
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), "Gold");
    EXPECT_EQ(combo->itemText(3), "Aluminium");
    EXPECT_EQ(combo->currentText(), "Gold");
    struct Fall {
        const char* name;
        int min, max, wert;
        QRect ort;
    };
    // Each row gives the smallest, largest and starting value, then left, top, width and height.
    // The starting values come from default-constructed settings, so a new default lattice of 20 x
    // 40 at 11 degrees would have to change here as well.
    for (const Fall& f : {Fall{"SpinEdit1", 10, 100, 20, {328, 68, 49, 26}},
                          Fall{"SpinEdit2", 10, 1000, 40, {328, 116, 49, 26}},
                          Fall{"SpinEdit3", 0, 29, 11, {328, 185, 49, 26}}}) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Feld(f.name)->MinValue(), f.min);
        EXPECT_EQ(Feld(f.name)->MaxValue(), f.max);
        EXPECT_EQ(Feld(f.name)->Value(), f.wert);
        EXPECT_EQ(Feld(f.name)->geometry(), f.ort);
    }
    EXPECT_EQ(Find<plat::Label>(&dialog, "Label6")->Caption(), "Bedingungen:  Breite zwischen 10 und 100");
    EXPECT_EQ(Find<QPushButton>(&dialog, "Button1")->geometry(), QRect(136, 368, 153, 41));
    // No border icons at all, which fits the rule tested in NurOkSchliesst that OK is the only way
    // out.
    EXPECT_EQ(dialog.BorderIcons(), 0u);
}

// The fields were laid out for the original, narrower face: the largest height
// (1000) showed as ".000".
TEST(Zahlfelder, KleinsteUndGroessteWerteGanzLesbar)
{
    TGittereinstellungen g;
    TSchareinstellungen s;
    TForm5 gitter{g};
    TForm6 schar{s};
    // The list's type is spelled out because the two addresses have different types, and a plain
    // braced list would not convert them to the common base.
    for (plat::Form* dialog : std::initializer_list<plat::Form*>{&gitter, &schar}) {
        dialog->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // Comparing with an empty list instead of testing for emptiness makes a failure print the
        // entries that were found clipped.
        EXPECT_EQ(plat::test::ClippedSpinEditValues(dialog), std::vector<std::string>{})
            << dialog->objectName().toStdString();
        dialog->hide();
    }
}

TEST_F(Gitterdialog, BreiteUndHoehe)
{
    struct Fall {
        int breite, hoehe;
        QString meldung; // empty: accepted at once
        int korrigiert; // height after the message
    };
    // The height is corrected to the nearest one allowed. 30 x 20 is raised to the width, 30; 30 x
    // 400 would be 12000, so the height drops to 10000 / 30 rounded down, 333, which gives 9990.
    // 10 x 1000 and 100 x 100 meet the limit of 10000 exactly and pass.
    const Fall faelle[] = {
        {100, 100, "", 100},         {10, 1000, "", 1000},     {100, 101, kProdukt, 100},
        {30, 20, kHoeheKleiner, 30}, {30, 400, kProdukt, 333}, {11, 10, kHoeheKleiner, 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.breite << " x " << f.hoehe);
        // Starts at a value no case expects, so a message step that never ran cannot pass for a
        // correct one.
        int hoeheNachMeldung = -1;
        QString text;
        bool offenNachMeldung = false;
        Bedienen([&] {
            Feld("SpinEdit1")->SetValue(f.breite);
            Feld("SpinEdit2")->SetValue(f.hoehe);
            // A refused size takes two presses of OK, one here for the message and one in
            // Bedienen. The field and the visibility are read between the two.
            if (!f.meldung.isEmpty()) {
                text = OkMitMeldung();
                hoeheNachMeldung = Feld("SpinEdit2")->Value();
                offenNachMeldung = dialog.isVisible();
            }
        });
        if (!f.meldung.isEmpty()) {
            EXPECT_EQ(text, f.meldung);
            EXPECT_EQ(hoeheNachMeldung, f.korrigiert);
            EXPECT_TRUE(offenNachMeldung);
        }
        // The corrected height is accepted by the next OK.
        EXPECT_EQ(g.Breite, f.breite);
        // Accepted rows repeat their height as the corrected one, so this line serves both kinds
        // of case.
        EXPECT_EQ(g.Hoehe, f.korrigiert);
    }
}

TEST_F(Gitterdialog, ElementWirdAuchBeiFehlerGeschrieben)
{
    bool offenNachMeldung = false;
    // A copy taken between the two presses of OK. The settings themselves are overwritten by the
    // retry, so the half-written state can be seen only here.
    TGittereinstellungen nachMeldung;
    QString text;
    Bedienen([&] {
        Find<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(1);
        // Width 30 and angle 0 differ from the defaults 20 and 11; otherwise the checks below
        // could not tell unwritten fields from written ones.
        Feld("SpinEdit1")->SetValue(30);
        Feld("SpinEdit2")->SetValue(20);
        Feld("SpinEdit3")->SetValue(0);
        text = OkMitMeldung();
        offenNachMeldung = dialog.isVisible();
        nachMeldung = g;
    });
    EXPECT_EQ(text, kHoeheKleiner);
    EXPECT_TRUE(offenNachMeldung);
    // Element written before the check, size and angle not yet.
    EXPECT_EQ(nachMeldung.Elementname, "Silber");
    // The comparison is exact, so the suffix matters: where long double is wider than double, the
    // plain literal 1.6e-10 would be a slightly different number.
    EXPECT_EQ(nachMeldung.Atomradius, 1.6e-10L);
    EXPECT_EQ(nachMeldung.Ordnungszahl, 47);
    EXPECT_EQ(nachMeldung.Folienfarbe, (plat::Color{192, 192, 192}));
    EXPECT_EQ(nachMeldung.Breite, 20);
    EXPECT_EQ(nachMeldung.Winkel, 11);
    // After the retry everything is written.
    EXPECT_EQ(g.Elementname, "Silber");
    EXPECT_EQ(g.Breite, 30);
    // The 20 typed in was raised to the width by the first OK, and the second took it over.
    EXPECT_EQ(g.Hoehe, 30);
    EXPECT_EQ(g.Winkel, 0);
}

TEST_F(Gitterdialog, NurOkSchliesst)
{
    bool offen = false;
    ModalZeigen(dialog, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.close();
        // Read after both attempts, Escape and close(), so one check covers the two. Neither may
        // have hidden the dialog by then.
        offen = dialog.isVisible();
    });
    EXPECT_TRUE(offen);
    EXPECT_FALSE(dialog.isVisible());
}

// --- beam dialog --------------------------------------------------------------------

class Schardialog : public ::testing::Test {
protected:
    TSchareinstellungen s;
    TForm6 dialog{s};

    plat::SpinEdit* Feld(const char* name) { return Find<plat::SpinEdit>(&dialog, name); }
    plat::RadioGroup* Verteilung() { return Find<plat::RadioGroup>(&dialog, "RadioGroup1"); }
    // Unlike Bedienen, this presses nothing by itself: each `bedienung` has to end the dialog, or
    // ShowModal would not return. The answer must be set up before ShowModal blocks, and the named
    // variable keeps it alive until then.
    int Zeigen(const std::function<void()>& bedienung)
    {
        auto antwort = AnswerModal(bedienung);
        return dialog.ShowModal();
    }
};

TEST_F(Schardialog, AufbauUndStartwerte)
{
    EXPECT_EQ(dialog.windowTitle(), "Schar von Alphateilchen definieren");
    EXPECT_EQ(dialog.ClientSize(), QSize(293, 251));
    EXPECT_EQ(Feld("SpinEdit1")->MinValue(), 1);
    EXPECT_EQ(Feld("SpinEdit1")->MaxValue(), 200000);
    EXPECT_EQ(Feld("SpinEdit1")->Value(), 10);
    EXPECT_EQ(Feld("SpinEdit2")->MinValue(), 1);
    EXPECT_EQ(Feld("SpinEdit2")->MaxValue(), 6);
    EXPECT_EQ(Feld("SpinEdit2")->Value(), 4);
    // The order carries meaning: index 0 stands for Zufaellig false and index 1 for true, as the
    // next test shows by clicking each button.
    EXPECT_EQ(Verteilung()->Items(), (QStringList{"äquidistant", "zufällig"}));
    EXPECT_EQ(Verteilung()->ItemIndex(), 1);
    EXPECT_EQ(Verteilung()->Columns(), 2);
    EXPECT_EQ(Verteilung()->title(), "Vertikale Verteilung:");
}

TEST_F(Schardialog, OkSchreibtUndWerteBleiben)
{
    EXPECT_EQ(Zeigen([&] {
                  Feld("SpinEdit1")->SetText("250");
                  Feld("SpinEdit2")->SetText("6");
                  Verteilung()->Button(0)->click();
                  Find<QPushButton>(&dialog, "Button1")->click();
              }),
              plat::mrOk);
    EXPECT_EQ(s.Anzahl, 250);
    EXPECT_EQ(s.Energie, 6);
    EXPECT_FALSE(s.Zufaellig);

    // Reopened: the values of the last use, "äquidistant" still chosen.
    int anzahl = 0, energie = 0, index = -1;
    // The fields are read before anything is clicked, so they show what the dialog displays on
    // opening. The click on button 1 then checks the way back to a random distribution.
    Zeigen([&] {
        anzahl = Feld("SpinEdit1")->Value();
        energie = Feld("SpinEdit2")->Value();
        index = Verteilung()->ItemIndex();
        Verteilung()->Button(1)->click();
        Find<QPushButton>(&dialog, "Button1")->click();
    });
    EXPECT_EQ(anzahl, 250);
    EXPECT_EQ(energie, 6);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(s.Zufaellig);
}

TEST_F(Schardialog, SchliessenOhneOkLaesstEinstellungen)
{
    // Assigned after the dialog was built on s, with values that differ from both the starting
    // ones and the 5000 typed below, so a write on closing would show.
    s = TSchareinstellungen{77, 3, true};
    const int ergebnis = Zeigen([&] {
        Feld("SpinEdit1")->SetText("5000");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_NE(ergebnis, plat::mrOk);
    EXPECT_EQ(s.Anzahl, 77);
    EXPECT_EQ(s.Energie, 3);
    EXPECT_TRUE(s.Zufaellig);
}

TEST_F(Schardialog, ZahlenAusserhalbWerdenGeklemmt)
{
    struct Fall {
        const char* anzahl;
        const char* energie;
        int a, e;
    };
    // Numbers outside the range go to the nearer limit, 300000 to 200000 and 9 to 6, and text that
    // is no number or empty gives the minimum. The settings carry over from case to case: "abc"
    // follows a case that left 200000 and 6, so its 1 and 1 cannot be leftovers.
    for (const Fall& f : {Fall{"0", "0", 1, 1}, Fall{"300000", "9", 200000, 6}, Fall{"abc", "", 1, 1},
                          Fall{"12345", "2", 12345, 2}}) {
        SCOPED_TRACE(f.anzahl);
        Zeigen([&] {
            Feld("SpinEdit1")->SetText(f.anzahl);
            Feld("SpinEdit2")->SetText(f.energie);
            Find<QPushButton>(&dialog, "Button1")->click();
        });
        EXPECT_EQ(s.Anzahl, f.a);
        EXPECT_EQ(s.Energie, f.e);
    }
}

// --- wait and progress windows ------------------------------------------------------

TEST(Wartefenster, Aufbau)
{
    TWartenFormular w;
    EXPECT_EQ(w.windowTitle(), "Bitte warten");
    EXPECT_EQ(w.ClientSize(), QSize(300, 49));
    auto* l = Find<plat::Label>(&w, "Label1");
    EXPECT_EQ(l->Caption(), "Atomgitter wird berechnet ...");
    EXPECT_EQ(l->geometry(), QRect(41, 16, 217, 16));
    // Red is set first so that black after Show proves that showing the window sets the colour.
    l->SetFontColor(QColor(255, 0, 0));
    w.Show();
    EXPECT_EQ(l->FontColor(), QColor(0, 0, 0));
    w.hide();
}

TEST(Fortschrittsfenster, ZeigtCaptionUndBalken)
{
    TForm8 f;
    // Driven through the interface, as a calculation would report its progress, while the effects
    // are checked on the window itself.
    IFortschritt& anzeige = f;
    EXPECT_EQ(f.ClientSize(), QSize(493, 65));
    anzeige.Beginne(" Bitte warten.", 400);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), " Bitte warten.");
    EXPECT_EQ(f.ProgressBar1()->maximum(), 400);
    EXPECT_EQ(f.ProgressBar1()->value(), 0);
    EXPECT_EQ(f.ProgressBar1()->geometry(), QRect(16, 16, 457, 33));
    // Stops the test here if no cursor was set, because the next line dereferences the pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    for (int i = 1; i <= 4; ++i) {
        // The bar takes the count as it is, not a percentage: the second round passes 200 of 400
        // and expects 200.
        anzeige.Fortschritt(100 * i, 400);
        EXPECT_EQ(f.ProgressBar1()->value(), 100 * i);
    }
    anzeige.Beende();
    EXPECT_FALSE(f.isVisible());
    // Qt keeps override cursors on a stack, so null here means that Beende took back what Beginne
    // had set and no wait cursor is left behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
