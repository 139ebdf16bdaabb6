// The keyboard alone: Tab reaches every control of each window in a sensible order
// (group by group from the top left, the pictures last), and the speed bar takes the
// focus and moves with the arrow keys.
#include "Hilfen.h"
#include "decaydice/Auswertung.h"
#include "decaydice/EinstellungenFormular.h"
#include "decaydice/Hauptformular.h"
#include "decaydice/InfoFormular.h"
#include "decaydice/StartFormular.h"

#include <QTabBar>

namespace {

using plat::test::Find;
using Tastatur = FensterTest<>;

using plat::test::ExpectTabChain;

TEST_F(Tastatur, HauptfensterMitDiagrammUndTabelle)
{
    Entwurfsgroesse();
    ExpectTabChain(
        h, "Button1",
        {"Button1", "Button4", "Button6", "ScrollBar1", "RadioGroup1", "Button2", "tabs", "Image1", "Feld"});
    Find<QTabBar>(h, "tabs")->setCurrentIndex(0); // "Tabelle"
    ExpectTabChain(h, "Button1",
                   {"Button1", "Button4", "Button6", "ScrollBar1", "RadioGroup1", "Button2", "tabs",
                    "StringGrid1", "Feld"});
}

TEST_F(Tastatur, Nebenfenster)
{
    struct Fall {
        plat::Form* fenster;
        const char* start;
        QStringList kette;
    };
    for (const Fall& fall : {
             Fall{fenster->Einstellungen,
                  "RadioGroup1",
                  {"RadioGroup1", "SpinEdit1", "Edit2", "ComboBox1", "RadioGroup2", "CheckBox1", "Button1"}},
             Fall{fenster->Auswertung,
                  "StringGrid1",
                  {"StringGrid1", "RadioGroup2", "CheckBox1", "CheckBox4", "CheckBox3", "RadioGroup1",
                   "Button2", "Button1", "Image1"}},
             Fall{fenster->Info, "Memo1", {"Memo1", "Button1", "Image1"}},
             Fall{fenster->Start, "Button1", {"Button1", "Image1"}},
         }) {
        fall.fenster->Show();
        ExpectTabChain(fall.fenster, fall.start, fall.kette);
        fall.fenster->hide();
    }
}

TEST_F(Tastatur, GeschwindigkeitsbalkenMitPfeiltasten)
{
    auto* balken = Find<plat::ScrollBar>(h, "ScrollBar1");
    balken->SetPosition(50);
    // Reached with Tab from the button before it.
    Find<QWidget>(h, "Button6")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(balken->hasFocus());
    struct Fall {
        Qt::Key taste;
        int position;
    };
    for (const Fall& fall : {Fall{Qt::Key_Right, 51}, Fall{Qt::Key_Left, 50}, Fall{Qt::Key_PageUp, 40},
                             Fall{Qt::Key_End, 100}, Fall{Qt::Key_Home, 0}}) {
        QTest::keyClick(balken, fall.taste);
        EXPECT_EQ(balken->Position(), fall.position) << fall.taste;
    }
    // The focus shows on the thumb; without it the bar looks as before.
    const QImage mit = balken->grab().toImage();
    Find<QWidget>(h, "Button6")->setFocus(Qt::TabFocusReason);
    EXPECT_NE(balken->grab().toImage(), mit);
}

} // namespace
