#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// The probe in the frame's windows: while it is switched on, the pointer over the dot,
/// colour or 3-D picture (or the arrow keys in the focused picture, Shift for longer
/// steps) sets the point of the plane in the state (TOrbitalZustand::Sonde); the
/// picture under the pointer shows the readout beside it, the other density pictures
/// mark the same point and the radial picture its radius on the r axis. Leaving the
/// picture or Escape takes the point away. The marks lie over the pictures, which are
/// not computed again; the readout is the picture's description for screen readers.

#include <QObject>
#include <QString>

#include <map>

namespace orbitview {

class TMainForm;
class TKindFenster;
struct TEbenenpunkt;

class TSondenSteuerung : public QObject {
    Q_OBJECT
public:
    explicit TSondenSteuerung(TMainForm& f);

    /// Switches the probe on or off (off: its point and marks go).
    void Umschalten();
    /// Draws the marks of the state's probe over the pictures (or takes them away).
    void Zeigen();

private:
    void Anschliessen(TKindFenster* k);
    /// The pointer at (x, y) of k's picture.
    void Zeiger(TKindFenster* k, int x, int y);
    void Verlassen(TKindFenster* k);
    bool Taste(TKindFenster* k, int taste, Qt::KeyboardModifiers umschalter);
    void Setzen(TKindFenster* k, const TEbenenpunkt& e);
    void Beschreiben(TKindFenster* k, const QString* text);

    TMainForm& f_;
    /// The description a picture had before the readout took its place.
    std::map<TKindFenster*, QString> vorher_;
    std::map<TKindFenster*, QString> eigene_;
};

} // namespace orbitview
