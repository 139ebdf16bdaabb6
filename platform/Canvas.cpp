#include "platform/Canvas.h"
#include "platform/CanvasQt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <cstdlib>

namespace plat {

int PointsToPixels(double points)
{
    return static_cast<int>(std::lround(points * 4.0 / 3.0));
}

const std::vector<FaceSubstitution>& FaceSubstitutions()
{
    // DejaVu Sans Condensed is within 3 % of Tahoma's widths; Liberation Sans has
    // Arial's metrics. The Symbol face's Greek letters come from DejaVu Sans.
    static const std::vector<FaceSubstitution> table{
        {"Tahoma", "DejaVu Sans Condensed"}, {"MS Sans Serif", "DejaVu Sans Condensed"},
        {"Verdana", "DejaVu Sans"},          {"System", "DejaVu Sans"},
        {"Symbol", "DejaVu Sans"},           {"Arial", "Liberation Sans"},
    };
    return table;
}

std::string SubstituteFace(const std::string& legacyFace)
{
    for (const FaceSubstitution& s : FaceSubstitutions())
        if (legacyFace == s.legacyFace)
            return s.debianFamily;
    return legacyFace;
}

struct Bitmap::Impl {
    QImage image;
    std::unique_ptr<QPainter> painter;

    QPainter& Painter()
    {
        if (!painter) {
            painter = std::make_unique<QPainter>(&image);
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setRenderHint(QPainter::TextAntialiasing, false);
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        }
        return *painter;
    }
    void Flush() { painter.reset(); }
};

QImage& QtImage(Bitmap& bitmap)
{
    bitmap.impl().Flush();
    return bitmap.impl().image;
}

const QImage& QtImage(const Bitmap& bitmap)
{
    bitmap.impl().Flush();
    return bitmap.impl().image;
}

namespace {

QColor Q(Color c) { return QColor(c.r, c.g, c.b); }

QFont MakeFont(const Font& f)
{
    QFont q(QString::fromStdString(SubstituteFace(f.face)));
    q.setPixelSize(f.pixelSize > 0 ? f.pixelSize : 1);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setStyleStrategy(QFont::NoAntialias);
    q.setKerning(false);
    return q;
}

// The integer box of an aliased ellipse overshoots by a pixel on flat ellipses;
// centring the outline on pixel centres keeps every pixel inside l..r-1, t..b-1.
QRectF EllipseBox(int l, int t, int r, int b)
{
    return QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1);
}

Qt::PenStyle QStyle(PenStyle s)
{
    switch (s) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::Clear: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// On/off runs of the cosmetic line styles, in pixels.
const std::vector<int>& Pattern(PenStyle s)
{
    static const std::vector<int> solid{};
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    switch (s) {
    case PenStyle::Dash: return dash;
    case PenStyle::Dot: return dot;
    case PenStyle::DashDot: return dashDot;
    default: return solid;
    }
}

bool PatternOn(PenStyle s, int pos)
{
    const auto& p = Pattern(s);
    if (p.empty())
        return true;
    int total = 0;
    for (int v : p)
        total += v;
    pos %= total;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (pos < p[i])
            return i % 2 == 0;
        pos -= p[i];
    }
    return true;
}

void Prepare(QPainter& p, const Canvas& c, bool withBrush)
{
    if (c.pen.style == PenStyle::Clear) {
        p.setPen(Qt::NoPen);
    } else {
        QPen pen(Q(c.pen.color));
        pen.setWidth(c.pen.width);
        pen.setStyle(QStyle(c.pen.style));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
    }
    if (withBrush && c.brush.style == BrushStyle::Solid)
        p.setBrush(Q(c.brush.color));
    else
        p.setBrush(Qt::NoBrush);
    p.setCompositionMode(c.pen.mode == PenMode::NotXor
                             ? QPainter::RasterOp_NotSourceXorDestination
                             : QPainter::CompositionMode_SourceOver);
}

} // namespace

// ---- Canvas ----------------------------------------------------------------

void Canvas::Plot(int x, int y, std::uint32_t rgb, bool notXor)
{
    auto& img = owner_.impl().image;
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return;
    auto* line = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
    if (notXor)
        line[x] = 0xFF000000u | (~(rgb ^ line[x]) & 0x00FFFFFFu);
    else
        line[x] = rgb;
}

void Canvas::BresenhamLine(Point a, Point b, int& patternPos)
{
    // All pixels from a up to, but not including, b.
    const bool notXor = pen.mode == PenMode::NotXor;
    const std::uint32_t rgb = pen.color.Rgb32();
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    while (!(x == b.x && y == b.y)) {
        if (PatternOn(pen.style, patternPos))
            Plot(x, y, rgb, notXor);
        ++patternPos;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void Canvas::LineTo(int x, int y)
{
    Polyline({penPos_, Point{x, y}});
}

void Canvas::Polyline(const std::vector<Point>& points)
{
    if (points.empty())
        return;
    if (pen.style != PenStyle::Clear) {
        if (pen.width <= 1) {
            owner_.impl().Flush();
            int pos = 0;
            for (std::size_t i = 1; i < points.size(); ++i)
                BresenhamLine(points[i - 1], points[i], pos);
        } else {
            QPainter& p = owner_.impl().Painter();
            Prepare(p, *this, false);
            QPolygon poly;
            for (const auto& pt : points)
                poly << QPoint(pt.x, pt.y);
            p.drawPolyline(poly);
        }
    }
    penPos_ = points.back();
}

void Canvas::Polygon(const std::vector<Point>& points)
{
    if (points.empty())
        return;
    QPainter& p = owner_.impl().Painter();
    Prepare(p, *this, true);
    QPolygon poly;
    for (const auto& pt : points)
        poly << QPoint(pt.x, pt.y);
    p.drawPolygon(poly);
}

void Canvas::Rectangle(int l, int t, int r, int b)
{
    if (r <= l || b <= t)
        return;
    QPainter& p = owner_.impl().Painter();
    Prepare(p, *this, true);
    if (r - l == 1 || b - t == 1) {
        if (pen.style == PenStyle::Clear) {
            if (brush.style == BrushStyle::Solid)
                p.fillRect(QRect(l, t, r - l, b - t), Q(brush.color));
        } else {
            p.drawLine(QPoint(l, t), QPoint(r - 1, b - 1));
        }
        return;
    }
    if (pen.style == PenStyle::Clear) {
        // No outline: the brush fills the box up to, not including, the last row and column.
        if (brush.style == BrushStyle::Solid)
            p.fillRect(QRect(l, t, r - l - 1, b - t - 1), Q(brush.color));
        return;
    }
    p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
}

void Canvas::FillRect(int l, int t, int r, int b)
{
    if (r <= l || b <= t)
        return;
    QPainter& p = owner_.impl().Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRect(l, t, r - l, b - t), Q(brush.color));
}

void Canvas::Ellipse(int l, int t, int r, int b)
{
    if (r <= l || b <= t)
        return;
    QPainter& p = owner_.impl().Painter();
    Prepare(p, *this, true);
    p.drawEllipse(EllipseBox(l, t, r, b));
}

namespace {

struct ArcAngles {
    int start16;
    int span16;
};

ArcAngles Angles(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = std::max(0.5, (x2 - x1) / 2.0), ry = std::max(0.5, (y2 - y1) / 2.0);
    const double rad = 180.0 / 3.14159265358979323846;
    const double a3 = std::atan2(-(y3 - cy) / ry, (x3 - cx) / rx) * rad;
    const double a4 = std::atan2(-(y4 - cy) / ry, (x4 - cx) / rx) * rad;
    double span = std::fmod(a4 - a3, 360.0);
    if (span <= 0)
        span += 360.0;
    return {static_cast<int>(std::lround(a3 * 16)), static_cast<int>(std::lround(span * 16))};
}

} // namespace

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const auto a = Angles(x1, y1, x2, y2, x3, y3, x4, y4);
    QPainter& p = owner_.impl().Painter();
    Prepare(p, *this, true);
    p.drawPie(EllipseBox(x1, y1, x2, y2), a.start16, a.span16);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const auto a = Angles(x1, y1, x2, y2, x3, y3, x4, y4);
    QPainter& p = owner_.impl().Painter();
    Prepare(p, *this, false);
    p.drawArc(EllipseBox(x1, y1, x2, y2), a.start16, a.span16);
}

void Canvas::SetPixel(int x, int y, Color c)
{
    owner_.impl().Flush();
    Plot(x, y, c.Rgb32(), false);
}

Color Canvas::Pixel(int x, int y) const
{
    const auto& img = QtImage(static_cast<const Bitmap&>(owner_));
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return {};
    return Color::FromRgb32(img.pixel(x, y));
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    const QString s = QString::fromStdString(text);
    QPainter& p = owner_.impl().Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFont f = MakeFont(font);
    p.setFont(f);
    const QFontMetrics fm(f);
    if (brush.style == BrushStyle::Solid)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), Q(brush.color));
    p.setPen(Q(font.color));
    p.drawText(QPoint(x, y + fm.ascent()), s);
    penPos_ = {x + fm.horizontalAdvance(s), y};
}

int Canvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(MakeFont(font)).horizontalAdvance(QString::fromStdString(text));
}

int Canvas::TextHeight(const std::string&) const
{
    return QFontMetrics(MakeFont(font)).height();
}

void Canvas::Draw(int x, int y, const Bitmap& source)
{
    const QImage& src = QtImage(source);
    QPainter& p = owner_.impl().Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QPoint(x, y), src);
}

void Canvas::StretchDraw(int l, int t, int r, int b, const Bitmap& source)
{
    const QImage& src = QtImage(source);
    QPainter& p = owner_.impl().Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QRect(l, t, r - l, b - t), src);
}

// ---- Bitmap ----------------------------------------------------------------

Bitmap::Bitmap() : Bitmap(0, 0) {}

Bitmap::Bitmap(int width, int height) : impl_(std::make_unique<Impl>()), canvas_(*this)
{
    SetSize(width, height);
}

Bitmap::~Bitmap() = default;

Bitmap::Bitmap(const Bitmap& other) : impl_(std::make_unique<Impl>()), canvas_(*this)
{
    impl_->image = QtImage(other).copy();
    canvas_.pen = other.canvas_.pen;
    canvas_.brush = other.canvas_.brush;
    canvas_.font = other.canvas_.font;
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other) {
        impl_->Flush();
        impl_->image = QtImage(other).copy();
        canvas_.pen = other.canvas_.pen;
        canvas_.brush = other.canvas_.brush;
        canvas_.font = other.canvas_.font;
    }
    return *this;
}

int Bitmap::Width() const { return impl_->image.width(); }
int Bitmap::Height() const { return impl_->image.height(); }

void Bitmap::SetSize(int width, int height)
{
    impl_->Flush();
    impl_->image = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    impl_->image.fill(Qt::white);
}

std::uint32_t* Bitmap::ScanLine(int y)
{
    impl_->Flush();
    return reinterpret_cast<std::uint32_t*>(impl_->image.scanLine(y));
}

const std::uint32_t* Bitmap::ScanLine(int y) const
{
    impl_->Flush();
    return reinterpret_cast<const std::uint32_t*>(impl_->image.constScanLine(y));
}

bool Bitmap::SavePng(const std::string& path) const
{
    return QtImage(*this).save(QString::fromStdString(path), "PNG");
}

} // namespace plat
