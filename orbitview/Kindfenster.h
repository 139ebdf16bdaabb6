#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// Base of the six child windows of the multi-document frame: a widget that lives in
/// a QMdiSubWindow, holds a client-aligned picture `Image1`, knows its window code
/// for `MaximiertesFenster` and its redraw request, and keeps both up to date when it
/// is resized, restored, maximised or clicked. The close button minimises the window;
/// children are never destroyed before the frame.

#include "orbitview/Orbitalzustand.h"
#include "platform/Widgets.h"

#include <QWidget>

#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace orbitview {

/// A picture routine: draws the current state into the bitmap (which has the size of
/// the picture area). Routines read the state only.
using TBildRoutine = std::function<void(plat::Bitmap&, const TOrbitalZustand&)>;

class TKindFenster : public QWidget {
    Q_OBJECT
public:
    /// `neu` is the window's redraw request in the state (nullptr: none);
    /// `code` its code for MaximiertesFenster (0: never maximised on its own).
    TKindFenster(TOrbitalZustand& z, int code, bool* neu, const QColor& hintergrund);

    /// Puts the window into the frame as a sub-window (visible at once).
    void InRahmen(QMdiArea* area, bool ohneRand = false);
    QMdiSubWindow* Rahmen() const { return rahmen_; }

    void SetCaption(const QString& caption);
    QString Caption() const { return windowTitle(); }
    void SetHinweis(const QString& hinweis);

    /// Window geometry inside the frame (outer size of the sub-window).
    void SetBounds(int left, int top, int width, int height);
    /// Client area size (for a window without border the same as its outer size).
    void SetClientSize(int width, int height);
    bool Minimiert() const;
    bool Maximiert() const;
    /// Not minimised and no other child window maximised.
    bool DarfZeichnen() const;

    /// Start geometry from the screen width and the height available to children.
    virtual void FormCreate(int bildschirmBreite, int mdiHoehe) = 0;
    /// Picture size := client size; keeps MaximiertesFenster; sets the request.
    virtual void FormResize();
    /// Tells screen readers that the picture has been blanked by an edit (until the
    /// next drawing describes it again).
    void LeerBeschreiben();
    /// Marks over the last picture without computing it again: `marken` draws into a
    /// copy of the picture as it was drawn; an empty function shows the picture alone.
    /// The next drawing or clearing of the picture drops the marks.
    void Ueberlagern(const std::function<void(plat::Bitmap&)>& marken);
    bool Ueberlagert() const { return ueberlagert_; }

    plat::Image* Image1 = nullptr;
    /// Runs after BildZeichnen has drawn a new picture (the probe's marks go over it).
    std::function<void()> NachDemBild;
    /// Moves the focus on from inside this window (Tab: true, Shift+Tab: false); set
    /// by the frame, whose order leads out of the child window again.
    std::function<bool(bool)> TabWeiter;

protected:
    void resizeEvent(QResizeEvent* e) override;
    /// Enter or Space in the focused picture does what a click does.
    void keyPressEvent(QKeyEvent* e) override;
    /// The picture area (the client area unless a window says otherwise).
    virtual QSize Bildgroesse() const { return size(); }
    /// Fills the picture with `farbe` (pen and brush that colour).
    void Fuellen(plat::Color farbe);
    /// FormLeer of a picture window: the picture filled with `farbe`, shown.
    void LeerZeigen(plat::Color farbe);
    /// FormPaint of a density window: nothing while it may not draw; otherwise the
    /// picture cleared with `farbe`, then drawn by `bild` when the state is drawable.
    void BildZeichnen(plat::Color farbe, const TBildRoutine& bild);
    void MaximiertMerken();

    TOrbitalZustand& z;
    const int code_;
    bool* neu_;
    QMdiSubWindow* rahmen_ = nullptr;

private:
    plat::Bitmap grund_; ///< the picture under the marks while Ueberlagert
    bool ueberlagert_ = false;
};

} // namespace orbitview
