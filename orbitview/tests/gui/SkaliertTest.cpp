// The frame scaled by one factor (run once at factor 2 and once at the factor that fits
// a 1920 x 1080 screen): pictures for the gallery, every text still fits its control,
// and every child window's picture is shown in whole pixel blocks, never smoothed.
#include "Fixture.h"
#include "orbitview/D3dar.h"
#include "orbitview/Kugel.h"
#include "orbitview/Radial.h"
#include "platform/CanvasQt.h"
#include "platform/testing/Scaled.h"

#include <QDir>
#include <QPushButton>

#include <cmath>

namespace {

using plat::test::CurrentGalleryScale;

using Skaliert = OrbitFenster;

TEST_F(Skaliert, HauptfensterMitAllenBildern)
{
    const double f = CurrentGalleryScale().factor;
    ASSERT_DOUBLE_EQ(h->devicePixelRatioF(), f);
    // The logical screen the frame fills: at the fitted factor 1920 x 1080 device pixels,
    // at factor 2 the design screen.
    const QSize logisch = CurrentGalleryScale().suffix == "fit1920"
                              ? QSize(int(std::lround(1920 / f)), int(std::lround(1080 / f)))
                              : QSize(1024, 768);
    h->setGeometry(QRect(QPoint(0, 0), logisch));
    QApplication::processEvents();
    h->MassstabNehmen(); // as at start, from the frame's size
    Aktion("NormalEinstellung1");
    P<QPushButton>("Button1")->click();
    QApplication::processEvents();

    const QImage bild = h->grab().toImage();
    QDir().mkpath(GALLERY_DIR);
    EXPECT_TRUE(bild.save(QString(GALLERY_DIR) + "/orbitview-main-" +
                          QString::fromStdString(CurrentGalleryScale().suffix) + ".png"));
    EXPECT_EQ(bild.size(),
              QSize(int(std::lround(logisch.width() * f)), int(std::lround(logisch.height() * f))));
    EXPECT_EQ(plat::test::ClippedTexts(h.get()), std::vector<std::string>{});
    EXPECT_EQ(plat::test::LostPanelEdges(h.get(), bild), std::vector<std::string>{});

    int bilder = 0;
    for (plat::Image* image : h->findChildren<plat::Image*>()) {
        if (!image->isVisibleTo(h.get()) || image->width() < 20 || image->height() < 20)
            continue;
        const QImage& quelle = plat::QtImage(image->Picture());
        const QRect logischerBereich(image->mapTo(h.get(), QPoint(0, 0)),
                                     quelle.size().boundedTo(image->size()));
        // Only pictures no other child window covers.
        if (image->visibleRegion() != QRegion(image->rect()))
            continue;
        const QRect bereich = plat::test::DeviceRect(logischerBereich, f).adjusted(1, 1, -1, -1);
        const std::string name = image->window()->objectName().toStdString() + "/" +
                                 image->parentWidget()->objectName().toStdString();
        ++bilder;
        EXPECT_EQ(plat::test::ForeignColours(bild, bereich, quelle), 0) << name;
        EXPECT_GE(plat::test::ColourCount(bild, bereich), 2) << name;
    }
    EXPECT_GE(bilder, 3);

    // The radial and the spherical pictures are kept at device resolution, the others
    // (written row by row) at picture resolution.
    EXPECT_EQ(testhilfe::Find<plat::Image>(h->Form5, "Image1")->Picture().DeviceScale(), f);
    EXPECT_EQ(testhilfe::Find<plat::Image>(h->Form6, "Image1")->Picture().DeviceScale(), f);
    EXPECT_EQ(testhilfe::Find<plat::Image>(h->Form2, "Image1")->Picture().DeviceScale(), 1.0);
}

} // namespace
