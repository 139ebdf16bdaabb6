// Kubiko as a lesson uses it, again and again: a new experiment of 1,000,000 dice
// through the settings dialog, run at full speed without confirmations to its end,
// the evaluation opened and closed. --klein: one run of 1,000 dice.
#include "Dauerlauf.h"
#include "decaydice/Fenster.h"
#include "platform/Widgets.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

int main(int argc, char** argv)
{
    const dauerlauf::Optionen o = dauerlauf::Lies(argc, argv);
    const auto app = plat::CreateScaledApplication(argc, argv, QSize(1024, 768));
    plat::ApplyApplicationDefaults();
    TFenster f(TEdition::Lehrer);
    THaupt_Formular* h = f.Haupt.get();
    dauerlauf::Antworte([](QWidget* start) { start->findChild<QPushButton*>("Button1")->click(); });
    h->show();
    dauerlauf::Warte(500);
    h->findChild<QScrollBar*>("ScrollBar1")->setValue(100);

    dauerlauf::Messung messung(o);
    const QString anzahl = o.Klein ? "1000" : "1000000";
    while (!messung.Vorbei()) {
        dauerlauf::Antworte([&](QWidget* d) {
            d->findChild<plat::SpinEdit*>("SpinEdit1")->SetText(anzahl);
            d->findChild<QPushButton*>("Button1")->click();
        });
        h->findChild<QPushButton*>("Button1")->click();
        // No confirmations: the run goes on by itself once started.
        h->findChild<plat::RadioGroup*>("RadioGroup1")->Button(2)->click();
        if (QPushButton* start = h->findChild<QPushButton*>("Button2"); start->text() == "Start")
            start->click();
        if (!dauerlauf::WarteBis([&] { return h->Ablauf().Beendet(); }, std::max(60, o.Sekunden) * 1000)) {
            std::fprintf(stderr, "the run did not end (%d dice, throw %d, button \"%s\")\n",
                         h->Lauf().AnfangsAnzahl, h->Lauf().Schrittzaehler,
                         qPrintable(h->findChild<QPushButton*>("Button2")->text()));
            return 2;
        }
        QPushButton* auswertung = h->findChild<QPushButton*>("Button3");
        if (auswertung->isVisible() && auswertung->isEnabled()) {
            // The evaluation is modal: looked at for a moment, then closed.
            dauerlauf::Antworte([](QWidget* w) {
                dauerlauf::Warte(300);
                w->close();
            });
            auswertung->click();
        }
        dauerlauf::Warte(100);
        messung.Wiederholt();
    }
    return messung.Ende();
}
