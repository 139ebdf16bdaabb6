// Scaling the windows to the screen: the factor, the option that keeps the design size,
// the factor handed to Qt, and the checks the scaled gallery relies on.
#include "platform/Application.h"
#include "platform/testing/Scaled.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exact comparison of doubles is sound here, because multiples of 1/64 of this size have an exact
// binary form. The last two rows hold the fallback: a screen or a design with a zero side gives
// 1.0 instead of a division by zero or a factor of 0.
TEST(FitFactor, ScreensOfTheClassroomAndTheLaptop)
{
    struct Fall {
        QSize screen;
        QSize design;
        double factor;
    };
    // Worked out by hand: min(w/1024, h/768), down to a multiple of 1/64.
    for (const Fall& f :
         {Fall{{1920, 1080}, {1024, 768}, 1.40625}, // 1080/768 exactly
          Fall{{1024, 768}, {1024, 768}, 1.0}, Fall{{1280, 1024}, {1024, 768}, 1.25}, // width decides
          Fall{{3840, 2160}, {1024, 768}, 2.8125}, Fall{{1366, 768}, {1024, 768}, 1.0},
          Fall{{1600, 900}, {1024, 768}, 1.171875}, // 75/64
          Fall{{2560, 1600}, {1024, 768}, 2.078125}, // 2.0833 -> 133/64
          Fall{{1920, 1200}, {1024, 768}, 1.5625}, Fall{{800, 600}, {1024, 768}, 0.78125}, // shrinks to fit
          Fall{{320, 200}, {1024, 768}, 0.5}, // but not below one half
          Fall{{0, 0}, {1024, 768}, 1.0}, // no screen: design size
          Fall{{1920, 1080}, {0, 768}, 1.0}})
        EXPECT_EQ(plat::FitFactor(f.screen, f.design), f.factor)
            << f.screen.width() << "x" << f.screen.height();
}

TEST(FitFactor, TheScaledDesignNeverExceedsTheScreen)
{
    const QSize design(1024, 768);
    for (int w = 600; w <= 4000; w += 7)
        for (int h = 500; h <= 2500; h += 11) {
            const double f = plat::FitFactor(QSize(w, h), design);
            // At the lower limit of one half the design may exceed the screen: 320 x 200 gets 0.5
            // and so 512 x 384. The bounds below hold only above that limit. The sizes tried here
            // stay above it, since even 600 / 1024 comes to 37/64.
            if (f > 0.5) {
                ASSERT_LE(design.width() * f, w) << w << "x" << h;
                ASSERT_LE(design.height() * f, h) << w << "x" << h;
                // ... and wastes less than 1/64 of the design on the tighter side.
                ASSERT_TRUE(design.width() * (f + 1.0 / 64) > w || design.height() * (f + 1.0 / 64) > h)
                    << w << "x" << h;
            }
        }
}

// The option is taken out of the argument list in place, so that the arguments after it move down
// and argc shrinks. The variable counts as set unless it is null, empty or "0", and the option
// wins over a "0".
TEST(KeepDesignSize, OptionAndVariable)
{
    struct Fall {
        std::vector<std::string> args;
        const char* variable;
        bool keep;
        std::vector<std::string> left;
    };
    for (const Fall& f : {
             Fall{{"decaydice"}, nullptr, false, {"decaydice"}},
             Fall{{"decaydice", "--originalgroesse"}, nullptr, true, {"decaydice"}},
             Fall{{"orbitview", "-platform", "xcb", "--originalgroesse", "-style", "fusion"},
                  nullptr,
                  true,
                  {"orbitview", "-platform", "xcb", "-style", "fusion"}},
             Fall{{"foilscatter"}, "1", true, {"foilscatter"}},
             Fall{{"foilscatter"}, "ja", true, {"foilscatter"}},
             Fall{{"foilscatter"}, "0", false, {"foilscatter"}},
             Fall{{"foilscatter"}, "", false, {"foilscatter"}},
             Fall{{"foilscatter", "--originalgroesse"}, "0", true, {"foilscatter"}},
             // Only the whole option counts.
             Fall{{"decaydice", "--originalgroesse=nein", "originalgroesse"},
                  nullptr,
                  false,
                  {"decaydice", "--originalgroesse=nein", "originalgroesse"}},
         }) {
        // The argument pointers lead into these strings, so the vector must neither grow nor go
        // away while argv is in use: moving a short string would move its characters too.
        std::vector<std::string> storage = f.args;
        std::vector<char*> argv;
        for (std::string& s : storage)
            argv.push_back(s.data());
        // The list ends in a null pointer like the one main() receives, and argc does not count
        // it. After an option is removed the null must have moved down as well, which the last
        // check of the loop body looks at.
        argv.push_back(nullptr);
        int argc = int(f.args.size());
        EXPECT_EQ(plat::TakeKeepDesignSize(argc, argv.data(), f.variable), f.keep) << f.args.back();
        // Stops here on a wrong count, because the loop below indexes f.left up to argc.
        ASSERT_EQ(argc, int(f.left.size())) << f.args.back();
        for (int i = 0; i < argc; ++i)
            EXPECT_EQ(argv[std::size_t(i)], f.left[std::size_t(i)]);
        EXPECT_EQ(argv[std::size_t(argc)], nullptr);
    }
}

// The result is the product of the factor in force and the fit, written as short as possible: "2"
// and 1.40625 give "2.8125". Blanks around the number are accepted. Text that is no number, zero
// or a negative number counts as no factor, so the fit stands alone.
TEST(CombinedScaleFactor, MultipliesTheFactorInForce)
{
    struct Fall {
        const char* existing;
        double fit;
        const char* text;
    };
    // The tests also run under de_DE.UTF-8: a decimal comma here would be read by Qt as 1.
    for (const Fall& f : {Fall{nullptr, 1.40625, "1.40625"}, Fall{"2", 1.40625, "2.8125"},
                          Fall{"1.5", 2.0, "3"}, Fall{" 2 ", 1.5, "3"}, Fall{"abc", 2.0, "2"},
                          Fall{"-1", 2.0, "2"}, Fall{"0", 1.25, "1.25"}, Fall{"", 0.78125, "0.78125"}})
        EXPECT_EQ(plat::CombinedScaleFactor(f.existing, f.fit), QByteArray(f.text))
            << (f.existing ? f.existing : "(unset)");
}

// The whole list is compared, so an extra name, a missing one or another order fails. Too narrow
// and too low both count as clipped, and controls with room to spare must not be named.
TEST(ScaledGalleryChecks, ClippedTextsNamesExactlyTheControlsTooNarrow)
{
    QWidget window;
    window.resize(400, 200);
    auto* passt = new QLabel(QStringLiteral("Start"), &window);
    passt->setObjectName("Passt");
    passt->setGeometry(0, 0, 200, 20);
    auto* zuSchmal = new QLabel(QStringLiteral("Anzahl noch nicht zerfallener Würfel"), &window);
    zuSchmal->setObjectName("ZuSchmal");
    zuSchmal->setGeometry(0, 30, 40, 20);
    auto* zuNiedrig = new QLabel(QStringLiteral("eins\nzwei\ndrei"), &window);
    zuNiedrig->setObjectName("ZuNiedrig");
    zuNiedrig->setGeometry(0, 60, 200, 12);
    auto* box = new QCheckBox(QStringLiteral("Bahnen darstellen"), &window);
    box->setObjectName("Box");
    box->setGeometry(0, 90, 50, 20); // the indicator alone takes a third of it
    auto* boxPasst = new QCheckBox(QStringLiteral("an"), &window);
    boxPasst->setObjectName("BoxPasst");
    boxPasst->setGeometry(0, 120, 200, 20);
    // At 10 pixels wide this label would be reported if it counted. The window itself is never
    // shown, so isVisible() is false for its other children too, and only the explicit hide() sets
    // this one apart.
    auto* versteckt = new QLabel(QStringLiteral("nicht zu sehen, also nicht gezählt"), &window);
    versteckt->setGeometry(0, 150, 10, 20);
    versteckt->hide();

    const std::vector<std::string> found = plat::test::ClippedTexts(&window);
    const std::vector<std::string> expected{"ZuSchmal: Anzahl noch nicht zerfallener Würfel",
                                            "ZuNiedrig: eins\nzwei\ndrei", "Box: Bahnen darstellen"};
    EXPECT_EQ(found, expected);
}

TEST(ScaledGalleryChecks, ForeignColoursTellRepeatedPixelsFromSmoothing)
{
    QImage checker(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            checker.setPixel(x, y, ((x / 2 + y / 2) & 1) ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    // 45 / 16 = 2.8125, a factor that is not whole, so source pixels are repeated two or three
    // times. Repeating adds no colour to the red and the blue, while smoothing mixes them at the
    // edges of the squares.
    const QImage blocks = checker.scaled(45, 45, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage smooth = checker.scaled(45, 45, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_EQ(plat::test::ForeignColours(blocks, blocks.rect(), checker), 0);
    EXPECT_GT(plat::test::ForeignColours(smooth, smooth.rect(), checker), 45);
    EXPECT_EQ(plat::test::ColourCount(blocks, blocks.rect()), 2);
}

// The edges are scaled and rounded, and the size is the difference between them. In the second
// case 421.875 becomes 422 and 984.375 becomes 984, which gives the height 562, although 400 *
// 1.40625 = 562.5 rounded by itself would give 563.
TEST(ScaledGalleryChecks, DeviceRect)
{
    struct Fall {
        QRect logical;
        double factor;
        QRect device;
    };
    for (const Fall& f :
         {Fall{{8, 300, 1000, 400}, 2.0, {16, 600, 2000, 800}},
          Fall{{8, 300, 1000, 400}, 1.40625, {11, 422, 1407, 562}}, // 11.25..1417.5, 421.9..984.4
          Fall{{0, 0, 10, 10}, 1.0, {0, 0, 10, 10}}})
        EXPECT_EQ(plat::test::DeviceRect(f.logical, f.factor), f.device);
}

} // namespace
