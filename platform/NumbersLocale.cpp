// The one number text that follows the user's locale; it needs Qt's QLocale, so it
// lives in the canvas library, not in the Qt-free number helpers.
#include "platform/Numbers.h"

#include <QLocale>

namespace plat {

std::string FormatFixedLocale(double x, int decimals, int width)
{
    std::string s = FormatFixed(x, decimals, width);
    const std::string sep = QLocale().decimalPoint().toStdString();
    if (auto pos = s.find('.'); pos != std::string::npos && sep != ".")
        s.replace(pos, 1, sep);
    return s;
}

} // namespace plat
