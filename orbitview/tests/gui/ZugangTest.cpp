// Screen readers and the clipboard: every control and picture of every window has a
// name, the six pictures say which state they show, Ctrl+C copies a picture.
#include "Fixture.h"
#include "orbitview/D3dar.h"
#include "orbitview/Farbend.h"
#include "orbitview/Hilfe.h"
#include "orbitview/Kugel.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Psifkt.h"
#include "orbitview/Radial.h"
#include "platform/CanvasQt.h"
#include "platform/testing/AccessTesting.h"

#include <QClipboard>
#include <QPushButton>
#include <QTabWidget>

using namespace orbitview;

namespace {

using plat::test::AccessibleDescription;
using plat::test::AccessibleName;

// Brings the window into a given state the way a user would, for tests that read names,
// descriptions or pictures. n is entered first because leaving a field applies the limits: from
// the start state, l = 2 entered before n = 3 would be cut to 0. The final click redraws the
// windows, so that pictures and captions match the new numbers.
class Zugang : public OrbitFenster {
protected:
    /// n, l, m typed into the top bar and taken over, then every window redrawn.
    void Zustand(int n, int l, int m)
    {
        for (auto [feld, wert] : {std::pair{"Edit1", n}, std::pair{"Edit2", l}, std::pair{"Edit3", m}}) {
            Tippen(feld, QString::number(wert));
            Verlassen(feld);
        }
        P<QPushButton>("Button1")->click();
        QApplication::processEvents();
    }
};

TEST_F(Zugang, JedesFensterNenntJedeBedienungUndJedesBild)
{
    // The findings of the frame, the dialogs and the help window are gathered in one list and
    // checked once at the end, so that a single run names every control found without a name.
    QStringList namenlos;
    P<QPushButton>("Button1")->click();
    plat::test::CollectNameless(namenlos, h.get(), "Hauptfenster");
    Zustand(5, 0, 0); // the formula window shows its text instead of a picture
    plat::test::CollectNameless(namenlos, h.get(), "Hauptfenster n = 5");

    for (const char* aktion : {"Benutzerdefiniert1", "Benutzerdefiniert2", "HelpAboutItem"}) {
        // The dialog is searched while it is open and then rejected; without that the triggered
        // action would not return.
        auto a = testhilfe::AnswerModal([&](QWidget* dlg) {
            plat::test::CollectNameless(namenlos, dlg, aktion);
            static_cast<QDialog*>(dlg)->reject();
        });
        Aktion(aktion);
        ASSERT_TRUE(a.Answered()) << aktion;
    }

    ASSERT_TRUE(h->Hilfe().Stichwort(THilfe::kTeilchenhilfe, "Teilchen"));
    THilfeFenster* t = h->Hilfe().Fenster(THilfe::kTeilchenhilfe);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    auto* reiter = testhilfe::Find<QTabWidget>(t, "Reiter");
    for (int i = 0; i < reiter->count(); ++i) {
        // The search is repeated with each tab in front, and the tab's title goes into the label
        // so that a finding can be located.
        reiter->setCurrentIndex(i);
        plat::test::CollectNameless(namenlos, t, "Hilfe " + reiter->tabText(i));
    }

    EXPECT_EQ(namenlos.join('\n').toStdString(), "");
}

TEST_F(Zugang, BilderNennenIhrFensterUndDenZustand)
{
    Zustand(2, 1, -1);
    // Read after the state has been set, since the automatic size follows the quantum numbers: for
    // n = 2, l = 1 it is 3·4 − 1·2 = 10, which gives "10 a0".
    const QString groesse = QString::number(z->Groesse) + " a0";
    struct Fall {
        QWidget* bild;
        QString name;
        QString beschreibung;
    };
    // The names of the first two pictures are fixed texts. The other three are taken from the
    // captions of their windows, which change with the state or the chosen radial mode.
    const Fall faelle[] = {
        {h->Form1->Image1, "Punktdichtedarstellung von |Psi|^2",
         "Punktwolke der Aufenthaltswahrscheinlichkeit |ψ|² für n = 2, l = 1, m = -1 (2P), Mitte bis Rand " +
             groesse},
        {h->Form2->Image1, "3-dim Darstellung von |Psi|^2",
         "|ψ|² als Fläche über der Ebene für n = 2, l = 1, m = -1 (2P), Mitte bis Rand " + groesse},
        {h->Form4->Image1, h->Form4->Caption(), "Formel der Wellenfunktion für n = 2, l = 1, m = -1 (2P)"},
        {h->Form5->Image1, h->Form5->Caption(),
         "Diagramm: R²(r) über r für n = 2, l = 1, m = -1 (2P), r von 0 bis " + groesse},
        {h->Form6->Image1, h->Form6->Caption(),
         "Polardiagramm der Kugelflächenfunktion Y(l, m) für l = 1, m = -1"},
    };
    for (const Fall& f : faelle) {
        // An empty caption would match an empty accessible name, so the expected name is checked
        // first.
        EXPECT_FALSE(f.name.isEmpty());
        EXPECT_EQ(AccessibleName(f.bild), f.name.toStdString());
        EXPECT_EQ(AccessibleDescription(f.bild), f.beschreibung.toStdString());
    }
}

TEST_F(Zugang, StrgCKopiertDasGezeigteBild)
{
    Zustand(3, 2, 1);
    // The list names the base class because the three pointers have different types, from which
    // the loop could not deduce a common one.
    for (TKindFenster* f : std::initializer_list<TKindFenster*>{h->Form1, h->Form5, h->Form6}) {
        plat::test::PressCopy(f->Image1);
        // The clipboard holds one picture at a time, so the comparison has to happen before the
        // next window is copied.
        EXPECT_EQ(plat::test::ClipboardImage(), plat::QtImage(f->Image1->Picture()))
            << f->objectName().toStdString();
    }
}

} // namespace
