// main() of the GoogleTest programs that draw or open windows: the QApplication
// comes first, with the same fonts, style and colours as the programs.
#include "platform/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Pixel tests run at factor 1 whatever the caller's desktop sets.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication app(argc, argv);
    plat::InstallFontSubstitutions();
    plat::ApplyApplicationDefaults();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
