// main() of the window tests that run scaled: the factor is set before the QApplication
// exists (Qt reads it only then), the rest is as in the other window tests.
#include "platform/Application.h"
#include "platform/testing/Scaled.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace plat::test {

namespace {
GalleryScale currentScale;
} // namespace

const GalleryScale& CurrentGalleryScale() { return currentScale; }

} // namespace plat::test

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    plat::test::GalleryScale scale;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--skalierung=x2") == 0)
            scale = {2.0, "x2"};
        else if (std::strcmp(argv[i], "--skalierung=fit1920") == 0)
            scale = {plat::FitFactor(QSize(1920, 1080), QSize(1024, 768)), "fit1920"};
    }
    if (scale.suffix.empty()) {
        std::fputs("--skalierung=x2 or --skalierung=fit1920 is missing\n", stderr);
        return 2;
    }
    plat::test::currentScale = scale;
    // Whatever the caller's environment says, this run has exactly this factor.
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", plat::CombinedScaleFactor(nullptr, scale.factor));
    QApplication app(argc, argv);
    plat::ApplyApplicationDefaults();
    return RUN_ALL_TESTS();
}
