#pragma once
/// Test helper of foilscatter's window tests.
// The main window as the program starts it, for the window tests and the gallery.

#include "Hilfen.h"
#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Ausgabe.h"
#include "foilscatter/Fenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>

class Hauptfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<TFenster>();
        h = f->Haupt.get();
        h->Saat = 4711;
        h->Threads = 2;
        // The start screen opens first and alone; its OK lets the main window appear.
        {
            auto antwort = AnswerModal([&](QWidget* w) {
                startAllein = w->objectName() == "TForm9" && !h->isVisible() && h->Gitter() != nullptr;
                Find<QPushButton>(w, "Button1")->click();
            });
            h->show();
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(h));
        // The offscreen screen is small; tests see the window at its designed size.
        h->setWindowState(Qt::WindowNoState);
        h->resize(1016, 734);
        QApplication::processEvents();
    }
    void TearDown() override { f.reset(); }

    template <class T> T* F(const char* name) { return Find<T>(h, name); }
    plat::PaintBox* Bildfeld() { return F<plat::PaintBox>("PaintBox1"); }
    TAusgabe& Szene() { return *h->Szene(); }

    /// Wheel notches over the picture: negative towards the user (zoom in). A wheel
    /// event the test sends is not passed on to the parents as the window system's
    /// are, so it goes to the window, which the picture leaves the wheel to.
    void Rad(int rasten, QPoint wo = {336, 336})
    {
        const QPoint imFenster = Bildfeld()->mapTo(h, wo);
        QWheelEvent e(imFenster, h->mapToGlobal(imFenster), QPoint(), QPoint(0, 120 * rasten), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(h, &e);
    }
    void Maus(QEvent::Type art, QPoint wo, Qt::MouseButton knopf, Qt::MouseButtons gehalten)
    {
        QWidget* ziel = Bildfeld();
        QMouseEvent e(art, wo, ziel->mapToGlobal(wo), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
    }
    void Druecken(QPoint wo) { Maus(QEvent::MouseButtonPress, wo, Qt::LeftButton, Qt::LeftButton); }
    void Ziehen(QPoint wo) { Maus(QEvent::MouseMove, wo, Qt::NoButton, Qt::LeftButton); }
    void Loslassen(QPoint wo) { Maus(QEvent::MouseButtonRelease, wo, Qt::LeftButton, Qt::NoButton); }

    /// "Neue Alphateilchen-Schar" with the beam dialog answered by `eingabe`.
    void NeueSchar(const std::function<void(QWidget*)>& eingabe)
    {
        auto antwort = AnswerModal([&](QWidget* w) {
            EXPECT_EQ(w->objectName(), "TForm6");
            eingabe(w);
        });
        F<QPushButton>("Button6")->click();
        QApplication::processEvents();
    }
    /// A beam of `anzahl` particles at `energie` MeV, start points equally spaced.
    void Schar(int anzahl, int energie = 4, bool zufaellig = false)
    {
        NeueSchar([&](QWidget* d) {
            Find<plat::SpinEdit>(d, "SpinEdit1")->SetValue(anzahl);
            Find<plat::SpinEdit>(d, "SpinEdit2")->SetValue(energie);
            Find<plat::RadioGroup>(d, "RadioGroup1")->Button(zufaellig ? 1 : 0)->click();
            Find<QPushButton>(d, "Button1")->click();
        });
    }
    /// Zooms in with the wheel to zoom step `schritt` (0 = whole apparatus).
    void Zoomstufe(int schritt)
    {
        while (Szene().Massstab() < Szene().MassstabMax())
            Rad(1);
        for (int i = 0; i < schritt; ++i)
            Rad(-1);
        QApplication::processEvents();
    }

    std::unique_ptr<TFenster> f;
    TForm3* h = nullptr;
    bool startAllein = false;
};
