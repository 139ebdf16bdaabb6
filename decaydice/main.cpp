// Kubiko: the dice experiment. The same sources build the teacher edition and,
// with DECAYDICE_SCHUELER set, the student edition.
#include "decaydice/Ausgabe.h"
#include "decaydice/Fenster.h"
#include "platform/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plat::ApplyApplicationDefaults();
    QApplication::setApplicationName("Kubiko");
    TFenster fenster(GebauteAusgabe());
    fenster.Haupt->show();
    return app.exec();
}
