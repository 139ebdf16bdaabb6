// Folimar-Zoom as a lesson uses it, again and again: a new beam of 200,000 particles
// at 1 MeV through the beam dialog, then the zoom through all its steps, in to the
// nucleus and out to the whole apparatus. --klein: one beam of 200 particles.
#include "Dauerlauf.h"
#include "foilscatter/Ausgabe.h"
#include "foilscatter/Fenster.h"
#include "platform/MappedMemory.h"
#include "platform/Widgets.h"

#include <QPushButton>
#include <QWheelEvent>

namespace {

// One wheel notch over the picture's centre (negative: zoom in), sent to the window,
// which the picture leaves the wheel to.
void Rad(TForm3* h, int rasten)
{
    auto* bild = h->findChild<QWidget*>("PaintBox1");
    const QPoint imFenster = bild->mapTo(h, QPoint(bild->width() / 2, bild->height() / 2));
    QWheelEvent e(imFenster, h->mapToGlobal(imFenster), QPoint(), QPoint(0, 120 * rasten), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(h, &e);
    dauerlauf::Warte(30);
}

} // namespace

int main(int argc, char** argv)
{
    plat::LimitHeapArenas(2); // as main() does
    const dauerlauf::Optionen o = dauerlauf::Lies(argc, argv);
    const auto app = plat::CreateScaledApplication(argc, argv, QSize(1024, 768));
    plat::ApplyApplicationDefaults();
    TFenster f;
    TForm3* h = f.Haupt.get();
    dauerlauf::Antworte([](QWidget* start) { start->findChild<QPushButton*>("Button1")->click(); });
    h->show();
    dauerlauf::Warte(500);

    dauerlauf::Messung messung(o);
    const int anzahl = o.Klein ? 200 : 200000;
    while (!messung.Vorbei()) {
        dauerlauf::Antworte([&](QWidget* d) {
            d->findChild<plat::SpinEdit*>("SpinEdit1")->SetValue(anzahl);
            d->findChild<plat::SpinEdit*>("SpinEdit2")->SetValue(1);
            d->findChild<QPushButton*>("Button1")->click();
        });
        h->findChild<QPushButton*>("Button6")->click();
        dauerlauf::Warte(100);
        // In to the nucleus, then out to the apparatus, one step at a time.
        // (The scale is metres per pixel: largest for the whole apparatus.)
        for (int i = 0; i < 200 && h->Szene()->Massstab() > h->Szene()->MassstabMin(); ++i)
            Rad(h, -1);
        for (int i = 0; i < 200 && h->Szene()->Massstab() < h->Szene()->MassstabMax(); ++i)
            Rad(h, 1);
        messung.Wiederholt();
    }
    return messung.Ende();
}
