// The main window: start state, zoom and navigation, dragging, redraw, lattice and
// beam, printing.
#include "Hauptfenster.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"

#include <QFile>
#include <QPrinter>

#include <cmath>

namespace {

// Drives the main window through its own widgets, with synthetic wheel and mouse events and modal
// dialogs answered from callbacks, then checks the scene, the labels and the button states. The
// window tests each start from a fresh fixture that shows the whole apparatus. Zooming and panning
// change the scale and origin at once, while the picture is redrawn later in the event loop, so a
// test runs processEvents before it looks at pixels or at Szenenzahl. Computed lengths are
// compared by Nah, whose tolerance is relative to its second argument: the expected value goes
// there, and an expected zero would demand an exact match.
bool Nah(long double a, long double b) { return std::fabs(double(a - b)) <= 1e-9 * std::fabs(double(b)); }

TEST_F(Hauptfenster, Startzustand)
{
    // Recorded by the fixture inside the start screen's modal loop, because by now that screen is
    // closed and the main window is visible.
    EXPECT_TRUE(startAllein) << "start screen first, alone, with the lattice built";
    EXPECT_EQ(h->windowTitle(), "Folimar-Zoom");
    EXPECT_EQ(F<plat::Label>("Label6")->Caption(), "0");
    EXPECT_EQ(F<plat::Label>("Label8")->Caption(), "");
    EXPECT_FALSE(F<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_FALSE(F<QCheckBox>("CheckBox4")->isEnabled());
    EXPECT_FALSE(F<QPushButton>("Button12")->isEnabled());
    // Zooming out and panning are off because the start view is already the widest one; only
    // zooming in is possible.
    for (const char* pfeil : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton2"})
        EXPECT_FALSE(F<plat::SpeedButton>(pfeil)->isEnabled()) << pfeil;
    EXPECT_TRUE(F<plat::SpeedButton>("SpeedButton1")->isEnabled());
    EXPECT_FALSE(F<plat::SpeedButton>("SpeedButton1")->Down());
    EXPECT_EQ(F<plat::SpeedButton>("SpeedButton1")->toolTip(), "Hineinzoomen");
    EXPECT_EQ(F<plat::Label>("Label11")->Caption(), "Verschieben durch Drag&Drop");
    EXPECT_EQ(F<plat::PaintBox>("PaintBox1")->size(), QSize(672, 672));

    ASSERT_NE(h->Gitter(), nullptr);
    EXPECT_EQ(h->Gitter()->Elementname(), "Gold");
    EXPECT_EQ(h->Gitter()->Winkel(), 11);
    EXPECT_EQ(h->Schar(), nullptr);
    // The whole apparatus, 0.26 m on 672 pixels.
    EXPECT_TRUE(Nah(Szene().Massstab(), 0.26L / 672));
    // Compared exactly, since Zoomstufe keeps zooming out while the scale is below this maximum.
    EXPECT_EQ(Szene().Massstab(), Szene().MassstabMax());
    // The gold foil, 20 atom diameters plus the margins of the lattice region, wide.
    EXPECT_TRUE(Nah(Szene().Einstellungen().Folienbreite, 20 * 2.8e-10L + 2 * (1e-19L + 0.9L * 1.4e-10L)));
    EXPECT_EQ(Szene().Einstellungen().FarbeFolie, (plat::Color{248, 218, 0}));
    // The picture on the screen is the scene as drawn, background RGB 221, 221, 153.
    const QImage bild = Bildfeld()->grab().toImage();
    EXPECT_EQ(bild.pixelColor(5, 5), QColor(221, 221, 153));
    EXPECT_EQ(bild.pixelColor(0, 0), QColor(0, 0, 0));
}

// Two off-centre pointer positions must give the same view, which shows that the pointer does not
// steer the zoom at this scale.
TEST_F(Hauptfenster, EineRasteZoomtEinenSchrittUmDieMitte)
{
    const long double m0 = Szene().Massstab();
    for (QPoint wo : {QPoint(20, 30), QPoint(600, 500)}) {
        Rad(-1, wo);
        QApplication::processEvents();
        EXPECT_TRUE(Nah(Szene().Massstab(), m0 * 0.8L));
        // Centred on the foil: the window is 0.8 * 0.26 m wide.
        EXPECT_TRUE(Nah(Szene().Ursprung().x, -0.104L));
        EXPECT_TRUE(Nah(Szene().Ursprung().y, -0.104L));
        Rad(1, wo);
        // Exact, not Nah: multiplying by 0.8 and then by 1.25 may leave a rounding error, but the
        // way back has to end on the maximum itself or the zoom-out button would stay enabled.
        EXPECT_EQ(Szene().Massstab(), m0);
    }
    EXPECT_FALSE(F<plat::SpeedButton>("SpeedButton2")->isEnabled());
}

TEST_F(Hauptfenster, RadDrehungZeichnetEinmalProSchleifendurchlauf)
{
    // Lets any drawing left over from the start finish, so that the count below covers only the
    // wheel notches.
    QApplication::processEvents();
    const int vorher = h->Szenenzahl();
    for (int i = 0; i < 5; ++i)
        Rad(-1);
    EXPECT_EQ(h->Szenenzahl(), vorher) << "nothing drawn inside the wheel handlers";
    QApplication::processEvents();
    EXPECT_EQ(h->Szenenzahl(), vorher + 1);
    // All five notches count although only one picture was drawn: the scale is 0.8^5 = 0.32768 of
    // the maximum.
    EXPECT_TRUE(Nah(Szene().Massstab(), Szene().MassstabMax() * 0.8L * 0.8L * 0.8L * 0.8L * 0.8L));
    // Painting only copies the picture.
    for (int i = 0; i < 3; ++i)
        Bildfeld()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(h->Szenenzahl(), vorher + 1);
}

TEST_F(Hauptfenster, NavigationUeberAlleZoomstufen)
{
    // From 0.26 m / 672 px down to 20 nuclear radii of gold: ln(max/min)/ln(1.25),
    // rounded up, is 126 notches.
    const long double rk = 1.4e-15L * std::cbrt(196.97L);
    // With rk about 8.15e-15 m the ratio of the scales is about 1.6e12, and its logarithm divided
    // by ln(1.25) gives about 125.9. The last notch is therefore shorter than a full step and must
    // stop at the minimum.
    const int erwartet = int(std::ceil(std::log((0.26L / 672) / (20 * rk / 672)) / std::log(1.25L)));
    ASSERT_EQ(erwartet, 126);
    int rasten = 0;
    auto* hinein = F<plat::SpeedButton>("SpeedButton1");
    auto* heraus = F<plat::SpeedButton>("SpeedButton2");
    // The bound of 200 ends the loop should the button never become disabled; the count check
    // below then fails instead of the test hanging.
    while (hinein->isEnabled() && rasten < 200) {
        Rad(-1);
        ++rasten;
        QApplication::processEvents();
        // Compared after every notch, so the arrows must switch on exactly at the notch where the
        // scale reaches GrenzeGitter, neither earlier nor later.
        const bool pfeile = Szene().Massstab() <= Szene().GrenzeGitter();
        for (const char* p : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6"})
            ASSERT_EQ(F<plat::SpeedButton>(p)->isEnabled(), pfeile) << p << " at notch " << rasten;
        ASSERT_TRUE(heraus->isEnabled());
    }
    EXPECT_EQ(rasten, erwartet);
    EXPECT_EQ(Szene().Massstab(), Szene().MassstabMin());
    // At the limit another notch changes nothing.
    const TPunkt u = Szene().Ursprung();
    Rad(-1);
    EXPECT_EQ(Szene().Ursprung().x, u.x);
    EXPECT_EQ(Szene().Ursprung().y, u.y);
    // And all the way back out.
    int zurueck = 0;
    // No event loop turn runs in here, so the button has to be updated within the wheel handler
    // itself; a delayed update would send surplus notches and spoil the count.
    while (heraus->isEnabled() && zurueck < 200) {
        Rad(1);
        ++zurueck;
    }
    EXPECT_EQ(zurueck, erwartet);
    EXPECT_EQ(Szene().Massstab(), Szene().MassstabMax());
    EXPECT_FALSE(F<plat::SpeedButton>("SpeedButton3")->isEnabled());
}

TEST_F(Hauptfenster, ZoomknopfMitKlickModus)
{
    auto* hinein = F<plat::SpeedButton>("SpeedButton1");
    const long double m0 = Szene().Massstab();
    // One click does two things: it zooms a step at once and leaves the button down, so that
    // clicks on the picture go on zooming.
    hinein->click();
    EXPECT_TRUE(hinein->Down());
    EXPECT_EQ(Bildfeld()->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(Nah(Szene().Massstab(), m0 * 0.8L));
    // Each click on the picture zooms one more step.
    Druecken({100, 100});
    Loslassen({100, 100});
    EXPECT_TRUE(Nah(Szene().Massstab(), m0 * 0.64L));
    EXPECT_TRUE(F<plat::SpeedButton>("SpeedButton2")->isEnabled());
    // Clicking the button again ends the mode without zooming.
    hinein->click();
    EXPECT_FALSE(hinein->Down());
    EXPECT_EQ(Bildfeld()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(Nah(Szene().Massstab(), m0 * 0.64L));
    Druecken({100, 100});
    Loslassen({100, 100});
    EXPECT_TRUE(Nah(Szene().Massstab(), m0 * 0.64L));

    // Deep inside the clicked point moves to the centre.
    Zoomstufe(120);
    // Pressing the button already zooms one step, so the target point is read only afterwards, at
    // the scale the picture click starts from.
    hinein->click();
    const TPunkt ziel = Szene().PixelZuPunkt(400, 300);
    Druecken({400, 300});
    Loslassen({400, 300});
    const TPunkt mitte = Szene().PixelZuPunkt(336, 336);
    // The scale is metres per pixel, so this tolerance allows the clicked point to miss the centre
    // by one pixel.
    EXPECT_NEAR(double(mitte.x - ziel.x), 0.0, double(Szene().Massstab()));
    EXPECT_NEAR(double(mitte.y - ziel.y), 0.0, double(Szene().Massstab()));

    // Reaching the deepest zoom releases and disables the button, the arrow is back.
    for (int i = 0; i < 10 && hinein->Down(); ++i) {
        // Step 120 plus the button click and the picture click makes 122, so four more clicks
        // reach the limit at 126; the bound of 10 only prevents an endless loop.
        Druecken({336, 336});
        Loslassen({336, 336});
    }
    EXPECT_EQ(Szene().Massstab(), Szene().MassstabMin());
    EXPECT_FALSE(hinein->Down());
    EXPECT_FALSE(hinein->isEnabled());
    EXPECT_EQ(Bildfeld()->cursor().shape(), Qt::ArrowCursor);

    // The zoom-out button in the same way; only one of the two is ever down.
    auto* heraus = F<plat::SpeedButton>("SpeedButton2");
    heraus->click();
    EXPECT_TRUE(heraus->Down());
    EXPECT_FALSE(hinein->Down());
    EXPECT_TRUE(Nah(Szene().Massstab(), Szene().MassstabMin() * 1.25L));
    EXPECT_TRUE(hinein->isEnabled());
}

TEST_F(Hauptfenster, ZiehenMitSchwelle)
{
    // Whole apparatus: dragging moves nothing.
    const TPunkt u0 = Szene().Ursprung();
    Druecken({300, 300});
    Ziehen({350, 360});
    Loslassen({350, 360});
    EXPECT_EQ(Szene().Ursprung().x, u0.x);
    EXPECT_EQ(Szene().Ursprung().y, u0.y);

    // Narrower than the lattice region: the picture follows the mouse.
    Zoomstufe(118);
    // Guards the premise of the rest: at step 118 the view is only about 0.26 m * 0.8^118 =
    // 9.5e-13 m wide. In a view wider than the lattice region the drag checks below would prove
    // nothing.
    ASSERT_LT(Szene().SichtBreite(),
              Szene().Gitter().Gitterbereich().P2.x - Szene().Gitter().Gitterbereich().P1.x);
    const TPunkt u = Szene().Ursprung();
    const long double m = Szene().Massstab();
    Druecken({300, 300});
    // 3 pixels across and 4 up make a distance of exactly 5, so the limit itself must not yet
    // start a drag.
    Ziehen({303, 296}); // within 5 pixels: no drag yet
    EXPECT_EQ(Szene().Ursprung().x, u.x);
    EXPECT_NE(Bildfeld()->cursor().shape(), Qt::PointingHandCursor);
    Ziehen({310, 305}); // the drag starts and pans from the pressed point
    EXPECT_EQ(Bildfeld()->cursor().shape(), Qt::PointingHandCursor);
    // The picture follows the mouse to the right, so the origin moves left: 310 - 300 = 10 pixels
    // times m. The pixels spent below the threshold are not lost.
    EXPECT_TRUE(Nah(Szene().Ursprung().x, u.x - 10 * m));
    EXPECT_TRUE(Nah(Szene().Ursprung().y, u.y - 5 * m));
    // No event loop turn has run since the drag began, so its redraw is still due and falls
    // together with the two moves that follow.
    const int vorher = h->Szenenzahl();
    Ziehen({312, 305});
    Ziehen({314, 305});
    QApplication::processEvents();
    EXPECT_EQ(h->Szenenzahl(), vorher + 1) << "one drawing for the moves of one loop turn";
    // Measured from the pressed point again, 314 - 300 = 14 pixels, not added up from the single
    // moves.
    EXPECT_TRUE(Nah(Szene().Ursprung().x, u.x - 14 * m));
    Loslassen({314, 305});
    EXPECT_EQ(Bildfeld()->cursor().shape(), Qt::ArrowCursor);
    // Ziehen still reports the left button as held, so it is the release before it that must have
    // ended the drag, not the button state of this move.
    Ziehen({400, 400}); // no button: nothing
    EXPECT_TRUE(Nah(Szene().Ursprung().x, u.x - 14 * m));
}

TEST_F(Hauptfenster, PfeileVerschiebenImGitter)
{
    Zoomstufe(118);
    const TPunkt u = Szene().Ursprung();
    const long double w = Szene().SichtBreite(), hh = Szene().SichtHoehe();
    F<plat::SpeedButton>("SpeedButton5")->click(); // right
    // Each arrow shifts the view by a fifth of its size, and y grows downwards. Going right then
    // left, and down then up, must lead back to the start.
    EXPECT_TRUE(Nah(Szene().Ursprung().x, u.x + 0.2L * w));
    F<plat::SpeedButton>("SpeedButton6")->click(); // left
    EXPECT_TRUE(Nah(Szene().Ursprung().x, u.x));
    F<plat::SpeedButton>("SpeedButton4")->click(); // down
    EXPECT_TRUE(Nah(Szene().Ursprung().y, u.y + 0.2L * hh));
    F<plat::SpeedButton>("SpeedButton3")->click(); // up
    EXPECT_TRUE(Nah(Szene().Ursprung().y, u.y));
}

TEST_F(Hauptfenster, NeueSchar)
{
    // Any step other than the start view will do: a beam that reset the zoom would go unnoticed at
    // step 0.
    Zoomstufe(3);
    const long double m = Szene().Massstab();
    Schar(20, 5);
    ASSERT_NE(h->Schar(), nullptr);
    EXPECT_EQ(h->Schar()->Anzahl(), 20);
    EXPECT_EQ(F<plat::Label>("Label6")->Caption(), "20");
    EXPECT_EQ(F<plat::Label>("Label8")->Caption(), "5 MeV");
    EXPECT_TRUE(F<QCheckBox>("CheckBox4")->isEnabled());
    EXPECT_FALSE(F<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_TRUE(F<QPushButton>("Button12")->isEnabled());
    EXPECT_EQ(Szene().Massstab(), m) << "the view stays";
    EXPECT_EQ(Szene().Schar(), h->Schar());

    // Paths on: drawn at once; a new beam keeps the box checked.
    const QImage ohne = plat::QtImage(*const_cast<plat::Bitmap*>(h->Bild())).copy();
    F<QCheckBox>("CheckBox4")->click();
    QApplication::processEvents();
    // copy() makes a deep copy, so drawing into the window's bitmap later cannot change a picture
    // that is still to be compared.
    const QImage mit = plat::QtImage(*const_cast<plat::Bitmap*>(h->Bild())).copy();
    EXPECT_NE(ohne, mit);
    Schar(30, 4);
    EXPECT_TRUE(F<QCheckBox>("CheckBox4")->isChecked());
    EXPECT_EQ(h->Schar()->Anzahl(), 30);
}

TEST_F(Hauptfenster, ScharDialogVorDemErstenOkGeschlossen)
{
    // With no confirmed values yet, Escape must leave the window as it was at the start, without a
    // beam.
    NeueSchar([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(h->Schar(), nullptr);
    EXPECT_EQ(F<plat::Label>("Label6")->Caption(), "0");
    EXPECT_FALSE(F<QCheckBox>("CheckBox4")->isEnabled());
    EXPECT_FALSE(F<QPushButton>("Button12")->isEnabled());

    // After a first OK, closing computes again with the confirmed values.
    Schar(15, 3);
    ASSERT_NE(h->Schar(), nullptr);
    // The 99 is typed but never confirmed, so the new beam must again have 15 particles at 3 MeV.
    NeueSchar([](QWidget* d) {
        Find<plat::SpinEdit>(d, "SpinEdit1")->SetValue(99);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    ASSERT_NE(h->Schar(), nullptr);
    EXPECT_EQ(h->Schar()->Anzahl(), 15);
    EXPECT_EQ(F<plat::Label>("Label8")->Caption(), "3 MeV");
}

// A progress display that fails at its first report. It sets the wait cursor in Beginne and takes
// it back in Beende, so a cursor left over afterwards reveals that Beende was not called when the
// calculation threw.
struct Wirft : IFortschritt {
    bool offen = false;
    void Beginne(const std::string&, int) override
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        offen = true;
    }
    void Fortschritt(int, int) override { throw std::runtime_error("Testabbruch"); }
    void Beende() override
    {
        // Qt stacks override cursors, so one is taken back only if Beginne set it; a second Beende
        // does nothing.
        if (offen)
            QGuiApplication::restoreOverrideCursor();
        offen = false;
    }
};

TEST_F(Hauptfenster, FehlerBeimBerechnenDerSchar)
{
    Wirft wirft;
    h->SetzeFortschrittsanzeige(&wirft);
    // Two windows in turn: the beam dialog, then the warning box.
    QString text;
    {
        auto dialog = AnswerModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "TForm6");
            Find<plat::SpinEdit>(d, "SpinEdit1")->SetValue(5000);
            Find<plat::SpinEdit>(d, "SpinEdit2")->SetValue(1);
            Find<QPushButton>(d, "Button1")->click();
        });
        auto warnung = AnswerModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << w->objectName().toStdString();
            EXPECT_EQ(box->windowTitle(), "Fehler");
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            // Kept for checking after both windows have closed.
            text = box->text();
            box->accept();
        });
        F<QPushButton>("Button6")->click();
    }
    EXPECT_TRUE(text.contains("Testabbruch")) << text.toStdString();
    EXPECT_EQ(h->Schar(), nullptr);
    EXPECT_EQ(Szene().Schar(), nullptr);
    EXPECT_EQ(F<plat::Label>("Label6")->Caption(), "0");
    EXPECT_FALSE(F<QPushButton>("Button12")->isEnabled());
    // Holds only if the error path also called Beende.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Hauptfenster, NeuesAtomgitter)
{
    // Beam and zoom are set first so that the new lattice has something to discard and reset.
    Schar(10);
    Zoomstufe(60);
    {
        auto antwort = AnswerModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "TForm5");
            Find<QComboBox>(d, "ComboBox1")->setCurrentIndex(1);
            Find<plat::SpinEdit>(d, "SpinEdit1")->SetValue(30);
            Find<plat::SpinEdit>(d, "SpinEdit2")->SetValue(50);
            Find<plat::SpinEdit>(d, "SpinEdit3")->SetValue(5);
            Find<QPushButton>(d, "Button1")->click();
        });
        F<QPushButton>("Button1")->click();
    }
    EXPECT_FALSE(f->Warten->isVisible());
    ASSERT_NE(h->Gitter(), nullptr);
    EXPECT_EQ(h->Gitter()->Elementname(), "Silber");
    EXPECT_EQ(h->Gitter()->Winkel(), 5);
    EXPECT_EQ(h->Schar(), nullptr);
    EXPECT_EQ(F<plat::Label>("Label6")->Caption(), "0");
    EXPECT_EQ(Szene().Massstab(), Szene().MassstabMax()) << "whole apparatus again";
    EXPECT_EQ(Szene().Einstellungen().FarbeFolie, (plat::Color{192, 192, 192}));
    // 30 atoms of 3.2e-10 m give 9.6e-9 m, and a margin of 0.9 atom radii on both sides adds
    // 2.88e-10 m, together about 9.888e-9 m. The 50 entered in the second field does not affect
    // this width.
    EXPECT_TRUE(Nah(Szene().Einstellungen().Folienbreite, 30 * 3.2e-10L + 2 * (1e-19L + 0.9L * 1.6e-10L)));
    EXPECT_FALSE(F<plat::SpeedButton>("SpeedButton2")->isEnabled());
    EXPECT_FALSE(F<plat::SpeedButton>("SpeedButton3")->isEnabled());
    EXPECT_TRUE(F<plat::SpeedButton>("SpeedButton1")->isEnabled());
}

TEST_F(Hauptfenster, WinkelverteilungNurMitSchar)
{
    Schar(40);
    auto antwort = AnswerModal([&](QWidget* w) {
        EXPECT_EQ(w->objectName(), "TForm7");
        EXPECT_EQ(Find<plat::Label>(w, "Label3")->Caption(), "40");
        EXPECT_EQ(Find<plat::StringGrid>(w, "StringGrid1")->Cells(0, 181).trimmed(), "180°");
        Find<QPushButton>(w, "Button1")->click();
    });
    F<QPushButton>("Button12")->click();
    // Without this the test would pass even if the window never opened, because the checks in the
    // callback would simply not run.
    EXPECT_TRUE(antwort.Answered());
}

TEST(Druckziel, SeitenbreiteMinusRaender)
{
    // The scene goes to (100, 100), page width - 200 wide, height in proportion.
    EXPECT_EQ(plat::PrintTargetAt(QSize(672, 672), QPoint(100, 100), 4800 - 200),
              QRect(100, 100, 4600, 4600));
    EXPECT_EQ(plat::PrintTargetAt(QSize(400, 300), QPoint(100, 100), 1000 - 200), QRect(100, 100, 800, 600));
    // 800 * 100 / 300 is 266.67, so the height is cut off to whole pixels, not rounded.
    EXPECT_EQ(plat::PrintTargetAt(QSize(300, 100), QPoint(100, 100), 1000 - 200), QRect(100, 100, 800, 266));
}

TEST_F(Hauptfenster, DruckenHochformat)
{
    const QString pdf = QString(GALLERY_DIR) + "/foilscatter-main-print.pdf";
    std::filesystem::create_directories(GALLERY_DIR);
    // A file from an earlier run would defeat the check that cancelling prints nothing.
    QFile::remove(pdf);
    QPrinter& drucker = plat::SharedPrinter();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    // Deliberately the opposite of the expected result: the page comes out in portrait only if
    // printing sets the orientation itself.
    drucker.setPageOrientation(QPageLayout::Landscape);

    QApplication::processEvents();
    int vorher = h->Szenenzahl();
    {
        auto antwort = AnswerModal([](QWidget* d) {
            EXPECT_EQ(d->objectName(), "Druckdialog");
            static_cast<QDialog*>(d)->reject();
        });
        F<QPushButton>("Button9")->click();
    }
    EXPECT_FALSE(QFile::exists(pdf)) << "a cancelled dialog prints nothing";
    QApplication::processEvents();
    EXPECT_EQ(h->Szenenzahl(), vorher + 1) << "repainted also when cancelled";

    Schar(10);
    // Possible only after the beam exists, since the box is disabled until then.
    F<QCheckBox>("CheckBox4")->click();
    {
        auto antwort = AnswerModal([](QWidget* d) {
            EXPECT_EQ(d->objectName(), "Druckdialog");
            static_cast<QDialog*>(d)->accept();
        });
        F<QPushButton>("Button9")->click();
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the normal cursor is back";
    plat::test::ExpectOnePortraitImagePage(pdf);
    // The printer is shared beyond this test, so the file name must not stay set for later
    // printing.
    drucker.setOutputFileName(QString());
}

TEST_F(Hauptfenster, EndeSchliesst)
{
    // Such a request must be ignored; the window closes only through its own button below.
    h->close(); // a window manager's close request
    EXPECT_TRUE(h->isVisible());
    ASSERT_NE(h->Szene(), nullptr);
    F<QPushButton>("Button10")->click();
    EXPECT_FALSE(h->isVisible());
    // Closing releases the scene and the lattice. From here on the fixture's Szene() must not be
    // used, as it dereferences this pointer.
    EXPECT_EQ(h->Szene(), nullptr);
    EXPECT_EQ(h->Gitter(), nullptr);
}

} // namespace
