// The windows scaled by one factor (run once at factor 2 and once at the factor that
// fits a 1920 x 1080 screen): pictures for the gallery, every text still fits its
// control, and the scene is shown in whole pixel blocks, never smoothed.
#include "Hauptfenster.h"
#include "foilscatter/FlugFormular.h"
#include "platform/CanvasQt.h"
#include "platform/testing/Scaled.h"

#include <cmath>

namespace {

using plat::test::CurrentGalleryScale;

QSize Geraetegroesse(QSize logisch)
{
    const double f = CurrentGalleryScale().factor;
    return QSize(int(std::lround(logisch.width() * f)), int(std::lround(logisch.height() * f)));
}

using Skaliert = Hauptfenster;

TEST_F(Skaliert, HauptfensterMitBahnen)
{
    const double f = CurrentGalleryScale().factor;
    ASSERT_DOUBLE_EQ(h->devicePixelRatioF(), f);
    Schar(300, 4, true);
    F<QCheckBox>("CheckBox4")->click();
    QApplication::processEvents();

    const QImage bild = h->grab().toImage();
    EXPECT_TRUE(
        bild.save(QString::fromStdString(GaleriePfad("foilscatter-main-" + CurrentGalleryScale().suffix))));
    EXPECT_EQ(bild.size(), Geraetegroesse(QSize(1016, 734)));
    EXPECT_EQ(plat::test::ClippedTexts(h), std::vector<std::string>{});
    EXPECT_EQ(plat::test::LostPanelEdges(h, bild), std::vector<std::string>{});

    const QImage& szene = plat::QtImage(*h->Bild());
    const QRect bereich = plat::test::DeviceRect(QRect(Bildfeld()->mapTo(h, QPoint(0, 0)), szene.size()), f)
                              .adjusted(1, 1, -1, -1);
    EXPECT_EQ(plat::test::ForeignColours(bild, bereich, szene), 0);
    EXPECT_GE(plat::test::ColourCount(bild, bereich), 3);
}

TEST_F(Skaliert, NebenfensterOhneAbgeschnitteneTexte)
{
    struct Fenster {
        plat::Form* form;
        QSize groesse;
    };
    Schar(200, 4); // the flight's window with its numbers
    for (const Fenster& w :
         {Fenster{f->Start.get(), QSize(646, 410)}, Fenster{f->Info.get(), QSize(794, 558)},
          Fenster{f->Gitterdialog.get(), QSize(414, 429)}, Fenster{f->Schardialog.get(), QSize(293, 251)},
          Fenster{f->Warten.get(), QSize(300, 49)}, Fenster{h->Flugfenster(), QSize(380, 540)}}) {
        w.form->Show();
        QApplication::processEvents();
        EXPECT_EQ(w.form->grab().size(), Geraetegroesse(w.groesse)) << w.form->objectName().toStdString();
        EXPECT_EQ(plat::test::ClippedTexts(w.form), std::vector<std::string>{})
            << w.form->objectName().toStdString();
        EXPECT_EQ(plat::test::ClippedSpinEditValues(w.form), std::vector<std::string>{})
            << w.form->objectName().toStdString();
        w.form->hide();
    }
}

} // namespace
