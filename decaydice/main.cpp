// Kubiko: the dice experiment. The same sources build the teacher edition and,
// with DECAYDICE_SCHUELER set for this file only, the student edition.
#include "decaydice/Ausgabe.h"
#include "decaydice/Fenster.h"
#include "packaging/Programmsymbol.h"
#include "platform/Application.h"

#include <QApplication>
#include <QSize>

namespace {

// The one place the edition is decided; the windows receive it as a value.
#ifdef DECAYDICE_SCHUELER
constexpr TEdition kAusgabe = TEdition::Schueler;
constexpr const char* kProgramm = "decaydice_s";
#else
constexpr TEdition kAusgabe = TEdition::Lehrer;
constexpr const char* kProgramm = "decaydice";
#endif

} // namespace

int main(int argc, char** argv)
{
    // The main window was laid out to fill a maximised 1024 × 768 screen.
    const auto app = plat::CreateScaledApplication(argc, argv, QSize(1024, 768));
    plat::ApplyApplicationDefaults();
    QApplication::setApplicationName("Kubiko");
    SetzeProgrammsymbol(kProgramm);
    TFenster fenster(kAusgabe);
    fenster.Haupt->show();
    return app->exec();
}
