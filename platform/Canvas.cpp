/*
 * Draws legacy-style 2D graphics into a bitmap held as a 32-bit QImage. A Canvas carries pen,
 * brush, font and pen position, and works on the image of the Bitmap that owns it in two ways:
 * through a QPainter that is opened on demand and kept between calls, or by writing pixels
 * straight into memory. Thin lines and single pixels take the direct way, so the painter must be
 * closed with Flush first. Coordinates are picture pixels throughout; a device scale turns each
 * into a block of device pixels. Because the painter outlives a call, drawing methods set the
 * state they depend on anew.
 */
#include "platform/Canvas.h"
#include "platform/CanvasQt.h"
#include "platform/Check.h"
#include "platform/RasterLine.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace plat {

// 72 points to 96 pixels, rounded to the nearest whole pixel: 8 points give 10.67 and so 11
// pixels.
int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 4.0 / 3.0)); }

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

// Translates byte by byte and appends each replacement as UTF-8. For example 'a' (0x61) finds
// U+03B1, which is below 0x800 and becomes the two bytes CE B1; '"' finds U+2200 and becomes the
// three bytes E2 88 80. Bytes outside 0x20..0x7E pass through, so multi-byte characters already in
// the text survive.
std::string SymbolText(const std::string& text)
{
    // The Symbol font's ASCII positions 0x20..0x7E as Unicode (0 = unchanged).
    static constexpr char32_t kSymbol[95] = {
        0,    0,    U'∀', 0,    U'∃', 0,    0,    U'∋', // space ! " # $ % & '
        0,    0,    U'∗', 0,    0,    U'−', 0,    0, // ( ) * + , - . /
        0,    0,    0,    0,    0,    0,    0,    0, // 0..7
        0,    0,    0,    0,    0,    0,    0,    0, // 8 9 : ; < = > ?
        U'≅', U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', // @ A..G
        U'Η', U'Ι', U'ϑ', U'Κ', U'Λ', U'Μ', U'Ν', U'Ο', // H..O
        U'Π', U'Θ', U'Ρ', U'Σ', U'Τ', U'Υ', U'ς', U'Ω', // P..W
        U'Ξ', U'Ψ', U'Ζ', 0,    U'∴', 0,    U'⊥', 0, // X Y Z [ \ ] ^ _
        0,    U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', // ` a..g
        U'η', U'ι', U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', // h..o
        U'π', U'θ', U'ρ', U'σ', U'τ', U'υ', U'ϖ', U'ω', // p..w
        U'ξ', U'ψ', U'ζ', 0,    0,    0,    U'∼', // x y z { | } ~
    };
    std::string out;
    // Only a first guess at the size: symbols from U+0800 up take three bytes, and the string then
    // grows by itself.
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const char32_t u = (c >= 0x20 && c <= 0x7E) ? kSymbol[c - 0x20] : 0;
        if (u == 0) {
            out += ch;
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// The comparison is exact, including case; a face that is not in the table is returned as it is,
// so other installed fonts can be named directly.
std::string SubstituteFace(const std::string& legacyFace)
{
    for (const FaceSubstitution& s : FaceSubstitutions())
        if (legacyFace == s.legacyFace)
            return s.debianFamily;
    return legacyFace;
}

struct Bitmap::Impl {
    QImage image; ///< device pixels; devicePixelRatio() == scale
    // Declared after image so that it is destroyed before it: a QPainter must end before its paint
    // device goes away.
    std::unique_ptr<QPainter> painter;
    int width = 0, height = 0; ///< picture pixels
    double scale = 1.0;

    /// The device pixels [first, last) of picture column or row i.
    int Device(int i) const { return scale == 1.0 ? i : static_cast<int>(std::lround(i * scale)); }

    // Opens the painter on first use and hands out the same one until Flush. Pen, brush, font and
    // composition mode therefore carry over from one drawing call to the next, and are lost after
    // a Flush; only the hints below are set again here.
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
    // Must come before the image is replaced or its memory is accessed directly. Without an open
    // painter it does nothing.
    void Flush() { painter.reset(); }
};

// Closes the painter first, so the caller may open its own on the image. The reference points into
// the bitmap, and the next painter-based canvas call opens a painter on that image again.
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
    // Qt accepts only pixel sizes above zero, so zero and negative sizes become 1.
    q.setPixelSize(f.pixelSize > 0 ? f.pixelSize : 1);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    // Grayscale smoothing, as a desktop with font smoothing shows text; no colour
    // fringes, so pictures do not depend on the screen's subpixel order.
    q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    q.setKerning(false);
    return q;
}

// The integer box of an aliased ellipse overshoots by a pixel on flat ellipses;
// centring the outline on pixel centres keeps every pixel inside l..r-1, t..b-1.
QRectF EllipseBox(int l, int t, int r, int b) { return QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1); }

// Used for pens wider than one pixel, which Qt draws; thinner ones take their dashes from Pattern.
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

// Finds the run that holds pixel number pos of the line; runs with an even index are drawn, odd
// ones are gaps. For DashDot the runs add up to 24: pos 40 leaves 16, minus 9 and 6 leaves 1,
// which lies in the third run (3 long), so the pixel is drawn. pos must not be negative.
bool PatternOn(PenStyle s, long long pos)
{
    const auto& p = Pattern(s);
    if (p.empty())
        return true;
    int total = 0;
    for (int v : p)
        total += v;
    int rest = static_cast<int>(pos % total);
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (rest < p[i])
            return i % 2 == 0;
        rest -= p[i];
    }
    return true;
}

// Sets pen, brush and composition mode together, because the shared painter still holds what the
// previous call left. Pass withBrush as false for open shapes, so that nothing is filled. The
// NotXor mode applies to the filling as well as to the outline.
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
    p.setCompositionMode(c.pen.mode == PenMode::NotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                       : QPainter::CompositionMode_SourceOver);
}

} // namespace

// ---- Canvas ----------------------------------------------------------------

void Canvas::Plot(int x, int y, std::uint32_t rgb, bool notXor)
{
    Bitmap::Impl& b = owner_.impl();
    if (x < 0 || y < 0 || x >= b.width || y >= b.height)
        return;
    // One picture pixel is a block of device pixels (one pixel at scale 1).
    const int right = b.Device(x + 1), bottom = b.Device(y + 1);
    for (int dy = b.Device(y); dy < bottom; ++dy) {
        auto* line = reinterpret_cast<std::uint32_t*>(b.image.scanLine(dy));
        for (int dx = b.Device(x); dx < right; ++dx)
            line[dx] = notXor ? 0xFF000000u | (~(rgb ^ line[dx]) & 0x00FFFFFFu) : rgb;
    }
}

void Canvas::BresenhamLine(Point a, Point b, long long& patternPos)
{
    // The pixels from a up to, but not including, b (RasterLine.h), only those inside
    // the bitmap walked, whatever the line's length.
    const long long firstPos = patternPos;
    // The line's length in pixels is its longer side, so (0,0) to (10,4) advances the pattern by
    // 10. The subtraction is done in 64 bits because the difference of two ints may not fit an
    // int.
    patternPos += std::max(std::llabs(std::int64_t(b.x) - a.x), std::llabs(std::int64_t(b.y) - a.y));
    // The pattern runs on along the invisible part too.
    QImage& img = owner_.impl().image;
    const int width = owner_.impl().width, height = owner_.impl().height;
    LineSpan span;
    if (!ClipLine(LinePoint{a.x, a.y}, LinePoint{b.x, b.y}, width, height, span))
        return;
    const bool notXor = pen.mode == PenMode::NotXor;
    // Decided once here, which spares solid lines the pattern search at every pixel.
    const bool solid = Pattern(pen.style).empty();
    const std::uint32_t rgb = pen.color.Rgb32();
    if (owner_.impl().scale != 1.0) {
        // Scaled: the same pixels, each as its block of device pixels.
        WalkSpan(span, [&](long long x, long long y, long long n) {
            if (solid || PatternOn(pen.style, firstPos + n))
                Plot(static_cast<int>(x), static_cast<int>(y), rgb, notXor);
        });
        return;
    }
    auto* bits = reinterpret_cast<std::uint32_t*>(img.bits());
    // Row length in 32-bit pixels rather than bytes, since bits is indexed by pixel.
    const std::int64_t stride = img.bytesPerLine() / 4;
    WalkSpan(span, [&](long long x, long long y, long long n) {
        if (solid || PatternOn(pen.style, firstPos + n)) {
            // No bounds check as in Plot: this relies on ClipLine having confined the span to
            // width and height.
            std::uint32_t& px = bits[y * stride + x];
            px = notXor ? 0xFF000000u | (~(rgb ^ px) & 0x00FFFFFFu) : rgb;
        }
    });
}

// Thin pens, including width 0, are drawn pixel by pixel without the end point; wider ones go
// through Qt with round caps. The dash pattern starts afresh with each call, so a dashed curve
// that should run on across its corners needs Polyline. The pen position moves even when the pen
// is Clear.
void Canvas::LineTo(int x, int y)
{
    if (pen.style != PenStyle::Clear) {
        if (pen.width <= 1) {
            owner_.impl().Flush();
            long long pos = 0;
            BresenhamLine(penPos_, Point{x, y}, pos);
        } else {
            QPainter& p = owner_.impl().Painter();
            Prepare(p, *this, false);
            const QPoint ends[2] = {QPoint(penPos_.x, penPos_.y), QPoint(x, y)};
            p.drawPolyline(ends, 2);
        }
    }
    penPos_ = {x, y};
}

void Canvas::Polyline(const std::vector<Point>& points)
{
    if (points.empty())
        return;
    if (pen.style != PenStyle::Clear) {
        if (pen.width <= 1) {
            owner_.impl().Flush();
            // One counter for all segments, so dashes continue round the corners. As each segment
            // leaves out its end point, a shared corner is plotted once; in NotXor mode a second
            // plot would undo it.
            long long pos = 0;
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

// Qt closes the outline from the last point to the first and fills by the odd-even rule, so areas
// overlapped twice stay empty. The pen position is not changed.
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

// Right and bottom are exclusive: r = 10 has its last column at 9. Empty or reversed boxes draw
// nothing.
void Canvas::Rectangle(int l, int t, int r, int b)
{
    if (r <= l || b <= t)
        return;
    QPainter& p = owner_.impl().Painter();
    Prepare(p, *this, true);
    // One pixel wide or high: the outline box used below would have a side of zero, so the shape
    // is drawn as a line. For l = 3, r = 4, t = 0, b = 5 it runs from (3,0) to (3,4).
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
    // Qt's outline with a one-pixel pen covers one pixel more than the rectangle's size, hence the
    // -1: l = 0, r = 10 gives width 9 and columns 0 to 9.
    p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
}

// Fills the whole box up to r-1 and b-1 with the brush colour, whatever the brush style and pen
// are.
void Canvas::FillRect(int l, int t, int r, int b)
{
    if (r <= l || b <= t)
        return;
    QPainter& p = owner_.impl().Painter();
    // Needed because an earlier shape may have left the painter in NotXor mode.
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

// Turns two points on rays from the box centre into Qt's start and span, in sixteenths of a
// degree, counter-clockwise from three o'clock. Dividing by the radii measures the angles on a
// circle stretched to the box; y is negated because it grows downwards. In the box 0,0..100,100
// the points (100,50) and (50,0) give 0 and 90 degrees, so start 0 and span 1440.
ArcAngles Angles(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double rx = std::max(0.5, (x2 - x1) / 2.0), ry = std::max(0.5, (y2 - y1) / 2.0);
    const double rad = 180.0 / 3.14159265358979323846;
    const double a3 = std::atan2(-(y3 - cy) / ry, (x3 - cx) / rx) * rad;
    const double a4 = std::atan2(-(y4 - cy) / ry, (x4 - cx) / rx) * rad;
    double span = std::fmod(a4 - a3, 360.0);
    // Keeps the direction counter-clockwise: from 90 to 0 degrees is -90 and becomes 270. Two
    // points on the same ray give the full ellipse.
    if (span <= 0)
        span += 360.0;
    return {static_cast<int>(std::lround(a3 * 16)), static_cast<int>(std::lround(span * 16))};
}

/// Pie (filled with the brush) or arc of the ellipse in the box, between two rays.
void ArcShape(Bitmap::Impl& bitmap, const Canvas& c, bool pie, int x1, int y1, int x2, int y2, int x3, int y3,
              int x4, int y4)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const auto a = Angles(x1, y1, x2, y2, x3, y3, x4, y4);
    QPainter& p = bitmap.Painter();
    Prepare(p, c, pie);
    if (pie)
        p.drawPie(EllipseBox(x1, y1, x2, y2), a.start16, a.span16);
    else
        p.drawArc(EllipseBox(x1, y1, x2, y2), a.start16, a.span16);
}

} // namespace

void Canvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    ArcShape(owner_.impl(), *this, true, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    ArcShape(owner_.impl(), *this, false, x1, y1, x2, y2, x3, y3, x4, y4);
}

// Ignores the pen mode and replaces the pixel's colour; the flush is what Plot requires.
void Canvas::SetPixel(int x, int y, Color c)
{
    owner_.impl().Flush();
    Plot(x, y, c.Rgb32(), false);
}

// Reads the top-left device pixel of the block, so on a scaled bitmap smoothed text is sampled at
// one spot only. Outside the picture it returns a default Color.
Color Canvas::Pixel(int x, int y) const
{
    const auto& img = QtImage(static_cast<const Bitmap&>(owner_));
    const Bitmap::Impl& b = owner_.impl();
    if (x < 0 || y < 0 || x >= b.width || y >= b.height)
        return {};
    return Color::FromRgb32(img.pixel(b.Device(x), b.Device(y)));
}

namespace {

/// The characters to draw for `text` in the canvas font (the Symbol face shows Greek).
QString ShownText(const Font& font, const std::string& text)
{
    return QString::fromStdString(font.face == "Symbol" ? SymbolText(text) : text);
}

} // namespace

// x, y is the top-left corner of the text. A solid brush first paints the text's box; any other
// style leaves the background visible. The pen mode has no effect, and the pen position ends at
// the right edge of the text, still at its top.
void Canvas::TextOut(int x, int y, const std::string& text)
{
    const QString s = ShownText(font, text);
    QPainter& p = owner_.impl().Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QFont f = MakeFont(font);
    p.setFont(f);
    const QFontMetrics fm(f);
    if (brush.style == BrushStyle::Solid)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), Q(brush.color));
    p.setPen(Q(font.color));
    // Only the glyphs are smoothed; lines and shapes stay aliased.
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Qt places text by its baseline, so the ascent is added to the top edge.
    p.drawText(QPoint(x, y + fm.ascent()), s);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    penPos_ = {x + fm.horizontalAdvance(s), y};
}

// Uses the same font and character mapping as TextOut, so the result is the distance by which
// TextOut moves the pen.
int Canvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(MakeFont(font)).horizontalAdvance(ShownText(font, text));
}

int Canvas::TextHeight(const std::string&) const { return QFontMetrics(MakeFont(font)).height(); }

int Canvas::TextAscent() const { return QFontMetrics(MakeFont(font)).ascent(); }

// The source's device pixel ratio counts: a 100-pixel-wide picture kept at scale 2 still covers
// 100 picture pixels here.
void Canvas::Draw(int x, int y, const Bitmap& source)
{
    const QImage& src = QtImage(source);
    QPainter& p = owner_.impl().Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QPoint(x, y), src);
}

// Scales to fit the box, r and b exclusive, without smoothing, because the painter's smooth
// transform hint is off.
void Canvas::StretchDraw(int l, int t, int r, int b, const Bitmap& source)
{
    const QImage& src = QtImage(source);
    QPainter& p = owner_.impl().Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QRect(l, t, r - l, b - t), src);
}

// ---- Bitmap ----------------------------------------------------------------

Bitmap::Bitmap() : Bitmap(0, 0) { }

Bitmap::Bitmap(int width, int height) : impl_(std::make_unique<Impl>()), canvas_(*this)
{
    SetSize(width, height);
}

Bitmap::~Bitmap() = default;

// The canvas is built anew for this bitmap instead of being copied, since a canvas draws on the
// bitmap it was created with. Pen, brush and font are taken over, the pen position is not.
Bitmap::Bitmap(const Bitmap& other) : impl_(std::make_unique<Impl>()), canvas_(*this)
{
    impl_->image = QtImage(other).copy();
    impl_->image.setDevicePixelRatio(other.impl_->scale);
    impl_->width = other.impl_->width;
    impl_->height = other.impl_->height;
    impl_->scale = other.impl_->scale;
    canvas_.pen = other.canvas_.pen;
    canvas_.brush = other.canvas_.brush;
    canvas_.font = other.canvas_.font;
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other) {
        // The old image is about to be replaced, so its painter has to end first.
        impl_->Flush();
        impl_->image = QtImage(other).copy();
        impl_->image.setDevicePixelRatio(other.impl_->scale);
        impl_->width = other.impl_->width;
        impl_->height = other.impl_->height;
        impl_->scale = other.impl_->scale;
        canvas_.pen = other.canvas_.pen;
        canvas_.brush = other.canvas_.brush;
        canvas_.font = other.canvas_.font;
    }
    return *this;
}

int Bitmap::Width() const { return impl_->width; }
int Bitmap::Height() const { return impl_->height; }

// Discards the contents and starts with a white picture, even if the size is unchanged; negative
// sizes count as 0. The image gets the scaled size, for example 152 device pixels for width 101 at
// scale 1.5, while its pixel ratio lets painters go on using picture pixels.
void Bitmap::SetSize(int width, int height)
{
    impl_->Flush();
    impl_->width = std::max(0, width);
    impl_->height = std::max(0, height);
    impl_->image = QImage(impl_->Device(impl_->width), impl_->Device(impl_->height), QImage::Format_RGB32);
    impl_->image.setDevicePixelRatio(impl_->scale);
    impl_->image.fill(Qt::white);
}

// Set the scale before drawing, as the picture is erased. Zero, negative, infinite and NaN values
// fall back to 1.
void Bitmap::SetDeviceScale(double scale)
{
    impl_->scale = scale > 0 && std::isfinite(scale) ? scale : 1.0;
    SetSize(impl_->width, impl_->height);
}

double Bitmap::DeviceScale() const { return impl_->scale; }

// Gives direct access to row y as 32-bit pixels. y is not checked, and the pointer becomes invalid
// when the bitmap is resized or assigned to.
std::uint32_t* Bitmap::ScanLine(int y)
{
    PLAT_CHECK(impl_->scale == 1.0); // device pixels are blocks: no rows to hand out
    impl_->Flush();
    return reinterpret_cast<std::uint32_t*>(impl_->image.scanLine(y));
}

const std::uint32_t* Bitmap::ScanLine(int y) const
{
    PLAT_CHECK(impl_->scale == 1.0); // device pixels are blocks: no rows to hand out
    impl_->Flush();
    return reinterpret_cast<const std::uint32_t*>(impl_->image.constScanLine(y));
}

// Saves device pixels, so a picture 100 wide at scale 1.5 becomes a file 150 wide. Returns false
// when writing fails.
bool Bitmap::SavePng(const std::string& path) const
{
    return QtImage(*this).save(QString::fromStdString(path), "PNG");
}

} // namespace plat
