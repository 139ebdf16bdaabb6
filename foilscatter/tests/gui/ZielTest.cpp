// One aimed particle from the main window: the scene's context menu and key, the
// window's fields in femtometres and in units of d, its results beside the closed
// forms, the table of shots, the path over the scene, and its bad input.
#include "Hauptfenster.h"
#include "foilscatter/GesetzFormular.h"
#include "foilscatter/Kontextmenue.h"
#include "foilscatter/WinkelverteilungsFormular.h"
#include "foilscatter/ZielFormular.h"
#include "foilscatter/Zielbahn.h"
#include "foilscatter/Zusaetze.h"
#include "platform/CanvasQt.h"
#include "platform/Help.h"
#include "platform/testing/AccessTesting.h"

#include <QAction>
#include <QMenu>

#include <cmath>

namespace {

class Zielfenster : public Hauptfenster {
protected:
    TZielFormular* Z() { return h->Zielfenster(); }
    template <class T> T* ZF(const char* name) { return Find<T>(Z(), name); }
    int Zielpixel()
    {
        const plat::Bitmap& b = *h->Bild();
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                n += plat::Color::FromRgb32(b.ScanLine(y)[x]) == Zielfarbe;
        return n;
    }
    // A key (with Ctrl unless told otherwise) to the main window. The offscreen platform leaves no window active
    // after a dialog has closed, as a desktop would.
    void Taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
    {
        h->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(h));
        if (!h->isAncestorOf(QApplication::focusWidget()))
            Bildfeld()->setFocus(); // the main window's keys act where its focus is
        QTest::qWait(20);
        ASSERT_EQ(QApplication::activeWindow(), h);
        QTest::keyClick(h->windowHandle(), k, m);
    }
    // A key to `fenster` with the focus on `fokus`, once the window is active (the
    // help window opened before takes the activation).
    static void Tippe(QWidget* fenster, QWidget* fokus, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        QTest::qWait(20);
        fokus->setFocus();
        QTest::keyClick(fenster->windowHandle(), k, m);
    }
    QStringList Menue(QPoint wo)
    {
        QTest::mouseClick(h->windowHandle(), Qt::RightButton, {}, Bildfeld()->mapTo(h, wo));
        QApplication::processEvents();
        QStringList t;
        if (QMenu* m = OffenesKontextmenue()) {
            for (QAction* a : m->actions())
                t << a->text();
            m->close();
        }
        return t;
    }
};

TEST_F(Zielfenster, SchussUndTabelle)
{
    // The key opens the window beside the main window.
    Taste(Qt::Key_E);
    ASSERT_TRUE(Z()->isVisible());
    EXPECT_EQ(Z()->windowTitle(), "Gezielter Schuss auf einen Kern");
    EXPECT_EQ(plat::test::NamelessControls(Z()), QStringList{});
    EXPECT_EQ(ZF<QComboBox>("ComboBox1")->currentText(), "Gold");
    // d for gold at 4 MeV: 2 * 79 e^2 / (4 pi eps0 * 4 MeV) = 56.88 fm; b = 0.5 d.
    EXPECT_EQ(ZF<plat::Label>("Label5")->text(), "d = 2·Z·e² / (4π·ε₀·E) = 56,88 fm");
    EXPECT_EQ(ZF<plat::Edit>("Edit2")->text(), "0,5");
    EXPECT_EQ(ZF<plat::Edit>("Edit1")->text(), "28,44");
    // Typing b in fm gives b / d, and the other way round.
    ZF<plat::Edit>("Edit1")->setText("56,88");
    EXPECT_EQ(ZF<plat::Edit>("Edit2")->text(), "1,000");
    ZF<plat::Edit>("Edit2")->setText("0,5");
    EXPECT_EQ(ZF<plat::Edit>("Edit1")->text(), "28,44");

    EXPECT_EQ(Zielpixel(), 0);
    ZF<QPushButton>("Button1")->click();
    h->SzeneAktualisieren();
    ASSERT_EQ(h->Ziele().Schuesse.size(), 1u);
    // b = d / 2: the closed forms give 90 degrees and d (1 + sqrt 2) / 2 = 68.66 fm.
    EXPECT_EQ(ZF<plat::Label>("Label8")->text(), "Ablenkwinkel 90,00°,   kleinster Abstand 68,66 fm");
    const auto* t = ZF<plat::StringGrid>("StringGrid1");
    EXPECT_EQ(t->Cells(0, 1), "Gold");
    EXPECT_EQ(t->Cells(1, 1), "4");
    EXPECT_EQ(t->Cells(2, 1), "28,44");
    EXPECT_EQ(t->Cells(3, 1), "0,500");
    EXPECT_EQ(t->Cells(5, 1), "90,00°");
    EXPECT_EQ(t->Cells(7, 1), "68,66");
    // The program's steps deflect a little more (they gain energy close in).
    const double gemessen = t->Cells(4, 1).chopped(1).replace(',', '.').toDouble();
    EXPECT_GT(gemessen, 90.0);
    EXPECT_LT(gemessen, 92.5);
    EXPECT_GT(Zielpixel(), 300); // drawn over the whole apparatus

    // A second shot, aluminium at 1 MeV with b = 2 d: 28.07 degrees, a new row.
    ZF<QComboBox>("ComboBox1")->setCurrentIndex(3);
    ZF<plat::SpinEdit>("SpinEdit1")->SetValue(1);
    ZF<plat::Edit>("Edit2")->setText("2");
    ZF<QPushButton>("Button1")->click();
    EXPECT_EQ(t->RowCount(), 3);
    EXPECT_EQ(t->Cells(0, 2), "Aluminium");
    EXPECT_EQ(t->Cells(5, 2), "28,07°");
    // d(13, 1 MeV) = 37.44 fm: b = 74.88 fm, r_min = d (1 + sqrt 17) / 2 = 95.90 fm.
    EXPECT_EQ(t->Cells(2, 2), "74,88");
    EXPECT_EQ(t->Cells(7, 2), "95,90");

    // The exact orbit: deflected as the closed form of the force cut off at 50 d says
    // (gold, 4 MeV, b = d / 2: 89.43 degrees).
    ZF<QComboBox>("ComboBox1")->setCurrentIndex(0);
    ZF<plat::SpinEdit>("SpinEdit1")->SetValue(4);
    ZF<plat::Edit>("Edit2")->setText("0,5");
    ZF<QCheckBox>("CheckBox1")->setChecked(true);
    ZF<QPushButton>("Button1")->click();
    EXPECT_EQ(t->Cells(4, 3), "89,43°");
    EXPECT_EQ(t->Cells(5, 3), "90,00°");
    EXPECT_EQ(t->Cells(8, 3), "exakt");
    EXPECT_EQ(t->Cells(8, 1), "Euler");
    EXPECT_EQ(ZF<plat::Label>("Label11")->text(), "mit der Kraft nur bis 50·d: Ablenkwinkel 89,43°");
    ZF<QCheckBox>("CheckBox1")->setChecked(false);

    // Bad input: the "Fehler" box, nothing shot.
    ZF<plat::Edit>("Edit2")->setText("zwei");
    const QString text = WarnungNach([&] { ZF<QPushButton>("Button1")->click(); });
    EXPECT_TRUE(text.startsWith("Der Stoßparameter b muss eine Zahl")) << text.toStdString();
    ZF<plat::Edit>("Edit2")->setText("1001");
    WarnungNach([&] { ZF<QPushButton>("Button1")->click(); });
    EXPECT_EQ(h->Ziele().Schuesse.size(), 3u);

    EXPECT_TRUE(Z()->grab().toImage().save(QString::fromStdString(GaleriePfad("foilscatter-aimed"))));
    // Emptying the table takes the path off the scene.
    ZF<QPushButton>("Button2")->click();
    h->SzeneAktualisieren();
    EXPECT_EQ(t->Cells(0, 1), "");
    EXPECT_EQ(Zielpixel(), 0);
    Z()->hide();
}

TEST_F(Zielfenster, KontextmenueDerSzene)
{
    EXPECT_EQ(Menue({336, 336}), (QStringList{"Gezielter Schuss ...", "Von hier aus zielen ...",
                                              "Flug der Alphateilchen ...", "Thomsons Atommodell",
                                              "Exakte Coulomb-Bahnen", "Bild speichern (PNG) ...", "Hilfe"}));
    // In the zoom mode the right button zooms, as every button does there.
    F<plat::SpeedButton>("SpeedButton1")->click();
    const Extended vorher = Szene().Massstab();
    EXPECT_EQ(Menue({336, 336}), QStringList{});
    EXPECT_LT(Szene().Massstab(), vorher);
    F<plat::SpeedButton>("SpeedButton1")->click();
    // The key still opens the menu.
    Bildfeld()->setFocus();
    QTest::keyClick(Bildfeld(), Qt::Key_F10, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_NE(OffenesKontextmenue(), nullptr);
    OffenesKontextmenue()->close();

    // Aiming from a point: zoomed in to some 1e-15 m per pixel, the point 10 fm above
    // the nucleus of the first column at the height of the view's centre.
    Zoomstufe(120);
    const TPunkt K = Zielkern(Szene().Gitter(), Szene().PixelZuPunkt(336, 336).y);
    h->ZeigePunkt(K);
    const TPixel k = Szene().PunktZuPixel(K);
    const int dy = static_cast<int>(std::lround(static_cast<double>(10e-15L / Szene().Massstab())));
    ASSERT_GT(dy, 1);
    const QPoint p(static_cast<int>(k.x), static_cast<int>(k.y) - dy);
    QTest::mouseClick(h->windowHandle(), Qt::RightButton, {}, Bildfeld()->mapTo(h, p));
    QApplication::processEvents();
    ASSERT_NE(OffenesKontextmenue(), nullptr);
    OffenesKontextmenue()->actions().at(1)->trigger();
    OffenesKontextmenue() ? void(OffenesKontextmenue()->close()) : void();
    ASSERT_TRUE(Z()->isVisible());
    const auto b = Z()->Stossparameter();
    ASSERT_TRUE(b.has_value());
    EXPECT_NEAR(static_cast<double>(*b), static_cast<double>(K.y - Szene().PixelZuPunkt(p.x(), p.y()).y),
                0.01e-15);
    ZF<QPushButton>("Button1")->click();
    ASSERT_EQ(h->Ziele().Schuesse.size(), 1u);
    EXPECT_EQ(h->Ziele().Schuesse.back().Kern.x, K.x);
    EXPECT_EQ(h->Ziele().Schuesse.back().Kern.y, K.y);
    h->SzeneAktualisieren();
    EXPECT_GT(Zielpixel(), 100);
    Z()->hide();
}

TEST_F(Zielfenster, ExakteBahnenDesStrahls)
{
    Schar(200, 4);
    Taste(Qt::Key_B);
    EXPECT_EQ(h->Bahnverfahren(), TBahnverfahren::Exakt);
    EXPECT_EQ(h->Schar(), nullptr);
    Schar(200, 4);
    ASSERT_NE(h->Schar(), nullptr);
    // Energy at the end of every path: the start's (the exit lies outside every circle).
    const Extended u = std::sqrt(2 * EnergieInJoule(4) / 6.6446616e-27L);
    for (int k = 0; k < h->Schar()->Anzahl(); ++k)
        ASSERT_NEAR(static_cast<double>(Betrag(h->Schar()->Teilchen(k).Bahn().back().Geschwindigkeit) / u),
                    1.0, 1e-14);
    Taste(Qt::Key_B);
    EXPECT_EQ(h->Bahnverfahren(), TBahnverfahren::Euler);
}

TEST_F(Zielfenster, F1ZeigtDieHilfeZumFenster)
{
    // The main window, the aimed particle's window, the angle window and the law's
    // window each open the help at their own page.
    Taste(Qt::Key_F1, Qt::NoModifier);
    plat::HilfeFenster* hilfe = h->Hilfe().Fenster(Hilfedatei);
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(hilfe->SeitenTitel(), "Versuchsaufbau und Fenster");
    Taste(Qt::Key_E);
    Tippe(Z(), Find<plat::StringGrid>(Z(), "StringGrid1"), Qt::Key_F1);
    EXPECT_EQ(hilfe->SeitenTitel(), "Gezielter Schuss");
    Z()->hide();
    Schar(100, 4);
    TForm7* w = f->Winkel.get();
    auto antwort = AnswerModal([&](QWidget*) {
        Tippe(w, Find<plat::StringGrid>(w, "StringGrid1"), Qt::Key_F1);
        EXPECT_EQ(hilfe->SeitenTitel(), "Versuchsaufbau und Fenster");
        TGesetzFormular* g = w->Gesetzfenster();
        auto innen = AnswerModal([&](QWidget*) {
            Tippe(g, Find<plat::StringGrid>(g, "StringGrid1"), Qt::Key_F1);
            EXPECT_EQ(hilfe->SeitenTitel(), "Streugesetz und Kernladung");
            Find<QPushButton>(g, "Button1")->click();
        });
        Tippe(w, Find<plat::StringGrid>(w, "StringGrid1"), Qt::Key_K, Qt::ControlModifier);
        Find<QPushButton>(w, "Button1")->click();
    });
    F<QPushButton>("Button12")->click();
    h->Hilfe().Schliessen();
}

TEST_F(Zielfenster, ThomsonsAtome)
{
    Schar(2000, 4);
    ASSERT_NE(h->Schar(), nullptr);
    Taste(Qt::Key_T);
    EXPECT_EQ(h->Atommodell(), TAtommodell::Thomson);
    EXPECT_EQ(h->Schar(), nullptr); // it belonged to the point nuclei
    EXPECT_EQ(F<plat::Label>("Label6")->text(), "0");
    // Through Thomson's atoms nothing is deflected by even half a degree.
    Schar(2000, 4);
    ASSERT_NE(h->Schar(), nullptr);
    EXPECT_EQ(h->Schar()->Haeufigkeit(0), 2000);
    // Zoomed in until an atom is a large disc: pale, without a nucleus.
    Zoomstufe(86);
    const TPunkt A = Zielkern(Szene().Gitter(), Szene().PixelZuPunkt(336, 336).y);
    h->ZeigePunkt(A);
    h->SzeneAktualisieren();
    const plat::Bitmap& b = *h->Bild();
    const TPixel p = Szene().PunktZuPixel(A);
    const int r = static_cast<int>(Szene().Gitter().Atomradius() / Szene().Massstab());
    ASSERT_GT(r, 50);
    ASSERT_LT(r, 300);
    EXPECT_EQ(plat::Color::FromRgb32(b.ScanLine(static_cast<int>(p.y) + r / 2)[p.x + r / 2]),
              (plat::Color{255, 222, 222}));
    // At this zoom a point nucleus is one black pixel in the atom's middle.
    const auto mitte = [&] { return plat::Color::FromRgb32(b.ScanLine(static_cast<int>(p.y))[p.x]); };
    EXPECT_EQ(mitte(), (plat::Color{255, 222, 222}));
    EXPECT_TRUE(h->grab().toImage().save(QString::fromStdString(GaleriePfad("foilscatter-main-thomson"))));
    // And back: the nuclei show again.
    Taste(Qt::Key_T);
    h->SzeneAktualisieren();
    EXPECT_EQ(h->Atommodell(), TAtommodell::Rutherford);
    EXPECT_EQ(mitte(), plat::clBlack);
}

} // namespace
