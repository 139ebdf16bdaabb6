// The law over the angle window: the context menus of diagram and table, the curve
// switched by menu and key, and the window comparing the counts with the law and
// inferring the nuclear charge.
#include "Hilfen.h"
#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"
#include "foilscatter/GesetzFormular.h"
#include "foilscatter/Gesetzkurve.h"
#include "foilscatter/Kontextmenue.h"
#include "foilscatter/Winkelverteilung.h"
#include "foilscatter/WinkelverteilungsFormular.h"
#include "platform/CanvasQt.h"
#include "platform/testing/AccessTesting.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

class Gesetzfenster : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A thin lattice at an angle without rows along the beam.
        gitter = ErzeugeGitter(Elementtabelle[0], 10, 100, 5).release();
        TScharOptionen o;
        o.Saat = 3;
        schar = ErzeugeStandardschar(*gitter, 20000, 4, true, o).release();
    }
    static void TearDownTestSuite()
    {
        delete schar;
        delete gitter;
    }

    TSchareinstellungen s{20000, 4, true};
    TForm7 fenster{s};

    template <class T> T* F(const char* name) { return Find<T>(&fenster, name); }
    QImage Diagrammbild() { return plat::QtImage(F<plat::Image>("Image1")->Picture()).copy(); }
    void Zeigen(const std::function<void()>& blick)
    {
        fenster.SetzeQuelle(schar, gitter);
        ModalZeigen(fenster, blick);
    }
    static QImage Erwartet(bool absolut, bool log, bool mitGesetz)
    {
        TWinkelverteilung v(*schar, 2, 250);
        const TDiagrammart art{absolut, log, true, true, plat::Color{255, 0, 0}};
        v.Zeichne(art);
        if (mitGesetz)
            ZeichneGesetzkurve(v, art, TStreugesetz(79, 4, KerneProMeterStandard(*gitter), 20000));
        return plat::QtImage(v.Bild()).copy();
    }
    // Opens the context menu of `ziel` with `oeffnen` and returns its actions' texts.
    static QStringList Menue(const std::function<void()>& oeffnen)
    {
        oeffnen();
        QApplication::processEvents();
        QMenu* m = OffenesKontextmenue();
        if (!m)
            return {"(no menu)"};
        QStringList texte;
        for (QAction* a : m->actions())
            texte << a->text() + " | " + a->shortcut().toString();
        m->close();
        QApplication::processEvents();
        return texte;
    }

    static inline TAtomgitter* gitter = nullptr;
    static inline TAlphateilchenSchar* schar = nullptr;
};

// A right click through the window, as the window system delivers it (the press,
// then the context menu request, then the release).
void RechtsKlick(QWidget* w, QPoint p)
{
    QTest::mouseClick(w->window()->windowHandle(), Qt::RightButton, {}, w->mapTo(w->window(), p));
}

const QStringList Eintraege{"Streugesetz einblenden | Ctrl+G", "Streugesetz und Kernladung ... | Ctrl+K",
                            "Tabelle speichern (CSV) ... | Ctrl+S",
                            "Diagramm als Bild speichern (PNG) ... | Ctrl+Shift+S", "Hilfe | F1"};

TEST_F(Gesetzfenster, KontextmenueUndTasten)
{
    Zeigen([&] {
        auto* bild = F<plat::Image>("Image1");
        auto* grid = F<plat::StringGrid>("StringGrid1");
        EXPECT_EQ(Diagrammbild(), Erwartet(true, false, false)); // off by default
        // Right button, Menu key and Shift+F10 on the diagram and on the table.
        EXPECT_EQ(Menue([&] { RechtsKlick(bild, QPoint(200, 100)); }), Eintraege);
        bild->setFocus();
        EXPECT_EQ(Menue([&] { QTest::keyClick(bild, Qt::Key_F10, Qt::ShiftModifier); }), Eintraege);
        grid->setFocus();
        EXPECT_EQ(Menue([&] { QTest::keyClick(grid, Qt::Key_Menu); }), Eintraege);
        EXPECT_EQ(Menue([&] { RechtsKlick(grid->viewport(), QPoint(50, 60)); }), Eintraege);

        // The menu's entry draws the curve; its key takes it away again.
        QTest::keyClick(bild, Qt::Key_F10, Qt::ShiftModifier);
        QApplication::processEvents();
        ASSERT_NE(OffenesKontextmenue(), nullptr);
        OffenesKontextmenue()->actions().at(0)->trigger();
        if (QMenu* m = OffenesKontextmenue())
            m->close();
        // The offscreen platform does not give the window back its activation when a
        // popup closes, as a desktop does.
        fenster.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
        EXPECT_TRUE(fenster.OptGesetz);
        EXPECT_EQ(Diagrammbild(), Erwartet(true, false, true));
        F<plat::RadioGroup>("RadioGroup1")->Button(1)->click(); // logarithmisch
        EXPECT_EQ(Diagrammbild(), Erwartet(true, true, true));
        EXPECT_NE(Diagrammbild(), Erwartet(true, true, false));
        QTest::keyClick(fenster.windowHandle(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_FALSE(fenster.OptGesetz);
        EXPECT_EQ(Diagrammbild(), Erwartet(true, true, false));
        QTest::keyClick(fenster.windowHandle(), Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(fenster.OptGesetz);
        EXPECT_TRUE(QString::fromStdString(plat::test::AccessibleDescription(bild)).contains("Streugesetz"));
        F<plat::RadioGroup>("RadioGroup1")->Button(0)->click();
    });
    // The choice stays for the next showing.
    Zeigen([&] { EXPECT_EQ(Diagrammbild(), Erwartet(true, false, true)); });
    fenster.OptGesetz = false;
}

TEST_F(Gesetzfenster, VergleichUndKernladung)
{
    Zeigen([&] {
        TGesetzFormular* g = fenster.Gesetzfenster();
        auto antwort = AnswerModal([&](QWidget* w) {
            ASSERT_EQ(w, g);
            EXPECT_EQ(g->windowTitle(), "Streugesetz und Kernladung");
            EXPECT_EQ(plat::test::NamelessControls(g), QStringList{});
            const auto* tabelle = Find<plat::StringGrid>(g, "StringGrid1");
            // Each row: a range of whole degrees, the beam's count there, and the law's
            // N (n t) d (cot(von - 1/2) - cot(bis + 1/2)) worked out here from the
            // lattice: nuclei per metre of the beam's height.
            const TRechteck& R = gitter->Gitterbereich();
            const double nt = double(gitter->Gitteratome().size()) / double(R.P2.y - R.P1.y - 1e-18L);
            const double d = 2 * 79 * 1.6022e-19 / (4 * 3.14159265358979 * 8.8542e-12 * 4e6);
            const double Grad = 3.14159265358979 / 180;
            const int bereiche[][2] = {{1, 2}, {3, 4}, {5, 9}, {10, 19}, {20, 39}, {40, 89}, {90, 180}};
            for (int r = 1; r <= 7; ++r) {
                const int von = bereiche[r - 1][0], bis = bereiche[r - 1][1];
                EXPECT_EQ(tabelle->Cells(0, r), QString("%1° bis %2°").arg(von).arg(bis));
                EXPECT_EQ(tabelle->Cells(1, r).toInt(), schar->AnzahlImWinkelbereich(von, bis));
                const double oben = bis == 180 ? 0 : 1 / std::tan((bis + 0.5) * Grad / 2);
                const double erwartet = 20000 * nt * d * (1 / std::tan((von - 0.5) * Grad / 2) - oben);
                EXPECT_NEAR(tabelle->Cells(2, r).replace(',', '.').toDouble(), erwartet,
                            0.051 + erwartet * 1e-4)
                    << r;
            }
            // Rutherford's inference from the counts beyond 9.5 degrees, then 19.5.
            for (const int ab : {10, 20}) {
                Find<plat::SpinEdit>(g, "SpinEdit1")->SetValue(ab);
                const int n = schar->AnzahlImWinkelbereich(ab, 180);
                const double proLadung = 20000 * nt * (d / 79) / std::tan((ab - 0.5) * Grad / 2);
                const QString z = QString::number(n / proLadung, 'f', 1).replace('.', ',');
                const QString fehler = QString::number(std::sqrt(n) / proLadung, 'f', 1).replace('.', ',');
                EXPECT_EQ(Find<plat::Label>(g, "Label5")->text(),
                          "Z = " + z + " ± " + fehler + "   (Gold: Z = 79)");
                EXPECT_TRUE(
                    Find<plat::Label>(g, "Label4")->text().startsWith(QString::number(n) + " Teilchen"));
                ASSERT_TRUE(g->Schaetzung().has_value());
                // A thin lattice without shadowing rows: 79 within some 10 %.
                EXPECT_NEAR(double(g->Schaetzung()->Z), 79, 8) << ab;
            }
            QImage bild = g->grab().toImage();
            EXPECT_TRUE(bild.save(QString::fromStdString(GaleriePfad("foilscatter-law-window"))));
            Find<QPushButton>(g, "Button1")->click();
        });
        QTest::keyClick(fenster.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        EXPECT_FALSE(g->isVisible());
        // The angle window with the curve, for the gallery.
        fenster.OptGesetz = false;
        QTest::keyClick(fenster.windowHandle(), Qt::Key_G, Qt::ControlModifier);
        F<plat::RadioGroup>("RadioGroup1")->Button(1)->click();
        EXPECT_TRUE(
            fenster.grab().toImage().save(QString::fromStdString(GaleriePfad("foilscatter-angles-law"))));
        QTest::keyClick(fenster.windowHandle(), Qt::Key_G, Qt::ControlModifier);
        F<plat::RadioGroup>("RadioGroup1")->Button(0)->click();
    });
}

TEST(GesetzTexte, Zahlen)
{
    EXPECT_EQ(DeutscheZahl(79.04, 1), "79,0");
    EXPECT_EQ(DeutscheZahl(0.126, 2), "0,13");
    EXPECT_EQ(ZehnerPotenz(5.6879e-14), "5,69·10^-14");
    EXPECT_EQ(ZehnerPotenz(8.0812e10), "8,08·10^10");
    EXPECT_EQ(ZehnerPotenz(9.9996e-3), "1,00·10^-2");
    EXPECT_EQ(ZehnerPotenz(1.0), "1,00·10^0");
}

} // namespace
