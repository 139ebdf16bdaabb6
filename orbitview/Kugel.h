#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// Spherical-harmonic window: |Y(l,m)|² as a polar diagram (picture routine from
/// Bildanschluss), or a note when the typed m has no angular function.

#include "orbitview/Kindfenster.h"

namespace orbitview {

class TForm6 : public TKindFenster {
    Q_OBJECT
public:
    explicit TForm6(TOrbitalZustand& z);

    void FormCreate(int bildschirmBreite, int mdiHoehe) override;
    /// The polar diagram; with |m| > l the note of FormPaint3.
    void FormPaint();
    /// "Keine physikalische Interpretation möglich".
    void FormPaint3();
    void FormLeer();
    void FormLeer2();

    /// Caption for the current l and m (also set by the main window when m changes).
    static QString CaptionFuer(int l, int m);
    void CaptionSetzen();

    TBildRoutine Bild;
};

} // namespace orbitview
