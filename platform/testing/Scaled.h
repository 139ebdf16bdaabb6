#pragma once
/// Test helper (platform_testing): for the window tests of every program.
/// Support for the window tests that run at a scale factor other than 1 (the scaled
/// gallery): the factor of the run, and checks that a scaled window neither clips a
/// text nor blurs a canvas picture.
///
/// A scaled test program links platform_scaled_testing instead of platform_testing's
/// main; its main() takes `--skalierung=x2` (factor 2, a high-DPI laptop) or
/// `--skalierung=fit1920` (the factor that fits a 1024 x 768 design to a 1920 x 1080
/// screen) and sets QT_SCALE_FACTOR before the QApplication exists.

#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace plat::test {

struct GalleryScale {
    double factor = 1.0;
    std::string suffix; ///< "x2" or "fit1920", the end of the gallery picture's name
};

/// The scale this test program runs at (set by its main()).
const GalleryScale& CurrentGalleryScale();

/// Every visible label, button, check box, radio button and group-box title of
/// `window` whose text is wider than its control leaves room for, measured with the
/// control's font as it is drawn at the current scale, and every edit (also of a spin
/// edit) whose text starts out of sight once the cursor is at its end:
/// "objectName: text".
std::vector<std::string> ClippedTexts(const QWidget* window);

/// Every visible spin edit of `window` that cannot show the whole of its smallest or
/// its largest value (checked as ClippedTexts does, then the text is put back):
/// "objectName: value".
std::vector<std::string> ClippedSpinEditValues(QWidget* window);

/// The outer edges of the visible panels of `window` that `shown` (the window's picture
/// at its device pixel ratio) does not show: each edge is looked for in the device
/// pixels its design pixel covers, half-way along it, in the colour of its bevel
/// (button highlight or shadow); an edge under a control of the panel is left to the
/// control. Entries are "objectName: left" and so on.
std::vector<std::string> LostPanelEdges(const QWidget* window, const QImage& shown);

/// How many pixels of `region` in `shown` (device pixels) have a colour that `source`
/// does not contain anywhere: a picture scaled by repeating pixels has none, a smoothly
/// scaled one mixes new colours at every edge.
int ForeignColours(const QImage& shown, QRect region, const QImage& source);

/// How many different colours `region` of `image` has.
int ColourCount(const QImage& image, QRect region);

/// `rect` in logical pixels as device pixels at `factor` (edges rounded).
QRect DeviceRect(QRect rect, double factor);

} // namespace plat::test
