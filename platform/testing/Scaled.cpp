#include "platform/testing/Scaled.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <cmath>
#include <unordered_set>

namespace plat::test {

namespace {

std::string Entry(const QWidget* w, const QString& text)
{
    return (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
               .toStdString() +
           ": " + text.toStdString();
}

// The room a check box or radio button leaves for its text: its width less the
// indicator and the gap the style puts before the text.
double TextRoom(const QAbstractButton* b)
{
    if (qobject_cast<const QPushButton*>(b))
        return b->contentsRect().width();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool check = qobject_cast<const QCheckBox*>(b) != nullptr;
    const QRect contents =
        b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
    return double(b->width() - contents.left());
}

} // namespace

std::vector<std::string> ClippedTexts(const QWidget* window)
{
    std::vector<std::string> clipped;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QFontMetricsF fm(w->font(), const_cast<QWidget*>(w));
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText || !l->pixmap().isNull())
                continue;
            const QRect room = l->contentsRect();
            // Multi-line captions: each line on its own, and all lines in the height.
            const QStringList lines = l->text().split(QLatin1Char('\n'));
            for (const QString& line : lines)
                if (fm.horizontalAdvance(QString(line).remove(QLatin1Char('&'))) > room.width() + 0.5)
                    clipped.push_back(Entry(w, line));
            if (lines.size() * fm.height() > room.height() + fm.lineSpacing() - fm.height() + 0.5)
                clipped.push_back(Entry(w, l->text()));
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const QString text = QString(b->text()).remove(QLatin1Char('&'));
            if (!text.isEmpty() && fm.horizontalAdvance(text) > TextRoom(b) + 0.5)
                clipped.push_back(Entry(w, text));
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (!g->title().isEmpty() && fm.horizontalAdvance(g->title()) > g->width() + 0.5)
                clipped.push_back(Entry(w, g->title()));
        }
    }
    return clipped;
}

int ForeignColours(const QImage& shown, QRect region, const QImage& source)
{
    std::unordered_set<QRgb> own;
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            own.insert(src.pixel(x, y) | 0xFF000000u);
    const QImage img = shown.convertToFormat(QImage::Format_RGB32);
    const QRect r = region.intersected(img.rect());
    int foreign = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            foreign += own.count(img.pixel(x, y) | 0xFF000000u) == 0;
    return foreign;
}

int ColourCount(const QImage& image, QRect region)
{
    std::unordered_set<QRgb> colours;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const QRect r = region.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            colours.insert(img.pixel(x, y) | 0xFF000000u);
    return int(colours.size());
}

QRect DeviceRect(QRect rect, double factor)
{
    const int l = int(std::lround(rect.left() * factor));
    const int t = int(std::lround(rect.top() * factor));
    const int r = int(std::lround((rect.right() + 1) * factor));
    const int b = int(std::lround((rect.bottom() + 1) * factor));
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

} // namespace plat::test
