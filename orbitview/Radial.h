#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// Radial-function window: R², r²·R² with the ⟨r⟩ marker, or R, chosen in the main
/// window's radio group. The curves come from picture routines (Bildanschluss).

#include "orbitview/Kindfenster.h"

namespace orbitview {

class TForm5 : public TKindFenster {
    Q_OBJECT
public:
    explicit TForm5(TOrbitalZustand& z);

    void FormCreate(int bildschirmBreite, int mdiHoehe) override;
    /// R² picture.
    void FormPaint();
    /// r²·R² picture with the expectation-value marker.
    void FormPaint2();
    /// R picture.
    void FormPaint3();
    /// White picture, repainted.
    void FormLeer();
    /// White picture, not repainted.
    void FormLeer2();

    plat::Shape* Shape1 = nullptr;
    TBildRoutine BildR2; ///< curve and axes of R²
    TBildRoutine BildRR2; ///< curve and axes of r²·R²
    TBildRoutine BildR; ///< curve and axes of R

    static QString CaptionR2() { return "R(n,l)^2 : Radialfunktion^2"; }
    static QString CaptionRR2() { return "r^2*R(n,l)^2: r^2*Radialfunktion^2"; }
    static QString CaptionR() { return "R(n,l): Radialfunktion"; }

private:
    /// Hides the marker, sets the caption; false when the window must not draw.
    bool Beginn(const QString& caption, bool hinweisAuch);
    void Zeichnen(const TBildRoutine& routine);
};

} // namespace orbitview
