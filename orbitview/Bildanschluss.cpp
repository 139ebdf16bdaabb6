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

namespace orbitview {

void BilderAnschliessen(TMainForm& f)
{
    // Until the routines exist the windows stay empty (white or black).
    (void)f;
}

} // namespace orbitview
