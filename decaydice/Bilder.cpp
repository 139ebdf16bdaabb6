#include "decaydice/Bilder.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------
// Deterministic noise: an integer hash, no library generator, so the pictures are the
// same with every compiler and standard library.

constexpr std::uint32_t kSaat = 0x4B75626Bu;

std::uint32_t Mischen(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

/// Uniform in [0, 1) for a pair of integers and a channel.
double Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t kanal)
{
    return Mischen(Mischen(a ^ kSaat ^ (kanal * 0x85ebca6bU)) + b * 0x9E3779B9U) / 4294967296.0;
}

/// Smooth value noise in [0, 1) on a lattice of `zelle` pixels.
double Wertrauschen(double x, double y, double zelle, std::uint32_t kanal)
{
    const double gx = x / zelle;
    const double gy = y / zelle;
    const int ix = static_cast<int>(std::floor(gx));
    const int iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix;
    const double fy = gy - iy;
    auto ecke = [&](int cx, int cy) {
        return Hash01(static_cast<std::uint32_t>(cx), static_cast<std::uint32_t>(cy), kanal);
    };
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = ecke(ix, iy) + (ecke(ix + 1, iy) - ecke(ix, iy)) * sx;
    const double b = ecke(ix, iy + 1) + (ecke(ix + 1, iy + 1) - ecke(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

/// A small sequence generator for the layout of the field picture.
class Folge {
public:
    explicit Folge(std::uint32_t saat) : s_(saat) { }
    int Ganz(int n)
    {
        s_ = s_ * 1664525U + 1013904223U;
        return static_cast<int>((Mischen(s_) / 4294967296.0) * n);
    }

private:
    std::uint32_t s_;
};

int Klemmen(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QColor Skaliert(const QColor& c, double f)
{
    return QColor(Klemmen(c.red() * f), Klemmen(c.green() * f), Klemmen(c.blue() * f));
}

// ---------------------------------------------------------------------------------
// A little 3-D: the table top is the plane z = 0 (x to the right, y away from the
// viewer, z up); the camera looks down on it from the front.

struct V3 {
    double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double f) { return {a.x * f, a.y * f, a.z * f}; }
double Punkt(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Einheit(V3 a) { return a * (1.0 / std::sqrt(Punkt(a, a))); }

struct Kamera {
    Kamera(double hoeheGrad, double abstand, double brennweite, QPointF mitte)
        : brennweite_(brennweite), mitte_(mitte)
    {
        const double e = hoeheGrad * std::numbers::pi / 180;
        vor_ = {0, std::cos(e), -std::sin(e)};
        oben_ = {0, std::sin(e), std::cos(e)};
        ort_ = V3{0, 0, 0} - vor_ * abstand;
    }
    QPointF Bild(V3 p) const
    {
        const V3 v = p - ort_;
        const double t = Punkt(v, vor_);
        return {mitte_.x() + brennweite_ * v.x / t, mitte_.y() - brennweite_ * Punkt(v, oben_) / t};
    }
    double Tiefe(V3 p) const { return Punkt(p - ort_, vor_); }
    V3 Ort() const { return ort_; }

private:
    double brennweite_;
    QPointF mitte_;
    V3 vor_{}, oben_{}, ort_{};
};

/// Direction towards the lamp: above the table, a little to the left and in front.
const V3 kLicht = Einheit({-0.55, -0.15, 1.0});

/// Where the shadow of `p` falls on the table.
V3 Schattenpunkt(V3 p) { return p - kLicht * (p.z / kLicht.z); }

QPolygonF Huelle(std::vector<QPointF> p)
{
    std::sort(p.begin(), p.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto kreuz = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && kreuz(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    h.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// ---------------------------------------------------------------------------------
// The dice.

struct Wuerfel {
    double x, y; ///< centre on the table, in die edges
    double winkel; ///< turn about the vertical, degrees
    int oben; ///< face on top
    bool rot;
};

constexpr double kKante = 1.0;

/// The corners of a die: 0..3 on the table, 4..7 above them.
std::array<V3, 8> Ecken(const Wuerfel& w)
{
    const double a = w.winkel * std::numbers::pi / 180;
    const double c = std::cos(a) * kKante / 2;
    const double s = std::sin(a) * kKante / 2;
    const std::array<std::pair<double, double>, 4> lokal{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    std::array<V3, 8> e{};
    for (int i = 0; i < 4; ++i) {
        const auto [u, v] = lokal[static_cast<std::size_t>(i)];
        const V3 p{w.x + u * c - v * s, w.y + u * s + v * c, 0};
        e[static_cast<std::size_t>(i)] = p;
        e[static_cast<std::size_t>(i + 4)] = {p.x, p.y, kKante};
    }
    return e;
}

/// Pip centres of a face in the unit square.
std::vector<QPointF> Augen(int zahl)
{
    const double a = 0.26, m = 0.5, b = 0.74;
    switch (zahl) {
    case 1: return {{m, m}};
    case 2: return {{a, a}, {b, b}};
    case 3: return {{a, a}, {m, m}, {b, b}};
    case 4: return {{a, a}, {b, a}, {a, b}, {b, b}};
    case 5: return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
    default: return {{a, a}, {a, m}, {a, b}, {b, a}, {b, m}, {b, b}};
    }
}

/// One face: a rounded square with pips, mapped onto the projected quadrilateral.
void ZeichneFlaeche(QPainter& p, const QPolygonF& viereck, const QColor& farbe, const QColor& augenfarbe,
                    int zahl, double helligkeit, bool glanz)
{
    QTransform t;
    if (!QTransform::squareToQuad(viereck, t))
        return;
    p.save();
    p.setTransform(t);
    p.setPen(Qt::NoPen);

    // Slightly brighter towards the lamp, as a glossy surface looks.
    QLinearGradient verlauf(QPointF(0, 0), QPointF(1, 1));
    verlauf.setColorAt(0, Skaliert(farbe, helligkeit * 1.06));
    verlauf.setColorAt(1, Skaliert(farbe, helligkeit * 0.90));
    QPainterPath flaeche;
    flaeche.addRoundedRect(QRectF(0.03, 0.03, 0.94, 0.94), 0.17, 0.17);
    p.setBrush(verlauf);
    p.drawPath(flaeche);

    if (glanz) {
        QRadialGradient licht(QPointF(0.3, 0.25), 0.6);
        licht.setColorAt(0, QColor(255, 255, 255, 90));
        licht.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(licht);
        p.drawPath(flaeche);
    }

    const double r = zahl == 1 ? 0.12 : 0.092;
    for (const QPointF& c : Augen(zahl)) {
        // A pip is a small hollow: dark rim, its far wall a little lighter.
        p.setBrush(Skaliert(augenfarbe, std::min(1.0, helligkeit * 1.05)));
        p.drawEllipse(c, r, r);
        QRadialGradient mulde(c + QPointF(0.25 * r, 0.3 * r), r);
        mulde.setColorAt(0, QColor(255, 255, 255, augenfarbe.lightness() > 128 ? 0 : 45));
        mulde.setColorAt(1, QColor(0, 0, 0, augenfarbe.lightness() > 128 ? 70 : 0));
        p.setBrush(mulde);
        p.drawEllipse(c, r, r);
    }
    p.restore();
}

/// Faces beside the top face: never the top or its opposite, never two opposite ones.
std::array<int, 4> Seitenzahlen(int oben)
{
    std::array<int, 4> s{};
    std::size_t k = 0;
    for (int z = 1; z <= 6 && k < 4; ++z)
        if (z != oben && z != 7 - oben)
            s[k++] = z;
    // Around the die the opposite faces alternate: a, b, 7-a, 7-b.
    return {s[0], s[1], 7 - s[0], 7 - s[1]};
}

void ZeichneWuerfel(QPainter& p, const Kamera& k, const Wuerfel& w)
{
    const auto e = Ecken(w);
    const QColor farbe = w.rot ? QColor(196, 18, 28) : QColor(246, 244, 236);
    const QColor augen = w.rot ? QColor(250, 248, 240) : QColor(28, 28, 34);

    // The rounded edges: the outline of the whole die in a darker tone.
    std::vector<QPointF> bild;
    for (const V3& v : e)
        bild.push_back(k.Bild(v));
    p.setPen(Qt::NoPen);
    p.setBrush(Skaliert(farbe, w.rot ? 0.55 : 0.62));
    p.drawPolygon(Huelle(bild));

    const V3 mitte{w.x, w.y, kKante / 2};
    const auto seiten = Seitenzahlen(w.oben);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t j = (i + 1) % 4;
        const V3 flaechenmitte = (e[i] + e[j] + e[i + 4] + e[j + 4]) * 0.25;
        const V3 normale = Einheit(flaechenmitte - mitte);
        if (Punkt(normale, k.Ort() - flaechenmitte) <= 0)
            continue;
        const double hell = 0.42 + 0.62 * std::max(0.0, Punkt(normale, kLicht));
        const QPolygonF viereck{k.Bild(e[i + 4]), k.Bild(e[j + 4]), k.Bild(e[j]), k.Bild(e[i])};
        ZeichneFlaeche(p, viereck, farbe, augen, seiten[i], hell, false);
    }
    const double hellOben = 0.42 + 0.62 * kLicht.z;
    const QPolygonF oben{k.Bild(e[4]), k.Bild(e[5]), k.Bild(e[6]), k.Bild(e[7])};
    ZeichneFlaeche(p, oben, farbe, augen, w.oben, hellOben, true);
}

std::vector<QPointF> Schattenumriss(const Kamera& k, const Wuerfel& w)
{
    std::vector<QPointF> s;
    for (const V3& v : Ecken(w))
        s.push_back(k.Bild(Schattenpunkt(v)));
    return s;
}

// ---------------------------------------------------------------------------------
// The leather dice cup, standing upright.

struct Becher {
    double x, y; ///< centre of the base on the table
    double rUnten, rOben, hoehe;
    V3 Punkt(double winkel, double z) const
    {
        const double r = rUnten + (rOben - rUnten) * z / hoehe;
        return {x + r * std::cos(winkel), y + r * std::sin(winkel), z};
    }
};

constexpr int kBecherSchritte = 240;

QPolygonF Ring(const Kamera& k, const Becher& b, double z, double von, double bis, int schritte)
{
    QPolygonF ring;
    for (int i = 0; i <= schritte; ++i)
        ring << k.Bild(b.Punkt(von + (bis - von) * i / schritte, z));
    return ring;
}

/// Whether the outer wall at `winkel` faces the camera.
bool Sichtbar(const Kamera& k, const Becher& b, double winkel)
{
    const V3 p = b.Punkt(winkel, b.hoehe / 2);
    const V3 n{std::cos(winkel), std::sin(winkel), 0};
    return ::Punkt(n, k.Ort() - p) > 0;
}

/// Angles where the front half of the wall begins and ends (seen from the camera).
std::pair<double, double> Vorderseite(const Kamera& k, const Becher& b)
{
    // The camera is in front (negative y), so the visible half is around -90 degrees.
    double von = -std::numbers::pi / 2, bis = -std::numbers::pi / 2;
    while (Sichtbar(k, b, von - 0.002) && von > -1.5 * std::numbers::pi)
        von -= 0.002;
    while (Sichtbar(k, b, bis + 0.002) && bis < 0.5 * std::numbers::pi)
        bis += 0.002;
    return {von, bis};
}

QImage BecherEbene(const Kamera& k, const Becher& b, QSize groesse)
{
    QImage ebene(groesse, QImage::Format_ARGB32_Premultiplied);
    ebene.fill(Qt::transparent);
    QPainter p(&ebene);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor leder(138, 76, 36);
    // Plain variables, not a structured binding: the lambda below captures them.
    const std::pair<double, double> vorne = Vorderseite(k, b);
    const double von = vorne.first, bis = vorne.second;
    const V3 auge = k.Ort();

    // The wall in narrow vertical strips, each lit by the lamp with a sheen.
    for (int i = 0; i < kBecherSchritte; ++i) {
        const double a0 = von + (bis - von) * i / kBecherSchritte;
        const double a1 = von + (bis - von) * (i + 1) / kBecherSchritte;
        const double am = (a0 + a1) / 2;
        const V3 n = Einheit({std::cos(am), std::sin(am), (b.rUnten - b.rOben) / b.hoehe});
        const V3 mitteP = b.Punkt(am, b.hoehe / 2);
        const V3 h = kLicht + Einheit(auge - mitteP);
        // An upright wall shows its sheen as a vertical stripe: only the horizontal
        // directions count.
        const V3 hWaagrecht = Einheit({h.x, h.y, 0});
        const double diffus = std::max(0.0, ::Punkt(n, kLicht));
        const double glanz =
            0.55 * std::pow(std::max(0.0, std::cos(am) * hWaagrecht.x + std::sin(am) * hWaagrecht.y), 24);
        const double f = 0.30 + 0.85 * diffus;
        QColor c(Klemmen(leder.red() * f + 170 * glanz), Klemmen(leder.green() * f + 130 * glanz),
                 Klemmen(leder.blue() * f + 90 * glanz));
        QPolygonF streifen{k.Bild(b.Punkt(a0, 0)), k.Bild(b.Punkt(a1, 0)), k.Bild(b.Punkt(a1, b.hoehe)),
                           k.Bild(b.Punkt(a0, b.hoehe))};
        p.setPen(QPen(c, 0.8));
        p.setBrush(c);
        p.drawPolygon(streifen);
    }

    // Darker rolled bands at the foot and below the rim.
    auto band = [&](double z0, double z1, int alpha) {
        QPolygonF flaeche = Ring(k, b, z0, von, bis, 120);
        QPolygonF oberkante = Ring(k, b, z1, von, bis, 120);
        std::reverse(oberkante.begin(), oberkante.end());
        flaeche << oberkante;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 18, 6, alpha));
        p.drawPolygon(flaeche);
    };
    band(0, 0.45, 110);
    band(b.hoehe - 0.55, b.hoehe - 0.08, 90);

    // Stitching along both bands.
    QPen naht(QColor(226, 196, 146), 1.6, Qt::CustomDashLine, Qt::RoundCap);
    naht.setDashPattern({2.5, 2.5});
    p.setPen(naht);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(Ring(k, b, 0.55, von + 0.05, bis - 0.05, 120));
    p.drawPolyline(Ring(k, b, b.hoehe - 0.68, von + 0.05, bis - 0.05, 120));

    // The opening: the dark inside, the back of the inner wall catching some light.
    const QPolygonF oeffnung = Ring(k, b, b.hoehe, 0, 2 * std::numbers::pi, 120);
    const QRectF r = oeffnung.boundingRect();
    QLinearGradient innen(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    innen.setColorAt(0, QColor(96, 54, 26));
    innen.setColorAt(0.45, QColor(48, 24, 10));
    innen.setColorAt(1, QColor(14, 7, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(innen);
    p.drawPolygon(oeffnung);

    // The rim, a thick lip with a highlight on the side towards the lamp.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(74, 38, 16), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(oeffnung);
    p.setPen(QPen(QColor(176, 116, 66), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(Ring(k, b, b.hoehe + 0.03, 0.55 * std::numbers::pi, 1.25 * std::numbers::pi, 60));
    p.setPen(QPen(QColor(150, 92, 48), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(Ring(k, b, b.hoehe - 0.03, -0.8 * std::numbers::pi, -0.25 * std::numbers::pi, 60));
    p.end();

    // Leather grain: fine mottling of the brightness wherever the cup is.
    for (int y = 0; y < ebene.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(ebene.scanLine(y));
        for (int x = 0; x < ebene.width(); ++x) {
            const int a = qAlpha(z[x]);
            if (a == 0)
                continue;
            const double f = 0.86 + 0.18 * Wertrauschen(x, y, 2.2, 7) + 0.08 * Wertrauschen(x, y, 7, 8);
            z[x] = qRgba(std::min(a, Klemmen(qRed(z[x]) * f)), std::min(a, Klemmen(qGreen(z[x]) * f)),
                         std::min(a, Klemmen(qBlue(z[x]) * f)), a);
        }
    }
    return ebene;
}

std::vector<QPointF> Schattenumriss(const Kamera& k, const Becher& b)
{
    std::vector<QPointF> s;
    for (int i = 0; i < 72; ++i) {
        const double a = 2 * std::numbers::pi * i / 72;
        s.push_back(k.Bild(b.Punkt(a, 0)));
        s.push_back(k.Bild(Schattenpunkt(b.Punkt(a, b.hoehe))));
    }
    return s;
}

// ---------------------------------------------------------------------------------
// The felt and the soft shadows.

void Filz(QImage& bild)
{
    const double lx = 0.55 * bild.width(), ly = 0.62 * bild.height();
    const double sigma = 0.62 * bild.width();
    for (int y = 0; y < bild.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const double d2 = (x - lx) * (x - lx) + (y - ly) * (y - ly);
            const double lampe = 0.50 + 0.72 * std::exp(-d2 / (2 * sigma * sigma));
            const double flecken =
                0.10 * (Wertrauschen(x, y, 46, 1) - 0.5) + 0.07 * (Wertrauschen(x, y, 11, 2) - 0.5);
            const double fasern =
                0.16 * (Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 3) - 0.5) +
                0.06 * (Wertrauschen(x, y * 0.35, 1.6, 4) - 0.5);
            const double f = lampe * (1 + flecken + fasern);
            z[x] = qRgb(Klemmen(22 * f), Klemmen(118 * f), Klemmen(54 * f));
        }
    }
}

/// Box blur of a grey mask, three passes each way (close to a Gaussian).
void Weichzeichnen(std::vector<float>& m, int w, int h, int radius)
{
    std::vector<float> t(m.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float s = 0;
                int n = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int xx = x + d;
                    if (xx >= 0 && xx < w) {
                        s += m[static_cast<std::size_t>(y * w + xx)];
                        ++n;
                    }
                }
                t[static_cast<std::size_t>(y * w + x)] = s / static_cast<float>(n);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float s = 0;
                int n = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int yy = y + d;
                    if (yy >= 0 && yy < h) {
                        s += t[static_cast<std::size_t>(yy * w + x)];
                        ++n;
                    }
                }
                m[static_cast<std::size_t>(y * w + x)] = s / static_cast<float>(n);
            }
        }
    }
}

void Schatten(QImage& bild, const std::vector<QPolygonF>& umrisse)
{
    QImage maske(bild.size(), QImage::Format_Grayscale8);
    maske.fill(0);
    {
        QPainter p(&maske);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const QPolygonF& u : umrisse)
            p.drawPolygon(u);
    }
    const int w = bild.width(), h = bild.height();
    std::vector<float> m(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        const uchar* z = maske.constScanLine(y);
        for (int x = 0; x < w; ++x)
            m[static_cast<std::size_t>(y * w + x)] = z[x] / 255.0f;
    }
    Weichzeichnen(m, w, h, 3);
    for (int y = 0; y < h; ++y) {
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double f = 1 - 0.62 * m[static_cast<std::size_t>(y * w + x)];
            z[x] = qRgb(Klemmen(qRed(z[x]) * f), Klemmen(qGreen(z[x]) * f), Klemmen(qBlue(z[x]) * f));
        }
    }
}

/// Film grain over the finished picture.
void Korn(QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y) {
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const int d = static_cast<int>(
                (Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 9) - 0.5) * 8);
            z[x] = qRgb(std::clamp(qRed(z[x]) + d, 0, 255), std::clamp(qGreen(z[x]) + d, 0, 255),
                        std::clamp(qBlue(z[x]) + d, 0, 255));
        }
    }
}

// Spilled from the cup towards the viewer; red ones are few, as the sixes of a throw.
const std::array<Wuerfel, 18> kWuerfel{{
    {-8.0, -1.5, 20, 4, false},
    {-6.6, -4.8, 52, 2, false},
    {-5.2, -2.2, 5, 6, true},
    {-4.0, -5.9, 33, 1, false},
    {-3.3, -0.4, 70, 3, false},
    {-2.4, -3.6, 12, 5, false},
    {-1.2, -6.2, 61, 6, true},
    {-0.8, -1.4, 28, 2, false},
    {0.6, -4.2, 80, 4, false},
    {1.4, 0.8, 45, 6, true},
    {2.0, -2.0, 8, 1, false},
    {2.6, -5.6, 37, 3, false},
    {3.5, -0.6, 66, 5, false},
    {4.0, -3.4, 22, 6, true},
    {5.2, -1.6, 50, 2, false},
    {-6.8, 1.2, 30, 1, false},
    {-1.9, 1.9, 55, 4, false},
    {0.2, 2.6, 10, 6, true},
}};

const Becher kBecher{6.6, 2.2, 1.9, 2.15, 4.4};

} // namespace

QImage WuerfelFoto()
{
    QImage bild(600, 450, QImage::Format_RGB32);
    const Kamera kamera(42, 30, 900, QPointF(300, 255));

    Filz(bild);

    std::vector<QPolygonF> umrisse;
    for (const Wuerfel& w : kWuerfel)
        umrisse.push_back(Huelle(Schattenumriss(kamera, w)));
    umrisse.push_back(Huelle(Schattenumriss(kamera, kBecher)));
    Schatten(bild, umrisse);

    // Far things first; the cup counts by the middle of its base.
    struct Teil {
        double tiefe;
        int wuerfel; ///< index into kWuerfel, -1 for the cup
    };
    std::vector<Teil> teile;
    for (std::size_t i = 0; i < kWuerfel.size(); ++i)
        teile.push_back({kamera.Tiefe({kWuerfel[i].x, kWuerfel[i].y, 0}), static_cast<int>(i)});
    teile.push_back({kamera.Tiefe({kBecher.x, kBecher.y, 0}), -1});
    std::sort(teile.begin(), teile.end(), [](const Teil& a, const Teil& b) { return a.tiefe > b.tiefe; });

    const QImage becher = BecherEbene(kamera, kBecher, bild.size());
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Teil& t : teile) {
        if (t.wuerfel < 0)
            p.drawImage(0, 0, becher);
        else
            ZeichneWuerfel(p, kamera, kWuerfel[static_cast<std::size_t>(t.wuerfel)]);
    }
    p.end();

    Korn(bild);
    return bild;
}

QImage WuerfelfeldBild()
{
    // Drawn like the main window's field at its 14-pixel size: outlined squares
    // with square pips, the sixes in red.
    const QColor gruen(0, 153, 17), weiss(255, 255, 232), rot(255, 0, 0);
    constexpr int kGroesse = 14, kAbstand = 19, kSpalten = 10, kZeilen = 9;
    QImage bild(193, 172, QImage::Format_RGB32);
    bild.fill(gruen);

    const int links = (bild.width() - (kSpalten * kAbstand - (kAbstand - kGroesse))) / 2;
    const int oben = (bild.height() - (kZeilen * kAbstand - (kAbstand - kGroesse))) / 2;
    const std::array<int, 3> lmh{3, 6, 9};

    QPainter p(&bild);
    Folge folge(kSaat);
    for (int zeile = 0; zeile < kZeilen; ++zeile) {
        for (int spalte = 0; spalte < kSpalten; ++spalte) {
            const int zahl = 1 + folge.Ganz(6);
            const int x = links + spalte * kAbstand;
            const int y = oben + zeile * kAbstand;
            p.fillRect(x, y, kGroesse, kGroesse, Qt::black);
            p.fillRect(x + 1, y + 1, kGroesse - 2, kGroesse - 2, zahl == 6 ? rot : weiss);
            for (const QPointF& c : Augen(zahl)) {
                // Unit-square places 0.26 / 0.5 / 0.74 become low / middle / high.
                const int ix = c.x() < 0.4 ? lmh[0] : c.x() < 0.6 ? lmh[1] : lmh[2];
                const int iy = c.y() < 0.4 ? lmh[0] : c.y() < 0.6 ? lmh[1] : lmh[2];
                p.fillRect(x + ix, y + iy, 2, 2, Qt::black);
            }
        }
    }
    return bild;
}
