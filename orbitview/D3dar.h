#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// 3-D plot window: |ψ|² as a surface with hidden lines removed (picture routine
/// from Bildanschluss).

#include "orbitview/Kindfenster.h"

namespace orbitview {

class TForm2 : public TKindFenster {
    Q_OBJECT
public:
    explicit TForm2(TOrbitalZustand& z);

    void FormCreate(int bildschirmBreite, int mdiHoehe) override;
    /// White picture.
    void FormLeer();
    void FormPaint();

    TBildRoutine Bild;
};

} // namespace orbitview
