// Orbitview as a lesson uses it, again and again: n from 1 to 20 with the spin
// button, every window redrawn at each n ("Alle Fenster neu zeichnen"), then back to
// n = 1. --klein: n = 1 and 2 once.
#include "Dauerlauf.h"
#include "orbitview/Hauptformular.h"
#include "platform/Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

int main(int argc, char** argv)
{
    const dauerlauf::Optionen o = dauerlauf::Lies(argc, argv);
    const auto app = plat::CreateScaledApplication(argc, argv, QSize(1024, 768));
    plat::ApplyApplicationDefaults();
    orbitview::TMainForm haupt;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        haupt.setGeometry(s->availableGeometry());
    haupt.showMaximized();
    const auto bereit = [&] { return haupt.findChild<QLabel*>("Label1")->text() == "Status: bereit"; };
    dauerlauf::WarteBis(bereit, 120000);

    dauerlauf::Messung messung(o);
    auto* hoch = haupt.findChild<plat::SpinButton*>("SpinButton1");
    auto* runter = hoch;
    auto* neu = haupt.findChild<QPushButton*>("Button1");
    const int bis = o.Klein ? 2 : 20;
    while (!messung.Vorbei()) {
        for (int n = 1; n <= bis; ++n) {
            if (n > 1)
                hoch->UpButton()->click();
            neu->click();
            dauerlauf::Warte(20); // the windows paint what was drawn
            if (!dauerlauf::WarteBis(bereit, 300000)) {
                std::fprintf(stderr, "the pictures of n = %d were not finished\n", n);
                return 2;
            }
        }
        for (int n = bis; n > 1; --n)
            runter->DownButton()->click();
        dauerlauf::WarteBis(bereit, 300000);
        messung.Wiederholt();
    }
    return messung.Ende();
}
