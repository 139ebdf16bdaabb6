#pragma once
/// Platform unit for model code (platform_core): Qt Gui inside, no Qt type in this header.
/// Off-screen bitmap and canvas with the semantics of the legacy window library:
/// pen, brush and font state, rectangles with exclusive right/bottom edges, pie and
/// arc by bounding box and two rays, lines that leave out their end pixel, an
/// inverting (not-xor) pen mode, text placed by its top-left corner.
/// Antialiasing is off for lines and shapes; text is smoothed in grays. No Qt type in this header (the bitmap holds a
/// QImage behind a pimpl; platform/CanvasQt.h bridges to Qt for the windows).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Color&) const = default;
    /// 0xFFRRGGBB as stored in the bitmap.
    constexpr std::uint32_t Rgb32() const
    {
        return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    }
    static constexpr Color FromRgb32(std::uint32_t v)
    {
        return Color{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    }
};

inline constexpr Color clBlack{0, 0, 0};
inline constexpr Color clWhite{255, 255, 255};

struct Point {
    int x = 0, y = 0;
    constexpr bool operator==(const Point&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
enum class PenMode { Copy, NotXor };
enum class BrushStyle { Solid, Clear };

struct Pen {
    Color color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

struct Brush {
    Color color = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

struct Font {
    std::string face = "Tahoma"; ///< legacy face name, mapped to a Debian font
    int pixelSize = 11; ///< always pixels; points convert with PointsToPixels
    bool bold = false;
    bool italic = false;
    Color color = clBlack;
};

/// Points at 96 dpi to pixels: round(pt * 4 / 3).
int PointsToPixels(double points);

/// A legacy face name and the Debian font that stands in for it.
struct FaceSubstitution {
    const char* legacyFace;
    const char* debianFamily;
};
/// The one table of stand-in fonts (the canvas and the windows both use it).
const std::vector<FaceSubstitution>& FaceSubstitutions();
/// The Debian font that stands in for a legacy face name (unknown names stay).
std::string SubstituteFace(const std::string& legacyFace);
/// Text written in the legacy "Symbol" face as the Unicode characters its glyphs show
/// (UTF-8): Latin letters become Greek ("a" -> α, "J" -> ϑ, "y" -> ψ, "W" -> Ω, ...),
/// and the few ASCII signs the face draws differently become their symbols ("-" ->
/// −, "\"" -> ∀, "$" -> ∃, ...). Other characters stay. The canvas applies it to
/// text in the "Symbol" face (TextOut, TextWidth).
std::string SymbolText(const std::string& text);

class Bitmap;

/// Drawing surface of a Bitmap. Set `pen`, `brush` and `font` freely; every
/// operation uses their current values. A canvas belongs to its bitmap: it cannot be
/// copied (a copy would draw through a pen nobody sees); copy the Bitmap instead.
/// Drawing and measuring text needs a QGuiApplication (or QApplication) to exist;
/// lines, shapes and pixels do not.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Pen pen;
    Brush brush;
    Font font;

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    /// Line from the pen position to (x,y); the end pixel is not drawn (width 1).
    /// Width 1 costs only the pixels inside the bitmap, for any length (coordinates
    /// anywhere in the int range), and allocates nothing.
    void LineTo(int x, int y);
    Point PenPos() const { return penPos_; }
    /// Connected lines in one call: joints are drawn once, also in not-xor mode.
    void Polyline(const std::vector<Point>& points);
    /// Filled (brush) and outlined (pen) polygon.
    void Polygon(const std::vector<Point>& points);

    /// Outline with the pen on l..r-1, t..b-1; inside filled with the brush.
    void Rectangle(int l, int t, int r, int b);
    /// Fills l..r-1, t..b-1 with the brush colour, no outline.
    void FillRect(int l, int t, int r, int b);
    /// Ellipse inscribed in the box l..r-1, t..b-1.
    void Ellipse(int l, int t, int r, int b);
    /// Pie of the ellipse in the box, counter-clockwise from the ray through (x3,y3)
    /// to the ray through (x4,y4).
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    void SetPixel(int x, int y, Color c);
    Color Pixel(int x, int y) const;

    /// Text with its top-left corner at (x,y); an opaque brush fills the text box first.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    /// Pixels from the top of a text line in the current font to its baseline.
    int TextAscent() const;

    /// Block copy of a whole bitmap to (x,y).
    void Draw(int x, int y, const Bitmap& source);
    /// Copy scaled into the box l..r-1, t..b-1.
    void StretchDraw(int l, int t, int r, int b, const Bitmap& source);

private:
    friend class Bitmap;
    explicit Canvas(Bitmap& owner) : owner_(owner) { }
    void Plot(int x, int y, std::uint32_t rgb, bool notXor);
    void BresenhamLine(Point a, Point b, long long& patternPos);
    Bitmap& owner_;
    Point penPos_{};
};

/// Off-screen RGB bitmap, white when created or resized.
class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);

    int Width() const;
    int Height() const;
    void SetSize(int width, int height);
    class Canvas& Canvas() { return canvas_; }

    /// Device pixels per picture pixel, 1 by default. Above 1 the bitmap keeps its
    /// picture at the resolution of a scaled window: text, shapes and thick lines are
    /// drawn at device resolution, single pixels and one-pixel lines fill a block of
    /// device pixels each. Width, Height and every coordinate stay in picture pixels;
    /// Pixel reads a block's top-left device pixel. Pictures written through ScanLine
    /// keep scale 1. Setting a new scale clears the bitmap to white.
    void SetDeviceScale(double scale);
    double DeviceScale() const;

    /// Direct access to one row of 0xFFRRGGBB pixels, for fast pixel pictures
    /// (bitmaps at device scale 1 only).
    std::uint32_t* ScanLine(int y);
    const std::uint32_t* ScanLine(int y) const;

    /// Writes the picture as PNG; false on failure.
    bool SavePng(const std::string& path) const;

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
    class Canvas canvas_;
};

} // namespace plat
