// The probe in the real frame: off by default and then without a trace; switched on, the
// pointer over a density picture shows the readout there, marks the point in the other
// density pictures and its radius on the radial axis; the arrow keys move it, Escape
// and leaving the picture take it away, and the pictures are the drawn ones again.
#include "orbitview/Sonde.h"
#include "Fixture.h"
#include "orbitview/D3dar.h"
#include "orbitview/Farbend.h"
#include "orbitview/Flaechenpunkt.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Radial.h"
#include "platform/CanvasQt.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

using namespace orbitview;

namespace {

class SondeFenster : public OrbitFenster {
protected:
    void Zustand(int n, int l, int m)
    {
        for (auto [name, wert] : {std::pair{"Edit1", n}, std::pair{"Edit2", l}, std::pair{"Edit3", m}}) {
            Tippen(name, QString::number(wert));
            Verlassen(name);
        }
        // The focus leaves the fields before the pictures are drawn (leaving one clears them).
        h->Form1->Image1->setFocus();
        QApplication::processEvents();
        z->AlleAnfordern();
        h->ZeichneFenster();
    }
    static QImage Bild(TKindFenster* k)
    {
        return plat::QtImage(k->Image1->Picture()).convertToFormat(QImage::Format_RGB32);
    }
    static int Anzahl(const QImage& q, plat::Color farbe)
    {
        int n = 0;
        for (int y = 0; y < q.height(); ++y)
            for (int x = 0; x < q.width(); ++x)
                n += q.pixel(x, y) == qRgb(farbe.r, farbe.g, farbe.b);
        return n;
    }
    /// Pixels of `farbe` within `radius` of (x, y).
    static int Nahe(const QImage& q, int x, int y, int radius, plat::Color farbe)
    {
        int n = 0;
        for (int j = std::max(0, y - radius); j <= std::min(q.height() - 1, y + radius); ++j)
            for (int i = std::max(0, x - radius); i <= std::min(q.width() - 1, x + radius); ++i)
                n += q.pixel(i, j) == qRgb(farbe.r, farbe.g, farbe.b);
        return n;
    }
    static void Zeiger(TKindFenster* k, int x, int y)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), k->Image1->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(k->Image1, &e);
    }
    static void Weg(TKindFenster* k)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(k->Image1, &e);
    }
    std::vector<TKindFenster*> Dichtefenster() const { return {h->Form1, h->Form3, h->Form2, h->Form5}; }
    static constexpr plat::Color Kasten{255, 255, 225};
};

TEST_F(SondeFenster, OffByDefaultAndWithoutATrace)
{
    EXPECT_EQ(z->Sonde, TSonde{});
    auto* a = F<QAction>("SondeZeigen1");
    EXPECT_EQ(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_TRUE(a->isCheckable());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(F<QMenu>("Orbitale1")->actions().contains(a));
    Zustand(2, 1, 0);
    std::vector<QImage> vorher;
    for (TKindFenster* k : Dichtefenster())
        vorher.push_back(Bild(k));
    // Off: the pointer and the keys leave state and pictures alone.
    Zeiger(h->Form1, 100, 120);
    h->Form1->Image1->setFocus();
    QTest::keyClick(h->Form1->Image1, Qt::Key_Right);
    QTest::keyClick(h->Form1->Image1, Qt::Key_Escape);
    EXPECT_EQ(z->Sonde, TSonde{});
    for (std::size_t i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(Bild(Dichtefenster()[i]), vorher[i]) << i;
}

TEST_F(SondeFenster, PointerShowsTheReadoutAndMarksTheOtherWindows)
{
    Zustand(2, 1, 0);
    std::vector<QImage> vorher;
    std::vector<QString> beschreibung;
    for (TKindFenster* k : Dichtefenster()) {
        vorher.push_back(Bild(k));
        beschreibung.push_back(k->Image1->accessibleDescription());
    }
    Aktion("SondeZeigen1");
    EXPECT_TRUE(z->Sonde.An);
    EXPECT_TRUE(F<QAction>("SondeZeigen1")->isChecked());

    const TBildParameter p{2, 1, 0, z->Groesse, "a0"};
    const TBildMasse g1 = BildMasse(h->Form1->Image1->Picture(), p);
    const int x = g1.cx + 40, y = g1.cy - 70;
    Zeiger(h->Form1, x, y);
    ASSERT_TRUE(z->Sonde.HatPunkt);
    EXPECT_EQ(z->Sonde.Fenster, kFensterPunktdichte);
    EXPECT_EQ(z->Sonde.Punkt, PixelZuEbene(g1, x, y));

    // The readout beside the pointer in this picture, and as its description.
    const QImage punkt = Bild(h->Form1);
    EXPECT_GT(Nahe(punkt, x, y, 10, SondenFarbe), 10);
    EXPECT_GT(Anzahl(punkt, Kasten), 2000);
    const auto zeilen = SondenZeilen(SondeMessen(p, TAnsicht{}, z->Sonde.Punkt), "a0");
    EXPECT_EQ(h->Form1->Image1->accessibleDescription().toStdString(), SondenBeschreibung(zeilen));
    EXPECT_EQ(zeilen.at(0).rfind("r = ", 0), 0u);

    // The same point in the colour picture, without a readout.
    const QImage farbe = Bild(h->Form3);
    const plat::Point q3 = EbeneZuPixel(BildMasse(h->Form3->Image1->Picture(), p), z->Sonde.Punkt);
    EXPECT_GT(Nahe(farbe, q3.x, q3.y, 10, SondenFarbe), 10);
    EXPECT_EQ(Anzahl(farbe, Kasten), 0);
    EXPECT_EQ(h->Form3->Image1->accessibleDescription(), beschreibung[1]);
    // In the 3-D picture where the surface over the point appears.
    const plat::Bitmap& b2 = h->Form2->Image1->Picture();
    const TFlaechenBildpunkt q2 =
        FlaecheZuBild(FlaechenMasse(b2.Width(), b2.Height(), p), p, TAnsicht{}, z->Sonde.Punkt);
    ASSERT_TRUE(q2.ImBild);
    EXPECT_GT(Nahe(Bild(h->Form2), int(std::round(q2.x)), int(std::round(q2.y)), 10, SondenFarbe), 8);
    // The radius on the radial picture's axis.
    const QImage radial = Bild(h->Form5);
    const double r = std::hypot(z->Sonde.Punkt.u, z->Sonde.Punkt.v);
    const int xr = 15 + int(r * radial.width() / z->Groesse);
    EXPECT_GT(Nahe(radial, xr, radial.height() - 14, 5, SondenFarbe), 10);

    // Leaving the picture: every picture is the drawn one again, pixel for pixel.
    Weg(h->Form1);
    EXPECT_FALSE(z->Sonde.HatPunkt);
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_EQ(Bild(Dichtefenster()[i]), vorher[i]) << i;
        EXPECT_EQ(Dichtefenster()[i]->Image1->accessibleDescription(), beschreibung[i]) << i;
    }
}

TEST_F(SondeFenster, MarksFollowANewDrawingAndGoWhenSwitchedOff)
{
    Zustand(3, 2, 0);
    const QImage vorher = Bild(h->Form3);
    Aktion("SondeZeigen1");
    const TBildMasse g = BildMasse(h->Form3->Image1->Picture(), TBildParameter{3, 2, 0, z->Groesse, "a0"});
    Zeiger(h->Form3, g.cx + 20, g.cy + 30);
    ASSERT_EQ(z->Sonde.Fenster, kFensterFarbe);
    EXPECT_GT(Anzahl(Bild(h->Form3), Kasten), 1000);
    // "Alle Fenster neu zeichnen": the marks lie over the new pictures.
    h->Button1Click();
    EXPECT_TRUE(h->Form3->Ueberlagert());
    EXPECT_TRUE(h->Form1->Ueberlagert());
    EXPECT_GT(Anzahl(Bild(h->Form3), Kasten), 1000);
    // Off: no point, no marks, the picture as drawn.
    Aktion("SondeZeigen1");
    EXPECT_FALSE(z->Sonde.An);
    EXPECT_FALSE(z->Sonde.HatPunkt);
    EXPECT_FALSE(h->Form3->Ueberlagert());
    EXPECT_EQ(Bild(h->Form3), vorher);
}

TEST_F(SondeFenster, ArrowKeysMoveThePointEscapeTakesItAway)
{
    Zustand(2, 1, 1);
    Aktion("SondeZeigen1");
    const double schritt = z->Groesse / 100.0;
    struct Fall {
        TKindFenster* fenster;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalter;
        double du, dv; // steps of a hundredth of the size
    };
    // Up moves up the dot and colour pictures and to the back of the 3-D picture.
    const Fall faelle[] = {
        {h->Form1, Qt::Key_Right, Qt::NoModifier, 1, 0},
        {h->Form1, Qt::Key_Up, Qt::NoModifier, 0, 1},
        {h->Form1, Qt::Key_Left, Qt::ShiftModifier, -10, 0},
        {h->Form3, Qt::Key_Down, Qt::NoModifier, 0, -1},
        {h->Form2, Qt::Key_Up, Qt::NoModifier, 0, -1},
        {h->Form2, Qt::Key_Down, Qt::ShiftModifier, 0, 10},
    };
    TEbenenpunkt erwartet{};
    for (const Fall& f : faelle) {
        f.fenster->Image1->setFocus();
        QTest::keyClick(f.fenster->Image1, f.taste, f.umschalter);
        erwartet.u += f.du * schritt;
        erwartet.v += f.dv * schritt;
        ASSERT_TRUE(z->Sonde.HatPunkt) << f.fenster->objectName().toStdString();
        EXPECT_NEAR(z->Sonde.Punkt.u, erwartet.u, 1e-12);
        EXPECT_NEAR(z->Sonde.Punkt.v, erwartet.v, 1e-12);
        EXPECT_TRUE(f.fenster->Image1->accessibleDescription().startsWith("Messpunkt: r = "));
    }
    EXPECT_EQ(z->Sonde.Fenster, kFenster3D);
    QTest::keyClick(h->Form2->Image1, Qt::Key_Escape);
    EXPECT_FALSE(z->Sonde.HatPunkt);
    EXPECT_FALSE(h->Form2->Ueberlagert());
    // Keys with Ctrl belong to the menus, not to the probe.
    QTest::keyClick(h->Form2->Image1, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FALSE(z->Sonde.HatPunkt);
}

TEST_F(SondeFenster, ThreeDPictureReadsTheSurfaceUnderThePointer)
{
    Zustand(1, 0, 0);
    Aktion("SondeZeigen1");
    const TBildParameter p{1, 0, 0, z->Groesse, "a0"};
    const plat::Bitmap& bild = h->Form2->Image1->Picture();
    const TFlaechenMasse g = FlaechenMasse(bild.Width(), bild.Height(), p);
    // In front of the 1s peak, on its slope.
    const TEbenenpunkt vorn{0.3, 0.6};
    const TFlaechenBildpunkt b = FlaecheZuBild(g, p, TAnsicht{}, vorn);
    ASSERT_TRUE(b.Sichtbar);
    Zeiger(h->Form2, int(std::round(b.x)), int(std::round(b.y)));
    ASSERT_TRUE(z->Sonde.HatPunkt);
    EXPECT_EQ(z->Sonde.Fenster, kFenster3D);
    EXPECT_NEAR(z->Sonde.Punkt.u, vorn.u, 4 / g.s);
    EXPECT_NEAR(z->Sonde.Punkt.v, vorn.v, 4 / g.s);
    EXPECT_GT(Anzahl(Bild(h->Form2), Kasten), 1000);
    // Above the peak there is no surface: no point.
    Zeiger(h->Form2, g.cx, 2);
    EXPECT_FALSE(z->Sonde.HatPunkt);
    EXPECT_FALSE(h->Form2->Ueberlagert());
}

} // namespace

namespace {

TEST_F(SondeFenster, TurnedThreeDPictureKeepsThePointAndItsMark)
{
    Zustand(2, 1, 0);
    Aktion("SondeZeigen1");
    const TBildParameter p{2, 1, 0, z->Groesse, "a0"};
    h->Form2->BlickSetzen(TFlaechenblick{90, 40});
    PLAT_TRY_COMPARE(h->Form2->Caption().contains("Drehung 90°"), true, 5000);
    const plat::Bitmap& bild = h->Form2->Image1->Picture();
    const TFlaechenMasse g = FlaechenMasse(bild.Width(), bild.Height(), p, z->Blick);
    // In front of the lobe on +z, which the quarter turn brings to the right.
    const TEbenenpunkt e{-1.5, 2.0};
    const TFlaechenBildpunkt b = FlaecheZuBild(g, p, TAnsicht{}, e);
    ASSERT_TRUE(b.Sichtbar);
    EXPECT_GT(b.x, g.cx + 5);
    Zeiger(h->Form2, int(std::round(b.x)), int(std::round(b.y)));
    ASSERT_TRUE(z->Sonde.HatPunkt);
    EXPECT_NEAR(z->Sonde.Punkt.u, e.u, 4 / g.s);
    EXPECT_NEAR(z->Sonde.Punkt.v, e.v, 4 / g.s);
    // Up moves along the turned picture's depth: here along −x of the plane.
    const TEbenenpunkt vorher = z->Sonde.Punkt;
    h->Form2->Image1->setFocus();
    QTest::keyClick(h->Form2->Image1, Qt::Key_Up);
    EXPECT_NEAR(z->Sonde.Punkt.u, vorher.u + z->Groesse / 100.0, 1e-12);
    EXPECT_NEAR(z->Sonde.Punkt.v, vorher.v, 1e-12);
    // Turning again draws the picture anew, with the mark over it.
    h->Form2->BlickSetzen(TFlaechenblick{120, 40});
    PLAT_TRY_COMPARE(h->Form2->Caption().contains("Drehung 120°"), true, 5000);
    EXPECT_TRUE(h->Form2->Ueberlagert());
}

} // namespace

namespace {

QString GaleriePfad(const QString& name)
{
    QDir().mkpath(GALLERY_DIR);
    return QString(GALLERY_DIR) + "/" + name + ".png";
}

// Pictures of the probe for people to look at: the readout in each density window.
TEST_F(SondeFenster, Galerie)
{
    h->showNormal();
    h->setGeometry(0, 0, 1600, 1000);
    QApplication::processEvents();
    h->MassstabNehmen();
    h->NormalEinstellung1Click();
    Aktion("SondeZeigen1");
    struct Fall {
        const char* name;
        int n, l, m;
        int fenster; // 1 dots, 3 colours, 2 surface
        double u, v;
    };
    const Fall faelle[] = {
        {"1s-dots", 1, 0, 0, kFensterPunktdichte, 0.8, 0.6},
        {"3dz2-colours", 3, 2, 0, kFensterFarbe, 2.5, -4.0},
        {"4f3-surface", 4, 3, 3, kFenster3D, 6.0, 4.0},
    };
    for (const Fall& f : faelle) {
        Zustand(f.n, f.l, f.m);
        TKindFenster* k = f.fenster == kFensterPunktdichte ? static_cast<TKindFenster*>(h->Form1)
                          : f.fenster == kFensterFarbe     ? static_cast<TKindFenster*>(h->Form3)
                                                           : static_cast<TKindFenster*>(h->Form2);
        const TBildParameter p{f.n, f.l, f.m, z->Groesse, "a0"};
        const plat::Bitmap& b = k->Image1->Picture();
        int x = 0, y = 0;
        if (k == h->Form2) {
            const TFlaechenBildpunkt q =
                FlaecheZuBild(FlaechenMasse(b.Width(), b.Height(), p), p, TAnsicht{}, {f.u, f.v});
            x = int(std::round(q.x));
            y = int(std::round(q.y));
        } else {
            const plat::Point q = EbeneZuPixel(BildMasse(b, p), {f.u, f.v});
            x = q.x;
            y = q.y;
        }
        Zeiger(k, x, y);
        EXPECT_TRUE(z->Sonde.HatPunkt) << f.name;
        QApplication::processEvents();
        EXPECT_TRUE(h->grab().toImage().save(GaleriePfad(QString("orbitview-probe-") + f.name))) << f.name;
    }
}

} // namespace
