// The one place where the picture routines meet the child windows. Each window
// calls its routine with its bitmap (picture-area size, already cleared) and the
// state, after its own checks (minimised, another window maximised, quantum numbers
// outside the drawable range); the routine draws curve or density and axes.
#include "orbitview/D3dar.h"
#include "orbitview/Farbend.h"
#include "orbitview/Hauptformular.h"
#include "orbitview/Kugel.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Radial.h"

#include "orbitview/D3darBild.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/KugelBild.h"
#include "orbitview/PktdiBild.h"
#include "orbitview/RadialBild.h"

#include <memory>

namespace orbitview {

namespace {

TBildParameter Parameter(const TOrbitalZustand& z)
{
    return TBildParameter{z.N, z.L, z.M, z.Groesse, z.EinheitName};
}

TBildRoutine Radial(TRadialArt art)
{
    return [art](plat::Bitmap& b, const TOrbitalZustand& z) { ZeichneRadial(b, Parameter(z), art); };
}

} // namespace

void BilderAnschliessen(TMainForm& f)
{
    f.Form5->BildR2 = Radial(TRadialArt::Quadrat);
    f.Form5->BildRR2 = Radial(TRadialArt::Dichte);
    f.Form5->BildR = Radial(TRadialArt::Funktion);
    f.Form6->Bild = [](plat::Bitmap& b, const TOrbitalZustand& z) { ZeichneKugel(b, Parameter(z)); };
    // The dot picture's generator starts once with the program and continues from
    // picture to picture, so the first picture after start is the same in every run.
    // Each density window keeps its scratch memory from picture to picture; all share
    // the main window's helper threads and tables.
    auto zufall = std::make_shared<TZufall>();
    auto punktPuffer = std::make_shared<TRechenpuffer>(f.Rechenwerk());
    f.Form1->Bild = [zufall, punktPuffer](plat::Bitmap& b, const TOrbitalZustand& z) {
        ZeichnePunktdichte(b, Parameter(z), *zufall, *punktPuffer);
    };
    auto farbPuffer = std::make_shared<TRechenpuffer>(f.Rechenwerk());
    f.Form3->Bild = [farbPuffer](plat::Bitmap& b, const TOrbitalZustand& z) {
        ZeichneFarben(b, Parameter(z), *farbPuffer);
    };
    auto flaechenPuffer = std::make_shared<TRechenpuffer>(f.Rechenwerk());
    f.Form2->Bild = [flaechenPuffer](plat::Bitmap& b, const TOrbitalZustand& z) {
        Zeichne3D(b, Parameter(z), *flaechenPuffer);
    };
}

} // namespace orbitview
