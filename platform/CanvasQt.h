#pragma once
/// Platform unit for window code (platform_core): the one place where the canvas meets Qt types.
/// Bridge between the platform canvas and Qt, for window code only.

#include "platform/Canvas.h"

#include <QColor>
#include <QImage>

namespace plat {

/// The bitmap's picture; any pending drawing is finished first.
QImage& QtImage(Bitmap& bitmap);
const QImage& QtImage(const Bitmap& bitmap);

inline QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }
inline Color FromQColor(const QColor& c)
{
    return Color{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

} // namespace plat
