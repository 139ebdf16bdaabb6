// The menu "Orbitale" in the real frame: its place after the specified menus, its
// keys, the context menus of the pictures, and what the windows show in each view.
// Pictures of a few views in build/gallery/.
#include "Fixture.h"
#include "orbitview/Ansichtsmenue.h"
#include "orbitview/D3dar.h"
#include "orbitview/Ebenenbilder.h"
#include "orbitview/Farbend.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/Formelbilder.h"
#include "orbitview/Kugel.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Psifkt.h"
#include "orbitview/Radial.h"
#include "platform/CanvasQt.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

using namespace orbitview;

namespace {

// Fixture whose helpers drive the frame through its edit fields and actions, then read the result
// back from the view state, the window titles and the pixels of the pictures. Unlike the fixture
// of the same shape in the Messen tests, its Zustand asks for no redraw, so a test sees what
// typing and the menu actions redraw by themselves.
class Orbitale : public OrbitFenster {
protected:
    void Zustand(int n, int l, int m)
    {
        // The order n, l, m matters: leaving Edit3 pulls m back into the range of l (a typed 7
        // becomes 2 at l = 2 in the formula test), so l has to be in place before m.
        for (auto [name, wert] : {std::pair{"Edit1", n}, std::pair{"Edit2", l}, std::pair{"Edit3", m}}) {
            Tippen(name, QString::number(wert));
            Verlassen(name);
        }
    }
    QMenu* Menue() { return testhilfe::Find<QMenu>(h.get(), "Orbitale1"); }
    QString Titel(TKindFenster* k) { return k->Rahmen()->windowTitle(); }
    /// Closes the menu when it is open as a popup; true when it was.
    bool PopupSchliessen()
    {
        // Lets a popup that is still on its way appear before it is looked for.
        QApplication::processEvents();
        // Must be read before the close below. The close is unconditional, so a failed check
        // leaves no open popup behind to disturb the next one.
        const bool offen = QApplication::activePopupWidget() == Menue();
        Menue()->close();
        QApplication::processEvents();
        return offen;
    }
    static bool Gleich(const plat::Bitmap& a, const plat::Bitmap& b)
    {
        // QImage counts different formats as unequal, so both sides are brought to RGB32 first.
        // The cheap size test spares the conversion when the pictures cannot match.
        return a.Width() == b.Width() && a.Height() == b.Height() &&
               plat::QtImage(a).convertToFormat(QImage::Format_RGB32) ==
                   plat::QtImage(b).convertToFormat(QImage::Format_RGB32);
    }
    static int Anzahl(const plat::Bitmap& b, plat::Color farbe)
    {
        // Counts exact matches only: a pixel blended with its neighbour, as smoothing would give,
        // does not count.
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                n += b.ScanLine(y)[x] == farbe.Rgb32();
        return n;
    }
};

TEST_F(Orbitale, MenuAfterTheSpecifiedOnesWithKeys)
{
    QStringList titel;
    for (QAction* a : h->menuBar()->actions())
        titel << a->text();
    // The whole list is compared, so an added, missing or moved menu fails here too.
    EXPECT_EQ(titel, (QStringList{"&Datei", "&Teilchen", "&Fenster", "&Hilfe", "&Orbitale"}));
    struct Eintrag {
        const char* name;
        QKeySequence taste;
    };
    const Eintrag eintraege[] = {
        {"KomplexeZustaende1", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"ReelleOrbitale1", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"EbeneXZ1", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"EbeneYZ1", QKeySequence(Qt::CTRL | Qt::Key_2)},
        {"EbeneXY1", QKeySequence(Qt::CTRL | Qt::Key_3)},
        {"EbeneVor1", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"EbeneZurueck1", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"EbeneDurchKern1", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"PhaseFarbig1", QKeySequence(Qt::CTRL | Qt::Key_F)},
    };
    // Mnemonic letters seen so far, in lower case because Alt ignores case; a second entry with
    // the same letter would make the key ambiguous.
    QSet<QChar> buchstaben;
    for (const Eintrag& e : eintraege) {
        QAction* a = F<QAction>(e.name);
        EXPECT_EQ(a->shortcut(), e.taste) << e.name;
        // With the window context a key works wherever the focus is inside the frame; the key test
        // relies on this when it types into a picture and into a number field.
        EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut) << e.name;
        const int amp = a->text().indexOf('&');
        // Stops the test here, because without an ampersand amp is -1 and at(amp + 1) would check
        // the first letter of the text as if it were the mnemonic.
        ASSERT_GE(amp, 0) << e.name;
        const QChar b = a->text().at(amp + 1).toLower();
        EXPECT_FALSE(buchstaben.contains(b)) << e.name;
        buchstaben.insert(b);
    }
    // No key of the specified menus is taken.
    for (QAction* a : h->findChildren<QAction*>()) {
        // Actions without a key are skipped. actions() lists direct entries only, so an action in
        // a submenu is compared like one of another menu.
        if (!a->shortcut().isEmpty() && !Menue()->actions().contains(a)) {
            for (const Eintrag& e : eintraege)
                EXPECT_NE(a->shortcut(), e.taste) << a->objectName().toStdString();
        }
    }
    // Default: complex basis, x–z plane, no phase.
    EXPECT_TRUE(F<QAction>("KomplexeZustaende1")->isChecked());
    EXPECT_TRUE(F<QAction>("EbeneXZ1")->isChecked());
    EXPECT_FALSE(F<QAction>("PhaseFarbig1")->isChecked());
    EXPECT_TRUE(z->Ansicht.Vorgabe());
}

TEST_F(Orbitale, RealBasisNamesTheOrbitalAndShowsItsFormula)
{
    Zustand(3, 2, -2);
    auto* name = testhilfe::Find<plat::Label>(h.get(), "OrbitalName");
    EXPECT_FALSE(name->isVisible());
    Aktion("ReelleOrbitale1");
    EXPECT_EQ(z->Ansicht.Basis, TBasis::Reell);
    EXPECT_TRUE(name->isVisible());
    EXPECT_EQ(name->text(), "3d<sub>xy</sub>");
    EXPECT_EQ(Beschriftung("Label13"), "D"); // the specified label stays
    plat::Bitmap formel;
    ReellesFormelBild(3, 2, -2, formel);
    EXPECT_TRUE(Gleich(h->Form4->Image1->Picture(), formel));
    // Titles are plain text and read 3dxy, while the label carries the same name with sub markup.
    EXPECT_EQ(Titel(h->Form1), "Punktdichtedarstellung von |Psi|^2 – 3dxy, Ebene x–z");
    EXPECT_EQ(Titel(h->Form3), "Farbdarstellung  von |Psi|^2 – 3dxy, Ebene x–z");
    EXPECT_EQ(Titel(h->Form2), "3-dim Darstellung von |Psi|^2 – 3dxy, Ebene x–z");
    EXPECT_EQ(Titel(h->Form6), "|Y(2,-2)|^2: |zugeordnete Kugelflächenfunktion|^2 – 3dxy, Ebene x–z");
    // The name follows the typed m at once.
    Tippen("Edit3", "2");
    // The sign of m picks the real orbital: at l = 2, -2 gives xy and 2 gives x²−y².
    EXPECT_EQ(name->text(), "3d<sub>x²−y²</sub>");
    // 7 lies outside -2..2, so no orbital can be named while it stands in the field. Leaving the
    // field corrects m, and the name comes back.
    Tippen("Edit3", "7");
    EXPECT_FALSE(name->isVisible());
    Verlassen("Edit3");
    EXPECT_TRUE(name->isVisible());

    // Back to the complex states: the specified captions and formula.
    Aktion("KomplexeZustaende1");
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(Titel(h->Form1), "Punktdichtedarstellung von |Psi|^2");
    EXPECT_EQ(Titel(h->Form6), "|Y(2,2)|^2: |zugeordnete Kugelflächenfunktion|^2");
    // The state is no longer the one set at the start: the typed 7 became 2 on leaving Edit3,
    // hence n = 3, l = 2, m = 2.
    FormelBild("Formel322", formel);
    EXPECT_TRUE(Gleich(h->Form4->Image1->Picture(), formel));
}

TEST_F(Orbitale, KeysChoosePlaneDistanceAndPhase)
{
    h->activateWindow();
    // Qt matches window shortcuts only in the active window, so the keys below would do nothing
    // before activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.get()));
    Zustand(2, 1, 0); // size 10: steps of 1 a0
    struct Schritt {
        Qt::Key taste;
        TEbene ebene;
        double abstand;
        bool phase;
        const char* titel;
    };
    // The rows build on each other and cannot be reordered. The distance goes 0, 1, 2, 1, stays 1
    // when the phase is switched, and returns to 0 when Key_2 chooses another plane, while the
    // phase survives that change. The title leaves out a distance of 0, drops its whole addition
    // for x–z through the nucleus, and never mentions the phase.
    const Schritt schritte[] = {
        {Qt::Key_3, TEbene::XY, 0, false, "Punktdichtedarstellung von |Psi|^2 – Ebene x–y"},
        {Qt::Key_Plus, TEbene::XY, 1, false, "Punktdichtedarstellung von |Psi|^2 – Ebene x–y, z = 1.0 a0"},
        {Qt::Key_Plus, TEbene::XY, 2, false, "Punktdichtedarstellung von |Psi|^2 – Ebene x–y, z = 2.0 a0"},
        {Qt::Key_Minus, TEbene::XY, 1, false, "Punktdichtedarstellung von |Psi|^2 – Ebene x–y, z = 1.0 a0"},
        {Qt::Key_F, TEbene::XY, 1, true, "Punktdichtedarstellung von |Psi|^2 – Ebene x–y, z = 1.0 a0"},
        {Qt::Key_2, TEbene::YZ, 0, true, "Punktdichtedarstellung von |Psi|^2 – Ebene y–z"},
        {Qt::Key_Minus, TEbene::YZ, -1, true, "Punktdichtedarstellung von |Psi|^2 – Ebene y–z, x = -1.0 a0"},
        {Qt::Key_0, TEbene::YZ, 0, true, "Punktdichtedarstellung von |Psi|^2 – Ebene y–z"},
        {Qt::Key_F, TEbene::YZ, 0, false, "Punktdichtedarstellung von |Psi|^2 – Ebene y–z"},
        {Qt::Key_1, TEbene::XZ, 0, false, "Punktdichtedarstellung von |Psi|^2"},
    };
    for (const Schritt& s : schritte) {
        // The key goes to the picture of one window and the title is read from another, which
        // shows that the change reaches the whole frame.
        QTest::keyClick(h->Form3->Image1, s.taste, Qt::ControlModifier);
        EXPECT_EQ(z->Ansicht.Ebene, s.ebene) << s.titel;
        EXPECT_DOUBLE_EQ(z->Ansicht.Abstand, s.abstand) << s.titel;
        EXPECT_EQ(z->Ansicht.Phase, s.phase) << s.titel;
        // Every change redraws the windows at once.
        EXPECT_FALSE(z->IrgendeineAnforderung()) << s.titel;
        EXPECT_EQ(Titel(h->Form1).toStdString(), s.titel);
    }
    EXPECT_TRUE(z->Ansicht.Vorgabe());

    // The basis keys also work from a quantum-number field, and leave its text alone.
    P<QLineEdit>("Edit1")->setFocus();
    P<QLineEdit>("Edit1")->setCursorPosition(0);
    QTest::keyClick(P<QLineEdit>("Edit1"), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(z->Ansicht.Basis, TBasis::Reell);
    QTest::keyClick(P<QLineEdit>("Edit1"), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(z->Ansicht.Basis, TBasis::Komplex);
    // Still the 2 typed by Zustand: neither key replaced it or added a letter.
    EXPECT_EQ(Text("Edit1"), "2");
}

TEST_F(Orbitale, ContextMenuOnEveryPicture)
{
    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.get()));
    for (TKindFenster* k :
         std::initializer_list<TKindFenster*>{h->Form1, h->Form2, h->Form3, h->Form4, h->Form5, h->Form6}) {
        const std::string name = k->objectName().toStdString();
        QWidget* bild = k->Image1;
        // Right mouse button.
        QTest::mouseClick(bild, Qt::RightButton, {}, QPoint(5, 5));
        // mouseClick delivers only press and release to the widget, so the context menu event is
        // sent by hand.
        QContextMenuEvent maus(QContextMenuEvent::Mouse, QPoint(5, 5), bild->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bild, &maus);
        EXPECT_TRUE(PopupSchliessen()) << name;
        // The Menu key.
        QContextMenuEvent taste(QContextMenuEvent::Keyboard, bild->rect().center(),
                                bild->mapToGlobal(bild->rect().center()));
        QApplication::sendEvent(bild, &taste);
        EXPECT_TRUE(PopupSchliessen()) << name;
        // Shift+F10 with the focus on the picture.
        k->Rahmen()->raise();
        h->MdiArea->setActiveSubWindow(k->Rahmen());
        // Activating a subwindow can move the focus, so the picture takes it afterwards, and the
        // events are processed before the key is sent.
        bild->setFocus();
        QApplication::processEvents();
        QTest::keyClick(bild, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(PopupSchliessen()) << name;
    }
    // A choice in the context menu acts like the menu's.
    QContextMenuEvent taste(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(h->Form1->Image1, &taste);
    // The popup is the very QMenu of the menu bar, so its action is found by name. trigger() does
    // not close the popup, which is why it is closed by hand.
    F<QAction>("ReelleOrbitale1")->trigger();
    PopupSchliessen();
    EXPECT_EQ(z->Ansicht.Basis, TBasis::Reell);
}

TEST_F(Orbitale, WindowsDrawTheChosenView)
{
    h->showNormal();
    h->setGeometry(0, 0, 1600, 1000);
    // The new geometry has to arrive before MassstabNehmen takes the scale from the frame's size.
    // The pixel limits below depend on the size of the pictures.
    QApplication::processEvents();
    h->MassstabNehmen();
    h->NormalEinstellung1Click();
    // With the real basis m = -1 is 2py, proportional to y: zero everywhere in the x–z plane, with
    // two lobes of opposite sign in the y–z plane.
    Zustand(2, 1, -1);
    Aktion("ReelleOrbitale1");
    // 2py has no density in the x–z plane: the colour map shows only black and rulers.
    const auto& f = Farbtabelle();
    auto farbig = [&](const plat::Bitmap& b) {
        int n = 0;
        // Sums the pixels in colours 1 to 6 of the table. Entry 0 is left out, so 0 means that no
        // pixel has one of these six colours.
        for (std::size_t k = 1; k <= 6; ++k)
            n += Anzahl(b, f[k]);
        return n;
    };
    EXPECT_EQ(farbig(h->Form3->Image1->Picture()), 0);
    EXPECT_EQ(Anzahl(h->Form1->Image1->Picture(), plat::clWhite), 0);
    Aktion("EbeneYZ1");
    EXPECT_GT(farbig(h->Form3->Image1->Picture()), 1000);
    EXPECT_GT(Anzahl(h->Form1->Image1->Picture(), plat::clWhite), 100);
    Aktion("PhaseFarbig1");
    // The y–z plane cuts both lobes, so both signs must show up as points.
    EXPECT_GT(Anzahl(h->Form1->Image1->Picture(), PunktPositiv), 50);
    EXPECT_GT(Anzahl(h->Form1->Image1->Picture(), PunktNegativ), 50);
    EXPECT_GT(Anzahl(h->Form2->Image1->Picture(), LiniePositiv), 50);
    EXPECT_GT(Anzahl(h->Form6->Image1->Picture(), LiniePositiv), 10);
}

QString Pfad(const QString& name)
{
    // mkpath also succeeds when the folder exists, so it can run for each picture.
    QDir().mkpath(GALLERY_DIR);
    return QString(GALLERY_DIR) + "/" + name + ".png";
}

TEST_F(Orbitale, Galerie)
{
    h->showNormal();
    h->setGeometry(0, 0, 1600, 1000);
    QApplication::processEvents();
    h->MassstabNehmen();
    h->NormalEinstellung1Click();
    auto* menue = testhilfe::Find<TAnsichtMenue>(h.get(), "Ansichtsmenue");
    struct Ansicht {
        const char* name;
        int n, l, m;
        TAnsicht a;
    };
    // The view is given as basis, plane, distance and phase. 4fxyz is proportional to xyz and
    // vanishes at z = 0, so its x–y plane is shifted to 3.6.
    const Ansicht ansichten[] = {
        {"2px-xz", 2, 1, 1, {TBasis::Reell, TEbene::XZ, 0, true}},
        {"2py-xy", 2, 1, -1, {TBasis::Reell, TEbene::XY, 0, true}},
        {"3dxy-xy", 3, 2, -2, {TBasis::Reell, TEbene::XY, 0, true}},
        {"3dz2-xz", 3, 2, 0, {TBasis::Reell, TEbene::XZ, 0, true}},
        {"4fxyz-xy-offset", 4, 3, -2, {TBasis::Reell, TEbene::XY, 3.6, true}},
        {"complex-2p1-xy", 2, 1, 1, {TBasis::Komplex, TEbene::XY, 0, true}},
        {"n20-real-yz", 20, 10, -5, {TBasis::Reell, TEbene::YZ, 0, false}},
    };
    for (const Ansicht& a : ansichten) {
        Zustand(a.n, a.l, a.m);
        menue->Setzen(a.a);
        QApplication::processEvents();
        const QImage img = h->grab().toImage();
        // Only the saving is checked, not the content. A failure names its view, and the remaining
        // pictures are still written.
        EXPECT_TRUE(img.save(Pfad(QString("orbitview-orbitale-") + a.name))) << a.name;
    }
}

} // namespace
