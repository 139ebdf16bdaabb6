// Folimar-Zoom: alpha particles scattered by a thin metal foil, with a zoom from the
// whole apparatus down to a single nucleus.
#include "foilscatter/Fenster.h"
#include "packaging/Programmsymbol.h"
#include "platform/Application.h"
#include "platform/MappedMemory.h"

#include <QApplication>
#include <QSize>

int main(int argc, char** argv)
{
    // The beam and the scene are computed on every core; with an arena per thread the
    // freed paths and pictures stay scattered and each new beam adds to the process.
    plat::LimitHeapArenas(2);
    // The main window was laid out to fill a maximised 1024 × 768 screen.
    const auto app = plat::CreateScaledApplication(argc, argv, QSize(1024, 768));
    plat::ApplyApplicationDefaults();
    QApplication::setApplicationName("Folimar-Zoom");
    SetzeProgrammsymbol("foilscatter");
    TFenster fenster;
    fenster.Haupt->show();
    return app->exec();
}
