#pragma once
/// The menu "Orbitale" after the specified menus and the same menu as the context
/// menu of every child window's picture (right mouse button, the Menu key,
/// Shift+F10): the basis (complex states or real orbitals), the cutting plane and
/// its distance from the nucleus, and the colouring of the sign or phase. The view
/// lives in the shared state (TOrbitalZustand::Ansicht); every change redraws all
/// windows. Below them the marks over the pictures (nodes, the 90 % boundary, the
/// probe that reads the values at the pointer), turning the 3-D picture (Ctrl+arrows
/// in the picture, Ctrl+T back to the oblique view) and saving the active picture as
/// PNG (Ctrl+S) or the radial function as CSV. In the real basis the top bar shows the orbital's name beside the
/// spectroscopic letter.

#include "orbitview/Orbitalansicht.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace plat {
class Label;
}

namespace orbitview {

class TMainForm;
class TKindFenster;

class TAnsichtMenue : public QObject {
    Q_OBJECT
public:
    explicit TAnsichtMenue(TMainForm& f);

    QMenu* Menue() const { return menue_; }
    /// Takes the view into the state, shows it in the menu and redraws every window.
    void Setzen(const TAnsicht& a);
    /// Opens the menu as a context menu at `lokal` of `bild`.
    void Kontextmenue(QWidget* bild, const QPoint& lokal);
    /// The orbital's name in the top bar (hidden in the complex basis).
    plat::Label* NamensLabel() const { return name_; }

private:
    void Zeigen();
    void Verschieben(int schritte);
    void KontextmenueAnschliessen(QWidget* fenster, QWidget* bild);
    QList<TKindFenster*> Fenster() const;
    /// The active child window's picture as PNG, at the screen's resolution.
    void BildSpeichern();
    /// r, R, R², r²R² of the state as CSV.
    void RadialSpeichern();

    TMainForm& f_;
    QMenu* menue_ = nullptr;
    QAction* komplex_ = nullptr;
    QAction* reell_ = nullptr;
    QAction* ebeneXZ_ = nullptr;
    QAction* ebeneYZ_ = nullptr;
    QAction* ebeneXY_ = nullptr;
    QAction* phase_ = nullptr;
    QAction* knoten_ = nullptr;
    QAction* grenze_ = nullptr;
    QMenu* anteile_ = nullptr;
    QAction* sonde_ = nullptr;
    class TSondenSteuerung* sondenSteuerung_ = nullptr;
    plat::Label* name_ = nullptr;
};

/// Builds the menu, the context menus and the name label for the frame (once, after
/// its windows exist). The menu object is a child of the frame.
TAnsichtMenue* AnsichtAnschliessen(TMainForm& f);

} // namespace orbitview
