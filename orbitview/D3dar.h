#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// 3-D plot window: |ψ|² as a surface with hidden lines removed (picture routine
/// from Bildanschluss). Dragging in the picture turns the surface about its vertical
/// axis (left and right) and tilts it (up and down); the view lives in the state
/// (TOrbitalZustand::Blick) and the picture follows it at once.

#include "orbitview/Kindfenster.h"

class QTimer;

namespace orbitview {

class TForm2 : public TKindFenster {
    Q_OBJECT
public:
    explicit TForm2(TOrbitalZustand& z);

    void FormCreate(int bildschirmBreite, int mdiHoehe) override;
    /// White picture.
    void FormLeer();
    void FormPaint();

    /// The view turned by dAzimut degrees and tilted by dNeigung degrees; the picture
    /// follows as soon as the event loop is free.
    void Drehen(double dAzimut, double dNeigung);
    /// Back to the program's oblique view.
    void BlickZuruecksetzen();
    /// Takes `b` as the view and redraws soon (several changes give one picture).
    void BlickSetzen(const TFlaechenblick& b);

    TBildRoutine Bild;
    /// Describes the picture for screen readers after it was drawn (set by the frame).
    std::function<void()> Beschreibung = [] {};

private:
    void ZiehenBeginnen(int x, int y);
    void Ziehen(int x, int y);
    void ZiehenBeenden(int x, int y);
    /// The picture in the current view, when the window may draw.
    void Nachzeichnen();

    QTimer* zeichner_ = nullptr;
    TFlaechenblick startBlick_;
    int startX_ = 0, startY_ = 0;
};

} // namespace orbitview
