// The frame from the keyboard alone: where the focus starts, the Tab chain through the
// top bar and the child windows and out again, Enter as the default button from every
// field of the bar, the arrow keys as the spin buttons of n, l and m.
#include "Fixture.h"
#include "orbitview/D3dar.h"
#include "orbitview/Farbend.h"
#include "orbitview/Kugel.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Psifkt.h"
#include "orbitview/Radial.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace orbitview;

namespace {

class Tastatur : public OrbitFenster {
protected:
    /// The name of the focused control with its window ("Form1/Image1", "Edit1").
    static QString Fokus()
    {
        QWidget* w = QApplication::focusWidget();
        if (!w)
            return "-";
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<TKindFenster*>(p))
                return p->objectName() + "/" + w->objectName();
        return w->objectName();
    }
    /// The focused controls after each of `mal` presses of Tab (Shift+Tab: `zurueck`).
    static QStringList Druecke(int mal, bool zurueck = false)
    {
        QStringList folge;
        for (int i = 0; i < mal; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            zurueck ? Qt::ShiftModifier : Qt::NoModifier);
            folge << Fokus();
        }
        return folge;
    }
};

const QStringList kKette{"Edit2",        "Edit3",        "RadioGroup1_1", "Edit4",        "ScrollBar1",
                         "CheckBox1",    "Button1",      "Form1/Image1",  "Form3/Image1", "Form2/Image1",
                         "Form5/Image1", "Form6/Image1", "Form4/Image1",  "Edit1"};

TEST_F(Tastatur, FokusBeginntAufNUndTabLaeuftDurchLeisteUndFensterUndHinaus)
{
    QApplication::processEvents();
    EXPECT_EQ(Fokus(), "Edit1");
    EXPECT_EQ(Druecke(kKette.size()), kKette);
    // Backwards the same way round, out of a child window into the bar too.
    QStringList rueckwaerts = kKette;
    std::reverse(rueckwaerts.begin(), rueckwaerts.end());
    rueckwaerts.removeFirst();
    rueckwaerts << "Edit1";
    EXPECT_EQ(Druecke(kKette.size(), true), rueckwaerts);

    // After a click into n Tab goes on from there and leaves the pictures again.
    QTest::mouseClick(P<QLineEdit>("Edit3"), Qt::LeftButton);
    EXPECT_EQ(Fokus(), "Edit3");
    EXPECT_EQ(Druecke(13).mid(10), (QStringList{"Form4/Image1", "Edit1", "Edit2"}));
    // Tab into a picture brings its window to the front.
    Druecke(7);
    EXPECT_EQ(Fokus(), "Form1/Image1");
    EXPECT_EQ(h->MdiArea->activeSubWindow(), h->Form1->Rahmen());
}

TEST_F(Tastatur, TabUebergehtVerkleinerteFensterUndNimmtDenGewaehltenPunkt)
{
    h->Form3->Rahmen()->showMinimized();
    P<plat::RadioGroup>("RadioGroup1")->Button(2)->click();
    // n = 5: the formula window shows its note, which Tab reaches instead of the picture.
    Tippen("Edit1", "5");
    Verlassen("Edit1");
    P<QPushButton>("Button1")->click();
    QApplication::processEvents();
    P<QLineEdit>("Edit1")->setFocus();
    QStringList ohne = kKette;
    ohne.removeAll("Form3/Image1");
    ohne.replace(ohne.indexOf("RadioGroup1_1"), "RadioGroup1_2");
    ohne.replace(ohne.indexOf("Form4/Image1"), "Form4/Memo1");
    EXPECT_EQ(Druecke(ohne.size()), ohne);
}

TEST_F(Tastatur, EnterZeichnetAusJedemFeldDerLeiste)
{
    int gezeichnet = 0;
    h->Form5->BildR2 = [&](plat::Bitmap&, const TOrbitalZustand&) { ++gezeichnet; };
    const char* felder[] = {"Edit1", "Edit2",      "Edit3",     "RadioGroup1_1", "Edit4",
                            "Edit5", "ScrollBar1", "CheckBox1", "Button1",       "Edit6"};
    for (const char* feld : felder)
        for (const auto& taste :
             {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            SCOPED_TRACE(feld);
            QWidget* w = P<QWidget>(feld);
            w->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), w);
            const int vorher = gezeichnet;
            h->Zustand().AnforderungenLoeschen();
            QTest::keyClick(w, taste.first, taste.second);
            EXPECT_EQ(gezeichnet, vorher + 1);
            EXPECT_EQ(Beschriftung("Label1"), "Status: bereit");
            EXPECT_EQ(QApplication::focusWidget(), w) << "the field keeps the focus";
        }
    // A size typed into its field is taken before drawing.
    Tippen("Edit4", "17");
    QTest::keyClick(P<QLineEdit>("Edit4"), Qt::Key_Return);
    EXPECT_EQ(z->Groesse, 17);
    EXPECT_EQ(Text("Edit4"), "17");
    EXPECT_EQ(P<QCheckBox>("CheckBox1")->isChecked(), false);
}

TEST_F(Tastatur, EnterOderLeertasteImBildWieEinKlick)
{
    for (TKindFenster* k :
         std::initializer_list<TKindFenster*>{h->Form1, h->Form3, h->Form2, h->Form5, h->Form6})
        for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Space}) {
            SCOPED_TRACE(k->objectName().toStdString());
            k->Image1->setFocus();
            QApplication::processEvents();
            z->AnforderungenLoeschen();
            QTest::keyClick(k->Image1, taste);
            // The window asks for its picture, as after a click; the others do not.
            EXPECT_TRUE(z->IrgendeineAnforderung());
            EXPECT_EQ(z->NeuPunktdichte, k == h->Form1);
            EXPECT_EQ(z->NeuFarbe, k == h->Form3);
            EXPECT_EQ(z->Neu3D, k == h->Form2);
            EXPECT_EQ(z->NeuRadial, k == h->Form5);
            EXPECT_EQ(z->NeuKugel, k == h->Form6);
        }
}

TEST_F(Tastatur, PfeiltastenSindDieSpinknoepfe)
{
    struct Fall {
        const char* feld;
        Qt::Key taste;
        int n, l, m, pieptoene;
    };
    for (const Fall f : {Fall{"Edit1", Qt::Key_Up, 2, 0, 0, 0}, Fall{"Edit2", Qt::Key_Up, 2, 1, 0, 0},
                         Fall{"Edit3", Qt::Key_Down, 2, 1, -1, 0}, Fall{"Edit3", Qt::Key_Down, 2, 1, -1, 1},
                         Fall{"Edit2", Qt::Key_Up, 2, 1, -1, 2}, Fall{"Edit1", Qt::Key_Down, 1, 0, 0, 2},
                         Fall{"Edit1", Qt::Key_Down, 1, 0, 0, 3}}) {
        SCOPED_TRACE(std::string(f.feld) + (f.taste == Qt::Key_Up ? " hoch" : " runter"));
        P<QLineEdit>(f.feld)->setFocus();
        QTest::keyClick(P<QLineEdit>(f.feld), f.taste);
        EXPECT_EQ((std::tuple{z->N, z->L, z->M}), (std::tuple{f.n, f.l, f.m}));
        EXPECT_EQ(h->Pieptoene(), f.pieptoene);
        EXPECT_EQ(Text("Edit1"), QString::number(f.n));
        EXPECT_EQ(Text("Edit3"), QString::number(f.m));
    }
}

} // namespace
