// Turning the 3-D picture in the real frame: dragging, Ctrl and the arrows in the
// focused picture, the menu entries, and the way back to the oblique view.
#include "Fixture.h"
#include "orbitview/D3dar.h"
#include "orbitview/D3darBild.h"
#include "orbitview/Flaechenpunkt.h"
#include "orbitview/Hilfe.h"
#include "orbitview/Sonde.h"
#include "platform/CanvasQt.h"

#include <QMenu>
#include <QMouseEvent>
#include <functional>

using namespace orbitview;

namespace {

class Drehen : public OrbitFenster {
protected:
    void Zustand(int n, int l, int m)
    {
        for (auto [name, wert] : {std::pair{"Edit1", n}, std::pair{"Edit2", l}, std::pair{"Edit3", m}}) {
            Tippen(name, QString::number(wert));
            Verlassen(name);
        }
        h->Button1Click();
    }
    plat::Image* Bild() { return h->Form2->Image1; }
    void Maus(QEvent::Type art, QPoint p, Qt::MouseButton taste, Qt::MouseButtons gehalten)
    {
        QMouseEvent e(art, QPointF(p), QPointF(Bild()->mapToGlobal(p)), taste, gehalten, Qt::NoModifier);
        QApplication::sendEvent(Bild(), &e);
    }
    /// Drags with the left button from `von` over `weg` and lets go at the last point.
    void Ziehen(QPoint von, const std::vector<QPoint>& weg)
    {
        Maus(QEvent::MouseButtonPress, von, Qt::LeftButton, Qt::LeftButton);
        for (QPoint p : weg)
            Maus(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
        Maus(QEvent::MouseButtonRelease, weg.back(), Qt::LeftButton, Qt::NoButton);
    }
    /// The picture the window should show in view `blick`.
    QImage Erwartet(const TFlaechenblick& blick)
    {
        const plat::Bitmap& jetzt = Bild()->Picture();
        plat::Bitmap b(jetzt.Width(), jetzt.Height());
        Zeichne3D(b, {z->N, z->L, z->M, z->Groesse, z->EinheitName}, blick);
        return plat::QtImage(b).convertToFormat(QImage::Format_RGB32);
    }
    QImage Gezeigt() { return plat::QtImage(Bild()->Picture()).convertToFormat(QImage::Format_RGB32); }
    /// Waits until `bedingung` holds (the picture is drawn when the event loop is free).
    static bool Warte(const std::function<bool()>& bedingung) { return QTest::qWaitFor(bedingung, 5000); }
    QString Titel() { return h->Form2->Rahmen()->windowTitle(); }
};

TEST_F(Drehen, DraggingTurnsAndTiltsAndTheKeyTurnsBack)
{
    Zustand(2, 1, 1);
    const QImage vorher = Gezeigt();
    ASSERT_EQ(vorher, Erwartet({}));
    const QSize s = Bild()->size();
    Ziehen({40, 40}, {{50, 42}, {70, 50}, {100, 60}});
    // The view follows the pointer from where the button went down.
    EXPECT_EQ(z->Blick, Gezogen({}, 60, 20, s.width(), s.height()));
    EXPECT_TRUE(Warte([&] { return Gezeigt() == Erwartet(z->Blick); }));
    EXPECT_NE(Gezeigt(), vorher);
    EXPECT_TRUE(Titel().contains(" – Drehung ")) << Titel().toStdString();
    // Screen readers hear the turn with the picture.
    EXPECT_EQ(Bild()->accessibleName(), Titel());
    EXPECT_TRUE(Bild()->accessibleDescription().endsWith(QString::fromStdString(BlickZusatz(z->Blick))))
        << Bild()->accessibleDescription().toStdString();
    // A drag is no click: it asks for no new picture of the frame.
    EXPECT_FALSE(z->Neu3D);
    // A second drag goes on from the turned view.
    const TFlaechenblick erster = z->Blick;
    Ziehen({100, 60}, {{90, 60}, {80, 50}});
    EXPECT_EQ(z->Blick, Gezogen(erster, -20, -10, s.width(), s.height()));
    EXPECT_TRUE(Warte([&] { return Gezeigt() == Erwartet(z->Blick); }));

    // Ctrl+T from the n field: back to the oblique view, the specified picture and caption.
    P<QLineEdit>("Edit1")->setFocus();
    QTest::keyClick(P<QLineEdit>("Edit1"), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(z->Blick.Vorgabe());
    EXPECT_EQ(Text("Edit1"), "2");
    EXPECT_TRUE(Warte([&] { return Gezeigt() == vorher; }));
    EXPECT_EQ(Titel(), "3-dim Darstellung von |Psi|^2");
    EXPECT_FALSE(Bild()->accessibleDescription().contains("Drehung"));
}

TEST_F(Drehen, ClickStillAsksForAPicture)
{
    Zustand(1, 0, 0);
    Ziehen({40, 40}, {{42, 41}});
    EXPECT_TRUE(z->Blick.Vorgabe());
    EXPECT_TRUE(z->Neu3D);
}

TEST_F(Drehen, CtrlArrowsInThePictureTurnTheArrowsAloneDoNot)
{
    Zustand(3, 2, 0);
    Bild()->setFocus();
    struct Schritt {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        TFlaechenblick danach;
    };
    const Schritt schritte[] = {
        {Qt::Key_Right, Qt::ControlModifier, {5, 30}},  {Qt::Key_Left, Qt::ControlModifier, {0, 30}},
        {Qt::Key_Left, Qt::ControlModifier, {355, 30}}, {Qt::Key_Up, Qt::ControlModifier, {355, 35}},
        {Qt::Key_Down, Qt::ControlModifier, {355, 30}}, {Qt::Key_Down, Qt::ControlModifier, {355, 25}},
        {Qt::Key_Right, Qt::NoModifier, {355, 25}},     {Qt::Key_Up, Qt::NoModifier, {355, 25}},
    };
    for (const Schritt& s : schritte) {
        QTest::keyClick(Bild(), s.taste, s.mit);
        EXPECT_EQ(z->Blick, s.danach) << s.taste << " " << s.mit;
    }
    EXPECT_TRUE(Warte([&] { return Gezeigt() == Erwartet(z->Blick); }));
    // In a field Ctrl+arrows keep their meaning there.
    P<QLineEdit>("Edit1")->setFocus();
    QTest::keyClick(P<QLineEdit>("Edit1"), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(z->Blick, (TFlaechenblick{355, 25}));
}

TEST_F(Drehen, MenuEntriesWithTheirKeys)
{
    struct Eintrag {
        const char* name;
        QKeySequence taste;
        Qt::ShortcutContext wo;
        TFlaechenblick danach; // from {10, 40}
    };
    const Eintrag eintraege[] = {
        {"DrehenLinks1", QKeySequence(Qt::CTRL | Qt::Key_Left), Qt::WidgetShortcut, {5, 40}},
        {"DrehenRechts1", QKeySequence(Qt::CTRL | Qt::Key_Right), Qt::WidgetShortcut, {15, 40}},
        {"NeigenSteiler1", QKeySequence(Qt::CTRL | Qt::Key_Up), Qt::WidgetShortcut, {10, 45}},
        {"NeigenFlacher1", QKeySequence(Qt::CTRL | Qt::Key_Down), Qt::WidgetShortcut, {10, 35}},
        {"DrehungZuruecksetzen1", QKeySequence(Qt::CTRL | Qt::Key_T), Qt::WindowShortcut, {}},
    };
    auto* menue = F<QMenu>("Orbitale1");
    for (const Eintrag& e : eintraege) {
        QAction* a = F<QAction>(e.name);
        EXPECT_TRUE(menue->actions().contains(a)) << e.name;
        EXPECT_EQ(a->shortcut(), e.taste) << e.name;
        EXPECT_EQ(a->shortcutContext(), e.wo) << e.name;
        // The picture's keys belong to the picture.
        EXPECT_EQ(Bild()->actions().contains(a), e.wo == Qt::WidgetShortcut) << e.name;
        z->Blick = {10, 40};
        a->trigger();
        EXPECT_EQ(z->Blick, e.danach) << e.name;
        // No other action of the frame has the key.
        for (QAction* b : h->findChildren<QAction*>()) {
            if (b != a) {
                EXPECT_NE(b->shortcut(), e.taste) << e.name << " " << b->objectName().toStdString();
            }
        }
    }
    // Every entry of the menu has its own letter.
    QSet<QChar> buchstaben;
    for (QAction* a : menue->actions()) {
        const int amp = a->text().indexOf('&');
        if (a->isSeparator() || amp < 0)
            continue;
        const QChar b = a->text().at(amp + 1).toLower();
        EXPECT_FALSE(buchstaben.contains(b)) << a->text().toStdString();
        buchstaben.insert(b);
    }
}

// The F1 help has a page on turning, found by its keywords.
TEST_F(Drehen, HelpExplainsTurning)
{
    for (const char* wort : {"Drehen", "Neigen"}) {
        ASSERT_TRUE(h->Hilfe().Stichwort(THilfe::kBedienung, wort)) << wort;
        THilfeFenster* k = h->Hilfe().Fenster(THilfe::kBedienung);
        EXPECT_TRUE(Warte([&] { return k->SeitenTitel() == "Das 3-D-Bild drehen und neigen"; }))
            << wort << ": " << k->SeitenTitel().toStdString();
        k->close();
    }
}

// The probe reads the turned surface under the pointer, and its mark goes round with
// its point when the picture turns on.
TEST_F(Drehen, ProbeFollowsTheTurnedView)
{
    Zustand(2, 1, 1);
    Aktion("SondeZeigen1");
    ASSERT_TRUE(z->Sonde.An);
    Bild()->setFocus();
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(Bild(), Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(z->Blick, (TFlaechenblick{30, 30}));
    ASSERT_TRUE(Warte([&] { return Gezeigt() == Erwartet(z->Blick); }));
    const TBildParameter p{2, 1, 1, z->Groesse, "a0"};
    const int W = Bild()->Picture().Width(), H = Bild()->Picture().Height();
    const TFlaechenMasse g = FlaechenMasse(W, H, p, z->Blick);
    // On the slope of the peak at x = +2 a0 that faces the viewer.
    const TEbenenpunkt punkt{1.6, 1.0};
    const TFlaechenBildpunkt b = FlaecheZuBild(g, p, TAnsicht{}, punkt);
    ASSERT_TRUE(b.ImBild && b.Sichtbar);
    const int bx = int(std::lround(b.x)), by = int(std::lround(b.y));
    QMouseEvent e(QEvent::MouseMove, QPointF(bx, by), Bild()->mapToGlobal(QPointF(bx, by)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Bild(), &e);
    ASSERT_TRUE(z->Sonde.HatPunkt);
    EXPECT_EQ(z->Sonde.Fenster, kFenster3D);
    EXPECT_NEAR(z->Sonde.Punkt.u, punkt.u, 4 / g.s);
    EXPECT_NEAR(z->Sonde.Punkt.v, punkt.v, 4 / g.s);
    auto nahe = [&](double x, double y) {
        const QImage q = Gezeigt();
        int n = 0;
        for (int j = std::max(0, int(y) - 10); j <= std::min(q.height() - 1, int(y) + 10); ++j)
            for (int i = std::max(0, int(x) - 10); i <= std::min(q.width() - 1, int(x) + 10); ++i)
                n += q.pixel(i, j) == qRgb(SondenFarbe.r, SondenFarbe.g, SondenFarbe.b);
        return n;
    };
    EXPECT_GT(nahe(b.x, b.y), 8);
    // Turned on by 90°: the mark is drawn where the point now appears.
    const TEbenenpunkt gemessen = z->Sonde.Punkt;
    for (int i = 0; i < 18; ++i)
        QTest::keyClick(Bild(), Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(Warte([&] { return Titel().contains("Drehung 120°"); }));
    QApplication::processEvents();
    const TFlaechenBildpunkt c = FlaecheZuBild(FlaechenMasse(W, H, p, z->Blick), p, TAnsicht{}, gemessen);
    ASSERT_TRUE(c.ImBild);
    EXPECT_GT(std::hypot(c.x - b.x, c.y - b.y), 21); // apart from the first mark
    EXPECT_TRUE(h->Form2->Ueberlagert());
    EXPECT_GT(nahe(c.x, c.y), 8);
}

} // namespace
