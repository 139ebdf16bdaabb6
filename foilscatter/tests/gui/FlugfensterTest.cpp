// The flight of the beam from the main window: its key and the scene's context menu,
// start, pause, single frames and back to the start, speed and number of particles,
// the frames over the scene as last drawn (the scene is not drawn again), the hit
// table at the end beside the angle distribution, and the flight going with its beam.
#include "Hauptfenster.h"
#include "foilscatter/Flug.h"
#include "foilscatter/FlugFormular.h"
#include "foilscatter/Flugbild.h"
#include "foilscatter/Kontextmenue.h"
#include "foilscatter/Zusaetze.h"
#include "platform/CanvasQt.h"
#include "platform/Help.h"
#include "platform/testing/AccessTesting.h"

#include <QAction>
#include <QMenu>

#include <cmath>

namespace {

class Flugfenster : public Hauptfenster {
protected:
    TFlugFormular* W() { return h->Flugfenster(); }
    template <class T> T* WF(const char* name) { return Find<T>(W(), name); }
    void Oeffnen()
    {
        Find<QAction>(h, "Flugaktion")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(W()->isVisible());
    }
    // Pixels of the particles' colour in the picture as shown.
    int Teilchenpixel()
    {
        h->SzeneAktualisieren();
        const QImage b = Bildfeld()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                n += b.pixel(x, y) == Teilchenfarbe.Rgb32();
        return n;
    }
    const TFlug& Flug() { return *h->Flug(); }
};

TEST_F(Flugfenster, TasteUndKontextmenue)
{
    // Without a beam the window says so and its buttons are disabled.
    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    Bildfeld()->setFocus();
    QTest::keyClick(h->windowHandle(), Qt::Key_F, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_TRUE(W()->isVisible());
    EXPECT_EQ(h->Flug(), nullptr);
    EXPECT_FALSE(WF<QPushButton>("Button1")->isEnabled());
    EXPECT_EQ(WF<plat::Label>("Label6")->Caption(), "Noch keine Alphateilchen-Schar.");
    W()->Close();
    // A beam, then the window from the scene's context menu: all 200 fly.
    Schar(200);
    Bildfeld()->setFocus();
    QTest::keyClick(Bildfeld(), Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    QMenu* m = OffenesKontextmenue();
    ASSERT_NE(m, nullptr);
    QAction* flug = nullptr;
    for (QAction* a : m->actions())
        if (a->text() == "Flug der Alphateilchen ...")
            flug = a;
    ASSERT_NE(flug, nullptr);
    flug->trigger();
    m->close();
    QApplication::processEvents();
    ASSERT_TRUE(W()->isVisible());
    ASSERT_NE(h->Flug(), nullptr);
    EXPECT_EQ(Flug().Anzahl(), 200);
    EXPECT_TRUE(WF<QPushButton>("Button1")->isEnabled());
    EXPECT_EQ(WF<plat::Label>("Label6")->Caption(), "Gelandet: 0 von 200 fliegenden Teilchen");
    EXPECT_EQ(WF<plat::StringGrid>("StringGrid1")->Cells(0, 2), "30° oben");
    EXPECT_EQ(WF<plat::StringGrid>("StringGrid1")->Cells(1, 2), "15–44°");
}

TEST_F(Flugfenster, StartPauseSchrittUndAnfang)
{
    Schar(300, 1);
    Oeffnen();
    auto* start = WF<QPushButton>("Button1");
    // A screen reader hears of the flight with the scene.
    auto beschreibung = [&] { return plat::test::AccessibleDescription(Bildfeld()); };
    EXPECT_TRUE(beschreibung().ends_with("300 Alphateilchen, Bahnen nicht dargestellt; Flug der "
                                         "Alphateilchen angehalten, gelandet: 0 von 300"))
        << beschreibung();
    const Extended rate = Flug().Rate(Szene().Massstab());
    EXPECT_EQ(rate, 200 * Szene().Massstab() / Flug().Startgeschwindigkeit());
    start->click();
    EXPECT_TRUE(Flug().Laeuft());
    EXPECT_EQ(start->text(), "Pause");
    EXPECT_TRUE(beschreibung().ends_with("; Flug der Alphateilchen läuft, gelandet: 0 von 300"))
        << beschreibung();
    h->FlugWeiter(0.05);
    h->FlugWeiter(0.05);
    EXPECT_NEAR(static_cast<double>(Flug().Zeit() / rate), 0.1, 1e-12);
    start->click();
    EXPECT_FALSE(Flug().Laeuft());
    EXPECT_EQ(start->text(), "Start");
    h->FlugWeiter(0.05);
    EXPECT_NEAR(static_cast<double>(Flug().Zeit() / rate), 0.1, 1e-12);
    WF<QPushButton>("Button2")->click();
    EXPECT_NEAR(static_cast<double>(Flug().Zeit() / rate), 0.1 + 1.0 / 60, 1e-12);
    EXPECT_FALSE(Flug().Laeuft());
    // The speed, and a number of particles that keeps the time.
    WF<plat::SpinEdit>("SpinEdit1")->SetValue(500);
    EXPECT_EQ(Flug().Tempo(), 500);
    const Extended t = Flug().Zeit();
    WF<plat::SpinEdit>("SpinEdit2")->SetValue(50);
    EXPECT_EQ(Flug().Anzahl(), 50);
    EXPECT_EQ(Flug().Tempo(), 500);
    EXPECT_EQ(Flug().Zeit(), t);
    WF<QCheckBox>("CheckBox1")->click();
    EXPECT_EQ(Flug().Anzahl(), 300);
    EXPECT_FALSE(WF<plat::SpinEdit>("SpinEdit2")->isEnabled());
    WF<QPushButton>("Button3")->click();
    EXPECT_EQ(Flug().Zeit(), 0.0L);
    // The values stay when the window is shown again; the flight pauses while closed.
    start->click();
    W()->Close();
    EXPECT_FALSE(Flug().Laeuft());
    EXPECT_FALSE(h->FlugSichtbar());
    EXPECT_TRUE(beschreibung().ends_with("300 Alphateilchen, Bahnen nicht dargestellt")) << beschreibung();
    Oeffnen();
    EXPECT_EQ(WF<plat::SpinEdit>("SpinEdit1")->Value(), 500);
    EXPECT_TRUE(WF<QCheckBox>("CheckBox1")->isChecked());
    WF<QCheckBox>("CheckBox1")->click();
    EXPECT_EQ(Flug().Anzahl(), 50);
    // The frame timer runs the flight by itself.
    start->click();
    PLAT_TRY_VERIFY(Flug().Zeit() > 0.2L * rate, 5000);
    start->click();
}

TEST_F(Flugfenster, BilderUeberDerSzeneBeiJederZoomstufe)
{
    // At each zoom step the particles come into view, move, and the scene is not drawn
    // again for the frames; with the window closed the picture is the scene again.
    Schar(2000, 1);
    F<QCheckBox>("CheckBox4")->click();
    Oeffnen();
    for (const int stufe : {0, 53, 70, 76, 100, 126}) {
        SCOPED_TRACE(stufe);
        Zoomstufe(stufe);
        if (stufe == 126) {
            // Onto the point of a path nearest its nucleus: the particle turning there.
            const TWende w = Wende(*h->Schar());
            ASSERT_GT(h->Schar()->Teilchen(w.Teilchen).Ablenkwinkel(), 20);
            h->ZeigePunkt(w.Ort);
        }
        h->SzeneAktualisieren();
        WF<QPushButton>("Button3")->click();
        WF<QPushButton>("Button1")->click(); // on to where the first particle comes into view
        ASSERT_TRUE(Flug().Laeuft());
        const int szenen = h->Szenenzahl();
        for (int i = 0; i < 60 && Teilchenpixel() == 0; ++i)
            h->FlugWeiter(1.0 / 60);
        EXPECT_GT(Teilchenpixel(), 0);
        const Extended t0 = Flug().Zeit();
        for (int i = 0; i < 30; ++i)
            h->FlugWeiter(1.0 / 60);
        EXPECT_GT(Flug().Zeit(), t0);
        EXPECT_EQ(h->Szenenzahl(), szenen);
        ASSERT_NE(h->Flugbild(), nullptr);
        WF<QPushButton>("Button1")->click();
    }
    W()->Close();
    QApplication::processEvents();
    EXPECT_EQ(h->Flugbild(), nullptr);
    EXPECT_EQ(Teilchenpixel(), 0);
    EXPECT_EQ(Bildfeld()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              plat::QtImage(*h->Bild()).convertToFormat(QImage::Format_RGB32));
}

TEST_F(Flugfenster, Galerie)
{
    // The whole apparatus with the particles on their way to the screen, then the
    // screen just after they have landed, and the deepest view where the most
    // deflected particle turns at its nucleus, paths drawn.
    Schar(2000, 4);
    F<QCheckBox>("CheckBox4")->click();
    Oeffnen();
    WF<QPushButton>("Button1")->click();
    const Extended erste = Flug().Landungen().front().Zeit;
    for (int i = 0; i < 1000 && Flug().Zeit() < 0.8L * erste; ++i)
        h->FlugWeiter(0.05);
    EXPECT_TRUE(Flug().Laeuft());
    EXPECT_EQ(Flug().Gelandet(), 0);
    EXPECT_GT(Teilchenpixel(), 40);
    EXPECT_TRUE(h->grab().toImage().save(QString::fromStdString(GaleriePfad("foilscatter-main-flight-000"))));
    EXPECT_TRUE(
        W()->grab().toImage().save(QString::fromStdString(GaleriePfad("foilscatter-flight-running"))));
    for (int i = 0; i < 1000 && Flug().Laeuft(); ++i)
        h->FlugWeiter(0.05);
    h->FlugWeiter(0.3); // the flashes half faded
    EXPECT_TRUE(Flug().AmEnde());
    EXPECT_EQ(Teilchenpixel(), 0);
    EXPECT_TRUE(
        h->grab().toImage().save(QString::fromStdString(GaleriePfad("foilscatter-main-flight-000-screen"))));

    const TWende w = Wende(*h->Schar());
    const int k = w.Teilchen;
    ASSERT_GT(h->Schar()->Teilchen(k).Ablenkwinkel(), 45);
    Zoomstufe(126);
    h->ZeigePunkt(w.Ort);
    h->SzeneAktualisieren();
    WF<QPushButton>("Button3")->click();
    WF<QPushButton>("Button1")->click(); // on to where it comes into view
    int i = 0;
    while (i < Flug().Anzahl() && Flug().Index(i) != k)
        ++i;
    ASSERT_LT(i, Flug().Anzahl());
    // Half a second past its slowest point.
    for (int n = 0; n < 5000 && Flug().Zeit() < Flug().Eintritt(i) + w.Zeit; ++n)
        h->FlugWeiter(1.0 / 60);
    for (int n = 0; n < 30; ++n)
        h->FlugWeiter(1.0 / 60);
    WF<QPushButton>("Button1")->click();
    const TPixel p = Szene().PunktZuPixel(Flug().Ort(i));
    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < 672 && p.y < 672) << p.x << " " << p.y;
    EXPECT_GT(Teilchenpixel(), 0);
    EXPECT_TRUE(h->grab().toImage().save(QString::fromStdString(GaleriePfad("foilscatter-main-flight-126"))));
}

TEST_F(Flugfenster, TrefferTabelleAmEndeWieDieWinkelverteilung)
{
    Schar(1000, 1);
    Oeffnen();
    WF<plat::SpinEdit>("SpinEdit1")->SetValue(5000);
    WF<QPushButton>("Button1")->click();
    for (int i = 0; i < 2000 && Flug().Laeuft(); ++i)
        h->FlugWeiter(0.1);
    ASSERT_TRUE(Flug().AmEnde());
    EXPECT_EQ(WF<QPushButton>("Button1")->text(), "Start");
    EXPECT_EQ(WF<plat::Label>("Label6")->Caption(), "Gelandet: 1000 von 1000 fliegenden Teilchen");
    EXPECT_TRUE(plat::test::AccessibleDescription(Bildfeld())
                    .ends_with("; Flug der Alphateilchen am Ende, gelandet: 1000 von 1000"))
        << plat::test::AccessibleDescription(Bildfeld());
    const TAlphateilchenSchar& S = *h->Schar();
    const auto* t = WF<plat::StringGrid>("StringGrid1");
    ASSERT_EQ(t->RowCount(), 13);
    int summe = 0;
    for (int r = 1; r < 13; ++r) {
        const QString w = t->Cells(1, r);
        const int von = w.section(QChar(0x2013), 0, 0).toInt();
        const int bis = w.section(QChar(0x2013), 1, 1).chopped(1).toInt();
        int zeile = t->Cells(2, r).toInt();
        summe += zeile;
        // Up and down rows follow each other; together they are the angle range's count.
        if (t->Cells(0, r).endsWith(" oben")) {
            ++r;
            zeile += t->Cells(2, r).toInt();
            summe += t->Cells(2, r).toInt();
            EXPECT_EQ(t->Cells(1, r), w);
        }
        EXPECT_EQ(zeile, S.AnzahlImWinkelbereich(von, bis)) << w.toStdString();
    }
    EXPECT_EQ(summe, 1000);
    EXPECT_EQ(t->Cells(0, 1), "0°");
    EXPECT_EQ(t->Cells(3, 1),
              QString::fromStdString(Anteiltext(100.0 * S.AnzahlImWinkelbereich(0, 14) / 1000)));
    EXPECT_TRUE(W()->grab().toImage().save(QString::fromStdString(GaleriePfad("foilscatter-flight"))));
    EXPECT_EQ(W()->size(), QSize(380, 540));
}

TEST_F(Flugfenster, F1ZeigtDieHilfeZumFlug)
{
    Oeffnen();
    W()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(W()));
    WF<plat::StringGrid>("StringGrid1")->setFocus();
    QTest::keyClick(W()->windowHandle(), Qt::Key_F1);
    plat::HilfeFenster* hilfe = h->Hilfe().Fenster(Hilfedatei);
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(hilfe->SeitenTitel(), "Flug der Alphateilchen");
    h->Hilfe().Schliessen();
}

TEST_F(Flugfenster, DerFlugGehtMitDerSchar)
{
    Schar(100);
    Oeffnen();
    ASSERT_NE(h->Flug(), nullptr);
    // A new beam while the window is open flies at once.
    Schar(40);
    ASSERT_NE(h->Flug(), nullptr);
    EXPECT_EQ(Flug().Anzahl(), 40);
    EXPECT_EQ(WF<plat::Label>("Label6")->Caption(), "Gelandet: 0 von 40 fliegenden Teilchen");
    // A new lattice takes the beam and the flight.
    {
        auto antwort = AnswerModal([&](QWidget* d) { Find<QPushButton>(d, "Button1")->click(); });
        F<QPushButton>("Button1")->click();
    }
    QApplication::processEvents();
    EXPECT_EQ(h->Flug(), nullptr);
    EXPECT_EQ(WF<plat::Label>("Label6")->Caption(), "Noch keine Alphateilchen-Schar.");
    EXPECT_FALSE(WF<QPushButton>("Button1")->isEnabled());
    h->FlugWeiter(0.1); // nothing to fly: nothing happens
    EXPECT_EQ(h->Flugbild(), nullptr);
}

} // namespace
