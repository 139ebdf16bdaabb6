// Pictures of orbitview's windows and dialogs for people to look at, in
// build/gallery/, with checks of sizes and a few key pixels.
#include "Fixture.h"
#include "orbitview/About.h"
#include "orbitview/D3dar.h"
#include "orbitview/Hilfe.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Psifkt.h"
#include "orbitview/Teilche2.h"
#include "orbitview/Teilchen.h"

#include <QDir>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QPushButton>

using namespace orbitview;

namespace {

// Makes the directory on each call; mkpath also succeeds when it already exists, so each test can
// run alone and in any order. Its result is not checked here: a directory that cannot be made
// shows up as a failed save in Bild.
QString Pfad(const QString& name)
{
    QDir().mkpath(GALLERY_DIR);
    return QString(GALLERY_DIR) + "/" + name + ".png";
}

// Pending events run first, so that posted layout and paint work is in the picture. grab() renders
// the widget itself and not the screen, so windows lying over it do not matter. A failed save is
// only an EXPECT: the image still goes back to the caller for its own checks.
QImage Bild(QWidget* w, const QString& name)
{
    QApplication::processEvents();
    const QImage img = w->grab().toImage();
    EXPECT_TRUE(img.save(Pfad(name))) << name.toStdString();
    return img;
}

using Galerie = OrbitFenster;

TEST_F(Galerie, Hauptfenster)
{
    // The fixture has stopped the timer, so this click is what fills the child windows.
    P<QPushButton>("Button1")->click();
    const QImage start = Bild(h.get(), "orbitview-main");
    // An exact size also means that one image pixel is one widget unit, which the pixel lookups
    // below rely on.
    EXPECT_EQ(start.size(), QSize(1200, 800));
    // The status line says "bereit", the dot window is black, the 3-D window white.
    EXPECT_EQ(Beschriftung("Label1"), "Status: bereit");
    // The image is of the whole frame, so a point inside a child window has to be converted to
    // frame coordinates first.
    const QPoint punkt = h->Form1->mapTo(h.get(), QPoint(20, 20));
    EXPECT_EQ(start.pixelColor(punkt), QColor(Qt::black));
    const QPoint flaeche = h->Form2->mapTo(h.get(), QPoint(20, 20));
    EXPECT_EQ(start.pixelColor(flaeche), QColor(Qt::white));

    Aktion("Myon1");
    const QImage myon = Bild(h.get(), "orbitview-main-myon");
    EXPECT_NE(myon, start);
    EXPECT_EQ(Text("Edit6"), "r0 = 2.8483E-13 m");
}

TEST_F(Galerie, Dialoge)
{
    struct Fall {
        const char* aktion;
        const char* name;
        QSize groesse;
    };
    for (const Fall f : {Fall{"Benutzerdefiniert1", "orbitview-orbit-dialog", QSize(297, 234)},
                         Fall{"Benutzerdefiniert2", "orbitview-nucleus-dialog", QSize(303, 240)},
                         Fall{"HelpAboutItem", "orbitview-about", QSize(368, 297)}}) {
        QImage img;
        // Set up before the action, because a modal dialog keeps trigger() from returning until it
        // is closed; the reject() in the handler ends it. If no dialog came, img would stay empty,
        // hence the ASSERT before its size is compared.
        auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
            img = Bild(dlg, f.name);
            static_cast<QDialog*>(dlg)->reject();
        });
        Aktion(f.aktion);
        ASSERT_TRUE(a.Answered()) << f.name;
        EXPECT_EQ(img.size(), f.groesse) << f.name;
    }
}

TEST_F(Galerie, Hilfe)
{
    ASSERT_TRUE(h->Hilfe().Stichwort(THilfe::kTeilchenhilfe, "Teilchen"));
    THilfeFenster* t = h->Hilfe().Fenster(THilfe::kTeilchenhilfe);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    Bild(t, "orbitview-help");
    ASSERT_TRUE(h->Hilfe().Inhalt(THilfe::kAtomkurs));
    // The table of contents is built in the background: the picture waits for it.
    QHelpContentModel* inhalt = h->Hilfe().Fenster(THilfe::kAtomkurs)->Engine()->contentModel();
    // Both conditions are needed: before the build has begun the model is not creating anything
    // either, but it has no rows yet.
    PLAT_TRY_VERIFY(!inhalt->isCreatingContents() && inhalt->rowCount() > 0, 10000);
    Bild(h->Hilfe().Fenster(THilfe::kAtomkurs), "orbitview-help-atomkurs");
}

TEST_F(Galerie, Formelfenster)
{
    struct Fall {
        int n, l, m;
        const char* name;
    };
    for (const Fall f : {Fall{1, 0, 0, "100"}, Fall{2, 1, -1, "21M1"}, Fall{3, 2, -2, "32M2"},
                         Fall{4, 3, -3, "43M3"}, Fall{5, 0, 0, "n5"}}) {
        // The numbers go straight into the state, past the fields with their events and clamping,
        // so the formula request has to be raised by hand.
        z->N = f.n;
        z->L = f.l;
        z->M = f.m;
        z->NeuFormel = true;
        h->Form4->Aktualisieren();
        const QImage img = Bild(h->Form4, QString("orbitview-formula-") + f.name);
        EXPECT_GE(img.width(), 125) << f.name;
    }
}

} // namespace
