// Pictures of the main window and the settings dialog for people to look at, in
// build/gallery/, with a few checks of sizes and key pixels.
#include "Hilfen.h"
#include "decaydice/Fenster.h"
#include "platform/Application.h"
#include "platform/testing/Testing.h"

#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using plat::test::Find;

QString Pfad(const QString& name)
{
    std::filesystem::create_directories(GALLERY_DIR);
    return QString(GALLERY_DIR) + "/" + name + ".png";
}

class Galerie : public FensterTest<> {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Entwurfsgroesse();
    }
    QImage Bild(const char* name)
    {
        QApplication::processEvents();
        const QImage img = h->grab().toImage();
        EXPECT_TRUE(img.save(Pfad(name)));
        return img;
    }
    QPushButton* Knopf(const char* name) { return Find<QPushButton>(h, name); }
};

TEST_F(Galerie, Hauptfenster)
{
    const QColor gruen(0, 153, 17);
    QImage bereit = Bild("decaydice-main-ready");
    EXPECT_EQ(bereit.size(), QSize(1016, 708));
    EXPECT_EQ(bereit.pixelColor(8 + 2, 300 + 2), gruen); // field background at 8,300

    // Stopped at sub-step 4 with "Jeden Schritt bestätigen": new hits in red.
    Find<plat::RadioGroup>(h, "RadioGroup1")->Button(1)->click();
    Find<plat::ScrollBar>(h, "ScrollBar1")->SetPosition(100);
    Knopf("Button2")->click();
    PLAT_TRY_VERIFY(!h->Timer1()->isActive(), 5000);
    ASSERT_EQ(h->Lauf().Teilschritt, 4);
    QImage laufend = Bild("decaydice-main-running");
    int rot = 0;
    for (int y = 300; y < 700; ++y)
        for (int x = 8; x < 1008; ++x)
            rot += laufend.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(rot, 0);

    // To the end at once: the ticks the timer would give, one after the other.
    Find<plat::RadioGroup>(h, "RadioGroup1")->Button(2)->click();
    while (h->Lauf().Zustand == TZustand::Laeuft)
        h->WeiterImAblauf();
    Bild("decaydice-main-finished");
    auto* tabs = Find<plat::TabControl>(h, "TabControl1");
    tabs->TabBar()->setCurrentIndex(0);
    Bild("decaydice-main-finished-table");
}

TEST_F(Galerie, Einstellungen)
{
    auto* d = fenster->Einstellungen;
    const char* namen[] = {"decaydice-settings", "decaydice-settings-abstract", "decaydice-settings-c14",
                           "decaydice-settings-rn220"};
    auto antwort = plat::test::AnswerModal([&] {
        QApplication::processEvents();
        for (int typ = 0; typ < 4; ++typ) {
            Find<plat::RadioGroup>(d, "RadioGroup1")->Button(typ)->click();
            QApplication::processEvents();
            const QImage img = d->grab().toImage();
            EXPECT_EQ(img.size(), QSize(522, 423));
            EXPECT_TRUE(img.save(Pfad(namen[typ])));
        }
        Find<plat::RadioGroup>(d, "RadioGroup1")->Button(0)->click();
        Find<QPushButton>(d, "Button1")->click();
    });
    Knopf("Button1")->click();
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Galerie, HauptfensterMitRn220)
{
    auto* d = fenster->Einstellungen;
    auto antwort2 = plat::test::AnswerModal([&] {
        Find<plat::RadioGroup>(d, "RadioGroup1")->Button(3)->click();
        Find<QPushButton>(d, "Button1")->click();
    });
    Knopf("Button1")->click();
    // The long type name must end before "Zeit pro Schritt:" (panel at 16,28 in the window).
    auto* typ = Find<QLabel>(h, "Label6");
    EXPECT_EQ(typ->text(), "\"Abstrakter\" Würfel (simuliert Rn220)");
    EXPECT_LE(typ->geometry().right(), 336 - 3);
    Bild("decaydice-main-rn220");
}

} // namespace
