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
#include "orbitview/Ebenenbilder.h"
#include "orbitview/FarbendBild.h"
#include "orbitview/KugelBild.h"
#include "orbitview/Messwerte.h"
#include "orbitview/PktdiBild.h"
#include "orbitview/RadialBild.h"

#include <memory>

namespace orbitview {

namespace {

TBildParameter Parameter(const TOrbitalZustand& z)
{
    return TBildParameter{z.N, z.L, z.M, z.Groesse, z.EinheitName};
}

// The picture's caption follows the view: the specified caption, plus the real
// orbital and the plane when the view is not the default one.
void Beschriften(TKindFenster* f, const TOrbitalZustand& z, bool mitAbstand)
{
    const QString basis = f->Caption().section(AnsichtTrenner, 0, 0);
    f->SetCaption(basis +
                  QString::fromStdString(AnsichtZusatz(z.Ansicht, z.N, z.L, z.M, z.EinheitName, mitAbstand)));
}

TBildRoutine Radial(TRadialArt art)
{
    return [art](plat::Bitmap& b, const TOrbitalZustand& z) {
        ZeichneRadial(b, Parameter(z), art);
        ZeichneRadialMessungen(b, Parameter(z), z.Ansicht.Basis, z.Messen);
    };
}

} // namespace

void BilderAnschliessen(TMainForm& f)
{
    f.Form5->BildR2 = Radial(TRadialArt::Quadrat);
    f.Form5->BildRR2 = Radial(TRadialArt::Dichte);
    f.Form5->BildR = Radial(TRadialArt::Funktion);
    // Views other than the specified one are drawn by the pictures of any plane.
    f.Form6->Bild = [k = f.Form6](plat::Bitmap& b, const TOrbitalZustand& z) {
        Beschriften(k, z, false);
        if (WieVorgabe(z.Ansicht, z.M))
            ZeichneKugel(b, Parameter(z));
        else
            ZeichneKugelEbene(b, Parameter(z), z.Ansicht);
    };
    // The dot picture's generator starts once with the program and continues from
    // picture to picture, so the first picture after start is the same in every run.
    // Each density window keeps its scratch memory from picture to picture; all share
    // the main window's helper threads and tables.
    auto zufall = std::make_shared<TZufall>();
    auto punktPuffer = std::make_shared<TRechenpuffer>(f.Rechenwerk());
    f.Form1->Bild = [zufall, punktPuffer, k = f.Form1](plat::Bitmap& b, const TOrbitalZustand& z) {
        Beschriften(k, z, true);
        if (WieVorgabe(z.Ansicht, z.M))
            ZeichnePunktdichte(b, Parameter(z), *zufall, *punktPuffer);
        else
            ZeichnePunktdichteEbene(b, Parameter(z), z.Ansicht, *zufall, &punktPuffer->Werk());
        ZeichneMessungen(b, Parameter(z), z.Ansicht, z.Messen);
    };
    auto farbPuffer = std::make_shared<TRechenpuffer>(f.Rechenwerk());
    f.Form3->Bild = [farbPuffer, k = f.Form3](plat::Bitmap& b, const TOrbitalZustand& z) {
        Beschriften(k, z, true);
        if (WieVorgabe(z.Ansicht, z.M))
            ZeichneFarben(b, Parameter(z), *farbPuffer);
        else
            ZeichneFarbenEbene(b, Parameter(z), z.Ansicht, &farbPuffer->Werk());
        ZeichneMessungen(b, Parameter(z), z.Ansicht, z.Messen);
    };
    auto flaechenPuffer = std::make_shared<TRechenpuffer>(f.Rechenwerk());
    f.Form2->Bild = [flaechenPuffer, k = f.Form2](plat::Bitmap& b, const TOrbitalZustand& z) {
        Beschriften(k, z, true);
        if (!z.Blick.Vorgabe())
            k->SetCaption(k->Caption() + QString::fromStdString(BlickZusatz(z.Blick)));
        if (WieVorgabe(z.Ansicht, z.M))
            Zeichne3D(b, Parameter(z), *flaechenPuffer, z.Blick);
        else
            Zeichne3DEbene(b, Parameter(z), z.Ansicht, &flaechenPuffer->Werk(), z.Blick);
    };
}

} // namespace orbitview
