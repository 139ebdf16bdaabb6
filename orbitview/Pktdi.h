#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// Dot-density window: |ψ|² as white dots on black (picture routine from
/// Bildanschluss, which also keeps the dots' random generator).

#include "orbitview/Kindfenster.h"

namespace orbitview {

class TForm1 : public TKindFenster {
    Q_OBJECT
public:
    explicit TForm1(TOrbitalZustand& z);

    void FormCreate(int bildschirmBreite, int mdiHoehe) override;
    void FormResize() override;
    /// Black picture.
    void FormLeer();
    void FormPaint();

    TBildRoutine Bild;
};

} // namespace orbitview
