/*
 * Paints two illustrations and the button glyphs in code, each at a fixed pixel size on an image
 * of its own that is returned by value. Every picture is built from back to front, so the order of
 * the drawing calls decides what covers what. Pen and brush stay set on the painter from one shape
 * to the next, so a step that needs an outline only has to clear the brush first. The scattered
 * stars come from a seeded sequence, which makes repeated calls place them alike.
 */
#include "foilscatter/Bilder.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

/// A small deterministic sequence (no library generator: same pixels everywhere).
class Folge {
public:
    explicit Folge(std::uint32_t saat) : s_(saat) { }
    // Steps the state as a linear congruential generator modulo 2^32 (unsigned wrap-around is
    // intended) and scrambles only a copy, so the mixing never feeds back into the sequence. The
    // result lies in [0, 1): the largest value, 4294967295 / 4294967296, is still below 1 in a
    // double.
    double Real()
    {
        s_ = s_ * 1664525U + 1013904223U;
        std::uint32_t x = s_;
        x ^= x >> 16;
        x *= 0x7feb352dU;
        x ^= x >> 15;
        return x / 4294967296.0;
    }

private:
    std::uint32_t s_;
};

/// Path of a particle that leaves the foil at (x0, y0) and bends smoothly towards
/// direction `winkel` (radians, counter-clockwise on the screen).
QPainterPath Bahn(QPointF quelle, QPointF folie, double winkel, double laenge)
{
    QPainterPath p(quelle);
    p.lineTo(folie);
    // The sine is negated because y grows downwards on the image while the angle counts
    // counter-clockwise.
    const QPointF richtung(std::cos(winkel), -std::sin(winkel));
    // The control point 8 pixels right of the foil makes the curve leave the foil horizontally, in
    // line with the incoming segment. With angle 0 it lies on the way to the end point, and the
    // path stays straight.
    p.quadTo(folie + QPointF(8, 0), folie + richtung * laenge);
    return p;
}

} // namespace

QImage StreuversuchBild()
{
    const int breite = 649, hoehe = 410;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    // Night sky of the lab: deep blue, lighter towards the foil.
    QLinearGradient himmel(0, 0, 0, hoehe);
    himmel.setColorAt(0, QColor(10, 22, 60));
    himmel.setColorAt(1, QColor(28, 52, 110));
    p.fillRect(bild.rect(), himmel);
    const QPointF mitte(470, 215);
    QRadialGradient schein(mitte, 230);
    schein.setColorAt(0, QColor(90, 120, 200, 120));
    // Same colour with alpha 0, so the glow fades out without changing its tint.
    schein.setColorAt(1, QColor(90, 120, 200, 0));
    p.fillRect(bild.rect(), schein);

    // Faint stars.
    Folge zufall(0x466F6C69u);
    for (int i = 0; i < 160; ++i) {
        const double x = zufall.Real() * breite, y = zufall.Real() * hoehe;
        // Each star takes three numbers in the order x, y, brightness; an extra draw would move
        // every later star. Since Real() stays below 1, h runs from 120 to 239.
        const int h = 120 + static_cast<int>(zufall.Real() * 120);
        p.setPen(QPen(QColor(h, h, 255, 150), 1));
        p.drawPoint(QPointF(x, y));
    }

    // The lettering's side: a pale morning haze over the sky, so the dark lines of the
    // start screen read well also on a projector; it fades out before the screen.
    QLinearGradient dunst(0, 0, 300, 0);
    dunst.setColorAt(0, QColor(232, 238, 250));
    // The haze is opaque up to x = 0.86 * 300 = 258 and gone at 300, where the filled rectangle
    // ends, so no edge shows.
    dunst.setColorAt(0.86, QColor(226, 233, 248));
    dunst.setColorAt(1, QColor(226, 233, 248, 0));
    p.fillRect(QRect(0, 0, 300, hoehe), dunst);

    // The circular screen: a dark ring with a glowing inner edge.
    const double radius = 165;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 50), 14));
    // The pen of width 14 is centred on radius 172 and so covers 165 to 179; the bright line drawn
    // next sits on its inner edge.
    p.drawEllipse(mitte, radius + 7, radius + 7);
    p.setPen(QPen(QColor(140, 200, 255, 160), 2));
    p.drawEllipse(mitte, radius, radius);
    // One tick every 10 degrees, from radius 174 to 179, on the outer part of the dark ring.
    for (int k = 0; k < 36; ++k) {
        const double t = k * std::numbers::pi / 18;
        const QPointF r(std::cos(t), -std::sin(t));
        p.setPen(QPen(QColor(230, 230, 240), 2));
        p.drawLine(mitte + r * (radius + 9), mitte + r * (radius + 14));
    }

    // Source housing with its slot.
    const QPointF quelle(mitte.x() - radius * 0.5 - 60, mitte.y());
    QLinearGradient blech(0, quelle.y() - 22, 0, quelle.y() + 22);
    blech.setColorAt(0, QColor(196, 222, 250));
    blech.setColorAt(1, QColor(110, 150, 200));
    p.setPen(QPen(QColor(20, 30, 60), 1.5));
    p.setBrush(blech);
    QPainterPath gehaeuse;
    gehaeuse.moveTo(quelle + QPointF(-30, -22));
    gehaeuse.lineTo(quelle + QPointF(18, -22));
    // The outline steps back here to leave a slot 12 pixels high, open towards the foil; the beam
    // has to fit into it.
    gehaeuse.lineTo(quelle + QPointF(18, -6));
    gehaeuse.lineTo(quelle + QPointF(0, -6));
    gehaeuse.lineTo(quelle + QPointF(0, 6));
    gehaeuse.lineTo(quelle + QPointF(18, 6));
    gehaeuse.lineTo(quelle + QPointF(18, 22));
    gehaeuse.lineTo(quelle + QPointF(-30, 22));
    gehaeuse.closeSubpath();
    p.drawPath(gehaeuse);
    p.setFont(QFont("DejaVu Sans", 16, QFont::Bold));
    p.setPen(QColor(30, 60, 200));
    p.drawText(QRectF(quelle.x() - 30, quelle.y() - 12, 30, 24), Qt::AlignCenter, QString(QChar(0x03B1)));

    // The gold foil.
    QLinearGradient gold(mitte.x() - 4, 0, mitte.x() + 4, 0);
    gold.setColorAt(0, QColor(180, 140, 0));
    gold.setColorAt(0.5, QColor(255, 230, 90));
    gold.setColorAt(1, QColor(200, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawRect(QRectF(mitte.x() - 4, mitte.y() - 70, 8, 140));

    // The beam: most particles straight on, a few deflected, one thrown back.
    const double winkel[] = {0.0,  0.0,   0.0,  0.0,  0.0, 0.0,  0.04, -0.06,
                             0.09, -0.16, 0.35, -0.6, 1.2, -2.2, 2.75};
    int i = 0;
    for (double w : winkel) {
        // Spreads the 15 rays evenly about the axis, from -5.6 to 5.6 pixels, within the slot's 6
        // to either side. The 7 is the middle index, so another number of angles needs another
        // offset.
        const double dy = (i - 7) * 0.8;
        ++i;
        const QPointF start(quelle.x() + 2, mitte.y() + dy);
        const QPointF folie(mitte.x(), mitte.y() + dy);
        const double laenge = radius - 1;
        QPainterPath b = Bahn(start, folie, w, laenge);
        // The flash of the previous ray left its gradient as brush, which would fill the area
        // under the curve.
        p.setBrush(Qt::NoBrush);
        // A wide translucent stroke below a thin bright one gives the ray its glow.
        p.setPen(QPen(QColor(255, 240, 150, 60), 4));
        p.drawPath(b);
        p.setPen(QPen(QColor(255, 250, 220), 1.2));
        p.drawPath(b);
        // Repeats the end point computed in Bahn, so the flash sits on the tip of the ray; both
        // must change together.
        const QPointF ende = folie + QPointF(std::cos(w), -std::sin(w)) * laenge;
        QRadialGradient blitz(ende, 6);
        blitz.setColorAt(0, QColor(255, 255, 255, 230));
        blitz.setColorAt(1, QColor(255, 255, 160, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(blitz);
        p.drawEllipse(ende, 6, 6);
    }
    p.end();
    return bild;
}

QImage AtomgitterBild()
{
    const int breite = 175, hoehe = 257;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(bild.rect(), QColor(221, 221, 153));

    // A hexagonal lattice turned by 11 degrees.
    const double a = 34; // atom distance in pixels
    const double w = 11 * std::numbers::pi / 180;
    const QPointF u(a * std::sin(w), a * std::cos(w));
    // u and v both have length a and enclose 120 degrees, so u + v has length a too and every atom
    // gets six neighbours at the same distance.
    const QPointF v(a * std::cos(w + std::numbers::pi / 6), -a * std::sin(w + std::numbers::pi / 6));
    const QPointF mitte(breite / 2.0, hoehe / 2.0);
    const QPointF kern = mitte; // the nucleus the particle passes
    // Lattice rows lie 34 * sin 60° = 29.4 pixels apart, so index 8 reaches about 235 pixels from
    // the centre, beyond the farthest corner kept below (about 183).
    for (int i = -8; i <= 8; ++i)
        for (int j = -8; j <= 8; ++j) {
            const QPointF m = mitte + u * i + v * j;
            // The margin of 20 exceeds the atom's radius of 16 plus its pen, so atoms cut by the
            // image edge are still drawn.
            if (m.x() < -20 || m.x() > breite + 20 || m.y() < -20 || m.y() > hoehe + 20)
                continue;
            QRadialGradient kugel(m - QPointF(5, 5), a / 2);
            kugel.setColorAt(0, QColor(215, 215, 215));
            kugel.setColorAt(1, QColor(150, 150, 150));
            p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
            p.setBrush(kugel);
            p.drawEllipse(m, a / 2 - 1, a / 2 - 1);
            p.setPen(QPen(Qt::black, 0.8));
            p.setBrush(QColor(255, 51, 51));
            p.drawEllipse(m, 2.2, 2.2);
        }

    // One particle comes from the left and is bent up by the centre nucleus.
    QPainterPath bahn(QPointF(0, kern.y() + 9));
    bahn.lineTo(kern.x() - 30, kern.y() + 9);
    // The first control point keeps the height of the incoming line, so the bend starts without a
    // kink; the second leads roughly into the direction of the outgoing line.
    bahn.cubicTo(kern.x() - 4, kern.y() + 9, kern.x() + 4, kern.y() + 6, kern.x() + 14, kern.y() - 8);
    bahn.lineTo(kern.x() + 90, kern.y() - 120);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.6));
    p.drawPath(bahn);
    p.setPen(QPen(Qt::black, 1));
    // The half-pixel offset centres the 1-pixel pen on the outermost pixels, which keeps the frame
    // sharp. The brush is still empty from the path, so the picture is not painted over.
    p.drawRect(QRectF(0.5, 0.5, breite - 1, hoehe - 1));
    p.end();
    return bild;
}

QPixmap Glyphe(TGlyphe art, TGlyphenzustand zustand)
{
    const int g = 24;
    QImage bild(g, g, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and unlike the pictures above no background covers it.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const bool gesperrt = zustand == TGlyphenzustand::Gesperrt;
    // A pressed glyph moves one pixel right and down; a disabled one stays in place and turns
    // grey.
    const QPointF versatz = zustand == TGlyphenzustand::Gedrueckt ? QPointF(1, 1) : QPointF(0, 0);
    if (art == TGlyphe::Hinein || art == TGlyphe::Heraus) {
        const QColor rand = gesperrt ? QColor(150, 150, 150) : QColor(20, 20, 20);
        const QColor glas = gesperrt ? QColor(225, 225, 225) : QColor(200, 225, 255);
        const QPointF m = QPointF(10, 10) + versatz;
        p.setPen(
            QPen(gesperrt ? QColor(160, 160, 160) : QColor(120, 70, 20), 4, Qt::SolidLine, Qt::RoundCap));
        // The handle comes first so that the lens covers its inner round cap.
        p.drawLine(m + QPointF(5.5, 5.5), m + QPointF(11, 11));
        p.setPen(QPen(rand, 2));
        p.setBrush(glas);
        p.drawEllipse(m, 7, 7);
        p.setPen(QPen(gesperrt ? QColor(150, 150, 150) : QColor(0, 0, 200), 2));
        p.drawLine(m + QPointF(-4, 0), m + QPointF(4, 0));
        if (art == TGlyphe::Hinein)
            p.drawLine(m + QPointF(0, -4), m + QPointF(0, 4));
    } else {
        // An arrow pointing right, turned to its direction.
        QPainterPath pfeil;
        pfeil.moveTo(-9, -3);
        pfeil.lineTo(1, -3);
        pfeil.lineTo(1, -8);
        pfeil.lineTo(10, 0);
        pfeil.lineTo(1, 8);
        pfeil.lineTo(1, 3);
        pfeil.lineTo(-9, 3);
        pfeil.closeSubpath();
        double drehung = 0;
        switch (art) {
        case TGlyphe::Oben: drehung = -90; break;
        case TGlyphe::Unten: drehung = 90; break;
        case TGlyphe::Links: drehung = 180; break;
        // Rechts needs no turn, as the arrow is defined pointing right.
        default: break;
        }
        // The painter applies the later call to the points first: the arrow turns about its own
        // origin and is then moved to the centre. Positive angles turn clockwise here, so at -90
        // the tip (10, 0) becomes (0, -10) and lands at (12, 2).
        p.translate(QPointF(g / 2.0, g / 2.0) + versatz);
        p.rotate(drehung);
        p.setPen(QPen(gesperrt ? QColor(160, 160, 160) : QColor(0, 0, 128), 1));
        p.setBrush(gesperrt ? QColor(215, 215, 215) : QColor(0, 80, 255));
        p.drawPath(pfeil);
    }
    p.end();
    return QPixmap::fromImage(bild);
}
