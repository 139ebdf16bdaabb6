// Folimar-Zoom: alpha particles scattered by a thin metal foil, with a zoom from the
// whole apparatus down to a single nucleus.
#include "foilscatter/Fenster.h"
#include "packaging/Programmsymbol.h"
#include "platform/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    plat::ApplyApplicationDefaults();
    QApplication::setApplicationName("Folimar-Zoom");
    SetzeProgrammsymbol("foilscatter");
    TFenster fenster;
    fenster.Haupt->show();
    return app.exec();
}
