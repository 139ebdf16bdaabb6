// The windows scaled by one factor (run once at factor 2 and once at the factor that
// fits a 1920 x 1080 screen): pictures for the gallery, every text still fits its
// control, and the dice field is shown in whole pixel blocks, never smoothed.
#include "Hilfen.h"
#include "platform/CanvasQt.h"
#include "platform/testing/Scaled.h"

#include <QDir>
#include <QRadioButton>

#include <cmath>

namespace {

using plat::test::CurrentGalleryScale;
using plat::test::Find;

QImage Bild(QWidget* w, const std::string& name)
{
    QApplication::processEvents();
    const QImage img = w->grab().toImage();
    QDir().mkpath(GALLERY_DIR);
    EXPECT_TRUE(img.save(QString(GALLERY_DIR) + "/" + QString::fromStdString(name) + ".png")) << name;
    return img;
}

QSize Geraetegroesse(QSize logisch)
{
    const double f = CurrentGalleryScale().factor;
    return QSize(int(std::lround(logisch.width() * f)), int(std::lround(logisch.height() * f)));
}

using Skaliert = FensterTest<>;

TEST_F(Skaliert, HauptfensterMitRotenTreffern)
{
    const double f = CurrentGalleryScale().factor;
    ASSERT_DOUBLE_EQ(h->devicePixelRatioF(), f);
    Entwurfsgroesse();
    // Stopped where the new hits show in red: green cloth, dice, pips and red dice.
    Find<plat::RadioGroup>(h, "RadioGroup1")->Button(1)->click();
    Find<plat::ScrollBar>(h, "ScrollBar1")->SetPosition(100);
    Find<QPushButton>(h, "Button2")->click();
    PLAT_TRY_VERIFY(!h->Timer1()->isActive(), 5000);
    ASSERT_EQ(h->Lauf().Teilschritt, 4);

    const QImage img = Bild(h, "decaydice-main-" + CurrentGalleryScale().suffix);
    EXPECT_EQ(img.size(), Geraetegroesse(QSize(1016, 708)));
    EXPECT_EQ(plat::test::ClippedTexts(h), std::vector<std::string>{});
    // Every edge of the panels shows, also where a design pixel falls between two
    // device pixels.
    EXPECT_EQ(plat::test::LostPanelEdges(h, img), std::vector<std::string>{});

    const QImage& feld = plat::QtImage(h->Ablauf().Feld());
    const QRect bereich =
        plat::test::DeviceRect(QRect(QPoint(8, 300), feld.size()), f).adjusted(1, 1, -1, -1);
    EXPECT_EQ(plat::test::ForeignColours(img, bereich, feld), 0);
    EXPECT_GE(plat::test::ColourCount(img, bereich), 4);
    // The small diagram is kept at device resolution.
    EXPECT_EQ(Find<plat::Image>(h, "Image1")->Picture().DeviceScale(), f);
    EXPECT_EQ(h->Ablauf().Diagramm().DeviceScale(), f);
    // The cloth just inside the field's corner, in device pixels.
    EXPECT_EQ(img.pixelColor(bereich.topLeft() + QPoint(2, 2)), QColor(0, 153, 17));
}

TEST_F(Skaliert, StartInfoUndEinstellungenOhneAbgeschnitteneTexte)
{
    for (QWidget* w : std::initializer_list<QWidget*>{fenster->Start, fenster->Info})
        EXPECT_EQ(plat::test::ClippedTexts(w), std::vector<std::string>{}) << w->objectName().toStdString();

    auto* d = fenster->Einstellungen;
    auto antwort = plat::test::AnswerModal([&] {
        for (int typ : {0, 1}) {
            Find<plat::RadioGroup>(d, "RadioGroup1")->Button(typ)->click();
            QApplication::processEvents();
            EXPECT_EQ(plat::test::ClippedTexts(d), std::vector<std::string>{}) << typ;
            EXPECT_EQ(d->grab().size(), Geraetegroesse(QSize(522, 423)));
        }
        Find<plat::RadioGroup>(d, "RadioGroup1")->Button(0)->click();
        Find<QPushButton>(d, "Button1")->click();
    });
    Find<QPushButton>(h, "Button1")->click();
    EXPECT_FALSE(d->isVisible());
}

TEST(SkaliertAuswertung, DiagrammInGeraeteaufloesung)
{
    const double f = CurrentGalleryScale().factor;
    TLaufzustand lauf;
    lauf.Zustand = TZustand::Beendet;
    lauf.Wuerfeltyp = TWuerfeltyp::Laplace;
    lauf.ZeitProSchritt.Setze(2, 1.0);
    // About 5/6 left after each throw.
    lauf.Verlauf = {500, 417, 348, 290, 241, 201, 168, 140, 116, 97, 81, 67, 56, 47, 39, 32, 27, 22,
                    19,  16,  13,  11,  9,   7,   6,   5,   4,   3,  3,  2,  2,  1,  1,  1,  0};
    TAuswertung_Formular fenster(lauf, TEdition::Lehrer);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    const QImage img = Bild(&fenster, "decaydice-evaluation-" + CurrentGalleryScale().suffix);
    EXPECT_EQ(img.size(), Geraetegroesse(QSize(844, 686)));
    EXPECT_EQ(plat::test::ClippedTexts(&fenster), std::vector<std::string>{});

    // The diagram is kept at device resolution and shown one to one.
    auto* image = Find<plat::Image>(&fenster, "Image1");
    EXPECT_EQ(image->Picture().DeviceScale(), f);
    const QImage& quelle = plat::QtImage(image->Picture());
    EXPECT_EQ(quelle.size(), Geraetegroesse(QSize(600, 361)));
    const QRect bereich =
        plat::test::DeviceRect(QRect(image->mapTo(&fenster, QPoint(0, 0)), image->size()), f)
            .adjusted(1, 1, -1, -1);
    EXPECT_EQ(plat::test::ForeignColours(img, bereich, quelle), 0);
}

} // namespace
