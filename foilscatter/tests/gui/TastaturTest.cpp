// The keyboard alone: Tab reaches every control of each window in a sensible order
// (the controls from top to bottom, the picture last), the picture zooms and pans with
// keys by the buttons' rules, and Return confirms the beam dialog.
#include "Hauptfenster.h"
#include "foilscatter/FlugFormular.h"
#include "foilscatter/InfoFormular.h"
#include "foilscatter/ParameterFormular1.h"
#include "foilscatter/ParameterFormular2.h"
#include "foilscatter/StartFormular.h"
#include "foilscatter/WinkelverteilungsFormular.h"

#include <QTest>

#include <cmath>

namespace {

using Tastatur = Hauptfenster;

using plat::test::ExpectTabChain;

// The same window is walked twice because the chain holds only what is enabled at that moment:
// seven controls at the start, fourteen once there is a beam and the view is zoomed in. A control
// that wrongly stays enabled, or fails to become enabled, shows up here just like a wrong order.
TEST_F(Tastatur, HauptfensterOhneUndMitSchar)
{
    // At the start only the zoom-in button of the navigation is enabled.
    ExpectTabChain(h, "Button1",
                   {"Button1", "Button6", "Button2", "Button9", "Button10", "PaintBox1", "SpeedButton1"});
    // The zoom enables the four arrow buttons and SpeedButton2, which are disabled while the whole
    // apparatus is in view, so it has to come before the second walk.
    Schar(20);
    Zoomstufe(118);
    ExpectTabChain(h, "Button1",
                   {"Button1", "Button6", "Button2", "Button9", "Button10", "PaintBox1", "CheckBox4",
                    "Button12", "SpeedButton3", "SpeedButton6", "SpeedButton5", "SpeedButton4",
                    "SpeedButton1", "SpeedButton2"});
}

TEST_F(Tastatur, Nebenfenster)
{
    // The beam must exist before the next line: without one, h->Schar() is null and the angle
    // window would have no source to show.
    Schar(20);
    // The angle window is shown directly here, not through Button12 of the main window, so the
    // test hands it beam and lattice itself.
    f->Winkel->SetzeQuelle(h->Schar(), h->Gitter());
    struct Fall {
        plat::Form* fenster;
        const char* start;
        QStringList kette;
    };
    for (const Fall& fall : {
             Fall{f->Gitterdialog.get(),
                  "ComboBox1",
                  {"ComboBox1", "SpinEdit1", "SpinEdit2", "SpinEdit3", "Button1"}},
             Fall{f->Schardialog.get(), "SpinEdit1", {"SpinEdit1", "SpinEdit2", "RadioGroup1", "Button1"}},
             Fall{f->Winkel.get(),
                  "StringGrid1",
                  {"StringGrid1", "RadioGroup1", "RadioGroup2", "RadioGroup3", "CheckBox1", "Button2",
                   "Button1", "Image1"}},
             Fall{f->Info.get(), "Memo1", {"Memo1", "Button1", "Image1"}},
             Fall{f->Start.get(), "Button1", {"Button1", "Image1"}},
             Fall{h->Flugfenster(),
                  "SpinEdit1",
                  {"SpinEdit1", "SpinEdit2", "CheckBox1", "Button1", "Button2", "Button3", "StringGrid1",
                   "Button4"}},
         }) {
        fall.fenster->Show();
        ExpectTabChain(fall.fenster, fall.start, fall.kette);
        // Hidden again before the next case, so that each chain is walked with only its own
        // secondary window open.
        fall.fenster->hide();
    }
}

// Relative comparison, needed because the scales span many orders of magnitude: 1 and 1 + 5e-10
// count as equal, 1 and 1 + 5e-9 do not. Two zeros are equal, but zero against any other value
// fails, however small that value is.
bool Nah(long double a, long double b)
{
    return std::fabs(a - b) <= 1e-9L * std::max(std::fabs(a), std::fabs(b));
}

// Sends press and release straight to `w`, so the caller picks the receiver. The focus is set
// separately in the tests.
void Taste(QWidget* w, Qt::Key taste, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(w, taste, m);
}

// Each key is judged by the ratio of the scale after it to the scale before it. The scale is a
// length per pixel, so plus makes it smaller (factor 0.8) and minus larger (1.25 = 1 / 0.8).
TEST_F(Tastatur, PlusUndMinusZoomenWieDasRad)
{
    plat::PaintBox* bild = Bildfeld();
    bild->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(bild->hasFocus());
    const long double ganz = Szene().Massstab();
    // The whole apparatus is the largest scale, which makes it the limit for zooming out and the
    // starting point for the cases below.
    ASSERT_TRUE(Nah(ganz, Szene().MassstabMax()));
    // "Herauszoomen" is disabled at the whole apparatus: minus does nothing.
    Taste(bild, Qt::Key_Minus);
    EXPECT_TRUE(Nah(Szene().Massstab(), ganz));
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers m;
        long double faktor;
    };
    // The order matters: three steps in come before two steps out, so minus never meets the limit.
    // Overall 0.8^3 * 1.25^2 = 0.8, one step in, which is why SpeedButton2 must be enabled after
    // the loop. Ctrl with plus has factor 1 and must change nothing.
    for (const Fall& fall :
         {Fall{Qt::Key_Plus, Qt::NoModifier, 0.8L}, Fall{Qt::Key_Plus, Qt::KeypadModifier, 0.8L},
          Fall{Qt::Key_Plus, Qt::ShiftModifier, 0.8L}, Fall{Qt::Key_Minus, Qt::KeypadModifier, 1.25L},
          Fall{Qt::Key_Minus, Qt::NoModifier, 1.25L}, Fall{Qt::Key_Plus, Qt::ControlModifier, 1.0L}}) {
        const long double vorher = Szene().Massstab();
        // Middle of the visible area, taken before the key. A zoom about any other point, such as
        // the mouse position, would shift it.
        const TPunkt mitte{(Szene().Sichtbereich().P1.x + Szene().Sichtbereich().P2.x) / 2,
                           (Szene().Sichtbereich().P1.y + Szene().Sichtbereich().P2.y) / 2};
        Taste(bild, fall.taste, fall.m);
        EXPECT_TRUE(Nah(Szene().Massstab(), vorher * fall.faktor))
            << fall.taste << " " << int(fall.m) << ": " << double(Szene().Massstab() / vorher);
        const TPunkt danach{(Szene().Sichtbereich().P1.x + Szene().Sichtbereich().P2.x) / 2,
                            (Szene().Sichtbereich().P1.y + Szene().Sichtbereich().P2.y) / 2};
        EXPECT_TRUE(Nah(danach.x, mitte.x) && Nah(danach.y, mitte.y)) << "about the centre";
    }
    // The buttons follow, as after the wheel.
    EXPECT_TRUE(F<plat::SpeedButton>("SpeedButton2")->isEnabled());
    // At the deepest zoom plus does nothing and "Hineinzoomen" is disabled.
    while (Szene().Massstab() > Szene().MassstabMin())
        Rad(-1);
    // The loop above ends only when the scale has come down to MassstabMin, so this is the limit
    // opposite to the one tested at the start.
    EXPECT_FALSE(F<plat::SpeedButton>("SpeedButton1")->isEnabled());
    const long double tiefste = Szene().Massstab();
    Taste(bild, Qt::Key_Plus);
    EXPECT_TRUE(Nah(Szene().Massstab(), tiefste));
}

TEST_F(Tastatur, PfeiltastenWieDiePfeilknoepfe)
{
    plat::PaintBox* bild = Bildfeld();
    bild->setFocus(Qt::TabFocusReason);
    // The arrows are disabled for the whole apparatus: the keys do nothing.
    const TPunkt start = Szene().Ursprung();
    for (Qt::Key taste : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        Taste(bild, taste);
        EXPECT_TRUE(Nah(Szene().Ursprung().x, start.x) && Nah(Szene().Ursprung().y, start.y)) << taste;
    }
    Zoomstufe(118);
    bild->setFocus(Qt::TabFocusReason);
    // Read once for all cases: panning leaves the scale alone, so width and height of the view
    // stay valid throughout.
    const long double w = Szene().SichtBreite(), hh = Szene().SichtHoehe();
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers m;
        long double dx, dy; // in view widths and heights
    };
    // Each move is a fifth of the view. Right and left cancel out, as do down and up, so the view
    // ends where it began. Shift with an arrow must not move it at all.
    for (const Fall& fall :
         {Fall{Qt::Key_Right, Qt::NoModifier, 0.2L, 0}, Fall{Qt::Key_Left, Qt::NoModifier, -0.2L, 0},
          Fall{Qt::Key_Down, Qt::KeypadModifier, 0, 0.2L}, Fall{Qt::Key_Up, Qt::NoModifier, 0, -0.2L},
          Fall{Qt::Key_Right, Qt::ShiftModifier, 0, 0}}) {
        // Taken afresh for each case, so the expected shift is that of one key press and not a
        // running sum.
        const TPunkt u = Szene().Ursprung();
        Taste(bild, fall.taste, fall.m);
        EXPECT_TRUE(Nah(Szene().Ursprung().x, u.x + fall.dx * w)) << fall.taste;
        EXPECT_TRUE(Nah(Szene().Ursprung().y, u.y + fall.dy * hh)) << fall.taste;
    }
    // The same key on a button moves the focus on as usual, nothing else.
    F<plat::SpeedButton>("SpeedButton5")->setFocus(Qt::TabFocusReason);
    // New reference point for the button: the space bar on SpeedButton5 has to shift the view just
    // as the right arrow key does on the picture, by 0.2 view widths.
    const TPunkt u = Szene().Ursprung();
    Taste(F<plat::SpeedButton>("SpeedButton5"), Qt::Key_Space);
    EXPECT_TRUE(Nah(Szene().Ursprung().x, u.x + 0.2L * w)) << "the space bar presses a focused arrow button";
}

TEST_F(Tastatur, ReturnBestaetigtDenSchardialog)
{
    // One round per field, because Return has to confirm from either of them and not only from the
    // first.
    for (const char* feld : {"SpinEdit1", "SpinEdit2"}) {
        NeueSchar([&](QWidget* d) {
            auto* zahl = Find<plat::SpinEdit>(d, feld);
            zahl->setFocus();
            // With the old number selected, the typed digits replace it; otherwise they would be
            // added to it.
            zahl->selectAll();
            QTest::keyClicks(zahl, std::string(feld) == "SpinEdit1" ? "25" : "5");
            QTest::keyClick(zahl, Qt::Key_Return);
            EXPECT_FALSE(d->isVisible()) << feld << ": Return closes the dialog";
            // If Return had no effect, the button closes the dialog, so the test reports the
            // failure and still goes on.
            if (d->isVisible())
                Find<QPushButton>(d, "Button1")->click();
        });
        ASSERT_NE(h->Schar(), nullptr) << feld;
    }
    // 25 was typed in the first round only and 5 in the second, so this also shows that the dialog
    // keeps the particle count from one opening to the next.
    EXPECT_EQ(h->Schar()->Anzahl(), 25);
    EXPECT_EQ(F<plat::Label>("Label8")->Caption(), "5 MeV");
}

} // namespace
