/*
 * Connects mouse and keyboard of the three density pictures with the probe in the frame's shared
 * state. Pointer and arrow keys end in Setzen, which stores the point and its window; leaving the
 * picture or Escape clears it. Each change is followed by Zeigen, which measures the point once
 * and renews the overlays and screen reader texts from the state. The frame's drawing hooks call
 * Zeigen too, so the marks follow a changed orbital, size or view without new input.
 */
#include "orbitview/Sondenanschluss.h"

#include "orbitview/D3dar.h"
#include "orbitview/D3darBild.h"
#include "orbitview/Farbend.h"
#include "orbitview/Flaechenpunkt.h"
#include "orbitview/Hauptformular.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Radial.h"
#include "orbitview/Sonde.h"

#include <algorithm>
#include <vector>

namespace orbitview {

namespace {

// A fresh copy on each call, so the probe works with the quantum numbers and size the state holds
// at that moment.
TBildParameter Parameter(const TOrbitalZustand& z)
{
    return TBildParameter{z.N, z.L, z.M, z.Groesse, z.EinheitName};
}

int Code(const TMainForm& f, const TKindFenster* k)
{
    if (k == f.Form1)
        return kFensterPunktdichte;
    if (k == f.Form3)
        return kFensterFarbe;
    if (k == f.Form2)
        return kFenster3D;
    return kKeinFenster;
}

} // namespace

// The frame becomes the QObject parent and thus owns this object. Form1, Form2, Form3 and their
// images must exist before, because the constructor hooks into them at once.
TSondenSteuerung::TSondenSteuerung(TMainForm& f) : QObject(&f), f_(f)
{
    setObjectName("Sonde");
    for (TKindFenster* k : std::initializer_list<TKindFenster*>{f.Form1, f.Form3, f.Form2})
        Anschliessen(k);
    f.NachDemZeichnen = [this] { Zeigen(); };
    // The 3-D picture is also drawn on its own while it is turned.
    f.Form2->NachDemBild = [this] { Zeigen(); };
}

void TSondenSteuerung::Anschliessen(TKindFenster* k)
{
    // The connections use this object as context, so Qt drops them when it is destroyed; the key
    // handler is a plain callback holding the same pointer.
    plat::Image* bild = k->Image1;
    connect(bild, &plat::Image::MouseMove, this,
            [this, k](Qt::MouseButtons tasten, Qt::KeyboardModifiers, int x, int y) {
                // Dragging turns the 3-D picture; the probe waits for the button's release.
                if (tasten == Qt::NoButton)
                    Zeiger(k, x, y);
            });
    connect(bild, &plat::Image::MouseLeave, this, [this, k] { Verlassen(k); });
    bild->SetKeyHandler(
        [this, k](int taste, Qt::KeyboardModifiers umschalter) { return Taste(k, taste, umschalter); });
}

void TSondenSteuerung::Umschalten()
{
    TSonde& s = f_.Zustand().Sonde;
    s.An = !s.An;
    // Cleared in both directions: after switching on, nothing shows until the pointer or a key
    // sets a point.
    s.HatPunkt = false;
    Zeigen();
}

void TSondenSteuerung::Setzen(TKindFenster* k, const TEbenenpunkt& e)
{
    // Does not test An; Zeiger and Taste have done so before they call it.
    TSonde& s = f_.Zustand().Sonde;
    s.HatPunkt = true;
    s.Punkt = e;
    s.Fenster = Code(f_, k);
    Zeigen();
}

void TSondenSteuerung::Zeiger(TKindFenster* k, int x, int y)
{
    TOrbitalZustand& z = f_.Zustand();
    if (!z.Sonde.An)
        return;
    const plat::Bitmap& bild = k->Image1->Picture();
    const TBildParameter p = Parameter(z);
    if (k == f_.Form2) {
        const TFlaechenMasse g = FlaechenMasse(bild.Width(), bild.Height(), p, z.Blick);
        // The 3-D picture needs the pixel traced back onto the drawn surface, which can fail; the
        // flat pictures convert each pixel directly.
        const std::optional<TEbenenpunkt> e = BildZuFlaeche(g, p, z.Ansicht, x, y);
        if (e) {
            Setzen(k, *e);
        } else if (z.Sonde.HatPunkt) {
            // Above the surface: no point.
            z.Sonde.HatPunkt = false;
            Zeigen();
        }
        return;
    }
    Setzen(k, PixelZuEbene(BildMasse(bild, p), x, y));
}

void TSondenSteuerung::Verlassen(TKindFenster* k)
{
    TSonde& s = f_.Zustand().Sonde;
    // The window test keeps a late leave event of one picture from deleting a point that another
    // picture has set meanwhile.
    if (!s.An || !s.HatPunkt || s.Fenster != Code(f_, k))
        return;
    s.HatPunkt = false;
    Zeigen();
}

// Returns true just when the probe used the key. With the probe off, or on Escape without a point,
// it returns false and changes nothing.
bool TSondenSteuerung::Taste(TKindFenster* k, int taste, Qt::KeyboardModifiers umschalter)
{
    TOrbitalZustand& z = f_.Zustand();
    if (!z.Sonde.An)
        return false;
    if (taste == Qt::Key_Escape) {
        if (!z.Sonde.HatPunkt)
            return false;
        z.Sonde.HatPunkt = false;
        Zeigen();
        return true;
    }
    int du = 0, dv = 0;
    // Up moves up the dot and colour pictures, and to the back of the 3-D one.
    const int hoch = k == f_.Form2 ? -1 : 1;
    switch (taste) {
    case Qt::Key_Left: du = -1; break;
    case Qt::Key_Right: du = 1; break;
    case Qt::Key_Up: dv = hoch; break;
    case Qt::Key_Down: dv = -hoch; break;
    default: return false;
    }
    // Some platforms set the keypad flag for arrow keys, so it is tolerated beside Shift; Ctrl or
    // Alt with an arrow is left alone.
    if ((umschalter & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    const plat::Bitmap& bild = k->Image1->Picture();
    const TBildMasse g = BildMasse(bild, Parameter(z));
    // The half sides over the shorter one give the plane's reach: cx = 400 and cy = 250 yield 1.6
    // and 1. The floor of 1 prevents a division by zero in a tiny picture.
    const double kurz = std::max(1, std::min(g.cx, g.cy));
    // Without a point the keys start from the plane's origin, so the first press lands one step
    // beside it.
    const TEbenenpunkt von = z.Sonde.HatPunkt ? z.Sonde.Punkt : TEbenenpunkt{};
    // In a turned 3-D picture the keys move along its screen directions.
    double su = du, sv = dv;
    if (k == f_.Form2)
        Ebenenversatz(BlickMasse(z.Blick), du, dv, su, sv);
    Setzen(k,
           SondeVerschoben(von, su, sv, umschalter & Qt::ShiftModifier, z.Groesse, g.cx / kurz, g.cy / kurz));
    return true;
}

void TSondenSteuerung::Beschreiben(TKindFenster* k, const QString* text)
{
    QWidget* bild = k->Image1;
    QString& eigen = eigene_[k];
    if (text) {
        // The old text is saved only when the present one is not our own readout. From "A", two
        // readouts in a row leave "A" in vorher_, and a null text brings it back.
        if (bild->accessibleDescription() != eigen || eigen.isEmpty())
            vorher_[k] = bild->accessibleDescription();
        eigen = *text;
        plat::SetPictureDescription(bild, k->Caption(), *text);
        return;
    }
    // If someone else has changed the description since, it differs from eigen and is left as it
    // is.
    if (!eigen.isEmpty() && bild->accessibleDescription() == eigen)
        plat::SetPictureDescription(bild, k->Caption(), vorher_[k]);
    eigen.clear();
}

void TSondenSteuerung::Zeigen()
{
    const TOrbitalZustand& z = f_.Zustand();
    const TSonde& s = z.Sonde;
    const TBildParameter p = Parameter(z);
    // Stays invalid unless the probe is on, has a point and the state can be drawn; the loop then
    // removes marks and readouts instead of setting them.
    TSondenwert w;
    if (s.An && s.HatPunkt && z.Zeichenbar())
        w = SondeMessen(p, z.Ansicht, s.Punkt);
    const std::vector<std::string> zeilen = SondenZeilen(w, z.EinheitName);
    const QString text = QString::fromStdString(SondenBeschreibung(zeilen));
    for (TKindFenster* k : std::initializer_list<TKindFenster*>{f_.Form1, f_.Form3, f_.Form2}) {
        if (!w.Gueltig) {
            k->Ueberlagern({});
            Beschreiben(k, nullptr);
            continue;
        }
        const bool hier = s.Fenster == Code(f_, k);
        if (k == f_.Form2) {
            // The lambda refers to locals of this call, so it relies on being run before Zeigen
            // returns and must not be stored for later.
            k->Ueberlagern([&](plat::Bitmap& b) {
                const TFlaechenMasse g = FlaechenMasse(b.Width(), b.Height(), p, z.Blick);
                const TFlaechenBildpunkt q = FlaecheZuBild(g, p, z.Ansicht, s.Punkt);
                if (!q.ImBild)
                    return;
                const int x = SicherInt(std::round(q.x)), y = SicherInt(std::round(q.y));
                ZeichneSondenMarke(b, x, y, q.Sichtbar);
                if (hier)
                    ZeichneSondenKasten(b, x, y, zeilen);
            });
        } else {
            k->Ueberlagern([&](plat::Bitmap& b) {
                const plat::Point q = EbeneZuPixel(BildMasse(b, p), s.Punkt);
                ZeichneSondenMarke(b, q.x, q.y);
                if (hier)
                    ZeichneSondenKasten(b, q.x, q.y, zeilen);
            });
        }
        // The window where the point was set gets the readout as its description; the others get
        // their earlier text back.
        Beschreiben(k, hier ? &text : nullptr);
    }
    if (!w.Gueltig) {
        f_.Form5->Ueberlagern({});
        return;
    }
    // The radial window's mode is read from its caption, so the axis position depends on these
    // captions matching exactly; a different caption counts as Quadrat, with the axis at the
    // bottom.
    const TRadialArt art = f_.Form5->Caption() == TForm5::CaptionR()     ? TRadialArt::Funktion
                           : f_.Form5->Caption() == TForm5::CaptionRR2() ? TRadialArt::Dichte
                                                                         : TRadialArt::Quadrat;
    f_.Form5->Ueberlagern([&](plat::Bitmap& b) { ZeichneRadialSonde(b, p, art, w.r); });
}

} // namespace orbitview
